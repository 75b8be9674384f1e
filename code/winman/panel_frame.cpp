#include "panel_frame.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "input_state.h"
#include "qelm_string.h"
#include "skin_records.h"
#include "wm_menu.h"

int16_t interface_margin = 8;
PANEL_FRAME* latest_panel_frame = nullptr;

namespace {

// The frame's style sets; each look-up keeps its own table position.
enum FRAME_STYLE : int32_t {
    FS_BACKGROUND,
    FS_TAB_FIRST,
    FS_TAB_FIRST_SELECTED,
    FS_TAB_MID,
    FS_TAB_MID_SELECTED,
    FS_TAB_LAST,
    FS_TAB_LAST_SELECTED,
    FS_TOP_FIRST,
    FS_TOP_MID,
    FS_TOP_MID_SELECTED,
    FS_TOP_LAST,
    FS_TOP_NO_TABS_FIRST,
    FS_TOP_NO_TABS_MID,
    FS_TOP_NO_TABS_LAST,
    FS_SUB_FIRST,
    FS_SUB_FIRST_SELECTED,
    FS_SUB_MID,
    FS_SUB_MID_SELECTED,
    FS_SUB_LAST,
    FS_SUB_LAST_SELECTED,
    FS_TITLE,
    FS_TITLE_NO_TABS,
    FS_TITLE_SUBS,
    FS_CENTRE_HOLDER_SMALL_BORDER,
    FS_CENTRE_HOLDER,
    FS_COUNT
};

static_assert(FS_COUNT == PANEL_FRAME_STYLE_COUNT);

} // namespace

// In the order of FRAME_STYLE.
const char* const panel_frame_style_names[PANEL_FRAME_STYLE_COUNT] = {
    "PANEL_FRAME_BACKGROUND",
    "PANEL_FRAME_TAB_FIRST",
    "PANEL_FRAME_TAB_FIRST_SELECTED",
    "PANEL_FRAME_TAB_MID",
    "PANEL_FRAME_TAB_MID_SELECTED",
    "PANEL_FRAME_TAB_LAST",
    "PANEL_FRAME_TAB_LAST_SELECTED",
    "PANEL_FRAME_TOP_FIRST",
    "PANEL_FRAME_TOP_MID",
    "PANEL_FRAME_TOP_MID_SELECTED",
    "PANEL_FRAME_TOP_LAST",
    "PANEL_FRAME_TOP_NO_TABS_FIRST",
    "PANEL_FRAME_TOP_NO_TABS_MID",
    "PANEL_FRAME_TOP_NO_TABS_LAST",
    "PANEL_FRAME_SUB_FIRST",
    "PANEL_FRAME_SUB_FIRST_SELECTED",
    "PANEL_FRAME_SUB_MID",
    "PANEL_FRAME_SUB_MID_SELECTED",
    "PANEL_FRAME_SUB_LAST",
    "PANEL_FRAME_SUB_LAST_SELECTED",
    "PANEL_FRAME_TITLE",
    "PANEL_FRAME_TITLE_NO_TABS",
    "PANEL_FRAME_TITLE_SUBS",
    "PANEL_FRAME_CENTRE_HOLDER_SMALL_BORDER",
    "PANEL_FRAME_CENTRE_HOLDER",
};

