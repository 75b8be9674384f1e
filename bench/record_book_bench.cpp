// The career record book's rebuild over twenty real seasons against its floor: one pass that
// loads every player's season lines of the league (batting and pitching) and sums them. The
// rebuild builds 22 lists from those lines; its time is reported as a ratio to that pass.
//
// The game is a check world of the databank's 1999-2018 seasons, made once beforehand:
//   build/bench/zbtool databank-world /tmp/record_book.lg --years 1999-2018 --history --databank DIR
//   ZB_RECORD_BOOK_GAME=/tmp/record_book.lg build/bench/record_book_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "opened_game.h"
#include "player.h"

namespace {

OPENED_GAME& opened_game() {
    static OPENED_GAME game = open_bench_game("ZB_RECORD_BOOK_GAME");
    return game;
}

// The floor: every season line of the league's players read once and summed.
int64_t floor_pass(int32_t league_id) {
    int64_t sum = 0;
    for (const PLAYER* player : records_of<PLAYER>(opened_game().database->players)) {
        for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(player->career_pitching))
            if (line->league_id == league_id && line->split_id == 1) sum += line->w + line->k + line->s;
        for (const BASIC_BATTING_STATS* line : records_of<BASIC_BATTING_STATS>(player->career_batting))
            if (line->league_id == league_id && line->split_id == 1) sum += line->h + line->hr + line->sb;
    }
    return sum;
}

double floor_seconds(int32_t league_id) {
    double best = 1e9;
    for (int32_t i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(floor_pass(league_id));
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

void BM_record_book_rebuild(benchmark::State& state) {
    LEAGUE* league = opened_game().league;
    if (!league) {
        state.SkipWithError("set ZB_RECORD_BOOK_GAME to a check world of 1999-2018 (zbtool databank-world)");
        return;
    }
    league->career_record_book.league_id = league->league_id;
    const double floor = floor_seconds(league->league_id);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        league->career_record_book.rebuild();
        benchmark::DoNotOptimize(league->career_record_book.lists[0].size());
    }
    const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                        double(std::max<int64_t>(1, state.iterations()));
    state.counters["x_floor"] = floor > 0 ? each / floor : 0;
}
BENCHMARK(BM_record_book_rebuild)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
