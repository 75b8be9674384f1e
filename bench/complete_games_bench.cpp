// Complete games per second on one core, played as zbtool sim-games plays them (two clubs of
// plain players with the league's rates, every line credited to the season records and the
// league's totals), beside a plain loop of as many generator draws as the games used, and their
// ratio: how much a game costs over the random numbers it needs.
#include <benchmark/benchmark.h>

#include <chrono>

#include "database.h"
#include "game_series.h"
#include "pa_harness.h"
#include "player.h"
#include "random.h"
#include "world.h"

namespace {

void BM_CompleteGamesAgainstGeneratorDraws(benchmark::State& state) {
    const int64_t games = state.range(0);
    double game_seconds = 0, draw_seconds = 0;
    int64_t draws = 0;
    for (auto _ : state) {
        DATABASE database("games_bench.lg");
        DATABASE* previous = current_database;
        database.world = new WORLD(&database);
        database.world->current_date = CALENDAR_DATE(1, 4, 2015);
        current_database = &database;
        PA_HARNESS_OPTIONS options;
        options.plate_appearances = 0;
        options.rates = PA_RATES_INJECTED;
        options.extra_starters = 4;
        options.extra_relievers = 6;
        PA_HARNESS harness(database, options,
                           [](const LEAGUE&, int32_t position) { return make_plain_player(position, 100); });
        GAME_SERIES_OPTIONS series_options;
        series_options.games = games;
        series_options.on_start = [&harness](GAME& game) { harness.give_rates(game); };
        GAME_SERIES series(database, {&harness.team(0), &harness.team(1)}, series_options);
        const uint32_t seed_state = qelm_rand_state();
        const auto start = std::chrono::steady_clock::now();
        series.play();
        const auto middle = std::chrono::steady_clock::now();
        // The draws the games used: step a copy of the generator until it reaches the end state.
        const uint32_t end_state = qelm_rand_state();
        qelm_srand(seed_state);
        int64_t used = 0;
        while (qelm_rand_state() != end_state && used < 100000 * games) {
            benchmark::DoNotOptimize(qelm_rand());
            ++used;
        }
        const auto end = std::chrono::steady_clock::now();
        game_seconds += std::chrono::duration<double>(middle - start).count();
        draw_seconds += std::chrono::duration<double>(end - middle).count();
        draws += used;
        current_database = previous;
    }
    const double played = double(games * int64_t(state.iterations()));
    state.counters["games_per_second"] = played / game_seconds;
    state.counters["draws_per_game"] = double(draws) / played;
    state.counters["draws_per_second"] = double(draws) / draw_seconds;
    state.counters["game_to_draw_time_ratio"] = game_seconds / draw_seconds;
}
BENCHMARK(BM_CompleteGamesAgainstGeneratorDraws)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
