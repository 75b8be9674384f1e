#include "game_fixture.h"

#include <cstdlib>

#include "data_file.h"
#include "data_versions.h"
#include "folder.h"
#include "human_manager.h"
#include "record_file.h"
#include "world.h"

namespace game_fixture {

namespace {

int32_t first_version = 3;
int32_t second_version = 3;

void delete_record(void* item) {
    delete static_cast<FIXTURE_RECORD*>(item);
}

DATA_DEVICE_CLIENT* create_record() {
    return new FIXTURE_RECORD;
}

const COLLECTION_FILE first_kind = {"names.dat", "load_names", "Loading names", &first_version,
                                    3,           false,        create_record};
const COLLECTION_FILE second_kind = {"teams.dat", "load_teams", "Loading teams", &second_version,
                                     3,           false,        create_record};

bool save_first(DATABASE& database) {
    return save_collection_file(database, first_kind, first_list());
}
bool load_first(DATABASE& database) {
    return load_collection_file(database, first_kind, first_list());
}
void clear_first(DATABASE&) {
    first_list().free_all();
}
bool save_second(DATABASE& database) {
    return save_collection_file(database, second_kind, second_list());
}
bool load_second(DATABASE& database) {
    return load_collection_file(database, second_kind, second_list());
}
void clear_second(DATABASE&) {
    second_list().free_all();
}

SCRIPTED_BOXES* g_boxes = nullptr;

} // namespace

bool FIXTURE_RECORD::get_from_data_device(DATA_DEVICE& device) {
    return device.read_int(id) && device.read_int(generation) && payload.get_from_data_device(device);
}

bool FIXTURE_RECORD::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(id) && device.write_int(generation) && payload.put_to_data_device(device);
}

PTRARRAY& first_list() {
    static PTRARRAY list(100, 100, delete_record);
    return list;
}

PTRARRAY& second_list() {
    static PTRARRAY list(100, 100, delete_record);
    return list;
}

INSTALLED_COLLECTIONS::INSTALLED_COLLECTIONS() {
    const DATABASE_COLLECTION_HANDLERS first{save_first, load_first, clear_first};
    const DATABASE_COLLECTION_HANDLERS second{save_second, load_second, clear_second};
    install_collection_handlers(DBC_NAMES, &first);
    install_collection_handlers(DBC_TEAMS, &second);
}

INSTALLED_COLLECTIONS::~INSTALLED_COLLECTIONS() {
    install_collection_handlers(DBC_NAMES, nullptr);
    install_collection_handlers(DBC_TEAMS, nullptr);
    first_list().free_all();
    second_list().free_all();
}

void fill_game(DATABASE& database, int32_t generation, int32_t records, int32_t payload_bytes) {
    if (!database.world) database.world = new WORLD(&database);
    CALENDAR_DATE date(1, 1, 2020);
    date.add_days(generation);
    database.world->current_date = date;
    for (PTRARRAY* list : {&first_list(), &second_list()}) {
        list->free_all();
        for (int32_t i = 0; i < records; ++i) {
            auto* record = new FIXTURE_RECORD;
            record->id = i + 1;
            record->generation = generation;
            record->payload = std::string(size_t(payload_bytes), char('a' + (generation + i) % 26)).c_str();
            list->add(record);
        }
    }
}

bool create_game(DATABASE& database, int32_t generation, int32_t records) {
    if (!database.create_folder_tree()) return false;
    fill_game(database, generation, records);
    // Every game has a manager; a game without one would get the default one when it is read.
    if (database.human_managers.get_length() == 0) database.add_human_manager(new HUMAN_MANAGER);
    database.loaded = 1;
    return database.save_database(0);
}

int32_t loaded_generation(const DATABASE& database) {
    if (!database.world) return -1;
    CALENDAR_DATE base(1, 1, 2020);
    int32_t generation = database.world->current_date.days_since(base);
    for (PTRARRAY* list : {&first_list(), &second_list()}) {
        if (list->get_length() == 0) return -1;
        for (int32_t i = 0; i < list->get_length(); ++i)
            if (list->get_as<FIXTURE_RECORD>(i)->generation != generation) return -1;
    }
    return generation;
}

int32_t games_in_progress_generation(const FOLDER& game) {
    DATA_FILE* file = game.open_data_file("games_in_progress.dat", DATA_FILE_READ, DATA_FILE_ORDER_HEADER);
    if (!file) return -1;
    DAT_FILE_HEADER_FIELDS header;
    int32_t count = -1;
    bool whole = read_dat_file_header_fields(*file, header) && header.end_marker == DAT_FILE_END_MARKER &&
                 file->read_int(count) && count == 0 && file->remaining() == 0;
    close_data_file(&file);
    if (!whole) return -1;
    CALENDAR_DATE date(header.game_day, header.game_month, header.game_year);
    return date.days_since(CALENDAR_DATE(1, 1, 2020));
}

std::string without_write_time(std::string bytes) {
    if (bytes.size() > 111) bytes.replace(1 + 86, 24, 24, '\0');
    return bytes;
}

std::string without_world_id(std::string world) {
    // The id is a text of length 68, the base64 form of a text that starts with the year ("20"
    // encodes as "MjA").
    constexpr size_t id_field = 4 + 68;
    const size_t id_at = world.find(std::string("\x44\0\0\0MjA", 7));
    if (id_at != std::string::npos && world.size() >= id_at + id_field) world.erase(id_at, id_field);
    return world;
}

std::map<std::string, std::string> dat_files(const FOLDER& folder) {
    std::map<std::string, std::string> files;
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    if (folder.list_entries(false, true, false, &entries, &count, ".dat", FOLDER_FILTER_ENDS_NOCASE)) {
        for (int32_t i = 0; i < count; ++i) {
            FILE* file = folder.fopen(entries[i].name, "rb");
            std::string bytes;
            if (file) {
                char buffer[4096];
                size_t got;
                while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
                    bytes.append(buffer, got);
                std::fclose(file);
            }
            files[entries[i].name] = bytes;
        }
    }
    std::free(entries);
    return files;
}

SCRIPTED_BOXES::SCRIPTED_BOXES(std::vector<int32_t> script) : answers(std::move(script)), previous(g_boxes) {
    g_boxes = this;
    set_msgbox_handler(answer);
}

SCRIPTED_BOXES::~SCRIPTED_BOXES() {
    g_boxes = previous;
    if (!g_boxes) set_msgbox_handler(nullptr);
}

int32_t SCRIPTED_BOXES::answer(const char* title, const char* text, int32_t kind, const char*,
                               const char* help_topic) {
    g_boxes->titles.emplace_back(title ? title : "");
    g_boxes->texts.emplace_back(text ? text : "");
    g_boxes->help_topics.emplace_back(help_topic ? help_topic : "");
    if (kind == MSGBOX_KIND_OK) return MSGBOX_OK;
    std::vector<int32_t>& script = g_boxes->answers;
    if (script.empty()) return msgbox_default_answer(kind);
    int32_t next = script.front();
    script.erase(script.begin());
    return next;
}

bool SCRIPTED_BOXES::asked(const char* help_topic) const {
    for (const std::string& topic : help_topics)
        if (topic == help_topic) return true;
    return false;
}

bool SCRIPTED_BOXES::shown_text(const char* text) const {
    for (const std::string& shown : texts)
        if (shown == text) return true;
    return false;
}

} // namespace game_fixture
