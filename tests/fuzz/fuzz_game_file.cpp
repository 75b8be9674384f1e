// Reads arbitrary bytes as a suspended game's file into a game between two clubs of plain
// players. The reader must stop at damage without touching memory it does not own, and a game
// read whole must write itself again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "../sim/engine/engine_fixture.h"
#include "data_device.h"
#include "fuzz_game_root.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static zb_test::ENGINE_FIXTURE* fixture = [] {
        fuzz_support::set_up_game_root();
        auto* made = new zb_test::ENGINE_FIXTURE;
        made->scheduled.in_progress = 1;
        return made;
    }();
    if (size > 1 << 18) return 0;
    MEMORY_DEVICE device(data, int32_t(size));
    GAME game(fixture->scheduled, fixture->options);
    if (game.get_from_data_device(device)) {
        MEMORY_DEVICE out;
        if (!game.put_to_data_device(out)) std::abort();
    }
    for (int32_t side = 0; side < 2; ++side)
        for (PLAYER* player : game.teams[side]->game.game_roster)
            player->clear_game_state();
    return 0;
}
