// Errors on the play: each test turns the responsible fielder's error ratings and experience
// into a chance, scaled by the engine setting and the league's modifier of the position, and
// when the misplay happens plays it out whole (event, runners, marks for the earned-run
// accounting, the error charged), so that the caller only has to stop.
#include <algorithm>

#include "engine_tallies.h"
#include "engine_tuning_values.h"
#include "error_chances.h"
#include "game.h"
#include "league.h"
#include "play_events.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"

namespace {

constexpr int32_t FORCED_CHANCE = 100000;

// The fielder at the position; a position outside 1..9 or an empty one is a fault of the
// caller, reported, and no error can happen.
PLAYER* error_fielder(const GAME& game, int32_t position) {
    if (position < 1 || position > 9) {
        game.report_fault("Error test at a position outside 1..9");
        return nullptr;
    }
    PLAYER* player = game.fielder_at(position);
    if (!player) game.report_fault("NO BALL PERSON :(");
    return player;
}

// The engine setting times the league's error modifier of the position.
int32_t error_factor(const GAME& game, ENGINE_TUNING which, int32_t position) {
    const double modifier = game.league ? game.league->position_error_modifier[position] : 1.0;
    return round_away(tuning_percent(which) * modifier);
}

bool error_drawn(ERROR_TEST test, int32_t chance, int32_t factor) {
    return chance > 0 && random_scaled_chance(error_test_ranges[test].range, chance, factor);
}

int32_t experience_at(const PLAYER& player, int32_t position) {
    return player.fielding_experience[position];
}

void mark_no_rbi(PLAYER* runner) {
    if (runner) runner->game_state().no_rbi = 1;
}

} // namespace

void GAME::charge_error(int32_t position, bool reached) {
    credit_error(position, reached);
    ++half_inning_errors;
}

void GAME::charge_error_plate_appearance() {
    batting_line.clear();
    batting_line.pa = batting_line.ab = 1;
    batter->credit_batting_line(batting_line, *scheduled_game);
    if (stats_detail_level > 2 && scheduled_game->game_type == GT_REGULAR)
        batter->credit_individual_batting(pitcher->id, PA_OUT_IN_PLAY, false);
    pitching_line.clear();
    pitching_line.ab = pitching_line.bf = 1;
    pitcher->credit_pitching_line(pitching_line, *scheduled_game, batter_bats_left);
    // The handler filled the plate appearance's row before the play; it goes with the charge.
    batter->add_plate_appearance_record(pa_record, stats_detail_level > 1);
    if (scheduled_game->game_type == GT_REGULAR && league) {
        league->season_batting_totals.add_basic(batting_line);
        league->season_pitching_totals.add_basic(pitching_line);
    }
    // -2: an at bat that is no hit.
    check_game_records(batter, teams[half], -2);
}

bool GAME::try_fielding_error(int32_t position, bool charge_batter) {
    PLAYER* player = error_fielder(*this, position);
    if (!player) return false;
    if (fielding_reach > 2 || (batted_ball_type != 0 && is_foul_location())) return false;
    const FIELDING_RATINGS& ratings = player->true_fielding_ratings;
    const int32_t experience = experience_at(*player, position);
    const bool pop_up = batted_ball_type == 3;
    bool two_bases = false;
    if (position <= 6) {
        int32_t v = experience_adjusted(230 - ratings.infield_error, experience);
        switch (position) {
        case 1:
            v = round_away(v / 3 * 0.7);
            break;
        case 2:
            v = round_away(v * 0.7);
            break;
        case 3:
            v += 10;
            break;
        case 4:
            v = round_away(v * 0.9);
            break;
        case 5:
            v = round_away(v * 1.55);
            break;
        default:
            v = round_away(v * 1.25);
            break;
        }
        if (batted_ball_type != 0) v /= 5;
        if (double_error_chance) v *= 2;
        // An infield fly with a force at third: the rule takes the batter out whatever happens.
        if (pop_up && runner_on_first && runner_on_second && outs < 2) return false;
        int32_t k = std::min(round_away(std::max(v, 75) * 1.2), 800);
        if (force_errors) k = FORCED_CHANCE;
        if (!error_drawn(ERROR_TEST_INFIELD_FIELDING, k,
                         error_factor(*this, GAME_FIELDING_ERROR_FREQUENCY, position)))
            return false;
    } else {
        int32_t v = experience_adjusted(220 - ratings.outfield_error, experience);
        if (position != 8) v += 50;
        v = std::max(v, 50);
        if (pop_up) v /= 10;
        if (!error_drawn(ERROR_TEST_OUTFIELD_FIELDING, round_away(v * 1.2),
                         error_factor(*this, GAME_FIELDING_ERROR_FREQUENCY, position)))
            return false;
        if (!pop_up) {
            if (batted_ball_type == 1)
                two_bases = random_coin_flip();
            else if (ball_depth >= 3)
                two_bases = random_1_to_n(3) != 1;
        }
        if (outs == 2) two_bases = true;
    }

    error_on_play = 1;
    ++outs_given_by_errors;
    dispatch_play_event(PBP_ERROR, 0, position, two_bases);
    batter->game_state().reached_on_error = 1;
    add_unearned_bases(two_bases ? 2 : 1);
    if (!two_bases) {
        advance_runners_one_base();
        runner_on_first = batter;
    } else {
        if (runner_on_second) no_rbi_on_play = 1;
        advance_runner(2, 1, false);
        advance_runner(1, 2, false);
        advance_runner(0, 2, false);
        runner_on_second = batter;
    }
    if (outs == 2) no_rbi_on_play = 1;
    engine_tallies.fielding_errors[position]++;
    charge_error(position, true);
    if (charge_batter) charge_error_plate_appearance();
    return true;
}