namespace {

int32_t frame_style_hints[FS_COUNT];
int32_t menu_style_hints[6];
int16_t constant_hints[4] = {-1, -1, -1, -1};

int32_t gap(int16_t value) {
    return value > 0 ? value : 0;
}

// Main-tab and sub-tab styles by position: first, middle, last, each with its selected form.
FRAME_STYLE tab_style(bool sub, int32_t index, int32_t count, bool selected) {
    int32_t position = index == 0 ? 0 : index >= count - 1 ? 2 : 1;
    static const FRAME_STYLE main_styles[3][2] = {{FS_TAB_FIRST, FS_TAB_FIRST_SELECTED},
                                                  {FS_TAB_MID, FS_TAB_MID_SELECTED},
                                                  {FS_TAB_LAST, FS_TAB_LAST_SELECTED}};
    static const FRAME_STYLE sub_styles[3][2] = {{FS_SUB_FIRST, FS_SUB_FIRST_SELECTED},
                                                 {FS_SUB_MID, FS_SUB_MID_SELECTED},
                                                 {FS_SUB_LAST, FS_SUB_LAST_SELECTED}};
    return (sub ? sub_styles : main_styles)[position][selected ? 1 : 0];
}

// The frame a tab button belongs to: its background label's parent.
PANEL_FRAME* frame_of(WM_SCREEN_OBJECT* object) {
    for (WM_SCREEN_OBJECT* at = object; at; at = at->parent)
        if (auto* frame = dynamic_cast<PANEL_FRAME*>(at)) return frame;
    return nullptr;
}

// A tab button: a plain button that also reports the right button's release over it.
class PANEL_FRAME_TAB_BUTTON : public WM_BUTTON {
public:
    PANEL_FRAME_TAB_BUTTON(const char* caption, PANEL_FRAME* frame, int32_t id)
        : WM_BUTTON(0, 0, 1, 1, nullptr, caption, nullptr, PANEL_FRAME::on_tab_click, id, frame,
                    TRIGGER_RELEASE) {}
    int32_t monitor() override {
        bool right = (gs_mouse_buttons & MOUSE_RIGHT) != 0;
        bool pressed_now = right && !(wm_previous_mouse_buttons & MOUSE_RIGHT);
        bool over = visible && mouse_target == this;
        int32_t result = 0;
        if (over && pressed_now) right_down = true;
        if (right_down && !right) {
            right_down = false;
            if (over && alt_callback) result = alt_callback(this, alt_value, alt_data);
            if (result == 0) result = 1;
        }
        return result ? result : WM_BUTTON::monitor();
    }

private:
    bool right_down = false;
};

WM_BUTTON* new_tab_button(PANEL_FRAME* frame, WM_STYLE_SET* style, int32_t x, int32_t y,
                          const PANEL_FRAME_TAB& tab, const char* caption) {
    auto* button = new PANEL_FRAME_TAB_BUTTON(caption, frame, tab.id);
    style_button(button, style, x, y, -1, -1);
    button->set_alt_callback(PANEL_FRAME::open_tab_menu, tab.key, nullptr, 1);
    if (tab.highlighted) button->set_highlighted(true);
    return button;
}

// A colour part way from one colour to another (opaque).
uint32_t blend_colour(uint32_t from, uint32_t to, double share) {
    uint32_t out = 0xFF000000u;
    for (int32_t shift = 0; shift <= 16; shift += 8) {
        double a = (from >> shift) & 255;
        double b = (to >> shift) & 255;
        out |= uint32_t(a + (b - a) * share + 0.5) << shift;
    }
    return out;
}

// Captions and titles of the frame are shown in capitals.
std::string upper_latin1(const char* text) {
    std::string out = text ? text : "";
    for (char& c : out)
        c = latin1_to_upper(c);
    return out;
}

} // namespace

void PANEL_FRAME_TAB::init(const char* title, uint8_t tab_kind, int32_t tab_id) {
    snprintf(caption, sizeof caption, "%s", title ? title : "");
    kind = tab_kind;
    id = tab_id;
    key = -1;
    highlighted = 0;
}

double colour_luminance(uint32_t colour) {
    double r = (colour >> 16) & 255;
    double g = (colour >> 8) & 255;
    double b = colour & 255;
    return (0.299 * r + 0.587 * g + 0.114 * b) / 255.0;
}

PANEL_FRAME::PANEL_FRAME(WM_PAGE_TOOL_MANAGER* skin_manager, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                         const char* title, PANEL_FRAME_TAB* tab_list, int32_t count, int32_t selected,
                         int32_t, uint8_t frame_options, const char* prefix, WM_CALLBACK on_tab,
                         int32_t value, void* data)
    : WM_SCREEN_OBJECT(true, on_tab, value, data), skin(skin_manager ? skin_manager : &page_tool_manager()),
      tabs(tab_list), tab_count(tab_list ? count : 0), selected_id(selected), options(frame_options),
      prefixed(prefix != nullptr) {
    flags |= WM_KIND_COMPOSITE;
    x = int16_t(x1);
    y = int16_t(y1);
    width = int16_t(x2 - x1 + 1);
    height = int16_t(y2 - y1 + 1);
    if (tab_count < 0) tab_count = 0;
    latest_panel_frame = this;
    build(title, prefix);
}

