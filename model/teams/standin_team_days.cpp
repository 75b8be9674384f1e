// Least bodies of a club's steps of the day (see the header).
#include "standin_team_days.h"

void team_daily_budget_step(TEAM&) {}
void team_announce_rehab_returns(TEAM&) {}
void team_clear_daily_texts(TEAM&, bool) {}
void team_clear_team_file_applied(TEAM&) {}
void team_clear_game_records(TEAM&) {}
