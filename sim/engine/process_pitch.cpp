// What a pitch does: it completes the plate appearance with its drawn outcome, handing it to
// the outcome's handler, or it is an ordinary pitch that is announced and may be followed by a
// running play. Then the count and the pitch counters.
#include <algorithm>

#include "game.h"
#include "play_events.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

bool completes_outcome(int32_t outcome, int32_t result, int32_t balls, int32_t strikes) {
    if (outcome == PA_STRIKEOUT)
        return strikes == 2 && (result == PITCH_SWINGING_STRIKE || result == PITCH_CALLED_STRIKE);
    if (outcome == PA_WALK) return balls == 3 && result == PITCH_BALL;
    return result == PITCH_IN_PLAY;
}

} // namespace

void GAME::introduce_if_text_kept() {
    if (text_wanted || (record_details && auto_play)) introduce_participants();
}

bool GAME::process_pitch() {
    if (!current_pitch) {
        report_fault("NO CURRENT PITCH IN PROCESS PLAY!");
        return false;
    }
    // 1. Nothing of the previous pitch carries over.
    running_from[0] = running_from[1] = running_from[2] = 0;
    squeeze_bunt_on = 0;
    long_foul_ball = 0;

    const int32_t result = current_pitch->result;
    if (pitching_strategy == 8) {
        introduce_if_text_kept();
        game_seconds += 45;
        resolve_walk(true);
        return finish_plate_appearance();
    }
    if (batting_strategy >= 3 && batting_strategy <= 5) {
        if (batting_strategy == 4) running_from[2] = squeeze_bunt_on = runner_on_third != nullptr;
        const bool play = resolve_bunt();
        game_seconds += 45;
        if (outs >= 3) dispatch_play_event(PBP_HALF_INNING_END);
        return play;
    }
    if (result == PITCH_IN_PLAY &&
        (pa_outcome == PA_HIT_BY_PITCH || pa_outcome == PA_CATCHERS_INTERFERENCE)) {
        introduce_if_text_kept();
        game_seconds += 45;
        if (pa_outcome == PA_HIT_BY_PITCH)
            resolve_hit_by_pitch();
        else
            resolve_catcher_interference();
        return finish_plate_appearance();
    }

    // 5. The runners sent with the pitch.
    switch (batting_strategy) {
    case 6:
        running_from[0] = 1;
        break;
    case 7:
        running_from[1] = 1;
        break;
    case 8:
        running_from[2] = 1;
        break;
    case 9:
        running_from[0] = running_from[1] = 1;
        break;
    case 12:
    case 13:
        running_from[0] = running_from[1] = 1;
        running_from[2] = !(runner_on_first && !runner_on_second);
        break;
    default:
        break;
    }
    if (batting_strategy == 11 || (balls == 3 && strikes == 2 && outs == 2)) {
        running_from[0] = 1;
        if (runner_on_first && runner_on_second) running_from[1] = 1;
        if (bases_loaded()) running_from[2] = 1;
    }
    PLAYER* runners[3] = {runner_on_first, runner_on_second, runner_on_third};
    bool anyone_runs = false;
    for (int32_t i = 0; i < 3; ++i) {
        if (!runners[i]) running_from[i] = 0;
        anyone_runs = anyone_runs || running_from[i];
    }
    if (anyone_runs) borderline_pitch = 0;

    // 6. An ordinary pitch.
    if (!completes_outcome(pa_outcome, result, balls, strikes)) {
        bool play = false;
        if (result == PITCH_SWINGING_STRIKE)
            dispatch_play_event(PBP_SWINGING_STRIKE);
        else if (result == PITCH_CALLED_STRIKE)
            dispatch_play_event(PBP_CALLED_STRIKE);
        else if (result == PITCH_BALL)
            dispatch_play_event(PBP_BALL);
        else if (result == PITCH_FOUL) {
            if (try_foul_ball_error()) {
                play = true;
            } else {
                resolve_foul_ball();
                play = long_foul_ball != 0;
            }
        }
        if (try_steal()) {
            no_rbi_on_play = 1;
            game_seconds += 25 + random_1_to_n(10);
        } else if (try_wild_pitch_passed_ball_balk_or_pickoff()) {
            no_rbi_on_play = 1;
        } else {
            game_seconds += 17 + random_1_to_n(5);
            return play;
        }
        if (outs >= 3) dispatch_play_event(PBP_HALF_INNING_END);
        return true;
    }

    // 7. The plate appearance ends on this pitch.
    introduce_if_text_kept();
    if (pa_outcome >= 3 && pa_outcome <= 9) {
        const int32_t drawn = pa_outcome;
        if (apply_defence_to_outcome()) place_ball_on_diagram(0, 0);
        if (pa_outcome == PA_GROUND_OUT || pa_outcome == PA_FLY_OUT || (pa_outcome != drawn && drawn >= 6))
            credit_zone_play_by_outcome();
        if (pa_outcome != drawn && pa_outcome > 5) set_backup_fielders();
    }

    // 8. The outcome's handler and the time it takes.
    batter->game_state().runners_on_at_pa = count_runners();
    switch (pa_outcome) {
    case PA_STRIKEOUT:
        resolve_strikeout();
        game_seconds += 30;
        break;
    case PA_WALK:
        resolve_walk(false);
        game_seconds += 40;
        break;
    case PA_GROUND_OUT:
        resolve_ground_ball_out();
        game_seconds += 40;
        break;
    case PA_FLY_OUT:
        resolve_fly_ball_out();
        game_seconds += 40;
        break;
    case PA_SINGLE:
        resolve_single();
        game_seconds += 40;
        break;
    case PA_DOUBLE:
        resolve_double();
        game_seconds += 40;
        break;
    case PA_TRIPLE:
        resolve_triple();
        game_seconds += 40;
        break;
    case PA_HOME_RUN:
        resolve_home_run();
        game_seconds += 60;
        break;
    case PA_HIT_BY_PITCH:
        resolve_hit_by_pitch();
        game_seconds += 40;
        break;
    case PA_CATCHERS_INTERFERENCE:
        resolve_catcher_interference();
        game_seconds += 40;
        break;
    default:
        break;
    }
    if (check_pitcher_injury()) replace_pitcher();
    return finish_plate_appearance();
}

