#include "account_files.h"

#include "config_file.h"
#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "message_boxes.h"
#include "record_file.h"
#include "secret_text.h"
#include "trace_log.h"
#include "world.h"

bool current_manager_is_commissioner = false;

namespace {

constexpr const char* save_label = "save_accounts_data";
constexpr const char* load_label = "load_accounts_data";
// The text every file starts with; a file scrambled under another key does not give it back.
constexpr const char* key_check_text = "ZbOk";
constexpr const char* key_suffix = "q7Rv2KxW9m";
constexpr const char* default_commish_key = "Hm4tPz8QaLw2Xc6NbV1s";
constexpr const char* default_gms_key = "Ty5kEr9WqZ3uMd7FgJ2p";

struct ROLE_FILE {
    const char* file_name;
    const char* key_name;
    const char* default_key;
    int32_t* data_version;
    int32_t current_version;
    int32_t first_version_with_world_key;
};

const ROLE_FILE& role_file(uint8_t role) {
    static const ROLE_FILE commish = {
        ACCOUNTS_COMMISH_FILE, "key_commish", default_commish_key, &accounts_commish_data_version, 4, 4};
    static const ROLE_FILE gms = {ACCOUNTS_GMS_FILE,          "key_gms", default_gms_key,
                                  &accounts_gms_data_version, 2,         2};
    return role == ACCOUNT_ROLE_COMMISSIONER ? commish : gms;
}

// The role key of db.cfg (a default written there first when it is empty) and the fixed suffix.
QELM_STRING file_key(DATABASE& database, const ROLE_FILE& file) {
    QELM_STRING role_key;
    if (database.settings_file) database.settings_file->read_string(file.key_name, role_key);
    role_key.trim();
    if (role_key.is_empty()) {
        role_key.assign(file.default_key);
        if (database.settings_file) database.settings_file->write_string(file.key_name, role_key);
    }
    role_key.append(key_suffix);
    return role_key;
}

bool write_scrambled(DATA_DEVICE& device, const QELM_STRING& text, const QELM_STRING& key) {
    QELM_STRING scrambled(UTILITY_FUNCTIONS::get_encrypted_string(text.c_str(), key.c_str()));
    return scrambled.put_to_data_device(device);
}

bool read_scrambled(DATA_DEVICE& device, QELM_STRING& text, const QELM_STRING& key) {
    QELM_STRING scrambled;
    if (!scrambled.get_from_data_device(device)) return false;
    text.assign(UTILITY_FUNCTIONS::get_decrypted_string(scrambled.c_str(), key.c_str()));
    return true;
}

bool write_connection(DATA_DEVICE& device, const ACCOUNT_CONNECTION& connection, const QELM_STRING& key) {
    for (const QELM_STRING& text : connection.texts)
        if (!write_scrambled(device, text, key)) return false;
    for (int32_t value : connection.values)
        if (!device.write_int(value)) return false;
    for (uint8_t flag : connection.switches)
        if (!device.write_byte(flag)) return false;
    return device.write_int(ACCOUNT_GROUP_END);
}

bool read_group_end(DATA_DEVICE& device) {
    int32_t marker = 0;
    return device.read_int(marker) && marker == ACCOUNT_GROUP_END;
}

bool read_connection(DATA_DEVICE& device, ACCOUNT_CONNECTION& connection, const QELM_STRING& key) {
    for (QELM_STRING& text : connection.texts)
        if (!read_scrambled(device, text, key)) return false;
    for (int32_t& value : connection.values)
        if (!device.read_int(value)) return false;
    for (uint8_t& flag : connection.switches)
        if (!device.read_byte(flag)) return false;
    return read_group_end(device);
}

bool write_records(DATA_DEVICE& device, uint8_t role, const WORLD& world, const QELM_STRING& key) {
    ONLINE_LEAGUE_ACCOUNTS& accounts = online_league_accounts();
    if (!write_scrambled(device, QELM_STRING(key_check_text), key) ||
        !write_scrambled(device, world.world_id, key))
        return false;
    if (role != ACCOUNT_ROLE_COMMISSIONER)
        return write_connection(device, accounts.general_managers[0], key) &&
               write_connection(device, accounts.general_managers[1], key);
    if (!write_connection(device, accounts.commissioner[0], key) ||
        !write_connection(device, accounts.commissioner[1], key))
        return false;
    for (const QELM_STRING& text : accounts.email.texts)
        if (!write_scrambled(device, text, key)) return false;
    if (!device.write_int(accounts.email.port) || !device.write_byte(accounts.email.flag) ||
        !device.write_int(ACCOUNT_GROUP_END))
        return false;
    for (const QELM_STRING& text : accounts.further)
        if (!write_scrambled(device, text, key)) return false;
    return device.write_int(ACCOUNT_GROUP_END);
}

bool read_records(DATA_DEVICE& device, uint8_t role, int32_t version, DATABASE& database,
                  const QELM_STRING& key) {
    const ROLE_FILE& file = role_file(role);
    ONLINE_LEAGUE_ACCOUNTS& accounts = online_league_accounts();
    QELM_STRING check;
    if (!read_scrambled(device, check, key) || !check.equals(key_check_text)) return false;
    if (version >= file.first_version_with_world_key) {
        QELM_STRING world_key;
        if (!read_scrambled(device, world_key, key)) return false;
        if (!database.world || !world_key.equals(database.world->world_id.c_str())) {
            trace_log("Incorrect file key!", load_label);
            return false;
        }
    }
    if (role != ACCOUNT_ROLE_COMMISSIONER) {
        if (!read_connection(device, accounts.general_managers[0], key)) return false;
        if (accounts.general_managers[0].texts[4].is_empty())
            accounts.general_managers[0].texts[4] = database.folder_name;
        return read_connection(device, accounts.general_managers[1], key);
    }
    if (!read_connection(device, accounts.commissioner[0], key) ||
        !read_connection(device, accounts.commissioner[1], key))
        return false;
    for (QELM_STRING& text : accounts.email.texts)
        if (!read_scrambled(device, text, key)) return false;
    if (!device.read_int(accounts.email.port) || !device.read_byte(accounts.email.flag) ||
        !read_group_end(device))
        return false;
    if (accounts.email.port < 1) accounts.email.port = 25;
    if (version < 2) return true;
    for (int32_t i = 0; i < 8; ++i) {
        // Data version 2 did not store the seventh text yet.
        if (version == 2 && i == 6) continue;
        if (!read_scrambled(device, accounts.further[i], key)) return false;
    }
    return read_group_end(device);
}

} // namespace

