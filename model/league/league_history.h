#pragma once
// LEAGUE_HISTORY is a league's record of one finished season: the statistics totals of each
// sub-league, the award winners, the playoff format and its results, the structure the season
// was played in and the Hall of Fame vote of that year. The league keeps one per season in its
// history list; league-relative statistics of past seasons are rated against it.
#include <cstdint>
#include <vector>

#include "batting_stats.h"
#include "data_device.h"
#include "fielding_stats.h"
#include "league_records.h"
#include "league_structure.h"
#include "linear_weights.h"
#include "pitching_stats.h"
#include "playoff_series.h"
#include "qelm_string.h"

class FIELD_WALK;
class PTRARRAY;

constexpr int32_t HISTORY_PLAYOFF_ROUNDS = 50;
constexpr int32_t HISTORY_ALL_STARS = 50;

class LEAGUE_HISTORY : public DATA_DEVICE_CLIENT {
public:
    // An entry of the league with that id (0: none). With a league it takes a copy of that
    // league's current structure.
    explicit LEAGUE_HISTORY(int32_t league_id_value = 0);

    int32_t league_id = 0;
    int32_t year = 0;
    // Per sub-league (index 0 and 1).
    BATTING_STATS batting_totals[2];
    PITCHING_STATS pitching_totals[2];
    FIELDING_STATS fielding_totals[2];
    int32_t best_hitter_id[2] = {}; // most valuable player
    int32_t best_pitcher_id[2] = {};
    int32_t best_rookie_id[2] = {};
    int32_t custom_award_id[2] = {};
    int32_t best_reliever_id[2] = {};
    int32_t best_manager_id[2] = {}; // never filled nor stored; the history export writes it
    int32_t best_fielder_id[2][10] = {};
    int32_t best_hitter_by_position_id[2][11] = {};
    int32_t all_star_ids[2][HISTORY_ALL_STARS] = {}; // in the order they were chosen
    FIELDING_STATS fielding_by_position[10];

    // The playoffs of that season.
    int16_t best_of[HISTORY_PLAYOFF_ROUNDS] = {};
    QELM_STRING round_names[HISTORY_PLAYOFF_ROUNDS];
    int16_t max_round = 0, play_off_mode = 0, round = 0, num_wild_cards = 0;
    uint8_t split_season = 0, allstar_winner_homefield = 0;
    int32_t winner = 0;
    int32_t allstar_winner = 0;
    std::vector<PLAYOFF_SERIES> playoff_series;
    std::vector<SUB_LEAGUE> sub_leagues; // the structure of that season, kept as it was
    std::vector<HOF_VOTE> hof_votes;

    // The season's run values; kept in memory only.
    LINEAR_WEIGHTS woba_weights;

    // Copies the sub-leagues, divisions and team ids of its league (found in the loaded world);
    // nothing when the league is not found.
    void copy_league_structure();
    // Computed from both sub-leagues' batting totals at the season's run level on first use.
    const LINEAR_WEIGHTS& get_woba_constants();
    const LINEAR_WEIGHTS& get_woba_weights() { return get_woba_constants(); }
    // Both sub-leagues' batting totals in one line, and their ERA (0 without innings).
    BATTING_STATS league_batting() const;
    double league_era() const;
    // Runs per out of both sub-leagues' pitching, or the default level without innings.
    double runs_per_out() const;

    // The teams of that season's structure (the list is cleared first; a bad position gives none).
    void get_sub_league_teams(PTRARRAY& list, int32_t sub_league) const;
    void get_division_teams(PTRARRAY& list, int32_t sub_league, int32_t division) const;

    // No stored entry is shorter: ids, award winners, playoff rounds with empty names, counts.
    static constexpr int64_t smallest_stored_size =
        8 + 2 * 4 * 44 + 50 * 2 + 50 * 4 + 4 * 2 + 1 + 4 + 4 + 1 + 4 + 4;

    bool walk_fields(FIELD_WALK& walk);
    // Read against league_data_version; the writer writes the newest layout.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
};
