// The running plays that do not depend on the batter: before the pitch a balk or an ordered
// pickoff throw; after it a wild pitch, a passed ball or the catcher's throw behind a runner at
// first. Each moves every runner a base when it gets away, within the walk-off stop.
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

constexpr int32_t HOLD_RUNNERS = 4, HIT_BATTER = 9, PITCH_OUT = 10;

double league_value(const GAME& game, double LEAGUE::*member) {
    return game.league ? game.league->*member : 1.0;
}

// The pickoff value b of a throw at a runner: the pitcher's hold against the runner's stealing,
// cut down the faster the runner is.
int32_t pickoff_value(const PLAYER& pitcher, const PLAYER& runner) {
    static constexpr struct {
        int32_t speed_up_to;
        double divisor;
    } bands[] = {{80, 1}, {100, 1.5}, {120, 3.5}, {140, 5.5}, {160, 7}, {180, 9}, {255, 10}};
    const int32_t b = pitcher.true_pitching_ratings_misc.hold - runner.running_ratings.stealing + 500;
    for (const auto& band : bands)
        if (runner.running_ratings.speed <= band.speed_up_to) return round_away(b / band.divisor);
    return round_away(b / 10.0);
}

void charge_pitching(GAME& game, bool balk) {
    game.pitching_line.clear();
    (balk ? game.pitching_line.bk : game.pitching_line.wp) = 1;
    game.pitcher->credit_pitching_line(game.pitching_line, *game.scheduled_game, game.batter_bats_left);
    if (game.scheduled_game->game_type == GT_REGULAR && game.league)
        game.league->season_pitching_totals.add_basic(game.pitching_line);
}

} // namespace

bool GAME::try_balk_or_pickoff() {
    if (bases_empty() || outs >= 3 || !pitcher) return false;
    // 1. The balk.
    const int32_t l = pitcher->true_pitching_ratings_overall.balk + (random_coin_flip() ? 1 : 0);
    const int32_t d =
        round_away(tuning_percent(GAME_BALK_FREQUENCY) * league_value(*this, &LEAGUE::stat_modifier_balks));
    if (l > 0 && random_scaled_chance(2200, l, d)) {
        dispatch_play_event(PBP_BALK);
        advance_runners_one_base();
        charge_pitching(*this, true);
        engine_tallies.balks++;
        game_seconds += 45;
        return true;
    }

    // 2. An ordered pickoff throw.
    if (pitching_strategy < 5 || pitching_strategy > 7) return false;
    const int32_t base = pitching_strategy - 4;
    PLAYER* runners[3] = {runner_on_first, runner_on_second, runner_on_third};
    PLAYER* runner = runners[base - 1];
    if (!runner) return false;
    int32_t b = pickoff_value(*pitcher, *runner);
    if (base == 1 && runner_on_second) b = 5;
    if (base == 2) {
        if (runner_on_third) b = 5;
        b /= 3;
    }
    if (base == 3) b /= 5;

    const int32_t infield_error = pitcher->true_fielding_ratings.infield_error;
    if (random_scaled_chance(10 * infield_error + 4000, 30, 100)) {
        play_animation = 8 + base;
        dispatch_play_event(PBP_PICKOFF, base - 1, 2);
        advance_runners_one_base();
        charge_error(1, false);
        game_seconds += 45;
        return true;
    }
    if (b > 0 && random_scaled_chance(12000, b, tuning_percent(GAME_PICKOFF_SUCCESS))) {
        dispatch_play_event(PBP_PICKOFF, base - 1, 1);
        (base == 1 ? runner_on_first : base == 2 ? runner_on_second : runner_on_third) = nullptr;
        record_out();
        credit_assist(1);
        credit_putout(base == 1 ? 3 : base == 2 ? 6 : 5);
        engine_tallies.pickoff_outs++;
        game_seconds += 45;
        return true;
    }
    if (!watched) {
        dispatch_play_event(PBP_PICKOFF, base - 1, 0);
        engine_tallies.idle_throws++;
        game_seconds += 25;
        return true;
    }
    // On the game screen a throw that does nothing is no play: the pitcher just holds the runner.
    pitching_strategy = HOLD_RUNNERS;
    return false;
}

