// The running game after a catch or a hit: one runner at a time may tag up on a caught fly or
// take a base beyond the one the hit gave him. Each situation weighs the runner's legs against
// the fielder's arm into an attempt value and a success value; the runner goes when the attempt
// draw says so (and a user running the bases agrees), and is safe or thrown out on the success
// draw. Also the plain runner move every play uses.
#include <algorithm>
#include <cmath>

#include "base_running_values.h"
#include "engine_tallies.h"
#include "engine_tuning_values.h"
#include "game.h"
#include "league.h"
#include "number_text.h"
#include "play_checks.h"
#include "play_events.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

constexpr int32_t PBP_RUNNER_TRIES = 1019;

// The runner's attempt factor A and success base B from his side's and his own running
// tendencies. The side's situation tendency stays at its neutral 0 until the in-game manager
// chooses situation strategies.
struct RUNNING_AGGRESSION {
    int32_t attempt = 100, success = 100;
};

RUNNING_AGGRESSION running_aggression(const GAME& game, PLAYER& runner) {
    const int32_t t = 0;
    int32_t p = 0;
    bool own_override = false;
    if (const TEAM* team = game.teams[game.half])
        if (const PLAYER_STRATEGY* settings = runner.get_strategy(team->team_id)) {
            p = int8_t(settings->running);
            own_override = settings->override_team != 0;
        }
    RUNNING_AGGRESSION a;
    a.attempt = own_override ? (p + 10) * 10 : (t + 10) * 10 + 5 * p;
    a.success = 100 - 3 * t - 3 * p;
    return a;
}

int32_t outfield_arm(const PLAYER* fielder) {
    return fielder ? fielder->true_fielding_ratings.outfield_arm : 0;
}

const char* depth_word(int32_t depth) {
    switch (depth) {
    case 4:
        return "very deep";
    case 3:
        return "deep";
    case 2:
        return "in average outfield depth";
    case 1:
        return "shallow";
    default:
        return "very shallow";
    }
}

const char* arm_word(int32_t arm) {
    if (arm < 20) return "pathetic";
    if (arm < 50) return "poor";
    if (arm < 90) return "below-average";
    if (arm < 120) return "normal";
    if (arm < 150) return "good";
    if (arm < 180) return "great";
    return "cannon for an";
}

enum RUNNING_QUESTION : int32_t {
    TAG_FROM_FIRST,
    TAG_FROM_SECOND,
    ROUND_SECOND,
    TAG_FROM_THIRD,
    ROUND_THIRD
};

std::string running_question(const GAME& game, RUNNING_QUESTION situation, PLAYER& runner) {
    static const char* const texts[5] = {
        "Do you want to signal %n to tag up from first base and try for second base? The ball is %b and %p "
        "has a %a arm.",
        "Do you want to signal %n to tag up from second base and try for third base? The ball is %b and %p "
        "has a %a arm.",
        "Do you want to signal %n to round second base and try for third base? The ball is %b and %p has a "
        "%a arm.",
        "Do you want to signal %n to tag up from third base and try to score? The ball is %b and %p has a %a "
        "arm.",
        "Do you want to signal %n to round third base and try to score? The ball is %b and %p has a %a arm.",
    };
    const PLAYER* fielder = game.fielder_of_play();
    std::string text = texts[situation];
    const auto fill = [&text](const char* token, const std::string& value) {
        const size_t at = text.find(token);
        if (at != std::string::npos) text.replace(at, 2, value);
    };
    const char* runner_name = runner.get_name();
    const char* fielder_name = fielder ? fielder->get_name() : nullptr;
    fill("%n", runner_name ? runner_name : "");
    fill("%p", fielder_name ? fielder_name : "");
    fill("%b", depth_word(game.ball_depth));
    fill("%a", arm_word(outfield_arm(fielder)));
    return text;
}

