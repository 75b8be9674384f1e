#include "database_data_folder.h"

#include "folder.h"

namespace {

// The user's copy first: a file he edits there takes the place of the shipped one.
constexpr const char* data_bases[] = {"$MYCUSTDATA", "$APP"};

} // namespace

bool find_database_data_file(const FOLDER* custom_database_folder, const char* file_name, FOLDER& found) {
    if (!file_name || !*file_name) return false;
    if (custom_database_folder && custom_database_folder->file_exists(file_name)) {
        found = *custom_database_folder;
        return true;
    }
    for (const char* base : data_bases) {
        FOLDER folder;
        if (folder.set(base) && folder.enter("database", false) && folder.file_exists(file_name)) {
            found = folder;
            return true;
        }
    }
    return false;
}

bool find_database_data_folder(const FOLDER* custom_database_folder, const char* sub_folder, FOLDER& found) {
    if (!sub_folder || !*sub_folder) return false;
    if (custom_database_folder) {
        FOLDER folder = *custom_database_folder;
        if (folder.enter(sub_folder, false)) {
            found = folder;
            return true;
        }
    }
    for (const char* base : data_bases) {
        FOLDER folder;
        if (folder.set(base) && folder.enter("database", false) && folder.enter(sub_folder, false)) {
            found = folder;
            return true;
        }
    }
    return false;
}
