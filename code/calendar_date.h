#pragma once
// CALENDAR_DATE is the program's date with a time of day: the game calendar, birth dates,
// message and file dates. A zero day, month or year means unset. Arithmetic runs on the
// proleptic Gregorian calendar through day numbers; text comes from one table of styles.
#include <cstddef>
#include <cstdint>
#include <ctime>

#include "data_device.h"

class DATE_TEXT_RING;

class CALENDAR_DATE : public DATA_DEVICE_CLIENT {
public:
    // The stored record is these seven fields in this order (year as int16).
    uint8_t day = 0;
    uint8_t month = 0;
    int16_t year = 0;
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;

    CALENDAR_DATE() = default;
    // Same checks as set_date_time.
    CALENDAR_DATE(int day, int month, int year, int hour = 0, int minute = 0, int second = 0);

    bool operator==(const CALENDAR_DATE& other) const {
        return day == other.day && month == other.month && year == other.year && hour == other.hour &&
               minute == other.minute && second == other.second;
    }

    // --- Setting. A part out of range is stored as 0 (unset), never clamped to a neighbour.
    void clear();
    // Month outside 1..12 -> 0, negative year -> 0, day below 1 or past the month's end -> 0.
    void set_date(int day, int month, int year);
    // set_date plus set_time.
    void set_date_time(int day, int month, int year, int hour, int minute, int second);
    // Hour above 23, minute or second above 59 -> 0.
    void set_time(int hour, int minute, int second);
    // Keeps day and month; a day that no longer fits the month in the new year becomes 0.
    void set_year(int year);
    // Keeps the day, but an unset day or one past the new month's end becomes 1.
    void set_month_and_year(int month, int year);
    // From the packed words: day in the low byte, month in the next, year in the upper 16 bits;
    // hour, minute and second from the low byte up.
    void set(uint32_t packed_date, uint32_t packed_time);
    void set(const CALENDAR_DATE& other) { *this = other; }
    uint32_t get_packed_date() const;
    uint32_t get_packed_time() const;
    // The computer's clock: local time and UTC.
    void set_now();
    void utc_now();
    // A time stamp (seconds since 1970) as local time or as UTC; false (date cleared) when the
    // system cannot convert it or its year does not fit.
    bool set_from_time(time_t seconds, bool utc);

    int get_day() const { return day; }
    int get_month() const { return month; }
    int get_year() const { return year; }
    int seconds_of_day() const { return hour * 3600 + minute * 60 + second; }

    // Day, month and year all above 0.
    bool is_valid() const { return day > 0 && month > 0 && year > 0; }

    // --- Arithmetic. An unset date stays as it is and measures as 0.
    // Moves by whole days (backward for a negative count), keeping the time of day. The result
    // stays within 1 January 1 and 31 December 32767.
    void add_days(int32_t count);
    void subtract_days(int32_t count);
    // Signed days from `other` to this date (positive when this one is later); time ignored.
    int32_t days_since(const CALENDAR_DATE& other) const;
    // 1 Sunday .. 7 Saturday; 0 for an unset date.
    int day_of_week() const;
    // 1 .. 366; 0 for an unset date.
    int day_of_year() const;
    int get_day_of_year() const { return day_of_year(); }
    // Week 1 begins on the year's first Monday; 0 before it or for an unset date.
    int get_week_of_year() const;
    // Whole years from this date to `other` (an age); 0 when either is unset or it would be negative.
    int years_until(const CALENDAR_DATE& other) const;

    // --- Comparison: year, month, day, then the seconds of the day.
    bool is_before(const CALENDAR_DATE& other) const { return compare(other) < 0; }
    bool is_after(const CALENDAR_DATE& other) const { return compare(other) > 0; }
    bool is_same_day(const CALENDAR_DATE& other) const { return compare_day(other) == 0; }
    bool is_other_day(const CALENDAR_DATE& other) const { return compare_day(other) != 0; }
    bool differs(const CALENDAR_DATE& other) const { return is_other_day(other); }
    bool is_same_day_or_after(const CALENDAR_DATE& other) const { return compare_day(other) >= 0; }
    bool is_on_or_before(const CALENDAR_DATE& other) const { return compare_day(other) <= 0; }
    // Three-way: negative, 0 or positive.
    int compare(const CALENDAR_DATE& other) const;
    int compare_day(const CALENDAR_DATE& other) const;