bool GAME::finish_plate_appearance() {
    leave_plate_appearance();
    // 10.
    if (outs >= 3) dispatch_play_event(PBP_HALF_INNING_END);
    return true;
}

void GAME::leave_plate_appearance() {
    // 9. What the plate appearance leaves: the runners he left on, the side's recent outcomes.
    PLAYER_GAME_STATE& state = batter->game_state();
    for (PLAYER* runner : runs_on_play)
        if (runner != batter && state.runners_on_at_pa > 0) --state.runners_on_at_pa;
    if (pa_outcome == PA_STRIKEOUT || pa_outcome == PA_GROUND_OUT || pa_outcome == PA_FLY_OUT ||
        pa_outcome == PA_OUT_IN_PLAY)
        state.left_on_base += state.runners_on_at_pa;
    if (outs >= 3) {
        left_on_base[half] = int16_t(left_on_base[half] + state.runners_on_at_pa);
        half_inning_left_on_base = int16_t(count_runners());
    }
    int32_t* recent = recent_outcomes[half];
    std::move(recent + 1, recent + 10, recent);
    recent[9] = pa_outcome;
    pa_completed = 1;
}

void GAME::count_pitch() {
    if (!current_pitch) return;
    PLAYER_GAME_STATE& batter_state = batter->game_state();
    if (batter_state.game_batting_line) batter_state.game_batting_line->pitches_seen++;
    if (scheduled_game->game_type == GT_REGULAR && batter_state.season_batting)
        batter_state.season_batting->pitches_seen++;
    PLAYER_GAME_STATE& pitcher_state = pitcher->game_state();
    pitcher->fatigue_pitches[5]++;
    pitcher_state.pitches_thrown++;
    switch (current_pitch->result) {
    case PITCH_BALL:
        ++balls;
        break;
    case PITCH_SWINGING_STRIKE:
    case PITCH_CALLED_STRIKE:
        pitcher_state.strikes_thrown++;
        ++strikes;
        break;
    case PITCH_FOUL:
        pitcher_state.strikes_thrown++;
        if (strikes < 2) ++strikes;
        break;
    default:
        pitcher_state.strikes_thrown++;
        break;
    }
    last_pitch = current_pitch.get();
    pitches.push_back(std::move(current_pitch));
}
