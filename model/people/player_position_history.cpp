// The positions a player's statistics say he played (in a season, in a historical season, as his
// main job), and the averages of his historical fielding factors the historical ratings read.
#include "player.h"

#include "player_records.h"

namespace {

// Factor columns of a historical fielding-rating entry.
enum REAL_FACTOR : int32_t {
    FACTOR_RANGE = 0,
    FACTOR_ALTERNATIVE_RANGE,
    FACTOR_OUTFIELD_ARM,
    FACTOR_CATCHER_ARM,
    FACTOR_CATCHER_ABILITY,
    FACTOR_ERROR
};

// The games-weighted mean of one factor over the seasons the mode selects (2: all, else year
// within year - mode .. year + mode) and positions from..to; 1.0 without games.
double average_factor(const PTRARRAY& list, int32_t year, int32_t mode, int32_t from, int32_t to,
                      int32_t factor, int32_t& games) {
    double sum = 0;
    games = 0;
    for (int32_t i = 0; i < list.get_length(); ++i) {
        const auto* entry = static_cast<const REAL_FIELDING_RATINGS*>(list.get(i));
        if (!entry || entry->position < from || entry->position > to) continue;
        if (mode != 2 && (entry->year < year - mode || entry->year > year + mode)) continue;
        sum += entry->ratings[factor] * entry->code;
        games += entry->code;
    }
    return games > 0 ? sum / games : 1.0;
}

} // namespace

int32_t PLAYER::get_position_with_most_games_in_year(int32_t year) const {
    int32_t games[10] = {};
    for (int32_t i = 0; i < career_fielding.get_length(); ++i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(career_fielding.get(i));
        if (line && line->year == year && line->position >= 1 && line->position <= 9)
            games[line->position] += line->g;
    }
    int32_t result = position, most = 0;
    for (int32_t p = 1; p <= 9; ++p)
        if (games[p] > most) {
            most = games[p];
            result = p;
        }
    return result;
}

int32_t PLAYER::get_real_primary_position(int32_t year) const {
    int32_t result = 0, most = 0;
    for (int32_t i = real_career_fielding.get_length() - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(real_career_fielding.get(i));
        if (line && line->year == year && line->g > most) {
            most = line->g;
            result = line->position;
        }
    }
    return most > 0 ? result : get_best_position(false);
}

bool PLAYER::was_primary_position_in_year(int32_t year, int32_t league, int32_t team,
                                          int32_t at_position) const {
    const BASIC_FIELDING_STATS* best = nullptr;
    for (int32_t i = career_fielding.get_length() - 1; i >= 0; --i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(career_fielding.get(i));
        if (!line) continue;
        if (line->year < year) break;
        if (line->year != year || (league != 0 && line->league_id != league) ||
            (team != 0 && line->team_id != team))
            continue;
        // Among equals the record nearer the start of the list wins.
        if (!best || line->g >= best->g) best = line;
    }
    if (best) return best->position == at_position;
    if (at_position == 0) return true;
    if (at_position != 1) return false;
    for (int32_t i = 0; i < career_pitching.get_length(); ++i) {
        const auto* line = static_cast<const BASIC_PITCHING_STATS*>(career_pitching.get(i));
        if (line && line->year == year && (team == 0 || line->team_id == team) && line->g > 5) return true;
    }
    return false;
}

double PLAYER::average_real_range_factor(int32_t year, int32_t at_position, int32_t mode,
                                         int32_t& games) const {
    if (mode == 1)
        return average_factor(real_fielding_ratings, year, 0, at_position, at_position,
                              FACTOR_ALTERNATIVE_RANGE, games);
    return average_factor(real_fielding_ratings, year, mode, at_position, at_position, FACTOR_RANGE, games);
}

double PLAYER::average_real_catcher_ability_factor(int32_t year, int32_t mode, int32_t& games) const {
    return average_factor(real_fielding_ratings, year, mode, 2, 2, FACTOR_CATCHER_ABILITY, games);
}

double PLAYER::average_real_catcher_arm_factor(int32_t year, int32_t mode, int32_t& games) const {
    return average_factor(real_fielding_ratings, year, mode, 2, 2, FACTOR_CATCHER_ARM, games);
}

double PLAYER::average_real_outfield_arm_factor(int32_t year, int32_t mode, int32_t& games) const {
    return average_factor(real_fielding_ratings, year, mode, 7, 9, FACTOR_OUTFIELD_ARM, games);
}

double PLAYER::average_real_error_factor(int32_t year, int32_t at_position, int32_t mode,
                                         int32_t& games) const {
    return average_factor(real_fielding_ratings, year, mode, at_position, at_position, FACTOR_ERROR, games);
}
