// Saving a game: the record files are written as a transaction through the "auto-save" folder
// and the flag file, and rolled back when any of them cannot be written whole.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include "account_files.h"
#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "database_files.h"
#include "database_transaction.h"
#include "file_faults.h"
#include "message_boxes.h"
#include "progress_dialog.h"
#include "standin_services.h"
#include "text_file.h"
#include "trace_log.h"
#include "txt_file_cache.h"
#include "world.h"

namespace {

constexpr const char* critical_label = "save_critical_database_files";
constexpr const char* save_label = "save_database";

// The flag file's first line marks the transaction; the second says that every previous file
// has reached the "auto-save" folder, so that a restore knows which files of the game folder
// were written by the interrupted save.
constexpr const char* flag_moves_done_line = "All .dat files moved to folder 'auto-save'";

const RESTORE_TEXTS roll_back_texts = {
    critical_label,
    "Roll back. Deleted: ",
    "Roll back. Restored from folder 'auto-save': ",
    "Roll back ERROR. Could not restore from folder 'auto-save': ",
};

bool write_flag_file(const FOLDER& settings, bool moves_done) {
    CALENDAR_DATE now;
    now.set_now();
    char line[96];
    std::snprintf(line, sizeof line, "Start saving database files at %04d-%02d-%02d %02d:%02d:%02d\n",
                  int(now.year), int(now.month), int(now.day), int(now.hour), int(now.minute),
                  int(now.second));
    std::string text = line;
    if (moves_done) {
        text += flag_moves_done_line;
        text += "\n";
    }
    // Written whole through a temporary file, flushed, and made durable with its folder entry.
    return TEXT_FILE::replace_whole(settings.file_path(DB_SAVE_FLAG_FILE), text.c_str());
}

// Moves back the files a failed transaction start had moved; true when all came back.
bool undo_moves(const FOLDER& game, const FOLDER& auto_save, const std::vector<std::string>& moved) {
    bool ok = true;
    for (const std::string& name : moved)
        if (!auto_save.move_file(name.c_str(), game, name.c_str())) {
            trace_log("Could not move back from folder 'auto-save': ", critical_label, name.c_str());
            ok = false;
        }
    return sync_folder(game) && ok;
}

} // namespace

