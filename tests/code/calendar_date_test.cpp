#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "calendar_date.h"

namespace {

CALENDAR_DATE make(int day, int month, int year, int hour = 0, int minute = 0, int second = 0) {
    CALENDAR_DATE date;
    date.set_date_time(day, month, year, hour, minute, second);
    return date;
}

std::string text_of(const CALENDAR_DATE& date) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d/%d/%d %d:%d:%d", date.day, date.month, date.year, date.hour,
                  date.minute, date.second);
    return buffer;
}

std::string bytes_of(const MEMORY_DEVICE& device) {
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

} // namespace

// --- Record

TEST(CalendarDate, record_is_seven_bytes_plain_and_swapped) {
    CALENDAR_DATE date = make(29, 2, 2016, 13, 45, 59);
    struct {
        uint8_t swap;
        std::string bytes;
    } cases[] = {
        {0, std::string("\x1D\x02\xE0\x07\x0D\x2D\x3B", 7)},
        {1, std::string("\x1D\x02\x07\xE0\x0D\x2D\x3B", 7)},
    };
    for (const auto& c : cases) {
        MEMORY_DEVICE device;
        device.swap = c.swap;
        ASSERT_TRUE(device.write_client(date));
        EXPECT_EQ(bytes_of(device), c.bytes) << "swap " << int(c.swap);

        MEMORY_DEVICE reader(c.bytes.data(), 7);
        reader.swap = c.swap;
        CALENDAR_DATE back;
        ASSERT_TRUE(reader.read_client(back));
        EXPECT_EQ(back, date);
        EXPECT_EQ(reader.failure, 0);
    }
}

TEST(CalendarDate, short_record_fails_and_leaves_the_date_alone) {
    CALENDAR_DATE date = make(4, 7, 1999);
    MEMORY_DEVICE reader("\x01\x02\x03\x04\x05\x06", 6);
    EXPECT_FALSE(reader.read_client(date));
    EXPECT_EQ(reader.failure, 1);
    EXPECT_EQ(date, make(4, 7, 1999));
}

TEST(CalendarDate, record_keeps_raw_values_without_judging_them) {
    // Stored files may carry anything; reading must not alter it, and the date must stay harmless.
    MEMORY_DEVICE reader("\xFF\xC8\x00\x80\xFF\xFF\xFF", 7);
    CALENDAR_DATE date;
    ASSERT_TRUE(reader.read_client(date));
    EXPECT_EQ(date.day, 255);
    EXPECT_EQ(date.month, 200);
    EXPECT_EQ(date.year, -32768);
    EXPECT_EQ(date.day_of_week(), 0);
    EXPECT_EQ(date.days_since(make(1, 1, 2000)), 0);
    EXPECT_STREQ(date.format(18), "- 255th, -32768");
}

// --- Setting

