#include "date_helpers.h"
#include "text_ring.h"

namespace {

QELM_STRING& next_name_string() {
    static thread_local QELM_STRING_RING<3> ring;
    return ring.take();
}

} // namespace

QELM_STRING format_calendar_date(const CALENDAR_DATE& date, int style) {
    QELM_STRING text;
    if (date.is_valid()) text.assign(date.format(style));
    return text;
}

QELM_STRING format_day_month_year(int day, int month, int year) {
    CALENDAR_DATE date;
    date.set_date(day, month, year);
    return format_calendar_date(date, 2);
}

QELM_STRING format_date_and_time(const CALENDAR_DATE& date) {
    QELM_STRING text;
    if (date.is_valid())
        text.printf("%s %02d:%02d:%02d", date.format(2), date.hour, date.minute, date.second);
    return text;
}

QELM_STRING get_current_date_time_string(int style) {
    CALENDAR_DATE now;
    now.set_now();
    return format_calendar_date(now, style);
}

const QELM_STRING& get_month_string(int month, bool full) {
    QELM_STRING& text = next_name_string();
    text.assign(month_name(month, full));
    return text;
}

const QELM_STRING& get_weekday_string(CALENDAR_DATE date, bool full) {
    QELM_STRING& text = next_name_string();
    text.assign(get_weekday_name(date, full));
    return text;
}

QELM_STRING& report_scratch_string() {
    static QELM_STRING text;
    return text;
}

void CALENDAR_DATE::weekday_short_name() const {
    int weekday = day_of_week();
    report_scratch_string().assign(weekday > 0 ? weekday_name_of(weekday, false) : "");
}
