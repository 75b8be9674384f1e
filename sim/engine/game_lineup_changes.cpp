// The game's line-up changes: a player entering a batting slot, a player taking another
// position, a new pitcher (with the double switch), the test for a defence that must be
// re-ordered, the save situation and the club's strategy for the situation. Every substitution
// of the game goes through here, so the credits, the replacement bookkeeping and the hand-over
// of a runner's base live in one place.
#include <algorithm>
#include <cstdlib>

#include "coach.h"
#include "database.h"
#include "game.h"
#include "pitching_stats.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"

void TEAM_STRATEGY::from_values(const int32_t (&cell)[count]) {
    std::copy(cell, cell + count, values());
}

void TEAM_STRATEGY::from_coach(const COACH& m) {
    const int32_t cell[count] = {
        m.stealing,    m.running,     m.pinchrun,     m.pinchhit_pos,     m.pinchhit_pitch, m.hook_start,
        m.hook_relief, m.closer,      m.lr_matchup,   m.bunt_hit,         m.bunt,           m.hit_run,
        m.run_hit,     m.squeeze,     m.pitch_around, m.intentional_walk, m.hold_runner,    m.guard_lines,
        m.infield_in,  m.outfield_in, m.corners_in,   m.shift_if,         m.shift_of};
    from_values(cell);
}

PLAYER* GAME::slot_player(int32_t side, int32_t slot) const {
    const TEAM* team = teams[side];
    if (!team || slot < 0 || slot > 8 || !current_database) return nullptr;
    const int32_t id = team->game.game_lineup[slot].player_id;
    return id > 0 ? current_database->get_player(id) : nullptr;
}

int32_t GAME::lead_of(int32_t side) const {
    return runs(side) - runs(1 - side);
}

TEAM_STRATEGY GAME::get_situation_strategy(int32_t side) const {
    TEAM_STRATEGY strategy;
    const TEAM* team = teams[side];
    if (!team) return strategy;
    const int32_t inning = get_inning();
    const int32_t c = inning <= 6 ? 1 : inning <= 8 ? 2 : 3;
    const int32_t d = std::abs(runs(0) - runs(1));
    const int32_t m = d == 0 ? 3 : d == 1 ? 2 : d <= 3 ? 1 : 0;
    const int32_t(&cell)[TEAM_STRATEGY::count] = team->strategy[c][m];
    // A club without a strategy of its own plays by its manager's tendencies.
    const bool custom = std::any_of(cell, cell + TEAM_STRATEGY::count, [](int32_t v) { return v != 0; });
    const COACH* manager =
        current_database && team->manager ? current_database->get_coach(team->manager) : nullptr;
    if (!custom && manager)
        strategy.from_coach(*manager);
    else
        strategy.from_values(cell);
    return strategy;
}

bool GAME::is_save_situation(int32_t side, int32_t n) const {
    const int32_t lead = lead_of(side);
    return (lead >= 1 && lead <= n) || (lead >= 1 && lead <= count_runners() + n - 1);
}

void GAME::insert_player_lineup(int32_t side, int32_t slot, PLAYER& player, int32_t position) {
    TEAM* team = teams[side];
    if (slot < 0 || slot > 8) {
        report_fault("Invalid spot in insert_player_lineup!");
        return;
    }
    if (!team) return;
    TEAM_GAME_STATE& lineup = team->game;
    PLAYER* old = slot_player(side, slot);
    if (!dh_rule[side] && position != 1 && slot == pitcher_slot[side]) pitcher_slot_taken[side] = 1;
    if (old) {
        if (old->has_game_state()) old->game_state().inning_came_up = 0;
        if (old->game_position == 10) position = 10;
    }
    if (position >= 1 && position <= 10) {
        for (TEAM_GAME_LINEUP_SLOT& other : lineup.game_lineup)
            if (other.position == position) other.position = 0;
        lineup.game_fielders[position] = &player;
    }
    lineup.game_lineup[slot].player_id = player.id;
    lineup.game_lineup[slot].position = uint8_t(position);
    player.in_game_lineup = 1;
    if (!pre_game) {
        PLAYER_GAME_STATE& state = player.game_state();
        if (position != 0 && position != 1) player.set_game_position(position);
        std::vector<PLAYER*>& filled_by = slot_players[side][slot];
        const int32_t previous_id = filled_by.empty() ? player.id : filled_by.back()->id;
        filled_by.push_back(&player);
        if (std::find(appeared[side].begin(), appeared[side].end(), &player) == appeared[side].end())
            appeared[side].push_back(&player);
        state.game_started = 0;
        if (position >= 2 && position <= 10) player.start_fielding_game(*scheduled_game, false);
        if (!state.game_batting_line) player.start_batting_game(*scheduled_game, false);
        // The newcomer takes over the base of the player he replaces, or of a removed runner.
        PLAYER** bases[3] = {&runner_on_first, &runner_on_second, &runner_on_third};
        PLAYER* handed_from = nullptr;
        for (PLAYER** base : bases) {
            PLAYER* runner = *base;
            if (!runner || runner == &player) continue;
            const bool hand_over =
                old ? runner == old : runner->has_game_state() && runner->game_state().removed != 0;
            if (!hand_over) continue;
            *base = &player;
            handed_from = runner;
        }
        if (handed_from) {
            state.responsible_pitcher = handed_from->game_state().responsible_pitcher;
            state.unearned_bases = handed_from->game_state().unearned_bases;
        } else if (!old) {
            state.responsible_pitcher = pitcher;
        }
        if (old && old == batter) {
            batter = &player;
            state.responsible_pitcher = old->game_state().responsible_pitcher;
            state.opposing_pitcher = pitcher;
            state.inning_came_up = get_inning();
        }
        set_batter_side();
        if (position != 1) {
            substitution_count[side]++;
            state.substitution_number = substitution_count[side];
            state.substitution_position = position;
            state.substitution_inning = get_inning();
            state.replaced_player_id = previous_id;
        }
    }
    if (position == 1 && !dh_rule[side]) pitcher_slot[side] = int16_t(slot);
    if (!auto_play && (user_substitutions[side] || side_marks[side])) new_plate_appearance = 1;
}

