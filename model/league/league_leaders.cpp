// The league's leader lists: the players of a season and scope loaded with a statistic, cut to
// those who qualify for a rate, sorted by the statistic's key; and the teams ranked by a team
// statistic.
#include "league_leaders.h"

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_records.h"
#include "player_sort_keys.h"
#include "team.h"
#include "team_records.h"
#include "world.h"

namespace {

// The rates a batter must have the plate appearances for.
bool batting_rate(int32_t code) {
    switch (code) {
    case 507:
    case 518:
    case 528:
    case 529:
    case 530:
    case 532:
    case 533:
    case 534:
    case 535:
    case 538:
    case 539:
    case 543:
        return true;
    default:
        return false;
    }
}

bool pitching_rate(int32_t code) {
    return code == 605 || code == 634 || (code >= 637 && code <= 648) || code == 656 || code == 658 ||
           code == 666 || code == 670 || code == 674;
}

bool fielding_rate(int32_t code) {
    return code == 709 || code == 710 || code == 713 || code == 717 || code == 719;
}

// The days of the current week so far, Monday 1 to Sunday 7.
int32_t days_of_week_so_far() {
    const int32_t sunday_first = world_current_date().day_of_week();
    return sunday_first == 0 ? 0 : (sunday_first + 5) % 7 + 1;
}

// What a scope asks of a player for rate statistics: a count at least `at_least`, or nothing
// when `never`. Batters count plate appearances; pitchers innings, or batters faced in the
// handedness scopes. `factor` is R for batters and S times the kind's factor for pitchers.
struct THRESHOLD {
    bool never = false;
    int32_t at_least = 0;
};

THRESHOLD scope_threshold(int32_t scope, int32_t t, double factor, bool pitching, double r) {
    auto at = [](double value) { return THRESHOLD{false, round_to_int(value)}; };
    const CALENDAR_DATE today = world_current_date();
    if (scope == 1 || scope == 19) return at(t * factor);
    if (scope == 2 || scope == 3) return at(t * r * (scope == 2 ? 0.25 : 0.75));
    if (scope == 4) return at(days_of_week_so_far() * factor * (pitching ? 2 : 0.8));
    if (scope == 5) return at(pitching ? factor * 10 : factor * 7 * 0.8);
    if (scope >= 6 && scope <= 17) {
        if (today.month + 5 == scope) return at(factor * today.day * 0.9);
        return at(factor * 25);
    }
    switch (scope) {
    case 25:
    case 26:
    case 30:
        return at(t * factor * 0.5);
    case 27:
        return at(t * factor * 0.8);
    case 28:
    case 29:
        return at(t * factor * 0.2);
    default:
        break;
    }
    if (pitching) return {true, 0};
    if (scope == 33) return at(t * factor * 0.1);
    if (scope == 34 || (scope >= 42 && scope <= 65)) return at(t * factor * 0.05);
    if ((scope >= 35 && scope <= 37) || (scope >= 39 && scope <= 41)) return at(t * factor * 0.3);
    if (scope == 38) return at(t * factor * 0.02);
    if (scope >= 66 && scope <= 74) return at(t * factor * 0.66);
    return {true, 0};
}

// The list's order: smallest first for the statistics where less is better, largest first for
// the rest; codes that name no field keep the order in which the players were found.
void sort_leaders(PTRARRAY& out, int32_t code) {
    if (code >= 800 && code <= 809) return out.sort(compare_sort_key1, 0);
    const SORT_COMPARATOR key = player_stat_comparator(code);
    if (key) out.sort(key, leader_smallest_first(code) ? 1 : 0);
}

// The club whose games count as the player's season: his last club in the league (in the
// sub-league when one is asked), else his organisation's club.
const TEAM* season_team(const PLAYER& player, const LEAGUE& league, int32_t sub_league) {
    if (sub_league >= 0)
        if (const TEAM* team =
                database_find_team(player.get_last_team_in_league(league.league_id, sub_league)))
            return team;
    return database_find_team(player.organization_id);
}

int32_t spring_games(const TEAM& team) {
    TEAM_SPLIT_RECORD record;
    team.compute_split_record(record, 2, 0, 0, nullptr);
    return record.wins + record.losses;
}

// The streak of a kind a player is listed with: among this league's streaks that go on or
// are of the year or later, the longest, the later one on equal length.
const PLAYER_STREAK* best_streak(const PLAYER& player, int32_t league_id, int32_t kind, int32_t year) {
    const PLAYER_STREAK* best = nullptr;
    for (const PLAYER_STREAK* streak : records_of<PLAYER_STREAK>(player.streaks)) {
        if (streak->league_id != league_id || streak->streak_id != kind) continue;
        if (streak->has_ended && streak->started.year < year) continue;
        if (!best || streak->value > best->value ||
            (streak->value == best->value && !streak->started.is_before(best->started)))
            best = streak;
    }
    return best;
}

} // namespace

