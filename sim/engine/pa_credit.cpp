// Crediting a completed plate appearance: its row and the one-play batting and pitching lines,
// added to the batter's and the pitcher's game lines and season records, and the
// batter-versus-pitcher totals.
#include "game.h"
#include "league.h"
#include "player.h"
#include "scheduled_game.h"

void GAME::credit_plate_appearance() {
    fill_pa_record();
    set_outcome_lines();
    credit_play_lines();
}

void GAME::fill_pa_record() {
    pa_record.clear();
    pa_record.game_id = scheduled_game->game_id;
    pa_record.opponent_player_id = pitcher->id;
    pa_record.team_id = uint16_t(batter->team_id);
    pa_record.spot = uint8_t(batting_slot[half] + 1);
    pa_record.balls = uint8_t(balls);
    pa_record.strikes = uint8_t(strikes);
    pa_record.result = uint8_t(pa_outcome);
    pa_record.base1 = runner_on_first != nullptr;
    pa_record.base2 = runner_on_second != nullptr;
    pa_record.base3 = runner_on_third != nullptr;
    pa_record.close = is_close(3);
    pa_record.inning = uint8_t(get_inning());
    pa_record.outs = uint8_t(outs);
}

void GAME::set_outcome_lines() {
    const int32_t outcome = pa_outcome;
    const bool hit = outcome >= PA_SINGLE && outcome <= PA_HOME_RUN;
    const bool out = outcome == PA_STRIKEOUT || outcome == PA_OUT_IN_PLAY || outcome == PA_GROUND_OUT ||
                     outcome == PA_FLY_OUT;

    batting_line.clear();
    batting_line.pa = 1;
    batting_line.ab = out || hit;
    batting_line.h = hit;
    batting_line.d = outcome == PA_DOUBLE;
    batting_line.t = outcome == PA_TRIPLE;
    batting_line.hr = outcome == PA_HOME_RUN;
    batting_line.k = outcome == PA_STRIKEOUT;
    batting_line.bb = outcome == PA_WALK;
    batting_line.ibb = outcome == PA_WALK && pitching_strategy == 8;
    batting_line.hp = outcome == PA_HIT_BY_PITCH;
    batting_line.ci = outcome == PA_CATCHERS_INTERFERENCE;

    pitching_line.clear();
    pitching_line.bf = 1;
    pitching_line.ab = batting_line.ab;
    pitching_line.ha = batting_line.h;
    pitching_line.sa = outcome == PA_SINGLE;
    pitching_line.da = batting_line.d;
    pitching_line.ta = batting_line.t;
    pitching_line.hra = batting_line.hr;
    pitching_line.tb = uint16_t(hit ? outcome - PA_SINGLE + 1 : 0);
    pitching_line.k = batting_line.k;
    pitching_line.bb = batting_line.bb;
    pitching_line.iw = batting_line.ibb;
    pitching_line.hp = batting_line.hp;
    pitching_line.ci = batting_line.ci;
    pitching_line.gb = outcome == PA_GROUND_OUT;
    pitching_line.fb = outcome == PA_FLY_OUT;
}

void GAME::credit_play_lines() {
    PLAYER_GAME_STATE& state = batter->game_state();
    state.opposing_pitcher = pitcher;
    batter->credit_batting_line(batting_line, *scheduled_game);
    pitcher->credit_pitching_line(pitching_line, *scheduled_game, batter_bats_left);
    if (stats_detail_level > 2 && scheduled_game->game_type == GT_REGULAR)
        batter->credit_individual_batting(pitcher->id, pa_record.result, false);
    batter->add_plate_appearance_record(pa_record, stats_detail_level > 1);
    // The line score's hits are the batting side's hits: every hit is credited here.
    if (batting_line.h && scheduled_game->hits[half] < 255) ++scheduled_game->hits[half];
    if (scheduled_game->game_type == GT_REGULAR && league) {
        league->season_batting_totals.add_basic(batting_line);
        league->season_pitching_totals.add_basic(pitching_line);
    }
}