void GAME::change_lineup_defense(int32_t side, int32_t slot, int32_t position, bool exclusive) {
    if (slot < 0 || slot > 8) {
        report_fault("Invalid spot in change_lineup_defense!");
        return;
    }
    PLAYER* player = slot_player(side, slot);
    if (!player || !teams[side]) {
        report_fault("No Player in change_lineup_defense!");
        return;
    }
    TEAM_GAME_STATE& lineup = teams[side]->game;
    if (position == 1 && !dh_rule[side]) {
        change_pitcher(side, player, false);
        for (TEAM_GAME_LINEUP_SLOT& other : lineup.game_lineup)
            if (other.position == 1) other.position = 0;
        lineup.game_lineup[slot].position = 1;
        pitcher_slot[side] = int16_t(slot);
        return;
    }
    PLAYER_GAME_STATE& state = player->game_state();
    if (player->game_position == 1 && state.game_pitching_line && state.game_pitching_line->bf == 0) {
        // A pitcher moved to the field before facing a batter never pitched in this game.
        std::vector<PLAYER*>& list = appeared[side];
        list.erase(std::remove(list.begin(), list.end(), player), list.end());
        uint8_t* history = state.position_history;
        std::fill(std::remove(history, history + 10, uint8_t(1)), history + 10, uint8_t(0));
    }
    const int32_t old_position = lineup.game_lineup[slot].position;
    if (position != 0) player->set_game_position(position);
    if (position != 0 && position != 10 && !pre_game) player->start_fielding_game(*scheduled_game, false);
    if (old_position == 10 && position != 10) {
        // The designated hitter goes into the field: the pitcher bats in the place of the
        // fielder he displaces and the side has no DH for the rest of the game.
        for (int32_t s = 0; s < 9; ++s) {
            if (lineup.game_lineup[s].position != position || s == slot) continue;
            lineup.game_lineup[s].position = 1;
            pitcher_slot[side] = int16_t(s);
            if (PLAYER* own_pitcher = lineup.game_fielders[1]) {
                lineup.game_lineup[s].player_id = own_pitcher->id;
                if (!pre_game && !own_pitcher->game_state().game_batting_line)
                    own_pitcher->start_batting_game(*scheduled_game, false);
                slot_players[side][s].push_back(own_pitcher);
            }
            break;
        }
        dh_rule[side] = 0;
        lineup.game_fielders[10] = nullptr;
    } else if (exclusive && !auto_play) {
        if (old_position >= 2 && old_position <= 10 && old_position != position &&
            lineup.game_fielders[old_position] == player)
            lineup.game_fielders[old_position] = nullptr;
        for (int32_t s = 0; s < 9; ++s)
            if (s != slot && position >= 1 && position <= 10 && lineup.game_lineup[s].position == position)
                lineup.game_lineup[s].position = 0;
    }
    lineup.game_lineup[slot].position = uint8_t(position);
    if (position >= 1 && position <= 10) lineup.game_fielders[position] = player;
}

