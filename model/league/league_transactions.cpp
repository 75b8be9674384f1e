// The league's transaction list: one dated entry per signing, trade, claim, release and the
// like, with the player's last move and the copies for the human managers of the clubs.
#include <memory>
#include <utility>

#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "league.h"

#include "player.h"
#include "team.h"
#include "world.h"
#include <memory>
#include <utility>

namespace {

void tell_manager(int32_t team_id, const LEAGUE_TRANS& entry, bool other_side) {
    const TEAM* team = database_find_team(team_id);
    if (!team || !team->human_team || !game_database()) return;
    HUMAN_MANAGER* manager = game_database()->get_human_manager(team->human_id);
    if (!manager || manager->deleted) return;
    auto copy = std::make_unique<LEAGUE_TRANS>();
    copy->date = entry.date;
    copy->kind = entry.kind;
    copy->player_id = entry.player_id;
    copy->team_id = entry.team_id;
    copy->other_team_id = entry.other_team_id;
    copy->text.assign(entry.text.c_str());
    copy->other_side = other_side ? 1 : 0;
    manager->gm_transactions.push_back(std::move(copy));
}

} // namespace

void LEAGUE::add_transaction(int32_t player_id, int32_t first_team_id, int32_t kind, int32_t second_team_id,
                             const char* text) {
    auto made = std::make_unique<LEAGUE_TRANS>();
    LEAGUE_TRANS* entry = made.get();
    entry->date = world_current_date();
    entry->kind = uint8_t(kind);
    entry->player_id = player_id;
    entry->team_id = first_team_id;
    entry->other_team_id = second_team_id;
    entry->text.assign(text);
    if (kind <= 5 || kind >= 10)
        if (PLAYER* player = database_find_player(player_id)) {
            player->acquired_how = uint16_t(kind);
            player->acquired_date = entry->date;
        }
    tell_manager(first_team_id, *entry, false);
    if (kind != 0) tell_manager(second_team_id, *entry, true);
    transactions.push_back(std::move(made));
}
