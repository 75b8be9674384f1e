#pragma once
// TEAM_STRATEGY: a club's managing settings for one game situation (inning class by score
// class), read by every in-game decision of the computer manager. Values are small signed
// steps around 0; -5 or below means never.
#include <cstdint>

class COACH;

struct TEAM_STRATEGY {
    int32_t stealing = 0, running = 0, pinchrun = 0, pinchhit_pos = 0, pinchhit_pitch = 0, hook_start = 0,
            hook_relief = 0, closer = 0, lr_matchup = 0, bunt_hit = 0, bunt = 0, hit_run = 0, run_hit = 0,
            squeeze = 0, pitch_around = 0, intentional_walk = 0, hold_runner = 0, guard_lines = 0,
            infield_in = 0, outfield_in = 0, corners_in = 0, shift_if = 0, shift_of = 0;

    static constexpr int32_t count = 23;
    // The 23 settings in their stored order (the club's strategy matrix keeps them so).
    int32_t* values() { return &stealing; }
    void from_values(const int32_t (&cell)[count]);
    // The manager's tendencies of the same names.
    void from_coach(const COACH& manager);
};
static_assert(sizeof(TEAM_STRATEGY) == TEAM_STRATEGY::count * sizeof(int32_t));
