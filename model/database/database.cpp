#include "database.h"

#include <cctype>

#include "config_file.h"
#include "data_file.h"
#include "database_files.h"
#include "injury_catalogue.h"
#include "names_database.h"
#include "progress_dialog.h"
#include "random.h"
#include "record_file.h"
#include "standin_services.h"
#include "trace_log.h"
#include "world.h"

DATABASE* current_database = nullptr;
DATABASE* new_game_database = nullptr;
int32_t load_result_code = 0;
int32_t current_league_id = 0;
int32_t current_team_id = 0;
int32_t gs_dat_file_mode = ODFM_AUTO_SAVE;
QELM_STRING current_game_folder_name;

DATABASE* game_database() {
    return current_database ? current_database : new_game_database;
}

WORLD* game_world() {
    DATABASE* database = game_database();
    return database ? database->world : nullptr;
}

FOLDER* game_custom_folder() {
    DATABASE* database = game_database();
    return database ? database->custom_database_folder : nullptr;
}

namespace {

constexpr const char* destructor_label = "DATABASE::~DATABASE";

void delete_text(void* item) {
    delete static_cast<QELM_STRING*>(item);
}

bool ends_with_lg(const char* text, int32_t length) {
    return length > 3 && text[length - 3] == '.' && std::tolower(uint8_t(text[length - 2])) == 'l' &&
           std::tolower(uint8_t(text[length - 1])) == 'g';
}

} // namespace

DATABASE::DATABASE(const char* name) : shortlist(10, 10), almanac_list(10, 10, delete_text) {
    install_database_store_handlers();
    FOLDER custom;
    if (custom.set("$MYCUSTDATA") && custom.folder_exists("stats"))
        statistics_folder.set("$MYCUSTDATA/stats");
    else
        statistics_folder.set("$MYAPPDATA/stats");

    CALENDAR_DATE today;
    today.set_now();
    new_game_settings.start_year = today.year;

    set_folder_name(name);
    load_real_pictures = gs_load_real_pictures;
    load_photofit_files = gs_load_photofit_files;
    load_result_code = LOAD_RESULT_NONE;
}

void DATABASE::set_folder_name(const char* name) {
    QELM_STRING given(name ? name : "");
    int32_t length = given.length();
    if (length <= 3) {
        game_name = given;
        folder_name = given;
    } else if (ends_with_lg(given.c_str(), length)) {
        game_name.assign(given.c_str(), length - 3);
        folder_name = given;
    } else {
        // Every caller names a folder ending in ".lg"; any other name gets that ending.
        game_name = given;
        folder_name = given + ".lg";
    }
}

DATABASE::~DATABASE() {
    trace_log("Calling clear_almanac_list", destructor_label);
    clear_almanac_list();
    if (loaded) {
        trace_log("Saving database", destructor_label);
        save_database(1);
    }
    trace_log("Calling clear_database()", destructor_label);
    clear_database();
    trace_log("Closing misc. objects", destructor_label);
    delete_folders();
    delete custom_database_folder;
    delete custom_jerseys_folder;
    delete custom_ballcaps_folder;
    delete custom_logos_folder;
    delete custom_photos_folder;
    custom_database_folder = custom_jerseys_folder = custom_ballcaps_folder = nullptr;
    custom_logos_folder = custom_photos_folder = nullptr;
    trace_log("Closing config_file", destructor_label);
    delete settings_file;
    settings_file = nullptr;
    trace_log("Closing storyline_engine", destructor_label);
    if (current_database == this) current_database = nullptr;
    if (new_game_database == this) new_game_database = nullptr;
    trace_log("Finished", destructor_label);
}

void DATABASE::delete_folders() {
    delete game_folder;
    game_folder = nullptr;
    for (FOLDER*& folder : folders) {
        delete folder;
        folder = nullptr;
    }
}

void DATABASE::clear_database() {
    for (const DATABASE_CLEAR_STEP& step : database_clear_steps) {
        set_progress_dialog_message(step.progress_text);
        const DATABASE_COLLECTION_HANDLERS& handlers = collection_handlers(step.collection);
        if (handlers.clear) handlers.clear(*this);
    }
    set_progress_dialog_message("Closing bookmark page links...");
    set_progress_dialog_message("Closing recent page links...");
    if (database_services.clear_page_links) database_services.clear_page_links();
    set_progress_dialog_message("Closing world object...");
    delete world;
    world = nullptr;
    // The schedule, events and options are the world's, kept beside it until it holds them.
    current_human_manager = nullptr;
    shortlist.clear();
    clear_almanac_list();
    loaded = 0;
    set_progress_dialog_message("Closing...");
}

void DATABASE::set_storylines_enabled(uint8_t enabled) {
    storylines_enabled = enabled;
}

bool DATABASE::construct_database() {
    if (!world) world = new WORLD(this);
    // The records made from here on reach their game through it.
    new_game_database = this;
    world->password_key = random_key_text().c_str();
    world->start_year = 2015;
    world->current_date.set_date_time(1, 1, 2015, 0, 0, 0);
    load_default_geography();
    if (database_services.clear_default_jerseys) database_services.clear_default_jerseys();
    if (database_services.face_generator_available && database_services.face_generator_available()) {
        bool jerseys = database_services.load_jerseys && database_services.load_jerseys();
        trace_log(jerseys ? "Jerseys loaded successfully" : "Could not load jerseys", "construct_database");
        bool caps = database_services.load_ballcaps && database_services.load_ballcaps();
        trace_log(caps ? "Ballcaps loaded successfully" : "Could not load ballcaps", "construct_database");
    }
    load_injuries();
    load_off_field_injuries();
    load_schools();
    load_weather_text();
    NAMES_DATABASE& names = game_names_database();
    names.custom_database_folder = custom_database_folder;
    const bool names_read = names.load_name_files(nullptr);
    names.custom_database_folder = nullptr;
    return names_read;
}

bool DATABASE::write_record_file_header(DATA_DEVICE& device, const char* file_name, int32_t data_version,
                                        int32_t record_count) {
    return write_dat_file_header(&device, file_name, data_version, record_count,
                                 world ? &world->current_date : nullptr);
}

DATA_FILE* DATABASE::open_record_file_for_writing(const char* file_name) {
    if (!game_folder) return nullptr;
    DATA_FILE* file = game_folder->open_data_file(file_name, DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, false);
    if (file && unsynced_record_files) unsynced_record_files->emplace_back(file_name);
    return file;
}

bool DATABASE::finish_record_file(DATA_FILE** file) {
    if (!file || !*file) return false;
    bool ok = !(*file)->failure;
    // In the transaction the files must be on the disk before the flag file goes.
    if (gs_dat_file_mode == ODFM_AUTO_SAVE && !unsynced_record_files) ok = (*file)->sync() && ok;
    ok = close_data_file(file) && ok;
    return ok;
}

void set_dat_file_mode(int32_t value) {
    if (value == ODFM_OVERWRITE || value == ODFM_AUTO_SAVE) gs_dat_file_mode = value;
}

bool goto_current_league_folder(FOLDER& folder) {
    if (!current_database) return false;
    if (!folder.set("$SAVEDGAMES")) return false;
    return folder.enter(current_database->folder_name.c_str(), false);
}
