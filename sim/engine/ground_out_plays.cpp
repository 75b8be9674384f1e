// The plays of a ground-ball out once the handler has chosen one: the out at first, the
// inning-ending force, the fielder's choices at third and home, and the six double-play
// patterns. Each gives the fielders their chance to err first; without an error it credits the
// putouts and assists, moves the runners, records the outs and charges the plate appearance.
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

namespace {

int32_t speed_of(const PLAYER* player) {
    return player ? player->running_ratings.speed : 0;
}

} // namespace

void GAME::ground_out_finish(bool double_play) {
    batting_line.clear();
    batting_line.pa = batting_line.ab = 1;
    batting_line.gdp = double_play;
    pitching_line.clear();
    pitching_line.ab = pitching_line.bf = pitching_line.gb = 1;
    pitching_line.dp = double_play;
    credit_play_lines();
    check_game_records(batter, teams[half], PA_GROUND_OUT);
    if (scheduled_game->game_type == GT_REGULAR) engine_tallies.ground_outs++;
}

bool GAME::ground_out_at_first(int32_t kind) {
    if (kind == 4) {
        // Off the pitcher's glove to a fielder behind him, who throws to first.
        hit_location = 3;
        infield_area = 5;
        batted_ball_strength = 2;
        place_ball_on_diagram(false, 0);
        second_fielder = 3;
        bypassed_infielder = 1;
        credit_assist(1);
        credit_assist(fielder);
        credit_putout(3);
        dispatch_play_event(PBP_GROUND_OUT, 4, 1);
    } else if (fielder == 3) {
        if (infield_area < 8 || infield_depth > 2 || (infield_depth == 2 && random_1_to_n(8) == 1) ||
            fielding_reach > 3) {
            second_fielder = 1;
            if (fielding_error(*this, 3, true) || throwing_error(*this, 3, 0, true, true) ||
                dropped_throw(*this, 1, 3, 0))
                return true;
            credit_assist(3);
            credit_putout(1);
            dispatch_play_event(PBP_GROUND_OUT, 2, 1);
        } else {
            second_fielder = 0;
            if (fielding_error(*this, 3, true)) return true;
            credit_putout(3);
            dispatch_play_event(PBP_GROUND_OUT, 5, 1, 0, infield_area == 9 && infield_depth < 2);
        }
    } else {
        second_fielder = 3;
        if (fielding_error(*this, fielder, true) || throwing_error(*this, fielder, 0, true, true) ||
            dropped_throw(*this, 3, fielder, 0))
            return true;
        credit_assist(fielder);
        credit_putout(3);
        dispatch_play_event(PBP_GROUND_OUT, 1, 1);
        injury_chain(*this, {{7, fielder_of_play()}});
    }
    record_out();
    ground_out_finish(false);
    return false;
}

void GAME::force_out_at_base(int32_t kind) {
    if (kind >= 11 && kind <= 13) {
        second_fielder = 0;
        if (fielding_error(*this, fielder, true)) return;
        credit_putout(fielder);
        dispatch_play_event(PBP_GROUND_OUT, 5, kind == 12 ? 3 : 2);
    } else {
        second_fielder = kind == 14 ? 4 : 6;
        if (fielding_error(*this, fielder, true) || throwing_error(*this, fielder, 1, true, true) ||
            dropped_throw(*this, second_fielder, fielder, 1))
            return;
        credit_assist(fielder);
        credit_putout(second_fielder);
        dispatch_play_event(PBP_GROUND_OUT, 6, 2);
    }
    // The runner forced from first is the one put out; the batter reaches as the inning ends.
    runner_on_first = batter;
    record_out();
    ground_out_finish(false);
}

void GAME::fielders_choice_at_third() {
    second_fielder = 5;
    if (fielding_error(*this, fielder, true) || throwing_error(*this, fielder, 2, true, true) ||
        dropped_throw(*this, 5, fielder, 2))
        return;
    const PLAYER* ball_fielder = fielder_of_play();
    const int32_t rating = ball_fielder ? ball_fielder->get_position_rating(fielder, true, false) : 0;
    const int32_t a = runner_on_second ? 2 * running_score(*runner_on_second) + 200 - rating : 0;
    if (random_1_to_n(1000) < a) {
        dispatch_play_event(PBP_GROUND_OUT, 6, 3, 1, runner_on_first == nullptr);
        advance_runner(1, 1, true);
    } else {
        credit_assist(fielder);
        credit_putout(5);
        dispatch_play_event(PBP_GROUND_OUT, 6, 3, 0);
        runner_on_second = nullptr;
        record_out();
    }
    if (outs < 3) {
        advance_runner(0, 1, true);
        runner_on_first = batter;
    }
    ground_out_finish(false);
}