PANEL_FRAME::~PANEL_FRAME() {
    if (latest_panel_frame == this) latest_panel_frame = nullptr;
    if (tab_menu) {
        close_tab_menu();
        delete tab_menu;
        tab_menu = nullptr;
    }
}

void PANEL_FRAME::build(const char* title, const char* prefix) {
    const char* pre = prefix && *prefix ? prefix : nullptr;
    WM_STYLE_SET* styles[FS_COUNT];
    for (int32_t i = 0; i < FS_COUNT; ++i)
        styles[i] = &skin->get_style_set(panel_frame_style_names[i], pre, &frame_style_hints[i]);
    WM_STYLE_SET* blank = &skin->get_style_set("BLANK", nullptr, &menu_style_hints[5]);
    int32_t main_start = skin->get_constant("PANEL_FRAME_MAIN_TAB_START_X", &constant_hints[0]);
    int32_t main_gap = skin->get_constant("PANEL_FRAME_MAIN_TAB_X_GAP", &constant_hints[1]);
    int32_t sub_start = skin->get_constant("PANEL_FRAME_SUB_TAB_START_X", &constant_hints[2]);
    int32_t sub_gap = skin->get_constant("PANEL_FRAME_SUB_TAB_X_GAP", &constant_hints[3]);
    if (interface_margin != 8) {
        WM_STYLE_SET& holder = *styles[FS_CENTRE_HOLDER];
        holder.border_left_gap = holder.border_right_gap = interface_margin;
        holder.border_top_gap = holder.border_bottom_gap = interface_margin;
    }
    std::string title_text = upper_latin1(title);
    const int32_t W = width;
    const int32_t H = height;

    background = new_styled_label(x, y, x + W - 1, y + H - 1, styles[FS_BACKGROUND], "");
    WM_SCREEN_OBJECT::add_object(background, false);
    const WM_STYLE_SET& bs = *styles[FS_BACKGROUND];
    const int32_t BL = gap(bs.border_left_gap);
    const int32_t BR = gap(bs.border_right_gap);
    const int32_t BT = gap(bs.border_top_gap);
    const int32_t BB = gap(bs.border_bottom_gap);

    // Pieces are gathered here in drawing order and added at the end: bands and labels first,
    // the tab buttons last, so that the transparent bands never lie over a tab.
    std::vector<WM_SCREEN_OBJECT*> lower;
    std::vector<WM_SCREEN_OBJECT*> upper;

    const bool has_tabs = tab_count != 0;
    top_left = new_styled_label(BL, BT, -1, -1, styles[has_tabs ? FS_TOP_FIRST : FS_TOP_NO_TABS_FIRST], "");
    top_right = new_styled_label(0, BT, -1, -1, styles[has_tabs ? FS_TOP_LAST : FS_TOP_NO_TABS_LAST], "");
    top_right->x = int16_t(W - BR - top_right->width);
    title_band.push_back(top_left);
    title_band.push_back(top_right);
    const int32_t TB = top_left->height;
    const int32_t left_edge = BL + top_left->width;

    int32_t selected_main = -1;
    int32_t selected_sub_count = 0;
    if (tabs && tab_count >= 2) {
        // A main tab that matches none of its sub tabs stands for its first one.
        for (int32_t i = 0; i < tab_count; ++i) {
            if (tabs[i].kind != 0) continue;
            bool matched = false;
            for (int32_t j = i + 1; j < tab_count && tabs[j].kind != 0; ++j)
                if (tabs[j].id == tabs[i].id && tabs[j].key == tabs[i].key) matched = true;
            if (!matched && i + 1 < tab_count && tabs[i + 1].kind != 0) {
                tabs[i].id = tabs[i + 1].id;
                tabs[i].key = tabs[i + 1].key;
            }
        }
        int32_t main_count = 0;
        int32_t current_main = -1;
        for (int32_t i = 0; i < tab_count; ++i) {
            if (tabs[i].kind == 0) {
                current_main = i;
                ++main_count;
            }
            if (selected_id >= 0 && tabs[i].id == selected_id && tabs[i].key == selected_key)
                selected_main = current_main;
        }
        if (selected_main >= 0)
            for (int32_t j = selected_main + 1; j < tab_count && tabs[j].kind != 0; ++j)
                ++selected_sub_count;

        // The main tab row and the fillers of the title band under it.
        int32_t running_x = BL + main_start;
        int32_t m = 0;
        auto add_filler = [&](int32_t fx, int32_t fy, int32_t fw, FRAME_STYLE style) {
            if (fx < left_edge) {
                fw -= left_edge - fx;
                fx = left_edge;
            }
            if (fw <= 0) return;
            WM_SCRIPT* filler = new_styled_label(fx, fy, fx + fw - 1, -1, styles[style], "");
            title_band.push_back(filler);
        };
        for (int32_t i = 0; i < tab_count; ++i) {
            const PANEL_FRAME_TAB& tab = tabs[i];
            if (tab.kind != 0) continue;
            bool is_selected = i == selected_main;
            std::string caption = upper_latin1(tab.caption);
            WM_BUTTON* button = new_tab_button(this, styles[tab_style(false, m, main_count, is_selected)],
                                               running_x, BT, tab, caption.c_str());
            if (!is_selected && tab.id < 0) button->set_enabled_state(false);
            (is_selected ? selected_main_tabs : main_tabs).push_back(button);
            upper.push_back(button);
            main_tab_height = button->height;
            if (m == 0) {
                top_left->y = int16_t(top_left->y + button->height);
                top_right->y = int16_t(top_right->y + button->height);
                if (main_start > top_left->width)
                    add_filler(left_edge, BT + button->height, main_start - top_left->width, FS_TOP_MID);
            }
            add_filler(running_x, BT + button->height, button->width + main_gap,
                       is_selected ? FS_TOP_MID_SELECTED : FS_TOP_MID);
            running_x += button->width + main_gap;
            ++m;
        }
        add_filler(running_x, BT + main_tab_height, W - BR - running_x - top_right->width, FS_TOP_MID);

        // The selected main tab's sub tabs, centred in the title band.
        if (selected_main >= 0 && selected_sub_count > 0) {
            const WM_STYLE_SET& ts = *styles[FS_TITLE];
            int32_t T = gap(ts.border_top_gap);
            int32_t B = gap(ts.border_bottom_gap);
            int32_t sx = BL + sub_start;
            for (int32_t s = 0; s < selected_sub_count; ++s) {
                const PANEL_FRAME_TAB& tab = tabs[selected_main + 1 + s];
                bool is_selected = selected_id >= 0 && tab.id == selected_id && tab.key == selected_key;
                WM_BUTTON* button =
                    new_tab_button(this, styles[tab_style(true, s, selected_sub_count, is_selected)], sx, 0,
                                   tab, tab.caption);
                button->y = int16_t(BT + main_tab_height + T + (TB - T - B - button->height) / 2);
                if (!is_selected && tab.id < 0) button->set_enabled_state(false);
                if (is_selected)
                    selected_sub_tab = button;
                else
                    sub_tabs.push_back(button);
                upper.push_back(button);
                sx += button->width + sub_gap;
            }
        }
    } else {
        int32_t fw = W - BL - BR - top_left->width - top_right->width;
        title_band.push_back(new_styled_label(left_edge, BT, left_edge + std::max(fw, 1) - 1, -1,
                                              styles[FS_TOP_NO_TABS_MID], ""));
        main_tab_height = 0;
    }
    for (WM_SCRIPT* piece : title_band)
        lower.push_back(piece);

    // The title over the band (empty when sub tabs take the band).
    int32_t ty1 = BT + main_tab_height;
    int32_t ty2 = ty1 + TB - 1;
    if (selected_main >= 0 && selected_sub_count > 0)
        title_label = new_styled_label(BL, ty1, W - BR - 1, ty2, blank, title_text.c_str());
    else if (!title_text.empty())
        title_label = new_styled_label(BL, ty1, W - BR - 1, ty2,
                                       styles[has_tabs ? FS_TITLE : FS_TITLE_NO_TABS], title_text.c_str());
    else if (tab_count == 1)
        title_label = new_styled_label(BL, ty1, W - BR - 1, ty2, styles[FS_TITLE], tabs[0].caption);
    else
        title_label = new_styled_label(BL, ty1, W - BR - 1, ty2, styles[FS_TITLE_SUBS], "", SCRIPT_LEFT);
    lower.push_back(title_label);

    if (main_tab_height >= 1) {
        secondary_action_bar = new_styled_label(0, 0, W - 1, main_tab_height - 1, blank, "");
        lower.push_back(secondary_action_bar);
    }
    action_bar = new_styled_label(0, main_tab_height, W - 1, main_tab_height + TB - 1, blank, "");
    lower.push_back(action_bar);

    if (tab_count == 0) main_tab_height = 6;

    WM_STYLE_SET* holder_style =
        styles[(options & PANEL_FRAME_SMALL_BORDER) ? FS_CENTRE_HOLDER_SMALL_BORDER : FS_CENTRE_HOLDER];
    centre_holder = new_styled_label(BL, TB + main_tab_height + BT, W - BR - 1, H - BB - 1, holder_style, "");
    lower.push_back(centre_holder);

    client_area = new WM_MANAGER();
    const int32_t hl = gap(holder_style->border_left_gap);
    const int32_t hr = gap(holder_style->border_right_gap);
    const int32_t ht = gap(holder_style->border_top_gap);
    const int32_t hb = gap(holder_style->border_bottom_gap);
    if (tab_count != 0) {
        client_area->width = int16_t(centre_holder->width - hl - hr);
        client_area->height = int16_t(centre_holder->height - ht - hb);
        client_area->x = int16_t(BL + hl);
        client_area->y = int16_t(BT + main_tab_height + TB + ht);
    } else {
        client_area->width = int16_t(centre_holder->width - hl - hr);
        client_area->height = int16_t(H - hb);
        client_area->x = int16_t(BL + hl);
        client_area->y = 0;
    }
    lower.push_back(client_area);

    for (WM_SCREEN_OBJECT* piece : lower)
        background->add_object(piece, true);
    for (WM_SCREEN_OBJECT* piece : upper)
        background->add_object(piece, true);

    if (tab_count != 0) {
        WM_STYLE_SET* popup = &skin->get_style_set("FLOATING_MENU_POPUP", nullptr, &menu_style_hints[0]);
        WM_STYLE_SET* menu_title = &skin->get_style_set("FLOATING_MENU_TITLE", nullptr, &menu_style_hints[1]);
        WM_STYLE_SET* item = &skin->get_style_set("FLOATING_MENU_ITEM", nullptr, &menu_style_hints[2]);
        WM_STYLE_SET* alternate =
            &skin->get_style_set("FLOATING_MENU_ITEM_ALTERNATE", nullptr, &menu_style_hints[3]);
        WM_STYLE_SET* separator =
            &skin->get_style_set("FLOATING_MENU_SEPARATOR", nullptr, &menu_style_hints[4]);
        bool skinned = popup->get_name() != nullptr;
        tab_menu =
            new WM_FLOATING_MENU(0, 0, nullptr, skinned ? menu_title : nullptr, skinned ? popup : nullptr,
                                 skinned ? item : nullptr, skinned ? alternate : nullptr, false, false,
                                 skinned ? separator : nullptr, nullptr, nullptr);
        for (int32_t i = 0; i < tab_count; ++i) {
            const PANEL_FRAME_TAB& main = tabs[i];
            if (main.kind != 0 && i != 0) continue;
            std::string main_caption = upper_latin1(main.caption);
            bool group_start = true;
            auto add_item = [&](const std::string& text, const PANEL_FRAME_TAB& tab) {
                WM_BUTTON* entry =
                    tab_menu->add_item(text.c_str(), on_tab_click, tab.id, this, group_start && i != 0);
                if (!entry) return;
                entry->alt_value = tab.key;
                if (tab.id < 0) entry->set_enabled_state(false);
                group_start = false;
            };
            bool has_subs = false;
            for (int32_t j = i + 1; j < tab_count && tabs[j].kind != 0; ++j) {
                has_subs = true;
                add_item(main_caption + " - " + tabs[j].caption, tabs[j]);
            }
            if (!has_subs) add_item(main_caption, main);
        }
        tab_menu->persistent = true;
        tab_menu->hide(true);
    }

    set_title_colours(*skin->get_colour("DEFAULT_TITLE_BACKGROUND_COLOUR"),
                      *skin->get_colour("DEFAULT_TITLE_TEXT_COLOUR"), false);
}

