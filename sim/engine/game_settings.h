#pragma once
// The switches of a game: what it keeps and writes, who decides for each side, the designated
// hitter rule per side, and the flags a step raises and clears.
#include <cstdint>

struct GAME_SETTINGS {
    uint8_t keep_game_log = 0;
    uint8_t stop_step = 0;
    uint8_t error_on_play = 0;
    uint8_t coordinates_pending = 0;
    uint8_t force_errors = 0;
    uint8_t dh_rule[2] = {};
    uint8_t dh_vacated = 0;
    uint8_t stored_flag_d = 0;
    uint8_t watched = 0;
    uint8_t text_wanted = 0;
    uint8_t decisions_held = 0;
    uint8_t auto_play = 0;
    uint8_t side_marks[2] = {};
    // Per side: entry [day][month] is 1 when the team has a result that day this season.
    uint8_t game_days[2][32][13] = {};
    uint8_t weekday_lineup_used[2] = {};
    uint8_t series_sweep = 0;
    uint8_t user_offense[2] = {}, user_defense[2] = {}, user_pitching[2] = {}, user_substitutions[2] = {},
            user_baserunning[2] = {};
    uint8_t game_over = 0;
    uint8_t pa_completed = 0;
    uint8_t infield_hit = 0;
    uint8_t precipitating = 0;
    uint8_t roof_closed = 0;
    uint8_t double_error_chance = 0;
};
