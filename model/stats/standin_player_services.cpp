#include "standin_player_services.h"

#include "player.h"

#include <cmath>

#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player_contract.h"
#include "team.h"
#include "world.h"

namespace {

PLAYER_SERVICE_HOOKS hooks;

// A rough fielding grade of a position from the nine fielding ratings.
int32_t position_grade(const FIELDING_RATINGS& f, int32_t position) {
    switch (position) {
    case 2:
        return (f.catcher_ability + f.catcher_arm) / 2;
    case 3:
        return (f.infield_range + f.infield_error) / 2;
    case 4:
    case 6:
        return (f.infield_range + f.infield_arm + f.turn_doubleplay + f.infield_error) / 4;
    case 5:
        return (f.infield_range + 2 * f.infield_arm + f.infield_error) / 4;
    case 7:
    case 8:
    case 9:
        return (2 * f.outfield_range + f.outfield_arm + f.outfield_error) / 4;
    default:
        return 0;
    }
}

} // namespace

PLAYER_SERVICE_HOOKS& player_service_hooks() {
    return hooks;
}

void standin_reset_player_service_hooks() {
    hooks = PLAYER_SERVICE_HOOKS();
    contract_service_hooks() = CONTRACT_SERVICE_HOOKS();
}

int32_t PLAYER::get_best_position(int32_t which) const {
    if (hooks.best_position) return hooks.best_position(*this, which);
    return position == 0 ? 3 : position;
}

int32_t PLAYER::get_position_rating(int32_t at_position, int32_t flag, int32_t flag2) const {
    if (hooks.position_rating) return hooks.position_rating(*this, at_position, flag, flag2);
    return position_grade(true_fielding_ratings, at_position);
}

int32_t PLAYER::get_scouted_position_rating(int32_t at_position, int32_t flag) const {
    if (hooks.scouted_position_rating) return hooks.scouted_position_rating(*this, at_position, flag);
    return position_grade(fielding_ratings, at_position);
}

int32_t PLAYER::get_pitcher_role_class(bool potential) const {
    if (hooks.pitcher_role_class) return hooks.pitcher_role_class(*this, potential);
    const int32_t stamina = true_pitching_ratings_misc.stamina;
    const int32_t pitches = count_pitches(potential);
    if (stamina >= 100 && pitches >= 3) return 4;
    if (stamina >= 70 && pitches >= 3) return 3;
    return stamina >= 50 ? 2 : 1;
}

int32_t PLAYER::get_projected_role(int32_t for_league_id) const {
    if (hooks.projected_role) return hooks.projected_role(*this, for_league_id);
    if (position == 1) return role == 0 ? 11 : role;
    return get_best_position(0);
}

int32_t PLAYER::get_main_position_of_year(int32_t year) const {
    if (hooks.main_position_of_year) return hooks.main_position_of_year(*this, year);
    return position;
}

// Contract talks. Until the player accessors and the league's contract rules exist, plain
// rules from the player's own fields and the league's thresholds answer.

namespace {

CONTRACT_SERVICE_HOOKS contract_hooks;

int32_t level_from_value(int32_t value) {
    // The value scale runs to about 100 for the best players.
    int32_t level = 1 + value / 15;
    return level < 1 ? 1 : (level > 7 ? 7 : level);
}

int32_t threshold_years(int32_t league_id, bool free_agency) {
    const LEAGUE* league_record = database_contract_league(league_id);
    if (!league_record) return free_agency ? 6 : 3;
    const LEAGUE& league = *league_record;
    if (free_agency) return league.rules_fa_minimum_years;
    return league.rules_salary_arbitration_minimum_years != 0 ? league.rules_salary_arbitration_minimum_years
                                                              : league.rules_fa_minimum_years;
}

} // namespace

CONTRACT_SERVICE_HOOKS& contract_service_hooks() {
    return contract_hooks;
}

int32_t PLAYER::get_ability_level() const {
    if (contract_hooks.ability_level) return contract_hooks.ability_level(*this);
    return level_from_value(values.overall_value);
}

int32_t PLAYER::get_potential_level() const {
    if (contract_hooks.potential_level) return contract_hooks.potential_level(*this);
    return level_from_value(values.talent_value);
}

int32_t PLAYER::get_service_years(int32_t year) const {
    if (contract_hooks.service_years) return contract_hooks.service_years(*this, year);
    return mlb_service_years;
}

int32_t PLAYER::current_salary() const {
    if (contract.years == 0) return 0;
    int32_t index = contract.current_year < contract.years ? contract.current_year : contract.years - 1;
    return index < 10 ? contract.salary[index] : 0;
}

