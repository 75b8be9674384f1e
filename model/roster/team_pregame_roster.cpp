// The repairs a club's roster gets just before a game: the preparation pass and the generated
// players that complete an affiliate whose parent league plays it with incomplete rosters.
#include <algorithm>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "player.h"
#include "player_generation.h"
#include "ptrarray.h"
#include "team.h"

namespace {

// The quality class of the generated players: average players of the level.
constexpr int32_t GENERATED_PLAYER_QUALITY = 3;
// A bullpen when the league keeps no composition of its own.
constexpr int32_t DEFAULT_RELIEVERS = 7;

struct ROSTER_NEEDS {
    int32_t at_position[10] = {}; // 2..9: position players still wanted
    int32_t starters = 0;
    int32_t relievers = 0;
};

ROSTER_NEEDS needs_of(const TEAM& team, const LEAGUE& league) {
    ROSTER_NEEDS needs;
    needs.at_position[2] = 2;
    for (int32_t position = 3; position <= 9; ++position)
        needs.at_position[position] = 1;
    needs.starters = league.rotation_size >= 1 && league.rotation_size <= 6 ? league.rotation_size : 5;
    const int32_t relievers =
        league.sub_league_uses_dh(team.sub_league_id) ? league.relievers_dh : league.relievers_non_dh;
    needs.relievers = relievers > 0 ? relievers : DEFAULT_RELIEVERS;

    PTRARRAY active;
    team.build_active_roster_list(active, false);
    for (int32_t i = 0; i < active.get_length(); ++i) {
        const PLAYER* player = active.get_as<PLAYER>(i);
        if (!player) continue;
        if (player->position == 1) {
            int32_t& place =
                player->role == ROLE_STARTER && needs.starters > 0 ? needs.starters : needs.relievers;
            place = std::max(0, place - 1);
        } else if (player->position >= 2 && player->position <= 9) {
            needs.at_position[player->position] = std::max(0, needs.at_position[player->position] - 1);
        }
    }
    return needs;
}

// A new player of the position (2..9) or pitcher role (11, 12) joins the club's active roster;
// false when none could be made or placed.
bool add_generated_player(TEAM& team, const LEAGUE& league, int32_t position) {
    DATABASE* database = current_database;
    if (!database) return false;
    PLAYER* player = database->create_fictional_player(&league, position, PLAYER_KIND_DEFAULT, 0, 3,
                                                       GENERATED_PLAYER_QUALITY, false, false, 0);
    if (!player) return false;
    database->add_player(player);
    if (team.receive_signed_free_agent(*player, nullptr, 0, true, true, true, true)) return true;
    database->delete_player(player);
    return false;
}

} // namespace

void TEAM::prepare_roster() {
    manage_roster(1, false, true);
}

void TEAM::fill_roster_with_generated_players() {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return;
    ROSTER_NEEDS needs = needs_of(*this, *league);
    for (int32_t position = 2; position <= 9; ++position)
        for (int32_t i = 0; i < needs.at_position[position]; ++i)
            if (!add_generated_player(*this, *league, position)) return;
    for (int32_t i = 0; i < needs.starters; ++i)
        if (!add_generated_player(*this, *league, ROLE_STARTER)) return;
    for (int32_t i = 0; i < needs.relievers; ++i)
        if (!add_generated_player(*this, *league, ROLE_RELIEVER)) return;
}
