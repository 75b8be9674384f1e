// Feeds arbitrary bytes as a schedule file to the importer of a small league (the first byte
// picks the structure, the sub-league and the league's flags), and as a stored scheduled game.
// Whatever the file holds, an accepted import may only store games between the league's own
// clubs on real dates, and a refused one leaves the league's games as they were.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data_versions.h"
#include "database.h"
#include "folder.h"
#include "fuzz_game_root.h"
#include "schedule_file.h"
#include "schedule_league.h"
#include "scheduled_game.h"
#include "team.h"
#include "trace_log.h"
#include "world.h"

namespace {

void quiet_box(SYSTEM_BOX_KIND, const char*, const char*) {}

FOLDER& work_folder() {
    static FOLDER* folder = [] {
        fuzz_support::set_up_game_root();
        auto* made = new FOLDER;
        if (!made->set("$MYCUSTDATA", true)) std::abort();
        return made;
    }();
    return *folder;
}

void fuzz_stored_game(const uint8_t* data, size_t size) {
    world_data_version = data[0] & 1 ? 82 : 78;
    MEMORY_DEVICE device(data + 1, int32_t(size - 1));
    SCHEDULED_GAME game;
    if (!game.get_from_data_device(device)) return;
    MEMORY_DEVICE out;
    if (!game.put_to_data_device(out)) std::abort();
    world_data_version = 82;
    MEMORY_DEVICE again(out.data(), out.get_size());
    SCHEDULED_GAME copy;
    if (!copy.get_from_data_device(again) || again.remaining() != 0) std::abort();
}

void fuzz_file(const uint8_t* data, size_t size) {
    const FOLDER& folder = work_folder();
    const uint8_t mode = data[0];
    FILE* file = std::fopen(folder.file_path("fuzz.lsdl"), "wb");
    if (!file) std::abort();
    std::fwrite(data + 1, 1, size - 1, file);
    std::fclose(file);

    DATABASE database("fuzz.lg");
    DATABASE* previous = current_database;
    current_database = &database;
    database.world = new WORLD(&database);
    database.world->current_date = CALENDAR_DATE(1, 3, 2015);
    SCHEDULE_LEAGUE league;
    league.league_id = 1;
    league.start_date = league.preferred_start_date = CALENDAR_DATE(6, 4, 2015);
    league.rules_schedule_games_per_team = 162;
    league.rules_schedule_balanced = mode & 1;
    league.rules_schedule_inter_league = (mode >> 1) & 1;
    league.allstar_game = (mode >> 2) & 1;
    league.rules_schedule_auto_adjust_dates = (mode >> 3) & 1;
    const int32_t sub_leagues = 1 + ((mode >> 4) & 1);
    int32_t id = 0;
    for (int32_t s = 0; s < sub_leagues; ++s) {
        SCHEDULE_DIVISION& division = league.sub_leagues.emplace_back().divisions.emplace_back();
        for (int32_t t = 0; t < 4; ++t) {
            auto* team = new TEAM("Club");
            team->team_id = ++id;
            team->sub_league_id = s;
            database.teams.add(team);
            division.team_ids.push_back(id);
        }
    }
    auto* kept = new SCHEDULED_GAME;
    kept->league_id = 1;
    kept->home_team = 1;
    kept->away_team = 2;
    database.world->add_scheduled_game(kept);
    const int32_t sub_league = (mode >> 5) & 1 ? int32_t((mode >> 6) & 1) : -1;
    SCHEDULE_IMPORTER importer(*database.world, &league, sub_league, folder, "fuzz.lsdl");
    if (importer.import()) {
        for (int32_t i = 0; i < database.world->schedule.length; ++i) {
            const SCHEDULED_GAME* game = database.world->schedule.get_as<SCHEDULED_GAME>(i);
            if (game->deleted) continue;
            if (game->home_team < 1 || game->home_team > id || game->away_team < 1 || game->away_team > id ||
                !game->get_date().is_valid() || game->time > 2359)
                std::abort();
        }
    } else if (kept->deleted || database.world->schedule.length != 1 || importer.get_error_text().empty()) {
        std::abort();
    }
    current_database = previous;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > (1 << 20)) return 0;
    set_system_box_handler(quiet_box);
    trace_mode = false;
    if (data[0] == 0xFF)
        fuzz_stored_game(data + 1, size - 1);
    else
        fuzz_file(data, size);
    return 0;
}
