// Stand-ins for the league services that the standings, statistics, season-end and draft work
// build: the database's consistency pass and league removal call them today. Each does nothing
// but the phase's end, which answers from the league's schedule.
#include "database.h"
#include "league.h"
#include "ptrarray.h"
#include "scheduled_game.h"
#include "world.h"

void LEAGUE::create_allstar_teams() {}
void LEAGUE::make_allstar_game_events(int32_t) {}
void LEAGUE::start_allstar_voting() {}
void LEAGUE::make_hall_of_fame_events() {}
void LEAGUE::release_all_players_to_draft_pool() {}
void LEAGUE::tally_allstar_votes() {}
void LEAGUE::update_team_strategies() {}

void LEAGUE::get_phase_end_date(CALENDAR_DATE& out, bool) const {
    const WORLD* world = game_world();
    out = world ? world->current_date : CALENDAR_DATE();
    if (!world) return;
    PTRARRAY games;
    world->get_unplayed_games(games, league_id);
    for (int32_t i = 0; i < games.get_length(); ++i) {
        const auto* game = games.get_as<SCHEDULED_GAME>(i);
        const CALENDAR_DATE day(game->day, game->month, game->year);
        if (day.is_after(out)) out = day;
    }
}
