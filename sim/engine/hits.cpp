// Singles, doubles and triples: their special cases (the infield hit, the batter thrown out
// stretching, a runner hit by the ball, the ground-rule double), the runners' moves with the
// extra base the lead runner may take, the hit's credit and the walk-off news.
#include "game.h"
#include "park.h"
#include "play_checks.h"
#include "play_events.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"

namespace {

constexpr int32_t PBP_DOUBLE_RUNNER_HOME = 1010, PBP_PLATE_APPEARANCE_DONE = 1035;

bool in_the_air(int32_t batted_ball_type) {
    return batted_ball_type == 1 || batted_ball_type == 2;
}

} // namespace

void GAME::credit_hit() {
    half_inning_hits++;
    set_outcome_lines();
    credit_play_lines();
    check_game_records(batter, teams[half], pa_outcome);
}

// The ball a fielder in the infield knocked down on a line drive is picked up by the outfielder.
static void hand_liner_to_outfielder(GAME& game) {
    if (game.fielder >= 1 && game.fielder <= 6 && game.batted_ball_type == 1 && random_coin_flip() &&
        game.retrieving_outfielder)
        game.fielder = game.retrieving_outfielder;
}

void GAME::resolve_single(bool forced) {
    const int32_t runs_before = int32_t(runs_on_play.size());
    if (forced) {
        // The bunt filled the row before its play.
        pa_record.result = PA_SINGLE;
        if (runner_on_first) advance_runner(0, 1, false);
        if (!runner_on_first) runner_on_first = batter;
        credit_hit();
        return;
    }

    fill_pa_record();
    bool taken = false;
    if (!infield_hit) {
        if (retrieving_outfielder >= 7 && retrieving_outfielder <= 9 &&
            outfield_error_on_single(*this, retrieving_outfielder)) {
            taken = true;
        } else if (batted_ball_type == 0 && hit_location < 11) {
            infield_hit = 1;
            fielding_reach = 4;
        }
    }
    if (!taken && infield_hit) second_fielder = fielder == 3 ? 1 : 3;

    const int32_t batter_baserunning = batter->running_ratings.baserunning;
    if (taken) {
    } else if (!runner_on_first && !infield_hit && retrieving_outfielder && batted_ball_type == 2 &&
               random_1_to_n(5000) < 220 - batter_baserunning) {
        // Stretching it into a double, he is thrown out at second.
        fielder = retrieving_outfielder;
        second_fielder = field_zone < 4 ? 4 : 6;
        dispatch_play_event(PBP_SINGLE, 1);
        advance_runner(2, 1, false);
        advance_runner(1, 2, false);
        credit_assist(fielder);
        credit_putout(second_fielder);
        record_out();
    } else if ((runner_on_first && batted_ball_type == 0 && batted_ball_strength == 2 && infield_area == 7 &&
                random_1_to_n(150) == 1) ||
               (runner_on_second && batted_ball_type == 0 && batted_ball_strength == 2 && infield_area == 3 &&
                random_1_to_n(150) == 1)) {
        // A runner hit by the batted ball is out; the fielder nearest the ball takes the putout.
        const bool from_first = runner_on_first && infield_area == 7;
        dispatch_play_event(PBP_SINGLE, from_first ? 2 : 3);
        (from_first ? runner_on_first : runner_on_second) = nullptr;
        credit_putout(fielder);
        record_out();
        if (outs < 3) {
            advance_runner(2, 1, false);
            advance_runner(from_first ? 1 : 0, 1, false);
        }
        if (!runner_on_first) runner_on_first = batter;
    } else if (try_rare_play(2)) {
    } else {
        hand_liner_to_outfielder(*this);
        dispatch_play_event(PBP_SINGLE, 0);
        PLAYER* from_first = runner_on_first;
        PLAYER* from_second = runner_on_second;
        if (outs < 2 && infield_hit && (fielder == 1 || fielder == 2) && runner_on_third) {
            advance_runner(0, 1, false);
        } else {
            advance_runner(2, 1, false);
            advance_runner(1, 1, false);
            advance_runner(0, 1, false);
        }
        if (!runner_on_first) runner_on_first = batter;
        if (retrieving_outfielder) fielder = retrieving_outfielder;
        if (!infield_hit) {
            if (batting_strategy >= 11 && batting_strategy <= 13) {
                advance_runner(2, 1, false);
                advance_runner(1, 1, false);
            } else if (runner_on_second && runner_on_second == from_first && running_from[0]) {
                advance_runner(1, 1, false);
            } else if (runner_on_third && runner_on_third == from_second) {
                if (running_from[1])
                    advance_runner(2, 1, false);
                else
                    advance_base_close(2);
            } else if (!runner_on_third && runner_on_second) {
                advance_base_close(1);
            }
        }
        dispatch_play_event(PBP_PLATE_APPEARANCE_DONE, PA_SINGLE);
    }
    credit_hit();
    add_walk_off_hit_news(int32_t(runs_on_play.size()) - runs_before);
    if (infield_hit) injury_chain(*this, {{1, batter}});
}

