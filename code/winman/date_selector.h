#pragma once
// DATE_SELECTOR picks a calendar date with three drop-down lists side by side: the day as an
// ordinal ("1st", "2nd" ...), the month by name and the year from a range. Owners read the
// date in their callback.
#include <cstdint>

#include "../calendar_date.h"
#include "wm_screen_object.h"

class WM_GRID;
class WM_LIST_BOX;
class WM_PAGE_TOOL_MANAGER;

class DATE_SELECTOR : public WM_SCREEN_OBJECT {
public:
    // Corners inclusive. Negative years count as 0; a date with a part below 1 becomes 1 January
    // of the last year. The years run from the first to the last, downwards when the first is
    // the larger.
    DATE_SELECTOR(WM_PAGE_TOOL_MANAGER* skin_manager, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                  int32_t unused, const CALENDAR_DATE& initial, int32_t first, int32_t last, int32_t unused_2,
                  WM_CALLBACK on_change, int32_t value, void* data);

    // An unset part makes the given date 1 January of the last year (the argument changes too).
    void set_date(CALENDAR_DATE& new_date);
    CALENDAR_DATE get_date() const { return date; }
    void rebuild_days();
    void fill_months();
    void fill_years();

    // Called when the user picks in one of the lists.
    static int32_t on_list_change(WM_LIST_BOX* list, int32_t, int32_t);

    CALENDAR_DATE date;
    int16_t first_year = 0;
    int16_t last_year = 0;
    WM_GRID* grid = nullptr;
    WM_LIST_BOX* day_list = nullptr;
    WM_LIST_BOX* month_list = nullptr;
    WM_LIST_BOX* year_list = nullptr;

private:
    void select_quietly();
};

// The ordinal text of a day: "1st", "2nd", "3rd", "4th" ... "11th" ... "21st" ... "31st".
const char* day_ordinal_text(int32_t day, char* buffer, int32_t size);
