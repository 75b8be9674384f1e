// The coaches' day: every coach of a major-league world with five minor levels runs his daily
// routine, and in the offseason many hold offers that he weighs and answers. The benchmark sets
// one such day beside an in-run floor, one pass that only ages every coach, so the ratio shows
// what the routine costs beyond touching every record.
#include <benchmark/benchmark.h>

#include <chrono>

#include "coach.h"
#include "database.h"
#include "league.h"
#include "random.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t TOP_TEAMS = 30;
constexpr int32_t MINOR_LEVELS = 5;
constexpr int32_t FREE_AGENTS = 400;

// A world in its offseason: one top league, five minor leagues, every club with its staff, and
// a pool of free-agent coaches each holding a few pending offers from the top clubs.
struct OFFSEASON_WORLD {
    DATABASE database{"coach_bench.lg"};
    DATABASE* previous = current_database;

    OFFSEASON_WORLD() {
        current_database = &database;
        database.world = new WORLD(&database);
        database.world->current_date = CALENDAR_DATE(10, 11, 2015);
        qelm_srand(2015);
        for (int32_t level = 1; level <= 1 + MINOR_LEVELS; ++level) {
            auto* league = new LEAGUE;
            league->league_id = level;
            league->league_level = level;
            league->rules_average_coach_salary = 400000;
            league->league_state = LEAGUE_STATE_OFFSEASON;
            if (level > 1) league->parent_league_id = 1;
            database.world->leagues.add(league);
        }
        for (int32_t top = 1; top <= TOP_TEAMS; ++top)
            for (int32_t level = 1; level <= 1 + MINOR_LEVELS; ++level) {
                auto* team = new TEAM;
                team->team_id = database.teams.get_length() + 1;
                team->league_id = level;
                team->level = level;
                team->parent_team_id = level == 1 ? 0 : (top - 1) * (1 + MINOR_LEVELS) + 1;
                team->finances.market = int16_t(1 + top % 10);
                database.teams.add(team);
                for (int32_t position = 1; position <= 8; ++position)
                    add_coach(*team, position);
            }
        for (int32_t n = 0; n < FREE_AGENTS; ++n) {
            COACH& coach = add_coach_record(1 + n % 8);
            coach.free_agent = 1;
            for (int32_t offer = 0; offer < 3; ++offer) {
                coach.contract_offers.push_back(std::make_unique<COACH_CONTRACT>());
                COACH_CONTRACT& o = *coach.contract_offers.back();
                o.team_id = o.job_team_id = ((n + offer * 7) % TOP_TEAMS) * (1 + MINOR_LEVELS) + 1;
                o.coach_id = coach.id;
                o.role = 2 + offer;
                o.salary = 300000 + 10000 * random_1_to_n(40);
                o.years = uint8_t(random_1_to_n(3));
                o.offer_date = database.world->current_date;
            }
        }
    }
    ~OFFSEASON_WORLD() { current_database = previous; }

    COACH& add_coach_record(int32_t position) {
        auto* coach = new COACH;
        coach->position = uint8_t(position);
        coach->set_occupation_from_position();
        coach->date_of_birth = CALENDAR_DATE(1, 1 + random_1_to_n(12) - 1, 1950 + random_1_to_n(35));
        coach->experience = uint16_t(random_1_to_n(25));
        coach->random_seed_1 = random_1_to_n(10000000);
        coach->random_seed_2 = random_1_to_n(10000000);
        coach->teach_hitting = coach->teach_pitching = coach->teach_fielding =
            int16_t(50 + random_1_to_n(150));
        coach->scout_major = coach->scout_minor = int16_t(random_1_to_n(200));
        coach->management_style = int16_t(random_1_to_n(5));
        coach->personality_greed = uint8_t(random_1_to_n(200));
        database.add_coach(coach);
        return *coach;
    }
    void add_coach(TEAM& team, int32_t position) {
        COACH& coach = add_coach_record(position);
        coach.set_team(team.team_id, team.parent_team_id ? team.parent_team_id : team.team_id,
                       team.league_id);
    }
    template <typename EACH>
    void each_coach(EACH each) {
        for (int32_t i = 0; i < database.coaches.get_length(); ++i)
            if (auto* coach = static_cast<COACH*>(database.coaches.get(i))) each(*coach);
    }
};

void BM_coach_daily_update_offseason(benchmark::State& state) {
    OFFSEASON_WORLD world;
    double routine_seconds = 0, floor_seconds = 0;
    for (auto _ : state) {
        qelm_srand(7);
        auto start = std::chrono::steady_clock::now();
        world.each_coach([](COACH& coach) { coach.daily_update(); });
        routine_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        start = std::chrono::steady_clock::now();
        world.each_coach([](COACH& coach) { coach.update_age(); });
        floor_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    int32_t coaches = 0;
    world.each_coach([&coaches](COACH&) { ++coaches; });
    state.counters["coaches"] = coaches;
    state.counters["cost_vs_ageing_pass"] = floor_seconds > 0 ? routine_seconds / floor_seconds : 0;
}
BENCHMARK(BM_coach_daily_update_offseason)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
