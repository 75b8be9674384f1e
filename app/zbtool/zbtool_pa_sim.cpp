// zbtool pa-sim: plate appearances of the game engine alone, counted against what its outcome
// draws expected: the rates of strikeouts, walks, hit batsmen and home runs with their z-scores,
// the average on balls in play, pitches per plate appearance and the final counts. With the
// league's own rates given to every player the engine must give back the league's season.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "database.h"
#include "engine_reports.h"
#include "league.h"
#include "pa_harness.h"
#include "player.h"
#include "random.h"
#include "world.h"
#include "zbtool.h"

namespace {

const char* const usage_text =
    "[--pa N] [--seed S] [--rates injected|inverted] [--level L] [--park neutral|ID] [--csv FILE]: plays N "
    "plate appearances (default 200000) of two fixture clubs and counts what came of them";

double percent(int64_t part, int64_t whole) {
    return whole > 0 ? 100.0 * double(part) / double(whole) : 0;
}

void print_counted(const char* name, const PA_COUNTS& c, int32_t code) {
    const int64_t observed = c.outcomes[code];
    const double expected = c.expected[code];
    const double sd = std::sqrt(c.variance[code]);
    const double z = sd > 0 ? (double(observed) - expected) / sd : 0;
    std::printf("%-14s %9lld %7.2f%%   expected %7.2f%%   z %+6.2f\n", name, (long long)observed,
                percent(observed, c.plate_appearances),
                100.0 * expected / double(std::max<int64_t>(1, c.plate_appearances)), z);
}

void print_report(const PA_COUNTS& c, const char* rates, long long level, const char* park, long long seed,
                  const std::string& lines) {
    std::printf("pa-sim: level %lld, seed %lld, rates %s, park %s, %lld plate appearances\n", level, seed,
                rates, park, (long long)c.plate_appearances);
    print_counted("K", c, 1);
    print_counted("BB", c, 2);
    print_counted("HBP", c, 10);
    print_counted("HR", c, 9);
    const int64_t in_play = c.outcomes[3] + c.outcomes[6] + c.outcomes[7] + c.outcomes[8];
    std::printf("%-14s %9lld %7.3f per 100,000\n", "interference", (long long)c.outcomes[11],
                100000.0 * double(c.outcomes[11]) / double(std::max<int64_t>(1, c.plate_appearances)));
    std::printf("%-14s %9lld %7.2f%%\n", "in play", (long long)in_play,
                percent(in_play, c.plate_appearances));
    const int64_t hits = c.outcomes[6] + c.outcomes[7] + c.outcomes[8];
    std::printf("hits in play    1B %6.2f%%   2B %6.2f%%   3B %6.2f%%\n", percent(c.outcomes[6], hits),
                percent(c.outcomes[7], hits), percent(c.outcomes[8], hits));
    std::printf("BABIP          expected %.4f   realised %.4f\n",
                c.balls_in_play ? c.hit_chance_sum / double(c.balls_in_play) : 0,
                c.balls_in_play ? double(c.hits_in_play) / double(c.balls_in_play) : 0);
    std::printf("pitches per plate appearance %.3f\n",
                c.plate_appearances ? double(c.pitches) / double(c.plate_appearances) : 0);
    std::printf("final counts  ");
    for (int32_t balls = 0; balls < 4; ++balls)
        for (int32_t strikes = 0; strikes < 3; ++strikes)
            std::printf(" %d-%d %.2f%%", balls, strikes,
                        percent(c.final_counts[balls][strikes], c.plate_appearances));
    std::printf("\nseason lines  %s\n",
                lines.empty() ? "equal the sums of the plate appearances" : lines.c_str());
    std::printf("reports %lld\n", (long long)c.faults);
}

int run_pa_sim(int argc, char** argv);

const bool pa_sim_registered = zbtool_register({"pa-sim", usage_text, run_pa_sim});

int run_pa_sim(int argc, char** argv) {
    ZBTOOL_ARGUMENTS a;
    if (!zbtool_parse(argc, argv,
                      {{"--pa", true},
                       {"--seed", true},
                       {"--rates", true},
                       {"--level", true},
                       {"--park", true},
                       {"--csv", true}},
                      0, 0, a))
        return 2;
    long long pa = 200000, seed = 1, level = 1, park = 0;
    if (!zbtool_number_option(a, "pa-sim", "--pa", 1, 100000000, pa) ||
        !zbtool_number_option(a, "pa-sim", "--seed", 0, 4294967295LL, seed) ||
        !zbtool_number_option(a, "pa-sim", "--level", 1, 11, level))
        return 2;
    const char* rates_text = a.has("--rates") ? a.value("--rates") : "own";
    int32_t rates = PA_RATES_OWN;
    if (a.has("--rates")) {
        if (std::strcmp(rates_text, "injected") == 0)
            rates = PA_RATES_INJECTED;
        else if (std::strcmp(rates_text, "inverted") == 0)
            rates = PA_RATES_INVERTED;
        else {
            std::fprintf(stderr, "pa-sim: --rates must be injected or inverted\n");
            return 2;
        }
    }
    const char* park_text = a.has("--park") ? a.value("--park") : "neutral";
    if (a.has("--park") && std::strcmp(park_text, "neutral") != 0 &&
        !zbtool_number(park_text, 1, 1000000, park)) {
        std::fprintf(stderr, "pa-sim: --park must be neutral or a park id\n");
        return 2;
    }
    if (!zbtool_load_engine_settings("pa-sim")) return 1;
    FILE* csv = nullptr;
    if (a.has("--csv") && !(csv = std::fopen(a.value("--csv"), "w"))) {
        std::fprintf(stderr, "pa-sim: cannot write %s\n", a.value("--csv"));
        return 1;
    }

    ZBTOOL_GAME_SESSION session("pa-sim", false);
    DATABASE database("pa-sim");
    DATABASE* previous = current_database;
    if (!zbtool_installation_world(database, "pa-sim")) {
        current_database = previous;
        if (csv) std::fclose(csv);
        return 1;
    }
    if (park != 0 && !database.load_parks()) std::fprintf(stderr, "pa-sim: the parks do not load\n");
    // The clubs' players come from the player generator for a league of the level.
    PA_HARNESS::PLAYER_MAKER maker = generated_player_maker(database, int32_t(level));
    qelm_srand(uint32_t(seed));
    PA_HARNESS_OPTIONS options;
    options.plate_appearances = pa;
    options.seed = uint32_t(seed);
    options.rates = rates;
    options.level = int32_t(level);
    options.park_id = int32_t(park);
    PA_HARNESS harness(database, options, maker);
    harness.run(csv);
    if (csv) std::fclose(csv);
    print_report(harness.counts(), rates_text, level, park_text, seed, harness.check_season_lines());
    current_database = previous;
    return 0;
}

} // namespace