bool sync_folder(const FOLDER& folder) {
    if (file_fault_check() != FILE_FAULT_NONE) return false;
    int fd = ::open(folder.path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool sync_file(const FOLDER& folder, const char* name) {
    if (file_fault_check() != FILE_FAULT_NONE) return false;
    int fd = ::open(folder.file_path(name), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = fsync(fd) == 0;
    ::close(fd);
    return ok;
}

std::vector<std::string> list_dat_files(const FOLDER& folder) {
    std::vector<std::string> names;
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    if (folder.list_entries(false, false, false, &entries, &count, ".dat", FOLDER_FILTER_ENDS_NOCASE)) {
        for (int32_t i = 0; i < count; ++i)
            names.emplace_back(entries[i].name);
    }
    std::free(entries);
    return names;
}

bool flag_file_says_moves_done(const FOLDER& settings) {
    TEXT_FILE* file = settings.open_text_file(DB_SAVE_FLAG_FILE, TEXT_FILE_READ);
    if (!file) return false;
    bool found = false;
    std::string line;
    while (!found && file->read_whole_line(line))
        found = line == flag_moves_done_line;
    close_text_file(file);
    return found;
}

bool restore_dat_files(const FOLDER& game, const FOLDER& auto_save, bool remove_newer_files,
                       const RESTORE_TEXTS& texts) {
    bool ok = true;
    std::vector<std::string> saved = list_dat_files(auto_save);
    if (remove_newer_files) {
        // Every previous file was in "auto-save": what else the game folder holds was written by
        // the save that did not finish.
        for (const std::string& name : list_dat_files(game)) {
            bool kept = false;
            for (const std::string& other : saved)
                kept = kept || strcasecmp(other.c_str(), name.c_str()) == 0;
            if (kept) continue;
            if (game.delete_file(name.c_str()))
                trace_log(texts.deleted, texts.label, name.c_str());
            else
                ok = false;
        }
    }
    for (const std::string& name : saved) {
        if (game.file_exists(name.c_str()) && game.delete_file(name.c_str()))
            trace_log(texts.deleted, texts.label, name.c_str());
        if (auto_save.copy_file_to(name.c_str(), game, name.c_str()) && sync_file(game, name.c_str())) {
            trace_log(texts.restored, texts.label, name.c_str());
        } else {
            trace_log(texts.failed, texts.label, name.c_str());
            ok = false;
        }
    }
    return sync_folder(game) && ok;
}

bool DATABASE::roll_back_transaction() {
    trace_log("Roll back. Trying to restore .dat files from folder 'auto-save'", critical_label);
    FOLDER auto_save = *game_folder;
    if (!auto_save.enter(AUTO_SAVE_FOLDER, false)) return false;
    return restore_dat_files(*game_folder, auto_save, true, roll_back_texts);
}

bool DATABASE::save_critical_database_files() {
    if (!game_folder) return false;
    FOLDER settings = *game_folder;
    if (folders[DB_FOLDER_SETTINGS])
        settings = *folders[DB_FOLDER_SETTINGS];
    else
        settings.enter("settings", true);

    FOLDER auto_save = *game_folder;
    if (gs_dat_file_mode == ODFM_AUTO_SAVE) {
        if (auto_save.enter(AUTO_SAVE_FOLDER, true)) {
            trace_log("'auto backup' mode active. Folder 'auto-save' opened.", critical_label);
        } else {
            gs_dat_file_mode = ODFM_OVERWRITE;
            error_msgbox(
                "Could not create folder 'auto-save'!",
                "The auto-save function could not create the auto-save folder and will be disabled!");
        }
    }
    if (settings.file_exists(DB_SAVE_FLAG_FILE) && !settings.delete_file(DB_SAVE_FLAG_FILE))
        trace_log("Could not delete existing db_save_flag.txt", critical_label);

    const bool transaction = gs_dat_file_mode == ODFM_AUTO_SAVE;
    const char* message = nullptr;
    bool ok = true;
    bool moves_done = false;
    if (transaction) {
        trace_log("'auto backup' mode active. ZANT will save the .dat files in a transaction.",
                  critical_label);
        // The copies of the save before last go before the flag marks the transaction, so that a
        // restore never mixes them with the previous save's files.
        bool cleared = true;
        for (const std::string& name : list_dat_files(auto_save)) {
            if (auto_save.delete_file(name.c_str()))
                trace_log("Deleted file from folder 'auto-save': ", critical_label, name.c_str());
            else
                cleared = false;
        }
        if (!cleared || !sync_folder(auto_save)) {
            error_msgbox(
                "Error moving league files to the 'auto-save' folder!",
                "The auto-save function could not move one or more of the .dat files to the auto-save "
                "folder. Please delete the files in the auto-save folder manually to fix this problem.");
            return false;
        }
        if (!write_flag_file(settings, false)) {
            trace_log("Could not create db_save_flag.txt", critical_label);
            ok = false;
        } else {
            trace_log("Successfully created flag file", critical_label);
            trace_log("Transaction starts, moving .dat files to auto-save folder", critical_label);
            std::vector<std::string> moved;
            bool move_failed = false;
            for (const std::string& name : list_dat_files(*game_folder)) {
                if (game_folder->move_file(name.c_str(), auto_save, name.c_str())) {
                    moved.push_back(name);
                    trace_log("Moved file: ", critical_label, name.c_str());
                } else {
                    trace_log("Transaction start ERROR. Could not move file: ", critical_label, name.c_str());
                    move_failed = true;
                    break;
                }
            }
            if (!move_failed)
                move_failed =
                    !sync_folder(auto_save) || !sync_folder(*game_folder) || !write_flag_file(settings, true);
            if (move_failed) {
                // Nothing has been written yet: the moved files go back and the save stops.
                error_msgbox(
                    "Error moving league files to the 'auto-save' folder!",
                    "The auto-save function could not move one or more of the .dat files to the auto-save "
                    "folder. Please delete the files in the auto-save folder manually to fix this problem.");
                if (undo_moves(*game_folder, auto_save, moved)) {
                    if (settings.delete_file(DB_SAVE_FLAG_FILE))
                        trace_log("Successfully deleted db_save_flag.txt", critical_label);
                    else
                        trace_log("Could not delete existing db_save_flag.txt", critical_label);
                }
                return false;
            }
            moves_done = true;
            trace_log("Transaction successfully started. All .dat files moved to folder 'auto-save'",
                      critical_label);
        }
    } else {
        trace_log("gs_dat_file_mode is NOT set to ODFM_AUTO_SAVE", critical_label);
    }

    // In the transaction the files are written first and flushed to the disk together afterwards.
    std::vector<std::string> written;
    if (transaction) unsynced_record_files = &written;
    if (ok) {
        for (const DATABASE_SAVE_STEP& step : database_save_steps) {
            bool (*saver)(DATABASE&) = collection_handlers(step.collection).save;
            if (step.collection == DBC_WORLD)
                saver = [](DATABASE& database) { return database.save_world(); };
            if (!saver) {
                // The collection's code has not landed: the game goes on without its file, and
                // the log says so rather than letting the save look whole.
                trace_log("No handler saves this collection; its file is not written", critical_label,
                          step.log_text);
                continue;
            }
            trace_log(step.log_text, critical_label);
            set_progress_dialog_message(step.progress_text);
            step_progress_dialog();
            if (!saver(*this)) {
                message = step.failure_message;
                ok = false;
                break;
            }
        }
    }
    // The games in progress belong to the same save as the world: written inside the transaction,
    // a failure or a stop leaves the previous file to be restored with the others.
    if (ok && world) {
        trace_log("Saving games in progress...", critical_label);
        if (!save_games_in_progress()) {
            message = "DATABASE::save_database - could not save games in progress file";
            ok = false;
        }
    }
    unsynced_record_files = nullptr;
    if (ok && transaction) {
        // The new files and their folder entries reach the disk before the flag goes.
        for (size_t i = 0; ok && i < written.size(); ++i)
            if (!sync_file(*game_folder, written[i].c_str())) {
                trace_log("Could not flush to the disk: ", critical_label, written[i].c_str());
                ok = false;
            }
        if (!ok) {
            // The roll-back below puts the old files back.
        } else if (!sync_folder(*game_folder)) {
            ok = false;
        } else if (!settings.delete_file(DB_SAVE_FLAG_FILE)) {
            trace_log("Could not delete existing db_save_flag.txt", critical_label);
            ok = false;
        } else {
            trace_log("Successfully deleted db_save_flag.txt", critical_label);
        }
    }
    if (ok) {
        trace_log("Successfully saved database files. Transaction ended!", critical_label);
        return true;
    }

    if (!message) message = "DATABASE::save_database - could not save database files";
    trace_log("An error occured, the msg is:", critical_label, message);
    error_msgbox(message, transaction ? "ZANT tries to roll back the transaction" : nullptr);
    bool flag_may_go = true;
    if (transaction && moves_done) {
        bool restored = roll_back_transaction();
        if (restored) {
            msgbox("Please read",
                   "ZANT successfully restored the database files. Your database is NOT saved yet. Please "
                   "check the "
                   "disk space and the league folder, then try again.",
                   MSGBOX_KIND_OK, nullptr, "database_files_restored");
        } else {
            msgbox(
                "Please read",
                "ZANT could not restore the database files! Your database is not saved yet and seems to be "
                "inconsistent. Please review the zant.txt file, check the disk space and the league folder, "
                "then "
                "try again.",
                MSGBOX_KIND_OK, nullptr, "could_not_restore_database_files");
            // The flag stays, so that the next opening offers the restore again.
            flag_may_go = false;
        }
    }
    if (flag_may_go && settings.file_exists(DB_SAVE_FLAG_FILE)) {
        if (settings.delete_file(DB_SAVE_FLAG_FILE))
            trace_log("Successfully deleted db_save_flag.txt", critical_label);
        else
            trace_log("Could not delete existing db_save_flag.txt", critical_label);
    }
    return false;
}

bool DATABASE::save_world() {
    if (!game_folder || !world) return false;
    world->storyline_engine = storyline_engine;
    DATA_FILE* file = open_record_file_for_writing("world.dat");
    if (!file) {
        world->storyline_engine = nullptr;
        return false;
    }
    world_data_version = CURRENT_WORLD_DATA_VERSION;
    bool ok = write_record_file_header(*file, "world.dat", CURRENT_WORLD_DATA_VERSION, 1) &&
              world->put_to_data_device(*file);
    if (!ok) file->failure = 1;
    ok = finish_record_file(&file) && ok;
    world->storyline_engine = nullptr;
    return ok;
}

bool DATABASE::save_games_in_progress() {
    if (!game_folder || !world) return false;
    DATA_FILE* file = open_record_file_for_writing("games_in_progress.dat");
    if (!file) return false;
    bool ok = write_record_file_header(*file, "games_in_progress.dat", world_data_version, 0) &&
              world->save_games_in_progress(*file);
    if (!ok) file->failure = 1;
    return finish_record_file(&file) && ok;
}

bool DATABASE::save_database(uint8_t close_after) {
    if (folder_name.is_empty()) return false;
    if (!game_folder) {
        game_folder = new FOLDER;
        if (!game_folder->set("$SAVEDGAMES", true)) {
            error_msgbox("DATABASE::save_database - Could not open saved games folder!", nullptr);
            delete game_folder;
            game_folder = nullptr;
            return false;
        }
        if (!game_folder->enter(folder_name.c_str(), true)) {
            error_msgbox("DATABASE::save_database - Could not open or create league folder!", nullptr);
            delete game_folder;
            game_folder = nullptr;
            return false;
        }
    }
    open_progress_dialog("Please wait, saving database...", "Initializing", 17);
    if (database_services.set_shutdown_block_reason)
        database_services.set_shutdown_block_reason("Please wait, ZANT is saving the current game...");
    if (database_services.save_page_links) database_services.save_page_links();

    if (!loaded) {
        close_progress_dialog();
        if (database_services.set_shutdown_block_reason) database_services.set_shutdown_block_reason(nullptr);
        return false;
    }
    save_warnings.assign(nullptr);
    if (world && !world->checked) {
        if (database_services.check_and_repair_data)
            database_services.check_and_repair_data(*this);
        else
            check_and_repair_data();
    }

    bool result = save_critical_database_files();
    if (result) {
        trace_log("Saving news...", save_label);
        set_progress_dialog_message("Saving news");
        if (txt_file_cache) txt_file_cache->flush_txt_file_cache();
        if (world && world->online_league_mode && current_manager_is_commissioner) {
            trace_log("Saving gm accounts data...", save_label);
            if (!save_accounts_data(ACCOUNT_ROLE_GENERAL_MANAGERS, 0)) {
                save_warnings.append("Could not write file 'accountsdata_gms.dat'.\n");
                trace_log("Could not write file 'accountsdata_gms.dat'", save_label);
            }
            trace_log("Saving commish account data...", save_label);
            if (!save_accounts_data(ACCOUNT_ROLE_COMMISSIONER, 0)) {
                save_warnings.append("Could not write file 'accountsdata_commish.dat'.\n");
                trace_log("Could not write file 'accountsdata_commish.dat'", save_label);
            }
        }
        trace_log("Saving saved games list...", save_label);
        if (!save_saved_game_file()) {
            save_warnings.append("Could not write file 'saved_games.dat'.\n");
            trace_log("Could not save saved_game file", save_label);
        }
        if (close_after) {
            trace_log("Closing database...", save_label);
            set_progress_dialog_message("Closing database");
            clear_database();
        }
    }
    set_progress_dialog_message("Closing...");
    close_progress_dialog();
    if (!save_warnings.is_empty()) {
        msgbox("Warning",
               "An error occurred while saving the database. The error is not critical but you should check "
               "your "
               "database files and find out what's wrong:\n",
               MSGBOX_KIND_OK, save_warnings.c_str(), "db_save_warnings");
    }
    if (database_services.set_shutdown_block_reason) database_services.set_shutdown_block_reason(nullptr);
    return result;
}
