// One step of a game: one pitch with everything around it. A background game runs every phase
// in order (phase 0); the game screen runs phases 1 to 6 one at a time so that it can show the
// situation and take the user's decisions between them.
#include "database.h"
#include "engine_reports.h"
#include "game.h"
#include "play_events.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

bool runs_phase(int32_t phase, int32_t wanted) {
    return phase == 0 || phase == wanted;
}

} // namespace

void GAME::report_fault(const char* text) const {
    report_engine_fault(text, watched && !auto_play);
}

bool GAME::step(int32_t phase) {
    const int32_t f = fielding_side, b = half;
    bool r = false;
    step_flag = 0;
    if (one_pitch_mode) {
        if (user_pitching_strategy != -1) pitching_strategy = user_pitching_strategy;
        if (user_batting_strategy != -1) batting_strategy = user_batting_strategy;
    }
    const bool computer_everything = auto_play && !watched && !decisions_held;
    const bool computer_chooses = (watched || auto_play) && !text_wanted;

    if (runs_phase(phase, 1)) {
        if (pitcher && !pitcher->game_state().game_pitching_line) enter_pitcher(*pitcher);
        if (!user_substitutions[f] || computer_everything) defensive_moves();
        if (pitcher && !pitcher->game_state().game_pitching_line) enter_pitcher(*pitcher);
        if (batter && !batter->game_state().game_batting_line) enter_batter(*batter);
        if (!user_substitutions[b] || computer_everything) offensive_moves();
        if (batter && !batter->game_state().game_batting_line) enter_batter(*batter);
    }
    if (runs_phase(phase, 2)) {
        outs_at_pa_start = outs;
        runners_at_pa_start[0] = runner_on_first;
        runners_at_pa_start[1] = runner_on_second;
        runners_at_pa_start[2] = runner_on_third;
        count_at_pa_start[0] = balls;
        count_at_pa_start[1] = strikes;
        for (int32_t side = 0; side < 2; ++side) {
            hits_at_pa_start[side] = scheduled_game->hits[side];
            errors_at_pa_start[side] = scheduled_game->errors[side];
        }
        pa_start_win_probability = GAME::win_probability(b);
        if (phase == 2 && !auto_play && (!user_defense[f] || (watched && !text_wanted))) choose_defense();
    }
    if (runs_phase(phase, 3)) {
        if (!user_pitching[f] || computer_chooses) choose_pitching_strategy();
        if (!user_defense[f] || computer_chooses) choose_defense();
        if (pitcher && !pitcher->game_state().game_pitching_line) enter_pitcher(*pitcher);
        if (batter && !batter->game_state().game_batting_line) enter_batter(*batter);
    }
    if (summary_stale) {
        play_summary.clear();
        if (phase == 0 || phase >= 4) summary_stale = 0;
    }

    // The outcome of the plate appearance, drawn before its first pitch and again when the
    // pitching strategy changes to one that changes what the batter can do.
    if (!batter) {
        report_fault("NO BATTER");
        batter = batter_for_slot(half, batting_slot[half]);
        if (batter) set_new_batter_state(*batter);
        set_batter_side();
    }
    if (!batter || !pitcher) {
        // Nobody is left to bat or to pitch: the game cannot go on and is called as it stands.
        if (!pitcher) report_fault("NO STARTING PITCHER!");
        called_game = 1;
        check_game_over();
        if (!end_processed) {
            end_processed = 1;
            check_game_achievements();
            record_game_results();
        }
        return true;
    }
    if (new_plate_appearance) {
        pa_event_flag = 0;
        pa_outcome = draw_plate_appearance_outcome();
        if (pa_outcome != PA_STRIKEOUT && pa_outcome != PA_WALK && pa_outcome != PA_HIT_BY_PITCH &&
            pa_outcome != PA_CATCHERS_INTERFERENCE)
            run_batted_ball_chain();
        new_plate_appearance = 0;
    } else if (pitching_strategy != last_pitching_strategy &&
               (pitching_strategy == 2 || pitching_strategy == 3 || pitching_strategy == 4 ||
                pitching_strategy == 9)) {
        pa_outcome = draw_plate_appearance_outcome();
        if (pa_outcome != PA_STRIKEOUT && pa_outcome != PA_WALK && pa_outcome != PA_HIT_BY_PITCH &&
            pa_outcome != PA_CATCHERS_INTERFERENCE)
            run_batted_ball_chain();
    }
    last_pitching_strategy = pitching_strategy;

    if (runs_phase(phase, 4) && (!user_offense[b] || computer_chooses)) choose_batting_strategy();

    if (runs_phase(phase, 5)) {
        if (!text_wanted && (!record_details || !auto_play)) introduce_participants();
        introduce_participants_in_log();
        if (try_balk_or_pickoff()) {
            if (outs >= 3) dispatch_play_event(PBP_HALF_INNING_END);
            no_rbi_on_play = 1;
            r = true;
        } else {
            draw_pitch();
            if (process_pitch()) r = true;
            if (!game_over && check_weather()) r = true;
            if (stop_step) {
                stop_step = 0;
                r = true;
            }
            count_pitch();
        }
        step_result = r;
    }

    if (runs_phase(phase, 6)) {
        if (record_details && step_result) record_replay_step();
        if (step_result && error_on_play) settle_unearned_runs(0);
        score_runs();
        if (step_result && !error_on_play) settle_unearned_runs(0);
        check_game_over();
        credit_win_probability();
        if (!game_over) {
            if (pa_completed) next_batter();
            if (outs >= 3) end_half_inning();
        } else {
            if (outs != 3) dispatch_play_event(PBP_GAME_OVER);
            if (record_details) record_replay_step();
        }
        check_game_over();
        // The world's clock follows a watched game; it has no time of day yet.
        pitching_strategy = batting_strategy = 1;
        error_on_play = 0;
        if (options && options->pitcher_warmup_rule) tick_bullpen(0);
        if (!auto_play) update_crowd_excitement();
        if (coordinates_pending) {
            coordinates_pending = 0;
            place_ball_on_diagram(0, 0);
        }
        foul_pitch = 0;
        step_result = 0;
    }

    if (!r && user_batting_strategy == 3 && strikes == 2) r = true;
    if (game_over && !end_processed) {
        end_processed = 1;
        check_game_achievements();
        record_game_results();
    }
    if (r && one_pitch_mode) user_pitching_strategy = user_batting_strategy = -1;
    if (record_details && auto_play) rotate_play_records();
    return r;
}

