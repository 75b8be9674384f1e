// Statistics by display scope: season records for last year, two years ago and the career, the
// game lines for the game-level splits, the plate appearances for everything finer.
#include "player_stats_scope.h"

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "park.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t SCOPE_LAST_WEEK = 5, SCOPE_LAST_YEAR = 22, SCOPE_TWO_YEARS_AGO = 23, SCOPE_CAREER = 24;

const SCHEDULED_GAME* find_game(int32_t game_id) {
    return current_database ? current_database->get_scheduled_game(game_id) : nullptr;
}

// The week of the game's day and month in the world's current year; 0 for a day that does not exist.
int32_t game_week(const SCHEDULED_GAME& game) {
    const int32_t year = world_current_date().year;
    if (game.month < 1 || game.month > 12 || game.day < 1 || game.day > days_in_month(game.month, year))
        return 0;
    return CALENDAR_DATE(game.day, game.month, year).get_week_of_year();
}

int32_t current_week() {
    return world_current_date().get_week_of_year();
}

// The home team's park surface: 1 grass, 2 turf, 0 without a park.
int32_t home_surface(const SCHEDULED_GAME& game) {
    const TEAM* home = database_find_team(game.home_team);
    const PARK* park = home && current_database ? current_database->get_park(home->park_id) : nullptr;
    if (!park) return 0;
    return park->turf == 0 ? 1 : 2;
}

// The game type a scope (or its pair) admits: postseason, spring training, exhibition and
// all-star games only in their own scopes.
bool type_admitted(int32_t game_type, int32_t scope, int32_t paired) {
    auto either = [&](int32_t s) { return scope == s || paired == s; };
    switch (game_type) {
    case GT_SPRING:
        return either(19);
    case GT_PLAYOFF:
        return either(21);
    case GT_EXHIBITION:
        return either(20);
    case GT_ALLSTAR:
        return either(18);
    default:
        return true;
    }
}

// The game-level scopes a line or plate appearance of `team` in `game` falls in; `started` for
// 31 and 32. Returns -1 when the scope is not a game-level one.
int32_t game_scope_holds(const SCHEDULED_GAME& game, int32_t scope, int32_t team, bool started) {
    if (scope >= 6 && scope <= 17) return game.month + 5 == scope;
    switch (scope) {
    case 4:
        return game_week(game) == current_week();
    case 18:
        return game.game_type == GT_ALLSTAR;
    case 19:
        return game.game_type == GT_SPRING;
    case 20:
        return game.game_type == GT_EXHIBITION;
    case 21:
        return game.game_type == GT_PLAYOFF;
    case 25:
        return team == game.home_team;
    case 26:
        return team == game.away_team;
    case 27:
        return home_surface(game) == 1;
    case 28:
        return home_surface(game) == 2;
    case 29:
        return game.time <= 1699;
    case 30:
        return game.time >= 1700;
    case 31:
        return started;
    case 32:
        return !started;
    default:
        return -1;
    }
}

template <typename ITEM, typename KEEP>
void keep_if(PTRARRAY& list, KEEP keep) {
    int32_t kept = 0;
    for (int32_t i = 0; i < list.get_length(); ++i)
        if (ITEM* item = list.get_as<ITEM>(i); item && keep(*item)) list.items[kept++] = item;
    list.length = kept; // the list points at records others own
}

template <typename LINE>
void filter_lines_by_key(PTRARRAY& list, int32_t league, int32_t level, int32_t team) {
    keep_if<LINE>(list, [&](const LINE& line) {
        if (league != 0 && line.league_id != league) return false;
        if (level != 0 && line.level_id != level) return false;
        if (team == 0) return true;
        const SCHEDULED_GAME* game = find_game(line.game_id);
        return !game || game->home_team == team || game->away_team == team;
    });
}

// Scope 5: the newest run of last week's games, newest first; an older game of last week after
// a game of another week is not counted.
template <typename LINE>
void keep_last_week(PTRARRAY& list) {
    PTRARRAY kept;
    const int32_t week = current_week();
    for (int32_t i = list.get_length() - 1; i >= 0; --i) {
        LINE* line = list.get_as<LINE>(i);
        const SCHEDULED_GAME* game = line ? find_game(line->game_id) : nullptr;
        if (!game) continue;
        if (game_week(*game) + 1 == week)
            kept.add(line);
        else if (kept.get_length() > 0)
            break;
    }
    list.forget_items();
    for (int32_t i = 0; i < kept.get_length(); ++i)
        list.add(kept.get(i));
}

template <typename LINE>
void filter_lines_by_scope(PTRARRAY& list, int32_t scope, int32_t paired, bool pitching) {
    if (scope == SCOPE_LAST_WEEK) return keep_last_week<LINE>(list);
    keep_if<LINE>(list, [&](const LINE& line) {
        const SCHEDULED_GAME* game = find_game(line.game_id);
        if (!game) return false;
        if (!type_admitted(game->game_type, scope, pitching ? paired : 0)) return false;
        if (scope == 0 || scope == 1) return pitching || game->game_type == GT_REGULAR;
        return game_scope_holds(*game, scope, line.team_id, line.gs != 0) == 1;
    });
}