bool PANEL_FRAME::add_object(WM_SCREEN_OBJECT* child, bool relative, int32_t mode) {
    return client_area ? client_area->add_object(child, relative, mode) : false;
}

bool PANEL_FRAME::remove_object(WM_SCREEN_OBJECT* child) {
    return client_area ? client_area->remove_object(child) : false;
}

int16_t PANEL_FRAME::get_content_width() const {
    return client_area ? client_area->width : 0;
}

int16_t PANEL_FRAME::get_content_height() const {
    return client_area ? client_area->height : 0;
}

void PANEL_FRAME::set_title(const char* text, bool keep_case) {
    if (!title_label) return;
    std::string shown = keep_case ? std::string(text ? text : "") : upper_latin1(text);
    title_label->set_text(shown.c_str(), false);
    if (title_label->visible) title_label->show(true);
}

void PANEL_FRAME::fit_client_area() {
    if (!client_area || !centre_holder) return;
    const WM_STYLE_SET* style = centre_holder->style;
    int32_t hl = style ? gap(style->border_left_gap) : 0;
    int32_t hr = style ? gap(style->border_right_gap) : 0;
    int32_t ht = style ? gap(style->border_top_gap) : 0;
    int32_t hb = style ? gap(style->border_bottom_gap) : 0;
    client_area->move_to(centre_holder->x + hl, centre_holder->y + ht);
    client_area->resize(centre_holder->width - hl - hr, centre_holder->height - ht - hb);
}

