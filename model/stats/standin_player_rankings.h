#pragma once
// Stand-in for the league reports' player rankings until they exist: a season ranking by the
// team-view overall value (pitchers by their pitching value) and a prospect ranking by the
// team-view talent value, largest first, equal values by the higher player id.
#include <cstdint>
#include <vector>

class PLAYER;

void rank_by_season_value(std::vector<PLAYER*>& players);
void rank_top_prospects(std::vector<PLAYER*>& players);
