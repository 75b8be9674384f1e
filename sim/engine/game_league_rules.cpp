#include "game_league_rules.h"

#include "league.h"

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
    return rules;
}