namespace {

// Buttons and menus show their captions in upper case, grown to fit; the height stays.
void upper_case_caption(WM_SCREEN_OBJECT* control) {
    if (!(control->flags & (WM_KIND_BUTTON | WM_KIND_MENU))) return;
    auto* button = static_cast<WM_BUTTON*>(control);
    std::string caption = upper_latin1(button->caption.c_str());
    int16_t keep_height = button->height;
    button->set_text(caption.c_str(), true);
    button->resize(button->width, keep_height);
}

// Places controls right to left from the band's right edge, touching, centred in the band.
void lay_out_band(WM_SCRIPT* band, const std::vector<WM_SCREEN_OBJECT*>& items, int32_t offset,
                  int32_t extra_y) {
    const WM_STYLE_SET* style = band->style;
    int32_t T = style ? gap(style->border_top_gap) : 0;
    int32_t B = style ? gap(style->border_bottom_gap) : 0;
    for (WM_SCREEN_OBJECT* control : items) {
        int32_t cx = band->x + band->width - offset - control->width;
        int32_t cy = band->y + T + (band->height - T - B - control->height) / 2 + extra_y;
        control->move_to(cx, cy);
        control->show(true);
        offset += control->width;
    }
}

} // namespace

void PANEL_FRAME::add_action_item(WM_SCREEN_OBJECT* control) {
    if (!control || !action_bar) return;
    upper_case_caption(control);
    action_bar->add_object(control, true);
    action_items.push_back(control);
    fit_client_area();
    layout_action_items();
}

