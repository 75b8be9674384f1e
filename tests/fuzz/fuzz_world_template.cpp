// Feeds arbitrary bytes as a world template (after a valid version) to the template loader of a
// small game: the first byte picks a league selection and whether the game's world already has a
// league (merge) or not (replace). Whatever the loader answers, it must not crash, and everything
// it added must release again.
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
#include "geography.h"
#include "league.h"
#include "names_database.h"
#include "nation.h"
#include "player.h"
#include "school_weather.h"
#include "team.h"
#include "world.h"
#include "world_geography_file.h"
#include "world_template.h"

namespace {

DATABASE& game() {
    static DATABASE* database = [] {
        fuzz_support::set_up_game_root();
        install_world_geography_hooks();
        keep_it_real_setting = true; // no nickname files
        auto* made = new DATABASE("fuzz.lg");
        current_database = made; // the game the loaded records reach
        return made;
    }();
    return *database;
}

// A fresh world of one nation, so that the loader never has to build the base world.
void new_world(DATABASE& db) {
    delete db.world;
    db.world = new WORLD(&db);
    db.world->current_date = CALENDAR_DATE(1, 6, 2020);
    db.world->geography = new GEOGRAPHY;
    auto* nation = new NATION;
    nation->id = 1;
    nation->name.assign("Testland");
    nation->short_name.assign("Testland");
    if (!db.world->geography->add_nation(nation)) std::abort();
}

void release_added(DATABASE& db) {
    // The game owns what a template brought.
    db.clear_teams();
    db.clear_players();
    db.coaches.free_all();
    db.scouting_sets.free_all();
    db.parks.clear();
    db.weather.clear();
    game_names_database().clear_names();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 1 << 16) return 0;
    DATABASE& db = game();
    FOLDER folder;
    if (!folder.set("$MYCUSTDATA", true) || !folder.enter("world_templates", true)) std::abort();
    FILE* file = folder.fopen("fuzz.wtp", "wb");
    if (!file) std::abort();
    std::fputc(0, file);                           // the order byte
    const uint8_t version[4] = {0xD8, 0x07, 0, 0}; // 2008
    std::fwrite(version, 1, 4, file);
    std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);

    new_world(db);
    if (data[0] & 2) {
        auto* league = new LEAGUE;
        league->league_id = 100;
        db.world->leagues.add(league);
    }
    set_current_data_versions();
    const int32_t selection[] = {100, 101};
    add_world_template(db, (data[0] & 1) ? selection : nullptr, 2, "fuzz.wtp");
    if (world_template_old_layout) std::abort();
    release_added(db);
    folder.delete_file("fuzz.wtp");
    return 0;
}
