// One roster day: the computer's roster management (mode 1, not light) for every club of the
// 30-club fixture with five minor levels, in season. Beside it runs the floor no roster pass can
// go below (each organisation's list rebuilt and each player evaluated once); the ratio of the
// two says what the passes cost beyond looking at every player.
#include <benchmark/benchmark.h>

#include <chrono>

#include "database.h"
#include "geo_places.h"
#include "geography.h"
#include "league.h"
#include "names_database.h"
#include "nation.h"
#include "qelm_string.h"
#include "roster_fixture_world.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t CLUBS = 30;
constexpr int32_t CITIES = 60;

struct ROSTER_WORLD {
    DATABASE database{"bench.lg"};
    DATABASE* previous = current_database;
    bool ready = false;

    ROSTER_WORLD() {
        current_database = &database;
        database.world = new WORLD(&database);
        auto* geography = new GEOGRAPHY;
        database.world->geography = geography;
        auto* nation = new NATION;
        nation->name.assign("Homeland");
        nation->quality_total = 10;
        geography->add_nation(nation);
        auto* state = new STATE;
        state->name.assign("Homeland");
        geography->add_state(nation, state);
        for (int32_t i = 0; i < CITIES; ++i) {
            auto* city = new CITY;
            city->population = 1000 + 97 * i;
            city->name.printf("City %d", i);
            geography->add_city(nation, state, city);
        }
        QELM_STRING error;
        ROSTER_FIXTURE_OPTIONS options;
        options.clubs = CLUBS;
        if (!build_roster_fixture(database, options, error)) return;
        // Straight into the season: every league plays, the rosters settle over two days.
        database.world->current_date = CALENDAR_DATE(10, 4, 2015);
        for (int32_t i = 0; i < database.world->leagues.get_length(); ++i) {
            LEAGUE* league = database.world->leagues.get_as<LEAGUE>(i);
            league->league_state = LEAGUE_STATE_REGULAR_SEASON;
            league->rosters_expanded = 0;
        }
        run_roster_day(database, 1, 0, true);
        run_roster_day(database, 1, 0, false);
        ready = true;
    }
    ~ROSTER_WORLD() {
        current_database = previous;
        game_names_database().clear_names();
    }
};

void BM_roster_day_for_every_club(benchmark::State& state) {
    static ROSTER_WORLD world;
    if (!world.ready) {
        state.SkipWithError("the fixture was not built");
        return;
    }
    DATABASE& database = world.database;
    double day_seconds = 0, floor_seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int32_t i = 0; i < database.teams.get_length(); ++i)
            database.teams.get_as<TEAM>(i)->manage_roster(1, false, false);
        day_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        for (int32_t i = 0; i < database.teams.get_length(); ++i) {
            TEAM* team = database.teams.get_as<TEAM>(i);
            if (team->parent_team_id != 0) continue;
            PTRARRAY list;
            team->build_organization_player_list(list, false);
            team->evaluate_players(team->general_manager, &list, false);
        }
        floor_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double days = double(state.iterations());
    state.counters["day_ms"] = 1000 * day_seconds / days;
    state.counters["floor_ms"] = 1000 * floor_seconds / days;
    state.counters["ratio_to_floor"] = floor_seconds > 0 ? day_seconds / floor_seconds : 0;
}
BENCHMARK(BM_roster_day_for_every_club)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
