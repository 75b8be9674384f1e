#pragma once
// One player's value to a club's trade judgement, before the club's roster weighs it (the roster
// side is TEAM::get_trade_value).
#include <cstdint>

class LEAGUE;
class PLAYER;

// His value in a mode (0 now, 1 in a few years, 2 as a prospect) against the league's averages of
// his trade role, from his team-view values. Mode 2 decides a pitcher's role by his potential
// (written back to `role`) and leaves the value in his team-view talent. An average of 0 falls
// back on the all-player average; while that is 0 too he counts his floor value.
int32_t player_trade_mode_value(PLAYER& player, const LEAGUE& league, int32_t mode, int32_t& role);
