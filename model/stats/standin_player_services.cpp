#include "standin_player_services.h"

#include "player.h"

#include <cmath>

#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player_contract.h"
#include "team.h"
#include "world.h"

// Contract talks. Until the player accessors and the league's contract rules exist, plain
// rules from the player's own fields and the league's thresholds answer.

namespace {

int32_t level_from_value(int32_t value) {
    // The value scale runs to about 100 for the best players.
    int32_t level = 1 + value / 15;
    return level < 1 ? 1 : (level > 7 ? 7 : level);
}

} // namespace

int32_t PLAYER::get_ability_level() const {
    return level_from_value(values.overall_value);
}

int32_t PLAYER::get_potential_level() const {
    return level_from_value(values.talent_value);
}

int32_t PLAYER::get_service_years(int32_t) const {
    return mlb_service_years;
}

int32_t PLAYER::current_salary() const {
    if (contract.years == 0) return 0;
    int32_t index = contract.current_year < contract.years ? contract.current_year : contract.years - 1;
    return index < 10 ? contract.salary[index] : 0;
}

bool PLAYER::is_loyal_veteran() const {
    if (age < 30 || get_ability_level() < 5) return false;
    // A loyal, settled veteran: the seed's remainder against his loyalty and steadiness, so that
    // roughly one in four of the most loyal older players qualifies.
    int32_t seed = random_seed_2 % 700;
    if (seed < 0) seed = -seed;
    return seed < int32_t(personality_loyalty) + int32_t(personality_extra_1) + int32_t(age) - 150;
}

int32_t PLAYER::get_negotiation_stance(int32_t) const {
    return 1;
}

double PLAYER::get_league_preference(int32_t) const {
    return 1.0;
}

int32_t PLAYER::get_team_preference(int32_t) const {
    return 0;
}

int32_t PLAYER::get_rating_vs_league(int32_t, int32_t, int32_t) const {
    return values.overall_value;
}

int32_t PLAYER::get_league_ability_class(int32_t league_id, int32_t value, int32_t judged_role) const {
    int32_t reference = 0;
    if (const LEAGUE* league = database_find_league(league_id))
        reference = league->position_values[judged_role > 12 ? 12 : (judged_role < 0 ? 0 : judged_role)];
    // Against the league's average at the role: about class 4 at the average.
    int32_t c = reference > 0 ? round_to_int(4.0 * value / reference) : value / 15;
    return c < 0 ? 0 : (c > 7 ? 7 : c);
}

bool PLAYER::is_eligible_for_league(int32_t, int32_t) const {
    return true;
}

void PLAYER::build_contract_demand(int32_t team_id, CONTRACT_OFFER& out) {
    out.init_offer(id, team_id, false, false);
    PLAYER_CONTRACT& terms = out;
    int32_t league_id = out.contract_league_id;
    terms.make_demanded_contract(id, league_id, false);
    terms.contract_team_id = team_id;
    terms.apply_playing_time(id, league_id);
}

void league_compute_auto_contract(const PLAYER& player, int32_t league_id, PLAYER_CONTRACT& out) {
    out = PLAYER_CONTRACT();
    out.player_id = player.id;
    out.contract_league_id = league_id;
    out.years = 1;
    const LEAGUE* league_record = database_contract_league(league_id);
    if (!league_record) return;
    const LEAGUE& league = *league_record;
    // Arbitration pays by level along the league's scale.
    int32_t level = player.get_ability_level();
    out.salary[0] = level <= 1 ? league.rules_minimum_salary : league.rules_player_salary[level - 1];
    if (out.salary[0] < league.rules_minimum_salary) out.salary[0] = league.rules_minimum_salary;
}

void player_update_expectation(PLAYER&) {}

bool player_refuses_demotion(const PLAYER&, bool) {
    return false;
}
