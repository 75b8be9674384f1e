#include <gtest/gtest.h>

#include <string>

#include "date_helpers.h"

namespace {

CALENDAR_DATE make(int day, int month, int year, int hour = 0, int minute = 0, int second = 0) {
    return CALENDAR_DATE(day, month, year, hour, minute, second);
}

} // namespace

TEST(DateHelpers, format_calendar_date_is_empty_for_unset_dates_in_every_style) {
    EXPECT_STREQ(format_calendar_date(make(9, 3, 2016), 2).c_str(), "03/09/2016");
    EXPECT_STREQ(format_calendar_date(18, make(9, 3, 2016)).c_str(), "March 9th, 2016");
    EXPECT_STREQ(format_calendar_date_now(make(9, 3, 2016, 1, 2, 3), 15).c_str(), "2016-03-09 01:02:03");
    for (int style : {2, 8, 9, 17, 18}) {
        EXPECT_TRUE(format_calendar_date(make(0, 3, 2016), style).is_empty()) << style;
        EXPECT_TRUE(format_calendar_date(CALENDAR_DATE(), style).is_empty()) << style;
    }
}

TEST(DateHelpers, format_day_month_year_checks_the_parts) {
    EXPECT_STREQ(format_day_month_year(29, 2, 2000).c_str(), "02/29/2000");
    EXPECT_TRUE(format_day_month_year(29, 2, 1900).is_empty());
    EXPECT_TRUE(format_day_month_year(1, 13, 2000).is_empty());
    EXPECT_TRUE(format_day_month_year(1, 1, 0).is_empty());
}

TEST(DateHelpers, date_and_time_and_the_current_time) {
    EXPECT_STREQ(format_date_and_time(make(31, 12, 2015, 23, 5, 9)).c_str(), "12/31/2015 23:05:09");
    EXPECT_TRUE(format_date_and_time(CALENDAR_DATE()).is_empty());
    CALENDAR_DATE parsed;
    EXPECT_TRUE(parse_date_text(get_current_date_time_string(15).c_str(), parsed));
}

TEST(DateHelpers, names_come_from_a_ring_of_three) {
    const QELM_STRING& a = get_month_string(1, true);
    const QELM_STRING& b = get_month_string(5, false);
    const QELM_STRING& c = get_weekday_string(make(3, 1, 2016), true);
    EXPECT_STREQ(a.c_str(), "January");
    EXPECT_STREQ(b.c_str(), "May");
    EXPECT_STREQ(c.c_str(), "Sunday");
    EXPECT_STREQ(get_weekday_string(make(4, 1, 2016), false).c_str(), "Mon");
    EXPECT_STREQ(a.c_str(), "Mon"); // the fourth name reuses the first string
    EXPECT_STREQ(get_month_string(0, true).c_str(), "-");
    EXPECT_STREQ(get_weekday_string(CALENDAR_DATE(), true).c_str(), "-");
}

TEST(DateHelpers, weekday_short_name_leaves_its_result_in_the_scratch_string) {
    make(9, 1, 2016).weekday_short_name();
    EXPECT_STREQ(report_scratch_string().c_str(), "Sat");
    CALENDAR_DATE().weekday_short_name();
    EXPECT_TRUE(report_scratch_string().is_empty());
}