void empty_player_list(PTRARRAY& list) {
    list.clear();
    list.free_callback = nullptr;
}

bool leader_smallest_first(int32_t code) {
    switch (code) {
    case 634:
    case 635:
    case 636:
    case 637:
    case 638:
    case 639:
    case 640:
    case 641:
    case 642:
    case 644:
    case 645:
    case 646:
    case 647:
    case 670:
    case 674:
    case 717:
        return true;
    default:
        return false;
    }
}

void LEAGUE::build_leader_list(PTRARRAY* out, int32_t code, int32_t sub_league, int32_t position,
                               int32_t kind, int32_t year, bool projected, int32_t scope) {
    empty_player_list(*out);
    const DATABASE* database = game_database();
    if (!database) return;
    const bool minor = parent_league_id != 0 || scope == 19;
    const double r = minor ? 2.7 : 3.1, s = minor ? 0.8 : 1.0;
    const bool streak = code >= 800 && code <= 809;
    const bool year_given = year != 0;
    const bool current = (!year_given || year == season_year) && !projected;
    if (!year_given && !streak) year = season_year;
    const PTRARRAY& candidates = (year_given == streak) ? database->active_players : database->players;

    for (PLAYER* player : records_of<PLAYER>(candidates)) {
        if (player->is_deleted()) continue;
        const TEAM* team = season_team(*player, *this, sub_league);
        if (!player->played_in_year(league_id, year, sub_league)) {
            const TEAM* own = database_find_team(player->organization_id);
            const bool spring_member = scope == 19 && own && own->league_id == league_id &&
                                       (sub_league < 0 || own->sub_league_id == sub_league);
            if (!(streak && !year_given) && !spring_member) continue;
        }
        int32_t t = rules_schedule_games_per_team;
        if (current && team && team->league_id == league_id)
            t = scope == 19 ? spring_games(*team) : team->record.g;

        if (streak) {
            if (kind == 1 && !player->is_rookie(league_id)) continue;
            const PLAYER_STREAK* best = best_streak(*player, league_id, code - 800, year);
            if (!best || best->value < 1) continue;
            player->sort_key1 = best->value;
            player->sort_key2 = best->has_ended ? 0 : 1;
            out->add(player);
        } else if (code >= 501 && code <= 546) {
            if (kind == 1 && !player->is_rookie(league_id)) continue;
            if (position != 0 && !player->was_primary_position_in_year(year, league_id, 0, position))
                continue;
            if (projected)
                player->project_batting_stats(league_id);
            else if (scope == 1)
                player->collect_batting_stats(year, league_id, 0, 1, sub_league, 0);
            else
                player->get_batting_stats_for_scope(scope, league_id, 0, 0, 0);
            BATTING_STATS& line = player->work_batting();
            if (line.g <= 0 && line.pa <= 0) continue;
            if (kind != 2 && batting_rate(code)) {
                const THRESHOLD need = scope_threshold(scope, t, r, false, r);
                if (need.never || line.pa < need.at_least) continue;
            }
            if (position != 0 && player->get_main_position_in_year(year, league_id, 0) != position) continue;
            if (code == 534 || code == 538 || (code >= 542 && code <= 546)) line.calculate_derived();
            if (code == 541 && scope == 1) compute_batting_war(*player, line, true);
            out->add(player);
        } else if (code >= 601 && code <= 674) {
            if (kind == 2 && !player->is_rookie(league_id)) continue;
            const int32_t relief_scope = kind == 1 ? 32 : 0;
            if (projected)
                player->project_pitching_stats(league_id);
            else if (scope == 1 && kind == 1 &&
                     (year == world_current_date().year || league_state == LEAGUE_STATE_OFFSEASON))
                player->get_pitching_stats_for_scope(32, league_id, 0, 0, 0);
            else if (scope == 1)
                player->collect_pitching_stats(year, league_id, 0, 1, sub_league, 0);
            else
                player->get_pitching_stats_for_scope(scope, league_id, 0, 0, relief_scope);
            PITCHING_STATS& line = player->work_pitching();
            if (line.g <= 0 && line.bf <= 0) continue;
            if (kind != 3) {
                if (pitching_rate(code)) {
                    const double factor = kind == 1 ? 0.33 : 1.0;
                    const int32_t games = kind == 1 && scope != 1 && scope != 19 ? t / 2 : t;
                    const THRESHOLD need = scope_threshold(scope, games, s * factor, true, r);
                    const int32_t have = scope == 2 || scope == 3 ? line.bf : line.ip;
                    if (need.never || have < need.at_least) continue;
                }
                if (kind == 1 && line.gs >= line.g / 2) continue;
            }
            if (code == 670 || code == 671 || code == 673 || code == 674) line.calculate_derived();
            out->add(player);
        } else if (code >= 701 && code <= 720) {
            player->collect_fielding_stats(year, league_id, 0, position, sub_league);
            const FIELDING_STATS& line = player->work_fielding();
            if (line.g < 1) continue;
            if (kind != 2) {
                const double f = position == 1 ? 0.15 : 0.5;
                if (fielding_rate(code) && line.g < round_to_int(t * f * s)) continue;
                if (kind == 1 && !player->is_rookie(league_id)) continue;
            }
            out->add(player);
        }
    }
    sort_leaders(*out, code);
}

