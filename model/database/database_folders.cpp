// The game's folder tree, its settings file "db.cfg" and the report style files.
#include <cstring>
#include <string>

#include "config_file.h"
#include "database.h"
#include "standin_services.h"
#include "trace_log.h"
#include "txt_file_cache.h"

namespace {

enum FOLDER_BASE : int32_t { BASE_GAME, BASE_HTML, BASE_CUSTOM, BASE_SPECIAL };

struct FOLDER_ROW {
    DATABASE_FOLDER which;
    FOLDER_BASE base;
    const char* path;
};

// In the order the tree makes them; the report root and the photos are made by their own steps.
const FOLDER_ROW folder_rows[DB_FOLDER_COUNT] = {
    {DB_FOLDER_IMPORT_EXPORT, BASE_GAME, "import_export"},
    {DB_FOLDER_TEMP, BASE_GAME, "temp"},
    {DB_FOLDER_BALLCAPS, BASE_GAME, "ballcaps"},
    {DB_FOLDER_JERSEYS, BASE_GAME, "jerseys"},
    {DB_FOLDER_SETTINGS, BASE_GAME, "settings"},
    {DB_FOLDER_HTML, BASE_SPECIAL, "news/html"},
    {DB_FOLDER_REAL_TIME_SIM, BASE_HTML, "real_time_sim"},
    {DB_FOLDER_PLAYER_REPORTS, BASE_HTML, "players"},
    {DB_FOLDER_TEAM_REPORTS, BASE_HTML, "teams"},
    {DB_FOLDER_COACH_REPORTS, BASE_HTML, "coaches"},
    {DB_FOLDER_LEAGUE_REPORTS, BASE_HTML, "leagues"},
    {DB_FOLDER_BOX_SCORES, BASE_HTML, "box_scores"},
    {DB_FOLDER_REPLAYS, BASE_GAME, "replays"},
    {DB_FOLDER_GAME_LOGS, BASE_HTML, "game_logs"},
    {DB_FOLDER_OTHER_REPORTS, BASE_HTML, "reports"},
    {DB_FOLDER_REPORT_TEMP, BASE_HTML, "temp"},
    {DB_FOLDER_HISTORY, BASE_HTML, "history"},
    {DB_FOLDER_LEAGUE_TEXT_NEWS, BASE_GAME, "news/txt/leagues"},
    {DB_FOLDER_TEAM_TEXT_NEWS, BASE_GAME, "news/txt/teams"},
    {DB_FOLDER_PLAYER_TEXT_NEWS, BASE_GAME, "news/txt/players"},
    {DB_FOLDER_MESSAGES, BASE_GAME, "messages"},
    {DB_FOLDER_REPORT_IMAGES, BASE_HTML, "images"},
    {DB_FOLDER_TEAM_LOGOS, BASE_HTML, "images/team_logos"},
    {DB_FOLDER_BACKGROUNDS, BASE_CUSTOM, "backgrounds"},
    {DB_FOLDER_LEAGUE_LOGOS, BASE_HTML, "images/league_logos"},
    {DB_FOLDER_PERSON_PICTURES, BASE_HTML, "images/person_pictures"},
    {DB_FOLDER_HOF_PICTURES, BASE_HTML, "images/hof"},
    {DB_FOLDER_BB_CARDS, BASE_HTML, "images/bb_cards"},
    {DB_FOLDER_PROFILE_PICTURES, BASE_HTML, "images/profile_pictures"},
    {DB_FOLDER_MAP_FILES, BASE_HTML, "kml"},
    {DB_FOLDER_REPORT_SCRIPTS, BASE_HTML, "scripts"},
    {DB_FOLDER_PHOTOS, BASE_SPECIAL, "photos"},
};

// Enters each "/"-separated piece, creating the missing ones; false at the first that fails.
bool enter_path(FOLDER& folder, const char* path) {
    std::string rest(path);
    size_t start = 0;
    while (start <= rest.size()) {
        size_t slash = rest.find('/', start);
        std::string piece =
            rest.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!piece.empty() && !folder.enter(piece.c_str(), true)) return false;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return true;
}

void copy_when_missing(const FOLDER& source, const FOLDER& target, const char* name, bool always) {
    if (!source.file_exists(name)) return;
    if (!always && target.file_exists(name)) return;
    source.copy_file_to(name, target, name);
}

// A style name picks two files of the templates folder; it must stay a plain name.
bool is_plain_name(const char* name) {
    return name && *name && !std::strchr(name, '/') && !std::strchr(name, '\\') && !std::strstr(name, "..");
}

struct SETTING_SWITCH {
    const char* key;
    uint8_t DATABASE::*member;
};
const SETTING_SWITCH game_switches[] = {
    {"storylines_enabled", &DATABASE::storylines_enabled},
    {"bb_cards_enabled", &DATABASE::bb_cards_enabled},
    {"away_uniforms_enabled", &DATABASE::away_uniforms_enabled},
    {"load_real_pictures", &DATABASE::load_real_pictures},
    {"load_photofit_files", &DATABASE::load_photofit_files},
};

} // namespace

