#pragma once
// GAME_OPTIONS: who decides what in one game, handed to the game when it is built. Its stored
// form is empty: a game's options are built again from the schedule whenever it is played.
#include <cstdint>

#include "data_device.h"

struct GAME_OPTIONS : public DATA_DEVICE_CLIENT {
    uint8_t human_side[2] = {};
    uint8_t user_offense[2] = {}, user_defense[2] = {}, user_pitching[2] = {}, user_substitutions[2] = {},
            user_baserunning[2] = {};
    uint8_t uses_dh = 0;
    uint8_t auto_play = 1;
    uint8_t pitcher_warmup_rule = 0;
    int32_t park_id = 0;

    bool get_from_data_device(DATA_DEVICE&) override { return true; }
    bool put_to_data_device(DATA_DEVICE&) override { return true; }
};
