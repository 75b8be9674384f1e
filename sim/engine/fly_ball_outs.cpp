// A ball caught in the air: the catch, then perhaps a line drive turned into a triple play, a
// runner doubled off his base, or the lead runner tagging up; and the sacrifice fly it may be.
#include <algorithm>

#include "engine_tallies.h"
#include "engine_tuning_values.h"
#include "game.h"
#include "league.h"
#include "number_text.h"
#include "person.h"
#include "play_checks.h"
#include "play_events.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"

namespace {

constexpr int32_t PBP_LINE_TRIPLE_PLAY = 2, PBP_UNASSISTED_TRIPLE_PLAY = 3;

} // namespace

void GAME::append_fielding_chain(int32_t a, int32_t b, int32_t c) {
    std::string& text = fielding_chain_text[fielding_side];
    bool first = true;
    for (int32_t position : {a, b, c}) {
        if (position == 0) continue;
        const PLAYER* player = fielder_at(position);
        const char* name = player ? player->get_last_name() : nullptr;
        if (!first) text += "-";
        text += name ? name : "";
        first = false;
    }
}

void GAME::resolve_fly_ball_out() {
    fill_pa_record();
    if (fielding_error(*this, fielder, true)) return;
    if (!line_drive_triple_play()) {
        dispatch_play_event(PBP_FLY_OUT);
        credit_putout(fielder);
        record_out();
        if (!double_off_runner() && outs < 3) {
            if (runner_on_third)
                advance_base_close(2);
            else if (runner_on_second)
                advance_base_close(1);
            else if (runner_on_first)
                advance_base_close(0);
        }
    }
    if (fielding_reach >= 3) injury_chain(*this, {{4, fielder_of_play()}});
    pa_record.sac = sacrifice_fly;
    set_outcome_lines();
    if (sacrifice_fly) {
        batting_line.ab = 0;
        batting_line.sf = 1;
        pitching_line.ab = 0;
        pitching_line.sf = 1;
    }
    credit_play_lines();
    if (!sacrifice_fly) check_game_records(batter, teams[half], -2);
    sacrifice_fly = 0;
}

bool GAME::line_drive_triple_play() {
    if (outs != 0 || batted_ball_type != 1 || !runner_on_first || !runner_on_second) return false;
    const bool first_ran = running_from[0] != 0, second_ran = running_from[1] != 0;
    if (!first_ran && random_1_to_n(runner_on_first->running_ratings.baserunning + 200) > 100) return false;
    if (!second_ran && random_1_to_n(runner_on_second->running_ratings.baserunning + 200) > 100) return false;
    const PLAYER* ball_fielder = fielder_of_play();
    const int32_t value = (ball_fielder ? ball_fielder->get_position_rating(fielder, true, false) : 0) + 100 +
                          (first_ran ? 500 : 0) + (second_ran ? 500 : 0) + (ball_depth == 1 ? 100 : 0) +
                          (fielder <= 6 ? 1000 : 0);
    if (value <= 0 ||
        !random_scaled_chance(first_ran ? 2000 : 10000, value, tuning_percent(GAME_TRIPLE_PLAY_FREQUENCY)))
        return false;
    int32_t kind = PBP_LINE_TRIPLE_PLAY;
    if (first_ran && second_ran && fielder <= 6 && random_1_to_n(10) == 1) {
        second_fielder = third_fielder = fielder;
        kind = PBP_UNASSISTED_TRIPLE_PLAY;
    } else {
        second_fielder = 4;
        third_fielder = 3;
    }
    dispatch_play_event(PBP_MULTIPLE_PLAY, kind);
    credit_putout(fielder);
    record_out();
    if (second_fielder != fielder) credit_assist(fielder);
    credit_putout(second_fielder);
    if (third_fielder != second_fielder) credit_assist(second_fielder);
    record_out();
    credit_putout(third_fielder);
    record_out();
    credit_triple_play(fielder);
    if (second_fielder != fielder) credit_triple_play(second_fielder);
    if (third_fielder != fielder && third_fielder != second_fielder) credit_triple_play(third_fielder);
    triple_plays[fielding_side]++;
    if (scheduled_game->game_type == GT_REGULAR) engine_tallies.triple_plays++;
    runner_on_first = runner_on_second = nullptr;
    return true;
}

