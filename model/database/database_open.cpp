// Opening a game: the folder tree, the check for a save that did not finish, the record files in
// their fixed order, the set-up after loading and the recovery from the "auto-save" folder.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "config_file.h"
#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "database_files.h"
#include "database_transaction.h"
#include "folder.h"
#include "geography.h"
#include "message_boxes.h"
#include "profiler.h"
#include "progress_dialog.h"
#include "record_file.h"
#include "saved_games.h"
#include "standin_services.h"
#include "trace_log.h"
#include "world.h"

namespace {

constexpr const char* load_label = "load_database";
constexpr const char* world_label = "load_world";
constexpr const char* restore_label = "restore_from_auto_save_folder";
constexpr const char* incident_label = "save_db_incident_files";
constexpr const char* games_label = "load_games_in_progress";
constexpr const char* empty_file_text =
    "Could not load file. It exists but does not contain any data (file size = 0 bytes).";

const RESTORE_TEXTS restore_texts = {
    restore_label,
    "Deleted: ",
    "Restored from folder 'auto-save': ",
    "Could not restore from folder 'auto-save': ",
};

enum LOAD_STEP_KIND : int32_t {
    STEP_WORLD,
    STEP_COLLECTION,
    STEP_GAMES_IN_PROGRESS,
    STEP_ONGOING_STORIES,
    STEP_CLEAR_JERSEYS,
    STEP_JERSEYS,
    STEP_LINK_NAMES,
    STEP_CHECK_DATABASE,
    STEP_PICTURES,
    STEP_TEAM_FACES,
    STEP_PREPARE_STORIES,
    STEP_HINT,
};

struct LOAD_STEP {
    const char* progress_text; // null: no progress step
    LOAD_STEP_KIND kind;
    DATABASE_COLLECTION collection;
    const char* error_text; // null: the step cannot fail the load
    bool always;            // runs even after a failed step
};

const LOAD_STEP load_steps[] = {
    {"Loading leagues", STEP_WORLD, DBC_WORLD, "Could not load world file", false},
    {nullptr, STEP_CLEAR_JERSEYS, DBC_COUNT, nullptr, true},
    {"Loading jersey files", STEP_JERSEYS, DBC_COUNT, nullptr, false},
    {"Loading names", STEP_COLLECTION, DBC_NAMES, "Could not load names file", false},
    {"Loading teams", STEP_COLLECTION, DBC_TEAMS, "Could not load teams file", false},
    {"Loading ballparks", STEP_COLLECTION, DBC_PARKS, "Could not load ballparks file", false},
    {"Loading weather data", STEP_COLLECTION, DBC_WEATHER, "Could not load weather file", false},
    {"Loading injuries", STEP_COLLECTION, DBC_INJURIES, "Could not load injuries file", false},
    {"Loading off-fields injuries", STEP_COLLECTION, DBC_OFF_FIELD_INJURIES,
     "Could not load off-fields injuries file", false},
    {"Loading coaches", STEP_COLLECTION, DBC_COACHES, "Could not load coaches file", false},
    {"Loading players", STEP_COLLECTION, DBC_PLAYERS, "Could not load players file", false},
    {"Loading scouting sets", STEP_COLLECTION, DBC_SCOUTING, "Could not load scouting file", false},
    {"Loading managers", STEP_COLLECTION, DBC_HUMAN_MANAGERS, "Could not load managers file", false},
    {"Loading contract offers", STEP_COLLECTION, DBC_OFFERS, "Could not load offers file", false},
    {"Loading trades", STEP_COLLECTION, DBC_TRADES, "Could not load trades file", false},
    {"Loading messages", STEP_COLLECTION, DBC_MESSAGES, "Could not load messages file", false},
    {"Initializing names", STEP_LINK_NAMES, DBC_COUNT, nullptr, false},
    {"Loading storylines", STEP_COLLECTION, DBC_STORYLINES, "Could not load storyline file", false},
    {"Loading games in progress", STEP_GAMES_IN_PROGRESS, DBC_COUNT, nullptr, false},
    {"Loading ongoing stories", STEP_ONGOING_STORIES, DBC_ONGOING_STORIES,
     "Could not load ongoing stories file", false},
    {"Checking database", STEP_CHECK_DATABASE, DBC_COUNT, nullptr, false},
    {"Loading logos", STEP_PICTURES, DBC_COUNT, nullptr, false},
    {"Loading faces", STEP_COLLECTION, DBC_FACES, "Could not load faces file", false},
    {nullptr, STEP_TEAM_FACES, DBC_COUNT, nullptr, true},
    {"Initializing ongoing stories", STEP_PREPARE_STORIES, DBC_COUNT, "Could not initialize ongoing stories",
     false},
    {"Starting", STEP_HINT, DBC_COUNT, nullptr, false},
};

// Worlds of this data version or older still carry their ongoing stories in a file of their own.
constexpr int32_t LAST_SEPARATE_STORIES_VERSION = 31;

std::string local_time_text() {
    CALENDAR_DATE now;
    now.set_now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", int(now.year), int(now.month),
                  int(now.day), int(now.hour), int(now.minute), int(now.second));
    return text;
}

