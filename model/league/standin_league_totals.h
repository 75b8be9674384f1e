#pragma once
// Stand-in for the league history entries and the team parks that the league-relative statistics
// read: a league's totals of finished seasons, with their run values, and a team's home park and
// sub-league. The current season's totals and run values are the league record's own (LEAGUE,
// found through the world); the history entries and the team records take the rest over once
// they exist; until then the game (and tests) fill it.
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
    int32_t league_id = 0;
    int16_t year = 0;
    BATTING_STATS batting_totals[2];
    PITCHING_STATS pitching_totals[2];
    FIELDING_STATS fielding_totals[10];
    double runs_per_out = DEFAULT_HISTORY_RUNS_PER_OUT;
    LINEAR_WEIGHTS weights;

    // The season's run values, computed from both sub-leagues' batting totals on first use.
    const LINEAR_WEIGHTS& get_linear_weights();
};

struct STANDIN_TEAM {
    int32_t team_id = 0;
    bool has_park = false;
    PARK_FACTORS park;
    int32_t sub_league = 0; // the same in every season

    double get_park_factor(const BATTING_STATS& totals) const;
};

// What the statistics read beyond the loaded game's leagues; null when there is nothing more.
struct STANDIN_WORLD {
    std::vector<STANDIN_LEAGUE_HISTORY> history; // every league's finished seasons
    std::vector<STANDIN_TEAM> teams;

    STANDIN_LEAGUE_HISTORY* find_history(int32_t league_id, int32_t year);
    STANDIN_TEAM* get_team(int32_t team_id);
};

extern STANDIN_WORLD* standin_world;

class LEAGUE;
// The league of a statistics line, or the world's first league when the line names none the
// world has (the line then takes that league's id); null without a loaded game or leagues.
LEAGUE* find_record_league(int32_t& league_id);

// The league figures a record is rated against, looked up as the league and team records will.
BATTING_LEAGUE_CONTEXT find_batting_league_context(const BATTING_STATS& record);
PITCHING_LEAGUE_CONTEXT find_pitching_league_context(const PITCHING_STATS& record);
FIELDING_LEAGUE_CONTEXT find_fielding_league_context(const FIELDING_STATS& record);
