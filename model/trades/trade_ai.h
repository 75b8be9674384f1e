#pragma once
// The computer's trade proposals of one league's daily step: which clubs may start a trade,
// with whom, and the judgements its proposal builders share (how many attempts the league's
// trade frequency allows, whether two players match in age and value, how far apart they are).
#include <cstdint>

class LEAGUE;
class TRADE;

class TRADE_AI {
public:
    // F, which sets how many attempt rounds each builder makes: frequency 0 gives 3, 1 gives 6,
    // 2 gives 12, -1 gives 1, and -2 gives 1 on a one-in-five draw, else 0.
    static int32_t attempt_count_for_frequency(int32_t frequency);
    // A player of age `a` may be swapped for one of age `b`: a younger or barely older player
    // always fits; an older one must be closer in age the older he is.
    static bool ages_fit(int32_t age_a, int32_t age_b);
    // A player valued `a` may be swapped for one valued `b`: `a` exceeds `b` by less than a tenth
    // of the larger value.
    static bool values_fit(int32_t value_a, int32_t value_b);
    // The value band (1 best .. 4) of the player who evens out a gap between values `a` and `b`,
    // negative when `a` is the lower (the first side adds him), 0 for a gap too small to even
    // out. `shortstop_average` is the main league's average value at shortstop, the yardstick of
    // the bands; while it is unknown (0) nothing is evened out.
    static int32_t compare_values(int32_t value_a, int32_t value_b, int32_t shortstop_average);

    // On a coin flip, when both clubs keep finances: the side whose listed players earn more
    // than 500 000 beyond the other's this season pays the difference (at most 3 000 000 and
    // only while its cash exceeds it), on a second coin flip or when the other club's market
    // is small (5 or less).
    void add_cash_balance(TRADE& trade) const;
    // A draft pick of the side's club to sweeten the trade: only a club of a market above 5, on
    // a coin flip, between clubs of one league that trades draft picks. Mostly a second round
    // or later (a first only one time in ten and below market 8), and only a round the club
    // still holds.
    void add_draft_pick_sweetener(TRADE& trade, int32_t side) const;

    LEAGUE* league = nullptr;
    int32_t attempt_count = 0; // F
};