// Each incident keeps a whole game twice over; only the newest few are worth their room.
constexpr size_t INCIDENT_FOLDERS_KEPT = 5;
constexpr const char* incident_prefix = "incident_";

// Deletes all but the newest INCIDENT_FOLDERS_KEPT incident folders of the game; their names
// carry the time of the incident, so that the order of the names is the order of the times.
void remove_old_incident_folders(const FOLDER& game) {
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    std::vector<std::string> names;
    if (game.list_entries(true, true, false, &entries, &count, incident_prefix, FOLDER_FILTER_BEGINS)) {
        for (int32_t i = 0; i < count; ++i)
            if (std::strncmp(entries[i].name, incident_prefix, std::strlen(incident_prefix)) == 0)
                names.emplace_back(entries[i].name);
    }
    std::free(entries);
    if (names.size() <= INCIDENT_FOLDERS_KEPT) return;
    std::sort(names.begin(), names.end(), std::greater<>());
    for (size_t i = INCIDENT_FOLDERS_KEPT; i < names.size(); ++i) {
        DELETE_TREE_COUNTS counts{};
        const bool gone = delete_tree(game, names[i].c_str(), &counts);
        trace_log(gone ? "Deleted old incident folder: " : "Could not delete old incident folder: ",
                  incident_label, names[i].c_str());
    }
}

} // namespace