TEST(CalendarDate, setters_turn_bad_parts_into_zero) {
    struct {
        int d, m, y, h, mi, s;
        const char* expected;
    } cases[] = {
        {29, 2, 2000, 23, 59, 59, "29/2/2000 23:59:59"}, {29, 2, 1900, 0, 0, 0, "0/2/1900 0:0:0"},
        {31, 4, 2016, 0, 0, 0, "0/4/2016 0:0:0"},        {0, 4, 2016, 0, 0, 0, "0/4/2016 0:0:0"},
        {15, 13, 2016, 0, 0, 0, "15/0/2016 0:0:0"},      {32, 0, 2016, 0, 0, 0, "0/0/2016 0:0:0"},
        {10, 10, -5, 0, 0, 0, "10/10/0 0:0:0"},          {10, 10, 40000, 0, 0, 0, "10/10/0 0:0:0"},
        {1, 1, 2016, 24, 60, 60, "1/1/2016 0:0:0"},      {1, 1, 2016, -1, -1, -1, "1/1/2016 0:0:0"},
        {300, 1, 2016, 0, 0, 0, "0/1/2016 0:0:0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(text_of(make(c.d, c.m, c.y, c.h, c.mi, c.s)), c.expected)
            << c.d << "/" << c.m << "/" << c.y << " " << c.h << ":" << c.mi << ":" << c.s;
    }
    EXPECT_FALSE(make(29, 2, 1900).is_valid());
    EXPECT_TRUE(make(29, 2, 2000).is_valid());
}

TEST(CalendarDate, set_year_drops_a_day_that_no_longer_fits) {
    CALENDAR_DATE leap_day = make(29, 2, 2016, 8, 30, 0);
    leap_day.set_year(2017);
    EXPECT_EQ(text_of(leap_day), "0/2/2017 8:30:0");

    CALENDAR_DATE ordinary = make(28, 2, 2016);
    ordinary.set_year(2017);
    EXPECT_EQ(text_of(ordinary), "28/2/2017 0:0:0");

    ordinary.set_year(-1);
    EXPECT_EQ(ordinary.year, 0);
}

TEST(CalendarDate, set_month_and_year_moves_an_unfit_or_unset_day_to_the_first) {
    CALENDAR_DATE date = make(31, 1, 2016);
    date.set_month_and_year(2, 2016);
    EXPECT_EQ(text_of(date), "1/2/2016 0:0:0");

    date = make(30, 1, 2016);
    date.set_month_and_year(4, 2016);
    EXPECT_EQ(text_of(date), "30/4/2016 0:0:0");

    date.clear();
    date.set_month_and_year(13, -2);
    EXPECT_EQ(text_of(date), "1/0/0 0:0:0");
}

TEST(CalendarDate, packed_words_round_trip) {
    CALENDAR_DATE date = make(31, 12, 2031, 23, 58, 57);
    EXPECT_EQ(date.get_packed_date(), 0x07EF0C1Fu);
    CALENDAR_DATE copy;
    copy.set(date.get_packed_date(), date.get_packed_time());
    EXPECT_EQ(copy, date);
}

TEST(CalendarDate, clock_readings_are_complete_dates) {
    CALENDAR_DATE local, utc;
    local.set_now();
    utc.utc_now();
    EXPECT_TRUE(local.is_valid());
    EXPECT_TRUE(utc.is_valid());
    EXPECT_LE(std::abs(local.days_since(utc)), 1);

    ASSERT_TRUE(utc.set_from_time(951782400, true)); // 2000-02-29 00:00:00 UTC
    EXPECT_EQ(text_of(utc), "29/2/2000 0:0:0");
    EXPECT_TRUE(utc.set_from_time(1700000000 + 13 * 3600, true));
    EXPECT_EQ(text_of(utc), "15/11/2023 11:13:20");
}

// --- Arithmetic

TEST(CalendarDate, add_days_crosses_month_year_and_leap_boundaries) {
    struct {
        CALENDAR_DATE start;
        int32_t count;
        const char* expected;
    } cases[] = {
        {make(28, 2, 2000), 1, "29/2/2000 0:0:0"},
        {make(28, 2, 1900), 1, "1/3/1900 0:0:0"},
        {make(28, 2, 2016), 2, "1/3/2016 0:0:0"},
        {make(31, 12, 2015), 1, "1/1/2016 0:0:0"},
        {make(1, 1, 2016), -1, "31/12/2015 0:0:0"},
        {make(1, 3, 2000), -1, "29/2/2000 0:0:0"},
        {make(1, 3, 2100), -1, "28/2/2100 0:0:0"},
        {make(31, 1, 2016, 18, 5, 0), 30, "1/3/2016 18:5:0"},
        {make(1, 1, 2000), 366, "1/1/2001 0:0:0"},
        {make(1, 1, 1900), 365, "1/1/1901 0:0:0"},
        {make(1, 1, 2000), 146097, "1/1/2400 0:0:0"},
        {make(15, 6, 2016), 0, "15/6/2016 0:0:0"},
        // Far spans stop at the calendar's ends instead of wrapping the 16-bit year.
        {make(1, 1, 2000), 2147483647, "31/12/32767 0:0:0"},
        {make(1, 1, 2000), -2147483647 - 1, "1/1/1 0:0:0"},
    };
    for (const auto& c : cases) {
        CALENDAR_DATE date = c.start;
        date.add_days(c.count);
        EXPECT_EQ(text_of(date), c.expected) << text_of(c.start) << " + " << c.count;
        if (c.count > -1000000 && c.count < 1000000) {
            CALENDAR_DATE back = date;
            back.subtract_days(c.count);
            EXPECT_EQ(back, c.start) << text_of(c.start) << " + " << c.count << " and back";
        }
    }
}

TEST(CalendarDate, unset_dates_do_not_move_and_measure_zero) {
    CALENDAR_DATE unset;
    unset.add_days(10);
    EXPECT_EQ(unset, CALENDAR_DATE());
    CALENDAR_DATE no_day = make(0, 5, 2016);
    no_day.subtract_days(3);
    EXPECT_EQ(text_of(no_day), "0/5/2016 0:0:0");
    EXPECT_EQ(no_day.days_since(make(1, 5, 2016)), 0);
    EXPECT_EQ(make(1, 5, 2016).days_since(no_day), 0);
    EXPECT_EQ(no_day.day_of_year(), 0);
    EXPECT_EQ(no_day.get_week_of_year(), 0);
}

TEST(CalendarDate, days_since_is_signed_and_ignores_the_time) {
    EXPECT_EQ(make(1, 3, 2000).days_since(make(28, 2, 2000)), 2);
    EXPECT_EQ(make(1, 3, 1900).days_since(make(28, 2, 1900)), 1);
    EXPECT_EQ(make(28, 2, 2000).days_since(make(1, 3, 2000)), -2);
    EXPECT_EQ(make(1, 1, 2016, 0, 0, 1).days_since(make(31, 12, 2015, 23, 59, 59)), 1);
    EXPECT_EQ(make(1, 1, 2016, 23, 0, 0).days_since(make(1, 1, 2016, 1, 0, 0)), 0);
    EXPECT_EQ(make(31, 12, 32767).days_since(make(1, 1, 1)), 11967899);
    EXPECT_EQ(days_between(make(31, 12, 2015), make(2, 1, 2016)), 2);
}

TEST(CalendarDate, day_of_week_matches_known_dates) {
    struct {
        CALENDAR_DATE date;
        int weekday;
    } cases[] = {
        {make(1, 1, 1970), 5}, // Thursday
        {make(1, 1, 2016), 6}, // Friday
        {make(29, 2, 2000), 3},  {make(1, 1, 1900), 2}, {make(4, 7, 1776), 5}, {make(1, 1, 1), 2},
        {make(31, 12, 9999), 6}, {make(3, 1, 2016), 1}, {make(9, 1, 2016), 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.date.day_of_week(), c.weekday) << text_of(c.date);
    EXPECT_EQ(CALENDAR_DATE().day_of_week(), 0);
}

TEST(CalendarDate, day_of_year_counts_the_leap_day_only_in_leap_years) {
    EXPECT_EQ(make(1, 1, 2016).day_of_year(), 1);
    EXPECT_EQ(make(1, 3, 2000).day_of_year(), 61);
    EXPECT_EQ(make(1, 3, 1900).day_of_year(), 60);
    EXPECT_EQ(make(31, 12, 2000).get_day_of_year(), 366);
    EXPECT_EQ(make(31, 12, 2100).get_day_of_year(), 365);
}

TEST(CalendarDate, week_of_year_starts_on_the_first_monday) {
    struct {
        CALENDAR_DATE date;
        int week;
    } cases[] = {
        {make(1, 1, 2018), 1}, // the year starts on a Monday
        {make(7, 1, 2018), 1},    {make(8, 1, 2018), 2},
        {make(31, 12, 2018), 53}, {make(1, 1, 2017), 0}, // Sunday before the first Monday
        {make(2, 1, 2017), 1},    {make(1, 1, 2019), 0}, // Tuesday: week 1 starts on the 7th
        {make(6, 1, 2019), 0},    {make(7, 1, 2019), 1},
        {make(31, 12, 2019), 52}, {make(31, 12, 2024), 53},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.date.get_week_of_year(), c.week) << text_of(c.date);
}

TEST(CalendarDate, years_until_counts_birthdays) {
    CALENDAR_DATE birth = make(15, 6, 1990);
    struct {
        CALENDAR_DATE other;
        int years;
    } cases[] = {
        {make(14, 6, 2016), 25}, {make(15, 6, 2016), 26}, {make(16, 6, 2016), 26}, {make(31, 5, 2016), 25},
        {make(1, 7, 2016), 26},  {make(15, 6, 1990), 0},  {make(1, 1, 1980), 0}, // negative becomes 0
        {make(0, 6, 2016), 0},                                                   // unset part
    };
    for (const auto& c : cases)
        EXPECT_EQ(birth.years_until(c.other), c.years) << text_of(c.other);

    CALENDAR_DATE leap_birth = make(29, 2, 2000);
    EXPECT_EQ(leap_birth.years_until(make(28, 2, 2001)), 0);
    EXPECT_EQ(leap_birth.years_until(make(1, 3, 2001)), 1);
    EXPECT_EQ(leap_birth.years_until(make(29, 2, 2004)), 4);
    EXPECT_EQ(CALENDAR_DATE().years_until(make(1, 1, 2016)), 0);
}

// --- Comparison

TEST(CalendarDate, comparisons_use_the_time_of_day_only_within_a_day) {
    CALENDAR_DATE morning = make(10, 5, 2016, 9, 0, 0);
    CALENDAR_DATE evening = make(10, 5, 2016, 21, 30, 0);
    CALENDAR_DATE next_day = make(11, 5, 2016, 0, 0, 0);
    CALENDAR_DATE next_year = make(1, 1, 2017);
    CALENDAR_DATE later_month = make(1, 6, 2016);

    EXPECT_TRUE(morning.is_before(evening));
    EXPECT_TRUE(evening.is_after(morning));
    EXPECT_FALSE(morning.is_before(morning));
    EXPECT_FALSE(morning.is_after(morning));
    EXPECT_TRUE(evening.is_before(next_day));
    EXPECT_TRUE(later_month.is_before(next_year));
    EXPECT_TRUE(make(31, 5, 2016).is_before(later_month));

    EXPECT_TRUE(morning.is_same_day(evening));
    EXPECT_FALSE(morning.is_other_day(evening));
    EXPECT_TRUE(morning.is_other_day(next_day));
    EXPECT_TRUE(morning.is_same_day_or_after(evening));
    EXPECT_TRUE(next_day.is_same_day_or_after(evening));
    EXPECT_FALSE(morning.is_same_day_or_after(next_day));
    EXPECT_TRUE(evening.is_on_or_before(morning));
    EXPECT_TRUE(evening.is_on_or_before(next_day));
    EXPECT_FALSE(next_day.is_on_or_before(evening));
}

// --- Text

TEST(CalendarDate, every_style_formats_as_its_table_says) {
    CALENDAR_DATE date = make(1, 1, 2016, 7, 5, 9);  // a Friday
    CALENDAR_DATE may = make(22, 5, 2033, 14, 0, 0); // a Sunday
    struct {
        int style;
        const char* text;
        const char* may_text;
    } cases[] = {
        {1, "01/01/2016", "22/05/2033"},
        {2, "01/01/2016", "05/22/2033"},
        {8, "Friday, January 1st, 2016", "Sunday, May 22nd, 2033"},
        {9, "Fri. 1st Jan. 07:05", "Sun. 22nd May 14:00"},
        {12, "2016-01-01", "2033-05-22"},
        {13, "2016-01-01 07:05:09", "2033-05-22 14:00:00"},
        {14, "2016-01-01", "2033-05-22"},
        {15, "2016-01-01 07:05:09", "2033-05-22 14:00:00"},
        {16, "20160101", "20330522"},
        {17, "Fri. Jan. 1st, 2016", "Sun. May 22nd, 2033"},
        {18, "January 1st, 2016", "May 22nd, 2033"},
    };
    std::set<int> listed;
    for (const auto& c : cases) {
        listed.insert(c.style);
        EXPECT_STREQ(date.format(c.style), c.text) << "style " << c.style;
        EXPECT_STREQ(may.format(c.style), c.may_text) << "style " << c.style;
    }
    // Any style the formatter knows must be in the list above; the rest give nothing.
    for (int style = -2; style < 64; ++style) {
        if (!listed.count(style)) {
            EXPECT_STREQ(date.format(style), "") << "style " << style;
        }
    }
}

TEST(CalendarDate, ordinal_days_and_month_points) {
    struct {
        int day, month;
        const char* text;
    } cases[] = {
        {1, 1, "Fri. Jan. 1st, 2016"},    {2, 2, "Tue. Feb. 2nd, 2016"},    {3, 3, "Thu. Mar. 3rd, 2016"},
        {4, 4, "Mon. Apr. 4th, 2016"},    {11, 5, "Wed. May 11th, 2016"},   {12, 6, "Sun. Jun. 12th, 2016"},
        {13, 7, "Wed. Jul. 13th, 2016"},  {21, 8, "Sun. Aug. 21st, 2016"},  {22, 9, "Thu. Sep. 22nd, 2016"},
        {23, 10, "Sun. Oct. 23rd, 2016"}, {24, 11, "Thu. Nov. 24th, 2016"}, {31, 12, "Sat. Dec. 31st, 2016"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(make(c.day, c.month, 2016).format(17), c.text);
}

TEST(CalendarDate, unset_dates_format_empty_or_with_placeholders) {
    CALENDAR_DATE no_day = make(0, 3, 2016, 10, 30, 0);
    CALENDAR_DATE no_year = make(5, 3, 0);
    CALENDAR_DATE unset;
    for (int style : {1, 2, 12, 13, 14, 15, 16}) {
        EXPECT_STREQ(no_day.format(style), "") << style;
        EXPECT_STREQ(unset.format(style), "") << style;
    }
    EXPECT_STREQ(no_day.format(18), "March ----, 2016");
    EXPECT_STREQ(no_year.format(18), "March 5th, ----");
    EXPECT_STREQ(no_day.format(8), "-, March ----, 2016");
    EXPECT_STREQ(no_day.format(9), "- ---- Mar. --:--");
    EXPECT_STREQ(unset.format(17), "- - ----, ----");
}

TEST(CalendarDate, results_rotate_through_32_buffers) {
    CALENDAR_DATE date = make(1, 1, 2016);
    const char* first = date.format(16);
    const char* seen[32] = {first};
    for (int i = 1; i < 32; ++i) {
        seen[i] = make(1 + i % 28, 2, 2016).format(16);
        for (int j = 0; j < i; ++j)
            EXPECT_NE(seen[i], seen[j]);
    }
    EXPECT_STREQ(first, "20160101");  // 31 later results have not touched it
    EXPECT_EQ(date.format(2), first); // the 33rd reuses the first buffer

    DATE_TEXT_RING ring;
    const char* a = date.format_to_ring(2, ring);
    const char* b = make(2, 1, 2016).format(2, ring);
    EXPECT_STREQ(a, "01/01/2016");
    EXPECT_STREQ(b, "01/02/2016");
    for (int i = 0; i < 30; ++i)
        date.format(2, ring);
    EXPECT_EQ(date.format(15, ring), a);
}

TEST(CalendarDate, format_into_respects_the_buffer_size) {
    char small[8];
    std::memset(small, 'x', sizeof small);
    size_t length = make(1, 1, 2016).format_into(small, sizeof small, 8);
    EXPECT_EQ(length, 7u);
    EXPECT_STREQ(small, "Friday,");
    EXPECT_EQ(make(1, 1, 2016).format_into(small, 0, 8), 0u);
}

TEST(CalendarDate, date_time_stamp_pads_all_but_the_year) {
    EXPECT_STREQ(date_time_stamp(make(5, 3, 2016, 7, 8, 9)), "20160305_070809");
    EXPECT_STREQ(get_date_time_stamp(make(31, 12, 999, 23, 59, 59)), "9991231_235959");
    EXPECT_STREQ(date_time_stamp(CALENDAR_DATE()), "00000_000000");
}

// --- Helpers

TEST(CalendarDate, days_in_month_by_the_gregorian_rule) {
    struct {
        int month, year, days;
    } cases[] = {
        {1, 2016, 31}, {2, 2016, 29},  {2, 2015, 28}, {2, 2000, 29}, {2, 1900, 28},
        {2, 2100, 28}, {2, 2400, 29},  {2, 0, 28},    {4, 2016, 30}, {12, 2016, 31},
        {0, 2016, 31}, {13, 2016, 31}, {2, -4, 31},   {6, -1, 31},
    };
    for (const auto& c : cases)
        EXPECT_EQ(days_in_month(c.month, c.year), c.days) << c.month << "/" << c.year;
}

TEST(CalendarDate, month_and_weekday_names) {
    EXPECT_STREQ(month_name(1, true), "January");
    EXPECT_STREQ(month_name(9, true), "September");
    EXPECT_STREQ(month_name(12, false), "Dec");
    EXPECT_STREQ(month_name(0, true), "-");
    EXPECT_STREQ(month_name(13, false), "-");
    EXPECT_STREQ(get_weekday_name(make(3, 1, 2016), true), "Sunday");
    EXPECT_STREQ(get_weekday_name(make(9, 1, 2016), false), "Sat");
    EXPECT_STREQ(get_weekday_name(make(0, 1, 2016), true), "-");
}

TEST(CalendarDate, parse_date_text_accepts_its_forms_and_nothing_else) {
    struct {
        const char* text;
        bool ok;
        const char* expected;
    } cases[] = {
        {"2016-02-29", true, "29/2/2016 0:0:0"},
        {"29.02.2016", true, "29/2/2016 0:0:0"},
        {"2016-02-29 23:59:58", true, "29/2/2016 23:59:58"},
        {"01.12.1999 00:00:01", true, "1/12/1999 0:0:1"},
        {"20160229", true, "29/2/2016 0:0:0"},
        {"1900-02-29", false, nullptr},
        {"2016-13-01", false, nullptr},
        {"2016-00-10", false, nullptr},
        {"0000-01-01", false, nullptr},
        {"2016-01-32", false, nullptr},
        {"2016-01-01 24:00:00", false, nullptr},
        {"2016-01-01 12:60:00", false, nullptr},
        {"2016-01-01T12:00:00", false, nullptr},
        {"2016/01/01", false, nullptr},
        {"2016-1-01", false, nullptr},
        {"2016-01-01 ", false, nullptr},
        {"2016-01-0a", false, nullptr},
        {"-016-01-01", false, nullptr},
        {"2016010", false, nullptr},
        {"201601011", false, nullptr},
        {"2016+101", false, nullptr},
        {"", false, nullptr},
        {"2016-01-01 12:00:00 and more", false, nullptr},
    };
    for (const auto& c : cases) {
        CALENDAR_DATE date = make(9, 9, 1999, 9, 9, 9);
        EXPECT_EQ(parse_date_text(c.text, date), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(text_of(date), c.ok ? c.expected : "0/0/0 0:0:0") << '"' << c.text << '"';
    }
    CALENDAR_DATE date = make(1, 1, 2000);
    EXPECT_FALSE(parse_date_text(nullptr, date));
    EXPECT_FALSE(date.is_valid());
}

TEST(CalendarDate, formats_into_any_ring_that_hands_out_buffers_by_size) {
    struct SIZED_RING {
        char slots[2][200];
        size_t asked = 0;
        int next = 0;
        char* next_buffer(size_t size) {
            asked = size;
            return slots[next++ % 2];
        }
    } ring;
    const char* text = make(4, 7, 2016).format(18, ring);
    EXPECT_STREQ(text, "July 4th, 2016");
    EXPECT_EQ(text, ring.slots[0]);
    EXPECT_GE(ring.asked, std::strlen("Wednesday, September 30th, -32768") + 1);
}
