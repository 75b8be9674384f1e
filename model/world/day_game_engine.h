#pragma once
// How the day advance reaches the game engine, which sits above the model: the engine fills
// this table when the program starts (install_day_game_engine in the engine library), headless
// tools too. Without an engine the day's games stay unplayed and the day is refused as for any
// game that cannot be played.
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
};

// The program's engine; every hook null until the engine installs itself.
extern DAY_GAME_ENGINE day_game_engine;