// Out chance 100000 - S scaled by the league's outfield assists; the runner is safe on a draw
// against what is left.
bool safe_draw(const GAME& game, int32_t success, ENGINE_TUNING setting) {
    const double assists = game.league ? game.league->stat_modifier_outfield_assists : 1.0;
    const int32_t safe = 100000 - round_to_int((100000 - success) * assists);
    return safe > 0 && random_scaled_chance(100000, safe, tuning_percent(setting));
}

} // namespace

bool GAME::walk_off_stop() const {
    return get_inning() >= 9 && half == 1 && runs(0) - runs(1) - int32_t(runs_on_play.size()) < 0;
}

void GAME::advance_runner(int32_t base, int32_t bases, bool quiet) {
    if (outs >= 3 || (!quiet && walk_off_stop())) return;
    PLAYER** on[3] = {&runner_on_first, &runner_on_second, &runner_on_third};
    if (base < 0 || base > 2 || !*on[base] || bases < 1) return;
    if ((base == 1 && bases >= 3) || (base == 0 && bases > 3)) return;
    if (base == 0 && bases == 1) {
        advance_runner(1, 1, false);
    } else if (base == 0) {
        advance_runner(2, 1, false);
        advance_runner(1, 2, false);
    } else if (base == 1) {
        advance_runner(2, 1, false);
    }
    // A push ahead may have met the walk-off stop; the runner behind still moves only into a
    // free base.
    const int32_t target = base + bases;
    if (target < 3 && *on[target]) return;
    if (!quiet) dispatch_play_event(PBP_RUNNER_ADVANCE, base, base == 2 ? 0 : bases);
    PLAYER* runner = *on[base];
    *on[base] = nullptr;
    if (target >= 3)
        runs_on_play.push_back(runner);
    else
        *on[target] = runner;
}

void GAME::credit_running_double_play(int32_t receiver) {
    record_out();
    credit_assist(fielder);
    credit_double_play(fielder);
    credit_putout(receiver);
    credit_double_play(receiver);
    append_fielder_names(fielder, receiver, 0);
    double_plays[fielding_side]++;
    if (scheduled_game->game_type == GT_REGULAR) engine_tallies.double_plays++;
    if (half_inning_left_on_base > 0) half_inning_left_on_base--;
}

