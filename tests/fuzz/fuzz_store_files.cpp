// Feeds arbitrary bytes as one record file of a game to the loader of its collection: the first
// byte picks the file (players, scouting sets, offers, trades, messages, human managers, names,
// teams, parks, weather, coaches) and,
// with its top bit, the oldest layout without headers. Whatever the loader answers, every count it read must
// have been checked against the file before anything was made, and the collection must clear again.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "folder.h"
#include "fuzz_game_root.h"
#include "world.h"

namespace {

DATABASE& game() {
    static DATABASE* database = [] {
        fuzz_support::set_up_game_root();
        auto* db = new DATABASE("fuzz.lg");
        if (!db->create_folder_tree()) std::abort();
        db->world = new WORLD(db);
        db->world->current_date = CALENDAR_DATE(1, 6, 2015);
        return db;
    }();
    return *database;
}

const char* const files[] = {"players.dat",  "scouting.dat",       "offers.dat", "trades.dat",
                             "messages.dat", "human_managers.dat", "names.dat",  "teams.dat",
                             "parks.dat",    "weather.dat",        "coaches.dat"};
constexpr int32_t file_count = int32_t(sizeof files / sizeof files[0]);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 1 << 16) return 0;
    DATABASE& db = game();
    const int32_t which = (data[0] & 0x7f) % file_count;
    FILE* file = db.game_folder->fopen(files[which], "wb");
    if (!file) std::abort();
    std::fputc(0, file); // the order byte
    std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);
    db.game_folder->delete_file("retired.dat");
    set_current_data_versions();
    world_data_version = (data[0] & 0x80) ? 4 : CURRENT_WORLD_DATA_VERSION;
    switch (which) {
    case 0:
        db.load_players();
        db.clear_players();
        break;
    case 1:
        db.load_scouting_sets();
        db.clear_scouting_sets();
        break;
    case 2:
        db.load_contract_offers();
        db.clear_contract_offers();
        break;
    case 3:
        db.load_trades();
        db.clear_trades();
        break;
    case 4:
        db.load_messages();
        db.clear_messages();
        // A damaged file is kept aside under this name.
        db.game_folder->delete_file("messages.dat.damaged");
        break;
    case 5:
        db.load_human_managers();
        db.clear_human_managers();
        break;
    case 6:
        db.load_names();
        db.clear_names();
        break;
    case 7:
        db.load_teams();
        db.clear_teams();
        break;
    case 8:
        db.load_parks();
        db.clear_parks();
        break;
    case 10:
        db.load_coaches();
        db.clear_coaches();
        break;
    default:
        db.load_weather();
        db.clear_weather();
        break;
    }
    db.game_folder->delete_file(files[which]);
    return 0;
}
