// Plate appearances per second of the engine alone (outcome draw, pitches, crediting), beside a
// plain loop of as many generator draws as the plate appearances used, and their ratio: how
// much a plate appearance costs over the random numbers it needs.
#include <benchmark/benchmark.h>

#include <chrono>

#include "database.h"
#include "pa_harness.h"
#include "player.h"
#include "random.h"
#include "world.h"

namespace {

void BM_PlateAppearancesAgainstGeneratorDraws(benchmark::State& state) {
    const int64_t plate_appearances = state.range(0);
    double pa_seconds = 0, draw_seconds = 0;
    int64_t draws = 0;
    for (auto _ : state) {
        DATABASE database("pa_bench.lg");
        DATABASE* previous = current_database;
        database.world = new WORLD(&database);
        database.world->current_date = CALENDAR_DATE(1, 4, 2015);
        current_database = &database;
        PA_HARNESS_OPTIONS options;
        options.plate_appearances = plate_appearances;
        options.rates = PA_RATES_INJECTED;
        PA_HARNESS harness(database, options,
                           [](const LEAGUE&, int32_t position) { return make_plain_player(position, 100); });
        const auto start = std::chrono::steady_clock::now();
        const uint32_t seed_state = qelm_rand_state();
        harness.run();
        const auto middle = std::chrono::steady_clock::now();
        // The draws the run used: step a copy of the generator until it reaches the end state.
        const uint32_t end_state = qelm_rand_state();
        qelm_srand(seed_state);
        int64_t used = 0;
        while (qelm_rand_state() != end_state && used < 100 * plate_appearances) {
            benchmark::DoNotOptimize(qelm_rand());
            ++used;
        }
        const auto end = std::chrono::steady_clock::now();
        pa_seconds += std::chrono::duration<double>(middle - start).count();
        draw_seconds += std::chrono::duration<double>(end - middle).count();
        draws += used;
        current_database = previous;
    }
    state.counters["pa_per_second"] = double(plate_appearances * int64_t(state.iterations())) / pa_seconds;
    state.counters["draws_per_second"] = double(draws) / draw_seconds;
    state.counters["draws_per_pa"] = double(draws) / double(plate_appearances * int64_t(state.iterations()));
    state.counters["pa_to_draw_time_ratio"] = pa_seconds / draw_seconds;
}
BENCHMARK(BM_PlateAppearancesAgainstGeneratorDraws)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
