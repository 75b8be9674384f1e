// Single numbers made from a player's statistics: batting wins above replacement with the
// positional run adjustment, summed wins over seasons, the similarity of two careers, the team
// and league he is most associated with, and his zone rating with a team this season.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "team.h"
#include "world.h"

namespace {

bool matches(int64_t filter, int64_t value) {
    return filter == 0 || filter == value;
}

// Runs per full season of innings at a position, against the average position: catchers and
// shortstops are worth more in the field than first basemen and corner outfielders.
double positional_factor(int32_t position) {
    switch (position) {
    case 2:
        return 12.5;
    case 3:
        return -12.5;
    case 6:
        return 7.5;
    case 7:
    case 9:
        return -7.5;
    case 4:
    case 5:
    case 8:
        return 2.5;
    default:
        return 0;
    }
}

// Whether the world keeps career fielding records at that level.
bool keeps_career_fielding(int32_t level) {
    const WORLD* world = game_world();
    if (!world) return true;
    return world->keep_career_fielding == 2 || (world->keep_career_fielding == 1 && level < 2);
}

double war_without_adjustment(BATTING_STATS& record) {
    if (record.pa <= 0) return 0;
    record.calculate_derived();
    return (record.batting_runs + record.stolen_base_runs + record.pa * 20.0 / 600) / 10;
}

// The id with the largest score of a list of (id, score) entries; equal scores keep the first.
struct SCORE_ENTRY {
    int32_t id;
    double score;
};
double& score_of(std::vector<SCORE_ENTRY>& entries, int32_t id) {
    for (SCORE_ENTRY& entry : entries)
        if (entry.id == id) return entry.score;
    entries.push_back({id, 0});
    return entries.back().score;
}
int32_t best_entry(const std::vector<SCORE_ENTRY>& entries) {
    const SCORE_ENTRY* best = nullptr;
    for (const SCORE_ENTRY& entry : entries)
        if (!best || entry.score > best->score) best = &entry;
    return best ? best->id : 0;
}

int32_t fallback_id(int32_t current, int32_t last) {
    if (current > 0) return current;
    return last > 0 ? last : 0;
}

// The similarity term of a position: how far apart in defensive weight two positions are.
int32_t position_weight(int32_t position) {
    static const int32_t weights[] = {0, 500, 240, 12, 132, 84, 168, 40, 65, 48};
    return position >= 1 && position <= 9 ? weights[position] : 0;
}

int32_t counter_term(int64_t a, int64_t b, int32_t divisor) {
    return int32_t(std::llabs((a - b) / divisor));
}

} // namespace

double compute_batting_war(PLAYER& player, BATTING_STATS& record, bool with_positional_adjustment) {
    if (record.pa <= 0) return 0;
    record.calculate_derived();
    const double adjustment =
        with_positional_adjustment
            ? player.get_positional_adjustment(record.year, record.league_id, record.team_id, record.level_id)
            : 0;
    record.war = (adjustment + record.batting_runs + record.stolen_base_runs + record.pa * 20.0 / 600) / 10;
    return record.war;
}

double PLAYER::get_positional_adjustment(int32_t year, int32_t league, int32_t team, int32_t level) const {
    double runs = 0, zone_runs = 0;
    int32_t starts = 0;
    for (int32_t i = career_fielding.get_length() - 1; i >= 0; --i) {
        const auto* line = career_fielding.get_as<BASIC_FIELDING_STATS>(i);
        if (!line || !matches(year, line->year) || !matches(league, line->league_id) ||
            !matches(team, line->team_id) || !matches(level, line->level_id) ||
            (line->split_id != 1 && line->split_id != 0))
            continue;
        runs += positional_factor(line->position) * (line->ip + line->ipf / 3.0) / 1458;
        starts += line->gs;
        FIELDING_STATS rated;
        rated.add_basic(*line);
        rated.calculate_derived();
        zone_runs += rated.zr;
    }
    const LEAGUE* own = database_find_league(league);
    if (!(starts > 0 || (own && own->season_year == year) || keeps_career_fielding(level))) return 0;
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(career_batting))
        if (matches(year, line->year) && matches(league, line->league_id) && matches(team, line->team_id) &&
            matches(level, line->level_id) && (line->split_id == 1 || line->split_id == 0))
            starts -= line->gs;
    double result = zone_runs + runs;
    // Starts at bat beyond the starts in the field were made as the designated hitter.
    if (starts < 0) result += starts * 17.5 / 162;
    return result;
}

