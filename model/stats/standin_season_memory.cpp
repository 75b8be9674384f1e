// Least bodies of the season-end and league-memory steps (see the header).
#include "standin_season_memory.h"

void league_prereset_league(LEAGUE&) {}
void league_reset_for_new_season(LEAGUE&) {}
void league_clear_team_season_lists(LEAGUE&) {}
void league_select_allstar_teams(LEAGUE&, int32_t) {}
void league_start_winter_meetings(LEAGUE&) {}
void league_induct_hall_of_fame(LEAGUE&) {}
void league_name_top_prospects(LEAGUE&) {}
void league_give_award(LEAGUE&, int32_t) {}
