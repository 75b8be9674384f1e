#include "page_selector.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "image_cache_frame.h"
#include "platform_window.h"
#include "rich_text_box.h"
#include "skin_records.h"
#include "wm_skin_look.h"

namespace {

enum SELECTOR_STYLE : int32_t {
    PS_FIRST,
    PS_BACK,
    PS_CURRENT_LABEL,
    PS_COUNT_LABEL,
    PS_NEXT,
    PS_LAST,
    PS_COUNT
};
const char* const selector_style_names[PS_COUNT] = {
    "PAGE_SELECTOR_FIRST_PAGE_BUTTON", "PAGE_SELECTOR_PAGE_BACK_BUTTON", "PAGE_SELECTOR_CURRENT_PAGE_LABEL",
    "PAGE_SELECTOR_NUM_PAGES_LABEL",   "PAGE_SELECTOR_PAGE_NEXT_BUTTON", "PAGE_SELECTOR_LAST_PAGE_BUTTON"};
int32_t selector_style_hints[PS_COUNT];
int32_t blank_hint;

// A paging button: its style's picture shows the arrow; without one it draws the arrow itself
// (one or two chevrons pointing left or right).
class PAGE_SELECTOR_BUTTON : public WM_BUTTON {
public:
    PAGE_SELECTOR_BUTTON(PAGE_SELECTOR* selector, int32_t arrow_direction, int32_t arrow_count)
        : WM_BUTTON(0, 0, 1, 1, nullptr, "", nullptr, PAGE_SELECTOR::on_change, 0, selector, TRIGGER_RELEASE),
          direction(arrow_direction), count(arrow_count) {}
    void draw() override {
        WM_BUTTON::draw();
        if (style && (style->state_image(SS_IMAGE_UP) || style->state_image(SS_IMAGE_NONE))) return;
        uint32_t colour = enabled ? look.text_colour : look.disabled_text_colour;
        int32_t size = std::max(3, std::min<int32_t>(width, height) / 4);
        int32_t total = count * (size + 1);
        int32_t left = x + (width - total) / 2 + (pressed ? 1 : 0);
        int32_t cy = y + height / 2 + (pressed ? 1 : 0);
        for (int32_t k = 0; k < count; ++k) {
            int32_t base = left + k * (size + 1);
            for (int32_t i = 0; i < size; ++i) {
                int32_t column = direction < 0 ? base + i : base + size - 1 - i;
                screen_image.fill_rect(column, cy - i, column, cy + i, colour, true);
            }
        }
    }

private:
    int32_t direction;
    int32_t count;
};

} // namespace

PAGE_SELECTOR::PAGE_SELECTOR(WM_PAGE_TOOL_MANAGER* skin_manager, int32_t, int32_t, int32_t right, int32_t,
                             int32_t current, int32_t count, int32_t, int32_t, WM_SCREEN_OBJECT* owner,
                             int32_t)
    : WM_SCREEN_OBJECT(true, owner ? owner->callback : nullptr, owner ? owner->callback_value : 0, owner),
      skin(skin_manager ? skin_manager : &page_tool_manager()), right_x(int16_t(right)) {
    flags |= WM_KIND_COMPOSITE;
    page_count = int16_t(std::clamp<int32_t>(count, 1, 32767));
    current_page = int16_t(std::clamp<int32_t>(current, 1, page_count));
    WM_STYLE_SET* blank = &skin->get_style_set("BLANK", nullptr, &blank_hint);
    row = new_styled_label(0, 0, 0, 0, blank, "");
    row->width = row->height = 0;
    origin = new_styled_label(0, 0, 0, 0, blank, "");
    origin->width = origin->height = 0;
    add_object(row, true);
    add_object(origin, true);
    build();
    update_buttons();
}

