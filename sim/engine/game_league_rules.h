#pragma once
// The league values the engine reads while it plays, gathered in one place: the league record
// keeps most of them; the few it has no field for yet take the neutral value a new league has.
#include <cstdint>

class LEAGUE;

struct GAME_LEAGUE_RULES {
    int32_t linked_amateur_league_id = 0;
    bool historical = false;
    int32_t historical_season_year = 0;
    bool rating_based_baseline = false;
    bool plain_home_run_cap = false;
    bool morale_effects = false;
    int32_t level = 1;
    int32_t season_year = 2015;
    double pitch_count_factor = 1.0;
    double hit_modifier = 1.0, home_run_modifier = 1.0, doubles_modifier = 1.0, triples_modifier = 1.0;
    double babip_setting = 0.3;
    // Injuries and weather: the pitch-count allowance behind the tired pitcher's injury risk,
    // whether career-ending injuries happen, and the switch that keeps games from rain-outs.
    int32_t pitch_count_allowance = 0;
    bool career_ending_injuries = true;
    bool no_rain_outs = false;
};

GAME_LEAGUE_RULES game_league_rules(const LEAGUE* league);
