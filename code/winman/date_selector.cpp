#include "date_selector.h"

#include <cstdio>

#include "skin_records.h"
#include "wm_grid.h"
#include "wm_list_box.h"

namespace {

const char* const month_names[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

enum LIST_STYLE : int32_t {
    LS_READOUT,
    LS_POPUP,
    LS_ITEM,
    LS_ALTERNATE,
    LS_SCROLL_UP,
    LS_SCROLL_DOWN,
    LS_COUNT
};
const char* const list_style_names[LS_COUNT] = {"LIST_BOX_READOUT",   "LIST_BOX_POPUP",
                                                "LIST_BOX_ITEM",      "LIST_BOX_ITEM_ALTERNATE",
                                                "LIST_BOX_SCROLL_UP", "LIST_BOX_SCROLL_DOWN"};
int32_t list_style_hints[LS_COUNT];
int32_t blank_hint;

// Removes every item of a list (its pop-up's rows too) and forgets the selection.
void empty_list(WM_LIST_BOX* list) {
    WM_FLOATING_MENU* popup = list->popup;
    popup->remove_scroll_arrows();
    popup->grid->clear_rows();
    popup->grid->first_visible_row = 0;
    popup->separator_rows.clear();
    popup->item_count = 0;
    popup->button_rows = 0;
    popup->hidden_rows = 0;
    popup->selected_row = -1;
    popup->layout();
    list->item_count = 0;
    list->selected_index = -1;
    list->set_caption("");
}

DATE_SELECTOR* selector_of(WM_SCREEN_OBJECT* object) {
    for (WM_SCREEN_OBJECT* at = object; at; at = at->parent)
        if (auto* selector = dynamic_cast<DATE_SELECTOR*>(at)) return selector;
    return nullptr;
}

void make_valid(CALENDAR_DATE& date, int32_t last_year) {
    if (date.day < 1 || date.month < 1 || date.year < 1) {
        date.day = 1;
        date.month = 1;
        date.year = int16_t(last_year);
    }
}

} // namespace

const char* day_ordinal_text(int32_t day, char* buffer, int32_t size) {
    const char* suffix = "th";
    if (day == 1 || day == 21 || day == 31)
        suffix = "st";
    else if (day == 2 || day == 22)
        suffix = "nd";
    else if (day == 3 || day == 23)
        suffix = "rd";
    snprintf(buffer, size_t(size), "%d%s", int(day), suffix);
    return buffer;
}

DATE_SELECTOR::DATE_SELECTOR(WM_PAGE_TOOL_MANAGER*, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t,
                             const CALENDAR_DATE& initial, int32_t first, int32_t last, int32_t,
                             WM_CALLBACK on_change, int32_t value, void* data)
    : WM_SCREEN_OBJECT(true, on_change, value, data) {
    flags |= WM_KIND_COMPOSITE;
    date.clear();
    x = int16_t(x1);
    y = int16_t(y1);
    width = int16_t(x2 - x1 + 1);
    height = int16_t(y2 - y1 + 1);
    WM_PAGE_TOOL_MANAGER& skin = page_tool_manager();
    WM_STYLE_SET* blank = &skin.get_style_set("BLANK", nullptr, &blank_hint);
    WM_STYLE_SET* styles[LS_COUNT];
    for (int32_t i = 0; i < LS_COUNT; ++i) {
        styles[i] = &skin.get_style_set(list_style_names[i], "DIALOG", &list_style_hints[i]);
        if (!styles[i]->get_name()) styles[i] = nullptr; // the built-in look
    }
    if (!blank->get_name()) blank = nullptr;

    date = initial;
    first_year = int16_t(first < 0 ? 0 : first);
    last_year = int16_t(last < 0 ? 0 : last);
    make_valid(date, last_year);

    static const int16_t weights[] = {4, 7, 5};
    grid = new WM_GRID(0, 0, width - 1, height - 1, 3, weights, 1, blank, blank);
    grid->cell_pad_x = 0;
    grid->cell_pad_y = 0;
    grid->set_row_height(height);
    WM_SCREEN_OBJECT::add_object(grid, true);
    WM_LIST_BOX** lists[3] = {&day_list, &month_list, &year_list};
    for (int32_t column = 0; column < 3; ++column) {
        auto* list = new WM_LIST_BOX(0, 0, 20, height, styles[LS_READOUT], styles[LS_POPUP], styles[LS_ITEM],
                                     styles[LS_ALTERNATE], on_list_change, column, 0);
        *lists[column] = list;
        grid->set_cell(column, 0, list);
    }
    grid->update_layout();
    rebuild_days();
    fill_months();
    fill_years();
    select_quietly();
}

void DATE_SELECTOR::select_quietly() {
    day_list->select_item_by_value(date.day, true);
    month_list->select_item_by_value(date.month, true);
    year_list->select_item_by_value(date.year, true);
}

void DATE_SELECTOR::set_date(CALENDAR_DATE& new_date) {
    make_valid(new_date, last_year);
    date = new_date;
    rebuild_days();
    select_quietly();
}

void DATE_SELECTOR::rebuild_days() {
    empty_list(day_list);
    int32_t days = days_in_month(date.month, date.year);
    char text[16];
    for (int32_t day = 1; day <= days; ++day)
        day_list->add_item_with_value(day_ordinal_text(day, text, sizeof text), day);
}

void DATE_SELECTOR::fill_months() {
    empty_list(month_list);
    for (int32_t month = 1; month <= 12; ++month)
        month_list->add_item_with_value(month_names[month - 1], month);
}

void DATE_SELECTOR::fill_years() {
    empty_list(year_list);
    int32_t step = first_year > last_year ? -1 : 1;
    char text[16];
    for (int32_t year = first_year;; year += step) {
        snprintf(text, sizeof text, "%d", int(year));
        year_list->add_item_with_value(text, year);
        if (year == last_year) break;
    }
}

int32_t DATE_SELECTOR::on_list_change(WM_LIST_BOX* list, int32_t, int32_t) {
    DATE_SELECTOR* selector = selector_of(list);
    if (!selector) return 0;
    CALENDAR_DATE& date = selector->date;
    int32_t month = selector->month_list->selected_index >= 0 ? selector->month_list->selected_value : 0;
    if (month < 1 || month > 12) month = 0;
    int32_t year = selector->year_list->selected_index >= 0 ? selector->year_list->selected_value : 0;
    if (year < 0) year = 0;
    date.month = uint8_t(month);
    date.year = int16_t(year);
    int32_t days = days_in_month(month, year);
    if (list == selector->day_list) {
        int32_t day = list->selected_index >= 0 ? list->selected_value : 0;
        date.day = uint8_t(day < 1 || day > days ? 0 : day);
    } else {
        if (date.day < 1 || date.day > days) date.day = 1;
        selector->rebuild_days();
        selector->day_list->select_item_by_value(date.day, true);
    }
    return selector->notify();
}
