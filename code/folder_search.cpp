// Folder listings: the name filters, find_first / folder_find_next, list_entries and the walks
// that delete, rename or pick files by name.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "folder.h"
#include "folder_internal.h"
#include "qelm_string.h"

using namespace folder_detail;

class FOLDER_SEARCH {
public:
    std::string folder;
    std::vector<std::string> names; // disk names, sorted
    size_t next = 0;
    std::string filter;
    int32_t mode = 0;
    bool include_hidden = false;
    bool filter_folders = false;
};

namespace {

bool equal_bytes(const char* a, const char* b, size_t n, bool nocase) {
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (nocase ? fold_case(x) != fold_case(y) : x != y) return false;
    }
    return true;
}

// Listing order: without regard to case, as the original system lists, then by bytes.
bool listing_order(const std::string& a, const std::string& b) {
    char x[FOLDER_NAME_SIZE * 4], y[FOLDER_NAME_SIZE * 4];
    disk_name_to_text(a.c_str(), x, sizeof x);
    disk_name_to_text(b.c_str(), y, sizeof y);
    int order = compare_nocase(x, y);
    return order ? order < 0 : a < b;
}

void lower_text(std::string& text) {
    for (char& c : text)
        c = char(fold_case(static_cast<unsigned char>(c)));
}

// The plain files of a folder that pass a filter, in listing order (program names).
std::vector<std::string> plain_files(const FOLDER& folder, const char* filter, int32_t mode) {
    std::vector<std::string> files;
    FOLDER_SEARCH* search = folder.find_first(filter, true, mode, true);
    if (!search) return files;
    FOLDER_ENTRY* entry = static_cast<FOLDER_ENTRY*>(std::malloc(sizeof(FOLDER_ENTRY)));
    while (entry && folder_find_next(search, entry))
        if (!entry->is_folder) files.push_back(entry->name);
    std::free(entry);
    folder_find_close(search);
    return files;
}

} // namespace

bool name_passes_filter(const char* name, const char* filter, int32_t mode) {
    if (!filter || !*filter) return true;
    if (!name || mode < FOLDER_FILTER_ENDS || mode > FOLDER_FILTER_EQUALS_NOCASE) return false;
    bool nocase = mode & 1;
    size_t n = std::strlen(name), m = std::strlen(filter);
    switch (mode / 2) {
    case 0:
        return n >= m && equal_bytes(name + n - m, filter, m, nocase);
    case 1:
        return n >= m && equal_bytes(name, filter, m, nocase);
    case 2:
        for (size_t i = 0; i + m <= n; ++i)
            if (equal_bytes(name + i, filter, m, nocase)) return true;
        return false;
    default:
        return n == m && equal_bytes(name, filter, m, nocase);
    }
}

FOLDER_SEARCH* FOLDER::find_first(const char* filter, bool include_hidden, int32_t mode,
                                  bool filter_folders) const {
    DIR* handle = opendir(path);
    if (!handle) return nullptr;
    auto* search = new FOLDER_SEARCH;
    search->folder = path;
    while (struct dirent* entry = readdir(handle)) {
        if (!std::strcmp(entry->d_name, ".") || !std::strcmp(entry->d_name, "..")) continue;
        search->names.push_back(entry->d_name);
    }
    closedir(handle);
    std::sort(search->names.begin(), search->names.end(), listing_order);
    search->filter = filter ? filter : "";
    search->mode = mode;
    search->include_hidden = include_hidden;
    search->filter_folders = filter_folders;
    return search;
}

bool folder_find_next(FOLDER_SEARCH* search, FOLDER_ENTRY* entry) {
    if (!search || !entry) return false;
    while (search->next < search->names.size()) {
        const std::string& disk = search->names[search->next++];
        char text[FOLDER_NAME_SIZE * 4];
        if (!disk_name_to_text(disk.c_str(), text, sizeof text) || std::strlen(text) >= FOLDER_NAME_SIZE)
            continue;
        std::string full = search->folder + (search->folder == "/" ? "" : "/") + disk;
        struct stat link_info, info;
        if (lstat(full.c_str(), &link_info) != 0) continue; // removed since the listing
        bool is_link = S_ISLNK(link_info.st_mode);
        if (!is_link || stat(full.c_str(), &info) != 0) info = link_info;
        bool hidden = text[0] == '.';
        if (hidden && !search->include_hidden) continue;
        bool is_folder = S_ISDIR(info.st_mode);
        if ((!is_folder || search->filter_folders) &&
            !name_passes_filter(text, search->filter.c_str(), search->mode))
            continue;
        size_t folder_length = std::min(search->folder.size(), size_t(FOLDER_PATH_SIZE - 1));
        std::memcpy(entry->folder, search->folder.data(), folder_length);
        entry->folder[folder_length] = 0;
        std::strcpy(entry->name, text);
        entry->is_folder = is_folder;
        entry->hidden = hidden;
        entry->attributes = 0;
        if (!(info.st_mode & S_IWUSR)) entry->attributes |= FOLDER_ATTRIBUTE_READ_ONLY;
        if (hidden) entry->attributes |= FOLDER_ATTRIBUTE_HIDDEN;
        if (is_folder) entry->attributes |= FOLDER_ATTRIBUTE_DIRECTORY;
        if (is_link) entry->attributes |= FOLDER_ATTRIBUTE_LINK;
        if (!entry->attributes) entry->attributes = FOLDER_ATTRIBUTE_NORMAL;
        entry->size = is_folder ? 0 : int64_t(info.st_size);
        entry->modified = int64_t(info.st_mtime);
        return true;
    }
    return false;
}

