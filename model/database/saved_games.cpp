#include "saved_games.h"

#include <cstdlib>
#include <string>

#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "folder.h"
#include "league.h"
#include "ptrarray.h"
#include "record_file.h"
#include "standin_services.h"
#include "trace_log.h"
#include "world.h"

PTRARRAY* saved_games_list = nullptr;

namespace {

constexpr const char* refresh_label = "save_saved_game_file";

void delete_entry(void* item) {
    delete static_cast<SAVED_GAME_FILE*>(item);
}

bool same_text_nocase(const QELM_STRING& a, const char* b) {
    return a.compare_text(b, true) == 0;
}

std::string without_trailing_separator(const char* path) {
    std::string text = path ? path : "";
    while (text.size() > 1 && (text.back() == '/' || text.back() == '\\'))
        text.pop_back();
    return text;
}

} // namespace

bool SAVED_GAME_FILE::put_to_data_device(DATA_DEVICE& device) {
    return game_name.put_to_data_device(device) && folder_path.put_to_data_device(device) &&
           game_date.put_to_data_device(device) && league_name.put_to_data_device(device) &&
           league_logo.put_to_data_device(device) && logo_folder.put_to_data_device(device) &&
           device.write_byte(favourite) && device.write_byte(missing) &&
           folder_name.put_to_data_device(device) && device.write_byte(last_loaded) &&
           last_loaded_at.put_to_data_device(device) && description.put_to_data_device(device) &&
           backup_made_at.put_to_data_device(device) && backup_game_date.put_to_data_device(device) &&
           device.write_byte(online_registered) && device.write_int(online_id);
}

bool SAVED_GAME_FILE::get_from_data_device(DATA_DEVICE& device) {
    if (!game_name.get_from_data_device(device) || !folder_path.get_from_data_device(device) ||
        !game_date.get_from_data_device(device) || !league_name.get_from_data_device(device) ||
        !league_logo.get_from_data_device(device) || !logo_folder.get_from_data_device(device))
        return false;
    if (saved_game_data_version <= 1) return true;
    if (!device.read_byte(favourite) || !device.read_byte(missing) ||
        !folder_name.get_from_data_device(device) || !device.read_byte(last_loaded) ||
        !last_loaded_at.get_from_data_device(device) || !description.get_from_data_device(device))
        return false;
    if (saved_game_data_version <= 2) return true;
    if (!backup_made_at.get_from_data_device(device) || !backup_game_date.get_from_data_device(device))
        return false;
    if (saved_game_data_version <= 3) return true;
    if (!device.read_byte(online_registered)) return false;
    if (saved_game_data_version == 4) {
        QELM_STRING dropped;
        if (!dropped.get_from_data_device(device) || !dropped.get_from_data_device(device)) return false;
    }
    if (!device.read_int(online_id)) return false;
    if (saved_game_data_version == 4) {
        int32_t dropped = 0;
        if (!device.read_int(dropped)) return false;
    }
    return true;
}

void create_saved_games_list() {
    if (!saved_games_list) saved_games_list = new PTRARRAY(10, 10, delete_entry);
}

void delete_saved_games_list() {
    delete saved_games_list;
    saved_games_list = nullptr;
}

bool load_saved_games_list(const FOLDER& folder) {
    create_saved_games_list();
    saved_games_list->free_all();
    DATA_FILE* file = folder.open_data_file(SAVED_GAMES_FILE, DATA_FILE_READ, DATA_FILE_ORDER_HEADER);
    if (!file) return false;
    int32_t version = -1;
    int32_t count = 0;
    if (file->length() == 0 || !read_dat_file_header(file, SAVED_GAMES_FILE, &version, &count, nullptr) ||
        count < 0) {
        close_data_file(&file);
        return false;
    }
    saved_game_data_version = version;
    for (int32_t i = 0; i < count; ++i) {
        auto* entry = new SAVED_GAME_FILE;
        if (!entry->get_from_data_device(*file)) {
            // A damaged or cut-off list ends here; what was read whole stays.
            file->failure = 1;
            delete entry;
            break;
        }
        if (entry->missing)
            delete entry;
        else
            saved_games_list->add(entry);
    }
    close_data_file(&file);
    return true;
}

bool save_saved_games_list(const FOLDER& folder) {
    create_saved_games_list();
    DATA_FILE* file = folder.open_data_file(SAVED_GAMES_FILE, DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER);
    if (!file) return false;
    saved_game_data_version = SAVED_GAMES_DATA_VERSION;
    bool ok = write_dat_file_header(file, SAVED_GAMES_FILE, SAVED_GAMES_DATA_VERSION,
                                    saved_games_list->get_length(), nullptr);
    for (int32_t i = 0; ok && i < saved_games_list->get_length(); ++i) {
        auto* entry = saved_games_list->get_as<SAVED_GAME_FILE>(i);
        ok = entry && entry->put_to_data_device(*file);
    }
    ok = !file->failure && ok;
    return close_data_file(&file) && ok;
}

