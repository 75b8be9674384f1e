#pragma once
// Stand-in for the mail of the day advance: the league event mail, the clinch and elimination
// mail, the weekly power rankings and statistics mail and the job offers. Each sends nothing
// until the mail and news work fills it.
#include <cstdint>

class HUMAN_MANAGER;
class LEAGUE;
class TEAM;

void compose_league_event_mail(int32_t event_type, LEAGUE& league);
void send_clinched_playoffs_mail(TEAM& team);
void send_clinched_wild_card_mail(TEAM& team);
void send_eliminated_mail(TEAM& team);
void send_power_rankings_mail(LEAGUE& league);
void send_weekly_stats_mail(LEAGUE& league);
void send_job_offer_mail(HUMAN_MANAGER& manager, TEAM& team);