bool PLAYER::is_loyal_veteran() const {
    if (contract_hooks.is_loyal_veteran) return contract_hooks.is_loyal_veteran(*this);
    if (age < 30 || get_ability_level() < 5) return false;
    // A loyal, settled veteran: the seed's remainder against his loyalty and steadiness, so that
    // roughly one in four of the most loyal older players qualifies.
    int32_t seed = random_seed_2 % 700;
    if (seed < 0) seed = -seed;
    return seed < int32_t(personality_loyalty) + int32_t(personality_extra_1) + int32_t(age) - 150;
}

int32_t PLAYER::get_negotiation_stance(int32_t team_id) const {
    if (contract_hooks.negotiation_stance) return contract_hooks.negotiation_stance(*this, team_id);
    return 1;
}

double PLAYER::get_league_preference(int32_t league_id) const {
    if (contract_hooks.league_preference) return contract_hooks.league_preference(*this, league_id);
    return 1.0;
}

int32_t PLAYER::get_team_preference(int32_t team_id) const {
    if (contract_hooks.team_preference) return contract_hooks.team_preference(*this, team_id);
    return 0;
}

int32_t PLAYER::get_rating_vs_league(int32_t league_id, int32_t a, int32_t b) const {
    if (contract_hooks.rating_vs_league) return contract_hooks.rating_vs_league(*this, league_id, a, b);
    return values.overall_value;
}

int32_t PLAYER::get_league_ability_class(int32_t league_id, int32_t value, int32_t judged_role) const {
    if (contract_hooks.ability_class)
        return contract_hooks.ability_class(*this, league_id, value, judged_role);
    int32_t reference = 0;
    if (const LEAGUE* league = database_find_league(league_id))
        reference = league->position_values[judged_role > 12 ? 12 : (judged_role < 0 ? 0 : judged_role)];
    // Against the league's average at the role: about class 4 at the average.
    int32_t c = reference > 0 ? round_to_int(4.0 * value / reference) : value / 15;
    return c < 0 ? 0 : (c > 7 ? 7 : c);
}

bool PLAYER::is_eligible_for_league(int32_t league_id, int32_t year) const {
    if (contract_hooks.eligible_for_league) return contract_hooks.eligible_for_league(*this, league_id, year);
    return true;
}

void PLAYER::build_contract_demand(int32_t team_id, CONTRACT_OFFER& out) {
    if (contract_hooks.build_contract_demand) {
        contract_hooks.build_contract_demand(*this, team_id, out);
        return;
    }
    out.init_offer(id, team_id, false, false);
    PLAYER_CONTRACT& terms = out;
    int32_t league_id = out.contract_league_id;
    terms.make_demanded_contract(id, league_id, false);
    terms.contract_team_id = team_id;
    terms.apply_playing_time(id, league_id);
}

bool league_lets_player_sign(const PLAYER& player, int32_t league_id) {
    if (contract_hooks.league_lets_player_sign)
        return contract_hooks.league_lets_player_sign(player, league_id);
    return true;
}

bool league_is_free_agency_eligible_after(const PLAYER& player, int32_t league_id, int32_t year) {
    if (contract_hooks.is_free_agency_eligible_after)
        return contract_hooks.is_free_agency_eligible_after(player, league_id, year);
    int32_t extra = 0;
    if (const LEAGUE* league = year != 0 ? database_contract_league(league_id) : nullptr)
        extra = year - league->contract_season_year;
    return player.get_service_years(0) + (extra > 0 ? extra : 0) >= threshold_years(league_id, true);
}

bool league_is_free_agency_eligible(const PLAYER& player, int32_t league_id) {
    if (contract_hooks.is_free_agency_eligible)
        return contract_hooks.is_free_agency_eligible(player, league_id);
    return player.mlb_service_years >= threshold_years(league_id, true);
}

bool league_is_arbitration_eligible(const PLAYER& player, int32_t league_id) {
    if (contract_hooks.is_arbitration_eligible)
        return contract_hooks.is_arbitration_eligible(player, league_id);
    int32_t years = player.mlb_service_years;
    return years >= threshold_years(league_id, false) && years < threshold_years(league_id, true);
}

bool league_is_pre_arbitration(const PLAYER& player, int32_t league_id) {
    if (contract_hooks.is_pre_arbitration) return contract_hooks.is_pre_arbitration(player, league_id);
    return player.mlb_service_years < threshold_years(league_id, false);
}

bool league_is_early_arbitration_case(const PLAYER& player, int32_t league_id, int32_t flag) {
    if (contract_hooks.is_early_arbitration_case)
        return contract_hooks.is_early_arbitration_case(player, league_id, flag);
    return false;
}

void league_compute_auto_contract(const PLAYER& player, int32_t league_id, PLAYER_CONTRACT& out) {
    if (contract_hooks.compute_auto_contract) {
        contract_hooks.compute_auto_contract(player, league_id, out);
        return;
    }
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

void (*player_expectation_hook)(PLAYER& player) = nullptr;

void player_update_expectation(PLAYER& player) {
    if (player_expectation_hook) player_expectation_hook(player);
}
