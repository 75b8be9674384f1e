#pragma once
// A game ready to play: a current database with a world, a league of level 1 and two clubs of
// plain players (every rating 100) built by the plate-appearance harness, and a scheduled
// regular-season game between them with a designated hitter on both sides.
#include <memory>

#include "database.h"
#include "game.h"
#include "league.h"
#include "pa_harness.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace zb_test {

class ENGINE_FIXTURE {
public:
    DATABASE database{"engine.lg"};
    std::unique_ptr<PA_HARNESS> harness;
    SCHEDULED_GAME scheduled;
    GAME_OPTIONS options;
    std::unique_ptr<GAME> game;

    explicit ENGINE_FIXTURE(uint32_t seed = 1) : previous_(current_database) {
        database.world = new WORLD(&database);
        database.world->current_date = CALENDAR_DATE(1, 4, 2015);
        current_database = &database;
        PA_HARNESS_OPTIONS o;
        o.plate_appearances = 0;
        o.seed = seed;
        harness = std::make_unique<PA_HARNESS>(
            database, o, [](const LEAGUE&, int32_t position) { return make_plain_player(position, 100); });
        scheduled.game_id = 1;
        scheduled.league_id = harness->league().league_id;
        scheduled.away_team = harness->team(0).team_id;
        scheduled.home_team = harness->team(1).team_id;
        scheduled.game_type = GT_REGULAR;
        scheduled.set_date(database.world->current_date);
        scheduled.time = 1905;
        options.uses_dh = 1;
    }
    ~ENGINE_FIXTURE() {
        game.reset();
        harness.reset();
        current_database = previous_;
    }
    ENGINE_FIXTURE(const ENGINE_FIXTURE&) = delete;
    ENGINE_FIXTURE& operator=(const ENGINE_FIXTURE&) = delete;

    // Builds, sets up and starts the game; the park is neutral.
    GAME& start_game() {
        game = std::make_unique<GAME>(scheduled, options);
        game->park = nullptr;
        game->setup();
        game->start();
        return *game;
    }
    // The line-up's player of a slot of a side.
    PLAYER* lineup_player(int32_t side, int32_t slot) {
        return database.get_player(harness->team(side).game.game_lineup[slot].player_id);
    }

private:
    DATABASE* previous_;
};

} // namespace zb_test
