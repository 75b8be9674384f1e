#include "standin_world_root.h"

#include "id_translation.h"

namespace {

int32_t record_league_count = 0;

} // namespace

void SCHEDULED_GAME::translate_ids(const ID_TRANSLATION& translation) {
    id = translation.translate_id(id, ID_KIND_SCHEDULED_GAME);
    league_id = translation.translate_id(league_id, ID_KIND_LEAGUE);
    home_team_id = translation.translate_id(home_team_id, ID_KIND_TEAM);
    away_team_id = translation.translate_id(away_team_id, ID_KIND_TEAM);
    for (int32_t& player_id : player_ids)
        player_id = translation.translate_id(player_id, ID_KIND_PLAYER);
}

PTRARRAY& world_scheduled_games() {
    static PTRARRAY list(1000, 1000, ptrarray_delete_item<SCHEDULED_GAME>);
    return list;
}

int32_t world_record_league_count() {
    return record_league_count;
}

void standin_set_world_record_league_count(int32_t count) {
    record_league_count = count;
}

void standin_reset_world_root() {
    world_scheduled_games().free_all();
    record_league_count = 0;
}
