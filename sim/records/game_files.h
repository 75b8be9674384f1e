#pragma once
// Which games keep their files: the world's settings "Save Box Scores from...", "Save Game Logs
// from..." and "Save Replays from..." each name a circle of games by one code.
#include <cstdint>

class GAME;

// The codes the three settings share.
enum SAVE_FROM : int32_t {
    SAVE_FROM_ALL_LEAGUES = 0,
    SAVE_FROM_HUMAN_LEAGUES = 1,
    SAVE_FROM_HUMAN_ORGANIZATIONS = 2,
    SAVE_FROM_HUMAN_TEAMS = 3,
    SAVE_FROM_ALL_MAJOR_LEAGUES = 4,
    SAVE_FROM_NONE = 5,
};

// Whether the setting's circle holds the game (an all-star game always belongs to it).
bool game_selected_by_setting(int32_t setting, const GAME& game);
