// The judgements the computer's proposal builders share: attempts by trade frequency, and the
// age, value and value-gap matches of the two players a proposal swaps.
#include <algorithm>
#include <cstdlib>

#include "number_text.h"
#include "random.h"
#include "trade_ai.h"

int32_t TRADE_AI::attempt_count_for_frequency(int32_t frequency) {
    switch (frequency) {
    case 0:
        return 3;
    case 1:
        return 6;
    case 2:
        return 12;
    case -1:
        return 1;
    case -2:
        return random_1_to_n(5) == 1 ? 1 : 0;
    default:
        return 0;
    }
}

bool TRADE_AI::ages_fit(int32_t age_a, int32_t age_b) {
    const int32_t gap = age_a - age_b;
    if (gap < 2) return true;
    const int32_t older = std::max(age_a, age_b);
    if (older > 35) return gap < 3;
    if (older > 30) return gap < 4;
    if (older > 27) return gap < 5;
    return gap < 6;
}

bool TRADE_AI::values_fit(int32_t value_a, int32_t value_b) {
    return value_a - value_b < round_to_int(0.1 * std::max(value_a, value_b));
}

int32_t TRADE_AI::compare_values(int32_t value_a, int32_t value_b, int32_t shortstop_average) {
    if (shortstop_average <= 0) return 0;
    const int32_t gap = std::abs(value_a - value_b);
    const int32_t sign = value_a < value_b ? -1 : 1;
    const double c = shortstop_average;
    int32_t band = 0;
    if (gap > round_to_int(0.25 * c))
        band = 1;
    else if (gap > round_to_int(0.15 * c))
        band = 2;
    else if (gap > round_to_int(0.07 * c))
        band = 3;
    else if (gap > round_to_int(0.02 * c))
        band = 4;
    return sign * band;
}
