// The database's picture chores: the teams' picture caches and the fictional face pictures of
// a new world's players.
#include <vector>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "player.h"
#include "progress_dialog.h"
#include "standin_face_pictures.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t PICTURE_TYPE_REAL = 2; // a real photograph: no face picture is drawn

} // namespace

void DATABASE::free_team_picture_caches() {
    for (TEAM* team : records_of<TEAM>(teams))
        for (auto& picture : team->cached_pictures)
            picture.reset();
}

void DATABASE::generate_fictional_pictures() {
    if (!world || world->settings.player_pictures == 0) return;
    const bool major_leagues_only = world->settings.player_pictures == 1;
    std::vector<PLAYER*> chosen;
    for (PLAYER* player : records_of<PLAYER>(players)) {
        const LEAGUE* league = get_league(player->league_id);
        if (!league || (major_leagues_only && league->league_level != 1)) continue;
        chosen.push_back(player);
    }
    if (chosen.empty()) return;
    open_progress_dialog("Please wait... (Hit ESC to cancel)", "Generating fictional pictures",
                         int32_t(chosen.size() / 3), true);
    for (size_t i = 0; i < chosen.size(); ++i) {
        PLAYER& player = *chosen[i];
        player.reset_face_and_picture(get_folder(DB_FOLDER_PROFILE_PICTURES),
                                      get_folder(DB_FOLDER_PERSON_PICTURES), false);
        prepare_player_face(player);
        if (player.photo_source != PICTURE_TYPE_REAL) generate_face_picture(player);
        if (i % 3 == 2) step_progress_dialog();
        if (progress_dialog_cancel_requested()) break;
    }
    close_progress_dialog();
}
