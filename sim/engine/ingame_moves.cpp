// The computer manager's moves during a game: its entries before a plate appearance (the side in
// the field, then the side at bat) and the replacement of a player who has to leave: a pitcher
// who must go, a player hurt or ejected on a play, a player gone from the club when an
// interrupted game resumes. A side whose substitutions the user makes on the game screen only
// loses the player, and the user fills the hole.
#include <algorithm>

#include "game.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

// The user fills this side's holes himself unless the computer plays the game for him unseen.
bool user_fills(const GAME& game, int32_t side) {
    return game.user_substitutions[side] && !(game.auto_play && !game.watched && !game.decisions_held);
}

// Takes the player out of the side's line-up and leaves the hole: the current batter's slot keeps
// its position code, every other slot loses both.
void leave_hole(GAME& game, int32_t side, PLAYER& player) {
    TEAM* team = game.teams[side];
    if (!team) return;
    if (player.game_position == 10) game.dh_vacated = 1;
    for (int32_t s = 0; s < 9; ++s) {
        TEAM_GAME_LINEUP_SLOT& slot = team->game.game_lineup[s];
        if (slot.player_id != player.id) continue;
        slot.player_id = 0;
        if (s != game.batting_slot[side]) slot.position = 0;
    }
    for (PLAYER*& fielder : team->game.game_fielders)
        if (fielder == &player) fielder = nullptr;
}

} // namespace

void GAME::replace_ejected_players(int32_t side) {
    TEAM* team = teams[side];
    if (!team) return;
    for (PLAYER* player : ejected_players) {
        const bool in_lineup =
            team->game.game_fielders[1] == player ||
            std::any_of(std::begin(team->game.game_lineup), std::end(team->game.game_lineup),
                        [player](const TEAM_GAME_LINEUP_SLOT& slot) { return slot.player_id == player->id; });
        if (!in_lineup) continue;
        player->game_state().removed = 1;
        replace_removed_player(side, *player);
        if (player == batter || player == pitcher) new_plate_appearance = 1;
    }
}

void GAME::defensive_moves() {
    const int32_t side = fielding_side;
    replace_ejected_players(side);
    if (should_change_pitcher(side)) {
        PLAYER* reliever = pending_substitute ? pending_substitute : choose_reliever(side);
        pending_substitute = nullptr;
        PLAYER* before = pitcher;
        change_pitcher(side, reliever, true);
        // The plate appearance's outcome was drawn against the pitcher who left.
        if (pitcher != before) new_plate_appearance = 1;
    }
    if (lineup_needs_defense_order(side, false)) order_defense(side);
    if (summary_stale) late_defensive_replacements(side);
}

void GAME::offensive_moves() {
    const int32_t side = half;
    replace_ejected_players(side);
    choose_batting_strategy();
    if (should_pinch_hit(side)) {
        PLAYER* hitter = pending_substitute;
        pending_substitute = nullptr;
        if (!hitter) {
            const bool all_star_early = scheduled_game->game_type == GT_ALLSTAR && get_inning() < 8;
            hitter = find_substitute(side, all_star_early && batter ? batter->game_position : 11, true);
        }
        if (hitter) {
            insert_player_lineup(side, batting_slot[side], *hitter, 11);
            new_plate_appearance = 1;
        }
    }
    try_pinch_runner(side);
}

void GAME::replace_pitcher() {
    const int32_t side = fielding_side;
    if (is_game_over()) return;
    last_removed_player = pitcher;
    if (user_fills(*this, side)) {
        if (pitcher) leave_hole(*this, side, *pitcher);
        if (teams[side]) teams[side]->game.game_fielders[1] = nullptr;
        return;
    }
    change_pitcher(side, choose_reliever(side), true);
    new_plate_appearance = 1;
}

void GAME::replace_removed_player(int32_t side, PLAYER& player) {
    if (is_game_over()) return;
    last_removed_player = &player;
    if (user_fills(*this, side)) {
        leave_hole(*this, side, player);
        return;
    }
    if (player.game_position == 1) {
        change_pitcher(side, choose_reliever(side), true);
        return;
    }
    TEAM* team = teams[side];
    if (!team) return;
    const int32_t position = player.game_position;
    for (int32_t s = 0; s < 9; ++s) {
        if (team->game.game_lineup[s].player_id != player.id) continue;
        if (PLAYER* substitute = find_substitute(side, position, true))
            insert_player_lineup(side, s, *substitute, position > 10 ? 12 : position);
    }
}

bool GAME::replace_departed_player(int32_t side, PLAYER& player) {
    TEAM* team = teams[side];
    if (!team) return false;
    if (team->game.game_fielders[1] == &player) {
        if (user_fills(*this, side)) {
            leave_hole(*this, side, player);
            team->game.game_fielders[1] = nullptr;
            return true;
        }
        change_pitcher(side, choose_reliever(side), true);
        return team->game.game_fielders[1] != &player;
    }
    if (user_fills(*this, side)) {
        leave_hole(*this, side, player);
        return true;
    }
    int32_t slot = -1;
    for (int32_t s = 0; s < 9 && slot < 0; ++s)
        if (team->game.game_lineup[s].player_id == player.id) slot = s;
    if (slot < 0) return true;
    const int32_t position = player.game_position;
    PLAYER* substitute = find_substitute(side, position, true);
    if (!substitute) {
        team->game.game_lineup[slot].position = uint8_t(position);
        return false;
    }
    insert_player_lineup(side, slot, *substitute, position > 10 ? 12 : position);
    return true;
}