double PLAYER::sum_batting_war(int32_t year, int32_t league, int32_t level, int32_t team) {
    if (league == 0 && team != 0) {
        const TEAM* own = database_find_team(team);
        if (!own) return 0;
        league = own->league_id;
    }
    double sum = 0;
    for (int32_t i = career_batting.get_length() - 1; i >= 0; --i) {
        const auto* line = career_batting.get_as<BASIC_BATTING_STATS>(i);
        if (!line || line->split_id != 1 || !matches(year, line->year) || !matches(league, line->league_id) ||
            !matches(level, line->level_id) || !matches(team, line->team_id))
            continue;
        BATTING_STATS record;
        record.add_basic(*line);
        sum += compute_batting_war(*this, record, true);
    }
    return sum;
}

double PLAYER::sum_pitching_war(int32_t year, int32_t league, int32_t level, int32_t team) {
    if (league == 0 && team != 0) {
        const TEAM* own = database_find_team(team);
        if (!own) return 0;
        league = own->league_id;
    }
    double sum = 0;
    for (int32_t i = career_pitching.get_length() - 1; i >= 0; --i) {
        const auto* line = career_pitching.get_as<BASIC_PITCHING_STATS>(i);
        if (!line || line->split_id != 1 || !matches(year, line->year) || !matches(league, line->league_id) ||
            !matches(level, line->level_id) || !matches(team, line->team_id))
            continue;
        PITCHING_STATS record;
        record.add_basic(*line);
        record.calculate_derived();
        sum += record.war;
    }
    return sum;
}

void PLAYER::compute_similarity_score(PLAYER& other, int32_t league, int32_t max_age) {
    stats_count = 0;
    if (&other == this || (position == 1) != (other.position == 1)) return;
    int32_t sum = 0;
    if (position != 1) {
        const BATTING_STATS b = other.work_batting();
        get_career_batting_stats(league, 1, 0, 0, max_age);
        const BATTING_STATS& a = work_batting();
        sum = counter_term(a.g, b.g, 20) + counter_term(a.ab, b.ab, 75) + counter_term(a.r, b.r, 10) +
              counter_term(a.h, b.h, 15) + counter_term(a.d, b.d, 5) + counter_term(a.t, b.t, 4) +
              counter_term(a.hr, b.hr, 2) + counter_term(a.rbi, b.rbi, 10) + counter_term(a.bb, b.bb, 25) +
              counter_term(a.k, b.k, 150) + counter_term(a.sb, b.sb, 20);
        for (double difference : {a.avg - b.avg, a.obp - b.obp, a.slg - b.slg})
            sum += round_to_int(std::fabs(difference) * 500);
        const int32_t own_position = get_main_position(league, max_age);
        sum += std::abs(position_weight(other.main_position) - position_weight(own_position));
    } else {
        const PITCHING_STATS b = other.work_pitching();
        get_career_pitching_stats(league, 1, 0, 0);
        const PITCHING_STATS& a = work_pitching();
        auto reliever = [](const PITCHING_STATS& p) { return p.g > 0 && double(p.g - p.gs) / p.g > 0.5; };
        const bool relievers = reliever(a) && reliever(b);
        const int32_t wins = std::abs(a.w - b.w), losses = counter_term(a.l, b.l, 2);
        int32_t pct = std::min(100, round_to_int(std::fabs(a.winp - b.winp) * 500));
        if (relievers) pct /= 2;
        pct = std::min(pct, round_to_int((wins + std::abs(a.l - b.l) / 2) * 1.5));
        sum = wins + losses + pct + std::min(100, round_to_int(std::fabs(a.era - b.era) * 50)) +
              counter_term(a.g, b.g, 10) + counter_term(a.gs, b.gs, 20) + counter_term(a.ip, b.ip, 50) +
              counter_term(a.ha, b.ha, 30) + counter_term(a.k, b.k, 40) + counter_term(a.bb, b.bb, 15) +
              counter_term(a.sho, b.sho, 5) + counter_term(a.s, b.s, 3);
        if (throws != other.throws) sum += relievers ? 25 : 10;
    }
    stats_count = std::max(0, 1000 - sum);
}

