#include "team_mood.h"

#include "database_records.h"
#include "player.h"
#include "team.h"

void apply_roster_mood_event(TEAM& team, int32_t event) {
    for (int32_t player_id : team.roster) {
        if (player_id == 0) continue;
        if (PLAYER* player = database_find_player(player_id)) player->add_event(event);
    }
}