bool GAME::try_throwing_error(int32_t position, int32_t kind, bool batter_play, bool charge_batter) {
    PLAYER* player = error_fielder(*this, position);
    if (!player) return false;
    const FIELDING_RATINGS& ratings = player->true_fielding_ratings;
    int32_t v = experience_adjusted(220 - ratings.infield_error, experience_at(*player, position));
    switch (position) {
    case 1:
        if (kind == 0) v = round_away(v * 0.6);
        if (kind == 1) v *= 3;
        v = round_away(v * 0.7);
        break;
    case 2:
        v = 2 * (260 - ratings.catcher_ability);
        break;
    case 3:
        v /= 2;
        break;
    case 4:
        v = round_away(v * 0.55);
        break;
    case 5:
        v = round_away(v * 1.6);
        break;
    case 6:
        v = round_away(v * 1.05);
        break;
    default:
        break;
    }
    int32_t k = round_away(v * 1.2);
    if (bunt_play) k *= 2;
    k = std::clamp(k, 75, 600);
    if (force_errors) k = FORCED_CHANCE;
    if (!error_drawn(ERROR_TEST_THROWING, k, error_factor(*this, GAME_THROWING_ERROR_FREQUENCY, position)))
        return false;

    error_on_play = 1;
    const bool two_bases = (random_1_to_n(3) != 1 && kind == 0) || position == 2;
    if (position == 2 && !batter_play)
        dispatch_play_event(PBP_ERROR, 6, position, kind);
    else
        dispatch_play_event(PBP_ERROR, 1, position, kind, two_bases);
    if (!batter_play) {
        no_rbi_on_play = 1;
    } else {
        ++outs_given_by_errors;
        batter->game_state().reached_on_error = 1;
        if (outs == 2) no_rbi_on_play = 1;
    }
    add_unearned_bases(two_bases ? 2 : 1);
    if (!two_bases) {
        advance_runners_one_base();
        if (batter_play) runner_on_first = batter;
    } else {
        advance_runner(2, 1, false);
        mark_no_rbi(runner_on_second);
        advance_runner(1, 2, false);
        advance_runner(0, 2, false);
        if (batter_play) {
            runner_on_second = batter;
            no_rbi_on_play = 1;
        }
    }
    engine_tallies.throwing_errors[position]++;
    charge_error(position, batter_play);
    if (batter_play && charge_batter) charge_error_plate_appearance();
    return true;
}

bool GAME::try_advance_throw_error(int32_t position, int32_t kind) {
    PLAYER* player = error_fielder(*this, position);
    if (!player) return false;
    if (kind == 3 && count_runners() < 2) return false;
    int32_t v = experience_adjusted(220 - player->true_fielding_ratings.outfield_error,
                                    experience_at(*player, position));
    if (position != 8) v += 50;
    const int32_t k = std::max(round_away(v * 1.2), 20);
    if (!error_drawn(ERROR_TEST_ADVANCE_THROW, k,
                     error_factor(*this, GAME_THROWING_ERROR_FREQUENCY, position)))
        return false;

    error_on_play = 1;
    add_unearned_bases(1);
    // The runner thrown at home would have scored on the clean play: his base is earned.
    if (kind == 3 && runner_on_third) runner_on_third->game_state().unearned_bases--;
    dispatch_play_event(PBP_ERROR, 5, position, kind, 1);
    if (kind == 2) {
        mark_no_rbi(runner_on_second);
        advance_runner(2, 1, false);
        advance_runner(1, 2, false);
        advance_runner(0, 1, false);
    } else {
        if (kind != 3) mark_no_rbi(runner_on_third);
        advance_runners_one_base();
    }
    engine_tallies.throwing_errors[position]++;
    charge_error(position, false);
    return true;
}

