// Stand-ins for the league services that the standings, statistics, season-end and draft work
// build: the database's consistency pass and league removal call them today. Each does nothing.
#include "league.h"

void LEAGUE::sort_division_standings() {}
void LEAGUE::create_allstar_teams() {}
void LEAGUE::make_allstar_game_events(int32_t) {}
void LEAGUE::start_allstar_voting() {}
void LEAGUE::make_hall_of_fame_events() {}
void LEAGUE::release_all_players_to_draft_pool() {}
