// What a club's seasons say of it: last season's winning percentage and how far it went in
// the playoffs.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "association.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "league_event.h"
#include "number_text.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

int32_t TEAM::get_last_winning_pct() const {
    const double pct = history.empty() || !history.back() ? record.pct : history.back()->standing.pct;
    return round_to_int(pct * 1000);
}

int32_t TEAM::get_playoff_status() const {
    const LEAGUE* league = database_find_league(league_id);
    if (league && league->league_state > LEAGUE_STATE_REGULAR_SEASON && league->winner != 0) {
        if (league->winner == team_id) return 2;
        if (league->is_team_in_playoff_series(team_id)) return 1;
        const ASSOCIATION* association = game_database() && league->association_id > 0
                                             ? game_database()->get_association(league->association_id)
                                             : nullptr;
        if (association && association->is_team_in_playoff_series(team_id)) return 1;
        return 0;
    }
    if (history.empty() || !history.back()) return 0;
    if (history.back()->won_playoffs) return 2;
    return history.back()->made_playoffs ? 1 : 0;
}

namespace {

constexpr int32_t LEFT_HANDED = 2;
constexpr int32_t SPLIT_DAY = 15;
constexpr int32_t SPLIT_MONTH = 7;

bool counts_for(const SCHEDULED_GAME& game, const TEAM& team, int32_t game_type, int32_t opponent_id) {
    if (!game.played || game.deleted || game.league_id != team.league_id || game.game_type != game_type)
        return false;
    if (game.home_team != team.team_id && game.away_team != team.team_id) return false;
    const int32_t opponent = game.home_team == team.team_id ? game.away_team : game.home_team;
    return opponent_id == 0 || opponent == opponent_id;
}

CALENDAR_DATE date_of(const SCHEDULED_GAME& game) {
    CALENDAR_DATE date(game.day, game.month, game.year);
    return date;
}

bool earlier(const SCHEDULED_GAME* a, const SCHEDULED_GAME* b) {
    if (a->year != b->year) return a->year < b->year;
    if (a->month != b->month) return a->month < b->month;
    if (a->day != b->day) return a->day < b->day;
    return a->time < b->time;
}

// 15 July of the season, or the date of the league's latest All-Star game.
CALENDAR_DATE split_date(const LEAGUE& league, const WORLD* world) {
    CALENDAR_DATE date(SPLIT_DAY, SPLIT_MONTH, int16_t(league.season_year));
    if (const LEAGUE_EVENT* allstar =
            world ? world->find_last_event(EVENT_ALLSTAR_GAME, league.league_id, true) : nullptr) {
        date = allstar->start_date;
        if (date.year < league.season_year) date.set_year(int16_t(league.season_year));
    }
    return date;
}

void add_result(TEAM_SPLIT_RECORD& out, const SCHEDULED_GAME& game, const TEAM& team) {
    const bool home = game.home_team == team.team_id;
    const int32_t own = game.runs[home ? 1 : 0], other = game.runs[home ? 0 : 1];
    if (own > other)
        ++out.wins;
    else
        ++out.losses;
}

} // namespace

int32_t TEAM::compute_split_record(TEAM_SPLIT_RECORD& out, int32_t game_type, int32_t split,
                                   int32_t opponent_id, const CALENDAR_DATE* date) const {
    out = TEAM_SPLIT_RECORD();
    const WORLD* world = game_world();
    const LEAGUE* league = database_find_league(league_id);
    if (!world || !league) return 0;
    std::vector<const SCHEDULED_GAME*> games;
    for (int32_t i = world->schedule.get_length() - 1; i >= 0; --i)
        if (const auto* game = world->schedule.get_as<SCHEDULED_GAME>(i);
            game && counts_for(*game, *this, game_type, opponent_id))
            games.push_back(game);
    if (split == 21 || split == 22 || split == 23 || split == 26)
        std::stable_sort(games.begin(), games.end(), [](auto* a, auto* b) { return earlier(b, a); });
    else if (split == 25)
        std::stable_sort(games.begin(), games.end(), earlier);
    const int32_t last_n = split == 21 ? 10 : split == 22 ? 5 : split == 23 ? 20 : split == 26 ? 1 : 0;
    const CALENDAR_DATE cut = split_date(*league, world);
    int32_t taken = 0;
    for (const SCHEDULED_GAME* game : games) {
        const bool home = game->home_team == team_id;
        bool take = true;
        if (split == 1)
            take = home;
        else if (split == 2)
            take = !home;
        else if (split == 3)
            take = game->innings > 9;
        else if (split == 4)
            take = std::abs(int32_t(game->runs[0]) - int32_t(game->runs[1])) == 1;
        else if (split >= 5 && split <= 16)
            take = game->month == split - 4;
        else if (split == 17)
            take = date_of(*game).is_before(cut);
        else if (split == 18)
            take = !date_of(*game).is_before(cut);
        else if (split == 19 || split == 20) {
            const PLAYER* starter = database_find_player(game->starters[home ? 0 : 1]);
            take = starter && (starter->throws == LEFT_HANDED) == (split == 19);
        } else if (last_n > 0)
            take = taken < last_n;
        else if (split == 24)
            take = date && !date_of(*game).is_after(*date);
        else if (split == 25)
            take = taken < league->rules_schedule_games_per_team;
        if (!take) continue;
        add_result(out, *game, *this);
        ++taken;
    }
    out.games = int16_t(out.wins + out.losses);
    if (out.games > 0) out.pct = double(out.wins) / out.games;
    return out.games;
}

void TEAM::compute_season_record(TEAM_SPLIT_RECORD& out) const {
    out = TEAM_SPLIT_RECORD();
    const WORLD* world = game_world();
    const LEAGUE* league = database_find_league(league_id);
    if (!world || !league) return;
    std::vector<const SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < world->schedule.get_length(); ++i)
        if (const auto* game = world->schedule.get_as<SCHEDULED_GAME>(i);
            game && counts_for(*game, *this, GT_REGULAR, 0))
            games.push_back(game);
    std::stable_sort(games.begin(), games.end(), [](auto* a, auto* b) { return earlier(b, a); });
    for (const SCHEDULED_GAME* game : games) {
        if (out.wins + out.losses >= league->rules_schedule_games_per_team) break;
        add_result(out, *game, *this);
    }
    out.games = int16_t(out.wins + out.losses);
    if (out.games > 0) out.pct = double(out.wins) / out.games;
}
