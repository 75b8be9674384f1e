// A game the weather suspends: it is written whole to "game_<id>.gam" in the saved game's
// replays folder, its scheduled game moves to a later date, and when that date comes the game
// is read back and repaired so that play resumes where it stopped.
#include <cstdio>
#include <string>

#include "data_file.h"
#include "database.h"
#include "file_faults.h"
#include "folder.h"
#include "game.h"
#include "game_replay.h"
#include "league.h"
#include "park.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

std::string game_file_name(const SCHEDULED_GAME& game) {
    return "game_" + std::to_string(game.game_id) + ".gam";
}

const FOLDER* replays_folder() {
    return current_database ? current_database->get_folder(DB_FOLDER_REPLAYS) : nullptr;
}

} // namespace

bool GAME::save_suspended_game() {
    const FOLDER* folder = replays_folder();
    if (!folder || !scheduled_game) return false;
    const std::string name = game_file_name(*scheduled_game);
    const std::string temporary = name + ".tmp";
    // The file is written under a temporary name and takes its own only when whole, so that a
    // failed save leaves no half file behind and nothing that claims the game was kept.
    DATA_FILE* file = open_data_file_savely(*folder, temporary.c_str(), DATA_FILE_WRITE, auto_play != 0);
    if (!file) return false;
    bool ok = put_to_data_device(*file);
    ok = file->sync() && ok;
    ok = close_data_file(&file) && ok;
    if (ok) {
        std::string from = folder->file_path(temporary.c_str());
        std::string to = folder->file_path(name.c_str());
        ok = file_fault_check() == FILE_FAULT_NONE && std::rename(from.c_str(), to.c_str()) == 0;
    }
    if (!ok) {
        folder->delete_file(temporary.c_str());
        return false;
    }
    scheduled_game->in_progress = 1;
    return true;
}

bool GAME::suspend_and_save() {
    suspend_requested = 0;
    resumed_suspended = 1;
    if (!save_suspended_game()) {
        // Nothing is kept: the game is played on to its end today.
        resumed_suspended = 0;
        report_fault("The suspended game could not be saved; it is played to its end.");
        return false;
    }
    if (current_database && current_database->world)
        current_database->world->reschedule_postponed_game(*scheduled_game);
    // The players leave the game until it resumes; their lines of it stay in their lists.
    for (int32_t side = 0; side < 2; ++side)
        release_team(side, false);
    return true;
}

bool GAME::load_suspended_game() {
    const FOLDER* folder = replays_folder();
    if (!folder || !scheduled_game) return false;
    const std::string name = game_file_name(*scheduled_game);
    if (!folder->file_exists(name.c_str())) return false;
    DATA_FILE* file = open_data_file_savely(*folder, name.c_str(), DATA_FILE_READ, auto_play != 0);
    if (!file) return false;
    const bool read = get_from_data_device(*file) && file->remaining() == 0;
    close_data_file(&file);
    if (!read) return false;

    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = teams[side];
        if (!team) return false;
        for (PLAYER* player : team->game.game_roster)
            player->prepare_game_records(*scheduled_game);
        // A player who has left the club since the suspension gives his place to a bench player.
        if (scheduled_game->game_type != GT_REGULAR) continue;
        std::vector<PLAYER*> gone;
        for (PLAYER* player : team->game.game_roster)
            if (player->team_id != team->team_id) gone.push_back(player);
        for (PLAYER* player : gone) {
            std::erase(team->game.game_roster, player);
            if (replace_departed_player(side, *player)) {
                player->clear_game_state();
                player->in_game_lineup = 0;
                player->game_position = 0;
            } else {
                team->game.game_roster.push_back(player);
            }
        }
    }
    if (scheduled_game->played_at_away_park && teams[0] && current_database)
        if (PARK* home_of_visitors = current_database->get_park(teams[0]->park_id)) park = home_of_visitors;
    if (resumed_suspended) {
        // A new day: every player's condition for today, with no pitches thrown yet.
        for (int32_t side = 0; side < 2; ++side)
            for (PLAYER* player : teams[side]->game.game_roster) {
                set_player_game_values(side, *player);
                player->game_state().pitches_thrown = 0;
            }
        resumed_suspended = 0;
    }
    compute_league_baselines();
    return true;
}
