#pragma once
// The state of the play being processed: the flags of the pitch and the play, the batted ball
// and its fielders, the strategies of the pitch, the game clock, the computer manager's memory
// of the plate appearances and what the field view reads.
#include <cstdint>
#include <string>

#include "fielding_stats.h"

class PLAYER;

struct GAME_PLAY_STATE {
    uint8_t running_from[3] = {}; // the runners on first, second, third run with the pitch
    uint8_t sacrifice_fly = 0, bunt_play = 0, bunt_play_follow = 0, introduced = 0;
    uint8_t borderline_pitch = 0;
    uint8_t pitch_detail = 1;
    int32_t outs_given_by_errors = 0;
    int32_t half_inning_batters = 1;
    uint8_t new_plate_appearance = 0;
    uint8_t no_rbi_on_play = 0;
    uint8_t step_result = 0;
    int32_t batted_ball_type = -1, hit_location = -1, fielding_reach = 2, fielder = 0, second_fielder = 0,
            third_fielder = 0, converging_fielder = -1, retrieving_outfielder = 0, bypassed_infielder = 0,
            batted_ball_strength = 0, field_zone = 0, ball_depth = 0, infield_area = 0, infield_depth = 0;
    int32_t infield_alignment = 1, outfield_alignment = 1;
    int32_t play_animation = 0;
    int32_t pitching_strategy = 1, batting_strategy = 1;
    int32_t last_pitching_strategy = 1;
    // The two per-plate-appearance decision codes of the computer manager.
    int32_t manager_decision[2] = {1, 1};
    int16_t double_plays[2] = {}, triple_plays[2] = {};
    int32_t last_event_index = -1;
    int32_t result_count[2] = {};
    int32_t game_seconds = 0;
    int32_t start_time = 0; // seconds since midnight at time-zone offset 0
    std::string play_summary;
    uint8_t runs_scored_flag = 0;
    double pa_start_win_probability = 0; // the batting side's, at the start of the strategy phase
    int32_t stored_value = 0;
    int32_t daylight = 0; // 0 day, 1 dusk, 2 night
    const void* historical_lineup = nullptr;
    BASIC_FIELDING_STATS fielding_line;

    uint8_t pitcher_slot_taken[2] = {};
    uint8_t summary_stale = 1;
    uint8_t pa_event_flag = 0;
    int32_t recent_outcomes[2][10] = {}; // oldest first
    int32_t warming_pitchers[2][2] = {};
    int32_t outcome_before_defence = 0;
    uint8_t range_test_made = 0;
    uint8_t wind_play = 0;
    uint8_t plate_collision = 0;
    uint8_t squeeze_bunt_on = 0;
    uint8_t down_the_line = 0;
    uint8_t ground_rule_double = 0;
    uint8_t long_foul_ball = 0;
    int32_t home_run_distance = 0;
    uint8_t grounder_through = 0;
    // The ground-ball single of this ball was pushed through the infield: its reach class is 4.
    uint8_t grounder_pushed = 0;
    std::string view_target_label;
    float view_param_a = -1, view_param_b = -1;
};