void PAGE_SELECTOR::build() {
    row->delete_children();
    first_button = back_button = next_button = last_button = nullptr;
    page_label = count_label = nullptr;
    page_field = nullptr;
    WM_STYLE_SET* styles[PS_COUNT];
    for (int32_t i = 0; i < PS_COUNT; ++i)
        styles[i] = &skin->get_style_set(selector_style_names[i], style_prefix, &selector_style_hints[i]);

    auto make_button = [&](WM_STYLE_SET* style, int32_t direction, int32_t arrows) {
        auto* button = new PAGE_SELECTOR_BUTTON(this, direction, arrows);
        style_button(button, style, 0, 0, -1, -1);
        if (button->width < button->height) button->width = button->height;
        return button;
    };
    first_button = make_button(styles[PS_FIRST], -1, 2);
    back_button = make_button(styles[PS_BACK], -1, 1);
    page_label = new_styled_label(0, 0, -1, -1, styles[PS_CURRENT_LABEL], "Page");
    char text[32];
    snprintf(text, sizeof text, "%d", int(page_count));
    WM_SCRIPT* measure = new_styled_label(0, 0, -1, -1, styles[PS_COUNT_LABEL], text);
    int32_t field_right = measure->width + 3;
    int32_t field_height = measure->height;
    delete measure;
    char prefix[300];
    snprintf(prefix, sizeof prefix, "%s_PAGE_SELECTOR_PAGE", style_prefix);
    snprintf(text, sizeof text, "%d", int(current_page));
    page_field = new TEXT_BOX_BASE(skin, 0, 0, field_right, field_height - 1, text, 3, "0123456789",
                                   TEXT_BOX_SELECTABLE | TEXT_BOX_EDITABLE | TEXT_BOX_CONTEXT_MENU |
                                       TEXT_BOX_NOTIFY_ENTER,
                                   prefix, on_change, 0, this);
    snprintf(text, sizeof text, "of %d", int(page_count));
    count_label = new_styled_label(0, 0, -1, -1, styles[PS_COUNT_LABEL], text);
    next_button = make_button(styles[PS_NEXT], 1, 1);
    last_button = make_button(styles[PS_LAST], 1, 2);

    WM_SCREEN_OBJECT* controls[] = {first_button, back_button, page_label, page_field,
                                    count_label,  next_button, last_button};
    int32_t total = 0;
    int32_t tallest = 0;
    for (WM_SCREEN_OBJECT* control : controls) {
        total += control->width;
        tallest = std::max<int32_t>(tallest, control->height);
    }
    row->move_to(origin->x, origin->y);
    row->resize(total, tallest);
    int32_t at = 0;
    for (WM_SCREEN_OBJECT* control : controls) {
        control->move_to(at, (tallest - control->height) / 2);
        row->add_object(control, true);
        at += control->width;
    }
    row->move_to(origin->x + right_x - total + 1, origin->y);
    x = row->x;
    y = row->y;
    width = row->width;
    height = row->height;
    invalidate();
}

void PAGE_SELECTOR::update_buttons() {
    bool at_first = current_page <= 1;
    bool at_last = current_page >= page_count;
    if (first_button) first_button->set_enabled_state(!at_first);
    if (back_button) back_button->set_enabled_state(!at_first);
    if (next_button) next_button->set_enabled_state(!at_last);
    if (last_button) last_button->set_enabled_state(!at_last);
}

void PAGE_SELECTOR::show_page_in_field() {
    if (!page_field) return;
    char text[16];
    snprintf(text, sizeof text, "%d", int(current_page));
    page_field->set_text(text);
}

void PAGE_SELECTOR::set_current_page(int32_t n) {
    current_page = int16_t(std::clamp<int32_t>(n, 1, page_count));
    show_page_in_field();
    update_buttons();
}

void PAGE_SELECTOR::set_page_count(int32_t n) {
    page_count = int16_t(std::clamp<int32_t>(n, 1, 32767));
    if (current_page > page_count) current_page = page_count;
    build();
    update_buttons();
}

int32_t PAGE_SELECTOR::on_change(WM_SCREEN_OBJECT* control, int32_t, void* data) {
    auto* selector = static_cast<PAGE_SELECTOR*>(data);
    if (!selector) return 0;
    int32_t value = selector->page_field ? std::atoi(selector->page_field->get_text().c_str()) : 0;
    if (control == selector->first_button)
        value = 1;
    else if (control == selector->back_button)
        value -= 1;
    else if (control == selector->next_button)
        value += 1;
    else if (control == selector->last_button)
        value = selector->page_count;
    selector->current_page = int16_t(std::clamp<int32_t>(value, 1, selector->page_count));
    selector->show_page_in_field();
    selector->update_buttons();
    return selector->notify();
}
