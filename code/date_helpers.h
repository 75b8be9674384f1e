#pragma once
// Date texts as QELM_STRING for reports, pages and messages. The texts themselves come from
// CALENDAR_DATE's style table; these helpers wrap and name them as their callers expect.
#include "calendar_date.h"
#include "qelm_string.h"

// The date in a style of CALENDAR_DATE::format; empty for an unset date whatever the style.
QELM_STRING format_calendar_date(const CALENDAR_DATE& date, int style);
inline QELM_STRING format_calendar_date(int style, const CALENDAR_DATE& date) {
    return format_calendar_date(date, style);
}
inline QELM_STRING format_calendar_date_now(CALENDAR_DATE date, int style) {
    return format_calendar_date(date, style);
}
// Style 2 of a day, month and year; empty when they do not make a valid date.
QELM_STRING format_day_month_year(int day, int month, int year);
inline QELM_STRING date_text(int day, int month, int year) {
    return format_day_month_year(day, month, year);
}
// The date (style 2) followed by its time of day " hh:mm:ss"; empty for an unset date.
QELM_STRING format_date_and_time(const CALENDAR_DATE& date);
// The computer's local date and time in a style.
QELM_STRING get_current_date_time_string(int style);

// Month and weekday names in a ring of three strings, so that up to three can be used in one
// expression. "-" for a month outside 1..12 or an unset date.
const QELM_STRING& get_month_string(int month, bool full);
const QELM_STRING& get_weekday_string(CALENDAR_DATE date, bool full);

// The shared text that the team home page builds its tokens in (empty when first used).
QELM_STRING& report_scratch_string();
