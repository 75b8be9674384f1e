// The blend of a ratings value with the value a player earned over his last three seasons, each
// season weighed by the world's percentages and by how much he played in it.
#include <algorithm>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "world.h"

namespace {

constexpr int32_t level_default_values[12] = {0, 1400, 1150, 900, 750, 600, 500, 500, 1200, 700, 580, 400};

// This season, last season, two seasons ago and the ratings, adding up to 100.
void world_weights(int32_t out[4]) {
    static constexpr int32_t defaults[4] = {40, 15, 5, 40};
    WORLD* world = game_world();
    int32_t own[4] = {defaults[0], defaults[1], defaults[2], defaults[3]};
    int32_t* stored = world ? world->stats_weights : own;
    int32_t sum = stored[0] + stored[1] + stored[2] + stored[3];
    if (sum < 1) {
        std::copy(defaults, defaults + 4, stored);
        sum = 100;
    }
    for (int32_t i = 0; i < 4; ++i)
        out[i] = sum == 100 ? stored[i] : round_to_int(stored[i] * 100.0 / sum);
}

struct SEASON_VALUE {
    double value = 0; // playing-time-weighted mean of the level values
    double time = 0;  // plate appearances or innings
};

} // namespace

int16_t PLAYER::blend_value_with_stats(int32_t ratings_value, bool recompute, bool headline) {
    bool& computed = headline ? stats_value_computed : pitching_stats_value_computed;
    int32_t& part_sum = headline ? stats_part_sum : pitching_stats_part_sum;
    // The ratings keep what the seasons leave of 100, the same share on the first blend and on
    // every repeat (the world's weights may round to a total other than 100), so that a value
    // never depends on how often it was blended.
    auto blend = [&] {
        return int16_t(round_to_int((100 - values.stats_mod) * ratings_value / 100.0) + part_sum);
    };
    if (!recompute && computed) return blend();
    computed = true;

    int32_t weights[4];
    world_weights(weights);

    // The latest season and the playing time that counts as a full one.
    const LEAGUE* league = database_contract_league(league_id);
    int32_t latest = world_current_date().get_year();
    double threshold = position == 1 ? 150 : 500;
    if (league) {
        latest = league->season_year;
        if (league->league_state <= 1) --latest;
        threshold = position == 1 ? league->rules_schedule_games_per_team
                                  : 3.0 * league->rules_schedule_games_per_team;
    }
    if (position == 1 && get_pitcher_role_class(0, false) < 3) threshold *= 0.75;

    auto season_value = [&](int32_t year) {
        SEASON_VALUE season;
        double weighted = 0;
        // The levels he has a regular-season line at that year: most players have one or none, and
        // each level below totals a whole record.
        uint32_t levels = 0;
        const PTRARRAY& lines = position != 1 ? career_batting : career_pitching;
        for (int32_t i = 0; i < lines.get_length(); ++i) {
            int32_t line_year, split, level;
            if (position != 1) {
                const auto* line = static_cast<const BASIC_BATTING_STATS*>(lines.get(i));
                line_year = line->year, split = line->split_id, level = line->level_id;
            } else {
                const auto* line = static_cast<const BASIC_PITCHING_STATS*>(lines.get(i));
                line_year = line->year, split = line->split_id, level = line->level_id;
            }
            if (line_year == year && split == 1 && level >= 1 && level <= 11) levels |= 1u << level;
        }
        for (int32_t level = 1; level <= 11; ++level) {
            if (!(levels & (1u << level))) continue;
            if (position != 1) {
                BATTING_STATS totals;
                int32_t line_league = 0;
                for (int32_t i = 0; i < career_batting.get_length(); ++i) {
                    const auto* line = static_cast<const BASIC_BATTING_STATS*>(career_batting.get(i));
                    if (line->year != year || line->split_id != 1 || line->level_id != level) continue;
                    totals.add_basic(*line);
                    line_league = line->league_id;
                }
                if (totals.pa <= 0) continue;
                totals.compute_derived_stats();
                int32_t at = get_main_position_in_year(year, 0, 0);
                BATTING_STATS league_line;
                const LEAGUE* facts = database_find_league(line_league);
                const bool found = facts != nullptr;
                if (const LEAGUE_HISTORY* season = found ? facts->find_by_key(year) : nullptr)
                    league_line = season->league_batting();
                const double r =
                    std::clamp(batting_run_value(totals, at, league_line) * 600 / totals.pa, -50.0, 100.0);
                const int32_t column = at == 10 ? 3 : at;
                int32_t base = level_default_values[level];
                if (found && column >= 0 && column < 13 && facts->group_avg_overall[column] > 0)
                    base = round_to_int(0.75 * facts->group_avg_overall[column]);
                weighted += round_to_int(base * (1 + r / 100)) * double(totals.pa);
                season.time += totals.pa;
            } else {
                PITCHING_STATS totals;
                int32_t line_league = 0;
                for (int32_t i = 0; i < career_pitching.get_length(); ++i) {
                    const auto* line = static_cast<const BASIC_PITCHING_STATS*>(career_pitching.get(i));
                    if (line->year != year || line->split_id != 1 || line->level_id != level) continue;
                    totals.add_basic(*line);
                    line_league = line->league_id;
                }
                const double innings = totals.ip + totals.ipf / 3.0;
                if (innings <= 0) continue;
                totals.compute_fip(3.2, 0, 1.0);
                const LEAGUE* facts = database_find_league(line_league);
                const bool found = facts != nullptr;
                const bool reliever = role == 12 || role == 13;
                double replacement_era = 5.2;
                if (found) {
                    // A season the league keeps no line for counts as an ERA of 4.2.
                    const LEAGUE_HISTORY* season = facts->find_by_key(year);
                    double era = season ? season->league_era() : 4.2;
                    if (era == 0) era = 4.2;
                    replacement_era = era + 1;
                }
                const double above = innings / 9 * (replacement_era - totals.fip);
                const double r = std::clamp(above / innings * 230, -50.0, 100.0);
                const int32_t column = (reliever && headline) ? 12 : 11;
                int32_t base;
                if (found && facts->group_avg_overall[column] > 0)
                    base = round_to_int(0.75 * facts->group_avg_overall[column]);
                else
                    base = round_to_int(level_default_values[level] * (reliever && headline ? 0.7 : 1.0));
                weighted += round_to_int(base * (1 + r / 100)) * innings;
                season.time += innings;
            }
        }
        if (season.time > 0) season.value = weighted / season.time;
        return season;
    };

    SEASON_VALUE seasons[3];
    for (int32_t k = 0; k < 3; ++k) {
        if (weights[k] < 1) continue;
        seasons[k] = season_value(latest - k);
        if (threshold > 0 && seasons[k].time < threshold) {
            const int32_t share = round_to_int(weights[k] * (1 - seasons[k].time / threshold));
            weights[k] -= share;
            weights[k + 1] += share;
        }
    }

    values.stats_mod = int16_t(weights[0] + weights[1] + weights[2]);
    part_sum = 0;
    for (int32_t k = 0; k < 3; ++k)
        part_sum += round_to_int(weights[k] * seasons[k].value / 100);
    const int16_t stored = int16_t(round_to_int(1.1 * part_sum));
    if (headline)
        values.stats_value = stored;
    else
        values.pitching_stats_value = stored;
    return blend();
}

void PLAYER::take_stored_stats_parts() {
    // The file keeps each part as 1.1 times the part sum, rounded; dividing by 1.1 and rounding
    // gives the sum back exactly. A part that was 0 when saved stays 0 (a player made before his
    // first season keeps it so while the game stays open, too).
    stats_part_sum = round_to_int(values.stats_value / 1.1);
    pitching_stats_part_sum = round_to_int(values.pitching_stats_value / 1.1);
    stats_value_computed = pitching_stats_value_computed = true;
}
