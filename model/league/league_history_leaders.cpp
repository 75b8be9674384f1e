// The league's all-time lists: the best single seasons and the best careers of its history.
#include <set>

#include "database.h"
#include "league.h"
#include "league_leaders.h"
#include "number_text.h"
#include "player.h"
#include "player_records.h"
#include "player_sort_keys.h"

namespace {

bool single_season_batting_rate(int32_t code) {
    return (code >= 528 && code <= 530) || (code >= 532 && code <= 535) || code == 538 || code == 539 ||
           code == 543;
}

bool career_batting_rate(int32_t code) {
    return (code >= 528 && code <= 530) || (code >= 532 && code <= 535) || code == 538 || code == 539;
}

bool pitching_rate(int32_t code) {
    return code == 605 || code == 634 || (code >= 637 && code <= 648) || code == 670 || code == 674;
}

bool fielding_rate(int32_t code) {
    return code == 709 || code == 710 || code == 713 || code == 717 || code == 719;
}

// Season rows by amount; equal amounts keep the order the seasons were found in.
int32_t compare_row_amounts(const void* first, const void* second, int32_t reverse) {
    const double a = static_cast<const PLAYER_LEAGUE_LEADER*>(first)->amount;
    const double b = static_cast<const PLAYER_LEAGUE_LEADER*>(second)->amount;
    const int32_t order = a > b ? -1 : (a < b ? 1 : 0);
    return reverse ? -order : order;
}

void add_row(PTRARRAY& out, const PLAYER& player, int32_t year, double amount) {
    auto* row = new PLAYER_LEAGUE_LEADER();
    row->player_id = player.id;
    row->place = 255;
    row->year = int16_t(year);
    row->amount = amount;
    out.add(row);
}

} // namespace

void LEAGUE::build_single_season_leader_list(PTRARRAY* out, int32_t code, int32_t position, int32_t split) {
    out->clear();
    out->free_callback = ptrarray_delete_item<PLAYER_LEAGUE_LEADER>;
    const DATABASE* database = game_database();
    if (!database) return;
    const int32_t g = rules_schedule_games_per_team;
    const bool regular = split == 1;
    for (PLAYER* player : records_of<PLAYER>(database->players)) {
        if (player->is_deleted()) continue;
        if (code >= 701 && code <= 720) {
            std::set<int32_t> years;
            for (const BASIC_FIELDING_STATS* line : records_of<BASIC_FIELDING_STATS>(player->career_fielding))
                if (line->league_id == league_id && line->position == position) years.insert(line->year);
            const double w = position == 1 ? 0.25 : 1;
            for (int32_t year : years) {
                player->collect_fielding_stats(year, league_id, 0, position, -1);
                const FIELDING_STATS& line = player->work_fielding();
                const int32_t need = round_to_int(4 * g * w * (fielding_rate(code) ? 1 : 0.5));
                if (line.ip >= need) add_row(*out, *player, year, fielding_stat_value(line, code));
            }
            continue;
        }
        const int32_t first = player->get_first_stats_year(league_id, 0),
                      last = player->get_last_stats_year(league_id);
        if (first == 0) continue;
        for (int32_t year = first; year <= last; ++year) {
            if (code >= 501 && code <= 546) {
                if (position != 0 && !player->was_primary_position_in_year(year, league_id, 0, position))
                    continue;
                player->collect_batting_stats(year, league_id, 0, split, -1, 0);
                BATTING_STATS& line = player->work_batting();
                if (line.pa == 0) continue;
                const bool enough = single_season_batting_rate(code)
                                        ? line.pa > (regular ? round_to_int(g * 3.1) : 20)
                                        : (!regular || line.pa > round_to_int(g * 2.0));
                if (!enough) continue;
                if (code == 534 || code == 538 || code == 543) line.calculate_derived();
                if (code == 541 && regular) compute_batting_war(*player, line, true);
                add_row(*out, *player, year, player_stat_value(*player, code));
            } else if (code >= 601 && code <= 674) {
                player->collect_pitching_stats(year, league_id, 0, split, -1, 0);
                PITCHING_STATS& line = player->work_pitching();
                if (line.ip == 0) continue;
                const bool enough = pitching_rate(code)
                                        ? (regular ? line.ip >= round_to_int(g) : line.ip > 14)
                                        : (!regular || line.ip > round_to_int(g * 0.25));
                if (!enough) continue;
                if (code == 670 || code == 671 || code == 673 || code == 674) line.calculate_derived();
                add_row(*out, *player, year, player_stat_value(*player, code));
            }
        }
    }
    out->sort(compare_row_amounts, leader_smallest_first(code) ? 1 : 0);
}

void LEAGUE::build_career_leader_list(PTRARRAY* out, int32_t code, int32_t position, bool active_only,
                                      int32_t split) {
    empty_player_list(*out);
    const DATABASE* database = game_database();
    if (!database) return;
    const int32_t g = rules_schedule_games_per_team;
    const int32_t seasons = int32_t(history.size()) + 1;
    const int32_t history_entries = history.empty() ? 1 : int32_t(history.size());
    const bool postseason = split == 21;
    for (PLAYER* player : records_of<PLAYER>(active_only ? database->active_players : database->players)) {
        if (player->is_deleted() || (active_only && player->retired)) continue;
        if (!player->ever_played_in_league(league_id)) continue;
        if (code >= 501 && code <= 546) {
            const int32_t need =
                std::min(std::max(round_to_int(3.1 * (seasons * g / 4)), round_to_int(3.1 * g)), 20 * g);
            player->get_career_batting_stats(league_id, split, position, 0, 0);
            const BATTING_STATS& line = player->work_batting();
            if (line.g <= 0) continue;
            if (career_batting_rate(code) && line.pa < (postseason ? 40 : need)) continue;
        } else if (code >= 601 && code <= 674) {
            const int32_t need = std::min(std::max(seasons * g / 4, round_to_int(g)), round_to_int(5.0 * g));
            player->get_career_pitching_stats(league_id, split, 0, 0);
            const PITCHING_STATS& line = player->work_pitching();
            if (line.g <= 0) continue;
            if (pitching_rate(code) && line.ip < (postseason ? 30 : need)) continue;
        } else if (code >= 701 && code <= 720) {
            const double w = position == 1 ? 0.25 : 1;
            const int32_t need = std::min(round_to_int(g * 4 * w * history_entries), round_to_int(4000 * w));
            player->get_career_fielding_stats(league_id, position, 0);
            const FIELDING_STATS& line = player->work_fielding();
            if (line.g <= 0 || line.ip < round_to_int(need * 0.5)) continue;
        } else {
            continue;
        }
        out->add(player);
    }
    if (const SORT_COMPARATOR key = player_stat_comparator(code))
        out->sort(key, leader_smallest_first(code) ? 1 : 0);
}
