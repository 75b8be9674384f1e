// The shape of a league's race for the playoffs: the playoff format its structure gives, the
// winning percentage that holds the last wild card, and the winners of a split season's halves.
#include <cmath>

#include "league.h"
#include "ptrarray.h"
#include "scheduled_game.h"
#include "standings_keys.h"
#include "team.h"
#include "world.h"

void LEAGUE::set_default_playoff_format() {
    if (sub_leagues.empty()) return;
    const PLAYOFF_SETUP setup =
        derive_playoff_setup({play_off_mode, max_round, num_wild_cards, split_season},
                             int32_t(sub_leagues.size()), int32_t(sub_leagues.front().divisions.size()));
    play_off_mode = setup.play_off_mode;
    max_round = setup.max_round;
    num_wild_cards = setup.num_wild_cards;
    split_season = setup.split_season;
}

double LEAGUE::get_wild_card_cutoff(int32_t sub_league) const {
    if (num_wild_cards <= 0) return 1.0;
    const SUB_LEAGUE* sub = get_list_item(sub_league);
    if (!sub) return 1.0;
    PTRARRAY candidates, division;
    for (int32_t d = 0; d < int32_t(sub->divisions.size()); ++d) {
        get_division_teams(division, sub_league, d);
        division.sort(compare_standings_pct, 0);
        const TEAM* leader = division.get_as<TEAM>(0);
        for (int32_t i = 1; i < division.get_length(); ++i) {
            TEAM* team = division.get_as<TEAM>(i);
            if (team->record.pct <= leader->record.pct) candidates.add(team);
        }
    }
    if (candidates.get_length() < num_wild_cards) return 1.0;
    candidates.sort(compare_standings_pct, 0);
    return candidates.get_as<TEAM>(num_wild_cards - 1)->record.pct;
}

namespace {

// The team's won-lost record over one half of its regular-season games in the league, as the
// world's game list holds them; a tie counts as a loss.
void count_half_season(const WORLD& world, int32_t league_id, int32_t team_id, int32_t half_games,
                       bool first_half, int32_t& wins, int32_t& losses) {
    wins = losses = 0;
    int32_t played = 0;
    for (int32_t i = 0; i < world.schedule.get_length(); ++i) {
        const auto* game = world.schedule.get_as<SCHEDULED_GAME>(i);
        if (!game || game->deleted || !game->played || game->league_id != league_id ||
            game->game_type != GT_REGULAR)
            continue;
        const bool home = game->home_team == team_id;
        if (!home && game->away_team != team_id) continue;
        ++played;
        if (first_half && played > half_games) return;
        if (!first_half && played <= half_games) continue;
        const int32_t own = game->runs[home ? 1 : 0], other = game->runs[home ? 0 : 1];
        (own > other ? wins : losses) += 1;
    }
}

} // namespace

TEAM* LEAGUE::get_split_season_half_winner(const WORLD& world, int32_t sub_league, int32_t division,
                                           int32_t half) const {
    if (!split_season || !get_division(sub_league, division)) return nullptr;
    PTRARRAY teams;
    get_division_teams(teams, sub_league, division);
    for (TEAM* team : records_of<TEAM>(teams)) {
        int32_t wins = 0, losses = 0;
        count_half_season(world, league_id, team->team_id, rules_schedule_games_per_team / 2, half == 1, wins,
                          losses);
        team->sort_points = wins + losses > 0 ? std::llround(1000.0 * wins / (wins + losses)) : 0;
    }
    teams.sort(compare_team_sort_points, 0);
    return teams.get_as<TEAM>(0);
}
