#pragma once
// The live simulation's state: all of today's games played at once against one game clock that
// runs faster than real time, with the scoring plays the games report. The WORLD owns it; the
// games themselves are the engine's, held here as handles the engine made (day_game_engine.h).
#include <cstdint>
#include <vector>

#include "calendar_date.h"
#include "ptrarray.h"
#include "qelm_string.h"

class DATA_DEVICE;
class SCHEDULED_GAME;

// One scoring play, as the engine reports it while the play is processed.
struct LIVE_SCORING_UPDATE {
    QELM_STRING text;
    uint16_t runs[2] = {}; // of batting side 0 and 1 after the play
    uint16_t batting_side = 0;
    int32_t team_ids[2] = {}; // the game's two teams in the game's order
    int32_t league_id = 0;
    uint16_t innings = 0; // the scheduled game's innings value at the play
    uint8_t flag = 1;

    // The stored form: text, both runs, side, both teams, innings, flag, league.
    bool put_to_data_device(DATA_DEVICE& device);
    bool get_from_data_device(DATA_DEVICE& device);
};

// A game being played live: the engine's game, the scheduled game it plays, and the second of
// the game day at which it starts (the clock when it was added late).
struct LIVE_GAME {
    void* game = nullptr;
    SCHEDULED_GAME* scheduled = nullptr;
    int32_t start_second = 0;
    int32_t park_id = 0;
    uint8_t uses_dh = 0;
};

struct LIVE_SIMULATION {
    std::vector<LIVE_GAME> games;
    uint8_t running = 0;
    int32_t speed = 1;        // game-clock seconds per real second; 0 pauses
    int32_t paused_speed = 1; // the speed kept while paused
    int32_t clock = 0;        // seconds since midnight of the game day
    int32_t reserved = 60;    // kept with the state, used by nothing
    CALENDAR_DATE end_date;   // the simulation goes on day after day while the date is before it
    uint8_t clock_jumped = 0; // the clock was moved once to the current league's next game
    uint32_t last_step_tick = 0, last_refresh_tick = 0, last_broadcast_tick = 0;
    PTRARRAY scoring_updates{32, 32, [](void* item) { delete static_cast<LIVE_SCORING_UPDATE*>(item); }};
    int32_t last_shown_update = -1;
};

// The second of the game day at which a game starting at hhmm begins (19:05 is 68700).
int32_t live_start_second(int32_t hhmm);
