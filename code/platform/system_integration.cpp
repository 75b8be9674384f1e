#include "system_integration.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "config_file.h"
#include "folder.h"
#include "text_file.h"
#include "trace_log.h"

namespace {

int lock_descriptor = -1;
std::string held_raise_path; // the request file of the lock this process holds

std::string environment(const char* name) {
    const char* value = getenv(name);
    return value ? value : "";
}

// A folder only this user can reach: made when missing, refused when it is a link, belongs to
// somebody else or is open to others.
bool private_folder(const std::string& path) {
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

std::string lock_folder() {
    std::string root = environment("ZANTHE_ROOT");
    if (!root.empty() && root[0] == '/') {
        if (mkdir(root.c_str(), 0700) != 0 && errno != EEXIST) return "";
        std::string folder = root + "/run";
        return private_folder(folder) ? folder : "";
    }
    std::string runtime = environment("XDG_RUNTIME_DIR");
    if (!runtime.empty() && runtime[0] == '/') return runtime;
    std::string temporary = environment("TMPDIR");
    if (temporary.empty() || temporary[0] != '/') temporary = "/tmp";
    std::string folder = temporary + "/zanthe-" + std::to_string(getuid());
    return private_folder(folder) ? folder : "";
}

} // namespace

// ---- Single instance ----

std::string single_instance_lock_path(const char* name) {
    std::string folder = lock_folder();
    if (folder.empty()) return "";
    std::string file = name ? name : SINGLE_INSTANCE_NAME;
    for (char& c : file)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'))
            c = '_';
    return folder + "/" + file + ".lock";
}

std::string raise_request_path(const char* name) {
    std::string lock = single_instance_lock_path(name);
    return lock.empty() ? lock : lock.substr(0, lock.size() - 5) + ".raise";
}

bool send_raise_request(const char* name) {
    std::string path = raise_request_path(name);
    if (path.empty()) return false;
    int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) return false;
    close(descriptor);
    return true;
}

bool take_raise_request() {
    // One call a frame: a single unlink, which tells whether a request was there.
    return lock_descriptor >= 0 && !held_raise_path.empty() && unlink(held_raise_path.c_str()) == 0;
}

bool acquire_single_instance_lock(const char* name) {
    return take_single_instance_lock(name) == SINGLE_INSTANCE_TAKEN;
}

SINGLE_INSTANCE_RESULT take_single_instance_lock(const char* name) {
    if (lock_descriptor >= 0) return SINGLE_INSTANCE_TAKEN;
    std::string path = single_instance_lock_path(name);
    if (path.empty()) return SINGLE_INSTANCE_UNAVAILABLE;
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) return SINGLE_INSTANCE_UNAVAILABLE;
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        bool held = errno == EWOULDBLOCK;
        close(descriptor);
        return held ? SINGLE_INSTANCE_HELD_ELSEWHERE : SINGLE_INSTANCE_UNAVAILABLE;
    }
    // The holder's process id, for whoever wonders which copy runs.
    char text[32];
    int length = snprintf(text, sizeof(text), "%ld\n", long(getpid()));
    if (ftruncate(descriptor, 0) == 0 && write(descriptor, text, size_t(length)) < 0) {
        // The lock holds without the note.
    }
    lock_descriptor = descriptor;
    // A request left over from before this copy ran is not for it.
    held_raise_path = raise_request_path(name);
    if (!held_raise_path.empty()) unlink(held_raise_path.c_str());
    return SINGLE_INSTANCE_TAKEN;
}

void release_single_instance_lock() {
    if (lock_descriptor < 0) return;
    // The file stays: removing it would let a later copy lock a new file while an earlier one
    // still waits on the old.
    flock(lock_descriptor, LOCK_UN);
    close(lock_descriptor);
    lock_descriptor = -1;
    held_raise_path.clear();
}

bool single_instance_lock_held() {
    return lock_descriptor >= 0;
}

// ---- Settings key ----

bool set_registry_value(const char* name, const char* text) {
    if (!name || !*name) return false;
    FOLDER folder;
    if (!folder.set("$USERPREFS", true)) return false;
    config_file settings(&folder, REGISTRY_FILE);
    return settings.write(name, text ? text : "");
}

bool get_registry_value(const char* name, std::string& text) {
    text.clear();
    if (!name || !*name) return false;
    FOLDER folder;
    if (!folder.set("$USERPREFS")) return false;
    config_file settings(&folder, REGISTRY_FILE);
    char value[CONFIG_VALUE_SIZE];
    if (!settings.read(name, value, sizeof(value))) return false;
    text = value;
    return true;
}

// ---- Services without a counterpart ----

bool set_shutdown_block_reason(const char*) {
    return true;
}

bool write_game_explorer_saved_game_file(const char*, const char*, const char*, const char*, const char*) {
    return true;
}

bool add_to_windows_recent_files_list(const char*) {
    return true;
}

bool verify_access(const char*, bool& denied) {
    denied = false;
    return true;
}

// ---- Opening documents and addresses ----

bool shell_open_file(const FOLDER* folder, const char* name) {
    if (folder) {
        // The folder's path is in disk form already, the name too once joined.
        return open_in_shell((name && *name) ? folder->file_path(name) : folder->file_path());
    }
    if (!name || !*name) return false;
    return open_in_shell(text_to_utf8(name).c_str());
}

bool open_url(const char* address, bool from_network) {
    if (!address || !*address) return false;
    std::string utf8 = text_to_utf8(address);
    if (!from_network) return open_in_shell(utf8.c_str());
    if (open_web_address(utf8.c_str())) return true;
    trace_log("Address not opened:", "open_url", address);
    return false;
}
