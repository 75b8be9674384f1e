// A ground-ball out: which play it becomes from the bases, the outs, the fielder and the
// alignment (the out at first, a force, a throw home, a double play, the rare triple play),
// whether the runner on third holds, and how the runners move on the plain out.
#include "engine_tallies.h"
#include "engine_tuning_values.h"
#include "game.h"
#include "number_text.h"
#include "play_checks.h"
#include "play_events.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"

namespace {

constexpr int32_t PBP_MULTIPLE_PLAY_GROUND = 23;

} // namespace

void GAME::resolve_ground_ball_out() {
    fill_pa_record();
    const auto deflected_or_plain = [this]() {
        const bool deflected = random_1_to_n(1000) == 1 && fielder >= 4 && fielder <= 9;
        return ground_out_at_first(deflected ? 4 : 1);
    };

    if (bases_empty()) {
        if (try_rare_play(1)) {
            // The appeal charged the lines itself; the row of the plate appearance is kept here.
            batter->add_plate_appearance_record(pa_record, stats_detail_level > 1);
            return;
        }
        deflected_or_plain();
        return;
    }

    if (outs == 2) {
        // The inning ends on the easiest out: at first, or a force at second.
        if (!runner_on_first || running_from[0]) {
            ground_out_at_first(1);
        } else if (fielder == 5 && infield_alignment == 8 && infield_area == 5 && infield_depth >= 2) {
            force_out_at_base(12);
        } else if ((fielder == 6 || fielder == 4) && infield_area == 5 && infield_depth >= 2 &&
                   fielding_reach < 4) {
            force_out_at_base(fielder == 6 ? 13 : 11);
        } else if ((fielder == 5 && batted_ball_strength == 2 && (infield_area == 2 || infield_area == 3)) ||
                   (fielder == 6 && fielding_reach < 4 && random_1_to_n(3) == 1) ||
                   (fielder == 6 && infield_area == 5 && random_1_to_n(3) != 1) ||
                   (fielder == 4 && infield_area == 5 && random_1_to_n(3) != 1 && infield_depth >= 2)) {
            force_out_at_base(fielder == 4 ? 15 : 14);
        } else {
            ground_out_at_first(1);
        }
        return;
    }

    // Fewer than two out: first the runner on third, thrown at or held.
    bool holds = false;
    if (runner_on_third) {
        const bool ran = running_from[2] != 0;
        const bool late_tie = is_walk_off_situation();
        const bool pitcher_or_in = fielder == 1 || fielder_playing_in(fielder);
        if (bases_loaded() && !ran && (infield_alignment == 2 || fielder == 1)) {
            ground_ball_double_play(17, false);
            return;
        }
        bool throw_home = (bases_loaded() || ran) && (infield_alignment == 2 || fielder == 1 || late_tie);
        if (!throw_home) {
            const bool pulled_side = infield_area < 3 || infield_area > 7;
            if (pitcher_or_in) {
                if (bases_loaded() && batted_ball_strength == 2 && fielding_reach == 0 &&
                    random_coin_flip() && is_close(3) && get_inning() >= 8)
                    throw_home = true;
                else
                    holds = true;
            } else {
                holds =
                    (!runner_on_first || runner_on_second) &&
                    ((pulled_side && fielding_reach < 3) || (runner_on_third->running_ratings.speed < 150 &&
                                                             pulled_side && batted_ball_strength == 0));
                if (!holds && late_tie) throw_home = true;
            }
        }
        if (throw_home) {
            fielders_choice_at_home();
            if (error_on_play) return;
            advance_runner(1, 1, false);
            advance_runner(0, 1, false);
            if (outs < 3 && !runner_on_first) runner_on_first = batter;
            return;
        }
        if (fielder == 2 || pitcher_or_in) holds = true;
    }

    if (runner_on_first) {
        const bool pitcher_or_catcher = fielder == 1 || fielder == 2;
        bool double_play = !running_from[0] && (pitcher_or_catcher || batted_ball_strength != 0) &&
                           (fielding_reach < 3 || infield_depth >= 2) &&
                           (pitcher_or_catcher || !fielder_playing_in(fielder));
        const PLAYER* ball_fielder = fielder_of_play();
        const int32_t rating = ball_fielder ? ball_fielder->get_position_rating(fielder, true, false) : 0;
        if (double_play && fielding_reach == 4 && rating < random_1_to_n(400)) double_play = false;
        if (double_play && fielder == 4 && infield_area >= 7 && fielding_reach >= 3) double_play = false;
        if (double_play && fielding_reach >= 3 && rating < random_1_to_n(300)) double_play = false;
        if (double_play) {
            const PLAYER* third_baseman = fielder_at(5);
            if (!runner_on_second && !runner_on_third && infield_area == 7 && fielder == 4 &&
                infield_depth >= 2 && random_1_to_n(50) == 1) {
                ground_ball_double_play(24, holds);
            } else if (runner_on_second && fielder == 5 && infield_area == 1 && infield_depth >= 2) {
                if (outs == 0 && third_baseman &&
                    random_1_to_n(500) < third_baseman->true_fielding_ratings.turn_doubleplay)
                    ground_ball_triple_play();
                else
                    ground_ball_double_play(22, holds);
            } else if (fielder != 3) {
                ground_ball_double_play(18, holds);
            } else {
                ground_ball_double_play(infield_area == 9 && infield_depth == 2 ? 21 : 20, holds);
            }
            return;
        }
        if (ground_out_at_first(1)) return;
        // Forced runners are pushed on by the runner from first, a holding runner on third too.
        if (runner_on_third && !holds) advance_runner(2, 1, false);
        if (runner_on_second && !runner_on_third) advance_runner(1, 1, false);
        advance_runner(0, 1, false);
        return;
    }

    // No runner on first.
    if (!runner_on_third && runner_on_second && infield_area == 3 && running_score(*runner_on_second) > 100 &&
        fielder != 5 && fielder != 1 && infield_depth >= 2 && random_1_to_n(200) == 1) {
        fielders_choice_at_third();
        return;
    }
    if (deflected_or_plain()) return;
    if (runner_on_third && !holds) advance_runner(2, 1, false);
    if (runner_on_second && !runner_on_third) {
        const bool takes_third =
            infield_area >= 5 ||
            (infield_area == 4 && batted_ball_strength < 2 && running_score(*runner_on_second) > 120) ||
            (batted_ball_strength == 0 && fielder != 1);
        if (takes_third) advance_runner(1, 1, false);
    }
}

