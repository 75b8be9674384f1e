// The news text engine: news items and play-by-play ask for catalogue texts by the thousand in a
// season. Measures choosing and filling the shipped statistics lines and a fixture category with
// six conditions and ten tokens, in texts per second, beside a plain snprintf of the same
// template the same number of times; the ratio of the two is reported in one run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "database.h"
#include "folder.h"
#include "league.h"
#include "player.h"
#include "random.h"
#include "team.h"
#include "text_engine.h"
#include "world.h"

namespace {

// One league, one club and a hitter with a season's line; the shipped catalogue plus the fixture
// category 9000.
struct TEXT_FIXTURE {
    DATABASE database{"text_bench.lg"};
    DATABASE* previous = current_database;
    TEAM team{"Harbor City", "HC", "Gulls"};
    PLAYER player;
    LEAGUE* league = new LEAGUE;
    TEXT_ENGINE engine;
    bool ready = false;

    TEXT_FIXTURE() {
        database.world = new WORLD(&database);
        current_database = &database;
        league->league_id = 1;
        league->name = "Coastal League";
        league->abbr = "CL";
        league->season_year = 2019;
        SUB_LEAGUE east;
        east.name = "East League";
        DIVISION division;
        division.name = "North";
        division.team_ids = {1};
        east.divisions.push_back(division);
        league->sub_leagues.push_back(east);
        database.world->leagues.add(league);
        team.team_id = 1;
        team.league_id = 1;
        player.id = 1;
        player.set_first_name("Ann");
        player.set_last_name("Lee");
        player.position = 6;
        player.team_id = 1;
        player.league_id = 1;
        player.age = 29;
        BATTING_STATS& b = player.work_batting();
        b.g = 120;
        b.ab = 460;
        b.h = 141;
        b.hr = 22;
        b.rbi = 80;
        b.avg = 0.3065;
        b.obp = 0.371;
        b.slg = 0.512;
        FOLDER folder;
        if (!folder.set("$APP") || !folder.enter("text", false) || !folder.file_exists("english.xml")) return;
        // The shipped catalogue, with the fixture category added at its end.
        std::string xml;
        FILE* file = folder.fopen("english.xml", "rb");
        if (!file) return;
        char block[4096];
        for (size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;)
            xml.append(block, n);
        std::fclose(file);
        const std::string fixture =
            "<CAT id=\"9000\"><OBJ id=\"900001\" text=\"[%personname l] of the [%teamname nickname] "
            "([%leaguename], "
            "[%leagueyear]) is hitting [%batting avg] with [%batting hr word], [%batting rbi word], "
            "[%batting h "
            "word] in [%batting ab word] at [%personage].\"><COND id=\"7\" value=\"20\"/><COND id=\"8\" "
            "value=\"40\"/><COND id=\"72\" value=\"6\"/><COND id=\"74\" value=\"0\"/><COND id=\"178\" "
            "value=\"1\"/><COND id=\"147\" value=\"1\"/></OBJ></CAT>\n";
        xml.insert(xml.rfind("</TEXT_FILE>"), fixture);
        ready = engine.load_text(xml.c_str(), int32_t(xml.size()));
    }
    ~TEXT_FIXTURE() { current_database = previous; }

    QELM_STRING ask(int32_t category) {
        return engine.get_category_text(category, league, SUBJECT_LEAGUE, &player, SUBJECT_PERSON, &team,
                                        SUBJECT_TEAM, &league->sub_leagues[0], SUBJECT_SUB_LEAGUE);
    }
};

void run_category(benchmark::State& state, int32_t category) {
    TEXT_FIXTURE fixture;
    if (!fixture.ready) {
        state.SkipWithError("the installed catalogue was not found");
        return;
    }
    qelm_srand(5);
    if (fixture.ask(category).c_str()[0] == '#') {
        state.SkipWithError("the category gave no text");
        return;
    }
    const int32_t bound = 20000;
    for (auto _ : state) {
        // The same work twice: the engine's texts, then the template filled by snprintf.
        const auto engine_start = std::chrono::steady_clock::now();
        for (int32_t i = 0; i < bound; ++i)
            benchmark::DoNotOptimize(fixture.ask(category));
        const auto plain_start = std::chrono::steady_clock::now();
        char text[512];
        for (int32_t i = 0; i < bound; ++i) {
            std::snprintf(text, sizeof text,
                          "%s of the %s %s (%s, %d) is hitting %.3f with %d home runs, %d RBI, %d "
                          "hits in %d at-bats at %d.",
                          fixture.player.get_last_name(), fixture.team.name.c_str(),
                          fixture.team.nickname.c_str(), fixture.league->name.c_str(),
                          int(fixture.league->season_year), fixture.player.work_batting().avg,
                          int(fixture.player.work_batting().hr), int(fixture.player.work_batting().rbi),
                          int(fixture.player.work_batting().h), int(fixture.player.work_batting().ab),
                          int(fixture.player.age));
            benchmark::DoNotOptimize(text);
        }
        const auto end = std::chrono::steady_clock::now();
        const double engine_seconds = std::chrono::duration<double>(plain_start - engine_start).count();
        const double plain_seconds = std::chrono::duration<double>(end - plain_start).count();
        state.counters["texts_per_second"] = bound / engine_seconds;
        state.counters["snprintf_per_second"] = bound / plain_seconds;
        state.counters["engine_over_snprintf"] = engine_seconds / plain_seconds;
    }
}

void BM_statistics_line(benchmark::State& state) {
    run_category(state, 92);
}
BENCHMARK(BM_statistics_line)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_fixture_six_conditions_ten_tokens(benchmark::State& state) {
    run_category(state, 9000);
}
BENCHMARK(BM_fixture_six_conditions_ten_tokens)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
