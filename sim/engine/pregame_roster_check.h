#pragma once
// The check of each side's roster before a game: a club the computer runs gets its roster
// repaired first; a roster that stays illegal, or a human club's that breaks the rules, posts a
// notice and keeps the game from being played now.
#include <cstdint>

class LEAGUE;
class TEAM;

// What the check needs of the game: its league (the home team's; null fails every check), its
// type (GAME_TYPE) and the world's switch that turns off the automatic repairs of active rosters
// and their notices.
struct ROSTER_CHECK_GAME {
    const LEAGUE* league = nullptr;
    int32_t game_type = 0;
    bool quiet_roster = false;
};

// True when the club may play the game. Repairs run through the club's roster operations; a
// failure posts its notice (the processing status; a notice already up stays) and answers false.
bool check_roster_for_game(TEAM& team, const ROSTER_CHECK_GAME& game);
