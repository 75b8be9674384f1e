#pragma once
// Players and staff for the clubs of a new world: every club gets a core of players by
// position, filled up to the league's roster size, signed to it or (in a league that starts
// with a fantasy draft) left in the league's draft pool; clubs without a parent also get
// unsigned reserve players. Each club hires its staff, and each league gets a pool of
// unemployed coaches. The roster step then lets every club's computer manager set its roster.
#include <cstdint>
#include <vector>

class CALENDAR_DATE;
class DATABASE;
class LEAGUE;
class PLAYER;

// Fills every league of the database (leagues whose players came with the world excepted),
// then runs the closing passes: league values, the roster step, league values again. Returns
// the unsigned reserve players made for each club, by team id (index 0 unused).
std::vector<int32_t> populate_fictional_teams(DATABASE& database);

// One league added to a running game: the same filling without the closing passes, where a club
// that has players still gets more, a top club without affiliates in a league that feeds no
// draft pool gets twice the core players, the reserve is a few players of any kind, and the
// league's values and the game's roster step follow. Returns the reserves as above.
std::vector<int32_t> populate_fictional_league(DATABASE& database, int32_t league_id);

// The roster step: every club of the database that is neither deleted nor an all-star team
// runs its computer manager's roster moves; the league form does it for the league's clubs.
void run_roster_ai_for_all_teams(DATABASE& database, int32_t mode);
void run_league_roster_ai(DATABASE& database, const LEAGUE& league, int32_t mode);

// A reserve player of a league without fantasy draft is made at least 26: his birth year moves
// back to 26 + a draw of 1 to 4 years before the current year. A 29 February that the new year
// does not have becomes 28 February. Then his age follows from the current date.
void age_reserve_player(PLAYER& player, const CALENDAR_DATE& today);
