// A club's available budget is asked for every offer it weighs, so a free-agency day asks it of
// every club many times. The benchmark sets one pass over every club of a major-league world
// beside an in-run floor, one pass asking only each club's payroll, which the budget reads too.
#include <benchmark/benchmark.h>

#include <chrono>

#include "database.h"
#include "league.h"
#include "player.h"
#include "random.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t TOP_TEAMS = 30;
constexpr int32_t ROSTER = 40;

// A major league in its regular season: thirty clubs of forty players under contract.
struct BUDGET_WORLD {
    DATABASE database{"budget_bench.lg"};
    DATABASE* previous = current_database;

    BUDGET_WORLD() {
        current_database = &database;
        database.world = new WORLD(&database);
        database.world->current_date = CALENDAR_DATE(1, 6, 2015);
        qelm_srand(2015);
        auto* league = new LEAGUE;
        league->league_id = 1;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_minimum_salary = 500000;
        database.world->leagues.add(league);
        for (int32_t t = 1; t <= TOP_TEAMS; ++t) {
            auto* team = new TEAM;
            team->team_id = t;
            team->league_id = 1;
            team->level = 1;
            team->finances.budget = 150000000;
            team->finances.cash = 10000000;
            database.teams.add(team);
            for (int32_t slot = 0; slot < ROSTER; ++slot) {
                auto* player = new PLAYER;
                database.add_player(player);
                player->set_team(t, t, 1);
                player->contract.years = uint8_t(random_1_to_n(5));
                for (int32_t year = 0; year < player->contract.years; ++year)
                    player->contract.salary[year] = 500000 + 100000 * random_1_to_n(150);
                team->roster[slot] = player->id;
                if (slot < 25) team->active_roster[slot] = player->id;
            }
        }
    }
    ~BUDGET_WORLD() { current_database = previous; }
};

void BM_available_budget_every_club(benchmark::State& state) {
    BUDGET_WORLD world;
    double budget_seconds = 0, payroll_seconds = 0;
    int64_t sum = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (int32_t t = 1; t <= TOP_TEAMS; ++t)
            sum += world.database.get_team(t)->get_available_budget(true, 0, 0);
        budget_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        start = std::chrono::steady_clock::now();
        for (int32_t t = 1; t <= TOP_TEAMS; ++t)
            sum += world.database.get_team(t)->get_payroll(false, false);
        payroll_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(sum);
    state.counters["cost_vs_payroll"] = payroll_seconds > 0 ? budget_seconds / payroll_seconds : 0;
}
BENCHMARK(BM_available_budget_every_club)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
