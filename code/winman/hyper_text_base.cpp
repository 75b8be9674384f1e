#include "hyper_text_base.h"

#include <cstdio>
#include <cstring>

#include "skin_records.h"
#include "wm_skin_look.h"

namespace {

enum HYPER_STYLE : int32_t {
    HS_BUTTON,
    HS_BACKGROUND,
    HS_SCRIPT,
    HS_HIGH,
    HS_VERY_HIGH,
    HS_MEDIUM,
    HS_LOW,
    HS_VERY_LOW,
    HS_BOLD,
    HS_COUNT
};
const char* const hyper_style_names[HS_COUNT] = {"HYPER_TEXT_BUTTON",
                                                 "HYPER_TEXT_BACKGROUND",
                                                 "HYPER_TEXT_SCRIPT",
                                                 "HYPER_TEXT_SCRIPT_HIGH_VALUE",
                                                 "HYPER_TEXT_SCRIPT_VERY_HIGH_VALUE",
                                                 "HYPER_TEXT_SCRIPT_MEDIUM_VALUE",
                                                 "HYPER_TEXT_SCRIPT_LOW_VALUE",
                                                 "HYPER_TEXT_SCRIPT_VERY_LOW_VALUE",
                                                 "HYPER_TEXT_SCRIPT_BOLD"};
int32_t hyper_style_hints[HS_COUNT];

// Tag kinds that show a word as a label in a value style.
const struct {
    const char* kind;
    HYPER_STYLE style;
} value_kinds[] = {
    {"value_very_high", HS_VERY_HIGH}, {"value_high", HS_HIGH},
    {"value_medium", HS_MEDIUM},       {"value_low", HS_LOW},
    {"value_very_low", HS_VERY_LOW},   {"value_bold", HS_BOLD},
};

int32_t gap(int16_t value) {
    return value > 0 ? value : 0;
}

} // namespace

HYPER_TEXT_BASE::HYPER_TEXT_BASE(WM_PAGE_TOOL_MANAGER*, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                 const char* prefix)
    : WM_SCREEN_OBJECT(true, nullptr, 0, nullptr), skin(&page_tool_manager()) {
    flags |= WM_KIND_COMPOSITE;
    x = int16_t(x1);
    y = int16_t(y1);
    width = int16_t(x2 - x1 + 1);
    height = int16_t(y2 - y1 + 1);
    snprintf(style_prefix, sizeof style_prefix, "%s", prefix ? prefix : "");
    WM_STYLE_SET* back = &skin->get_style_set(hyper_style_names[HS_BACKGROUND], style_prefix,
                                              &hyper_style_hints[HS_BACKGROUND]);
    background = new_styled_label(0, 0, width - 1, height - 1, back, "");
    add_object(background, true);
}

void HYPER_TEXT_BASE::set_text(const char* text) {
    TAGGED_TEXT::set_text(text);
    layout();
}

void HYPER_TEXT_BASE::resize(int32_t new_width, int32_t new_height, int32_t) {
    if (new_width == width && new_height == height) return;
    if (visible) invalidate();
    width = int16_t(new_width);
    height = int16_t(new_height);
    background->resize(new_width, new_height);
    layout();
}

void HYPER_TEXT_BASE::layout() {
    WM_STYLE_SET* styles[HS_COUNT];
    for (int32_t i = 0; i < HS_COUNT; ++i)
        styles[i] = &skin->get_style_set(hyper_style_names[i], style_prefix, &hyper_style_hints[i]);
    background->delete_children();
    WM_SCRIPT* measure = new_styled_label(0, 0, -1, -1, styles[HS_SCRIPT], " ");
    const int32_t line_height = measure->height;
    const WM_STYLE_SET& back = *styles[HS_BACKGROUND];
    const int32_t left = gap(back.border_left_gap);
    const int32_t right = gap(back.border_right_gap);
    const int32_t top = gap(back.border_top_gap);
    const int32_t bottom = gap(back.border_bottom_gap);
    const bool wrap = (back.flags & SSF_WRAP_TEXT) != 0;
    int32_t px = left;
    int32_t py = top;
    if (!wrap) py += (background->height - bottom - top - line_height) / 2;

    for (int32_t i = 0; i < word_count(); ++i) {
        const TAGGED_TEXT_WORD* word = this->word(i);
        if (!word) continue;
        if (strcmp(word->text, "\n") == 0) {
            if (wrap) {
                px = left;
                py += line_height;
            }
            continue;
        }
        WM_SCREEN_OBJECT* object = nullptr;
        if (word->tag) {
            for (const auto& value : value_kinds)
                if (strcmp(word->tag->kind, value.kind) == 0) {
                    object = new_styled_label(0, 0, -1, -1, styles[value.style], word->text);
                    break;
                }
            if (!object) {
                WM_BUTTON* button = new_styled_button(0, 0, -1, -1, styles[HS_BUTTON], word->text, nullptr, 0,
                                                      nullptr, TRIGGER_RELEASE);
                set_button_callback_info(button, word->tag);
                object = button;
            }
        } else {
            object = new_styled_label(0, 0, -1, -1, styles[HS_SCRIPT], word->text);
        }
        if (wrap && px > left && px + object->width > background->width - right - left) {
            px = left;
            py += line_height;
        }
        if (px == left && strcmp(word->text, " ") == 0) {
            delete object;
            continue;
        }
        object->move_to(px, py);
        background->add_object(object, true);
        px += object->width;
    }
    content_height = py + line_height + bottom;
    background->show(true);
    delete measure;
}
