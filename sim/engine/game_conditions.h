#pragma once
// The conditions a game is played in: weather, crowd, the strategies chosen on the game screen
// and the small values the screen and the commentary keep.
#include <cstdint>

struct GAME_CONDITIONS {
    int32_t weather = 0; // 0 roof closed or dome, 1 sunny, 2 and 3 clouded, 4 rain or snow
    int32_t wind_speed = 0;
    int32_t wind_direction = 0; // 0..7
    int32_t temperature = 75;   // degrees Fahrenheit
    int32_t delay_minutes = 0;
    int32_t user_batting_strategy = -1, user_pitching_strategy = -1;
    int32_t crowd_base = 0, crowd_excitement = 0, crowd_extra = 0, crowd_sound_level = 0;
    int32_t commentary_value = 0;
    int32_t last_pitch_speed = 0;
    int32_t stored_value_c = 0;
    int32_t importance[2] = {}; // 0..3
    uint8_t one_pitch_mode = 0;
    uint8_t foul_pitch = 0;
    uint8_t realtime_stepped = 0;
    uint8_t live_text_mode = 0;
    uint8_t force_pitcher_injury = 0;
    uint8_t stored_flag_f = 0;
    uint8_t screen_side_marks[2] = {};
    uint8_t step_flag = 0;
    uint8_t suspend_requested = 0;
    uint8_t called_game = 0;
};