void GAME::resolve_double() {
    fill_pa_record();
    const int32_t runs_before = int32_t(runs_on_play.size());
    const int32_t zone = field_zone >= 0 && field_zone <= 6 ? field_zone : 3;
    const int32_t wall = park ? park->wall_heights[zone] : 99;
    if (batted_ball_type == 2 && ball_depth > 2 && wall < 10 && random_1_to_n(5 * wall + 20) <= 2) {
        dispatch_play_event(PBP_DOUBLE, 2);
        advance_runner(2, 1, false);
        advance_runner(1, 2, false);
        advance_runner(0, 2, false);
        if (!runner_on_second) runner_on_second = batter;
        dispatch_play_event(PBP_PLATE_APPEARANCE_DONE, PA_DOUBLE);
    } else if (bases_empty() && retrieving_outfielder >= 7 && retrieving_outfielder <= 9 &&
               random_1_to_n(5000) < 220 - batter->running_ratings.baserunning &&
               (field_zone > 2 || ball_depth > 2)) {
        fielder = retrieving_outfielder;
        second_fielder = 5;
        dispatch_play_event(PBP_DOUBLE, 1);
        credit_assist(fielder);
        credit_putout(5);
        record_out();
    } else {
        hand_liner_to_outfielder(*this);
        if (in_the_air(batted_ball_type) && ball_depth > 3 && random_1_to_n(4) == 1) ground_rule_double = 1;
        dispatch_play_event(PBP_DOUBLE, 0);
        PLAYER* from_first = runner_on_first;
        advance_runner(2, 1, false);
        advance_runner(1, 2, false);
        advance_runner(0, 2, false);
        if (!runner_on_second) runner_on_second = batter;
        if (retrieving_outfielder) fielder = retrieving_outfielder;
        if (from_first && runner_on_third == from_first && running_from[0] && outs < 3 && !walk_off_stop()) {
            advance_runner(2, 1, false);
            dispatch_play_event(PBP_DOUBLE_RUNNER_HOME, 0);
        } else {
            const bool tries = runner_on_third != nullptr;
            if (tries) advance_base_close(2);
            dispatch_play_event(PBP_DOUBLE_RUNNER_HOME, tries ? 1 : 0);
        }
        dispatch_play_event(PBP_PLATE_APPEARANCE_DONE, PA_DOUBLE);
    }
    if (down_the_line && (batted_ball_type == 0 || batted_ball_type == 1) &&
        (field_zone == 0 || field_zone == 6))
        place_ball_on_diagram(true, field_zone == 0 ? 49 : 70);
    credit_hit();
    add_walk_off_hit_news(int32_t(runs_on_play.size()) - runs_before);
    injury_chain(*this, {{1, batter}});
}

void GAME::resolve_triple() {
    fill_pa_record();
    const int32_t runs_before = int32_t(runs_on_play.size());
    if (in_the_air(batted_ball_type) && ball_depth > 3 && random_1_to_n(4) == 1) ground_rule_double = 1;
    dispatch_play_event(PBP_TRIPLE);
    advance_runner(2, 1, false);
    advance_runner(1, 2, false);
    advance_runner(0, 3, false);
    if (!runner_on_third) runner_on_third = batter;
    if ((batted_ball_type == 0 || batted_ball_type == 1) && (field_zone == 0 || field_zone == 6))
        place_ball_on_diagram(true, field_zone == 0 ? 49 : 70);
    credit_hit();
    if (!try_rare_play(0)) dispatch_play_event(PBP_PLATE_APPEARANCE_DONE, PA_TRIPLE);
    add_walk_off_hit_news(int32_t(runs_on_play.size()) - runs_before);
}