int32_t PLAYER::get_main_team(int32_t league) const {
    std::vector<SCORE_ENTRY> entries;
    // A season with a farm club counts one point, so that the big-league club wins unless the
    // farm seasons are many.
    auto affiliate = [](int32_t team_id) {
        const TEAM* team = database_find_team(team_id);
        return team && team->parent_team_id != 0;
    };
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(career_batting)) {
        if (!matches(league, line->league_id)) continue;
        double& score = score_of(entries, line->team_id);
        if (affiliate(line->team_id)) {
            score += 1;
            continue;
        }
        BATTING_STATS record;
        record.add_basic(*line);
        score += line->g + war_without_adjustment(record) * 10;
    }
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(career_pitching)) {
        if (!matches(league, line->league_id)) continue;
        double& score = score_of(entries, line->team_id);
        if (affiliate(line->team_id)) {
            score += 1;
            continue;
        }
        PITCHING_STATS record;
        record.add_basic(*line);
        record.calculate_derived();
        score += line->g + 5.0 * line->w + 10 * record.war + line->s;
    }
    return entries.empty() ? fallback_id(team_id, last_team_id) : best_entry(entries);
}

int32_t PLAYER::get_main_league() const {
    std::vector<SCORE_ENTRY> entries;
    auto major = [](int32_t league_id) {
        const LEAGUE* league = database_find_league(league_id);
        return league && league->league_level == 1;
    };
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(career_batting)) {
        BATTING_STATS record;
        record.add_basic(*line);
        score_of(entries, line->league_id) +=
            line->g + (major(line->league_id) ? war_without_adjustment(record) : 0) * 10;
    }
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(career_pitching)) {
        double war = 0;
        if (major(line->league_id)) {
            PITCHING_STATS record;
            record.add_basic(*line);
            record.calculate_derived();
            war = record.war;
        }
        score_of(entries, line->league_id) += line->g + 5.0 * line->w + 10 * war + line->s;
    }
    return entries.empty() ? fallback_id(league_id, last_league_id) : best_entry(entries);
}

int32_t PLAYER::get_league_in_year(int32_t year) const {
    int32_t best = -1, result = 0;
    for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(career_batting))
        if (line->year == year && line->split_id == 1 && line->g > best) {
            best = line->g;
            result = line->league_id;
        }
    for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(career_pitching))
        if (line->year == year && line->split_id == 1 && line->g > best) {
            best = line->g;
            result = line->league_id;
        }
    return best >= 0 ? result : fallback_id(league_id, last_league_id);
}

double PLAYER::get_season_zone_rating_with_team(int32_t with_team_id) const {
    const TEAM* team = database_find_team(with_team_id);
    const LEAGUE* league = team ? database_find_league(team->league_id) : nullptr;
    if (!league) return 0;
    FIELDING_STATS total;
    for (const BASIC_FIELDING_STATS* line : records_of<BASIC_FIELDING_STATS>(career_fielding))
        if (line->year == league->season_year && line->team_id == with_team_id &&
            (line->split_id == 1 || line->split_id == 0))
            total.add_basic(*line);
    if (total.g == 0) return 0;
    total.calculate_derived();
    return total.zr;
}