bool DATABASE::open_game(uint8_t check_world) {
    load_result_code = LOAD_RESULT_STARTED;
    if (folder_name.is_empty()) {
        load_result_code = LOAD_RESULT_NO_FOLDER_NAME;
        return false;
    }
    refresh_report_files = data_conversion_flag;
    data_conversion_flag = 0;
    start_performance_timer("load_database");
    auto give_up = [](int32_t code) {
        stop_performance_timer("load_database");
        close_progress_dialog();
        load_result_code = code;
        return false;
    };

    if (!create_folder_tree()) return give_up(LOAD_RESULT_NO_FOLDER_TREE);
    read_game_settings();

    int32_t styles_version = 0;
    if (settings_file && (!settings_file->read_int("styles_css_version", styles_version) ||
                          styles_version != STYLES_CSS_VERSION)) {
        trace_log(
            "styles_css_version in config_file is different from this version's FILE_VERSION_STYLES_CSS",
            load_label);
        FOLDER* root = folders[DB_FOLDER_HTML];
        if (root->file_exists("styles.bak")) root->delete_file("styles.bak");
        if (root->file_exists("styles.css") && !root->copy_file_to("styles.css", *root, "styles.bak"))
            trace_log("could not overwrite styles.bak", load_label);
        if (set_report_style(current_report_style)) {
            trace_log("updated styles.css", load_label);
            settings_file->write_int("styles_css_version", STYLES_CSS_VERSION);
        } else {
            trace_log("Error, could not update styles.css", load_label);
        }
    }

    const FOLDER& settings = *folders[DB_FOLDER_SETTINGS];
    if (gs_dat_file_mode == ODFM_AUTO_SAVE && settings.file_exists(DB_SAVE_FLAG_FILE)) {
        int32_t answer =
            msgbox("Database Problem",
                   "A problem occurred the last time you saved, and your saved game may have been "
                   "corrupted.",
                   MSGBOX_KIND_OK_CANCEL,
                   "Click OK to have ZANT restore your game to the state of the last previous successful "
                   "save. Click Cancel to return to the previous screen without loading the saved game.",
                   "db_save_flag_is_set");
        if (answer != MSGBOX_OK) return give_up(LOAD_RESULT_RESTORE_CANCELLED);
        if (!save_db_incident_files()) {
            answer = msgbox(
                "Database Problem",
                "The restore process failed to back up your potentially damaged saved game files, possibly "
                "due to a lack of disk space.",
                MSGBOX_KIND_OK_CANCEL,
                "You can continue with the restore, but there will be no way to retrieve your potentially "
                "damaged saved game files. Click Cancel to return to the previous game screen.",
                "could_not_backup_current_files");
            if (answer != MSGBOX_OK) return give_up(LOAD_RESULT_BACKUP_CANCELLED);
        }
        // Files the interrupted save had already written go too, once every previous file was
        // known to be in "auto-save".
        if (restore_auto_save_files(flag_file_says_moves_done(settings))) {
            msgbox("Success", "Your saved game has been restored to the point of the last successful save.",
                   MSGBOX_KIND_OK,
                   "The potentially damaged files have been backed up to the folder /incident in your league "
                   "folder. "
                   "Loading the saved game now.",
                   "last_successful_save_restored");
        } else {
            answer = msgbox(
                "Error",
                "One or more of the saved game files could not be restored, perhaps due to an operating "
                "system permissions problem or a locked file.",
                MSGBOX_KIND_YES_NO_CANCEL,
                "Would you like to try loading the game anyway? We recommend you click Cancel, try to "
                "understand what happened, and then try loading the saved game again.",
                "could_not_restore_save_game_files");
            if (answer != MSGBOX_YES) return give_up(LOAD_RESULT_RESTORE_FAILED);
        }
        settings.delete_file(DB_SAVE_FLAG_FILE);
    }

    if (check_world) {
        if (!game_folder->file_exists("world.dat")) {
            error_msgbox("ZANT cannot load this database because the file world.dat is missing!", nullptr);
            return give_up(LOAD_RESULT_WORLD_MISSING);
        }
        if (get_world_file_version(*game_folder) != PROGRAM_MAJOR_VERSION) {
            error_msgbox(
                "ZANT cannot load this database because it has been created with an earlier version of "
                "ZANT. Please use the button 'Import ZANT 15' to import the database.",
                nullptr);
            return give_up(LOAD_RESULT_OLD_VERSION);
        }
    }

    bool result = load_database_files();
    if (result) {
        load_database();
    } else if (!data_conversion_flag) {
        int32_t answer = msgbox(
            "Database Problem", "A problem occurred while loading the league files.", MSGBOX_KIND_OK_CANCEL,
            "Click OK to save the current files in a folder named 'incident' inside your league "
            "folder now and to let ZANT try to restore your game to the state of the last "
            "previous successful save. Click Cancel to return to the previous screen.",
            "problem_occurred_while_loading_league");
        if (answer != MSGBOX_OK) return give_up(LOAD_RESULT_RECOVERY_CANCELLED);
        if (save_db_incident_files()) {
            answer = msgbox(
                "Incident Files Saved",
                "ZANT saved the potentially damaged database files in a folder named 'incident' inside "
                "your league folder.",
                MSGBOX_KIND_OK_CANCEL,
                "Click OK to restore the league files, or Cancel to restore the "
                "files manually.",
                "incident_files_saved");
            if (answer != MSGBOX_OK) return give_up(LOAD_RESULT_RESTORE_BY_HAND);
        } else {
            answer = msgbox(
                "Database Problem",
                "The process failed to back up your potentially damaged saved game files, possibly due "
                "to a lack of disk space.",
                MSGBOX_KIND_OK_CANCEL,
                "You can continue with the restore, but there will be no way to retrieve your potentially "
                "damaged saved game files. Click Cancel to return to the previous game screen.",
                "could_not_save_incident_files");
            if (answer != MSGBOX_OK) return give_up(LOAD_RESULT_INCIDENT_CANCELLED);
        }
        if (gs_dat_file_mode == ODFM_AUTO_SAVE && restore_from_auto_save_folder()) {
            msgbox("Database Restored", "ZANT restored the league files from the auto-save folder.",
                   MSGBOX_KIND_OK, "Click OK to try loading your saved game from the last valid save.",
                   "auto_save_restored");
            result = load_database_files();
            if (result) load_database();
        } else {
            msgbox("Database Problem", "The auto-save feature is not activated or did not work.",
                   MSGBOX_KIND_OK,
                   "Click OK to return to the previous screen. If you have a backup, restore the database "
                   "using the "
                   "Restore feature in the Preferences dialog. Please do not delete the 'incident' folder "
                   "inside your "
                   "league folder now. The files there will probably be helpful for finding the problem.",
                   "auto_save_not_active");
            return give_up(LOAD_RESULT_NO_AUTO_SAVE);
        }
    }

    stop_performance_timer("load_database");
    close_progress_dialog();

    if (data_conversion_flag) {
        data_conversion_flag = 0;
        // An old layout is converted by saving what was read and opening the result, once. A load
        // that failed has nothing to save, and a second conversion in a row would never end.
        if (result && !reopen_after_conversion) {
            save_database(1);
            reopen_after_conversion = true;
            result = open_game(1);
            reopen_after_conversion = false;
        }
    }
    load_result_code = result ? LOAD_RESULT_OPENED : LOAD_RESULT_FILES_FAILED;
    return result;
}

