#pragma once
// The pieces of a club's verdict on a trade that stand alone: how it weighs its present, its
// future and its prospects, how hard a human partner must bargain, what money is worth to it,
// and the score a value ratio earns.
#include <cstdint>

#include "qelm_string.h"

struct TRADE_WEIGHTS {
    double current = 0, prospects = 0, future = 0;
};
// By the club's focus (0 neutral, 1 win now, 2 rebuilding) and the world's trading preference
// (-2 heavily favour veterans .. 2 heavily favour prospects).
TRADE_WEIGHTS trade_weights(int32_t team_mode, int32_t preference);
// What a human partner must give on top: 0.995 at "Average" difficulty, 0.007 less a step harder;
// a computer partner trades at par.
double trade_partner_factor(bool human_partner, int32_t difficulty);
// Money h (received positive) in value points: h x the league's average third baseman over its
// salary step 4, in 64 bits so that a payment lowers the value and nothing overflows; 0 when the
// step is 0.
double trade_money_points(int64_t money, int32_t third_base_average, int32_t salary_step_4);
// 5..1 yes, 0 even, -1..-5 no, from the ratio of the values after to those before.
int32_t trade_score_for_ratio(double ratio);
// The ratio as the report writes it: four decimals, no leading zero below 1 (".9950").
QELM_STRING format_trade_ratio(double ratio);