void GAME::fielders_choice_at_home() {
    second_fielder = 2;
    if (fielding_error(*this, fielder, true) ||
        (count_runners() >= 2 && throwing_error(*this, fielder, 3, true, true)) ||
        dropped_throw(*this, 2, fielder, 3))
        return;
    const PLAYER* ball_fielder = fielder_of_play();
    const int32_t r = runner_on_third ? running_score(*runner_on_third) : 0;
    const int32_t p = ball_fielder ? ball_fielder->get_position_rating(fielder, true, false) : 0;
    const bool close = infield_alignment == 2 || fielder == 1 || fielder == 2;
    const bool ran = running_from[2] != 0, loaded = bases_loaded();
    int32_t a = 0;
    if (loaded && close)
        a = ran ? r - p : 0;
    else if (loaded)
        a = 2 * r + 200 - p -
            (batted_ball_strength == 1   ? 100
             : batted_ball_strength == 2 ? 150
                                         : 0) +
            (ran ? 400 : 0);
    else if (close)
        a = ran ? r - p + 100 : 10;
    else
        a = 2 * r + 500 - p -
            (batted_ball_strength == 1   ? 50
             : batted_ball_strength == 2 ? 300
                                         : 0) +
            (ran ? 400 : 0);
    if (runner_on_third && random_1_to_n(1000) < a) {
        dispatch_play_event(PBP_GROUND_OUT, 6, 4, 1, !loaded);
        runs_on_play.push_back(runner_on_third);
    } else {
        if (fielder != 2) credit_assist(fielder);
        credit_putout(2);
        dispatch_play_event(PBP_GROUND_OUT, fielder == 2 ? 5 : 6, 4, 0);
        record_out();
    }
    runner_on_third = nullptr;
    ground_out_finish(false);
}

