#pragma once
// Number texts for pages, lists and reports. Most results live in rotating buffers: a ring of
// 20 number buffers of 128 bytes (one per call, valid until 20 further number texts), a ring of
// 10 strings for get_int_string and a ring of 32 text slots of 256 bytes for composed words.
// The rings are per thread, so a background thread never overwrites the interface's texts.
#include <cstdint>
#include <type_traits>

#include "qelm_string.h"

constexpr int32_t number_ring_size = 20;
constexpr int32_t number_buffer_size = 128;
constexpr int32_t text_ring_size = 32;
constexpr int32_t text_slot_size = 256;

// The next buffer of the number ring (128 bytes); other modules format into it too.
char* next_number_buffer();
// The next 256-byte slot of the tools' text ring.
char* next_text_slot();

// "%d" in the next of ten rotating strings.
const QELM_STRING& get_int_string(int32_t value);

// Texts in the number ring. The pointer forms serve list columns that format a field in place
// (a null pointer gives "").
const char* int_to_text(int32_t value);
const char* short_to_text(int16_t value);
const char* byte_to_text(uint8_t value);
const char* ushort_to_text(uint16_t value);
const char* ulong_to_text(uint32_t value);
const char* int64_to_text(int64_t value);
const char* double_to_text_0(double value);
const char* double_to_text_1(double value);
const char* double_to_text_2(double value);
const char* double_to_text_4(double value);
// "%.3f", "%.1f" and "%.2f" without the leading zero for values from 0 up to 1 (".300").
const char* average_to_text(double value);
const char* one_decimal_to_text(double value);
const char* two_decimals_to_text(double value);

// Pointer forms for list columns that format a field where it lies (a null pointer gives "").
// They are templates so that a literal 0 still picks the value form.
#define ZB_NUMBER_TEXT_POINTER_FORM(name, type)                                                              \
    template <typename T>                                                                                    \
    requires std::is_same_v<T, type>                                                                         \
    const char* name(const T* value) {                                                                       \
        return value ? name(*value) : "";                                                                    \
    }
ZB_NUMBER_TEXT_POINTER_FORM(int_to_text, int32_t)
ZB_NUMBER_TEXT_POINTER_FORM(short_to_text, int16_t)
ZB_NUMBER_TEXT_POINTER_FORM(byte_to_text, uint8_t)
ZB_NUMBER_TEXT_POINTER_FORM(ushort_to_text, uint16_t)
ZB_NUMBER_TEXT_POINTER_FORM(ulong_to_text, uint32_t)
ZB_NUMBER_TEXT_POINTER_FORM(double_to_text_0, double)
ZB_NUMBER_TEXT_POINTER_FORM(double_to_text_1, double)
ZB_NUMBER_TEXT_POINTER_FORM(double_to_text_2, double)
ZB_NUMBER_TEXT_POINTER_FORM(average_to_text, double)
ZB_NUMBER_TEXT_POINTER_FORM(one_decimal_to_text, double)
ZB_NUMBER_TEXT_POINTER_FORM(two_decimals_to_text, double)
#undef ZB_NUMBER_TEXT_POINTER_FORM

// "%.*lf"; for other than 1 or 2 decimals a leading "0" before the point is dropped (.300);
// "-0.5" and "1.000" keep their first character.
QELM_STRING format_decimal_string(double value, int32_t decimals);
// Some older callers wrote (decimals, value); that order would compile silently into a wrong
// text, so it is refused (pass a double value).
QELM_STRING format_decimal_string(int32_t decimals, double value) = delete;
// Thousands separated by ",", a leading "-" for negative values.
QELM_STRING format_int_with_commas(int32_t value);

// English ordinals: "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "111th".
QELM_STRING get_ordinal_text(int32_t value);
const char* ordinal_to_text(int32_t value); // in the number ring
// 0 to 99 in lower-case English words ("twenty-one"); other values are logged and give "".
namespace UTILITY_FUNCTIONS {
const char* get_order_string(int32_t value); // in the text ring
const char* get_number_string(int32_t value);
} // namespace UTILITY_FUNCTIONS

// Half away from zero; 0 for NaN; clamped to the int32 range.
int32_t round_to_int(double value);
// numerator / divisor, and 0 for a zero divisor: a rate over nothing shows as 0, never NaN.
double ratio_or_zero(double numerator, double divisor);
// The next multiple strictly above the amount of a step that grows with the amount (10 up to
// 500 ... 10,000,000 above 1,000,000,000); `fifth` divides the step by 5. 0 stays 0.
int32_t round_up_to_amount_step(int32_t amount, bool fifth);
// The step round_up_to_amount_step uses for an amount (before the fifth).
int32_t amount_step_for(int32_t amount);
// RS^1.83 / (RS^1.83 + RA^1.83); 0 without runs scored, 1 without runs allowed.
double get_pythagorean_pct(int32_t runs_scored, int32_t runs_allowed);
// 2 to the power n, at least 2 (n above 30 gives 2^30).
int32_t power_of_two(int32_t n);

// Games behind: "-" for 0, "+" for a lead, the whole games and the Latin-1 half sign (0xBD).
const char* format_games_behind(double games);
// "0 byte", "N bytes", "N.N KB", "N.N MB", "N.NN GB".
const char* get_file_size_string(int64_t bytes);

// Days as words: "?" for 1000, "No Days", "1 Day", "N Days", weeks up to 60 days, then months;
// all in lower case unless capitalised.
const char* get_days_duration_string(int32_t days, bool capitalised);
// "None", "1 Day", "N Days".
QELM_STRING get_days_text(int32_t days);
// "None" / "0 years", "1 Year" / "1 year", "N Years" / "N years".
QELM_STRING get_years_string(int32_t years, bool lower_case);
QELM_STRING get_years_text(int32_t years, bool lower_case);

// A start time hhmm as "h:mm am" / "h:mm pm" (hours wrap at 24, minutes capped at 59), followed
// by a blank and the game time zone text unless `no_zone` is set or no zone text is set.
const char* get_game_time_string(int32_t hhmm, bool no_zone = false);
// The league code sets the zone text while time zones are on and clears it (null) otherwise.
void set_game_time_zone_text(const char* abbreviation);
// "JST", "EET", "CET", "GMT", "VET", "EST", "CST", "MST", "PST", "AST" by offset, else "".
const char* get_time_zone_abbreviation(double hours);
// "UTC+2", "UTC-4.50", "UTC+0"; "" outside -14 to 14.
const char* get_time_zone_string(double hours);

// Money texts read back. The integer form removes "$", the currency symbol, ",", "/" and ".",
// reads the rest, divides by the divisor and rounds half away from zero; the real form keeps
// the decimal point. Empty texts give 0; a divisor of 0 counts as 1.
int32_t money_text_to_int(const char* text, int32_t divisor, const char* currency_symbol = nullptr);
double money_text_to_double(const char* text, double divisor, const char* currency_symbol = nullptr);

// Height (centimetres) and weight (pounds) in the user's units: height 0 feet and inches,
// 1 inches, 2 metres, 3 centimetres; weight 0 kilograms, 1 stones, 2 pounds.
extern int32_t height_unit;
extern int32_t weight_unit;
namespace UTILITY_FUNCTIONS {
const char* get_player_height_string(int32_t centimetres);
const char* get_player_weight_string(int32_t pounds);
} // namespace UTILITY_FUNCTIONS