bool DATABASE::load_database_files() {
    qelm_string_min_allocation = 1;
    QELM_STRING title("Please wait, loading");
    if (game_name.is_empty())
        title.append(" game");
    else
        title.append_printf(" '%s'", game_name.c_str());
    title.append("...");
    open_progress_dialog(title.c_str(), "Initializing", 24);

    delete world;
    world = new WORLD(this);
    // The records read from here on reach their game through it: this is the loaded game now.
    current_database = this;

    const char* error = nullptr;
    for (const LOAD_STEP& step : load_steps) {
        if (error && !step.always) continue;
        if (step.progress_text) {
            set_progress_dialog_message(step.progress_text);
            step_progress_dialog();
        }
        bool ok = true;
        const DATABASE_COLLECTION_HANDLERS& handlers = step.collection < DBC_COUNT
                                                           ? collection_handlers(step.collection)
                                                           : collection_handlers(DBC_COUNT);
        switch (step.kind) {
        case STEP_WORLD:
            ok = load_world();
            if (ok && saved_games_list) {
                SAVED_GAME_FILE* entry = get_saved_game_file(game_name.c_str());
                if (entry) {
                    entry->online_registered = world->service_registered;
                    entry->online_id = world->service_league_id;
                }
            }
            break;
        case STEP_COLLECTION:
            if (handlers.load) ok = handlers.load(*this);
            break;
        case STEP_ONGOING_STORIES:
            if (world_data_version <= LAST_SEPARATE_STORIES_VERSION && handlers.load)
                ok = handlers.load(*this);
            break;
        case STEP_GAMES_IN_PROGRESS:
            load_or_restore_games_in_progress();
            break;
        case STEP_CLEAR_JERSEYS:
            if (database_services.clear_default_jerseys) database_services.clear_default_jerseys();
            break;
        case STEP_JERSEYS:
            if (database_services.face_generator_available && database_services.face_generator_available()) {
                bool jerseys = database_services.load_jerseys && database_services.load_jerseys();
                trace_log(jerseys ? "Default jerseys loaded successfully" : "Could not load jerseys",
                          "startup");
                bool caps = database_services.load_ballcaps && database_services.load_ballcaps();
                trace_log(caps ? "Default ballcaps loaded successfully" : "Could not load ballcaps",
                          "startup");
            }
            break;
        case STEP_LINK_NAMES:
            link_person_names();
            break;
        case STEP_CHECK_DATABASE:
            check_and_repair_data();
            break;
        case STEP_PICTURES:
            if (database_services.check_all_picture_files) database_services.check_all_picture_files(*this);
            break;
        case STEP_TEAM_FACES:
            if (database_services.mark_flagged_team_faces) database_services.mark_flagged_team_faces(*this);
            break;
        case STEP_PREPARE_STORIES:
            if (database_services.prepare_ongoing_stories)
                ok = database_services.prepare_ongoing_stories(*this);
            break;
        case STEP_HINT:
            break;
        }
        if (!ok && step.error_text) error = step.error_text;
    }

    qelm_string_min_allocation = 50;
    close_progress_dialog();
    if (error) error_msgbox("An error occurred while loading the database!", error);
    return error == nullptr;
}

