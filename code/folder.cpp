// FOLDER: macro paths, entering and leaving folders, files of a folder and the stored record.
#include "folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "data_file.h"
#include "file_faults.h"
#include "folder_internal.h"
#include "trace_log.h"

using namespace folder_detail;

namespace folder_detail {

bool is_directory(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool entry_exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

bool make_directories(const std::string& path) {
    if (path.empty()) return false;
    std::string partial;
    size_t start = 0;
    if (path[0] == '/') partial = "/", start = 1;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (end > start) {
            if (!partial.empty() && partial.back() != '/') partial += '/';
            partial.append(path, start, end - start);
            if (mkdir(partial.c_str(), 0777) != 0 && errno != EEXIST) return false;
        }
        start = end + 1;
    }
    return is_directory(path);
}

bool make_private_directory(const std::string& path) {
    if (path.empty()) return false;
    if (is_directory(path)) return true;
    std::string parent = path;
    drop_last_part(parent);
    if (!parent.empty() && parent != path && !make_directories(parent)) return false;
    return (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) && is_directory(path);
}

bool find_case_blind(const std::string& dir, const std::string& name, std::string& found) {
    DIR* handle = opendir(dir.empty() ? "/" : dir.c_str());
    if (!handle) return false;
    char wanted[FOLDER_NAME_SIZE * 4];
    if (!disk_name_to_text(name.c_str(), wanted, sizeof wanted)) {
        closedir(handle);
        return false;
    }
    bool any = false;
    while (struct dirent* entry = readdir(handle)) {
        char text[FOLDER_NAME_SIZE * 4];
        if (!disk_name_to_text(entry->d_name, text, sizeof text) || !equal_nocase(text, wanted)) continue;
        // Several spellings: take the smallest, so the choice does not depend on disk order.
        if (!any || std::strcmp(entry->d_name, found.c_str()) < 0) found = entry->d_name;
        any = true;
    }
    closedir(handle);
    return any;
}

std::string join_name(const char* dir, const char* name) {
    std::string path(dir);
    std::string tail = disk_name(name);
    size_t skip = tail.find_first_not_of('/');
    if (skip == std::string::npos) return path;
    if (path.empty() || path.back() != '/') path += '/';
    path.append(tail, skip, std::string::npos);
    return path;
}

std::string resolve_for_reading(const std::string& dir, const char* name) {
    std::string literal = join_name(dir.c_str(), name);
    if (entry_exists(literal)) return literal;
    std::string tail = disk_name(name);
    std::string current = dir;
    size_t start = 0;
    while (start < tail.size()) {
        size_t end = tail.find('/', start);
        if (end == std::string::npos) end = tail.size();
        std::string part = tail.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        std::string next = current;
        if (next.empty() || next.back() != '/') next += '/';
        std::string found;
        if (part != "." && part != ".." && !entry_exists(next + part) &&
            find_case_blind(current, part, found))
            part = found;
        current = next + part;
    }
    return entry_exists(current) ? current : literal;
}

bool copy_file_contents(const std::string& from, const std::string& to, bool follow_source) {
    struct stat source_info, target_info;
    int found = follow_source ? stat(from.c_str(), &source_info) : lstat(from.c_str(), &source_info);
    if (found != 0 || !S_ISREG(source_info.st_mode)) return false;
    if (lstat(to.c_str(), &target_info) == 0) {
        if (S_ISREG(target_info.st_mode) && target_info.st_dev == source_info.st_dev &&
            target_info.st_ino == source_info.st_ino) {
            errno = EINVAL; // a file copied onto itself would be emptied
            return false;
        }
        // A link in the target place is replaced, never written through.
        if (S_ISLNK(target_info.st_mode) && unlink(to.c_str()) != 0) return false;
    }
    int in = open(from.c_str(), O_RDONLY | O_CLOEXEC | (follow_source ? 0 : O_NOFOLLOW));
    if (in < 0) return false;
    int out = open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (out < 0) {
        close(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    for (;;) {
        ssize_t got = read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        for (ssize_t done = 0; done < got;) {
            ssize_t put = write(out, buffer + done, size_t(got - done));
            if (put < 0 && errno == EINTR) continue;
            if (put <= 0) {
                ok = false;
                break;
            }
            done += put;
        }
        if (!ok) break;
    }
    struct timespec times[2] = {source_info.st_atim, source_info.st_mtim};
    if (ok) futimens(out, times);
    if (close(out) != 0) ok = false;
    close(in);
    if (!ok) unlink(to.c_str());
    return ok;
}

bool injected_fault() {
    FILE_FAULT_KIND kind = file_fault_check();
    if (kind == FILE_FAULT_NONE) return false;
    errno = kind == FILE_FAULT_NO_SPACE ? ENOSPC : EIO;
    return true;
}

void trace(const char* label, const char* text, const char* t1, const char* t2) {
    trace_log(text, label, t1, t2);
}

} // namespace folder_detail

namespace {

// Builds the folder of a macro path; false for a text that starts neither with a macro, nor
// with "..", nor with "/" (an absolute path), and for an unknown macro.
bool resolve_macro_path(const char* text, const char* here, std::string& resolved) {
    if (!text || !*text) return false;
    char copy[FOLDER_PATH_SIZE];
    if (!copy_with_slashes(text, copy, sizeof copy)) return false;
    const char* rest;
    if (copy[0] == '$') {
        const char* slash = std::strchr(copy, '/');
        std::string name(copy, slash ? size_t(slash - copy) : std::strlen(copy));
        rest = slash ? slash : "";
        if (name == "$HERE") {
            resolved = here;
        } else if (!lookup_macro(name.c_str(), resolved)) {
            return false;
        }
    } else if (copy[0] == '.' && copy[1] == '.') {
        resolved = here;
        rest = copy;
    } else if (copy[0] == '/') {
        resolved.assign(1, '/');
        rest = copy;
    } else {
        return false;
    }
    for (const std::string& piece : split_parts(rest)) {
        if (piece == ".") continue;
        if (piece == "..") {
            drop_last_part(resolved);
            continue;
        }
        std::string part = disk_name(piece.c_str());
        std::string found;
        std::string next = resolved + (resolved.size() > 1 ? "/" : "") + part;
        if (!entry_exists(next) && find_case_blind(resolved, part, found)) part = found;
        if (!append_part(resolved, part)) return false;
    }
    return resolved.size() < size_t(FOLDER_PATH_SIZE);
}

void store(char* path, const std::string& value) {
    size_t length = value.size() < size_t(FOLDER_PATH_SIZE) ? value.size() : FOLDER_PATH_SIZE - 1;
    std::memcpy(path, value.data(), length);
    path[length] = 0;
}

void point_at_app(char* path) {
    std::string app;
    if (!lookup_macro("$APP", app)) app.assign(1, '/');
    store(path, app);
}

// An absolute path with "." and ".." parts worked out; false for a relative text.
bool normalize_absolute(const char* text, std::string& out) {
    char copy[FOLDER_PATH_SIZE];
    if (!text || !copy_with_slashes(text, copy, sizeof copy) || copy[0] != '/') return false;
    out.assign(1, '/');
    for (const std::string& piece : split_parts(copy)) {
        if (piece == ".") continue;
        if (piece == "..") {
            drop_last_part(out);
            continue;
        }
        if (!append_part(out, disk_name(piece.c_str()))) return false;
    }
    return true;
}

} // namespace

FOLDER::FOLDER() {
    point_at_app(path);
}

FOLDER::FOLDER(const char* macro_path) {
    point_at_app(path);
    set(macro_path);
}

bool FOLDER::set(const char* macro_path, const FOLDER* base) {
    maybe_dump_default_paths();
    std::string resolved;
    if (!resolve_macro_path(macro_path, base ? base->path : path, resolved)) {
        point_at_app(path);
        return false;
    }
    store(path, resolved);
    return true;
}

bool FOLDER::set(const char* macro_path, bool create) {
    std::string resolved;
    if (!resolve_macro_path(macro_path, path, resolved) ||
        (create ? !make_directories(resolved) : !is_directory(resolved))) {
        point_at_app(path);
        return false;
    }
    store(path, resolved);
    return true;
}

bool FOLDER::set_existing_path(const char* absolute_path) {
    std::string resolved;
    if (!normalize_absolute(absolute_path, resolved) || !is_directory(resolved)) return false;
    store(path, resolved);
    return true;
}

bool FOLDER::set_to_drive(int32_t index) {
    const char* root = get_logical_drive_name(index);
    return root && set_existing_path(root);
}

bool FOLDER::enter(const char* name, bool create) {
    if (!name || !*name) return false;
    std::string current(path);
    bool entered = false;
    for (const std::string& piece : split_parts(name)) {
        if (piece == ".") continue;
        if (piece == "..") return false; // a sub-folder name never leaves the folder
        std::string part = disk_name(piece.c_str());
        std::string next = current;
        if (!append_part(next, part)) return false;
        if (!is_directory(next)) {
            std::string found;
            if (create) {
                if (mkdir(next.c_str(), 0777) != 0 && !is_directory(next)) return false;
            } else if (find_case_blind(current, part, found) && append_part(current, found) &&
                       is_directory(current)) {
                next = current;
            } else {
                return false;
            }
        }
        current = next;
        entered = true;
    }
    if (!entered) return false;
    store(path, current);
    return true;
}

void FOLDER::go_up() {
    std::string current(path);
    drop_last_part(current);
    store(path, current);
}

bool FOLDER::go_to_parent() {
    std::string current(path);
    if (current == "/") return false;
    drop_last_part(current);
    if (!is_directory(current)) return false;
    store(path, current);
    return true;
}

const char* FOLDER::file_path(const char* name) const {
    static thread_local char buffer[FOLDER_PATH_SIZE * 2];
    std::string joined = name && *name ? join_name(path, name) : std::string(path);
    size_t length = joined.size() < sizeof buffer ? joined.size() : sizeof buffer - 1;
    std::memcpy(buffer, joined.data(), length);
    buffer[length] = 0;
    return buffer;
}

bool FOLDER::file_exists(const char* name) const {
    if (!name || !*name) return false;
    return entry_exists(resolve_for_reading(path, name));
}

bool FOLDER::folder_exists(const char* name) const {
    if (!name || !*name) return false;
    return is_directory(resolve_for_reading(path, name));
}

bool FOLDER::delete_file(const char* name) const {
    if (!name || !*name) return false;
    if (injected_fault()) return false;
    return unlink(join_name(path, name).c_str()) == 0;
}

bool FOLDER::move_file(const char* name, const FOLDER& target, const char* new_name) const {
    if (!name || !*name) return false;
    if (injected_fault()) return false;
    std::string from = resolve_for_reading(path, name);
    std::string to = join_name(target.path, new_name && *new_name ? new_name : name);
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EINVAL || errno == ENOSYS) {
        // A file system without the no-replace flag.
        struct stat info;
        if (lstat(to.c_str(), &info) == 0) {
            errno = EEXIST;
            return false;
        }
        if (rename(from.c_str(), to.c_str()) == 0) return true;
    }
    if (errno != EXDEV) return false;
    // Across file systems a file is copied and the original removed.
    struct stat info;
    if (lstat(to.c_str(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    if (!copy_file_contents(from, to, true)) return false;
    if (unlink(from.c_str()) != 0) {
        unlink(to.c_str());
        return false;
    }
    return true;
}

bool FOLDER::copy_file_to(const char* name, const FOLDER& target, const char* new_name) const {
    if (!name || !*name) return false;
    if (injected_fault()) return false;
    std::string from = resolve_for_reading(path, name);
    std::string to = join_name(target.path, new_name && *new_name ? new_name : name);
    return copy_file_contents(from, to, true);
}

bool FOLDER::file_modification_time(const char* name, int64_t* seconds) const {
    struct stat info;
    if (!name || !*name || stat(resolve_for_reading(path, name).c_str(), &info) != 0) return false;
    if (seconds) *seconds = int64_t(info.st_mtime);
    return true;
}

DATA_FILE* FOLDER::open_data_file(const char* name, int32_t mode, int32_t byte_order, bool gzip) const {
    if (!name || !*name) return nullptr;
    std::string full = mode == DATA_FILE_WRITE ? join_name(path, name) : resolve_for_reading(path, name);
    return DATA_FILE::open(full.c_str(), mode, byte_order, gzip);
}

FILE* FOLDER::fopen(const char* name, const char* mode) const {
    if (!name || !*name || !mode) return nullptr;
    char clean[16];
    size_t n = 0;
    for (const char* p = mode; *p && n + 1 < sizeof clean; ++p)
        if (*p != 't') clean[n++] = *p;
    clean[n] = 0;
    bool reading = clean[0] == 'r';
    std::string full = reading ? resolve_for_reading(path, name) : join_name(path, name);
    return ::fopen(full.c_str(), clean);
}

void FOLDER::copy_path(char* out) const {
    std::memcpy(out, path, FOLDER_PATH_SIZE);
}

void FOLDER::get_macro_path(char* out, int32_t out_size) const {
    if (!out || out_size <= 0) return;
    std::vector<std::string> names, paths;
    macro_candidates(names, paths);
    size_t own = std::strlen(path);
    int32_t best = -1;
    size_t best_length = 0;
    for (int32_t i = 0; i < int32_t(names.size()); ++i) {
        const std::string& folder = paths[i];
        if (folder.empty() || folder.size() > own || std::memcmp(path, folder.data(), folder.size()) != 0)
            continue;
        bool boundary = folder.size() == own || path[folder.size()] == '/' || folder == "/";
        if (!boundary || (best >= 0 && folder.size() <= best_length)) continue;
        best = i;
        best_length = folder.size();
    }
    std::string text;
    if (best < 0) {
        text = path;
    } else {
        const char* rest = path + best_length;
        text = names[best];
        if (paths[best] == "/") text += "/";
        text += rest;
    }
    size_t length = text.size() < size_t(out_size) ? text.size() : size_t(out_size) - 1;
    std::memcpy(out, text.data(), length);
    out[length] = 0;
}

bool FOLDER::relative_path_to(const FOLDER& other, char* out, int32_t out_size) const {
    return relative_path_to(*this, other, out, out_size);
}

bool FOLDER::relative_path_to(const FOLDER& from, const FOLDER& to, char* out, int32_t out_size) {
    if (!out || out_size <= 0) return false;
    std::vector<std::string> from_parts = split_parts(from.path);
    std::vector<std::string> to_parts = split_parts(to.path);
    int32_t from_count = int32_t(from_parts.size()), to_count = int32_t(to_parts.size());
    int32_t common = 0;
    while (common < from_count && common < to_count && from_parts[common] == to_parts[common])
        ++common;
    std::string text;
    if (common == from_count && common == to_count) {
        text.clear();
    } else {
        if (common == from_count) {
            text = "$HERE/";
        } else {
            for (int32_t i = common; i < from_count; ++i)
                text += "../";
        }
        for (int32_t i = common; i < to_count; ++i)
            text += to_parts[i] + "/";
    }
    if (text.size() >= size_t(out_size)) {
        out[0] = 0;
        return false;
    }
    std::memcpy(out, text.c_str(), text.size() + 1);
    return true;
}

bool FOLDER::same_path(const FOLDER& other) const {
    return equal_nocase(path, other.path);
}

bool FOLDER::get_from_data_device(DATA_DEVICE& device) {
    uint8_t marker = 0;
    char stored[FOLDER_PATH_SIZE];
    if (!device.read_byte(marker) || !device.read_block(stored, FOLDER_PATH_SIZE)) return false;
    stored[FOLDER_PATH_SIZE - 1] = 0;
    if (marker == FOLDER_RECORD_MACRO_FORM) {
        set(stored); // an unknown macro leaves the folder at $APP
    } else if (stored[0] == '/' || stored[0] == '\\') {
        copy_with_slashes(stored, path, FOLDER_PATH_SIZE);
    } else {
        // Empty, or a relative or drive path of another system: nothing to point at here.
        point_at_app(path);
    }
    return true;
}

bool FOLDER::put_to_data_device(DATA_DEVICE& device) {
    char stored[FOLDER_PATH_SIZE];
    std::memset(stored, 0, sizeof stored);
    get_macro_path(stored, FOLDER_PATH_SIZE);
    uint8_t marker = stored[0] == '$' ? FOLDER_RECORD_MACRO_FORM : 0;
    return device.write_byte(marker) && device.write_block(stored, FOLDER_PATH_SIZE);
}