void PANEL_FRAME::add_secondary_action_item(WM_SCREEN_OBJECT* control) {
    if (!secondary_action_bar) {
        add_action_item(control);
        return;
    }
    if (!control) return;
    bool widened = false;
    if (control->flags & (WM_KIND_BUTTON | WM_KIND_MENU)) {
        upper_case_caption(control);
        widened = true;
    } else if (control->flags & WM_KIND_LABEL) {
        auto* label = static_cast<WM_SCRIPT*>(control);
        if (!label->text.empty()) {
            std::string text = upper_latin1(label->text.c_str());
            label->set_text(text.c_str(), true);
            widened = true;
        }
    }
    if (widened) control->resize(control->width + 16, control->height);
    secondary_action_bar->add_object(control, true);
    secondary_action_items.push_back(control);
    layout_secondary_action_items();
}

void PANEL_FRAME::layout_action_items() {
    if (!action_bar) return;
    bool secondary = secondary_action_bar != nullptr;
    lay_out_band(action_bar, action_items, secondary ? 1 : 8, secondary ? 0 : 4);
}

void PANEL_FRAME::layout_secondary_action_items() {
    if (secondary_action_bar) lay_out_band(secondary_action_bar, secondary_action_items, 4, 0);
}

void PANEL_FRAME::close_tab_menu() {
    if (!tab_menu || !is_global_object(tab_menu)) return;
    wm_remove_global_object(tab_menu);
    invalidate();
    tab_menu->set_layer(layer);
}

