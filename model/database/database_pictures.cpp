// The database's picture chores: the teams' picture caches and the fictional face pictures of
// a new world's players.
#include <vector>

#include "database.h"
#include "database_records.h"
#include "player.h"
#include "progress_dialog.h"
#include "standin_face_pictures.h"
#include "standin_team_world.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t PICTURE_TYPE_REAL = 2; // a real photograph: no face picture is drawn

} // namespace

void DATABASE::free_team_picture_caches() {
    for (TEAM* team : team_world().teams)
        if (team)
            for (auto& picture : team->cached_pictures)
                picture.reset();
}

void DATABASE::generate_fictional_pictures() {
    if (!world || world->settings.player_pictures == 0) return;
    const bool major_leagues_only = world->settings.player_pictures == 1;
    std::vector<PLAYER*> players;
    for (PLAYER* player : team_world().players) {
        if (!player) continue;
        const TEAM_WORLD_LEAGUE* league = database_find_league(player->league_id);
        if (!league || (major_leagues_only && league->level != 1)) continue;
        players.push_back(player);
    }
    if (players.empty()) return;
    open_progress_dialog("Please wait... (Hit ESC to cancel)", "Generating fictional pictures",
                         int32_t(players.size() / 3), true);
    const FACE_PICTURE_SERVICES& services = face_picture_services();
    for (size_t i = 0; i < players.size(); ++i) {
        PLAYER& player = *players[i];
        player.reset_face_and_picture(get_folder(DB_FOLDER_PROFILE_PICTURES),
                                      get_folder(DB_FOLDER_PERSON_PICTURES), false);
        if (services.prepare_player_face) services.prepare_player_face(player);
        if (player.photo_source != PICTURE_TYPE_REAL && services.generate_face_picture)
            services.generate_face_picture(player);
        if (i % 3 == 2) step_progress_dialog();
        if (progress_dialog_cancel_requested()) break;
    }
    close_progress_dialog();
}