    // --- Text. Styles: 1 dd/mm/yyyy, 2 mm/dd/yyyy, 8 "Friday, January 1st, 2016",
    // 9 "Fri. 1st Jan. 14:05", 12 and 14 yyyy-mm-dd, 13 and 15 with " hh:mm:ss", 16 yyyymmdd,
    // 17 "Fri. Jan. 1st, 2016", 18 "January 1st, 2016". The numeric styles give "" for an unset
    // date; the long ones write "----" for an unset day or year. Unknown styles give "".
    // The result lives in one of 32 rotating buffers of the calling thread.
    const char* format(int style) const;
    // The same into the next buffer of a caller's ring.
    const char* format(int style, DATE_TEXT_RING& ring) const;
    // The same into any other text ring that hands out buffers by size.
    template <typename RING>
    const char* format(int style, RING& ring) const {
        char* buffer = ring.next_buffer(int32_t(text_size));
        format_into(buffer, text_size, style);
        return buffer;
    }
    // Room every style fits in, terminator included.
    static constexpr size_t text_size = 128;
    // The core: writes at most size - 1 characters and the terminator; returns the length.
    size_t format_into(char* out, size_t size, int style) const;

    // Other names for format that callers use. All of them format this date, not the clock.
    const char* format_now(int style) const { return format(style); }
    template <typename RING>
    const char* format_now(int style, RING& ring) const {
        return format(style, ring);
    }
    template <typename RING>
    const char* format_to_ring(int style, RING& ring) const {
        return format(style, ring);
    }
    const char* format_in_style(int style) const { return format(style); }
    const char* format_in_words(int style) const { return format(style); }
    const char* format_styled(int style) const { return format(style); }
    const char* format_with_style(int style) const { return format(style); }
    const char* format_relative_to_today(int style) const { return format(style); }
    const char* get_date_text(int style) const { return format(style); }
    // Leaves "Sun" .. "Sat" in report_scratch_string (empty for an unset date).
    void weekday_short_name() const;

    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

    // Days since 1 January 1970; false for an unset date or one whose month is not 1..12.
    bool day_number(int64_t& number) const;

private:
    void set_from_day_number(int64_t number);
};

// 32 text buffers a caller keeps for one batch of formatted dates, so that its results are not
// overwritten by other callers' formatting.
class DATE_TEXT_RING {
public:
    static constexpr int buffer_count = 32;
    static constexpr size_t buffer_size = CALENDAR_DATE::text_size;

    DATE_TEXT_RING() = default;
    ~DATE_TEXT_RING();
    DATE_TEXT_RING(const DATE_TEXT_RING&) = delete;
    DATE_TEXT_RING& operator=(const DATE_TEXT_RING&) = delete;

    // The next buffer (buffer_size bytes, first byte 0); buffers are made on first use.
    char* next_buffer();

private:
    char* buffers[buffer_count] = {};
    int position = 0;
};

// Signed days from `first` to `second`; 0 when either is unset.
inline int32_t days_between(const CALENDAR_DATE& first, const CALENDAR_DATE& second) {
    return second.days_since(first);
}

// Days of a month by the Gregorian leap rule (leap years above 0 only); 31 for a month outside
// 1..12 or a negative year.
int days_in_month(int month, int year);
bool is_leap_year(int year);

// "January" .. "December" (full) or "Jan" .. "Dec"; "-" for a month outside 1..12.
const char* month_name(int month, bool full);
// "Sunday" .. "Saturday" (full) or "Sun" .. "Sat" for weekday 1..7; "-" otherwise.
const char* weekday_name_of(int weekday, bool full);
// The weekday name of a date; "-" for an unset date.
const char* get_weekday_name(const CALENDAR_DATE& date, bool full);
// "st", "nd", "rd" or "th" for a day or other count.
const char* ordinal_suffix(int number);

// Reads "YYYY-MM-DD", "DD.MM.YYYY", either followed by " HH:MM:SS", or "YYYYMMDD". False, with
// the date cleared, for any other text or for parts out of range.
bool parse_date_text(const char* text, CALENDAR_DATE& date);

// "%hd%02d%02d_%02d%02d%02d" of year, month, day, hour, minute, second (a rotating buffer).
const char* date_time_stamp(const CALENDAR_DATE& date);
inline const char* get_date_time_stamp(const CALENDAR_DATE& date) {
    return date_time_stamp(date);
}

// A file time stamp (seconds since 1970) as a local date and time.
CALENDAR_DATE file_time_to_date(time_t seconds);
