// Stolen bases: whether an ordered steal gets its jump, which runner the catcher throws at, the
// runner's chance against the pitcher's hold and the catcher's arm, and the credit of a stolen
// base or a runner caught (a double play when the batter struck out on the pitch).
#include <cmath>

#include "engine_tuning_values.h"
#include "error_chances.h"
#include "game.h"
#include "league.h"
#include "play_events.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"

namespace {

constexpr int32_t HOLD_RUNNERS = 4, PITCH_OUT = 10, RUN_AND_HIT = 13;

bool throws_left(const PLAYER* player) {
    return player && player->throws == 2;
}

// c of the chance tests: the engine setting times the league's stealing modifier.
int32_t stealing_factor(const GAME& game) {
    const double modifier = game.league ? game.league->stat_modifier_sb_success : 1.0;
    return round_away(tuning_percent(GAME_STEALING_SUCCESS) * modifier);
}

// The pitch's own factor: a fastball or sinker reaches the catcher soonest.
double pitch_type_factor(const GAME& game) {
    const int32_t type = game.current_pitch ? game.current_pitch->pitch_type
                         : game.last_pitch  ? game.last_pitch->pitch_type
                                            : 1;
    if (type == PITCH_FASTBALL + 1 || type == PITCH_SINKER + 1) return 0.9;
    if (type == PITCH_SLIDER + 1) return 1.0;
    return 1.2;
}

int32_t weak_arm_factor(int32_t value, int32_t arm) {
    if (arm < 5) return value * 3;
    if (arm < 10) return value * 2;
    return value;
}

// A stolen base or a runner caught in the runner's, the pitcher's and the catcher's lines and
// in the league's totals.
void credit_steal(GAME& game, PLAYER& runner, bool caught) {
    const SCHEDULED_GAME& scheduled = *game.scheduled_game;
    BASIC_BATTING_STATS batting;
    if (caught)
        batting.cs = 1;
    else
        batting.sb = 1;
    runner.credit_batting_line(batting, scheduled);
    if (!caught) game.check_game_records(&runner, game.teams[game.half], -5);
    BASIC_PITCHING_STATS pitching;
    if (caught)
        pitching.cs = 1;
    else
        pitching.sb = 1;
    game.pitcher->credit_pitching_line(pitching, scheduled, game.batter_bats_left);
    PLAYER* catcher = game.fielder_at(2);
    BASIC_FIELDING_STATS* line = catcher ? catcher->game_state().season_fielding : nullptr;
    if (line) (caught ? line->rto : line->sba)++;
    if (game.league && (scheduled.game_type == GT_REGULAR || scheduled.game_type == 1)) {
        if (scheduled.game_type == GT_REGULAR) {
            game.league->season_batting_totals.add_basic(batting);
            game.league->season_pitching_totals.add_basic(pitching);
        }
        FIELDING_STATS& totals = scheduled.game_type == GT_REGULAR ? game.league->season_fielding_totals[2]
                                                                   : game.league->engine_fielding_totals[2];
        (caught ? totals.rto : totals.sba)++;
    }
}

} // namespace