bool DATABASE::load_world() {
    trace_log("Loading world", "DATABASE::load_world");
    if (!game_folder) {
        trace_log("Could not load file. saved_game_path not set.", world_label);
        return false;
    }
    if (!game_folder->file_exists("world.dat")) {
        trace_log("Could not load file. It does not exist!", world_label);
        return false;
    }
    if (!world) world = new WORLD(this);
    world->storyline_engine = storyline_engine;
    int32_t program_version = get_world_file_version(*game_folder);
    DATA_FILE* file = game_folder->open_data_file("world.dat", DATA_FILE_READ, DATA_FILE_ORDER_HEADER);
    if (!file || file->length() == 0) {
        trace_log(empty_file_text, world_label);
        close_data_file(&file);
        world->storyline_engine = nullptr;
        return false;
    }
    bool ok = true;
    if (program_version >= 10) {
        int32_t version = -1;
        int32_t count = 0;
        if (!read_dat_file_header(file, "world.dat", &version, &count, &header_format)) {
            trace_log("Could not read file header.", world_label);
            ok = false;
        } else if (!data_version_is_readable(version, CURRENT_WORLD_DATA_VERSION, world_label, "world.dat")) {
            ok = false;
        } else {
            world_data_version = version;
        }
    }
    if (ok && !world->get_from_data_device(*file)) {
        trace_log("Could not read file data.", world_label);
        ok = false;
    }
    close_data_file(&file);
    world->storyline_engine = nullptr;
    if (!ok) return false;
    world->sort_after_load();
    for (QELM_STRING& name : world->league_file_names)
        if (name.is_empty()) name = folder_name;
    return true;
}

bool DATABASE::load_games_in_progress() {
    trace_log("Loading games_in_progress", games_label);
    if (!game_folder || !world) return false;
    DATA_FILE* file =
        game_folder->open_data_file("games_in_progress.dat", DATA_FILE_READ, DATA_FILE_ORDER_HEADER);
    if (!file) return false;
    bool ok = file->length() > 0;
    if (!ok) trace_log(empty_file_text, games_label);
    if (ok && world_data_version > LAST_HEADERLESS_WORLD_VERSION) {
        int32_t version = -1;
        int32_t count = 0;
        // The version goes to the world only from a header that read whole.
        ok = read_dat_file_header(file, "games_in_progress.dat", &version, &count, &header_format) &&
             data_version_is_readable(version, CURRENT_WORLD_DATA_VERSION, games_label,
                                      "games_in_progress.dat");
        if (ok) world_data_version = version;
    } else if (ok) {
        int32_t count = 0;
        ok = file->read_int(count);
    }
    if (ok) ok = world->load_games_in_progress(*file);
    close_data_file(&file);
    return ok;
}

void DATABASE::load_or_restore_games_in_progress() {
    if (load_games_in_progress() || !game_folder || !world) return;
    constexpr const char* name = "games_in_progress.dat";
    FOLDER auto_save = *game_folder;
    const bool saved_copy = auto_save.enter(AUTO_SAVE_FOLDER, false) && auto_save.file_exists(name);
    // A game that never had the file (made before games in progress were kept) has nothing lost.
    if (!saved_copy && !game_folder->file_exists(name)) return;
    trace_log("Could not load file. Trying to restore it from folder 'auto-save'", games_label, name);
    bool restored = saved_copy && (!game_folder->file_exists(name) || game_folder->delete_file(name)) &&
                    auto_save.copy_file_to(name, *game_folder, name) && sync_file(*game_folder, name) &&
                    load_games_in_progress();
    if (restored) {
        trace_log(restore_texts.restored, games_label, name);
        msgbox("Database Problem",
               "The file games_in_progress.dat was missing or damaged and has been restored from the "
               "auto-save folder.",
               MSGBOX_KIND_OK, "The games in progress are those of the last previous successful save.",
               "games_in_progress_restored");
    } else {
        trace_log(restore_texts.failed, games_label, name);
        msgbox("Database Problem",
               "The file games_in_progress.dat was missing or damaged and could not be restored from the "
               "auto-save folder.",
               MSGBOX_KIND_OK, "The games that were in progress when the game was saved are lost.",
               "games_in_progress_lost");
    }
}

