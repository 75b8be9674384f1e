// Copying and deleting whole folder trees. Neither walk follows a symbolic link: a link is
// deleted as itself, and a copy leaves it out, so nothing outside the tree is read or removed.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "folder.h"
#include "folder_internal.h"
#include "trace_log.h"

using namespace folder_detail;

namespace {

FOLDER_PROGRESS_HOOK progress_hook = nullptr;
FOLDER_MESSAGE_HOOK message_hook = nullptr;

std::vector<std::string> entry_names(int folder_fd) {
    std::vector<std::string> names;
    int listing_fd = dup(folder_fd);
    if (listing_fd < 0) return names;
    DIR* handle = fdopendir(listing_fd);
    if (!handle) {
        close(listing_fd);
        return names;
    }
    while (struct dirent* entry = readdir(handle))
        if (std::strcmp(entry->d_name, ".") && std::strcmp(entry->d_name, ".."))
            names.push_back(entry->d_name);
    closedir(handle);
    std::sort(names.begin(), names.end()); // the same order on every file system
    return names;
}

// Empties the folder `name` of `parent_fd` and removes it.
bool remove_tree_at(int parent_fd, const char* name, DELETE_TREE_COUNTS& counts) {
    int fd = openat(parent_fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        ++counts.folders_failed;
        return false;
    }
    for (const std::string& entry : entry_names(fd)) {
        struct stat info;
        if (fstatat(fd, entry.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (S_ISDIR(info.st_mode)) {
            remove_tree_at(fd, entry.c_str(), counts);
        } else if (injected_fault() || unlinkat(fd, entry.c_str(), 0) != 0) {
            ++counts.files_failed;
        } else {
            ++counts.files_deleted;
        }
    }
    close(fd);
    if (injected_fault() || unlinkat(parent_fd, name, AT_REMOVEDIR) != 0) {
        ++counts.folders_failed;
        return false;
    }
    return true;
}

bool plain_name(const char* name) {
    return name && *name && !std::strchr(name, '/') && !std::strchr(name, '\\') && std::strcmp(name, ".") &&
           std::strcmp(name, "..");
}

struct COPY_STATE {
    bool overwrite;
    bool show_progress;
    bool failed = false;
    bool cancelled = false;
};

void copy_failure(COPY_STATE& state, const char* text, const std::string& path) {
    state.failed = true;
    trace("copy_tree", text, path.c_str());
}

void copy_folder(const std::string& from, const std::string& to, COPY_STATE& state) {
    if (state.show_progress && progress_hook) {
        std::string text = std::string("Copying folder '") + path_file_part(from.c_str()) + "'...";
        if (!progress_hook(text.c_str())) {
            state.cancelled = true;
            trace("copy_tree", "User canceled operation");
            return;
        }
    }
    int fd = open(from.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        copy_failure(state, "could not read folder", from);
        return;
    }
    std::vector<std::string> names = entry_names(fd);
    close(fd);
    for (const std::string& name : names) {
        if (state.cancelled) return;
        std::string source = from + "/" + name;
        std::string target = to + "/" + name;
        struct stat info, existing;
        if (lstat(source.c_str(), &info) != 0) {
            copy_failure(state, "could not read", source);
            continue;
        }
        bool target_exists = lstat(target.c_str(), &existing) == 0;
        if (S_ISLNK(info.st_mode)) {
            trace("copy_tree", "skipped symbolic link", source.c_str());
        } else if (S_ISDIR(info.st_mode)) {
            if (target_exists && !S_ISDIR(existing.st_mode)) {
                copy_failure(state, "could not create folder", target);
            } else if (!target_exists && mkdir(target.c_str(), 0777) != 0) {
                copy_failure(state, "could not create folder", target);
            } else {
                copy_folder(source, target, state);
            }
        } else if (S_ISREG(info.st_mode)) {
            if (target_exists && !state.overwrite) continue;
            if (injected_fault() || !copy_file_contents(source, target, false))
                copy_failure(state, "could not copy file", source);
        } else {
            trace("copy_tree", "skipped special file", source.c_str());
        }
    }
}

} // namespace

void set_folder_progress_hook(FOLDER_PROGRESS_HOOK hook) {
    progress_hook = hook;
}

void set_folder_message_hook(FOLDER_MESSAGE_HOOK hook) {
    message_hook = hook;
}

int32_t copy_tree(const FOLDER& source, const FOLDER& target, bool overwrite, bool show_progress) {
    struct stat info;
    if (lstat(source.path, &info) != 0 || !S_ISDIR(info.st_mode)) {
        trace("copy_tree", "could not read folder", source.path);
        return COPY_TREE_FAILED;
    }
    if (!make_directories(target.path)) {
        trace("copy_tree", "could not create folder", target.path);
        return COPY_TREE_FAILED;
    }
    COPY_STATE state{overwrite, show_progress};
    copy_folder(source.path, target.path, state);
    if (state.cancelled) return COPY_TREE_CANCELLED;
    return state.failed ? COPY_TREE_PARTIAL : COPY_TREE_OK;
}

bool delete_tree(const FOLDER& folder, const char* name, DELETE_TREE_COUNTS* counts) {
    DELETE_TREE_COUNTS local{0, 0, 0};
    DELETE_TREE_COUNTS& tally = counts ? *counts : local;
    tally = {0, 0, 0};
    if (!plain_name(name)) return false;
    int parent_fd = open(folder.path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent_fd < 0) return errno == ENOENT;
    std::string disk = disk_name(name);
    struct stat info;
    bool gone;
    if (fstatat(parent_fd, disk.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        gone = errno == ENOENT;
    } else if (!S_ISDIR(info.st_mode)) {
        // A link or a file in the place of the folder goes as itself.
        gone = !injected_fault() && unlinkat(parent_fd, disk.c_str(), 0) == 0;
        gone ? ++tally.files_deleted : ++tally.files_failed;
    } else {
        gone = remove_tree_at(parent_fd, disk.c_str(), tally);
    }
    close(parent_fd);
    return gone && tally.folders_failed == 0;
}

bool delete_tree_with_summary(const char* name, const FOLDER& folder, bool quiet) {
    DELETE_TREE_COUNTS counts{0, 0, 0};
    bool gone = delete_tree(folder, name, &counts);
    if (!quiet) {
        char text[256];
        int length = std::snprintf(text, sizeof text, "Deleted %d files.", counts.files_deleted);
        if (counts.files_failed > 0)
            length += std::snprintf(text + length, sizeof text - size_t(length),
                                    " %d files could not be deleted.", counts.files_failed);
        if (counts.folders_failed > 0)
            std::snprintf(text + length, sizeof text - size_t(length), " %d folders could not be deleted.",
                          counts.folders_failed);
        const char* title = counts.files_failed > 0 || counts.folders_failed > 0 ? "Attention" : "Success";
        if (message_hook) {
            message_hook(title, text);
        } else {
            trace_log(text, title);
            show_system_box(SYSTEM_BOX_INFO, title, text);
        }
    }
    return gone;
}

bool delete_subfolder(bool silent, bool, const FOLDER& folder, const char* name) {
    return delete_tree_with_summary(name, folder, silent);
}
