// Least bodies of the trade and staff steps of the day (see the header).
#include "standin_team_ai_days.h"

void team_update_trading_block(TEAM&) {}
bool team_run_personnel_ai(TEAM&) {
    return false;
}
void team_evaluate_needs(TEAM&, int32_t) {}
void league_make_ai_trade_offers(LEAGUE&, int32_t) {}
void league_fill_staff_vacancies(LEAGUE&) {}
void league_review_owner_goals(LEAGUE&) {}
