#include "standin_league_operations.h"

void league_sort_division_standings(LEAGUE&) {}
void league_compute_league_values(LEAGUE&, int32_t) {}
void league_refresh_batting_norms(LEAGUE&) {}
void league_create_allstar_teams(LEAGUE&) {}
void league_make_allstar_game_events(LEAGUE&) {}
void league_start_allstar_voting(LEAGUE&) {}
void league_make_hall_of_fame_events(LEAGUE&) {}
void league_release_all_players(LEAGUE&) {}
