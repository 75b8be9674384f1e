#pragma once
// The league figures a statistics line is rated against: the current season's totals and run
// values from the league record, a past season's from the league's history entry of that year,
// and the park factor of the line's team from the team's home park.
#include <cstdint>

#include "batting_stats.h"
#include "fielding_stats.h"
#include "linear_weights.h"
#include "park.h"
#include "pitching_stats.h"

class LEAGUE;
class TEAM;

// The league of a statistics line, or the world's first league when the line names none the
// world has (the line then takes that league's id); null without a loaded game or leagues.
LEAGUE* find_record_league(int32_t& league_id);

// The park factors of the team's home park; neutral when the team or its park is unknown.
PARK_FACTORS team_park_factors(int32_t team_id);

BATTING_LEAGUE_CONTEXT find_batting_league_context(const BATTING_STATS& record);
PITCHING_LEAGUE_CONTEXT find_pitching_league_context(const PITCHING_STATS& record);
FIELDING_LEAGUE_CONTEXT find_fielding_league_context(const FIELDING_STATS& record);
