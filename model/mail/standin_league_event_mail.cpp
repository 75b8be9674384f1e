#include "standin_league_event_mail.h"

void send_allstar_voting_mail(LEAGUE&, int32_t) {}
void send_hof_ballot_mail(LEAGUE&) {}
void compose_league_evolution_news(LEAGUE&, int32_t, int32_t, int32_t) {}
