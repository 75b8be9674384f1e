#pragma once
// The arithmetic of a club's ticket and media money, apart from the club, so that each rule can
// be checked on its own figures.
#include <cstdint>

// A ticket price on the grid fans see: cents below 1, then 0.05, 0.1, 0.25 and whole units.
double ticket_price_on_grid(double price);
// One day's season-ticket sale before noise: the day's share of 70 % of the estimate, plus on
// the first day (none sold yet) 30 % of it and the share of the window already over.
int32_t season_ticket_day_sale(int32_t estimate, int32_t window_days, int32_t days_left, int32_t sold);
// The tickets opening day adds: a sale short by more than a fifth is raised to 80 % of the
// estimate; with none sold the whole estimate.
int32_t opening_day_extra_tickets(int32_t estimate, int32_t sold);
// A national media contract of a market (1..12 and above) around the league's average.
int32_t national_media_contract_for(int32_t average, bool fixed, int32_t market);
// A local media contract of a market around the league's base, for a fan value (70 average).
int32_t local_media_contract_for(int32_t base, int32_t market, int32_t fan_value);
// Season tickets projected to opening day: those sold plus 70 % of the estimate for the share
// of the window still to come, in hundreds.
int32_t projected_season_tickets(int32_t sold, int32_t estimate, int32_t days_left, int32_t window_days);
// The share of a season's (or its home) games still to play; 1 for a schedule of no games.
double season_share_left(int32_t games, int32_t played);

// A money figure cut toward zero into 32 bits; NaN is 0 and figures beyond the range stop at its ends.
int32_t truncate_to_int(double value);