bool scan_saved_games_folder(const FOLDER& folder) {
    create_saved_games_list();
    bool changed = false;
    for (int32_t i = 0; i < saved_games_list->get_length(); ++i) {
        auto* entry = saved_games_list->get_as<SAVED_GAME_FILE>(i);
        if (!entry || entry->missing) continue;
        FOLDER game = folder;
        if (entry->folder_name.is_empty() || !game.enter(entry->folder_name.c_str(), false) ||
            !game.file_exists("world.dat")) {
            entry->missing = 1;
            changed = true;
        }
    }
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    if (!folder.list_entries(true, false, false, &entries, &count, ".lg", FOLDER_FILTER_ENDS_NOCASE)) {
        std::free(entries);
        return false;
    }
    for (int32_t i = 0; i < count; ++i) {
        FOLDER game = folder;
        if (!game.enter(entries[i].name, false) || !game.file_exists("world.dat")) continue;
        std::string folder_name = entries[i].name;
        std::string game_name = folder_name.substr(0, folder_name.size() - 3);
        bool known = false;
        for (int32_t n = 0; !known && n < saved_games_list->get_length(); ++n) {
            auto* entry = saved_games_list->get_as<SAVED_GAME_FILE>(n);
            known = entry && !entry->missing && same_text_nocase(entry->game_name, game_name.c_str());
        }
        if (known) continue;
        auto* entry = new SAVED_GAME_FILE;
        entry->game_name = game_name.c_str();
        entry->folder_name = folder_name.c_str();
        entry->folder_path = without_trailing_separator(game.path).c_str();
        saved_games_list->add(entry);
        changed = true;
    }
    std::free(entries);
    if (!changed && folder.file_exists(SAVED_GAMES_FILE)) return true;
    save_saved_games_list(folder);
    return true;
}

SAVED_GAME_FILE* get_saved_game_file(const char* game_name) {
    if (!game_name) return nullptr;
    create_saved_games_list();
    for (int32_t i = 0; i < saved_games_list->get_length(); ++i) {
        auto* entry = saved_games_list->get_as<SAVED_GAME_FILE>(i);
        if (entry && !entry->missing && same_text_nocase(entry->game_name, game_name)) return entry;
    }
    auto* entry = new SAVED_GAME_FILE;
    entry->game_name = game_name;
    saved_games_list->add(entry);
    return entry;
}

SAVED_GAME_FILE* find_saved_game_by_id(int32_t list_id) {
    if (!saved_games_list) return nullptr;
    for (int32_t i = 0; i < saved_games_list->get_length(); ++i) {
        auto* entry = saved_games_list->get_as<SAVED_GAME_FILE>(i);
        if (entry && !entry->missing && entry->list_id == list_id) return entry;
    }
    return nullptr;
}

int32_t count_saved_games() {
    int32_t count = 0;
    for (int32_t i = 0; saved_games_list && i < saved_games_list->get_length(); ++i) {
        auto* entry = saved_games_list->get_as<SAVED_GAME_FILE>(i);
        if (entry && !entry->missing) ++count;
    }
    return count;
}

int32_t count_favourite_saved_games() {
    int32_t count = 0;
    for (int32_t i = 0; saved_games_list && i < saved_games_list->get_length(); ++i) {
        auto* entry = saved_games_list->get_as<SAVED_GAME_FILE>(i);
        if (entry && !entry->missing && entry->favourite) ++count;
    }
    return count;
}

void mark_last_loaded_game(const char* folder_name) {
    CALENDAR_DATE now;
    now.set_now();
    for (int32_t i = 0; saved_games_list && i < saved_games_list->get_length(); ++i) {
        auto* entry = saved_games_list->get_as<SAVED_GAME_FILE>(i);
        if (!entry) continue;
        entry->last_loaded = folder_name && same_text_nocase(entry->folder_name, folder_name);
        if (entry->last_loaded) entry->last_loaded_at = now;
    }
}

bool DATABASE::save_saved_game_file() {
    if (!saved_games_list) {
        trace_log("Missing saved games list object", refresh_label);
        return false;
    }
    FOLDER saved_games;
    if (!saved_games.set("$SAVEDGAMES", true)) return false;
    load_saved_games_list(saved_games);
    SAVED_GAME_FILE* entry = get_saved_game_file(game_name.c_str());
    if (!entry) return false;
    entry->game_name = game_name;
    if (world) entry->game_date = world->current_date;
    if (game_folder) {
        std::string path = without_trailing_separator(game_folder->path);
        entry->folder_path = path.c_str();
        entry->folder_name = game_name + (path.size() >= 3 ? path.substr(path.size() - 3).c_str() : "");
    }
    make_saved_game_description(entry->description);
    if (world) {
        entry->backup_made_at = world->backup_made_at;
        entry->backup_game_date = world->backup_game_date;
    }
    if (const LEAGUE* main = get_main_league()) {
        entry->league_name = main->name;
        entry->league_logo = main->logo_file_name;
        if (folders[DB_FOLDER_LEAGUE_LOGOS]) entry->logo_folder = folders[DB_FOLDER_LEAGUE_LOGOS]->path;
    }
    QELM_STRING picture;
    if (!entry->league_logo.is_empty() && folders[DB_FOLDER_REPORT_IMAGES])
        picture = folders[DB_FOLDER_REPORT_IMAGES]->file_path(entry->league_logo.c_str());
    if (database_services.register_saved_game &&
        !database_services.register_saved_game(game_name.c_str(), picture.c_str(),
                                               entry->description.c_str()))
        trace_log("Could not write game_explorer_saved_game_file", refresh_label);
    if (database_services.add_to_recent_files && !database_services.add_to_recent_files(game_name.c_str()))
        trace_log("The method add_to_windows_recent_files_list returned an error.", refresh_label);
    return save_saved_games_list(saved_games);
}
