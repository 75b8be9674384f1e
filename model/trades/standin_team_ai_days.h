#pragma once
// Stand-in for the trade and staff steps of the day: the trading block, the personnel AI, the
// computer's trade offers and the staff vacancies, and a club's look at its needs. Each does
// nothing until the trades and staff work fills it.
#include <cstdint>

class LEAGUE;
class TEAM;

void team_update_trading_block(TEAM& team);
// True when the club's roster changed.
bool team_run_personnel_ai(TEAM& team);
void team_evaluate_needs(TEAM& team, int32_t mode);
// The rounds of the computer's trade proposals of the day; default: none is made.
void league_make_ai_trade_offers(LEAGUE& league, int32_t rounds);
void league_fill_staff_vacancies(LEAGUE& league);
// The owners' review of their goals, league by league.
void league_review_owner_goals(LEAGUE& league);