void GAME::introduce_participants() {
    const bool text_dump = false;
    if (auto_play && !keep_game_log && !text_wanted && !record_details && !text_dump) return;
    if (!introduced) {
        dispatch_play_event(PBP_GAME_START);
        introduced = 1;
    }
    if (pitcher && !pitcher->game_state().introduced_pitcher) {
        dispatch_play_event(PBP_PITCHER_UP);
        pitcher->game_state().introduced_pitcher = 1;
    }
    for (int32_t position = 2; position <= 9; ++position)
        if (PLAYER* player = fielder_at(position); player && !player->game_state().introduced_fielder) {
            dispatch_play_event(PBP_DEFENSIVE_CHANGE, position);
            player->game_state().introduced_fielder = 1;
        }
    PLAYER* runners[3] = {runner_on_first, runner_on_second, runner_on_third};
    for (int32_t base = 0; base < 3; ++base)
        if (runners[base] && !runners[base]->game_state().introduced_runner) {
            dispatch_play_event(PBP_BATTER_UP, base + 1);
            runners[base]->game_state().introduced_runner = 1;
        }
    if (batter && !batter->game_state().introduced_batter) {
        dispatch_play_event(PBP_BATTER_UP, 0);
        batter->game_state().introduced_batter = 1;
    }
}

void GAME::introduce_participants_in_log() {
    // The compact log's own introductions come with the log lines.
}

void GAME::credit_win_probability() {
    const double p = GAME::win_probability(half);
    if (p == pa_start_win_probability) return;
    const double d = p - pa_start_win_probability;
    if (pa_completed && batter) {
        PLAYER_GAME_STATE& state = batter->game_state();
        if (state.game_batting_line) state.game_batting_line->wpa += d;
        if (state.season_batting) state.season_batting->wpa += d;
    }
    if (pitcher) {
        PLAYER_GAME_STATE& state = pitcher->game_state();
        if (state.game_pitching_line) state.game_pitching_line->wpa -= d;
        if (state.season_pitching) state.season_pitching->wpa -= d;
    }
}