void folder_find_close(FOLDER_SEARCH* search) {
    delete search;
}

bool FOLDER::list_entries(bool folders, bool include_hidden, bool append, FOLDER_ENTRY** entries,
                          int32_t* count, const char* pattern, int32_t mode, int32_t initial_room,
                          int32_t growth_step) const {
    if (!entries || !count) return false;
    if (!append || !*entries || *count < 0) *count = 0;
    FOLDER_SEARCH* search = find_first(pattern, include_hidden, mode, folders);
    if (!search) return false;
    if (initial_room < 1) initial_room = 1;
    if (growth_step < 1) growth_step = 1;
    // The caller's array may be of any size: the first addition sizes it, later ones grow it.
    int32_t capacity = -1;
    FOLDER_ENTRY entry;
    bool ok = true;
    while (folder_find_next(search, &entry)) {
        if (bool(entry.is_folder) != folders) continue;
        if (capacity < 0 || *count >= capacity) {
            int32_t wanted = initial_room;
            while (wanted < *count + 1)
                wanted += growth_step;
            auto* grown =
                static_cast<FOLDER_ENTRY*>(std::realloc(*entries, size_t(wanted) * sizeof(FOLDER_ENTRY)));
            if (!grown) {
                ok = false;
                break;
            }
            *entries = grown;
            capacity = wanted;
        }
        (*entries)[(*count)++] = entry;
    }
    folder_find_close(search);
    return ok;
}

const char* get_entry_size_text(const FOLDER_ENTRY* entry) {
    static thread_local char buffer[64];
    double size = entry ? double(entry->size) : 0.0;
    const char* unit = "b";
    if (size > 1073741824.0) {
        size /= 1073741824.0, unit = "G";
    } else if (size > 1048576.0) {
        size /= 1048576.0, unit = "M";
    } else if (size > 1024.0) {
        size /= 1024.0, unit = "k";
    }
    std::snprintf(buffer, sizeof buffer, "%.1lf %s", size, unit);
    return buffer;
}

bool delete_files_matching(const FOLDER& folder, const char* filter, int32_t mode) {
    FOLDER_SEARCH* probe = folder.find_first(nullptr, true, 0, false);
    if (!probe) return false;
    folder_find_close(probe);
    bool all = true;
    for (const std::string& name : plain_files(folder, filter, mode))
        if (!folder.delete_file(name.c_str())) all = false;
    return all;
}

bool rename_files_extension(const char* old_extension, const FOLDER& folder, const char* new_extension,
                            const char* filter, int32_t mode, bool overwrite) {
    if (!old_extension || !*old_extension || !new_extension || !*new_extension) return false;
    size_t old_length = std::strlen(old_extension);
    for (const std::string& name : plain_files(folder, filter, mode)) {
        size_t dot = name.rfind('.');
        if (dot == std::string::npos || !equal_nocase(name.c_str() + dot, old_extension)) continue;
        std::string renamed = name.substr(0, name.size() - old_length) + new_extension;
        if (folder.file_exists(renamed.c_str())) {
            if (!overwrite) continue;
            folder.delete_file(renamed.c_str());
        }
        if (!folder.move_file(name.c_str(), folder, renamed.c_str())) return false;
    }
    return true;
}

bool get_file_size(const FOLDER& folder, const char* name, int64_t* bytes) {
    struct stat info;
    if (!name || !*name || stat(resolve_for_reading(folder.path, name).c_str(), &info) != 0) return false;
    if (bytes) *bytes = int64_t(info.st_size);
    return true;
}

bool get_file_modification_time(const char* name, const FOLDER& folder, int64_t* seconds) {
    return folder.file_modification_time(name, seconds);
}

bool get_file_time(const char* name, const FOLDER& folder, int64_t* seconds) {
    return folder.file_modification_time(name, seconds);
}

void find_schedule_file(QELM_STRING& out, const FOLDER& folder, const char* prefix, const char* extension,
                        const char* previous) {
    out.assign("");
    if (!prefix || !*prefix) return;
    std::string lower_prefix(prefix);
    lower_text(lower_prefix);
    std::vector<std::string> kept;
    for (std::string name : plain_files(folder, extension, FOLDER_FILTER_ENDS_NOCASE)) {
        lower_text(name);
        if (name.compare(0, lower_prefix.size(), lower_prefix) == 0) kept.push_back(name);
    }
    if (kept.empty()) return;
    std::sort(kept.begin(), kept.end());
    std::string last(previous ? previous : "");
    lower_text(last);
    size_t chosen = 0;
    for (size_t i = 0; i < kept.size() && !last.empty(); ++i) {
        if (kept[i] == last) {
            chosen = (i + 1) % kept.size();
            break;
        }
    }
    out.assign(kept[chosen].c_str());
}