// The plate-appearance scopes of the situation: innings, outs, runners, counts and spots, as the
// batter sees them (`pitcher_view` swaps "Behind" and "Ahead in Count").
bool situation_holds(const SHORT_BATTING_STATS& pa, int32_t scope, bool pitcher_view) {
    const int32_t runners = (pa.base1 ? 1 : 0) | (pa.base2 ? 2 : 0) | (pa.base3 ? 4 : 0);
    if (scope >= 53 && scope <= 63) {
        static const int32_t counts[11][2] = {{0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0},
                                              {2, 1}, {2, 2}, {3, 0}, {3, 1}, {3, 2}};
        return pa.balls == counts[scope - 53][0] && pa.strikes == counts[scope - 53][1];
    }
    if (scope >= 66 && scope <= 74) return pa.spot + 65 == scope;
    if (pitcher_view && (scope == 64 || scope == 65)) scope = scope == 64 ? 65 : 64;
    switch (scope) {
    case 33:
        return pa.pinch != 0;
    case 34:
        return pa.close != 0 && pa.inning >= 7;
    case 35:
        return pa.inning >= 1 && pa.inning <= 3;
    case 36:
        return pa.inning >= 4 && pa.inning <= 6;
    case 37:
        return pa.inning >= 7 && pa.inning <= 9;
    case 38:
        return pa.inning >= 10;
    case 39:
        return pa.outs == 0;
    case 40:
        return pa.outs == 1;
    case 41:
        return pa.outs == 2;
    case 42:
        return (runners & 6) != 0;
    case 43:
        return runners == 0;
    case 44:
        return runners == 1;
    case 45:
        return runners == 2;
    case 46:
        return runners == 4;
    case 47:
        return runners == 3;
    case 48:
        return runners == 5;
    case 49:
        return runners == 6;
    case 50:
        return runners == 7;
    case 51:
        return pa.strikes == 2;
    case 52:
        return pa.balls == 0 && pa.strikes == 0;
    case 64:
        return pa.balls < pa.strikes;
    case 65:
        return pa.strikes < pa.balls && pa.strikes != 2;
    default:
        return false;
    }
}

// `hand` decides scopes 2 and 3 for one record: 1 right, 2 left, 0 unknown.
template <typename HAND>
void filter_pas_by_scope(PTRARRAY& list, int32_t scope, int32_t paired, bool pitcher_view, HAND hand) {
    keep_if<SHORT_BATTING_STATS>(list, [&](const SHORT_BATTING_STATS& pa) {
        const SCHEDULED_GAME* game = find_game(pa.game_id);
        if (!game) return false;
        if (!type_admitted(game->game_type, scope, paired)) return false;
        if (scope == 0 || scope == 1) return true;
        if (scope == 2 || scope == 3) return hand(pa) == (scope == 2 ? 2 : 1);
        if (scope == 4) return game_week(*game) == current_week();
        if (scope == SCOPE_LAST_WEEK) return game_week(*game) + 1 == current_week();
        if (scope == 31 || scope == 32) return false;
        const int32_t held = game_scope_holds(*game, scope, pa.team_id, false);
        if (held >= 0) return held == 1;
        return situation_holds(pa, scope, pitcher_view);
    });
}

void copy_pointers(const PTRARRAY& source, PTRARRAY& list) {
    for (int32_t i = 0; i < source.get_length(); ++i)
        if (source.get(i)) list.add(source.get(i));
}

} // namespace

void filter_game_lines_by_key(PTRARRAY& list, int32_t league, int32_t level, int32_t team) {
    filter_lines_by_key<BASIC_BATTING_STATS>(list, league, level, team);
}

void filter_pitching_lines_by_key(PTRARRAY& list, int32_t league, int32_t level, int32_t team) {
    filter_lines_by_key<BASIC_PITCHING_STATS>(list, league, level, team);
}

void filter_game_lines_by_scope(PTRARRAY& list, int32_t scope) {
    filter_lines_by_scope<BASIC_BATTING_STATS>(list, scope, 0, false);
}

void filter_pitching_lines_by_scope(PTRARRAY& list, int32_t scope, int32_t paired_scope) {
    filter_lines_by_scope<BASIC_PITCHING_STATS>(list, scope, paired_scope, true);
}

void filter_plate_appearances_by_key(PTRARRAY& list, int32_t league, int32_t level, int32_t team) {
    keep_if<SHORT_BATTING_STATS>(list, [&](const SHORT_BATTING_STATS& pa) {
        const SCHEDULED_GAME* game = find_game(pa.game_id);
        if (!game) return true;
        if (league != 0 && game->league_id != league) return false;
        if (level != 0) {
            const LEAGUE* game_league = database_find_league(game->league_id);
            if ((game_league ? game_league->league_level : 0) != level) return false;
        }
        const int32_t side = team > 0 ? team : int32_t(pa.team_id);
        return side == game->home_team || side == game->away_team;
    });
}

