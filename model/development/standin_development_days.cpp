// Least bodies of the player steps of the day (see the header).
#include "standin_development_days.h"

void player_update_worth_trend(PLAYER&) {}
void player_develop_daily(PLAYER&) {}
void player_recompute_values(PLAYER&) {}
