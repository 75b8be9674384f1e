#include "number_text.h"

#include <cctype>
#include <cinttypes>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "calendar_date.h"
#include "trace_log.h"

int32_t height_unit = 0;
int32_t weight_unit = 2;

namespace {

thread_local char number_ring[number_ring_size][number_buffer_size];
thread_local int32_t number_index = number_ring_size - 1;
thread_local char text_ring[text_ring_size][text_slot_size];
thread_local int32_t text_index = text_ring_size - 1;

char game_time_zone[16] = "";

__attribute__((format(printf, 1, 2))) const char* number_printf(const char* format, ...) {
    char* buffer = next_number_buffer();
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, number_buffer_size, format, args);
    va_end(args);
    return buffer;
}

__attribute__((format(printf, 1, 2))) const char* slot_printf(const char* format, ...) {
    char* slot = next_text_slot();
    va_list args;
    va_start(args, format);
    std::vsnprintf(slot, text_slot_size, format, args);
    va_end(args);
    return slot;
}

// Averages and rates read ".300": the zero goes for values from 0 up to 1.
const char* without_leading_zero(const char* format, double value) {
    char* buffer = next_number_buffer();
    std::snprintf(buffer, number_buffer_size, format, value);
    if (value >= 0.0 && value < 1.0 && buffer[0] == '0' && buffer[1] == '.')
        std::memmove(buffer, buffer + 1, std::strlen(buffer));
    return buffer;
}

} // namespace

char* next_number_buffer() {
    number_index = (number_index + 1) % number_ring_size;
    number_ring[number_index][0] = 0;
    return number_ring[number_index];
}

char* next_text_slot() {
    text_index = (text_index + 1) % text_ring_size;
    text_ring[text_index][0] = 0;
    return text_ring[text_index];
}

const QELM_STRING& get_int_string(int32_t value) {
    thread_local QELM_STRING ring[10];
    thread_local int32_t index = 9;
    index = (index + 1) % 10;
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", value);
    ring[index].assign(digits);
    return ring[index];
}

const char* int_to_text(int32_t value) {
    return number_printf("%d", value);
}
const char* short_to_text(int16_t value) {
    return number_printf("%hd", value);
}
const char* byte_to_text(uint8_t value) {
    return number_printf("%hu", static_cast<unsigned short>(value));
}
const char* ushort_to_text(uint16_t value) {
    return number_printf("%hu", value);
}
const char* ulong_to_text(uint32_t value) {
    return number_printf("%" PRIu32, value);
}
const char* int64_to_text(int64_t value) {
    return number_printf("%" PRId64, value);
}
const char* double_to_text_0(double value) {
    return number_printf("%.f", value);
}
const char* double_to_text_1(double value) {
    return number_printf("%.1f", value);
}
const char* double_to_text_2(double value) {
    return number_printf("%.2f", value);
}
const char* double_to_text_4(double value) {
    return number_printf("%.4f", value);
}
const char* average_to_text(double value) {
    return without_leading_zero("%.3f", value);
}
const char* one_decimal_to_text(double value) {
    return without_leading_zero("%.1f", value);
}
const char* two_decimals_to_text(double value) {
    return without_leading_zero("%.2f", value);
}

QELM_STRING format_decimal_string(double value, int32_t decimals) {
    // 60 decimals and the 309 digits of the largest double fit the buffer.
    if (decimals < 0) decimals = 0;
    if (decimals > 60) decimals = 60;
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*lf", decimals, value);
    const char* start = buffer;
    if (decimals != 1 && decimals != 2 && buffer[0] == '0' && buffer[1] == '.') start++;
    return QELM_STRING(start);
}

QELM_STRING format_int_with_commas(int32_t value) {
    char digits[16];
    int64_t magnitude = value < 0 ? -int64_t(value) : int64_t(value);
    int32_t count = std::snprintf(digits, sizeof digits, "%" PRId64, magnitude);
    char out[32];
    int32_t n = 0;
    if (value < 0) out[n++] = '-';
    for (int32_t i = 0; i < count; i++) {
        if (i > 0 && (count - i) % 3 == 0) out[n++] = ',';
        out[n++] = digits[i];
    }
    out[n] = 0;
    return QELM_STRING(out);
}

QELM_STRING get_ordinal_text(int32_t value) {
    static const char* const first_ten[] = {"1st", "2nd", "3rd", "4th", "5th",
                                            "6th", "7th", "8th", "9th", "10th"};
    if (value >= 1 && value <= 10) return QELM_STRING(first_ten[value - 1]);
    char text[24];
    std::snprintf(text, sizeof text, "%d%s", value, ordinal_suffix(value));
    return QELM_STRING(text);
}

const char* ordinal_to_text(int32_t value) {
    return number_printf("%d%s", value, ordinal_suffix(value));
}