bool GAME::try_dropped_throw_error(int32_t receiver, int32_t thrower, int32_t kind) {
    PLAYER* player = error_fielder(*this, receiver);
    if (!player) return false;
    if (thrower > 6 || (kind == 1 && count_runners() < 2)) return false;
    int32_t v = std::max(experience_adjusted(220 - player->true_fielding_ratings.outfield_error,
                                             experience_at(*player, receiver)),
                         10);
    switch (receiver) {
    case 1:
        v = round_away(3 * v * 0.7);
        break;
    case 3:
        v /= 4;
        break;
    case 4:
        v = round_away(v * 0.8);
        break;
    case 6:
        v = round_away(v * 1.3);
        break;
    case 2:
        v = round_away(v * 0.7);
        break;
    default:
        break;
    }
    if (!error_drawn(ERROR_TEST_DROPPED_THROW, round_away(v * 1.2),
                     error_factor(*this, GAME_FIELDING_ERROR_FREQUENCY, receiver)))
        return false;

    ++outs_given_by_errors;
    error_on_play = 1;
    batter->game_state().reached_on_error = 1;
    add_unearned_bases(1);
    dispatch_play_event(PBP_ERROR, 3, receiver, thrower, kind);
    advance_runners_one_base();
    runner_on_first = batter;
    engine_tallies.fielding_errors[receiver]++;
    charge_error(receiver, true);
    charge_error_plate_appearance();
    return true;
}

bool GAME::try_outfield_error_on_single(int32_t position) {
    PLAYER* player = error_fielder(*this, position);
    if (!player) return false;
    if (batted_ball_type == 2 || batted_ball_type == 3) return false;
    const int32_t v = std::max(experience_adjusted(220 - player->true_fielding_ratings.outfield_error,
                                                   experience_at(*player, position)),
                               10);
    if (!error_drawn(ERROR_TEST_OUTFIELD_SINGLE, round_away(v * 1.2),
                     error_factor(*this, GAME_FIELDING_ERROR_FREQUENCY, position)))
        return false;

    error_on_play = 1;
    dispatch_play_event(PBP_ERROR, 4, position);
    advance_runner(2, 1, false);
    add_unearned_bases(1);
    advance_runner(1, 2, false);
    advance_runner(0, 2, false);
    runner_on_second = batter;
    batter->game_state().unearned_bases = 1;
    engine_tallies.fielding_errors[position]++;
    charge_error(position, false);
    return true;
}

bool GAME::try_foul_ball_error() {
    if (random_1_to_n(1000) > 20) return false;
    int32_t position, location;
    if (random_1_to_n(3) == 1) {
        ball_depth = 1;
        const bool left = random_coin_flip();
        position = left ? 7 : 9;
        location = left ? 54 : 75;
    } else {
        ball_depth = 0;
        static constexpr int32_t positions[3] = {2, 5, 3}, locations[3] = {11, 34, 18};
        const int32_t pick = random_1_to_n(3) - 1;
        position = positions[pick];
        location = locations[pick];
    }
    PLAYER* player = error_fielder(*this, position);
    if (!player) return false;
    const FIELDING_RATINGS& ratings = player->true_fielding_ratings;
    const bool pop_up = batted_ball_type == 3;
    int32_t k;
    if (position <= 6) {
        int32_t v =
            std::max(experience_adjusted(230 - ratings.infield_error, experience_at(*player, position)), 10);
        if (pop_up) v /= 10;
        k = v;
    } else {
        int32_t v =
            std::max(experience_adjusted(220 - ratings.outfield_error, experience_at(*player, position)), 10);
        if (pop_up) v /= 10;
        k = round_away(v * 1.2);
    }
    if (!error_drawn(ERROR_TEST_FOUL_BALL, k, error_factor(*this, GAME_FIELDING_ERROR_FREQUENCY, position)))
        return false;

    error_on_play = 1;
    batted_ball_type = 3;
    hit_location = location;
    place_ball_on_diagram(false, location);
    ++outs_given_by_errors;
    batter->game_state().reached_on_error = 1;
    const int32_t kept_fielder = fielder;
    fielder = position;
    dispatch_play_event(PBP_ERROR, 2, position);
    fielder = kept_fielder;
    engine_tallies.foul_errors++;
    charge_error(position, false);
    new_plate_appearance = 1;
    return true;
}
