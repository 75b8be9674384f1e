// The human managers of a game: "human_managers.dat", the current manager, and the default
// manager made from the local user's profile when a game has none.
#include <algorithm>

#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "database_stores.h"
#include "geography.h"
#include "human_manager.h"
#include "local_user_profile.h"
#include "random.h"
#include "trace_log.h"
#include "world.h"

namespace {

constexpr const char* load_label = "load_human_managers";
// A stored manager is far larger; one byte per record keeps the count honest.
constexpr int32_t smallest_manager_bytes = 1;

// The birth date of the default manager: the user's, moved by the years the world is past 2008,
// with a day that the moved month does not have set to 0.
CALENDAR_DATE default_birth_date(const CALENDAR_DATE& user_birth, int32_t world_year) {
    CALENDAR_DATE date = user_birth;
    date.year += std::max(0, world_year - 2008);
    if (date.day > days_in_month(date.month, date.year)) date.day = 0;
    return date;
}

} // namespace

void (*read_local_user_profile)(LOCAL_USER_PROFILE& profile) = nullptr;

void DATABASE::clear_human_managers() {
    current_human_manager = nullptr;
    human_managers.free_all();
}

HUMAN_MANAGER* DATABASE::make_default_human_manager() {
    auto* manager = new HUMAN_MANAGER;
    LOCAL_USER_PROFILE user;
    if (read_local_user_profile) read_local_user_profile(user);
    GEOGRAPHY* geography = world ? world->geography : nullptr;
    if (geography && user.nation_id != 0 && geography->find_nation(user.nation_id))
        manager->nation_id = user.nation_id;
    else if (geography)
        manager->nation_id = geography->get_usa_nation_id();
    manager->set_first_name(user.first_name.c_str());
    manager->set_last_name(user.last_name.c_str());
    const CALENDAR_DATE today = world ? world->current_date : CALENDAR_DATE();
    manager->date_of_birth = default_birth_date(user.date_of_birth, today.year);
    manager->age = uint16_t(manager->date_of_birth.years_until(today));
    manager->spare_flag = 1;
    manager->setup_pending = 0;
    manager->own_key = random_key_text().c_str();
    add_human_manager(manager);
    current_human_manager = manager;
    return manager;
}

bool DATABASE::load_human_managers() {
    clear_human_managers();
    trace_log("Loading human_managers", load_label);
    DATA_FILE* file = nullptr;
    int32_t count = 0;
    const STORE_OPEN opened =
        open_store_file(*this, "human_managers.dat", load_label, &human_manager_data_version,
                        smallest_manager_bytes, &file, &count);
    if (opened != STORE_OPEN_OK && opened != STORE_OPEN_MISSING) return false;
    if (opened == STORE_OPEN_OK) {
        // Shortlists name players and coaches of this game, which are loaded by now.
        const DATABASE* previous = human_manager_id_database;
        human_manager_id_database = this;
        bool ok = true;
        for (int32_t i = 0; ok && i < count; ++i) {
            auto* manager = new HUMAN_MANAGER;
            if (!manager->get_from_data_device(*file) || !human_managers.add(manager)) {
                delete manager;
                trace_log("Could not load record!", load_label);
                ok = false;
            }
        }
        human_manager_id_database = previous;
        close_data_file(&file);
        if (!ok) {
            clear_human_managers();
            return false;
        }
        settle_loaded_human_managers();
    }
    if (!current_human_manager) make_default_human_manager();
    update_current_league_and_team();
    return true;
}

bool DATABASE::save_human_managers() {
    DATA_FILE* file = open_record_file_for_writing("human_managers.dat");
    if (!file) return false;
    human_manager_data_version = CURRENT_HUMAN_MANAGER_VERSION;
    bool ok = write_record_file_header(*file, "human_managers.dat", CURRENT_HUMAN_MANAGER_VERSION,
                                       human_managers.get_length());
    for (int32_t i = 0; ok && i < human_managers.get_length(); ++i) {
        auto* manager = human_managers.get_as<HUMAN_MANAGER>(i);
        ok = manager && manager->put_to_data_device(*file);
    }
    if (!ok) file->failure = 1;
    return finish_record_file(&file) && ok;
}
