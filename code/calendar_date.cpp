#include "calendar_date.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

constexpr int max_year = 32767;

const char* const full_month_names[12] = {"January",   "February", "March",    "April",
                                          "May",       "June",     "July",     "August",
                                          "September", "October",  "November", "December"};
const char* const short_month_names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// The abbreviated month of the long styles carries a point, except where nothing was cut off.
const char* const dotted_month_names[12] = {"Jan.", "Feb.", "Mar.", "Apr.", "May",  "Jun.",
                                            "Jul.", "Aug.", "Sep.", "Oct.", "Nov.", "Dec."};
const char* const full_weekday_names[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
const char* const short_weekday_names[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Every text style of CALENDAR_DATE::format. A pattern copies its characters and replaces
// each {token}: dd mm yyyy hh mi ss are zero-padded numbers; Weekday, Wkd. (short with a
// point), Month, Mon. (short, dotted), Day (ordinal) and Year are the words of the long forms;
// time is the hour and minute, "--:--" for an unset date. Numeric styles are empty for an
// unset date; long ones write "----" for an unset day or year and "-" for an unknown name.
struct DATE_STYLE {
    int style;
    bool needs_valid_date;
    const char* pattern;
};

constexpr DATE_STYLE date_styles[] = {
    {1, true, "{dd}/{mm}/{yyyy}"},
    {2, true, "{mm}/{dd}/{yyyy}"},
    {8, false, "{Weekday}, {Month} {Day}, {Year}"},
    {9, false, "{Wkd.} {Day} {Mon.} {time}"},
    {12, true, "{yyyy}-{mm}-{dd}"},
    {13, true, "{yyyy}-{mm}-{dd} {hh}:{mi}:{ss}"},
    {14, true, "{yyyy}-{mm}-{dd}"},
    {15, true, "{yyyy}-{mm}-{dd} {hh}:{mi}:{ss}"},
    {16, true, "{yyyy}{mm}{dd}"},
    {17, false, "{Wkd.} {Mon.} {Day}, {Year}"},
    {18, false, "{Month} {Day}, {Year}"},
};

const DATE_STYLE* find_style(int style) {
    for (const DATE_STYLE& entry : date_styles) {
        if (entry.style == style) return &entry;
    }
    return nullptr;
}

// Appends to a bounded buffer, always keeping it terminated.
struct TEXT_OUT {
    char* out;
    size_t size;
    size_t length = 0;

    void add(const char* text) {
        while (*text && length + 1 < size)
            out[length++] = *text++;
        out[length] = 0;
    }
    void add_number(const char* format, int value) {
        char number[16];
        std::snprintf(number, sizeof number, format, value);
        add(number);
    }
};

struct THREAD_DATE_RING {
    char buffers[DATE_TEXT_RING::buffer_count][DATE_TEXT_RING::buffer_size];
    int position = 0;

    char* next() {
        char* buffer = buffers[position];
        position = (position + 1) % DATE_TEXT_RING::buffer_count;
        buffer[0] = 0;
        return buffer;
    }
};

char* next_thread_buffer() {
    static thread_local THREAD_DATE_RING ring;
    return ring.next();
}

int clamp_part(int value, int low, int high) {
    return value < low || value > high ? 0 : value;
}

// Proleptic Gregorian day numbers counted from 1 January 1970 (the usual civil-from-days pair,
// exact for every year and constant-time for any span).
int64_t days_from_civil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t year_of_era = y - era * 400;
    const int64_t day_of_era_year = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_era_year;
    return era * 146097 + day_of_era - 719468;
}

void civil_from_days(int64_t z, int64_t& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t day_of_era = z - era * 146097;
    const int64_t year_of_era =
        (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
    const int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
    const int64_t mp = (5 * day_of_year + 2) / 153;
    d = int(day_of_year - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = year_of_era + era * 400 + (m <= 2);
}

const int64_t first_day_number = days_from_civil(1, 1, 1);
const int64_t last_day_number = days_from_civil(max_year, 12, 31);

} // namespace

// --- Names and small helpers

bool is_leap_year(int year) {
    return year > 0 && ((year % 4 == 0 && year % 100 != 0) || year % 400 == 0);
}

int days_in_month(int month, int year) {
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12 || year < 0) return 31;
    if (month == 2 && is_leap_year(year)) return 29;
    return lengths[month - 1];
}

const char* month_name(int month, bool full) {
    if (month < 1 || month > 12) return "-";
    return full ? full_month_names[month - 1] : short_month_names[month - 1];
}

const char* weekday_name_of(int weekday, bool full) {
    if (weekday < 1 || weekday > 7) return "-";
    return full ? full_weekday_names[weekday - 1] : short_weekday_names[weekday - 1];
}

const char* get_weekday_name(const CALENDAR_DATE& date, bool full) {
    return weekday_name_of(date.day_of_week(), full);
}

const char* ordinal_suffix(int number) {
    int last_two = std::abs(number % 100);
    if (last_two >= 11 && last_two <= 13) return "th";
    switch (last_two % 10) {
    case 1:
        return "st";
    case 2:
        return "nd";
    case 3:
        return "rd";
    default:
        return "th";
    }
}

// --- DATE_TEXT_RING

DATE_TEXT_RING::~DATE_TEXT_RING() {
    for (char* buffer : buffers)
        delete[] buffer;
}

char* DATE_TEXT_RING::next_buffer() {
    char*& buffer = buffers[position];
    if (!buffer) buffer = new char[buffer_size];
    position = (position + 1) % buffer_count;
    buffer[0] = 0;
    return buffer;
}

// --- Setting

CALENDAR_DATE::CALENDAR_DATE(int day, int month, int year, int hour, int minute, int second) {
    set_date_time(day, month, year, hour, minute, second);
}

void CALENDAR_DATE::clear() {
    *this = CALENDAR_DATE();
}

void CALENDAR_DATE::set_date(int new_day, int new_month, int new_year) {
    month = uint8_t(clamp_part(new_month, 1, 12));
    year = int16_t(clamp_part(new_year, 0, max_year));
    day = uint8_t(clamp_part(new_day, 1, days_in_month(month, year)));
}

void CALENDAR_DATE::set_time(int new_hour, int new_minute, int new_second) {
    hour = uint8_t(clamp_part(new_hour, 0, 23));
    minute = uint8_t(clamp_part(new_minute, 0, 59));
    second = uint8_t(clamp_part(new_second, 0, 59));
}

void CALENDAR_DATE::set_date_time(int new_day, int new_month, int new_year, int new_hour, int new_minute,
                                  int new_second) {
    set_date(new_day, new_month, new_year);
    set_time(new_hour, new_minute, new_second);
}

void CALENDAR_DATE::set_year(int new_year) {
    year = int16_t(clamp_part(new_year, 0, max_year));
    if (day > days_in_month(month, year)) day = 0;
}

void CALENDAR_DATE::set_month_and_year(int new_month, int new_year) {
    month = uint8_t(clamp_part(new_month, 1, 12));
    year = int16_t(clamp_part(new_year, 0, max_year));
    if (day == 0 || day > days_in_month(month, year)) day = 1;
}

void CALENDAR_DATE::set(uint32_t packed_date, uint32_t packed_time) {
    day = uint8_t(packed_date);
    month = uint8_t(packed_date >> 8);
    year = int16_t(uint16_t(packed_date >> 16));
    hour = uint8_t(packed_time);
    minute = uint8_t(packed_time >> 8);
    second = uint8_t(packed_time >> 16);
}

uint32_t CALENDAR_DATE::get_packed_date() const {
    return uint32_t(day) | uint32_t(month) << 8 | uint32_t(uint16_t(year)) << 16;
}

uint32_t CALENDAR_DATE::get_packed_time() const {
    return uint32_t(hour) | uint32_t(minute) << 8 | uint32_t(second) << 16;
}

bool CALENDAR_DATE::set_from_time(time_t seconds, bool utc) {
    struct tm parts {};
    bool converted = utc ? gmtime_r(&seconds, &parts) != nullptr : localtime_r(&seconds, &parts) != nullptr;
    int64_t full_year = int64_t(parts.tm_year) + 1900;
    if (!converted || full_year < 1 || full_year > max_year) {
        clear();
        return false;
    }
    set_date_time(parts.tm_mday, parts.tm_mon + 1, int(full_year), parts.tm_hour, parts.tm_min,
                  parts.tm_sec > 59 ? 59 : parts.tm_sec);
    return true;
}

void CALENDAR_DATE::set_now() {
    set_from_time(time(nullptr), false);
}

void CALENDAR_DATE::utc_now() {
    set_from_time(time(nullptr), true);
}

CALENDAR_DATE file_time_to_date(time_t seconds) {
    CALENDAR_DATE date;
    date.set_from_time(seconds, false);
    return date;
}

// --- Arithmetic

bool CALENDAR_DATE::day_number(int64_t& number) const {
    // A record may carry any month; only 1..12 maps onto the calendar.
    if (!is_valid() || month > 12) return false;
    number = days_from_civil(year, month, day);
    return true;
}

void CALENDAR_DATE::set_from_day_number(int64_t number) {
    if (number < first_day_number) number = first_day_number;
    if (number > last_day_number) number = last_day_number;
    int64_t new_year = 0;
    int new_month = 0, new_day = 0;
    civil_from_days(number, new_year, new_month, new_day);
    day = uint8_t(new_day);
    month = uint8_t(new_month);
    year = int16_t(new_year);
}

void CALENDAR_DATE::add_days(int32_t count) {
    int64_t number = 0;
    if (!day_number(number)) return;
    set_from_day_number(number + count);
}

void CALENDAR_DATE::subtract_days(int32_t count) {
    int64_t number = 0;
    if (!day_number(number)) return;
    set_from_day_number(number - int64_t(count));
}

int32_t CALENDAR_DATE::days_since(const CALENDAR_DATE& other) const {
    int64_t mine = 0, theirs = 0;
    if (!day_number(mine) || !other.day_number(theirs)) return 0;
    return int32_t(mine - theirs); // both lie within years 1..32767 (and days up to 255)
}

int CALENDAR_DATE::day_of_week() const {
    int64_t number = 0;
    if (!day_number(number)) return 0;
    // 1 January 1970 was a Thursday (5 when Sunday is 1).
    int64_t weekday = (number + 4) % 7;
    if (weekday < 0) weekday += 7;
    return int(weekday) + 1;
}

int CALENDAR_DATE::day_of_year() const {
    int64_t number = 0;
    if (!day_number(number)) return 0;
    return int(number - days_from_civil(year, 1, 1)) + 1;
}

int CALENDAR_DATE::get_week_of_year() const {
    int today = day_of_year();
    if (today == 0) return 0;
    CALENDAR_DATE first_of_year(1, 1, year);
    // Weekday 2 is Monday.
    int first_monday = (2 - first_of_year.day_of_week() + 7) % 7 + 1;
    if (today < first_monday) return 0;
    return (today - first_monday) / 7 + 1;
}

int CALENDAR_DATE::years_until(const CALENDAR_DATE& other) const {
    if (!is_valid() || !other.is_valid()) return 0;
    int years = other.year - year;
    if (other.month < month || (other.month == month && other.day < day)) --years;
    return years < 0 ? 0 : years;
}

// --- Comparison

int CALENDAR_DATE::compare_day(const CALENDAR_DATE& other) const {
    if (year != other.year) return year < other.year ? -1 : 1;
    if (month != other.month) return month < other.month ? -1 : 1;
    if (day != other.day) return day < other.day ? -1 : 1;
    return 0;
}

int CALENDAR_DATE::compare(const CALENDAR_DATE& other) const {
    int by_day = compare_day(other);
    if (by_day != 0) return by_day;
    int mine = seconds_of_day(), theirs = other.seconds_of_day();
    return mine < theirs ? -1 : mine > theirs ? 1 : 0;
}

// --- Text

size_t CALENDAR_DATE::format_into(char* out, size_t size, int style) const {
    if (!out || size == 0) return 0;
    out[0] = 0;
    const DATE_STYLE* entry = find_style(style);
    if (!entry || (entry->needs_valid_date && !is_valid())) return 0;

    TEXT_OUT text{out, size};
    for (const char* p = entry->pattern; *p;) {
        if (*p != '{') {
            char single[2] = {*p++, 0};
            text.add(single);
            continue;
        }
        const char* end = std::strchr(p, '}');
        std::string_view token(p + 1, size_t(end - p - 1));
        p = end + 1;
        if (token == "dd") {
            text.add_number("%02d", day);
        } else if (token == "mm") {
            text.add_number("%02d", month);
        } else if (token == "yyyy") {
            text.add_number("%04d", year);
        } else if (token == "hh") {
            text.add_number("%02d", hour);
        } else if (token == "mi") {
            text.add_number("%02d", minute);
        } else if (token == "ss") {
            text.add_number("%02d", second);
        } else if (token == "Weekday") {
            text.add(get_weekday_name(*this, true));
        } else if (token == "Wkd.") {
            int weekday = day_of_week();
            text.add(weekday_name_of(weekday, false));
            if (weekday > 0) text.add(".");
        } else if (token == "Month") {
            text.add(month_name(month, true));
        } else if (token == "Mon.") {
            text.add(month >= 1 && month <= 12 ? dotted_month_names[month - 1] : "-");
        } else if (token == "Day") {
            if (day == 0) {
                text.add("----");
            } else {
                text.add_number("%d", day);
                text.add(ordinal_suffix(day));
            }
        } else if (token == "Year") {
            if (year == 0) {
                text.add("----");
            } else {
                text.add_number("%d", year);
            }
        } else if (token == "time") {
            if (is_valid()) {
                text.add_number("%02d", hour);
                text.add(":");
                text.add_number("%02d", minute);
            } else {
                text.add("--:--");
            }
        }
    }
    return text.length;
}

const char* CALENDAR_DATE::format(int style) const {
    char* buffer = next_thread_buffer();
    format_into(buffer, DATE_TEXT_RING::buffer_size, style);
    return buffer;
}

const char* CALENDAR_DATE::format(int style, DATE_TEXT_RING& ring) const {
    char* buffer = ring.next_buffer();
    format_into(buffer, DATE_TEXT_RING::buffer_size, style);
    return buffer;
}

const char* date_time_stamp(const CALENDAR_DATE& date) {
    char* buffer = next_thread_buffer();
    std::snprintf(buffer, DATE_TEXT_RING::buffer_size, "%hd%02d%02d_%02d%02d%02d", date.year, date.month,
                  date.day, date.hour, date.minute, date.second);
    return buffer;
}

// --- Parsing

namespace {

// The number in `count` digits at `text`, or -1 when one of them is not a digit.
int read_digits(const char* text, int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

bool parse_date_text(const char* text, CALENDAR_DATE& date) {
    date.clear();
    if (!text) return false;
    size_t length = strnlen(text, 20);
    int d = -1, m = -1, y = -1, h = 0, mi = 0, s = 0;
    if (length == 8) {
        y = read_digits(text, 4);
        m = read_digits(text + 4, 2);
        d = read_digits(text + 6, 2);
    } else if (length == 10 || length == 19) {
        if (text[4] == '-' && text[7] == '-') {
            y = read_digits(text, 4);
            m = read_digits(text + 5, 2);
            d = read_digits(text + 8, 2);
        } else if (text[2] == '.' && text[5] == '.') {
            d = read_digits(text, 2);
            m = read_digits(text + 3, 2);
            y = read_digits(text + 6, 4);
        }
        if (length == 19) {
            if (text[10] != ' ' || text[13] != ':' || text[16] != ':') return false;
            h = read_digits(text + 11, 2);
            mi = read_digits(text + 14, 2);
            s = read_digits(text + 17, 2);
        }
    } else {
        return false;
    }
    if (y < 1 || m < 1 || m > 12 || d < 1 || d > days_in_month(m, y) || h < 0 || h > 23 || mi < 0 ||
        mi > 59 || s < 0 || s > 59)
        return false;
    date.set_date_time(d, m, y, h, mi, s);
    return true;
}

// --- Record

bool CALENDAR_DATE::get_from_data_device(DATA_DEVICE& device) {
    CALENDAR_DATE read;
    if (!device.read_byte(read.day) || !device.read_byte(read.month) || !device.read_short(read.year) ||
        !device.read_byte(read.hour) || !device.read_byte(read.minute) || !device.read_byte(read.second))
        return false;
    *this = read;
    return true;
}

bool CALENDAR_DATE::put_to_data_device(DATA_DEVICE& device) {
    return device.write_byte(day) && device.write_byte(month) && device.write_short(year) &&
           device.write_byte(hour) && device.write_byte(minute) && device.write_byte(second);
}
