// Least bodies of the season leaders' mails (see the header).
#include "standin_season_leader_mail.h"

void send_four_hundred_season_mail(LEAGUE&, PLAYER&, TEAM&, int32_t) {}
void send_batting_title_mail(LEAGUE&, PLAYER&, TEAM&, int32_t) {}
void send_triple_crown_mail(LEAGUE&, PLAYER&, TEAM&, int32_t, bool) {}
