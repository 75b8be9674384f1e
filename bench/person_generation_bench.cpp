// New people: a new world with five minor levels needs several thousand players and hundreds of
// staff, each made by a long chain of generator draws. The benchmark sets the creation rate
// beside a plain loop making the same number of draws, so the ratio shows what the generation
// costs beyond its randomness.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "coach.h"
#include "database.h"
#include "geo_places.h"
#include "geography.h"
#include "league.h"
#include "names_database.h"
#include "nation.h"
#include "player.h"
#include "random.h"
#include "world.h"

namespace {

// A database with a world of two nations and one league drawing from both.
struct GENERATION_WORLD {
    DATABASE database{"bench.lg"};
    LEAGUE* league = nullptr;
    DATABASE* previous = current_database;

    GENERATION_WORLD() {
        current_database = &database;
        database.world = new WORLD(&database);
        database.world->current_date = CALENDAR_DATE(1, 4, 2015);
        auto* geography = new GEOGRAPHY;
        database.world->geography = geography;
        NATION* home = add_nation(*geography, "Homeland", 10);
        NATION* away = add_nation(*geography, "Awayland", 5);
        for (int32_t i = 0; i < 200; ++i)
            add_city(*geography, i % 4 ? home : away, 1000 + 97 * i);
        league = new LEAGUE;
        league->league_id = 1;
        league->nation_id = home->id;
        league->origin_default = {{home->id, 80}, {away->id, 15}};
        database.world->leagues.add(league);
        league->set_default_league_totals();
    }
    ~GENERATION_WORLD() {
        current_database = previous;
        game_names_database().clear_names();
    }
    static NATION* add_nation(GEOGRAPHY& geography, const char* name, int32_t quality) {
        auto* nation = new NATION;
        nation->name.assign(name);
        nation->quality_total = quality;
        geography.add_nation(nation);
        auto* state = new STATE;
        state->name.assign(name);
        geography.add_state(nation, state);
        return nation;
    }
    static void add_city(GEOGRAPHY& geography, NATION* nation, int32_t population) {
        auto* city = new CITY;
        city->population = population;
        geography.add_city(nation, geography.find_state_by_name(nation->name.c_str()), city);
    }
};

// Draws between two generator states, found by stepping the generator from the first.
int64_t draws_between(uint32_t from, uint32_t to) {
    qelm_srand(from);
    int64_t count = 0;
    while (qelm_rand_state() != to) {
        qelm_rand();
        ++count;
    }
    return count;
}

double seconds_for_plain_draws(int64_t draws) {
    const auto start = std::chrono::steady_clock::now();
    int64_t sum = 0;
    for (int64_t i = 0; i < draws; ++i)
        sum += qelm_rand();
    benchmark::DoNotOptimize(sum);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Runs batches of `make_one(i)`, each from the same seed, and sets the rate, the draws a person
// takes and the time against a plain loop of as many draws.
template <typename MAKE_ONE>
void measure_creation(benchmark::State& state, const char* rate_name, const char* draws_name,
                      MAKE_ONE make_one) {
    const int32_t batch = int32_t(state.range(0));
    double generation_seconds = 0;
    int64_t draws = 0;
    for (auto _ : state) {
        qelm_srand(2015);
        const uint32_t before = qelm_rand_state();
        const auto start = std::chrono::steady_clock::now();
        for (int32_t i = 0; i < batch; ++i)
            make_one(i);
        generation_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        draws += draws_between(before, qelm_rand_state());
        state.ResumeTiming();
    }
    const double people = double(batch) * double(state.iterations());
    const double plain_seconds = seconds_for_plain_draws(draws);
    state.counters[rate_name] = people / generation_seconds;
    state.counters[draws_name] = double(draws) / people;
    state.counters["cost_vs_plain_draws"] = plain_seconds > 0 ? generation_seconds / plain_seconds : 0;
}

void BM_create_fictional_players(benchmark::State& state) {
    GENERATION_WORLD world;
    measure_creation(state, "players_per_second", "draws_per_player", [&world](int32_t i) {
        std::unique_ptr<PLAYER> player(
            world.database.create_fictional_player(world.league, 0, i % 5, 0, i % 4, 0, false, false, 0));
        benchmark::DoNotOptimize(player.get());
    });
}
BENCHMARK(BM_create_fictional_players)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_create_fictional_coaches(benchmark::State& state) {
    GENERATION_WORLD world;
    measure_creation(state, "coaches_per_second", "draws_per_coach", [&world](int32_t i) {
        std::unique_ptr<COACH> coach(
            world.database.create_fictional_coach(i % 10, world.league, false, i % 3 == 0, nullptr));
        benchmark::DoNotOptimize(coach.get());
    });
}
BENCHMARK(BM_create_fictional_coaches)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
