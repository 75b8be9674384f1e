// Taking a player out of everything that names him for a game: batting orders, depth charts,
// the pitching staff and the playoff roster, so that no line-up points at someone who left.
#include "team.h"

#include "database_records.h"
#include "player.h"

namespace {

void clear_id(int32_t* ids, int32_t count, int32_t player_id) {
    for (int32_t i = 0; i < count; ++i)
        if (ids[i] == player_id) ids[i] = 0;
}

void clear_entry(LINEUP_SLOT* slots, int32_t count, int32_t player_id) {
    for (int32_t i = 0; i < count; ++i)
        if (slots[i].player_id == player_id) slots[i] = LINEUP_SLOT{};
}

} // namespace

void TEAM::remove_from_pitching_staff(int32_t player_id) {
    if (player_id == 0) return;
    clear_id(rotation, 6, player_id);
    clear_id(bullpen_1, 2, player_id);
    clear_id(bullpen_2, 4, player_id);
    clear_id(bullpen_3, 4, player_id);
    clear_id(bullpen_4, 2, player_id);
    clear_id(&bullpen_5, 1, player_id);
    clear_id(daily_starters, 7, player_id);
    for (LINEUP_SLOT& pair : pitcher_pairs)
        if (pair.player_id == player_id) pair = LINEUP_SLOT{};
    // A pitcher who leaves the staff takes no bullpen role with him.
    PLAYER* player = database_find_player(player_id);
    if (player && player->team_id == team_id) {
        PLAYER_STRATEGY* settings = player->get_strategy(team_id);
        settings->primary_role() = settings->secondary_role() = settings->usage_option() = 0;
    }
}

void TEAM::remove_from_depth_chart(int32_t type, int32_t player_id) {
    if (player_id == 0 || type < 0 || type > 3) return;
    for (DEPTH_CHART_ENTRY& entry : depth_charts[type]) {
        if (entry.starter == player_id) entry.starter = 0;
        for (DEPTH_CHART_SUB& sub : entry.subs)
            if (sub.player_id == player_id) sub = DEPTH_CHART_SUB{};
    }
}

void TEAM::remove_from_batting_order(int32_t type, int32_t player_id) {
    if (player_id == 0 || type < 0 || type > 3) return;
    clear_entry(lineups[type], 9, player_id);
}

void TEAM::remove_from_lineups(int32_t player_id) {
    if (player_id == 0) return;
    for (int32_t type = 0; type < 4; ++type) {
        remove_from_batting_order(type, player_id);
        remove_from_depth_chart(type, player_id);
    }
    for (auto& lineup : daily_lineups)
        clear_entry(lineup, 9, player_id);
    remove_from_pitching_staff(player_id);
    clear_id(playoff_roster, TEAM_ID_SLOTS, player_id);
}