int32_t GAME::ground_ball_triple_play() {
    if (fielding_error(*this, 5, true)) return 0;
    const auto td = [this](int32_t position) {
        const PLAYER* player = fielder_at(position);
        return player ? player->get_game_turn_double_play() : 0;
    };
    const int32_t value = td(4) + td(5);
    second_fielder = 4;
    third_fielder = 3;
    const bool regular = scheduled_game->game_type == GT_REGULAR;
    if (value > 0 && random_scaled_chance(1000, value, tuning_percent(GAME_TRIPLE_PLAY_FREQUENCY))) {
        append_fielding_chain(5, 4, 3);
        credit_putout(5);
        credit_assist(5);
        credit_putout(4);
        credit_assist(4);
        credit_putout(3);
        for (int32_t i = 0; i < 3; ++i)
            record_out();
        for (int32_t position : {5, 4, 3})
            credit_triple_play(position);
        triple_plays[fielding_side]++;
        dispatch_play_event(PBP_MULTIPLE_PLAY, PBP_MULTIPLE_PLAY_GROUND, 0);
        runner_on_first = runner_on_second = nullptr;
        if (regular) engine_tallies.triple_plays++, engine_tallies.ground_outs++;
    } else {
        credit_putout(5);
        credit_assist(5);
        credit_putout(4);
        record_out();
        record_out();
        credit_double_play(5);
        credit_double_play(4);
        append_fielder_names(5, 4, 0);
        double_plays[fielding_side]++;
        if (half_inning_left_on_base > 0) half_inning_left_on_base--;
        dispatch_play_event(PBP_MULTIPLE_PLAY, PBP_MULTIPLE_PLAY_GROUND, 1, random_coin_flip() ? 0 : 1);
        runner_on_second = nullptr;
        runner_on_first = batter;
        if (outs < 3) advance_runner(2, 1, false);
        if (regular) engine_tallies.double_plays++, engine_tallies.ground_outs++;
    }
    set_outcome_lines();
    batting_line.gdp = 1;
    pitching_line.dp = 1;
    credit_play_lines();
    check_game_records(batter, teams[half], PA_GROUND_OUT);
    return 0;
}