bool GAME::double_off_runner() {
    if (outs >= 3 || bases_empty()) return false;
    second_fielder = third_fielder = 0;
    const double modifier = std::min(league ? league->stat_modifier_line_drive_dp : 1.0, 10.0);
    const int32_t tuning = round_to_int(tuning_percent(GAME_LINE_DOUBLE_PLAY_FREQUENCY) * modifier);
    const PLAYER* ball_fielder = fielder_of_play();
    const int32_t rating = ball_fielder ? ball_fielder->get_position_rating(fielder, true, false) : 0;
    const bool liner = batted_ball_type == 1, shallow = ball_depth == 1;
    PLAYER** on[3] = {&runner_on_first, &runner_on_second, &runner_on_third};

    // The runner on `base` (0..2) is thrown out at his base by the throw to `target`.
    const auto doubled_off = [&](int32_t base, int32_t target) {
        second_fielder = target;
        if (fielder != target) credit_assist(fielder);
        credit_putout(target);
        credit_double_play(fielder);
        if (target != fielder) credit_double_play(target);
        append_fielder_names(fielder, target == fielder ? 0 : target, 0);
        double_plays[fielding_side]++;
        if (half_inning_left_on_base > 0) half_inning_left_on_base--;
        dispatch_play_event(PBP_GROUNDER_PLAY, fielder != target, base + 1, 0);
        if (scheduled_game->game_type == GT_REGULAR) {
            engine_tallies.double_plays++;
            engine_tallies.double_offs[base + 1]++;
        }
        *on[base] = nullptr;
        record_out();
        return true;
    };
    // The throw was made but the runner got back.
    const auto safe_on_throw = [&](int32_t base, int32_t target) {
        second_fielder = target;
        dispatch_play_event(PBP_GROUNDER_PLAY, fielder != target, base + 1, 1);
        return true;
    };

    if (fielder >= 7 && fielder <= 9) {
        if (batted_ball_type == 3 || ball_depth >= 3) return false;
        bool third_examined_standing = false;
        if (PLAYER* runner = runner_on_third) {
            const bool ran = running_from[2] != 0;
            const int32_t br = runner->running_ratings.baserunning;
            if (ran || br <= 50) {
                third_examined_standing = !ran;
                const int32_t value = rating + (ran ? 150 : 0) + (liner ? 200 : 0) + (shallow ? 100 : 0) -
                                      (field_zone < 3 ? 300 : 0) - 2 * br;
                if (random_scaled_chance(ran ? 1000 : 10000, value, tuning)) {
                    const bool own = random_1_to_n(500) == 1 && fielder == 7 && shallow && ran;
                    return doubled_off(2, own ? 7 : 5);
                }
                if (ran) return safe_on_throw(2, 5);
            }
        }
        if (PLAYER* runner = runner_on_second) {
            const bool ran = running_from[1] != 0;
            const int32_t br = runner->running_ratings.baserunning;
            if (ran || random_1_to_n(br + 200) <= 50) {
                const int32_t value =
                    rating + (ran ? 300 : 0) + (liner ? 200 : 0) + (shallow ? 100 : 0) - 2 * br;
                const int32_t target = field_zone > 2 || infield_alignment == 8 ? 6 : 4;
                const int32_t n = !ran ? 3000 : third_examined_standing ? 10000 : 1000;
                if (random_scaled_chance(n, value, tuning)) {
                    const bool own = random_1_to_n(300) == 1 && fielder == 8 && shallow && ran;
                    return doubled_off(1, own ? 8 : target);
                }
                if (random_1_to_n(100) == 1 || ran) return safe_on_throw(1, target);
            }
        }
        if (PLAYER* runner = runner_on_first) {
            const bool ran = running_from[0] != 0;
            const int32_t br = runner->running_ratings.baserunning;
            if (ran || random_1_to_n(br + 200) <= 50) {
                const int32_t value = rating + (ran ? 300 : 0) + (liner ? 200 : 0) + (shallow ? 100 : 0) +
                                      (field_zone < 4 ? 300 : 0) - 300 - 2 * br;
                if (random_scaled_chance(ran ? 5000 : 10000, value, tuning)) {
                    const bool own = random_1_to_n(500) == 1 && fielder == 9 && shallow && ran;
                    return doubled_off(0, own ? 9 : 3);
                }
                if (random_1_to_n(100) == 1 || ran) return safe_on_throw(0, 3);
            }
        }
        return false;
    }

    // An infielder's line drive: a runner off his base is a throw or a step away.
    if (!liner) return false;
    if (PLAYER* runner = runner_on_third; runner && infield_alignment != 8) {
        const bool ran = running_from[2] != 0;
        const int32_t value =
            ran ? 3000 : 2 * rating + (fielder == 5 ? 200 : 0) - runner->running_ratings.baserunning;
        if (random_scaled_chance(3000, value, tuning)) return doubled_off(2, 5);
        if (random_1_to_n(30) == 1 || ran) return safe_on_throw(2, 5);
    }
    if (PLAYER* runner = runner_on_second) {
        const bool ran = running_from[1] != 0;
        const int32_t value = ran ? 2000
                                  : 2 * (rating - runner->running_ratings.baserunning) +
                                        (fielder == 6 || fielder == 4 ? 300 : 0);
        const int32_t target = fielder == 6   ? (field_zone == 3 ? 6 : 4)
                               : fielder == 4 ? (field_zone == 3 ? 4 : 6)
                               : fielder == 5 ? 4
                                              : 6;
        if (random_scaled_chance(2000, value, tuning)) return doubled_off(1, target);
        if (random_1_to_n(30) == 1 || ran) return safe_on_throw(1, target);
    }
    if (PLAYER* runner = runner_on_first) {
        const bool ran = running_from[0] != 0;
        const int32_t value = ran ? 1000
                                  : rating + (fielder == 3 ? 500 : 0) + (fielder == 1 ? 200 : 0) -
                                        (fielder == 5 ? 150 : 0) - (fielder == 6 ? 100 : 0) -
                                        runner->running_ratings.baserunning;
        if (random_scaled_chance(1000, value, tuning)) return doubled_off(0, 3);
        if (random_1_to_n(30) == 1 || ran) return safe_on_throw(0, 3);
    }
    return false;
}
