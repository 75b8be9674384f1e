#pragma once
// Stand-in for the league, team and park records that the league-relative statistics read:
// league totals of the current season and of history entries, the season's run values, the
// sub-leagues' designated-hitter rule and a team's home park and sub-league. The world, league
// and team records take this over once they exist; until then the game (and tests) fill it.
#include <cstdint>
#include <vector>

#include "batting_stats.h"
#include "fielding_stats.h"
#include "linear_weights.h"
#include "pitching_stats.h"

// The ballpark factors the statistics read (1.0 neutral).
struct PARK_FACTORS {
    double avg = 1.0, avg_l = 1.0, avg_r = 1.0;
    double d = 1.0, t = 1.0;
    double hr = 1.0, hr_l = 1.0, hr_r = 1.0;
};

// One finished season of a league, per sub-league (two) and per position (index 1..9).
struct STANDIN_LEAGUE_HISTORY {
    int16_t year = 0;
    BATTING_STATS batting_totals[2];
    PITCHING_STATS pitching_totals[2];
    FIELDING_STATS fielding_totals[10];
    double runs_per_out = DEFAULT_HISTORY_RUNS_PER_OUT;
    LINEAR_WEIGHTS weights;

    // The season's run values, computed from both sub-leagues' batting totals on first use.
    const LINEAR_WEIGHTS& get_linear_weights();
};

struct STANDIN_LEAGUE {
    int32_t league_id = 0;
    int16_t season_year = 0;
    int32_t games_per_team = 162;
    int32_t sub_league_count = 1;
    bool sub_league_dh[2] = {false, false};
    BATTING_STATS batting_totals;
    PITCHING_STATS pitching_totals;
    FIELDING_STATS fielding_totals[10];
    LINEAR_WEIGHTS weights;
    std::vector<STANDIN_LEAGUE_HISTORY> history;

    // Runs allowed over outs pitched, or the early-season figure before 51 innings.
    double runs_per_out() const;
    // The current season's run values, computed on first use (or when forced).
    const LINEAR_WEIGHTS& get_linear_weights(bool force = false);
    STANDIN_LEAGUE_HISTORY* find_by_key(int32_t year);
};

struct STANDIN_TEAM {
    int32_t team_id = 0;
    bool has_park = false;
    PARK_FACTORS park;
    int32_t sub_league = 0; // the same in every season

    double get_park_factor(const BATTING_STATS& totals) const;
};

// The loaded game as the statistics see it; null when no game is loaded.
struct STANDIN_WORLD {
    std::vector<STANDIN_LEAGUE> leagues; // the world's order: the first is the first league
    std::vector<STANDIN_TEAM> teams;

    STANDIN_LEAGUE* get_league_by_id(int32_t league_id);
    STANDIN_TEAM* get_team(int32_t team_id);
};

extern STANDIN_WORLD* standin_world;

// The league figures a record is rated against, looked up as the league and team records will.
BATTING_LEAGUE_CONTEXT find_batting_league_context(const BATTING_STATS& record);
PITCHING_LEAGUE_CONTEXT find_pitching_league_context(const PITCHING_STATS& record);
FIELDING_LEAGUE_CONTEXT find_fielding_league_context(const FIELDING_STATS& record);
