// The built zbtool's calendar command end to end: the derived start date and the events around
// opening day that the calendar rules place.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

namespace {

bool has_line(const std::string& output, const std::string& line) {
    return output.find(line + "\n") != std::string::npos;
}

// The first line that holds the text, or "".
std::string first_line_with(const std::string& output, const std::string& text) {
    const size_t at = output.find(text);
    if (at == std::string::npos) return "";
    const size_t start = output.rfind('\n', at) + 1;
    return output.substr(start, output.find('\n', at) - start);
}

} // namespace

TEST(ZbtoolCalendar, prints_the_start_date_and_the_events_the_rules_place) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    struct ROW {
        const char* arguments;
        const char* start;
        const char* expected; // a line the output must hold
    };
    const ROW rows[] = {
        // Opening Day on a Wednesday: the first weekly award five days later.
        {"--start 2021-04-07", "2021-04-07 Wed",
         "2021-04-12 Mon 37 Player of the Week Award Announcement, Week no. 15"},
        // On a Thursday: eleven days later, the Monday four days on being too early.
        {"--start 2021-04-08", "2021-04-08 Thu",
         "2021-04-19 Mon 37 Player of the Week Award Announcement, Week no. 16"},
        // Spring training five weeks ahead when its length is the default.
        {"--start 2021-04-07 --spring-weeks 0", "2021-04-07 Wed", "2021-03-03 Wed 11 Spring Training Begins"},
        {"--start 2021-04-07 --spring-weeks 2", "2021-04-07 Wed", "2021-03-24 Wed 11 Spring Training Begins"},
        // Tuesday forced with a Wednesday preferred: six days later.
        {"--start 2021-04-07 --force-day 3", "2021-04-13 Tue", "2021-04-13 Tue 12 OPENING DAY"},
        // A stored weekday that is no weekday forces none.
        {"--start 2021-04-07 --force-day 9", "2021-04-07 Wed", "2021-04-07 Wed 12 OPENING DAY"},
    };
    for (const ROW& row : rows) {
        const auto run = zb_test::run_zbtool(std::string("calendar --structure 2x3x5 ") + row.arguments);
        ASSERT_EQ(run.exit_code, 0) << row.arguments << "\n" << run.output;
        EXPECT_EQ(run.output.rfind(std::string("start_date ") + row.start + "\n", 0), 0u) << row.arguments;
        EXPECT_TRUE(has_line(run.output, row.expected)) << row.arguments << "\n" << run.output;
    }

    // Opening Day on 20 April: no monthly awards on 1 May, the first on 1 June.
    const auto late = zb_test::run_zbtool("calendar --structure 2x3x5 --start 2021-04-20");
    ASSERT_EQ(late.exit_code, 0) << late.output;
    EXPECT_EQ(first_line_with(late.output, "Batter of the Month"),
              "2021-06-01 Tue 34 Batter of the Month Award Announcement");

    EXPECT_EQ(zb_test::run_zbtool("calendar --structure 2x3 --start 2021-04-07").exit_code, 2);
    EXPECT_EQ(zb_test::run_zbtool("calendar --structure 2x3x5 --start 2021-04-07 --spring-weeks 7").exit_code,
              2);
}