int32_t PANEL_FRAME::on_tab_click(WM_SCREEN_OBJECT* object, int32_t id, void* data) {
    auto* frame = static_cast<PANEL_FRAME*>(data);
    if (!frame) return 0;
    int32_t key = object ? object->alt_value : -1;
    if (id == frame->selected_id && key == frame->selected_key) return 0;
    frame->selected_id = id;
    frame->selected_key = key;
    if ((frame->options & PANEL_FRAME_REMEMBER_SUB_TAB) && frame->tabs) {
        for (int32_t i = 0; i < frame->tab_count; ++i) {
            if (frame->tabs[i].kind == 0 || frame->tabs[i].id != id || frame->tabs[i].key != key) continue;
            for (int32_t m = i - 1; m >= 0; --m)
                if (frame->tabs[m].kind == 0) {
                    frame->tabs[m].id = id;
                    frame->tabs[m].key = key;
                    break;
                }
        }
    }
    return frame->notify();
}

int32_t PANEL_FRAME::open_tab_menu(WM_SCREEN_OBJECT* object, int32_t, void*) {
    PANEL_FRAME* frame = frame_of(object);
    if (!frame || !frame->tab_menu) return 0;
    frame->close_tab_menu();
    frame->tab_menu->move_to(gs_mouse_x, gs_mouse_y);
    frame->add_global_object(frame->tab_menu, false);
    frame->tab_menu->show(true);
    return 0;
}

void PANEL_FRAME::set_title_colours(uint32_t background_colour, uint32_t text_colour, bool prefer_dark) {
    if (prefixed) return;
    // A colour that is not set (the skin lacks it) leaves the style's own.
    bool has_background = background_colour != NO_COLOUR;
    bool has_text = text_colour != NO_COLOUR;
    double luminance = colour_luminance(background_colour);
    bool dark_ink = luminance >= 0.85 ? true : luminance <= 0.15 ? false : prefer_dark;
    uint32_t ink = dark_ink ? 0xFF000000u : 0xFFFFFFFFu;
    uint32_t lit = blend_colour(background_colour, ink, 0.22);
    uint32_t default_background = *skin->get_colour("DEFAULT_TITLE_BACKGROUND_COLOUR");
    uint32_t normal_caption = colour_luminance(default_background) < 0.5 ? 0xFFFFFFFFu : 0xFF000000u;
    auto restyle = [](WM_BUTTON* button) {
        button->look = default_button_look();
        apply_style_look(button->look, button->style);
        for (uint32_t& c : button->caption_colours)
            c = 0;
        if (button->style && button->style->get_name()) {
            if (button->style->mouse_over_text_colour >> 24)
                button->caption_colours[1] = button->style->mouse_over_text_colour;
            if (button->style->active_text_colour >> 24)
                button->caption_colours[2] = button->style->active_text_colour;
        }
    };
    auto captions = [&](WM_BUTTON* button, bool normal_too) {
        if (!has_text) return;
        for (int32_t i = normal_too ? 0 : 1; i < 4; ++i)
            button->caption_colours[i] = text_colour;
    };
    // Each piece takes its style's look again, then the colours; the images of a state become
    // its fill here: 1 at rest, 2 pressed, 4 under the mouse.
    for (WM_SCRIPT* piece : title_band) {
        piece->look = default_label_look();
        apply_style_look(piece->look, piece->style);
        if (has_background) piece->look.background = background_colour;
        if (has_text) piece->look.text_colour = text_colour;
        piece->invalidate();
    }
    for (WM_BUTTON* button : selected_main_tabs) {
        restyle(button);
        if (has_background)
            button->look.background = button->look.pressed_colour = button->look.highlight_colour =
                background_colour;
        captions(button, true);
        button->invalidate();
    }
    for (WM_BUTTON* button : main_tabs) {
        restyle(button);
        if (has_background) {
            button->look.pressed_colour = background_colour;
            button->look.highlight_colour = lit;
            button->caption_colours[0] = normal_caption;
        }
        captions(button, false);
        button->invalidate();
    }
    auto sub_tab = [&](WM_BUTTON* button, bool selected) {
        restyle(button);
        if (has_background) {
            button->look.background = selected ? lit : background_colour;
            button->look.pressed_colour = background_colour;
            button->look.highlight_colour = lit;
        }
        captions(button, true);
        button->invalidate();
    };
    if (selected_sub_tab) sub_tab(selected_sub_tab, true);
    for (WM_BUTTON* button : sub_tabs)
        sub_tab(button, false);
}
