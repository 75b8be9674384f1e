#pragma once
// TEAM_GAME_STATE: the line-up a team plays with while a game is in progress: the players it
// may use, who stands at each position, the batting order and the starters it spares.
#include <cstdint>
#include <vector>

class PLAYER;

struct TEAM_GAME_LINEUP_SLOT {
    int32_t player_id = 0; // 1-based into the database's players
    uint8_t position = 0;  // 1..10; 11 pinch hitter, 12 pinch runner
};

struct TEAM_GAME_STATE {
    std::vector<PLAYER*> game_roster;
    PLAYER* game_fielders[11] = {}; // by position code 1..10; entry 1 the pitcher in the game
    TEAM_GAME_LINEUP_SLOT game_lineup[9];
    int32_t starting_pitcher_id = 0;
    int32_t next_starters[2] = {}; // the rotation's starters of the next two game days

    void clear_lineup() {
        for (PLAYER*& fielder : game_fielders)
            fielder = nullptr;
        for (TEAM_GAME_LINEUP_SLOT& slot : game_lineup)
            slot = TEAM_GAME_LINEUP_SLOT();
    }
};
