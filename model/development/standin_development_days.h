#pragma once
// Stand-in for the player steps of the day besides his daily update: the worth trend, the weekly
// development, the value figures of the 1st and 15th and the monthly expectations. Each does
// nothing until the development work fills it.
class PLAYER;

void player_update_worth_trend(PLAYER& player);
void player_develop_daily(PLAYER& player);
void player_recompute_values(PLAYER& player);
