// The computer manager beside the complete game, on one core: managed games (every line credited
// to the season records and the league's totals) per second, a plain loop of as many generator
// draws, and the manager's decisions per second with the share of a game's time they take.
//
// The clubs are those of the major-league world when ZB_BENCH_WORLD names a saved game (make one
// with `zbtool make-game OUT.lg --major-league --seed 1`), else two clubs of plain players with
// a rotation and a bullpen.
//
// A decision is timed on the live game after each step: the fielding side's pitch, defence and
// pitching-change choices and the batting side's strategy and pinch-hit choices, as the step
// routine asks them before a pitch. The generator and the decided fields are put back after
// each timing, so that the games go on exactly as the untimed ones.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "database.h"
#include "game.h"
#include "game_place.h"
#include "game_series.h"
#include "pa_harness.h"
#include "player.h"
#include "random.h"
#include "saved_games.h"
#include "world.h"

namespace {

using CLOCK = std::chrono::steady_clock;

double seconds_since(CLOCK::time_point start) {
    return std::chrono::duration<double>(CLOCK::now() - start).count();
}

// The decisions of one moment before a pitch, each answered and then undone.
struct DECISION_TIMER {
    int64_t decisions = 0;
    double seconds = 0;

    void time(GAME& game) {
        if (game.is_game_over() || game.outs >= 3 || !game.batter || !game.pitcher) return;
        const uint32_t state = qelm_rand_state();
        const int32_t pitching = game.pitching_strategy, batting = game.batting_strategy;
        const int32_t infield = game.infield_alignment, outfield = game.outfield_alignment;
        PLAYER* pending = game.pending_substitute;
        const auto start = CLOCK::now();
        game.choose_pitching_strategy();
        game.choose_defense();
        benchmark::DoNotOptimize(game.should_change_pitcher(game.fielding_side));
        game.pending_substitute = pending;
        game.choose_batting_strategy();
        benchmark::DoNotOptimize(game.should_pinch_hit(game.half));
        seconds += seconds_since(start);
        decisions += 5;
        game.pending_substitute = pending;
        game.pitching_strategy = pitching, game.batting_strategy = batting;
        game.infield_alignment = infield, game.outfield_alignment = outfield;
        qelm_srand(state);
    }
};

// The clubs the games are played between, and the database that owns them.
struct BENCH_CLUBS {
    std::unique_ptr<DATABASE> database;
    std::unique_ptr<PA_HARNESS> harness;
    std::unique_ptr<SAVED_GAMES_PLACE> saved_games;
    std::vector<TEAM*> clubs;
    DATABASE* previous = current_database;

    BENCH_CLUBS() {
        if (const char* path = std::getenv("ZB_BENCH_WORLD"); path && open_world(path)) return;
        database = std::make_unique<DATABASE>("manager_bench.lg");
        database->world = new WORLD(database.get());
        database->world->current_date = CALENDAR_DATE(1, 4, 2015);
        current_database = database.get();
        PA_HARNESS_OPTIONS options;
        options.plate_appearances = 0;
        options.extra_starters = 4;
        options.extra_relievers = 6;
        harness = std::make_unique<PA_HARNESS>(*database, options, [](const LEAGUE&, int32_t position) {
            return make_plain_player(position, 100);
        });
        clubs = {&harness->team(0), &harness->team(1)};
    }
    ~BENCH_CLUBS() {
        harness.reset();
        database.reset();
        if (saved_games) delete_saved_games_list();
        current_database = previous;
    }
    bool open_world(const char* path) {
        std::string parent, name;
        if (!split_game_path(path, parent, name) || !game_folder_holds_game(parent, name)) return false;
        install_game_tool_hooks();
        create_saved_games_list();
        saved_games = std::make_unique<SAVED_GAMES_PLACE>();
        if (!saved_games->point_at(parent, false)) return false;
        database = std::make_unique<DATABASE>(name.c_str());
        if (!database->open_game(1)) return false;
        database->loaded = 0;
        LEAGUE* league = nullptr;
        clubs = largest_league_clubs(*database, league);
        return clubs.size() >= 2;
    }
};

void BM_ManagedGamesAndDecisions(benchmark::State& state) {
    const int64_t games = state.range(0);
    double game_seconds = 0, draw_seconds = 0, timed_game_seconds = 0;
    int64_t draws = 0, steps = 0;
    DECISION_TIMER timer;
    for (auto _ : state) {
        BENCH_CLUBS clubs;
        qelm_srand(1);
        GAME_SERIES_OPTIONS options;
        options.games = games;
        options.on_step = [&steps](GAME&) { ++steps; };
        {
            GAME_SERIES series(*current_database, clubs.clubs, options);
            const uint32_t seed_state = qelm_rand_state();
            const auto start = CLOCK::now();
            series.play();
            game_seconds += seconds_since(start);
            // The draws the games used: step a copy of the generator until it reaches the end state.
            const uint32_t end_state = qelm_rand_state();
            qelm_srand(seed_state);
            const auto middle = CLOCK::now();
            int64_t used = 0;
            while (qelm_rand_state() != end_state && used < 100000 * games) {
                benchmark::DoNotOptimize(qelm_rand());
                ++used;
            }
            draw_seconds += seconds_since(middle);
            draws += used;
        }
        // The same number of games again with the decisions timed at every step.
        options.on_step = [&timer](GAME& game) { timer.time(game); };
        GAME_SERIES timed(*current_database, clubs.clubs, options);
        const auto start = CLOCK::now();
        timed.play();
        timed_game_seconds += seconds_since(start);
    }
    const double played = double(games * int64_t(state.iterations()));
    state.counters["games_per_second"] = played / game_seconds;
    state.counters["draws_per_game"] = double(draws) / played;
    state.counters["game_to_draw_time_ratio"] = game_seconds / draw_seconds;
    state.counters["steps_per_game"] = double(steps) / played;
    state.counters["decisions_per_second"] = double(timer.decisions) / timer.seconds;
    // The game asks the same decisions about as often as the timer does (before each pitch, the
    // timer after each step), so the timed seconds are the manager's part of the untimed games.
    state.counters["manager_share_percent"] = 100.0 * timer.seconds / game_seconds;
    state.counters["timed_run_overhead_percent"] = 100.0 * (timed_game_seconds - game_seconds) / game_seconds;
}
BENCHMARK(BM_ManagedGamesAndDecisions)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

BENCHMARK_MAIN();
