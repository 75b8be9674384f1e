// Leader lists over twenty real seasons against their floor: the league's season, single-season
// and career lists each beside a plain loop that sums the same season records per player and
// sorts the totals. Goal: a 20-season career list in under 0.2 s on one core.
//
// The game is a check world of the databank's 1999-2018 seasons, made once beforehand:
//   build/bench/zbtool databank-world /tmp/leaders.lg --years 1999-2018 --databank DIR
//   ZB_LEADERS_GAME=/tmp/leaders.lg build/bench/leaders_bench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "opened_game.h"
#include "player.h"

namespace {

OPENED_GAME& opened_game() {
    static OPENED_GAME game = open_bench_game("ZB_LEADERS_GAME");
    return game;
}

bool ready(benchmark::State& state) {
    if (opened_game().league) return true;
    state.SkipWithError("set ZB_LEADERS_GAME to a check world of 1999-2018 (zbtool databank-world)");
    return false;
}

// The floor: every player's pitching records of the season (0: all) summed by hand, the totals
// sorted.
double floor_list(int32_t year, bool strikeouts) {
    std::vector<std::pair<int32_t, int32_t>> totals;
    for (const PLAYER* player : records_of<PLAYER>(opened_game().database->players)) {
        int32_t sum = 0, lines = 0;
        for (const BASIC_PITCHING_STATS* line : records_of<BASIC_PITCHING_STATS>(player->career_pitching))
            if ((year == 0 || line->year == year) && line->split_id == 1) {
                sum += strikeouts ? line->k : line->w;
                ++lines;
            }
        if (lines > 0) totals.emplace_back(sum, player->id);
    }
    std::sort(totals.begin(), totals.end(), std::greater<>());
    return totals.empty() ? 0 : totals.front().first;
}

// Seconds of one run of the floor, the best of three.
double floor_seconds(int32_t year) {
    double best = 1e9;
    for (int32_t i = 0; i < 3; ++i) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(floor_list(year, false));
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Runs a list builder and reports its time per list as a ratio to the floor of those seasons.
template <typename BUILD>
void against_floor(benchmark::State& state, int32_t floor_year, BUILD build) {
    if (!ready(state)) return;
    const double floor = floor_seconds(floor_year);
    PTRARRAY out;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        build(*opened_game().league, out);
        benchmark::DoNotOptimize(out.get_length());
    }
    const double each = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                        double(std::max<int64_t>(1, state.iterations()));
    state.counters["x_floor"] = floor > 0 ? each / floor : 0;
}

void BM_season_era_list(benchmark::State& state) {
    against_floor(state, 2018, [](LEAGUE& league, PTRARRAY& out) {
        league.build_leader_list(&out, 634, -1, 0, 0, 0, false, 1);
    });
}
BENCHMARK(BM_season_era_list)->Unit(benchmark::kMillisecond);

void BM_single_season_strikeouts(benchmark::State& state) {
    against_floor(state, 0, [](LEAGUE& league, PTRARRAY& out) {
        league.build_single_season_leader_list(&out, 625, 0, 1);
    });
}
BENCHMARK(BM_single_season_strikeouts)->Unit(benchmark::kMillisecond);

void BM_career_wins(benchmark::State& state) {
    against_floor(state, 0, [](LEAGUE& league, PTRARRAY& out) {
        league.build_career_leader_list(&out, 603, 0, false, 1);
    });
}
BENCHMARK(BM_career_wins)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