void GAME::change_pitcher(int32_t side, PLAYER* new_pitcher, bool allow_double_switch) {
    TEAM* team = teams[side];
    if (!new_pitcher || !team) return;
    PLAYER& p = *new_pitcher;
    for (int32_t& warming : warming_pitchers[side])
        if (warming == p.id) warming = 0;
    PLAYER_GAME_STATE& state = p.game_state();
    if (needed_relief_role(side) == 8) state.entered_as_closer = 1;
    PLAYER* previous = team->game.game_fielders[1];
    team->game.game_fielders[1] = &p;
    const bool in_field = side == fielding_side;
    if (in_field) {
        pitcher = &p;
        if (batter) batter->game_state().responsible_pitcher = &p;
    }
    // The appearance: position history, the appeared list, the game and relief credits and
    // today's pitch limit.
    enter_pitcher(p);
    state.game_started = 0;
    const bool previous_removed = previous && previous->has_game_state() && previous->game_state().removed;
    if (!user_substitutions[side] || previous_removed || pa_event_flag) state.warmed_up = 1;
    state.warming_up = 0;
    if (in_field) {
        const int32_t on_base = count_runners();
        state.inherited_runners = on_base;
        if (on_base > 0) {
            pitching_line.clear();
            pitching_line.ir = uint8_t(on_base);
            p.credit_pitching_line(pitching_line, *scheduled_game, batter_bats_left);
            pitching_line.clear();
        }
        if (on_base > 0 && outs + outs_given_by_errors >= 3) {
            // The inning would be over without the errors: whoever scores from here is unearned.
            for (PLAYER* runner : {runner_on_first, runner_on_second, runner_on_third})
                if (runner) runner->game_state().unearned_bases = 4;
            outs_given_by_errors = 0;
        }
    }
    if (is_save_situation(side, 3) && (get_inning() >= 5 || scheduled_game->game_type == GT_SPRING)) {
        // He may earn the save (or the hold) or blow it from here.
        state.save_situation = 1;
        const int32_t lead = lead_of(side);
        if (lead > 0 && lead - count_runners() - 2 < 1) state.tying_run_near = 1;
        state.hold_situation = 1;
        pitching_line.clear();
        pitching_line.svo = 1;
        p.credit_pitching_line(pitching_line, *scheduled_game, batter_bats_left);
        pitching_line.clear();
    }
    if (!dh_rule[side] && allow_double_switch && !try_double_switch(side, p) && pitcher_slot[side] >= 0)
        insert_player_lineup(side, pitcher_slot[side], p, 1);
    if (TEAM* other = teams[1 - side])
        for (PLAYER* player : other->game.game_roster)
            if (player->has_game_state()) player->game_state().times_faced_pitcher = 0;
    pitcher_slot_taken[side] = 0;
    if (batter && batter->bats == 3) set_batter_side();
    screen_side_marks[side] = 0;
    if (outs > 0 || !bases_empty()) game_seconds += 140 + std::min(20, random_1_to_n(20));
    if (!auto_play && (user_substitutions[side] || side_marks[side])) new_plate_appearance = 1;
}

bool GAME::try_double_switch(int32_t side, PLAYER& new_pitcher) {
    if (user_substitutions[side] || std::abs(runs(0) - runs(1)) >= 4 || get_inning() < 6) return false;
    const int32_t own_slot = pitcher_slot[side];
    if (own_slot < 0) return false;
    int32_t away = 0;
    for (int32_t s = batting_slot[side]; s != own_slot; s = (s + 1) % 9)
        if (++away >= 3) return false;
    for (int32_t step = 4; step <= 8; ++step) {
        const int32_t s = (batting_slot[side] + step) % 9;
        if (s >= 2 && s <= 4) continue;
        if (s == own_slot) continue;
        const int32_t position = teams[side]->game.game_lineup[s].position;
        if (position < 2 || position > 9) continue;
        PLAYER* fielder = find_substitute(side, position, false);
        if (!fielder) continue;
        insert_player_lineup(side, own_slot, *fielder, position);
        pitcher_slot_taken[side] = 0;
        insert_player_lineup(side, s, new_pitcher, 1);
        return true;
    }
    return false;
}

bool GAME::lineup_needs_defense_order(int32_t side, bool only_empty_slots) {
    TEAM* team = teams[side];
    if (!team) return false;
    bool needed = false;
    for (TEAM_GAME_LINEUP_SLOT& slot : team->game.game_lineup) {
        const bool invalid = only_empty_slots
                                 ? slot.player_id <= 0
                                 : slot.player_id <= 0 || slot.position == 0 || slot.position > 10;
        if (!invalid) continue;
        slot.position = 0;
        needed = true;
    }
    return needed || !team->game.game_fielders[1];
}
