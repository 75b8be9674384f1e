#pragma once
// PAGE_SELECTOR is the paging row of a sortable table: first-page and previous-page buttons,
// "Page", an entry field with the current page, "of N", and next-page and last-page buttons.
// The table reads the current page after every change.
#include <cstdint>

#include "wm_widgets.h"

class TEXT_BOX_BASE;
class WM_PAGE_TOOL_MANAGER;

class PAGE_SELECTOR : public WM_SCREEN_OBJECT {
public:
    // The row's right edge lies at `right` from where the selector is placed (the table adds it
    // relative to itself). Pages below 1 count as 1; the current page is kept within the count.
    // The owner's callback, with the owner as its data, hears of every change.
    PAGE_SELECTOR(WM_PAGE_TOOL_MANAGER* skin_manager, int32_t unused_x, int32_t unused_y, int32_t right,
                  int32_t unused, int32_t current, int32_t count, int32_t unused_2, int32_t unused_3,
                  WM_SCREEN_OBJECT* owner, int32_t unused_4);

    void resize(int32_t, int32_t, int32_t = 0) override {}

    void set_current_page(int32_t n);
    void set_page(int32_t n) { set_current_page(n); }
    void set_page_count(int32_t n);
    void build();
    void update_buttons();

    // Every control's callback; data is the selector.
    static int32_t on_change(WM_SCREEN_OBJECT* control, int32_t, void* selector);

    WM_PAGE_TOOL_MANAGER* skin = nullptr;
    int16_t right_x = 0;
    int16_t current_page = 1;
    int16_t page_count = 1;
    char style_prefix[256] = "TABLE";
    WM_SCRIPT* row = nullptr;
    WM_SCRIPT* origin = nullptr;
    WM_BUTTON* first_button = nullptr;
    WM_BUTTON* back_button = nullptr;
    WM_SCRIPT* page_label = nullptr;
    TEXT_BOX_BASE* page_field = nullptr;
    WM_SCRIPT* count_label = nullptr;
    WM_BUTTON* next_button = nullptr;
    WM_BUTTON* last_button = nullptr;

private:
    void show_page_in_field();
};
