#pragma once
// Stand-in for the mails of the season's leaders until the mail work builds them: a .400
// season, the batting title and the batting and pitching triple crowns, each for the player's
// team. The bodies send nothing yet.
#include <cstdint>

class LEAGUE;
class PLAYER;
class TEAM;

void send_four_hundred_season_mail(LEAGUE& league, PLAYER& player, TEAM& team, int32_t sub_league);
void send_batting_title_mail(LEAGUE& league, PLAYER& player, TEAM& team, int32_t sub_league);
void send_triple_crown_mail(LEAGUE& league, PLAYER& player, TEAM& team, int32_t sub_league, bool pitching);
