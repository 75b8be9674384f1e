#pragma once
// Stand-in for the league operations the database runs (structure, season end, statistics, free
// agency) until the league code exists. Each does nothing yet.
#include <cstdint>

class LEAGUE;

void league_sort_division_standings(LEAGUE& league);
// kind 0: the league's value totals, 1: its value averages.
void league_compute_league_values(LEAGUE& league, int32_t kind);
void league_refresh_batting_norms(LEAGUE& league);
void league_create_allstar_teams(LEAGUE& league);
void league_make_allstar_game_events(LEAGUE& league);
void league_start_allstar_voting(LEAGUE& league);
void league_make_hall_of_fame_events(LEAGUE& league);
void league_release_all_players(LEAGUE& league);