void LEAGUE::get_qualified_players(PTRARRAY* out, int32_t mode, bool rookies_only, int32_t sub_league) {
    empty_player_list(*out);
    const DATABASE* database = game_database();
    if (!database) return;
    const bool minor = parent_league_id != 0;
    const double r = minor ? 2.7 : 3.1, s = minor ? 0.8 : 1.0;
    for (PLAYER* player : records_of<PLAYER>(database->players)) {
        if (player->is_deleted() || !player->played_in_league_this_year(league_id, false)) continue;
        if (rookies_only && !player->is_rookie(league_id)) continue;
        int32_t t = rules_schedule_games_per_team;
        if (const TEAM* team = database_find_team(player->get_last_team_in_league(league_id, -1)))
            t = team->record.g;
        bool qualified = true;
        if (mode == 1) {
            player->get_current_batting_stats(league_id, 0, 0, 1, sub_league);
            qualified = player->work_batting().pa >= round_to_int(t * r);
        } else if (mode == 2) {
            player->get_current_pitching_stats(league_id, 0, 0, 1, sub_league);
            qualified = player->work_pitching().ip >= round_to_int(t * s);
        }
        if (qualified && sub_league != -1) {
            player->get_current_batting_stats(league_id, 0, 0, 1, sub_league);
            player->get_current_pitching_stats(league_id, 0, 0, 1, sub_league);
            qualified = player->work_batting().g > 0 || player->work_pitching().g > 0;
        }
        if (qualified) out->add(player);
    }
}

void LEAGUE::build_spring_leader_list(PTRARRAY* out, int32_t code, int32_t position, int32_t kind) {
    empty_player_list(*out);
    const DATABASE* database = game_database();
    if (!database) return;
    for (PLAYER* player : records_of<PLAYER>(database->players)) {
        if (player->is_deleted() || !player->played_spring_training_game(league_id)) continue;
        int32_t g = rules_schedule_games_per_team;
        if (const TEAM* team = database_find_team(player->organization_id)) {
            g = spring_games(*team);
            if (g == 0) g = 20;
        }
        if (code < 547) {
            if (kind == 1 && !player->is_rookie(league_id)) continue;
            if (position != 0 && player->position != position) continue;
            player->get_batting_stats_for_scope(19, league_id, 0, 0, 0);
            const BATTING_STATS& line = player->work_batting();
            if (line.g <= 0) continue;
            const bool rate = (code >= 528 && code <= 530) || (code >= 532 && code <= 535);
            if (kind == 2 || !rate || line.pa >= round_to_int(g * 2.0)) out->add(player);
        } else if (code > 600) {
            if (kind == 2 && !player->is_rookie(league_id)) continue;
            player->get_pitching_stats_for_scope(19, league_id, 0, 0, 0);
            const PITCHING_STATS& line = player->work_pitching();
            if (line.g <= 0) continue;
            if (kind != 3) {
                const bool rate = code == 634 || code == 637 || (code >= 642 && code <= 648) || code == 670;
                const double x = kind == 1 ? 0.5 : 1.0;
                if (rate && line.ip < round_to_int(g * x * 0.5)) continue;
                if (kind == 1 && line.gs >= line.g / 2) continue;
            }
            out->add(player);
        }
    }
    sort_leaders(*out, code);
}
