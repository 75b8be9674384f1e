#pragma once
// Stand-in for the player steps of the day: the daily update, the worth trend, the weekly
// development, the value figures of the 1st and 15th and the monthly expectations. Each does
// nothing until the development work and the daily player update fill it.
class PLAYER;

void player_daily_update(PLAYER& player);
void player_update_worth_trend(PLAYER& player);
void player_develop_daily(PLAYER& player);
void player_recompute_values(PLAYER& player);
