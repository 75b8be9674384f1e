// The box score and the game log of a finished game: every log line passes through one
// operation that shows it live or stores it with its line type; the finish writes both files.
#include "game_files.h"

#include <string>

#include "data_file.h"
#include "database.h"
#include "folder.h"
#include "game.h"
#include "league.h"
#include "scheduled_game.h"
#include "standin_game_reports.h"
#include "team.h"
#include "txt_file_cache.h"
#include "world.h"

bool game_selected_by_setting(int32_t setting, const GAME& game) {
    if (game.scheduled_game && game.scheduled_game->game_type == GT_ALLSTAR) return true;
    const auto human = [](const TEAM* team) { return team && team->human_team; };
    const auto organisation_human = [&](const TEAM* team) {
        if (human(team)) return true;
        const TEAM* parent = team && team->parent_team_id && current_database
                                 ? current_database->get_team(team->parent_team_id)
                                 : nullptr;
        return human(parent);
    };
    switch (setting) {
    case SAVE_FROM_ALL_LEAGUES:
        return true;
    case SAVE_FROM_ALL_MAJOR_LEAGUES:
        return game.league && game.league->parent_league_id == 0 && game.league->league_level <= 1;
    case SAVE_FROM_HUMAN_LEAGUES:
        return current_database && current_database->world && game.league &&
               current_database->world->event_waits_for_human(game.league->league_id, 0);
    case SAVE_FROM_HUMAN_ORGANIZATIONS:
        return organisation_human(game.teams[0]) || organisation_human(game.teams[1]);
    case SAVE_FROM_HUMAN_TEAMS:
        return human(game.teams[0]) || human(game.teams[1]);
    default:
        return false;
    }
}

namespace {

constexpr size_t LIVE_TEXT_LIMIT = 2048;

// The text without its markup: each '<' up to and with its '>' goes; an unclosed '<' ends it.
std::string without_markup(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') {
            out += text[i];
            continue;
        }
        const size_t close = text.find('>', i);
        if (close == std::string::npos) break;
        i = close;
    }
    return out;
}

const char* line_prefix(int32_t line_type) {
    switch (line_type) {
    case 1:
        return "[%T]\t";
    case 2:
        return "[%B]\t";
    case 3:
        return "[%N]\t";
    case 4:
        return "[%F]\t";
    default:
        return "";
    }
}

} // namespace

void GAME::add_log_line(std::string& text, int32_t line_type) {
    if (live_text_mode) {
        if (text.size() > LIVE_TEXT_LIMIT) text.resize(LIVE_TEXT_LIMIT);
        add_pbp_text(without_markup(text));
        return;
    }
    game_log_lines.push_back(line_prefix(line_type) + text);
}

bool GAME::box_score_wanted(bool force) const {
    const WORLD* world = current_database ? current_database->world : nullptr;
    const int32_t setting = world ? int32_t(world->settings.box_scores_kept) : int32_t(SAVE_FROM_NONE);
    return game_selected_by_setting(setting, *this) || (options && !options->auto_play) || force ||
           realtime_stepped;
}

void GAME::write_box_score(bool force) {
    if (!box_score_wanted(force)) return;
    const std::string name = "game_box_" + std::to_string(scheduled_game->game_id) + ".html";
    write_boxscores(name.c_str(), *this);
}

bool GAME::write_game_log() {
    const FOLDER* folder = get_txt_file_folder(TXT_FILE_LEAGUE_NEWS);
    if (!folder) return false;
    const std::string name = "log_" + std::to_string(scheduled_game->game_id) + ".txt";
    DATA_FILE* file = open_data_file_savely(*folder, name.c_str(), DATA_FILE_WRITE, false);
    if (!file) return false;
    for (const std::string& line : game_log_lines) {
        if (line.empty()) continue;
        if (file->write(line.data(), int32_t(line.size())) != int32_t(line.size()) ||
            file->write("\n", 1) != 1) {
            close_data_file(&file);
            return false;
        }
    }
    if (!close_data_file(&file)) return false;
    create_game_log_page(scheduled_game->game_id);
    return true;
}
