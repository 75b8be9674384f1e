#pragma once
// What the program asks of the desktop around it: the single-instance lock, a settings key for
// other tools to find the folders, opening documents and web addresses with the user's own
// programs, and the services the original system offered (saved-games registration, recent
// documents, shutdown-block reasons, parental controls) that have no counterpart here and
// succeed without doing anything.
#include <cstdint>
#include <string>

class FOLDER;

// ---- Single instance ----

// The name of the program's lock.
constexpr const char* SINGLE_INSTANCE_NAME = "ZANT 16 Mutex";
// Takes the lock (an flock on a file named after `name` in $XDG_RUNTIME_DIR, or in a private
// folder under the temporary folder when the system sets none; $ZANTHE_ROOT/run in tests).
// False when another process holds it or the lock file cannot be made.
bool acquire_single_instance_lock(const char* name = SINGLE_INSTANCE_NAME);
// The same, telling apart a copy that holds the lock from a lock that cannot be made (no safe
// folder, a file that cannot be opened), so that neither is reported as the other.
enum SINGLE_INSTANCE_RESULT : int32_t {
    SINGLE_INSTANCE_TAKEN = 0,
    SINGLE_INSTANCE_HELD_ELSEWHERE = 1,
    SINGLE_INSTANCE_UNAVAILABLE = 2,
};
SINGLE_INSTANCE_RESULT take_single_instance_lock(const char* name = SINGLE_INSTANCE_NAME);
void release_single_instance_lock();
bool single_instance_lock_held();
// The lock file's path for a name ("" when no safe folder exists).
std::string single_instance_lock_path(const char* name = SINGLE_INSTANCE_NAME);
// A second copy asks the holder of the lock to bring its window to the front: a request file
// beside the lock (the lock's folder is private to the user). False when none can be written.
bool send_raise_request(const char* name = SINGLE_INSTANCE_NAME);
// The holder's side, polled once a frame: true once for every request since the last call.
// Always false without the lock.
bool take_raise_request();
// The request file's path for a name ("" when no safe folder exists).
std::string raise_request_path(const char* name = SINGLE_INSTANCE_NAME);

// ---- Settings key ----

// The key the values live under, and the file in $USERPREFS that holds them.
constexpr const char* REGISTRY_KEY = "Software\\ZANT Zuzederurozu\\Zanthe Baseball 16";
constexpr const char* REGISTRY_FILE = "registry.cfg";
// Writes a string value under the program's key (the file is made when missing).
bool set_registry_value(const char* name, const char* text);
bool get_registry_value(const char* name, std::string& text);

// ---- Services without a counterpart: they succeed ----

bool set_shutdown_block_reason(const char* text);
bool write_game_explorer_saved_game_file(const char* game_name, const char* picture_path, const char* name,
                                         const char* second_name, const char* description);
bool add_to_windows_recent_files_list(const char* name);
// The parental-control check: true (the check ran), `denied` false.
bool verify_access(const char* program_path, bool& denied);

// ---- Opening documents and addresses ----
// Both go through the desktop's opener (open_in_shell in folder.h: shell_open_program, started
// directly, never through a shell, with the target as its one argument).

// Opens a file of the folder (or, with a null or empty name, the folder itself; with a null
// folder `name` is a path or a web address) with the program the desktop associates with it.
// True when the opener reported success.
bool shell_open_file(const FOLDER* folder, const char* name);
inline bool shell_open_file(const FOLDER& folder, const char* name) {
    return shell_open_file(&folder, name);
}
// Opens a web address in the user's browser. Addresses that came from the network open only
// when they are http, https or mailto addresses.
bool open_url(const char* address, bool from_network = false);
