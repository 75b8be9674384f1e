#pragma once
// The numbers of the running game after a catch or a hit: how readily a runner tags up or takes
// the extra base, and how often he makes it, per situation. Values are per 100,000 unless said.
#include <cstdint>

struct BASE_RUNNING_VALUES {
    // Tag-up from first on a fly to depth 3 / 4: the least running score, the attempt base.
    int32_t first_tag_min_score[2];
    int32_t first_tag_attempt[2];
    int32_t first_tag_success, first_tag_cap;
    // Tag-up from second, attempt base by depth 2, 3, 4 for zones up to 3 / beyond 3; an attempt
    // value this high goes without a throw.
    int32_t second_tag_attempt[3][2];
    int32_t second_tag_no_throw;
    int32_t second_tag_success, second_tag_cap;
    // First to third on a single: attempt base by field zone 0..6; success less per out.
    int32_t single_from_first_attempt[7];
    int32_t single_from_first_success, single_from_first_per_out, single_from_first_cap;
    // Tag-up from third: attempt base at depth 3 (short reach / long reach), depth 2, depth 1,
    // depth 0 with a long reach.
    int32_t third_tag_attempt_deep[2];
    int32_t third_tag_attempt_normal, third_tag_attempt_shallow, third_tag_attempt_infield;
    int32_t third_tag_success, third_tag_cap;
    // Second to home on a single, by outs; the bonus of a runner who ran with the pitch.
    int32_t single_from_second_attempt[3];
    int32_t single_from_second_ran_bonus;
    int32_t single_from_second_success[3];
    // First to home on a double, by outs; bonuses for a ball in the air very deep and a runner
    // who ran with the pitch.
    int32_t double_from_first_attempt[3];
    int32_t double_from_first_deep_bonus, double_from_first_ran_bonus;
    int32_t double_from_first_success[3];
    // The cap of every extra-base success.
    int32_t extra_base_cap;
};

extern const BASE_RUNNING_VALUES base_running_values;