bool GAME::try_steal(bool strikeout) {
    if (outs >= 3 || (current_pitch && current_pitch->result == PITCH_FOUL)) return false;
    if (!runner_on_first) running_from[0] = 0;
    if (!runner_on_second) running_from[1] = 0;
    if (!runner_on_third) running_from[2] = 0;
    if (!running_from[0] && !running_from[1] && !running_from[2]) return false;
    PLAYER* catcher = fielder_at(2);
    if (!pitcher || !catcher) {
        report_fault("NO BALL PERSON :(");
        return false;
    }
    const int32_t hold = pitcher->true_pitching_ratings_misc.hold;
    const bool left_pitcher = throws_left(pitcher);
    const int32_t c = stealing_factor(*this);
    const int16_t stealing_setting = league ? league->stealing_bases : 0;

    // 1. An ordered steal first needs its jump.
    PLAYER* ordered[3] = {runner_on_first, runner_on_second, runner_on_third};
    if (batting_strategy >= 6 && batting_strategy <= 8 && ordered[batting_strategy - 6]) {
        PLAYER& runner = *ordered[batting_strategy - 6];
        const int32_t v = round_away(runner.running_ratings.speed * 1.1 - hold / 2.0);
        const int32_t k = stealing_setting == 1 ? 40 : stealing_setting == 2 ? 80 : 0;
        const int32_t e = (pitching_strategy == HOLD_RUNNERS ? 320 : 220) +
                          (batting_strategy == 6 && left_pitcher ? 50 : 0);
        if (random_1_to_n(e) >= k + v + 30 || random_1_to_n(5) == 1) {
            running_from[0] = running_from[1] = running_from[2] = 0;
            no_jump_runner = &runner;
            dispatch_play_event(PBP_STEAL, 4);
            return user_offense[half] != 0;
        }
    }

    // 2. The steal of home.
    if (running_from[2]) {
        PLAYER& runner = *runner_on_third;
        const RUNNING_RATINGS& r = runner.running_ratings;
        int32_t s = r.speed < 150 ? r.stealing / 5 : r.stealing + r.speed;
        if (left_pitcher) s *= 2;
        const bool safe = s > hold && random_scaled_chance(1000, s - hold, c);
        dispatch_play_event(PBP_STEAL, 3, safe ? 0 : 1, 0, strikeout);
        runner_on_third = nullptr;
        if (safe) {
            runs_on_play.push_back(&runner);
        } else {
            record_out();
            credit_putout(2);
        }
        credit_steal(*this, runner, !safe);
        if (running_from[1]) advance_runner(1, 1, false);
        check_injury_and_replace(2, &runner);
        return true;
    }

    // 3. The runner the catcher throws at: the lead runner unless the trailer is the better bet.
    int32_t base = 2;
    if (!running_from[0]) {
        base = 3;
    } else if (running_from[1]) {
        const RUNNING_RATINGS& first = runner_on_first->running_ratings;
        const RUNNING_RATINGS& second = runner_on_second->running_ratings;
        const bool at_second = (first.stealing + first.speed < 2 * second.speed && outs == 2) ||
                               (first.speed < second.speed / 2.0 && random_coin_flip());
        base = at_second ? 2 : 3;
    }
    PLAYER& runner = base == 2 ? *runner_on_first : *runner_on_second;
    const int32_t stealing = runner.running_ratings.stealing;
    const int32_t arm = catcher->true_fielding_ratings.catcher_arm;
    const bool straight = batting_strategy == 6 || batting_strategy == 9;
    int32_t v;
    int32_t cover = 5;
    bool no_throw = false;
    if (base == 2) {
        // 4. The steal of second.
        v = weak_arm_factor(round_away(3.5 * stealing) + 410 - hold / 2 - arm, arm);
        v = round_away(v * pitch_type_factor(*this));
        if (!straight) v = round_away(v * (batting_strategy == RUN_AND_HIT ? 0.95 : 0.8));
        if (pitching_strategy == HOLD_RUNNERS) v = round_away(v * 0.9);
        if (pitching_strategy == PITCH_OUT) v = std::min(round_away(v * 0.3), 400);
        if (left_pitcher) v -= 50;
        cover = infield_alignment == 8 ? 6 : infield_alignment == 7 ? 4 : batter_bats_left ? 6 : 4;
        // A late, tied game with a runner on third: the catcher will not risk the throw.
        no_throw = get_inning() >= 9 && runs(0) == runs(1) && runner_on_third;
    } else {
        // 5. The steal of third.
        v = weak_arm_factor(round_away(4.0 * stealing) + 440 - arm, arm);
        v = round_away(v * pitch_type_factor(*this));
        v = round_away(v * (batter_bats_left ? 0.9 : 1.1));
        if (!straight) v = round_away(v * (batting_strategy == RUN_AND_HIT ? 0.85 : 0.7));
        if (pitching_strategy == PITCH_OUT) v = round_away(v * 0.3);
        if (!left_pitcher) v -= 50;
    }
    second_fielder = cover;

    // 6. The catcher's throw may go wild: the runners move on the error.
    if (!no_throw && try_throwing_error(2, base - 1, false, false)) {
        credit_steal(*this, runner, false);
        check_injury_and_replace(2, &runner);
        return true;
    }

    // 7. The runner's chance.
    bool caught = false;
    if (!no_throw) {
        int32_t x = round_away(0.9 * v);
        if (stealing_setting == 2) x = round_away(x * 0.7);
        if (stealing_setting == 1) x = round_away(x * 0.85);
        if (rules.historical && rules.historical_season_year < 2015) {
            if (stealing >= 191)
                x = round_away(x * (stealing - 90) / 100.0);
            else if (stealing < 150)
                x = round_away(x * (stealing / 2.0 + 50) / 125.0);
        }
        x = std::min(x, 950);
        caught = random_1_to_n(50) == 7 || x < 1 || !random_scaled_chance(1000, x, c);
    }

    const RUNNING_RATINGS& r = runner.running_ratings;
    const bool stand_up =
        !caught && r.speed + r.stealing > 300 && random_1_to_n(6) == 1 && pitching_strategy != PITCH_OUT;
    dispatch_play_event(PBP_STEAL, base - 1, caught, stand_up, strikeout);
    const bool trailer_runs = base == 3 && running_from[0];
    const bool lead_runs = base == 2 && running_from[1];
    if (!caught) {
        // 8. Safe: the runner ahead (who ran too) moves first.
        if (lead_runs) advance_runner(1, 1, false);
        advance_runner(base - 2, 1, false);
        if (trailer_runs) advance_runner(0, 1, false);
        credit_steal(*this, runner, false);
        check_injury_and_replace(2, &runner);
        return true;
    }
    // 9. Caught.
    (base == 2 ? runner_on_first : runner_on_second) = nullptr;
    record_out();
    credit_assist(2);
    credit_putout(cover);
    credit_steal(*this, runner, true);
    if (strikeout) {
        credit_double_play(2);
        credit_double_play(cover);
        append_fielder_names(2, cover, 0);
        double_plays[fielding_side]++;
        if (half_inning_left_on_base > 0) --half_inning_left_on_base;
    }
    if (lead_runs) advance_runner(1, 1, false);
    if (trailer_runs) advance_runner(0, 1, false);
    check_injury_and_replace(2, &runner);
    return true;
}