namespace UTILITY_FUNCTIONS {

const char* get_order_string(int32_t value) {
    return slot_printf("%d%s", value, ordinal_suffix(value));
}

const char* get_number_string(int32_t value) {
    static const char* const ones[] = {"zero",    "one",     "two",       "three",    "four",
                                       "five",    "six",     "seven",     "eight",    "nine",
                                       "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                                       "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    static const char* const tens[] = {"",      "",      "twenty",  "thirty", "forty",
                                       "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (value < 0 || value > 99) {
        silent_error_msg("UTILITY_FUNCTIONS::get_number_string - invalid number");
        return next_text_slot();
    }
    if (value < 20) return slot_printf("%s", ones[value]);
    if (value % 10 == 0) return slot_printf("%s", tens[value / 10]);
    return slot_printf("%s-%s", tens[value / 10], ones[value % 10]);
}

} // namespace UTILITY_FUNCTIONS

int32_t round_to_int(double value) {
    if (!(value > 0.0) && !(value < 0.0)) return 0; // zero and NaN
    double rounded = value > 0.0 ? std::trunc(value + 0.5) : std::trunc(value - 0.5);
    if (rounded >= double(INT32_MAX)) return INT32_MAX;
    if (rounded <= double(INT32_MIN)) return INT32_MIN;
    return int32_t(rounded);
}

double ratio_or_zero(double numerator, double divisor) {
    return divisor != 0 ? numerator / divisor : 0.0;
}

int32_t amount_step_for(int32_t amount) {
    // Upper bound (inclusive) and step; the step shrinks once between 500 million and a
    // billion, as the money pages have always shown it.
    static const struct {
        int32_t up_to;
        int32_t step;
    } steps[] = {{500, 10},           {1000, 50},           {5000, 100},           {10000, 500},
                 {50000, 1000},       {100000, 5000},       {500000, 10000},       {1000000, 50000},
                 {2000000, 100000},   {5000000, 200000},    {15000000, 500000},    {30000000, 1000000},
                 {50000000, 2500000}, {100000000, 5000000}, {500000000, 10000000}, {1000000000, 5000000}};
    for (const auto& row : steps)
        if (amount <= row.up_to) return row.step;
    return 10000000;
}

int32_t round_up_to_amount_step(int32_t amount, bool fifth) {
    if (amount == 0) return 0;
    int64_t step = amount_step_for(amount);
    if (fifth) step /= 5;
    int64_t result = step * (int64_t(amount) / step + 1);
    return result > INT32_MAX ? INT32_MAX : int32_t(result);
}

double get_pythagorean_pct(int32_t runs_scored, int32_t runs_allowed) {
    if (runs_scored <= 0) return 0.0;
    if (runs_allowed <= 0) return 1.0;
    double scored = std::pow(double(runs_scored), 1.83);
    double allowed = std::pow(double(runs_allowed), 1.83);
    return scored / (scored + allowed);
}

int32_t power_of_two(int32_t n) {
    if (n < 1) n = 1;
    if (n > 30) n = 30;
    return int32_t(1) << n;
}

const char* format_games_behind(double games) {
    if (games == 0.0) return number_printf("-");
    double magnitude = std::fabs(games);
    double whole = std::floor(magnitude);
    char* buffer = next_number_buffer();
    int32_t n = 0;
    if (games < 0.0) buffer[n++] = '+';
    if (whole >= 1.0) n += std::snprintf(buffer + n, number_buffer_size - n, "%.0f", whole);
    if (magnitude != whole && n < number_buffer_size - 1) buffer[n++] = char(0xBD);
    buffer[n] = 0;
    return buffer;
}

const char* get_file_size_string(int64_t bytes) {
    if (bytes == 0) return number_printf("0 byte");
    double value = double(bytes);
    if (bytes < 1024) return number_printf("%" PRId64 " bytes", bytes);
    if (bytes < 1024 * 1024) return number_printf("%.1f KB", value / 1024.0);
    if (bytes < 1024 * 1024 * 1024) return number_printf("%.1f MB", value / (1024.0 * 1024.0));
    return number_printf("%.2f GB", value / (1024.0 * 1024.0 * 1024.0));
}

const char* get_days_duration_string(int32_t days, bool capitalised) {
    const char* day = capitalised ? " Day" : " day";
    const char* days_word = capitalised ? " Days" : " days";
    const char* weeks = capitalised ? " Weeks" : " weeks";
    const char* months = capitalised ? " Months" : " months";
    if (days == 1000) return slot_printf("?");
    if (days <= 0) return slot_printf("%s", capitalised ? "No Days" : "no days");
    if (days == 1) return slot_printf("1%s", day);
    if (days <= 6) return slot_printf("%d%s", days, days_word);
    if (days <= 60) {
        int32_t w = days / 7, r = days % 7;
        if (r == 3 || r == 4) return slot_printf("%d-%d%s", w, w + 1, weeks);
        if (r == 5 || r == 6) return slot_printf("%d%s", w + 1, weeks);
        if (w == 1) return slot_printf("%s", capitalised ? "One Week" : "one week");
        return slot_printf("%d%s", w, weeks);
    }
    int32_t m = days / 30, e = (days - 60) % 30;
    if (e <= 10) return slot_printf("%d%s", m, months);
    if (e <= 20) return slot_printf("%d-%d%s", m, m + 1, months);
    return slot_printf("%d%s", m + 1, months);
}

QELM_STRING get_days_text(int32_t days) {
    if (days == 0) return QELM_STRING("None");
    if (days == 1) return QELM_STRING("1 Day");
    char text[24];
    std::snprintf(text, sizeof text, "%d Days", days);
    return QELM_STRING(text);
}

QELM_STRING get_years_string(int32_t years, bool lower_case) {
    if (years == 0) return QELM_STRING(lower_case ? "0 years" : "None");
    if (years == 1) return QELM_STRING(lower_case ? "1 year" : "1 Year");
    char text[24];
    std::snprintf(text, sizeof text, "%d%s", years, lower_case ? " years" : " Years");
    return QELM_STRING(text);
}

QELM_STRING get_years_text(int32_t years, bool lower_case) {
    return get_years_string(years, lower_case);
}

void set_game_time_zone_text(const char* abbreviation) {
    std::snprintf(game_time_zone, sizeof game_time_zone, "%s", abbreviation ? abbreviation : "");
}

const char* get_game_time_string(int32_t hhmm, bool no_zone) {
    int32_t hour = (hhmm / 100) % 24;
    int32_t minute = hhmm % 100;
    if (hour < 0) hour += 24;
    if (minute < 0) minute = 0;
    if (minute > 59) minute = 59;
    int32_t shown = hour % 12 == 0 ? 12 : hour % 12;
    const char* half = hour < 12 ? " am" : " pm";
    if (!no_zone && game_time_zone[0])
        return slot_printf("%d:%02d%s %s", shown, minute, half, game_time_zone);
    return slot_printf("%d:%02d%s", shown, minute, half);
}

const char* get_time_zone_abbreviation(double hours) {
    static const struct {
        double offset;
        const char* text;
    } zones[] = {{9, "JST"},  {2, "EET"},  {1, "CET"},  {0, "GMT"},  {-4.5, "VET"},
                 {-5, "EST"}, {-6, "CST"}, {-7, "MST"}, {-8, "PST"}, {-9, "AST"}};
    for (const auto& zone : zones)
        if (zone.offset == hours) return zone.text;
    return "";
}

const char* get_time_zone_string(double hours) {
    if (!(hours >= -14.0 && hours <= 14.0)) return "";
    char* slot = next_text_slot();
    std::snprintf(slot, text_slot_size, "UTC%s%.2f", hours >= 0.0 ? "+" : "", hours);
    if (char* zeros = std::strstr(slot, ".00")) std::memmove(zeros, zeros + 3, std::strlen(zeros + 3) + 1);
    return slot;
}

namespace {

// Copies the text without "$", the currency symbol and the listed characters.
void strip_money_text(const char* text, const char* currency_symbol, const char* drop, char* out,
                      size_t size) {
    size_t symbol_length = currency_symbol ? std::strlen(currency_symbol) : 0;
    size_t n = 0;
    for (const char* p = text; *p && n + 1 < size;) {
        if (symbol_length && std::strncmp(p, currency_symbol, symbol_length) == 0) {
            p += symbol_length;
            continue;
        }
        if (*p != '$' && !std::strchr(drop, *p)) out[n++] = *p;
        p++;
    }
    out[n] = 0;
}

} // namespace

int32_t money_text_to_int(const char* text, int32_t divisor, const char* currency_symbol) {
    if (!text || !text[0]) return 0;
    char digits[256];
    strip_money_text(text, currency_symbol, ",/.", digits, sizeof digits);
    double value = double(std::strtol(digits, nullptr, 10));
    return round_to_int(value / double(divisor ? divisor : 1));
}

double money_text_to_double(const char* text, double divisor, const char* currency_symbol) {
    if (!text || !text[0]) return 0.0;
    char digits[256];
    strip_money_text(text, currency_symbol, ",/", digits, sizeof digits);
    return std::atof(digits) / (divisor != 0.0 ? divisor : 1.0);
}

namespace UTILITY_FUNCTIONS {

const char* get_player_height_string(int32_t centimetres) {
    switch (height_unit) {
    case 0: {
        int32_t inches = round_to_int(centimetres / 2.54);
        return slot_printf("%d' %d\"", inches / 12, inches % 12);
    }
    case 1:
        return slot_printf("%d\"", round_to_int(centimetres / 2.54));
    case 2:
        return slot_printf("%.2f m", centimetres / 100.0);
    default:
        return slot_printf("%d cm", centimetres);
    }
}

const char* get_player_weight_string(int32_t pounds) {
    switch (weight_unit) {
    case 0:
        return slot_printf("%d kg", round_to_int(pounds * 0.45359237));
    case 1:
        return slot_printf("%d st %d lb", pounds / 14, pounds % 14);
    default:
        return slot_printf("%d lbs", pounds);
    }
}

} // namespace UTILITY_FUNCTIONS
