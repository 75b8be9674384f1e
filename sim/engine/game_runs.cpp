// The runs of a play: the score and line score, runs batted in, earned and unearned runs
// charged to the pitchers responsible, and the lead with the pitchers of record.
#include <algorithm>
#include <cmath>

#include "game.h"
#include "game_pbp.h"
#include "league.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

// The one-play lines credit through the player's own records.
void credit_batting(PLAYER& player, const SCHEDULED_GAME& game, void (*set)(BASIC_BATTING_STATS&)) {
    BASIC_BATTING_STATS line;
    set(line);
    player.credit_batting_line(line, game);
}

void credit_pitching(PLAYER& player, const SCHEDULED_GAME& game, bool versus_left,
                     void (*set)(BASIC_PITCHING_STATS&)) {
    BASIC_PITCHING_STATS line;
    set(line);
    player.credit_pitching_line(line, game, versus_left);
}

} // namespace

bool GAME::runs_earned_now() const {
    return outs_given_by_errors == 0 || outs + outs_given_by_errors < 3;
}

void GAME::charge_earned_run(PLAYER& responsible) {
    credit_pitching(responsible, *scheduled_game, batter_bats_left,
                    [](BASIC_PITCHING_STATS& l) { l.er = 1; });
    if (PLAYER* catcher = fielder_at(2); catcher && catcher->has_game_state()) {
        if (BASIC_FIELDING_STATS* line = catcher->game_state().season_fielding) line->er++;
    }
}

void GAME::score_runs() {
    SCHEDULED_GAME& game = *scheduled_game;
    int32_t scored = 0;
    for (PLAYER* runner : runs_on_play) {
        if (!runner) continue;
        ++scored;
        if (game.runs[half] < 250) game.runs[half]++;
        half_inning_runs++;
        const int32_t inning = std::clamp<int32_t>(game.innings, 1, 39);
        if (game.inning_runs[half][inning] < 250) game.inning_runs[half][inning]++;
        credit_batting(*runner, game, [](BASIC_BATTING_STATS& l) { l.r = 1; });
        check_game_records(runner, teams[half], -4);
        PLAYER_GAME_STATE& state = runner->game_state();
        bool rbi = !state.no_rbi;
        if (no_rbi_on_play) rbi = rbi && scored >= 2 && outs < 2;
        if (rbi && batter) {
            credit_batting(*batter, game, [](BASIC_BATTING_STATS& l) { l.rbi = 1; });
            check_game_records(batter, teams[half], -3);
        }
        state.no_rbi = 0;
        if (state.unearned_bases > 0) unearned_runners.push_back(runner);
        if (PLAYER* responsible = state.responsible_pitcher) {
            credit_pitching(*responsible, game, batter_bats_left, [](BASIC_PITCHING_STATS& l) { l.r = 1; });
            if (!state.reached_on_error && state.unearned_bases <= 0 && runs_earned_now())
                charge_earned_run(*responsible);
            if (responsible != pitcher && pitcher)
                credit_pitching(*pitcher, game, batter_bats_left, [](BASIC_PITCHING_STATS& l) { l.irs = 1; });
        }
        if (pitchers_used(half) == 1) {
            if (PLAYER* own = teams[half] ? teams[half]->game.game_fielders[1] : nullptr)
                credit_pitching(*own, game, false, [](BASIC_PITCHING_STATS& l) { l.rs = 1; });
        }
    }
    update_lead();
    no_rbi_on_play = 0;
    runs_on_play.clear();
}

void GAME::settle_unearned_runs(int32_t bases) {
    if (!runs_earned_now()) return;
    switch (pa_outcome) {
    case PA_SINGLE:
    case PA_WALK:
    case PA_HIT_BY_PITCH:
    case PA_GROUND_OUT:
        bases = 1;
        break;
    case PA_DOUBLE:
        bases = 2;
        break;
    case PA_TRIPLE:
        bases = 3;
        break;
    case PA_HOME_RUN:
        bases = 4;
        break;
    default:
        break;
    }
    if (bases < 1) return;
    for (size_t i = 0; i < unearned_runners.size();) {
        PLAYER* runner = unearned_runners[i];
        PLAYER_GAME_STATE& state = runner->game_state();
        state.unearned_bases = int16_t(state.unearned_bases - bases);
        if (state.unearned_bases > 0) {
            ++i;
            continue;
        }
        unearned_runners.erase(unearned_runners.begin() + int64_t(i));
        if (!state.reached_on_error && state.responsible_pitcher)
            charge_earned_run(*state.responsible_pitcher);
    }
}

void GAME::add_unearned_bases(int32_t n) {
    for (PLAYER* runner : {runner_on_first, runner_on_second, runner_on_third})
        if (runner) runner->game_state().unearned_bases = int16_t(runner->game_state().unearned_bases + n);
}

void GAME::update_lead() {
    const int32_t visitors = runs(0), home = runs(1);
    const int16_t now = visitors > home ? 0 : home > visitors ? 1 : 2;
    if (now == leading_side) return;
    leading_side = now;
    PLAYER* loser = pitcher;
    if (now != 2) {
        const int32_t lead = std::abs(visitors - home);
        const int32_t index = int32_t(runs_on_play.size()) - lead;
        if (index >= 0 && index < int32_t(runs_on_play.size()) && runs_on_play[size_t(index)])
            loser = runs_on_play[size_t(index)]->game_state().responsible_pitcher;
    }
    if (pitcher) {
        PLAYER_GAME_STATE& state = pitcher->game_state();
        if (state.save_situation && !state.blown_save_given) {
            state.blown_save_given = 1;
            if (state.game_pitching_line) state.game_pitching_line->bs++;
            if (scheduled_game->game_type == GT_REGULAR && state.season_pitching) state.season_pitching->bs++;
        }
        state.save_situation = state.hold_situation = 0;
    }
    if (now == 2) {
        potential_winner = potential_loser = nullptr;
        return;
    }
    potential_winner = teams[now] ? teams[now]->game.game_fielders[1] : nullptr;
    potential_loser = loser;
}

int32_t GAME::game_minutes() const {
    return int32_t(std::lround(game_seconds / 60.0));
}

int32_t GAME::compute_daylight() const {
    static constexpr int32_t shift[13] = {0, -1, -1, 0, 1, 2, 3, 3, 3, 2, 1, 0, -1};
    const int32_t month = scheduled_game ? std::clamp<int32_t>(scheduled_game->month, 1, 12) : 6;
    const int32_t t = start_time / 60 + game_minutes();
    const int32_t h = (t / 60) * 100 + t % 60 + shift[month];
    return h < 1700 ? 0 : h < 1900 ? 1 : 2;
}

void GAME::rotate_play_records() {
    previous_step_pbp = std::move(step_pbp);
    step_pbp.clear();
    pending_sounds.clear();
}
