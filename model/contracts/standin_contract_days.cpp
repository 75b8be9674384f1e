// Least bodies of the free-agency and contract steps (see the header).
#include "standin_contract_days.h"

void league_process_waiver_claims(LEAGUE&) {}
void league_run_free_agent_signings(LEAGUE&) {}
void league_sign_draft_picks(LEAGUE&) {}
void league_handle_unsigned_draft_picks(LEAGUE&) {}
void league_hold_arbitration_hearings(LEAGUE&) {}
void league_renew_contracts(LEAGUE&) {}
void league_refresh_free_agent_demands(LEAGUE&) {}
void league_set_team_budgets_and_strategy(LEAGUE&) {}
void league_process_season_end_personnel(LEAGUE&) {}
void league_create_free_agents(LEAGUE&) {}
void league_free_minor_league_veterans(LEAGUE&) {}
void league_update_international_players(LEAGUE&) {}
void league_offer_contract_renewals(LEAGUE&, int32_t) {}
void league_create_international_free_agents(LEAGUE&) {}
bool team_run_free_agent_ai(TEAM&) {
    return false;
}
bool team_apply_contract_clauses(TEAM&) {
    return false;
}
bool team_offer_contract_extension(TEAM&) {
    return false;
}