ONLINE_LEAGUE_ACCOUNTS& online_league_accounts() {
    static ONLINE_LEAGUE_ACCOUNTS accounts;
    return accounts;
}

bool DATABASE::save_accounts_data(uint8_t role, uint8_t forced) {
    if (!forced && !current_manager_is_commissioner) return false;
    const FOLDER* settings = folders[DB_FOLDER_SETTINGS];
    if (!settings || !world) return false;
    const ROLE_FILE& file = role_file(role);
    QELM_STRING key = file_key(*this, file);
    DATA_FILE* data =
        settings->open_data_file(file.file_name, DATA_FILE_WRITE, DATA_FILE_ORDER_HEADER, false);
    if (!data) return false;
    *file.data_version = file.current_version;
    if (!write_dat_file_header(data, file.file_name, file.current_version, 0, &world->current_date)) {
        trace_log("Could not write file header!", save_label);
        close_data_file(&data);
        return false;
    }
    bool ok = write_records(*data, role, *world, key);
    ok = close_data_file(&data) && ok;
    return ok;
}

bool DATABASE::load_accounts_file(uint8_t role) {
    if (world && world->service_registered && !current_manager_is_commissioner) return true;
    if (role == ACCOUNT_ROLE_COMMISSIONER && !current_manager_is_commissioner) return true;
    const FOLDER* settings = folders[DB_FOLDER_SETTINGS];
    const ROLE_FILE& file = role_file(role);
    if (!settings || !settings->file_exists(file.file_name)) return true;
    DATA_FILE* data = settings->open_data_file(file.file_name, DATA_FILE_READ, DATA_FILE_ORDER_HEADER, false);
    if (!data) return true;
    QELM_STRING key = file_key(*this, file);
    if (data->length() == 0) {
        trace_log("Could not load file. It exists but does not contain any data (file size = 0 bytes).",
                  load_label);
        close_data_file(&data);
        return true;
    }
    int32_t version = -1, count = 0;
    if (!read_dat_file_header(data, file.file_name, &version, &count, nullptr)) {
        trace_log("Could not read file header!", load_label);
        close_data_file(&data);
        return false;
    }
    *file.data_version = version;
    bool ok = read_records(*data, role, version, *this, key);
    close_data_file(&data);
    return ok;
}

void DATABASE::load_accounts_data() {
    struct STEP {
        uint8_t role;
        const char* success;
        const char* failure;
        const char* message;
    };
    const STEP steps[] = {
        {ACCOUNT_ROLE_COMMISSIONER, "Successfully loaded commish accounts data",
         "Could not load commish accounts data",
         "Could not load the local commish accounts data file! You might need to delete the file manually. "
         "It's in "
         "the saved game folder, sub folder /settings and the file name is accountsdata_commish.dat."},
        {ACCOUNT_ROLE_GENERAL_MANAGERS, "Successfully loaded GM accounts data",
         "Could not load GM accounts data",
         "Could not load the local GM accounts data file! You might need to delete the file manually. It's "
         "in the "
         "saved game folder, sub folder /settings and the file name is accountsdata_gms.dat."},
    };
    for (const STEP& step : steps) {
        if (load_accounts_file(step.role)) {
            trace_log(step.success, load_label);
        } else {
            trace_log(step.failure, load_label);
            error_msgbox(step.message, nullptr);
        }
    }
}
