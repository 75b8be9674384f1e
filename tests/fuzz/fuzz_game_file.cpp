// Reads arbitrary bytes as a suspended game's file into a game between two clubs of plain
// players. The reader must stop at damage without touching memory it does not own, and a game
// read whole must write itself again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "data_device.h"
#include "database.h"
#include "fuzz_game_root.h"
#include "game.h"
#include "league.h"
#include "pa_harness.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

struct FUZZ_GAME {
    DATABASE database{"fuzz.lg"};
    std::unique_ptr<PA_HARNESS> harness;
    SCHEDULED_GAME scheduled;
    GAME_OPTIONS options;

    FUZZ_GAME() {
        fuzz_support::set_up_game_root();
        database.world = new WORLD(&database);
        database.world->current_date = CALENDAR_DATE(1, 4, 2015);
        current_database = &database;
        PA_HARNESS_OPTIONS o;
        o.plate_appearances = 0;
        harness = std::make_unique<PA_HARNESS>(
            database, o, [](const LEAGUE&, int32_t position) { return make_plain_player(position, 100); });
        scheduled.game_id = 1;
        scheduled.league_id = harness->league().league_id;
        scheduled.away_team = harness->team(0).team_id;
        scheduled.home_team = harness->team(1).team_id;
        scheduled.in_progress = 1;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FUZZ_GAME* fixture = new FUZZ_GAME;
    if (size > 1 << 18) return 0;
    MEMORY_DEVICE device(data, int32_t(size));
    GAME game(fixture->scheduled, fixture->options);
    const bool read = game.get_from_data_device(device);
    if (read) {
        MEMORY_DEVICE out;
        if (!game.put_to_data_device(out)) std::abort();
    }
    for (int32_t side = 0; side < 2; ++side)
        for (PLAYER* player : game.teams[side]->game.game_roster)
            player->clear_game_state();
    return 0;
}