void filter_faced_plate_appearances_by_key(PTRARRAY& list, int32_t league, int32_t level, int32_t team) {
    keep_if<SHORT_BATTING_STATS>(list, [&](const SHORT_BATTING_STATS& pa) {
        const SCHEDULED_GAME* game = find_game(pa.game_id);
        if (!game) return true;
        if (league != 0 && game->league_id != league) return false;
        if (level != 0) {
            const LEAGUE* game_league = database_find_league(game->league_id);
            if ((game_league ? game_league->league_level : 0) != level) return false;
        }
        return team <= 0 || pa.team_id == team;
    });
}

void filter_plate_appearances_by_scope(PTRARRAY& list, int32_t scope, int32_t paired_scope) {
    filter_pas_by_scope(list, scope, paired_scope, false, [](const SHORT_BATTING_STATS& pa) {
        const PLAYER* pitcher = database_find_player(pa.opponent_player_id);
        return pitcher ? int32_t(pitcher->throws) : 0;
    });
}

void filter_faced_plate_appearances_by_scope(PTRARRAY& list, int32_t scope, int32_t paired_scope,
                                             bool pitcher_throws_left) {
    // A switch hitter bats from the side away from the pitcher's arm.
    filter_pas_by_scope(list, scope, paired_scope, true, [&](const SHORT_BATTING_STATS& pa) {
        const PLAYER* batter = database_find_player(pa.opponent_player_id);
        if (!batter) return 0;
        if (batter->bats == 3) return pitcher_throws_left ? 1 : 2;
        return batter->bats == 1 || batter->bats == 2 ? int32_t(batter->bats) : 0;
    });
}

void PLAYER::get_batting_stats_for_scope(int32_t scope, int32_t league, int32_t level, int32_t team,
                                         int32_t second_scope) {
    clear_working_batting_stats();
    work_batting().text.assign("");
    const int32_t year = world_current_date().year;
    if (scope == SCOPE_LAST_YEAR || scope == SCOPE_TWO_YEARS_AGO)
        return collect_batting_stats(year - (scope == SCOPE_LAST_YEAR ? 1 : 2), league, team, 1, -1, level);
    if (scope == SCOPE_CAREER)
        return get_career_batting_stats(league, second_scope == 21 ? 21 : 1, 0, level, 0);
    PTRARRAY list;
    if (scope == 2 || scope == 3 || scope >= 33 || second_scope > 1) {
        copy_pointers(at_bat_batting, list);
        filter_plate_appearances_by_key(list, league, level, team);
        filter_plate_appearances_by_scope(list, scope, 0);
        if (second_scope > 1) filter_plate_appearances_by_scope(list, second_scope, scope);
        for (const SHORT_BATTING_STATS* pa : records_of<SHORT_BATTING_STATS>(list))
            work_batting().add_plate_appearance(*pa);
        return;
    }
    copy_pointers(game_batting, list);
    filter_game_lines_by_key(list, league, level, team);
    filter_game_lines_by_scope(list, scope);
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(list))
        work_batting().add_basic(*line);
}

void PLAYER::get_pitching_stats_for_scope(int32_t scope, int32_t league, int32_t level, int32_t team,
                                          int32_t second_scope) {
    clear_working_pitching_stats();
    work_pitching().text.assign("");
    const int32_t year = world_current_date().year;
    if (scope == SCOPE_LAST_YEAR || scope == SCOPE_TWO_YEARS_AGO)
        return collect_pitching_stats(year - (scope == SCOPE_LAST_YEAR ? 1 : 2), league, team, 1, -1, level);
    if (scope == SCOPE_CAREER)
        return get_career_pitching_stats(league, second_scope == 21 ? 21 : 1, level, 0);
    // The pitcher's view of the plate-appearance scopes is the batting line against him.
    if (scope == 2 || scope == 3 || scope > 32) return;
    PTRARRAY list;
    copy_pointers(game_pitching, list);
    filter_pitching_lines_by_key(list, league, level, team);
    filter_pitching_lines_by_scope(list, scope, 0);
    if (second_scope > 1) filter_pitching_lines_by_scope(list, second_scope, scope);
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(list))
        work_pitching().add_basic(*line);
}

void PLAYER::get_batting_against_for_scope(const PTRARRAY& plate_appearances, int32_t scope, int32_t league,
                                           int32_t level, int32_t team, int32_t second_scope) {
    clear_working_batting_stats();
    work_batting().text.assign("");
    PTRARRAY list;
    copy_pointers(plate_appearances, list);
    filter_faced_plate_appearances_by_key(list, league, level, team);
    filter_faced_plate_appearances_by_scope(list, scope, 0, throws == 2);
    if (second_scope > 1) filter_faced_plate_appearances_by_scope(list, second_scope, scope, throws == 2);
    for (const SHORT_BATTING_STATS* pa : records_of<SHORT_BATTING_STATS>(list))
        work_batting().add_plate_appearance(*pa);
}
