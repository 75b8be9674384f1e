#pragma once
// Stand-ins for the database's moves of a club until the team-making work builds them: moving a
// weak club to a new city, and giving one a new nickname (with its colours) from the nickname
// list. Both refuse for now, so the league's evolution leaves the club as it is. And the names
// of a club about to join a league: meanwhile "Expansion Club" with a number.
class LEAGUE;
class TEAM;
struct NEW_TEAM_DESCRIPTOR;

bool database_relocate_team(TEAM& team);
bool database_give_new_nickname(TEAM& team);
void database_make_new_team_names(NEW_TEAM_DESCRIPTOR& descriptor, const LEAGUE& league);
