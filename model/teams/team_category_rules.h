#pragma once
// Which statistics of a club's leader lists are rates, and the playing time a player needs
// before his rate is listed: a .400 average in ten at-bats leads nobody.
#include <cstdint>

// The category's kind by its code: batting 501..546, pitching 601..674, fielding 701..720.
enum CATEGORY_KIND : int32_t { CATEGORY_OTHER = 0, CATEGORY_BATTING, CATEGORY_PITCHING, CATEGORY_FIELDING };
CATEGORY_KIND category_kind(int32_t category);

// A season list's rate category needs this much: plate appearances, innings or fielding
// chances by kind. `games` is the club's games played this season (the schedule's length for a
// past one); `relaxed` lowers the innings of a reliever list (mode 1) and the fielding chances
// of pitchers. 0 for a category that is no rate.
int32_t season_category_minimum(int32_t category, int32_t games, bool relaxed);
