// The clubs' totals a finished game adds to: in the regular season the players' lines go into
// the season and last-game totals (the game counts once, whatever the lines hold) and the
// league counts the game; exhibition lines go into the exhibition totals alone.
#include <cmath>

#include "database.h"
#include "game_books.h"
#include "league.h"
#include "player.h"
#include "scheduled_game.h"
#include "standin_player_worth.h"
#include "team.h"
#include "world.h"

using namespace game_books;

namespace {

// Adds the player's lines of this game to the three totals of a club's block.
void add_lines(PLAYER& player, TEAM_STATS& totals) {
    if (!player.has_game_state()) return;
    PLAYER_GAME_STATE& state = player.game_state();
    if (state.game_batting_line) totals.batting.add_basic(*state.game_batting_line);
    if (state.game_pitching_line) totals.pitching.add_basic(*state.game_pitching_line);
    if (state.game_fielding_line) totals.fielding.add_basic(*state.game_fielding_line);
}

// A season worth above or below 10 moves a player's morale twice as far as a smaller one.
void move_morale_by_worth(PLAYER& player, int32_t year) {
    const auto worth = int32_t(std::trunc(compute_player_worth(player, year, 0)));
    if (worth > 10)
        add_morale(player, 10);
    else if (worth > 0)
        add_morale(player, 5);
    else if (worth < -10)
        add_morale(player, -10);
    else if (worth < 0)
        add_morale(player, -5);
}

} // namespace

void GAME::book_team_totals() {
    if (league) ++league->regular_games_finished;
    const WORLD* w = world();
    const bool morale_on = w && w->settings.morale;
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = teams[side];
        if (!team) continue;
        if (morale_on)
            for (PLAYER* player : team->game.game_roster)
                if (player && player->has_game_state() && player->game_state().has_played)
                    move_morale_by_worth(*player, league ? league->season_year : 0);
        TEAM_STATS& season = team->stats;
        const int32_t games = season.batting.g;
        const int32_t shutouts = season.pitching.sho, double_plays_before = season.fielding.dp,
                      triple_plays_before = season.fielding.tp;
        TEAM_STATS& last = team->last_game_stats;
        last.batting.clear();
        last.pitching.clear();
        last.fielding.clear();
        for (PLAYER* player : team->game.game_roster) {
            if (!player) continue;
            add_lines(*player, season);
            add_lines(*player, last);
        }
        // The game counts once for the club, and a shutout only when the other side scored none.
        season.batting.g = season.pitching.g = season.fielding.g = games + 1;
        season.pitching.sho = shutouts + (scheduled_game->runs[1 - side] == 0 ? 1 : 0);
        season.fielding.dp = double_plays_before + double_plays[side];
        season.fielding.tp = triple_plays_before + triple_plays[side];
    }
}

void GAME::book_exhibition_totals() {
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = teams[side];
        if (!team) continue;
        TEAM_STATS& totals = team->exhibition_stats;
        for (PLAYER* player : team->game.game_roster) {
            if (!player) continue;
            add_lines(*player, totals);
            if (const BASIC_PITCHING_STATS* line = pitching_of(*player))
                (line->gs > 0 ? totals.starting_pitching : totals.bullpen_pitching).add_basic(*line);
        }
    }
}
