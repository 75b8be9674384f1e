#pragma once
// How the day advance reaches the game engine, which sits above the model: the engine fills
// this table when the program starts (install_day_game_engine in the engine library), headless
// tools too. Without an engine the day's games stay unplayed and the day is refused as for any
// game that cannot be played.
#include <cstdint>

class DATA_DEVICE;
class SCHEDULED_GAME;
class WORLD;

struct DAY_GAME_ENGINE {
    // Plays the scheduled game to its end (or leaves it unplayed: rained out, set-up refused).
    void (*play_game)(SCHEDULED_GAME& game);
    // Why the game cannot be set up (no starting pitcher, an illegal roster); null when it can.
    // Asked for a game of today left unplayed, so that the refused day names the reason.
    const char* (*setup_failure)(SCHEDULED_GAME& game);
    // Plays the world's started and unfinished games to their end and frees them.
    void (*finish_games_in_progress)(WORLD& world);

    // ---- The live simulation's games, held by the world as the engine's handles ----
    // A game set up and started for the scheduled game, with its park and designated-hitter
    // option; null when it cannot be set up.
    void* (*create_live_game)(SCHEDULED_GAME& game, int32_t& park_id, uint8_t& uses_dh);
    // One step of play; the game's seconds so far; whether it is over (or suspended).
    void (*step_live_game)(void* game);
    int32_t (*live_game_seconds)(void* game);
    bool (*live_game_over)(void* game);
    // Books an ended game's result and frees it; frees a game without booking anything.
    void (*finish_live_game)(void* game);
    void (*discard_live_game)(void* game);
    // The game's own record, written and read back for a saved live simulation.
    bool (*put_live_game)(void* game, DATA_DEVICE& device);
    void* (*get_live_game)(SCHEDULED_GAME& game, int32_t park_id, uint8_t uses_dh, DATA_DEVICE& device);
    // Milliseconds of the frame loop's clock (a virtual clock in headless runs).
    uint32_t (*tick_count)();
};

// The program's engine; every hook null until the engine installs itself.
extern DAY_GAME_ENGINE day_game_engine;
