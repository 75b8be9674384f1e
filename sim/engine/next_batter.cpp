// After a plate appearance: the next batter comes up, or after the third out the sides change;
// and the end-of-game check after every play.
#include "database.h"
#include "engine_tallies.h"
#include "game.h"
#include "play_events.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

PLAYER* lineup_player(const TEAM* team, int32_t slot) {
    if (!team || slot < 0 || slot > 8 || !current_database) return nullptr;
    const int32_t id = team->game.game_lineup[slot].player_id;
    return id > 0 ? current_database->get_player(id) : nullptr;
}

} // namespace

void GAME::set_batter_side() {
    if (!batter) {
        batter_bats_left = 0;
        return;
    }
    const bool throws_left = pitcher && pitcher->throws == 2;
    batter_bats_left = batter->bats == 2 || (batter->bats == 3 && !throws_left);
}

void GAME::set_new_batter_state(PLAYER& player) {
    PLAYER_GAME_STATE& state = player.game_state();
    state.responsible_pitcher = pitcher;
    state.opposing_pitcher = pitcher;
    state.reached_on_error = 0;
    state.unearned_bases = 0;
    state.no_rbi = 0;
    state.inning_came_up = get_inning();
    if (!state.game_batting_line) enter_batter(player);
}

void GAME::reset_play_fields() {
    // A bunt's marks last for the rest of its plate appearance only: left standing, they would
    // keep the corners drawn in, a sacrifice called and the error chances doubled for every
    // later batter of the game.
    bunt_play = bunt_play_follow = 0;
    fielder = second_fielder = third_fielder = -1;
    batted_ball_type = hit_location = -1;
    play_animation = 0;
    pitch_detail = 1;
    pa_outcome = pitch_result = -1;
    if (manager_decision[0] == 7 || manager_decision[0] == 8) engine_tallies.decision_codes_7_8++;
    manager_decision[0] = manager_decision[1] = 1;
    pitching_strategy = batting_strategy = 1;
}

PLAYER* GAME::batter_for_slot(int32_t side, int32_t slot) {
    PLAYER* player = lineup_player(teams[side], slot);
    if (player) return player;
    // An empty slot gets a pinch hitter, as a manager would send one up.
    player = find_substitute(side, 11);
    if (player) insert_player_lineup(side, slot, *player, 11);
    return player;
}

void GAME::next_batter() {
    pa_completed = 0;
    balls = strikes = 0;
    if (current_pitch) {
        last_pitch = current_pitch.get();
        pitches.push_back(std::move(current_pitch));
    }
    clear_pitches();
    if (batter) batter->game_state().times_faced_pitcher++;
    half_inning_batters++;
    int16_t& slot = batting_slot[half];
    slot = int16_t(slot >= 8 ? 0 : slot + 1);
    if (outs < 3) {
        PLAYER* next = lineup_player(teams[half], slot);
        if (!next) {
            report_fault("NO BATTER");
            next = batter_for_slot(half, slot);
        }
        batter = next;
        if (batter) set_new_batter_state(*batter);
        new_plate_appearance = 1;
    }
    reset_play_fields();
    set_batter_side();
}

void GAME::end_half_inning() {
    balls = strikes = 0;
    if (current_pitch) pitches.push_back(std::move(current_pitch));
    clear_pitches();
    last_pitch_speed = 0;
    unearned_runners.clear();
    write_half_inning_notes();
    half_inning_batters = 1;
    if (batter) batter->game_state().times_faced_pitcher++;
    if (half == 1 && scheduled_game->innings < 255) scheduled_game->innings++;

    // The sides change.
    fielding_side = half;
    half = int16_t(1 - half);
    pitcher = teams[fielding_side] ? teams[fielding_side]->game.game_fielders[1] : nullptr;
    batter = batter_for_slot(half, batting_slot[half]);
    if (!pitcher) report_fault("NO STARTING PITCHER!");
    if (batter) set_new_batter_state(*batter);
    runner_on_first = runner_on_second = runner_on_third = nullptr;
    outs = 0;
    reset_play_fields();
    half_inning_runs = half_inning_hits = half_inning_errors = half_inning_left_on_base = 0;
    outs_given_by_errors = 0;
    for (int32_t* row : {recent_outcomes[0], recent_outcomes[1]})
        for (int32_t i = 0; i < 10; ++i)
            row[i] = 0;
    set_batter_side();
    infield_alignment = outfield_alignment = 1;
    screen_side_marks[0] = screen_side_marks[1] = 0;
    game_seconds += 150;
    new_plate_appearance = 1;
    dispatch_play_event(PBP_HALF_INNING_START);
}

void GAME::check_game_over() {
    if (called_game) {
        game_over = 1;
        return;
    }
    if (get_inning() < 9) return;
    const int32_t visitors = runs(0), home = runs(1);
    if ((half == 1 && outs >= 3 && home < visitors) || (half == 0 && outs >= 3 && home > visitors) ||
        (half == 1 && home > visitors))
        game_over = 1;
}
