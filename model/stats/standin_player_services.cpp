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

int32_t PLAYER::current_salary() const {
    if (contract.years == 0) return 0;
    int32_t index = contract.current_year < contract.years ? contract.current_year : contract.years - 1;
    return index < 10 ? contract.salary[index] : 0;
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
