// Money texts: base amounts shown in the world's currency with thousands separators or in the
// short form (2.5m, 3k), and typed texts read back into base amounts.
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "database.h"
#include "text_ring.h"
#include "world.h"

namespace {

// Longest digit run that is grouped; longer texts show "#ERROR".
constexpr size_t MONEY_DIGITS_LIMIT = 100;

using RECENT_TEXTS = QELM_STRING_RING<3>;

// Symbols by currency choice, in the program's Latin-1.
const char* const currency_symbols[] = {"$", "E", "\xA3", "\xA5", "W", "P"};
constexpr int32_t CURRENCY_COUNT = int32_t(sizeof currency_symbols / sizeof currency_symbols[0]);

// Values beyond the 64-bit range (a huge factor or typed text) stop at its ends.
int64_t round_away_from_zero(double value) {
    constexpr double limit = 9.2e18;
    if (value >= limit) return int64_t(limit);
    if (value <= -limit) return -int64_t(limit);
    if (value > 0) return int64_t(value + 0.5);
    if (value < 0) return int64_t(value - 0.5);
    return 0;
}

double currency_factor(const WORLD* world) {
    return world ? world->financial_coefficient : 1.0;
}

// Appends `digits` with "," before each character (other than the first and not among the last
// `tail` characters) that has a multiple of 3 characters from it to the end of the grouped part.
void append_grouped(QELM_STRING& out, const char* digits, size_t tail) {
    size_t length = std::strlen(digits);
    size_t grouped = length - tail;
    for (size_t i = 0; i < length; ++i) {
        if (i > 0 && i < grouped && (grouped - i) % 3 == 0) out.append_char(',');
        out.append_char(digits[i]);
    }
}

// The typed text without the first currency symbol and without every "," (and every "." when
// asked), in `out`.
void strip_money_text(const char* text, const QELM_STRING& symbol, bool drop_points, QELM_STRING& out) {
    out.assign(text);
    if (!symbol.is_empty()) out.replace_text(symbol.c_str(), "");
    out.replace_all_text(",", "");
    if (drop_points) out.replace_all_text(".", "");
}

} // namespace

const QELM_STRING& DATABASE::get_currency_symbol() {
    static QELM_STRING symbols[CURRENCY_COUNT + 1];
    static bool built = false;
    if (!built) {
        for (int32_t i = 0; i < CURRENCY_COUNT; ++i)
            symbols[i].assign(currency_symbols[i]);
        symbols[CURRENCY_COUNT].assign(" ");
        built = true;
    }
    int32_t choice = world ? world->currency : 0;
    if (choice < 0 || choice >= CURRENCY_COUNT) return symbols[CURRENCY_COUNT];
    return symbols[choice];
}

const QELM_STRING& DATABASE::format_money(int64_t amount, bool short_form) {
    static RECENT_TEXTS ring;
    static QELM_STRING scratch;
    int64_t value = round_away_from_zero(double(amount) * currency_factor(world));
    scratch.assign(get_currency_symbol().c_str());
    if (value < 0) {
        scratch.append("-");
        value = -value;
    }
    char digits[64];
    if (short_form && value >= 1000000) {
        std::snprintf(digits, sizeof digits, "%.1fm", double(value) / 1000000.0);
        scratch.append(digits);
    } else if (short_form && value >= 1000) {
        std::snprintf(digits, sizeof digits, "%dk", int(round_away_from_zero(double(value) / 1000.0)));
        scratch.append(digits);
    } else if (short_form) {
        std::snprintf(digits, sizeof digits, "%" PRId64, value);
        scratch.append(digits);
    } else {
        std::snprintf(digits, sizeof digits, "%" PRId64, value);
        if (std::strlen(digits) > MONEY_DIGITS_LIMIT)
            scratch.assign("#ERROR");
        else
            append_grouped(scratch, digits, 0);
    }
    QELM_STRING& slot = ring.take();
    slot.assign(scratch.c_str());
    return slot;
}

const QELM_STRING& DATABASE::format_money_decimal(double amount) {
    static RECENT_TEXTS ring;
    static QELM_STRING scratch;
    double value = currency_factor(world) * amount;
    scratch.assign(get_currency_symbol().c_str());
    if (value < 0) {
        scratch.append("-");
        value = -value;
    }
    // Large enough for any double in "%.2f" (309 digits and the decimals).
    char digits[400];
    std::snprintf(digits, sizeof digits, "%.2f", value);
    if (std::strlen(digits) > MONEY_DIGITS_LIMIT)
        scratch.assign("#ERROR");
    else
        append_grouped(scratch, digits, 3);
    QELM_STRING& slot = ring.take();
    slot.assign(scratch.c_str());
    return slot;
}

int32_t DATABASE::parse_money(const char* text) {
    if (!text || !*text) return 0;
    QELM_STRING plain;
    strip_money_text(text, get_currency_symbol(), true, plain);
    double factor = currency_factor(world);
    double value = double(std::strtoll(plain.c_str(), nullptr, 10));
    if (factor != 0) value /= factor;
    // The result is a 32-bit amount: typed texts beyond it stop at its ends.
    int64_t rounded = round_away_from_zero(value);
    if (rounded > INT32_MAX) return INT32_MAX;
    if (rounded < INT32_MIN) return INT32_MIN;
    return int32_t(rounded);
}

double DATABASE::parse_money_decimal(const char* text) {
    if (!text || !*text) return 0;
    QELM_STRING plain;
    strip_money_text(text, get_currency_symbol(), false, plain);
    double factor = currency_factor(world);
    double value = std::strtod(plain.c_str(), nullptr);
    return factor != 0 ? value / factor : value;
}
