#include "local_user_file.h"
#include "local_user_profile.h"

#include "data_file.h"
#include "folder.h"
#include "standin_local_user.h"

void load_local_user() {
    FOLDER folder;
    if (!folder.set("$MYPREFDATA")) return;
    DATA_FILE* file = folder.open_data_file(LOCAL_USER_FILE_NAME, DATA_FILE_READ, DATA_FILE_ORDER_HEADER);
    if (!file) return;
    if (!local_user.get_from_data_device(*file)) file->failure = 1;
    close_data_file(&file);
    local_user.reset_cached_indices();
}

void save_local_user() {
    FOLDER folder;
    // On a first run the preference folder may not exist yet; the profile would be lost.
    if (!folder.set("$MYPREFDATA", true)) return;
    DATA_FILE* file = folder.open_data_file(LOCAL_USER_FILE_NAME, DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER);
    if (!file) return;
    if (!local_user.put_to_data_device(*file)) file->failure = 1;
    close_data_file(&file);
}

namespace {

void copy_local_user_profile(LOCAL_USER_PROFILE& profile) {
    profile.first_name = local_user.first_name;
    profile.last_name = local_user.last_name;
    profile.nation_id = local_user.nation_id;
    profile.date_of_birth = local_user.birth_date;
}

} // namespace

void install_local_user_profile_hook() {
    read_local_user_profile = copy_local_user_profile;
}
