// Recording a game for the replay screen: after every step that finished a play the game's
// lines and the situation beside them become one replay entry; the replay is written to the
// saved game's replays folder when the game is done.
#include <algorithm>

#include "data_file.h"
#include "database.h"
#include "folder.h"
#include "game.h"
#include "game_replay.h"
#include "park.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

// A copy of a line as the replay keeps it: the text trimmed, the cues' stored values.
std::unique_ptr<GAME_PBP> replay_copy(const GAME_PBP& source) {
    auto copy = std::make_unique<GAME_PBP>();
    copy->text = source.text;
    copy->text.trim_right();
    copy->text.trim_left();
    for (const auto& cue : source.sounds) {
        auto kept = std::make_unique<GAME_PBP_SOUND>();
        kept->kind = cue->kind;
        kept->volume = cue->volume;
        kept->intensity = cue->intensity;
        copy->sounds.push_back(std::move(kept));
    }
    return copy;
}

void name_player(const PLAYER* player, QELM_STRING& name, int32_t& id) {
    if (!player) {
        name.assign("");
        id = 0;
        return;
    }
    name.assign(player->get_short_name(true));
    id = player->id;
}

} // namespace

void GAME::record_replay_step() {
    if (!scheduled_game) return;
    if (!replay) {
        replay = std::make_unique<GAME_REPLAY>();
        for (int32_t side = 0; side < 2; ++side) {
            TEAM* team = teams[side];
            replay->team_ids[side] = team ? team->team_id : 0;
            replay->team_names[side].assign(team ? team->get_name(true).c_str() : "");
            replay->team_abbrs[side].assign(team ? team->abbr.c_str() : "");
        }
        replay->crowd_base = crowd_base;
        replay->park_id = park ? park->park_id : 0;
        std::string title = current_database && current_database->world
                                ? current_database->world->current_date.format(8)
                                : "";
        title += std::string(", ") + replay->team_names[0].c_str() + " vs. " + replay->team_names[1].c_str();
        replay->title.assign(title.c_str());
        replay->game_id = scheduled_game->game_id;
    }
    auto entry = std::make_unique<GAME_REPLAY_ENTRY>();
    for (const auto& line : step_pbp)
        entry->pbp.push_back(replay_copy(*line));
    entry->ball_x = uint16_t(ball_x);
    entry->ball_y = uint16_t(ball_y);
    entry->batted_ball_type = uint8_t(batted_ball_type);
    entry->batted_ball_strength = uint8_t(batted_ball_strength);
    entry->crowd_excitement = uint8_t(crowd_excitement);
    entry->batting_slot = uint8_t(batting_slot[half]);
    entry->foul = foul_pitch;
    entry->batter_bats_left = batter_bats_left;
    entry->half = uint8_t(half);
    entry->innings = scheduled_game->innings;
    entry->outs = uint8_t(outs_at_pa_start);
    entry->balls = uint8_t(count_at_pa_start[0]);
    entry->strikes = uint8_t(count_at_pa_start[1]);

    const int32_t players = current_database ? current_database->players.length : 0;
    if (TEAM* batting = teams[half]) {
        for (int32_t k = 0; k < 9; ++k) {
            const int32_t id = batting->game.game_lineup[k].player_id;
            const PLAYER* player = id >= 1 && id <= players ? current_database->get_player(id) : nullptr;
            if (!player) continue;
            entry->lineup_names[k].assign(player->get_short_name(true));
            entry->lineup_positions[k] = batting->game.game_lineup[k].position;
            entry->lineup_ids[k] = id;
        }
    }
    if (TEAM* fielding = teams[1 - half])
        for (int32_t p = 1; p <= 9; ++p)
            name_player(fielding->game.game_fielders[p], entry->fielder_names[p], entry->fielder_ids[p]);
    for (int32_t b = 0; b < 3; ++b)
        name_player(runners_at_pa_start[b], entry->runner_names[b], entry->runner_ids[b]);
    for (int32_t s = 0; s < 2; ++s) {
        entry->runs[s] = scheduled_game->runs[s];
        entry->hits[s] = uint8_t(hits_at_pa_start[s]);
        entry->errors[s] = uint8_t(errors_at_pa_start[s]);
        std::copy(std::begin(scheduled_game->inning_runs[s]), std::end(scheduled_game->inning_runs[s]),
                  entry->line_score[s]);
    }
    replay->entries.push_back(std::move(entry));
}

bool GAME::write_replay_file(bool overwrite, const std::string& file_name) {
    if (!replay || !current_database) return false;
    const FOLDER* folder = current_database->get_folder(DB_FOLDER_REPLAYS);
    if (!folder) return false;
    const std::string name =
        file_name.empty() ? "replay_" + std::to_string(scheduled_game ? scheduled_game->game_id : 0) + ".rpl"
                          : file_name;
    if (!overwrite && !file_name.empty() && folder->file_exists(name.c_str())) return false;
    DATA_FILE* file = open_data_file_savely(*folder, name.c_str(), DATA_FILE_WRITE, true);
    if (!file) return false;
    if (!replay->put_to_data_device(*file)) file->failure = 1;
    close_data_file(&file);
    return true;
}
