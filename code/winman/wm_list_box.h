#pragma once
// WM_LIST_BOX is the drop-down choice field: a menu button whose caption shows the selected
// item and whose pop-up lists all items. A change of selection is reported through a callback
// one frame after it happened; the mouse wheel over the closed field steps through the items.
#include <cstdint>

#include "wm_menu.h"

class WM_LIST_BOX;
using WM_LIST_BOX_CALLBACK = int32_t (*)(WM_LIST_BOX* list_box, int32_t data_1, int32_t data_2);

class WM_LIST_BOX : public WM_MENU {
public:
    int16_t selected_index = -1;
    int16_t reported_index = -1;
    bool report_change = false;
    bool caption_refresh = false;
    int32_t selected_value = 0;
    bool show_icon = true;
    bool mouse_inside = false;
    WM_LIST_BOX_CALLBACK change_callback = nullptr;
    int32_t callback_data_1 = 0;
    int32_t callback_data_2 = 0;
    int16_t item_count = 0; // separators included

    WM_LIST_BOX(int32_t px, int32_t py, int32_t w, int32_t h, WM_STYLE_SET* button_style, WM_STYLE_SET* frame,
                WM_STYLE_SET* item, WM_STYLE_SET* alternate, WM_LIST_BOX_CALLBACK on_change, int32_t data_1,
                int32_t data_2);
    // Placed at (0, 0), without a second callback datum.
    WM_LIST_BOX(int32_t w, int32_t h, WM_STYLE_SET* item, WM_STYLE_SET* alternate, WM_STYLE_SET* button_style,
                WM_STYLE_SET* frame, WM_LIST_BOX_CALLBACK on_change, int32_t data_1);

    int32_t monitor() override;
    void resize(int32_t new_width, int32_t new_height, int32_t mode = 0) override;
    // The field with a drop-down mark at its right end.
    void draw() override;

    void init_list();
    // Null for a null text. The value is the given one, or the item's index.
    WM_BUTTON* add_item(const char* text, int32_t value = 0, bool use_given_value = false,
                        bool separator_before = false);
    WM_BUTTON* add_item_with_value(const char* text, int32_t value, bool separator_before = false) {
        return add_item(text, value, true, separator_before);
    }
    void select_index(int32_t index, bool silent);
    void select_item_by_value(int32_t value, bool silent);
    void refresh_caption();
    void set_caption(const char* text);
};

// The callback of every list item: selects the clicked item.
int32_t wm_list_box_item_callback(WM_SCREEN_OBJECT* object, int32_t value, void* data);