bool GAME::try_wild_pitch_passed_ball_balk_or_pickoff() {
    if (outs >= 3 || !current_pitch || current_pitch->result == PITCH_FOUL || bases_empty()) return false;
    PLAYER* catcher = fielder_at(2);
    if (!pitcher || !catcher) {
        report_fault("NO BALL PERSON :(");
        return false;
    }
    const int32_t result = current_pitch->result;
    // 1. How wild the pitcher is and how sure-handed the catcher.
    int32_t m = pitcher->true_pitching_ratings_overall.wild_pitch;
    if (m <= 4) {
        if (random_coin_flip()) ++m;
        if (m < 3 && random_coin_flip()) m += 2;
    }
    const FIELDING_RATINGS& catching = catcher->true_fielding_ratings;
    int32_t u = 300 - catching.catcher_ability;
    if (catching.catcher_ability < 10 && catcher->fielding_experience[2] < 50) u *= 5;

    // 2. The wild pitch.
    const int32_t c = round_away(tuning_percent(GAME_WILD_PITCH_FREQUENCY) *
                                 league_value(*this, &LEAGUE::stat_modifier_wild_pitches));
    const bool wild = (pitching_strategy == HIT_BATTER && random_1_to_n(3) == 1) ||
                      (result == PITCH_BALL &&
                       ((m > 0 && random_scaled_chance(430, m, c)) || random_scaled_chance(700, 2, c)));
    if (wild) {
        set_pitch_location(0);
        play_animation = 4;
        dispatch_play_event(PBP_WILD_PITCH);
        advance_runners_one_base();
        charge_pitching(*this, false);
        engine_tallies.wild_pitches++;
        game_seconds += 45;
        return true;
    }

    // 3. The passed ball.
    const double passed_modifier = league_value(*this, &LEAGUE::stat_modifier_passed_balls);
    const bool catchable = result == PITCH_BALL || result == PITCH_SWINGING_STRIKE ||
                           (result == PITCH_CALLED_STRIKE && random_1_to_n(20) == 1);
    if (pitching_strategy != PITCH_OUT && catchable) {
        const int32_t f = round_away(tuning_percent(GAME_PASSED_BALL_FREQUENCY) * passed_modifier);
        const bool passed = (u > 0 && random_scaled_chance(95000, u, f)) ||
                            (passed_modifier > 0 && random_1_to_n(round_away(3000 / passed_modifier)) == 1);
        if (passed) {
            set_pitch_location(result == PITCH_CALLED_STRIKE ? 3 : 1);
            play_animation = 4;
            dispatch_play_event(PBP_PASSED_BALL);
            add_unearned_bases(1);
            advance_runners_one_base();
            if (BASIC_FIELDING_STATS* line = catcher->game_state().season_fielding) line->pb++;
            if (scheduled_game->game_type == GT_REGULAR && league) league->season_fielding_totals[2].pb++;
            engine_tallies.passed_balls++;
            game_seconds += 45;
            return true;
        }
    }

    // 4. The catcher's throw behind the runner at first.
    if (!runner_on_first || running_from[0] || runner_on_second ||
        random_1_to_n(200) >= runner_on_first->running_ratings.speed)
        return false;
    const int32_t arm = catching.catcher_arm, ability = catching.catcher_ability;
    const int32_t strength = (ability + 2 * arm) / 3;
    const int32_t d = arm > 9 ? strength * strength / 10 : strength * strength / 100;
    if (d <= 0 || !random_scaled_chance(250000, d, 100)) return false;
    play_animation = 6;
    if (ability < 200 && random_scaled_chance(1000, 200 - ability, 100)) {
        dispatch_play_event(PBP_CATCHER_PICKOFF, 0, 2);
        advance_runners_one_base();
        charge_error(2, false);
        game_seconds += 45;
        return true;
    }
    const int32_t baserunning = runner_on_first->running_ratings.baserunning;
    if (baserunning < 200 && random_scaled_chance(500, 200 - baserunning, 100)) {
        dispatch_play_event(PBP_CATCHER_PICKOFF, 0, 1);
        runner_on_first = nullptr;
        record_out();
        if (BASIC_FIELDING_STATS* line = catcher->game_state().season_fielding) line->rto++;
        if (scheduled_game->game_type == GT_REGULAR && league) league->season_fielding_totals[2].rto++;
        BASIC_PITCHING_STATS caught;
        caught.cs = 1;
        pitcher->credit_pitching_line(caught, *scheduled_game, batter_bats_left);
        credit_assist(2);
        credit_putout(3);
        engine_tallies.pickoff_outs++;
        game_seconds += 45;
        return true;
    }
    dispatch_play_event(PBP_CATCHER_PICKOFF, 0, 0);
    game_seconds += 30;
    return true;
}
