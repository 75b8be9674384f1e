#pragma once
// GAME_REPLAY: the recording of one game for the replay screen, one GAME_REPLAY_ENTRY per step
// that finished a play: the step's play-by-play lines with their sound cues and the situation
// the screen draws beside them. It travels inside the suspended game's file and is written to
// "replay_<game id>.rpl" when the game is done.
#include <cstdint>
#include <memory>
#include <vector>

#include "data_device.h"
#include "game_pbp.h"
#include "qelm_string.h"

class GAME_REPLAY_ENTRY : public DATA_DEVICE_CLIENT {
public:
    std::vector<std::unique_ptr<GAME_PBP>> pbp;
    uint16_t ball_x = 0, ball_y = 0;
    uint8_t batted_ball_type = 0, batted_ball_strength = 0, crowd_excitement = 0;
    QELM_STRING fielder_names[10]; // by position 1..9; 0 stays empty
    QELM_STRING lineup_names[9];
    uint8_t lineup_positions[9] = {};
    QELM_STRING runner_names[3];
    int32_t lineup_ids[9] = {};
    int32_t fielder_ids[10] = {};
    int32_t runner_ids[3] = {}; // 0: the base is empty
    uint8_t batting_slot = 0, foul = 0, batter_bats_left = 0, half = 0;
    uint8_t fielding_side = 0; // not stored: set from `half` when read
    uint8_t innings = 0, outs = 0, balls = 0, strikes = 0;
    uint8_t runs[2] = {}, hits[2] = {}, errors[2] = {};
    uint8_t line_score[2][40] = {};

    // The least an entry takes in the stream (every string and list empty).
    static constexpr int32_t smallest_stored_size = 300;
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

private:
    bool walk_fields(DATA_DEVICE& device, bool reading);
};

class GAME_REPLAY : public DATA_DEVICE_CLIENT {
public:
    QELM_STRING title;
    QELM_STRING team_names[2], team_abbrs[2];
    QELM_STRING box_score_html;
    std::vector<std::unique_ptr<GAME_REPLAY_ENTRY>> entries;
    int32_t game_id = 0, crowd_base = 0, park_id = 0;
    int32_t team_ids[2] = {};

    // The stream has no header: the replay's fields, then the entries. A reader stops at the
    // first damage, keeping the entries read whole before it.
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;

private:
    bool walk_fields(DATA_DEVICE& device, bool reading);
};