void GAME::advance_base_close(int32_t base) {
    if (outs >= 3 || walk_off_stop()) return;
    plate_collision = 0;
    PLAYER* on[3] = {runner_on_first, runner_on_second, runner_on_third};
    const bool fits = (base == 0 && pa_outcome == PA_FLY_OUT) ||
                      (base == 1 && (pa_outcome == PA_FLY_OUT || pa_outcome == PA_SINGLE)) ||
                      (base == 2 && pa_outcome >= PA_FLY_OUT && pa_outcome <= PA_DOUBLE);
    if (base < 0 || base > 2 || (base == 0 && !fits) || !on[base]) {
        report_fault("Wrong base in advance_base_close!");
        return;
    }
    if (!fits) return;

    PLAYER& runner = *on[base];
    const RUNNING_AGGRESSION aggression = running_aggression(*this, runner);
    const BASE_RUNNING_VALUES& values = base_running_values;
    const PLAYER* ball_fielder = fielder_of_play();
    const int32_t arm = outfield_arm(ball_fielder);
    const int32_t speed = runner.running_ratings.speed, baserunning = runner.running_ratings.baserunning;
    const int32_t score = running_score(runner);
    const bool user_runs = !auto_play && user_baserunning[half];
    const int32_t depth = std::clamp<int32_t>(ball_depth, 0, 4);
    const auto attempt_value = [&](int32_t v) { return round_to_int(aggression.attempt * double(v) / 100); };
    const auto success_value = [&](int32_t base_value, int32_t bonus, int32_t cap) {
        return std::min(round_to_int(aggression.success * double(base_value) / 100) + bonus, cap);
    };
    // Steps 1 to 3 of every situation: the attempt draw, then the user's word on it.
    const auto tries = [&](int32_t v, ENGINE_TUNING setting, bool prompt, RUNNING_QUESTION question) {
        const int32_t c = attempt_value(v);
        if (c <= 0 || !random_scaled_chance(100000, c, tuning_percent(setting))) return false;
        return !prompt || ask_user_question(running_question(*this, question, runner));
    };
    const auto score_from_third = [this]() {
        runs_on_play.push_back(runner_on_third);
        runner_on_third = nullptr;
    };

    if (pa_outcome == PA_FLY_OUT && base == 0) {
        // Tag-up from first: only on a deep fly with second base open.
        if (runner_on_second || depth < 3 || score <= values.first_tag_min_score[depth - 3]) return;
        const int32_t v = values.first_tag_attempt[depth - 3] + 100 * (speed - arm);
        if (!tries(v, GAME_TAGUP_FIRST_FREQUENCY, user_runs, TAG_FROM_FIRST)) return;
        dispatch_play_event(PBP_RUNNER_TRIES, 1);
        const int32_t receiver = field_zone > 3 ? 4 : field_zone == 3 ? (batter_bats_left ? 4 : 6) : 6;
        const int32_t s =
            success_value(values.first_tag_success, 50 * (score - 2 * arm), values.first_tag_cap);
        if (safe_draw(*this, s, GAME_TAGUP_FIRST_SUCCESS)) {
            dispatch_play_event(PBP_TAG_UP, 1, 0, 1);
            advance_runner(0, 1, true);
        } else {
            dispatch_play_event(PBP_TAG_UP, 1, 1, 1);
            runner_on_first = nullptr;
            credit_running_double_play(receiver);
        }
        return;
    }

    if (pa_outcome == PA_FLY_OUT && base == 1) {
        // Tag-up from second: never with third occupied; to the left side only very deep.
        if (depth < 2 || runner_on_third || (field_zone < 3 && depth != 4)) return;
        const int32_t side = field_zone <= 3 ? 0 : 1;
        const int32_t start = values.second_tag_attempt[depth - 2][side];
        const int32_t v = depth == 2   ? start + 50 * (score - arm)
                          : depth == 3 ? start + 50 * (2 * score - arm)
                                       : start + 100 * (score - arm);
        if (v >= values.second_tag_no_throw &&
            (depth == 4 || (depth == 3 && (field_zone >= 3 || fielding_reach >= 3)))) {
            dispatch_play_event(PBP_RUNNER_TRIES, 2);
            dispatch_play_event(PBP_TAG_UP, 2, 0, 1, 1);
            advance_runner(1, 1, true);
            return;
        }
        if (!tries(v, GAME_TAGUP_SECOND_FREQUENCY, user_runs, TAG_FROM_SECOND)) return;
        dispatch_play_event(PBP_RUNNER_TRIES, 2);
        if (advance_throw_error(*this, fielder, 2)) return;
        const int32_t s =
            success_value(values.second_tag_success, 100 * baserunning - 150 * arm, values.second_tag_cap);
        if (safe_draw(*this, s, GAME_TAGUP_SECOND_SUCCESS)) {
            dispatch_play_event(PBP_TAG_UP, 2, 0, 1, 0);
            advance_runner(1, 1, true);
        } else {
            dispatch_play_event(PBP_TAG_UP, 2, 1, 1);
            runner_on_second = nullptr;
            credit_running_double_play(5);
        }
        return;
    }

    if (pa_outcome == PA_SINGLE && base == 1) {
        // First to third on a single.
        if (infield_hit) return;
        const bool ran = running_from[0] != 0;
        const int32_t zone = std::clamp<int32_t>(field_zone, 0, 6);
        int32_t v0 = values.single_from_first_attempt[zone];
        if (batted_ball_type != 0 && batted_ball_strength == 2)
            v0 = field_zone > 2 && !ran ? 0 : round_to_int(v0 * 0.7);
        else if (batted_ball_type == 0 || batted_ball_strength == 0)
            v0 = round_to_int(v0 * 1.25);
        if (depth >= 3) v0 += (depth - 2) * 2500;
        int32_t v = round_to_int((score / 2 + 66) / 100.0 * v0) - 40 * arm;
        if (outfield_alignment == 2) v -= 8000;
        if (ran || outs == 2) v += 15000;
        if (!ran && batted_ball_type != 3 &&
            ((field_zone < 3 && score < 120) || (field_zone < 2 && score < 150)))
            v = 0;
        const int32_t c = attempt_value(v);
        if (c <= 0) return;
        const int32_t s =
            success_value(values.single_from_first_success - values.single_from_first_per_out * outs,
                          40 * (baserunning - arm), values.single_from_first_cap);
        const bool attempt =
            random_scaled_chance(100000, c, tuning_percent(GAME_EXTRA_BASE_FROM_SECOND_FREQUENCY));
        const bool safe = safe_draw(*this, s, GAME_EXTRA_BASE_FROM_SECOND_SUCCESS);
        const bool contested = !ran && (random_1_to_n(4) == 1 || random_1_to_n(200) > speed);
        if (!attempt) return;
        if (user_runs && (!safe || contested) &&
            !ask_user_question(running_question(*this, ROUND_SECOND, runner)))
            return;
        dispatch_play_event(PBP_RUNNER_TRIES, 2);
        if (advance_throw_error(*this, fielder, 2)) return;
        if (field_zone == 3 && !runner_on_third && try_rare_play(3)) return;
        second_fielder = 5;
        if (safe) {
            PLAYER* batter_runner = runner_on_first;
            if (batter_runner && random_1_to_n(700) < running_score(*batter_runner)) {
                dispatch_play_event(PBP_TAG_UP, 2, 0, 0, 1);
                advance_runner(1, 1, true);
                injury_chain(*this, {{1, &runner}});
                advance_runner(0, 1, false);
                return;
            }
            dispatch_play_event(PBP_TAG_UP, 2, 0, 0, contested ? 1 : 0);
            if (contested) injury_chain(*this, {{7, fielder_of_play()}});
            advance_runner(1, 1, true);
            injury_chain(*this, {{1, &runner}});
            return;
        }
        dispatch_play_event(PBP_TAG_UP, 2, 1, 0);
        credit_assist(fielder);
        credit_putout(5);
        injury_chain(*this, {{1, &runner}, {5, fielder_at(5)}, {5, &runner}, {7, fielder_of_play()}});
        runner_on_second = nullptr;
        record_out();
        if (outs < 3 && runner_on_first && random_1_to_n(200) < running_score(*runner_on_first))
            advance_runner(0, 1, false);
        return;
    }

    if (pa_outcome == PA_FLY_OUT) {
        // Tag-up from third, on a fly an outfielder caught.
        if (fielder < 7 || fielder > 9) return;
        const double sac_flies = league ? league->stat_modifier_sac_flies : 1.0;
        const int32_t frequency = tuning_percent(GAME_TAGUP_THIRD_FREQUENCY);
        const int32_t t = round_to_int((round_to_int(1.5 * speed) - arm) * (frequency / 100.0) * sac_flies);
        bool automatic = false;
        if (!(sac_flies < 0.9 && depth < 3 && random_1_to_n(100) >= round_to_int(100 * sac_flies)))
            automatic = depth == 4 || (speed > 130 && depth >= 2) || fielding_reach >= 4 ||
                        (depth == 3 &&
                         random_1_to_n(150) <= round_to_int(2.0 * speed * (frequency / 100.0) * sac_flies)) ||
                        (depth == 2 && random_1_to_n(400) <= t);
        // The run scores; the runner on second may follow to third on a deep fly.
        const auto scores = [&]() {
            score_from_third();
            if (PLAYER* trailing = runner_on_second) {
                if ((depth == 4 && random_1_to_n(200) < running_score(*trailing)) ||
                    (depth == 3 && field_zone > 3 && random_1_to_n(500) < running_score(*trailing)))
                    advance_runner(1, 1, false);
            }
            sacrifice_fly = 1;
        };
        if (automatic) {
            dispatch_play_event(PBP_RUNNER_TRIES, 3);
            dispatch_play_event(PBP_TAG_UP, 3, 0, 1, 0);
            scores();
            return;
        }
        const int32_t v0 = depth >= 3   ? values.third_tag_attempt_deep[fielding_reach < 3 ? 0 : 1]
                           : depth == 2 ? values.third_tag_attempt_normal
                           : depth == 1
                               ? (speed > 100 ? 200 * (speed - 75) : values.third_tag_attempt_shallow)
                           : fielding_reach >= 3 ? values.third_tag_attempt_infield
                                                 : 0;
        const int32_t v = v0 + 100 * (speed - arm);
        if (depth < 3) {
            const int32_t c = attempt_value(v);
            if (c <= 0 || !random_scaled_chance(90000, c, round_to_int(frequency * sac_flies))) return;
        }
        if (user_runs && !ask_user_question(running_question(*this, TAG_FROM_THIRD, runner))) return;
        dispatch_play_event(PBP_RUNNER_TRIES, 3);
        second_fielder = 2;
        if (advance_throw_error(*this, fielder, 3)) {
            sacrifice_fly = 1;
            return;
        }
        plate_collision = depth == 2 && random_1_to_n(30) == 1;
        const int32_t s =
            success_value(values.third_tag_success, 50 * (score - 2 * arm), values.third_tag_cap);
        if (s > 0 && random_scaled_chance(90000, s, tuning_percent(GAME_TAGUP_THIRD_SUCCESS))) {
            dispatch_play_event(PBP_TAG_UP, 3, 0, 1, 1);
            scores();
            if (plate_collision)
                injury_chain(*this, {{6, fielder_at(2)}});
            else
                injury_chain(*this, {{7, fielder_of_play()}});
            return;
        }
        dispatch_play_event(PBP_TAG_UP, 3, 1, 1);
        credit_assist(fielder);
        credit_double_play(fielder);
        credit_putout(2);
        credit_double_play(2);
        if (plate_collision)
            injury_chain(*this, {{6, fielder_at(2)}, {6, &runner}, {1, &runner}, {7, fielder_of_play()}});
        else
            injury_chain(*this, {{1, &runner}, {7, fielder_of_play()}});
        runner_on_third = nullptr;
        if (outs < 2) {
            advance_runner(1, 1, false);
            advance_runner(0, 1, false);
        }
        record_out();
        append_fielder_names(fielder, 2, 0);
        double_plays[fielding_side]++;
        if (scheduled_game->game_type == GT_REGULAR) engine_tallies.double_plays++;
        if (half_inning_left_on_base > 0) half_inning_left_on_base--;
        return;
    }

    if (pa_outcome == PA_SINGLE) {
        // Second to home on a single.
        if (infield_hit) return;
        const bool ran = running_from[1] != 0;
        const int32_t out_index = std::clamp<int32_t>(outs, 0, 2);
        int32_t v0 =
            values.single_from_second_attempt[out_index] + (ran ? values.single_from_second_ran_bonus : 0);
        if (batted_ball_type != 0 && batted_ball_strength != 0 && depth < 3) {
            if (batted_ball_strength == 2) v0 = round_to_int(v0 * 0.75);
        } else {
            v0 = round_to_int(v0 * 1.2);
        }
        int32_t v = v0 + 50 * (4 * score - arm - 350);
        if (outfield_alignment == 2) v -= 30000;
        const int32_t c = attempt_value(v);
        if (c <= 0) return;
        third_fielder = 6;
        const int32_t s = success_value(values.single_from_second_success[out_index],
                                        20 * baserunning - 30 * arm, values.extra_base_cap);
        const bool attempt =
            random_scaled_chance(100000, c, tuning_percent(GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY));
        const bool safe = safe_draw(*this, s, GAME_EXTRA_BASE_FROM_THIRD_SUCCESS);
        bool contested = score < 150 && !ran && random_1_to_n(200) > speed;
        if (outs == 2 && safe && contested) contested = random_1_to_n(4) == 1;
        if (!attempt) return;
        if (user_runs && (!safe || contested) &&
            !ask_user_question(running_question(*this, ROUND_THIRD, runner)))
            return;
        dispatch_play_event(PBP_RUNNER_TRIES, 3);
        second_fielder = 2;
        if (random_1_to_n(4) == 1 && advance_throw_error(*this, fielder, 3)) return;
        if (!safe) {
            plate_collision = random_1_to_n(50) == 1;
            dispatch_play_event(PBP_TAG_UP, 3, 1, 0, 0);
            credit_assist(fielder);
            credit_putout(2);
            if (plate_collision)
                injury_chain(*this, {{6, fielder_at(2)}, {6, &runner}, {1, &runner}, {7, fielder_of_play()}});
            else
                injury_chain(*this, {{1, &runner}, {7, fielder_of_play()}});
            runner_on_third = nullptr;
            record_out();
            if (outs < 3 && runner_on_first && random_1_to_n(150) < running_score(*runner_on_first)) {
                advance_runner(1, 1, false);
                advance_runner(0, 1, false);
            }
            return;
        }
        PLAYER* trailing = runner_on_second;
        if (trailing && trailing->running_ratings.baserunning < 100 &&
            random_1_to_n(trailing->running_ratings.baserunning / 10 + 5 * (4 - outs)) == 1) {
            dispatch_play_event(PBP_TAG_UP, 3, 0, 0, 3, 1);
            second_fielder = 5;
            credit_assist(fielder);
            credit_assist(6);
            credit_putout(5);
            injury_chain(*this, {{5, fielder_at(5)}, {5, trailing}});
            record_out();
            score_from_third();
            runner_on_second = nullptr;
        } else if (trailing && random_1_to_n(30) == 1) {
            dispatch_play_event(PBP_TAG_UP, 3, 0, 0, 2, 1);
            second_fielder = 5;
            score_from_third();
            advance_runner(1, 1, true);
        } else if (contested) {
            plate_collision = random_1_to_n(1000) == 1;
            dispatch_play_event(PBP_TAG_UP, 3, 0, 0, 1, 0);
            score_from_third();
            if (plate_collision)
                injury_chain(*this, {{6, fielder_at(2)}, {6, &runner}, {1, &runner}, {7, fielder_of_play()}});
            else
                injury_chain(*this, {{1, &runner}, {7, fielder_of_play()}});
            if (runner_on_first && random_1_to_n(175) < runner_on_first->running_ratings.baserunning) {
                advance_runner(1, 1, false);
                advance_runner(0, 1, false);
            }
        } else {
            dispatch_play_event(PBP_TAG_UP, 3, 0, 0, 0, 0);
            score_from_third();
        }
        return;
    }

    // First to home on a double; the batter is the runner on second.
    const bool ran = running_from[0] != 0;
    const int32_t out_index = std::clamp<int32_t>(outs, 0, 2);
    int32_t v0 = values.double_from_first_attempt[out_index];
    if (batted_ball_type != 0 && depth == 4) v0 += values.double_from_first_deep_bonus;
    if (ran) v0 += values.double_from_first_ran_bonus;
    const int32_t v = v0 + 50 * (3 * score - arm - 250);
    const int32_t c = attempt_value(v);
    if (c <= 0) return;
    int32_t relay = field_zone > 3 ? 4 : field_zone == 3 ? (batter_bats_left ? 4 : 6) : 6;
    second_fielder = 2;
    if (arm >= 150 && random_1_to_n(2000) < arm) relay = 0;
    third_fielder = relay;
    const PLAYER* relay_man = fielder_at(relay);
    const int32_t throw_cost =
        relay ? 20 * ((relay_man ? relay_man->true_fielding_ratings.infield_arm : 0) + arm) : 30 * arm;
    const int32_t s = success_value(values.double_from_first_success[out_index],
                                    20 * baserunning - throw_cost, values.extra_base_cap);
    const bool attempt =
        random_scaled_chance(100000, c, tuning_percent(GAME_EXTRA_BASE_FROM_THIRD_FREQUENCY));
    const bool safe = safe_draw(*this, s, GAME_EXTRA_BASE_FROM_THIRD_SUCCESS);
    const bool contested = score < 150 && !ran && random_1_to_n(200) > speed && (outs < 2 || speed <= 20);
    if (!attempt) return;
    if (user_runs && (!safe || contested) && !ask_user_question(running_question(*this, ROUND_THIRD, runner)))
        return;
    dispatch_play_event(PBP_RUNNER_TRIES, 3);
    if (!relay && random_1_to_n(4) == 1 && advance_throw_error(*this, fielder, 3)) return;
    PLAYER* trailing = runner_on_second;
    if (safe && !contested) {
        dispatch_play_event(PBP_TAG_UP, 3, 0, 0, 0, 0);
        score_from_third();
        return;
    }
    if (safe) {
        if (relay && trailing && random_1_to_n(2 * trailing->running_ratings.baserunning + 400) <= 50) {
            dispatch_play_event(PBP_TAG_UP, 3, 0, 0, 3, 1);
            credit_assist(fielder);
            credit_assist(relay);
            credit_putout(5);
            injury_chain(*this, {{5, trailing}, {1, trailing}});
            score_from_third();
            record_out();
            runner_on_second = nullptr;
        } else if (trailing && random_1_to_n(450) < running_score(*trailing)) {
            dispatch_play_event(PBP_TAG_UP, 3, 0, 0, 2, 1);
            score_from_third();
            advance_runner(1, 1, true);
        } else {
            dispatch_play_event(PBP_TAG_UP, 3, 0, 0, 1, 0);
            score_from_third();
        }
        return;
    }
    dispatch_play_event(PBP_TAG_UP, 3, 1, 0, 0);
    injury_chain(*this, {{1, &runner}});
    runner_on_third = nullptr;
    record_out();
    credit_assist(fielder);
    credit_assist(relay);
    credit_putout(2);
    if (outs >= 3 || !trailing) return;
    // The batter may try for third on the throw home.
    if (random_1_to_n(200) <= running_score(*trailing)) {
        if (random_1_to_n(30) == 1) {
            dispatch_play_event(PBP_TAG_UP, 3, 1, 0, 1);
            fielder = 2;
            second_fielder = 5;
            advance_runner(1, 1, true);
        } else {
            advance_runner(1, 1, false);
        }
        return;
    }
    const PLAYER* catcher = fielder_at(2);
    const int32_t catcher_arm = catcher ? catcher->true_fielding_ratings.catcher_arm : 0;
    if (random_1_to_n(300 - catcher_arm) < 10) {
        dispatch_play_event(PBP_TAG_UP, 3, 1, 0, 2);
        runner_on_second = nullptr;
        record_out();
        append_fielder_names(2, 5, relay);
        credit_double_play(2);
        credit_double_play(relay);
        credit_double_play(5);
        credit_assist(2);
        credit_putout(5);
        double_plays[fielding_side]++;
        if (scheduled_game->game_type == GT_REGULAR) engine_tallies.double_plays++;
        if (half_inning_left_on_base > 0) half_inning_left_on_base--;
    } else if (random_1_to_n(20) == 1 && random_1_to_n(200) > catcher_arm) {
        dispatch_play_event(PBP_TAG_UP, 3, 1, 0, 3);
        advance_runner(1, 2, true);
        credit_error(2, false);
    }
}
