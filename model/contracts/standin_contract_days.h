#pragma once
// Stand-in for the free-agency and contract steps that the day advance and the league events
// call: waivers, signings, arbitration, renewals and the season-end personnel moves. Each does
// nothing until the free agency and contracts work fills it.
#include <cstdint>

class LEAGUE;
class TEAM;

void league_process_waiver_claims(LEAGUE& league);
void league_run_free_agent_signings(LEAGUE& league);
void league_sign_draft_picks(LEAGUE& league);
void league_handle_unsigned_draft_picks(LEAGUE& league);
void league_hold_arbitration_hearings(LEAGUE& league);
void league_renew_contracts(LEAGUE& league);
void league_refresh_free_agent_demands(LEAGUE& league);
void league_set_team_budgets_and_strategy(LEAGUE& league);
void league_process_season_end_personnel(LEAGUE& league);
void league_create_free_agents(LEAGUE& league);
void league_free_minor_league_veterans(LEAGUE& league);
void league_update_international_players(LEAGUE& league);
void league_offer_contract_renewals(LEAGUE& league, int32_t mode);
void league_create_international_free_agents(LEAGUE& league);
// A club's own moves of the day; each is true when it changed the club's roster.
bool team_run_free_agent_ai(TEAM& team);
bool team_apply_contract_clauses(TEAM& team);
bool team_offer_contract_extension(TEAM& team);
