// Statistics crediting and season lines: the game engine credits every plate appearance to
// the batter's records, and screens, leader lists and reports derive season lines by the
// thousand.
#include <benchmark/benchmark.h>

#include <vector>

#include "batting_stats.h"
#include "database.h"
#include "league.h"
#include "park.h"
#include "pitching_stats.h"
#include "random.h"
#include "team.h"
#include "world.h"

namespace {

std::vector<SHORT_BATTING_STATS> make_plate_appearances(int32_t count) {
    qelm_srand(2019);
    std::vector<SHORT_BATTING_STATS> list(static_cast<size_t>(count));
    for (SHORT_BATTING_STATS& pa : list) {
        pa.result = uint8_t(random_1_to_n(11));
        pa.sac = random_percent_check(3) ? 1 : 0;
        pa.rbi = uint8_t(random_1_to_n(10) > 8 ? 1 : 0);
        pa.r = uint8_t(random_1_to_n(10) > 8 ? 1 : 0);
    }
    return list;
}

// A loaded game with one league whose totals are a full season and one club in a hitters' park,
// so the derivations take every step.
struct LEAGUE_FIXTURE {
    DATABASE database{"stats_bench.lg"};
    DATABASE* previous = current_database;
    LEAGUE_FIXTURE() {
        database.world = new WORLD(&database);
        current_database = &database;
        auto* league = new LEAGUE;
        league->league_id = 100;
        league->season_year = 2019;
        BATTING_STATS& b = league->season_batting_totals;
        b.pa = 93000;
        b.ab = 83000;
        b.h = 21000;
        b.d = 4200;
        b.t = 400;
        b.hr = 3100;
        b.bb = 7800;
        b.hp = 950;
        b.sf = 600;
        b.k = 20000;
        b.r = 11300;
        b.sb = 1250;
        b.cs = 400;
        b.compute_derived_stats();
        PITCHING_STATS& p = league->season_pitching_totals;
        p.ip = 21500;
        p.r = 11300;
        p.er = 10500;
        p.ha = 21000;
        p.hra = 3100;
        p.bb = 7800;
        p.k = 20000;
        p.hp = 950;
        database.world->leagues.add(league);
        auto* park = new PARK;
        park->avg = park->avg_l = park->avg_r = 1.05;
        park->d = park->t = 1.0;
        park->hr = park->hr_l = park->hr_r = 1.2;
        database.parks.add(park);
        auto* team = new TEAM;
        team->team_id = 1;
        team->park_id = 1;
        database.teams.add(team);
    }
    ~LEAGUE_FIXTURE() { current_database = previous; }
};

} // namespace

static void credit_plate_appearances(benchmark::State& state) {
    const std::vector<SHORT_BATTING_STATS> list = make_plate_appearances(4096);
    BATTING_STATS season;
    size_t i = 0;
    for (auto _ : state) {
        season.add_plate_appearance(list[i++ & 4095]);
        benchmark::DoNotOptimize(season.ops);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(credit_plate_appearances);

static void add_game_lines_to_season(benchmark::State& state) {
    BASIC_BATTING_STATS game;
    game.ab = 4;
    game.h = 1;
    game.bb = 1;
    game.pa = 5;
    BASIC_PITCHING_STATS outing;
    outing.ip = 6;
    outing.ipf = 1;
    outing.er = 2;
    outing.ha = 5;
    BATTING_STATS batting;
    PITCHING_STATS pitching;
    for (auto _ : state) {
        batting.add_basic(game);
        pitching.add_basic(outing);
        benchmark::DoNotOptimize(batting.avg + pitching.era);
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(add_game_lines_to_season);

static void derive_batting_season_lines(benchmark::State& state) {
    LEAGUE_FIXTURE fixture;
    BATTING_STATS line;
    line.year = 2019;
    line.league_id = 100;
    line.team_id = 1;
    for (const SHORT_BATTING_STATS& pa : make_plate_appearances(600))
        line.add_plate_appearance(pa);
    line.sb = 20;
    line.cs = 5;
    for (auto _ : state) {
        line.calculate_derived();
        benchmark::DoNotOptimize(line.wrc_plus);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(derive_batting_season_lines);

static void derive_pitching_season_lines(benchmark::State& state) {
    LEAGUE_FIXTURE fixture;
    PITCHING_STATS line;
    line.year = 2019;
    line.league_id = 100;
    line.team_id = 1;
    line.g = 32;
    line.gs = 32;
    line.ip = 190;
    line.ipf = 2;
    line.er = 75;
    line.ha = 170;
    line.hra = 22;
    line.bb = 55;
    line.k = 190;
    for (auto _ : state) {
        line.calculate_derived();
        benchmark::DoNotOptimize(line.war);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(derive_pitching_season_lines);

BENCHMARK_MAIN();
