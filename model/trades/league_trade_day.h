#pragma once
// How many rounds of trade attempts the computer makes in a league on one day.
#include <cstdint>

// By the days left to the trading deadline (-1 none ahead), whether the deadline has passed,
// the winter meetings, the offseason and the league's trade frequency (-2..2). Draws on the
// program's generator where the rounds are left to chance.
int32_t ai_trade_rounds(int32_t days_to_deadline, bool deadline_passed, bool winter_meetings, bool offseason,
                        int32_t frequency);