void DATABASE::load_database() {
    open_progress_dialog("Please wait, initializing database...", "Initializing", 10);
    world->password_verified = 0;
    set_progress_dialog_message("Sorting nations");
    set_progress_dialog_message("Loading nation flags");
    loaded = 1;
    set_progress_dialog_message("Updating almanac list...");
    load_almanac_list();
    set_progress_dialog_message("Handling links and bookmarks");
    if (database_services.clear_page_links) database_services.clear_page_links();
    if (database_services.load_page_links) database_services.load_page_links();
    set_progress_dialog_message("Clearing templates cache");
    if (database_services.clear_templates) database_services.clear_templates();
    set_progress_dialog_message("Loading basic templates");
    if (database_services.load_templates)
        trace_log(database_services.load_templates() ? "templates loaded" : "Error, could not load templates",
                  load_label);
    set_progress_dialog_message("Loading images");
    if (database_services.clear_browser_picture_cache) database_services.clear_browser_picture_cache();
    set_report_style(current_report_style);
    current_game_folder_name = folder_name;
    if (database_services.load_text_engine) database_services.load_text_engine(*this);
    set_progress_dialog_message("Fill auto-regions");
    if (world && world->geography) world->geography->rebuild_auto_regions();
    set_progress_dialog_message("Finalizing");
    if (database_services.count_purgeable_records) database_services.count_purgeable_records(*this);
    // Days simulated after the last save left lines in the text logs that this game never played.
    if (world) world->check_date_simulated(world->current_date);
    set_progress_dialog_message("Please wait");
    close_progress_dialog();
}

bool DATABASE::restore_from_auto_save_folder() {
    return restore_auto_save_files(false);
}

bool DATABASE::restore_auto_save_files(bool remove_newer_files) {
    trace_log("Trying to restore from auto-save folder", restore_label);
    if (!game_folder) return false;
    FOLDER auto_save = *game_folder;
    if (!auto_save.enter(AUTO_SAVE_FOLDER, false)) {
        trace_log("Could not open folder 'auto-save'!", restore_label);
        msgbox("Error", "Could not open folder 'auto-save'!", MSGBOX_KIND_OK,
               "The restore process failed because there is no folder 'auto-save' in your league folder!",
               "could_not_open_auto_save");
        return false;
    }
    bool ok = restore_dat_files(*game_folder, auto_save, remove_newer_files, restore_texts);
    trace_log(ok ? "Successfully restored from auto-save folder"
                 : "Problems occured while restoring from auto-save folder",
              restore_label);
    return ok;
}

bool DATABASE::save_db_incident_files() {
    if (!game_folder) return false;
    std::string name = "incident_" + local_time_text();
    make_valid_file_name(name.data(), false);
    trace_log("Starting to copy .dat files to folder ", incident_label, name.c_str());
    FOLDER dat = *game_folder;
    FOLDER saved = *game_folder;
    if (!dat.enter(name.c_str(), true) || !dat.enter("dat", true) || !saved.enter(name.c_str(), true) ||
        !saved.enter(AUTO_SAVE_FOLDER, true)) {
        trace_log("Error, could not create folder to save .dat files!", incident_label);
        return false;
    }
    bool ok = true;
    for (const std::string& file : list_dat_files(*game_folder)) {
        if (!game_folder->copy_file_to(file.c_str(), dat, file.c_str())) {
            trace_log("Could not copy file to incident dat folder: ", incident_label, file.c_str());
            ok = false;
        }
    }
    FOLDER auto_save = *game_folder;
    if (auto_save.enter(AUTO_SAVE_FOLDER, false)) {
        for (const std::string& file : list_dat_files(auto_save))
            if (!auto_save.copy_file_to(file.c_str(), saved, file.c_str()))
                trace_log("Could not copy file to incident save folder: ", incident_label, file.c_str());
    }
    remove_old_incident_folders(*game_folder);
    return ok;
}
