#include "game_replay.h"

#include "field_walk.h"

namespace {

template <typename T, size_t N>
bool each_client(FIELD_WALK& walk, T (&items)[N]) {
    for (T& item : items)
        if (!walk.client(item)) return false;
    return true;
}

} // namespace

bool GAME_REPLAY_ENTRY::walk_fields(DATA_DEVICE& device, bool reading) {
    FIELD_WALK walk(device, reading);
    if (!walk.each_byte(half, innings) || !walk.each_ushort(ball_x, ball_y) ||
        !walk.each_byte(batted_ball_type, batted_ball_strength, crowd_excitement) ||
        !each_client(walk, fielder_names) || !each_client(walk, lineup_names) ||
        !walk.ints(fielder_ids, 10) || !walk.ints(lineup_ids, 9) || !walk.bytes(lineup_positions, 9) ||
        !each_client(walk, runner_names) || !walk.ints(runner_ids, 3) ||
        !walk.each_byte(batting_slot, foul, batter_bats_left, outs, balls, strikes) ||
        !walk.each_byte(runs[0], runs[1], hits[0], hits[1], errors[0], errors[1]) ||
        !walk.bytes(line_score[0], 40) || !walk.bytes(line_score[1], 40) || !walk.zeros(10))
        return false;
    if (reading) fielding_side = half == 1 ? 0 : 1;
    return walk.record_list(pbp, 8);
}

bool GAME_REPLAY_ENTRY::get_from_data_device(DATA_DEVICE& device) {
    return walk_fields(device, true);
}

bool GAME_REPLAY_ENTRY::put_to_data_device(DATA_DEVICE& device) {
    return walk_fields(device, false);
}

bool GAME_REPLAY::walk_fields(DATA_DEVICE& device, bool reading) {
    FIELD_WALK walk(device, reading);
    return walk.client(title) && walk.each_int(crowd_base, park_id, team_ids[0], team_ids[1]) &&
           each_client(walk, team_names) && each_client(walk, team_abbrs) && walk.i32(game_id) &&
           walk.client(box_score_html) && walk.record_list(entries, GAME_REPLAY_ENTRY::smallest_stored_size);
}

bool GAME_REPLAY::get_from_data_device(DATA_DEVICE& device) {
    return walk_fields(device, true);
}

bool GAME_REPLAY::put_to_data_device(DATA_DEVICE& device) {
    return walk_fields(device, false);
}
