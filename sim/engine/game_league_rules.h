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
    // The era's habits of the computer manager (see era_manager_rules): how freely relievers
    // are used (-2..3), how the closer is used (-2..2), the pitch-cap adjustment (2 down to -1),
    // how long a pitcher is left in (-2..2) and how freely pitchers are pinch-hit for (-2..2);
    // the reference of a pitcher's overall value for the tiring test (0: none).
    int32_t relief_usage_level = 2, era_closer_rule = 2, era_hook_adjust = -1, era_pitcher_stay_rule = 2,
            era_pinch_hit_rule = 2;
    int32_t overall_value_reference = 0;
};

// The manager's era values of a season: a historical league plays by its year, any other by
// the modern row.
void era_manager_rules(GAME_LEAGUE_RULES& rules, bool historical, int32_t season_year);

GAME_LEAGUE_RULES game_league_rules(const LEAGUE* league);
