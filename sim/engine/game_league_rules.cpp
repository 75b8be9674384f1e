#include "game_league_rules.h"

#include <iterator>

#include "league.h"

namespace {

// From the first season of each era on: relief usage, closer rule, hook adjustment, stay rule,
// pinch-hit rule. The last row is the modern game.
struct ERA_ROW {
    int32_t from_year, relief_usage, closer, hook_adjust, stay, pinch_hit;
};
constexpr ERA_ROW era_rows[] = {
    {0, -2, -2, 2, -2, -2}, {1920, -1, -1, 1, -1, -1}, {1950, 0, 0, 1, 0, 0},
    {1970, 1, 1, 0, 1, 1},  {1990, 2, 2, -1, 2, 2},
};

} // namespace

void era_manager_rules(GAME_LEAGUE_RULES& rules, bool historical, int32_t season_year) {
    const ERA_ROW* row = &era_rows[std::size(era_rows) - 1];
    if (historical)
        for (const ERA_ROW& candidate : era_rows)
            if (season_year >= candidate.from_year) row = &candidate;
    rules.relief_usage_level = row->relief_usage;
    rules.era_closer_rule = row->closer;
    rules.era_hook_adjust = row->hook_adjust;
    rules.era_pitcher_stay_rule = row->stay;
    rules.era_pinch_hit_rule = row->pinch_hit;
}

GAME_LEAGUE_RULES game_league_rules(const LEAGUE* league) {
    GAME_LEAGUE_RULES rules;
    if (!league) return rules;
    rules.historical = league->historical_league != 0;
    rules.historical_season_year = league->historical_league ? league->historical_year : 0;
    rules.plain_home_run_cap = league->home_run_modifier_off;
    rules.level = league->league_level;
    rules.season_year = league->season_year;
    rules.pitch_count_factor = league->pitching_stamina_modifier;
    rules.hit_modifier = league->league_totals_mod_h;
    rules.home_run_modifier = league->league_totals_mod_hr;
    rules.doubles_modifier = league->league_totals_mod_d;
    rules.triples_modifier = league->league_totals_mod_t;
    rules.babip_setting = league->league_totals_babip;
    era_manager_rules(rules, rules.historical, rules.season_year);
    rules.overall_value_reference = int32_t(league->avg_rating_overall);
    return rules;
}
