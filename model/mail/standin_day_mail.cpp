// Least bodies of the day advance's mail (see the header).
#include "standin_day_mail.h"

void compose_league_event_mail(int32_t, LEAGUE&) {}
void send_clinched_playoffs_mail(TEAM&) {}
void send_clinched_wild_card_mail(TEAM&) {}
void send_eliminated_mail(TEAM&) {}
void send_power_rankings_mail(LEAGUE&) {}
void send_weekly_stats_mail(LEAGUE&) {}
void send_job_offer_mail(HUMAN_MANAGER&, TEAM&) {}