bool GAME::ground_ball_double_play(int32_t type, bool runner_holds) {
    second_fielder = third_fielder = 0;
    third_runner_holds = runner_holds;
    if (type != 17 && type != 18 && type != 20 && type != 21 && type != 22 && type != 24) {
        report_fault("Missing DP!");
        record_out();
        ground_out_finish(false);
        return false;
    }
    if (fielding_error(*this, fielder, true)) return false;

    const double dm = league ? league->stat_modifier_ground_dp : 1.0;
    const int32_t dpf = tuning_percent(GAME_DOUBLE_PLAY_FREQUENCY);
    const int32_t v = fielding_reach;
    const int32_t batter_speed = speed_of(batter);
    const auto td = [this](int32_t position) {
        const PLAYER* player = fielder_at(position);
        return player ? player->get_game_turn_double_play() : 0;
    };
    const auto moves_after_first_out = [this](bool third_scores, bool second_moves, bool first_moves) {
        if (outs >= 2) return;
        if (third_scores && runner_on_third) advance_runner(2, 1, false);
        if (second_moves) advance_runner(1, 1, false);
        if (first_moves) advance_runner(0, 1, false);
    };
    const int32_t shift_pivot = infield_alignment == 8 ? 5 : 6;

    int32_t pivot = 0;
    bool made = false;
    switch (type) {
    case 17: {
        const PLAYER* catcher = fielder_at(2);
        const PLAYER* ball_fielder = fielder_of_play();
        const int32_t catcher_arm = catcher ? catcher->true_fielding_ratings.catcher_arm : 0;
        int32_t value = 0;
        if (fielder == 1 || fielder == 2 || infield_alignment == 2) {
            value = (fielder == 4 || fielder == 6 ? 100 : 200) + catcher_arm + td(fielder) - batter_speed;
        } else {
            const int32_t base = fielder == 4 || fielder == 6 ? 0
                                 : fielder == 5               ? (infield_alignment == 4 ? 450 : 350)
                                 : fielder == 3               ? (infield_alignment == 5 ? 450 : 350)
                                                              : 50;
            value = base + (ball_fielder ? ball_fielder->true_fielding_ratings.infield_arm : 0) +
                    catcher_arm - 2 * batter_speed;
        }
        if (running_from[2]) value = 0;
        made = random_scaled_chance(1200, value, round_to_int(dpf * dm));
        pivot = 2;
        break;
    }
    case 18: {
        const int32_t k = infield_area, t = batted_ball_strength, a = infield_alignment;
        if (a == 8 && fielder == 5 && k == 5)
            pivot = 5;
        else if (fielder == 1 || fielder == 2)
            pivot = a == 8 ? 5 : random_1_to_n(4) == 1 ? 4 : a == 7 ? 4 : 6;
        else if (fielder == 6)
            pivot = k > 5 && a == 8                              ? 5
                    : k == 5 && v < 4 && random_1_to_n(12) <= 3  ? 6
                    : k == 4 && t == 2 && random_1_to_n(13) <= 2 ? 6
                                                                 : 4;
        else if (fielder == 4) {
            if (k > 6 && a == 8)
                pivot = 5;
            else if (k == 5 && v < 4 && random_coin_flip())
                pivot = a == 8 ? 6 : 4;
            else if (k == 6 && v <= 1 && t == 2 && random_1_to_n(3) == 1)
                pivot = a == 8 ? 6 : 4;
            else
                pivot = 6;
        } else if (fielder == 5) {
            pivot = a == 8 ? 6 : 4;
        } else {
            pivot = fielder == 7 ? 6 : 4;
        }
        if (pivot != fielder &&
            (dropped_throw(*this, pivot, fielder, 1) || throwing_error(*this, fielder, 1, true, true)))
            return false;
        int32_t value = round_to_int(dm * 700);
        if (t == 2) value += 150;
        value += (2 - v) * 150;
        if (fielder == 2) value -= 300;
        if (fielder == 1) value -= 180;
        if (fielder == 5 && k == 3 && v <= 2) value += 100;
        if ((fielder == 4 || fielder == 6) && v > 1) value -= 30;
        if (batter_bats_left) value -= batter_speed + 100;
        value -= 2 * batter_speed;
        if (batter_speed < 100) value += 3 * (100 - batter_speed);
        value += td(fielder);
        if (a == 2) value -= 200;
        value += pivot == fielder ? 300 : td(pivot) / 2;
        made = random_scaled_chance(1200, value, dpf);
        break;
    }
    case 20:
    case 21: {
        pivot = shift_pivot;
        if (type == 20 && throwing_error(*this, 3, 1, true, true)) return false;
        int32_t value = round_to_int(dm * (type == 20 ? 450 : 350));
        if (type == 20 && batted_ball_strength == 2) value += 150;
        if (v > 2) value += (2 - v) * 200;
        if (batter_bats_left) value -= 100;
        if (type == 20)
            value += td(3) / 2 - 2 * batter_speed + td(pivot) / 2;
        else
            value += td(3) - 2 * speed_of(runner_on_first);
        made = random_scaled_chance(1000, value, dpf);
        break;
    }
    case 22: {
        pivot = 3;
        int32_t value = round_to_int(dm * 650);
        if (v >= 3) value += 400 - 200 * v;
        value += -2 * batter_speed + td(5);
        if (batter_bats_left) value -= 100;
        if (infield_alignment == 2) value -= 100;
        made = random_scaled_chance(1100, value, dpf);
        break;
    }
    default: // 24
        pivot = 3;
        if (throwing_error(*this, 4, 0, true, true)) return false;
        made = true;
        break;
    }

    if (made) {
        // The double play: credits, names, the event, the first out; the others move only when
        // the play began with nobody out; the finish records the second out.
        int32_t end = 0;
        switch (type) {
        case 17:
            second_fielder = 2, third_fielder = end = 3;
            if (fielder != 2) credit_assist(fielder);
            credit_putout(2);
            credit_assist(2);
            credit_putout(3);
            credit_double_play(fielder);
            if (fielder != 2) credit_double_play(2);
            if (fielder != 3) credit_double_play(3);
            break;
        case 18:
            second_fielder = pivot, third_fielder = end = 3;
            if (fielder != pivot) credit_assist(fielder);
            credit_putout(pivot);
            credit_assist(pivot);
            credit_putout(3);
            credit_double_play(fielder);
            if (pivot != fielder) credit_double_play(pivot);
            if (fielder != 3 && pivot != 3) credit_double_play(3);
            break;
        case 20:
            second_fielder = pivot;
            if (infield_area >= 8 || v < 2)
                end = random_1_to_n(10) > 3 ? 3 : 1;
            else
                end = random_coin_flip() ? 4 : 3;
            third_fielder = end;
            credit_assist(3);
            credit_putout(pivot);
            credit_assist(pivot);
            credit_putout(end);
            credit_double_play(3);
            credit_double_play(pivot);
            if (end != 3 && end != pivot) credit_double_play(end);
            break;
        case 21:
            second_fielder = pivot;
            credit_putout(3);
            credit_assist(3);
            credit_putout(pivot);
            credit_double_play(3);
            credit_double_play(pivot);
            break;
        case 22:
            second_fielder = 3;
            credit_putout(5);
            credit_assist(5);
            credit_putout(3);
            credit_double_play(5);
            credit_double_play(3);
            break;
        default:
            second_fielder = 3, third_fielder = end = 6;
            credit_assist(4);
            credit_putout(3);
            credit_assist(3);
            credit_putout(6);
            credit_double_play(4);
            credit_double_play(3);
            credit_double_play(6);
            break;
        }
        append_fielder_names(fielder, second_fielder == fielder ? 0 : second_fielder, end);
        double_plays[fielding_side]++;
        if (half_inning_left_on_base > 0) half_inning_left_on_base--;
        const int32_t event = type == 18 && pivot == fielder ? 19 : type;
        const int32_t base = type == 17 ? 4 : type == 21 ? 1 : type == 22 ? 3 : 2;
        dispatch_play_event(PBP_GROUNDER_PLAY, event, base, 0);
        if (type == 17) {
            runner_on_third = nullptr;
        } else if (type == 22) {
            runner_on_second = nullptr;
        } else {
            runner_on_first = nullptr;
        }
        record_out();
        if (type == 17)
            moves_after_first_out(false, true, true);
        else if (type == 18)
            moves_after_first_out(!third_runner_holds, true, false);
        else if (type == 22)
            moves_after_first_out(true, false, true);
        else
            moves_after_first_out(true, true, false);
        if (scheduled_game->game_type == GT_REGULAR) engine_tallies.double_plays++;
        no_rbi_on_play = 1;
        record_out();
        ground_out_finish(true);
        return true;
    }

    // The double play failed: one out, the batter safe at first (but for the 3-unassisted try).
    const bool moves = outs <= 1;
    switch (type) {
    case 17:
        second_fielder = 2, third_fielder = fielder == 3 ? 4 : 3;
        if (fielder != 2) credit_assist(fielder);
        credit_putout(2);
        dispatch_play_event(PBP_GROUNDER_PLAY, 17, 4, 1, random_1_to_n(3) == 1);
        runner_on_third = nullptr;
        if (moves) {
            advance_runner(1, 1, false);
            advance_runner(0, 1, false);
        }
        if (!runner_on_first) runner_on_first = batter;
        break;
    case 18:
        second_fielder = pivot;
        if (fielder != pivot) credit_assist(fielder);
        credit_putout(pivot);
        dispatch_play_event(PBP_GROUNDER_PLAY, pivot == fielder ? 19 : 18, 2, 1,
                            random_1_to_n(500) < speed_of(runner_on_first) + batter_speed);
        if (!injury_chain(*this, {{5, fielder_at(pivot)}})) injury_chain(*this, {{5, runner_on_first}});
        runner_on_first = batter;
        if (moves) {
            if (!third_runner_holds && runner_on_third) advance_runner(2, 1, false);
            advance_runner(1, 1, false);
        }
        break;
    case 20: {
        second_fielder = pivot;
        int32_t end = 3;
        if (infield_area > 7)
            end = v > 2 && random_coin_flip() ? (random_coin_flip() ? 1 : 3) : 3;
        else if (v >= 2)
            end = random_coin_flip() ? 4 : 3;
        third_fielder = end;
        credit_assist(3);
        credit_putout(pivot);
        dispatch_play_event(PBP_GROUNDER_PLAY, 20, 2, 1, random_1_to_n(3) != 1);
        runner_on_first = batter;
        if (moves) {
            if (!third_runner_holds && runner_on_third) advance_runner(2, 1, false);
            advance_runner(1, 1, false);
        }
        break;
    }
    case 21:
        second_fielder = pivot;
        credit_putout(3);
        dispatch_play_event(PBP_GROUNDER_PLAY, 21, 1, 1, random_1_to_n(5) == 1);
        if (outs < 2) {
            if (!third_runner_holds && runner_on_third) advance_runner(2, 1, false);
            advance_runner(1, 1, false);
            advance_runner(0, 1, false);
        }
        break;
    default: // 22
        second_fielder = 3;
        credit_putout(5);
        dispatch_play_event(PBP_GROUNDER_PLAY, 22, 3, 1, random_1_to_n(4) == 1);
        runner_on_second = nullptr;
        if (moves) {
            if (runner_on_third) advance_runner(2, 1, false);
            advance_runner(0, 1, false);
        }
        runner_on_first = batter;
        break;
    }
    record_out();
    ground_out_finish(false);
    return false;
}
