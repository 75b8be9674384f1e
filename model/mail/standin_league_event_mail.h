#pragma once
// Stand-in for the league mails of the season's end until the mail work builds them: the
// all-star fan-voting mail of a side, the Hall of Fame ballot and the news of a league's
// automatic change. The bodies send nothing yet.
#include <cstdint>

class LEAGUE;

void send_allstar_voting_mail(LEAGUE& league, int32_t side);
void send_hof_ballot_mail(LEAGUE& league);
// The news of an automatic league change: the kind (-1 the 2013 realignment), whether it is an
// increase (or the new setting) and its size (or the team or sub-league it concerns).
void compose_league_evolution_news(LEAGUE& league, int32_t code, int32_t flag, int32_t value);