bool DATABASE::create_folder_tree() {
    delete_folders();
    bool tree_ok = true;

    game_folder = new FOLDER;
    // Without its own folder (the name taken by a file, say) the game would be written into the
    // saved-games folder itself, over what is there: nothing is made then.
    if (!game_folder->set("$SAVEDGAMES", true) || !game_folder->enter(folder_name.c_str(), true)) {
        delete game_folder;
        game_folder = nullptr;
        return false;
    }

    for (const FOLDER_ROW& row : folder_rows) {
        auto* folder = new FOLDER;
        folders[row.which] = folder;
        switch (row.base) {
        case BASE_GAME:
            *folder = *game_folder;
            enter_path(*folder, row.path);
            break;
        case BASE_CUSTOM:
            if (folder->set("$MYCUSTDATA", true)) enter_path(*folder, row.path);
            break;
        case BASE_HTML:
            if (!folder->set("$HTML"))
                tree_ok = false;
            else
                enter_path(*folder, row.path);
            break;
        case BASE_SPECIAL:
            if (row.which == DB_FOLDER_HTML) {
                const char* server_path = database_services.hosted_server_html_path
                                              ? database_services.hosted_server_html_path()
                                              : nullptr;
                bool root_ok;
                if (database_services.hosted_server_html_path && server_path) {
                    root_ok = *server_path && goto_absolute_path(server_path, *folder, true);
                } else {
                    *folder = *game_folder;
                    root_ok = enter_path(*folder, row.path);
                }
                if (root_ok)
                    set_folder_macro("$HTML", *folder);
                else
                    tree_ok = false;
                if (!folder->set("$HTML")) tree_ok = false;
            } else {
                *folder = *game_folder;
                if (!folder->enter("photos", false) && folder->set("$MYCUSTDATA", true))
                    folder->enter("photos", true);
            }
            break;
        }
        if (row.which == DB_FOLDER_TEMP) delete_files_matching(*folder, nullptr, FOLDER_FILTER_ENDS);
        if (row.which == DB_FOLDER_BALLCAPS) {
            FOLDER source;
            if (source.set("$MYCUSTDATA/ballcaps")) {
                copy_when_missing(source, *folder, "default_ballcap_texture.png", false);
                copy_when_missing(source, *folder, "readme.txt", false);
            }
        }
    }
    if (database_services.set_logo_folders)
        database_services.set_logo_folders(folders[DB_FOLDER_TEAM_LOGOS], folders[DB_FOLDER_LEAGUE_LOGOS]);
    set_txt_file_folders(*folders[DB_FOLDER_LEAGUE_TEXT_NEWS], *folders[DB_FOLDER_TEAM_TEXT_NEWS],
                         *folders[DB_FOLDER_PLAYER_TEXT_NEWS]);

    // The report images, scripts and default pictures each game's reports link to.
    bool all = refresh_report_files != 0;
    FOLDER source;
    if (source.set("$MYCUSTDATA/templates/images", true))
        standin_copy_folder_files(source, *folders[DB_FOLDER_REPORT_IMAGES], all);
    if (source.set("$MYCUSTDATA/templates/scripts", true)) {
        copy_when_missing(source, *folders[DB_FOLDER_REPORT_SCRIPTS], "sorttable.js", all);
        copy_when_missing(source, *folders[DB_FOLDER_REPORT_SCRIPTS], "datecheck.js", all);
    }
    if (source.set("$MYCUSTDATA/pictures", true)) {
        for (const char* name : {"default_player_photo.png", "default_profile_picture.png"}) {
            copy_when_missing(source, *folders[DB_FOLDER_REPORT_IMAGES], name, all);
            copy_when_missing(source, *folders[DB_FOLDER_PERSON_PICTURES], name, all);
        }
    }
    source.set("$MYCUSTDATA/logo_templates", true);

    delete settings_file;
    settings_file = new config_file(folders[DB_FOLDER_SETTINGS], "db.cfg", true);

    FOLDER scripts;
    if (!scripts.set("$HTML")) return false;
    return tree_ok;
}

void DATABASE::read_game_settings() {
    if (!settings_file) return;
    for (const SETTING_SWITCH& setting : game_switches) {
        uint8_t value = 0;
        if (settings_file->read_byte(setting.key, value))
            this->*setting.member = value;
        else
            settings_file->write_byte(setting.key, this->*setting.member);
    }
    set_storylines_enabled(storylines_enabled);
}

bool DATABASE::set_report_style(const char* style) {
    if (!is_plain_name(style)) return false;
    FOLDER* root = folders[DB_FOLDER_HTML];
    FOLDER* images = folders[DB_FOLDER_REPORT_IMAGES];
    if (!root || !images) return false;
    if (database_services.clear_browser_picture_cache) database_services.clear_browser_picture_cache();
    FOLDER templates;
    if (!templates.set("$MYCUSTDATA") || !templates.enter("templates", false)) return true;
    std::string sheet = std::string("styles_") + style + ".css";
    bool ok = templates.copy_file_to(sheet.c_str(), *root, "styles.css");
    FOLDER template_images = templates;
    if (template_images.enter("images", false)) {
        std::string background = std::string("vez_bg_") + style + ".jpg";
        ok = template_images.copy_file_to(background.c_str(), *images, "vez_bg.jpg") && ok;
    }
    return ok;
}
