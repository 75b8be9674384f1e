// zbtool sim-games: complete games through the engine's own driver between the clubs of the
// plate-appearance fixture or of a saved game, measured as a season is: the league block, the
// batted-ball types of each drawn outcome, how well each location row is drawn, the fielders'
// share of putouts and assists, double plays, and whether every game's books balanced.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database.h"
#include "engine_reports.h"
#include "engine_tallies.h"
#include "game_files.h"
#include "game_place.h"
#include "game_series.h"
#include "league.h"
#include "league_block.h"
#include "location_row_fit.h"
#include "pa_harness.h"
#include "player.h"
#include "random.h"
#include "team.h"
#include "txt_file_cache.h"
#include "world.h"
#include "zbtool.h"
#include "zbtool_world_games.h"

namespace {

const char* const usage_text =
    "(--fixture --rates injected|inverted | --world GAME.lg) [--games N] [--seed S] [--untiring] [--log DIR] "
    "[--csv FILE]: plays N complete games (default 2000) and prints the league block and the "
    "ball-in-play measures";

// The fixture clubs' staff beyond the harness's starter and reliever: a rotation of five and a
// bullpen of seven, as a club of the level carries.
constexpr int32_t FIXTURE_EXTRA_STARTERS = 4, FIXTURE_EXTRA_RELIEVERS = 6;
// Four reserves, as a club of the level carries, and every fielder league-average on the scale
// the defence step reads: the position ratings stretch each rating's useful span over 0 .. 200,
// and the regulars of generated worlds read about 100 at their positions.
constexpr int32_t FIXTURE_BENCH = 4, FIXTURE_RANGE_VALUE = 100;

int refuse(const char* reason) {
    std::fprintf(stderr, "zbtool sim-games: %s\n", reason);
    return 2;
}

double percent(double part, double whole) {
    return whole > 0 ? 100.0 * part / whole : 0;
}

const char* const TYPE_NAMES[4] = {"ground", "liner", "fly", "pop-up"};
const char* const OUTCOME_NAMES[10] = {"",         "",        "",        "",        "ground outs",
                                       "fly outs", "singles", "doubles", "triples", "home runs"};

void print_types(const ENGINE_TALLIES& t) {
    for (int32_t outcome = 4; outcome <= 9; ++outcome) {
        int64_t all = 0;
        for (int64_t n : t.batted_ball_types[outcome])
            all += n;
        std::printf("types %-11s %8lld", OUTCOME_NAMES[outcome], (long long)all);
        for (int32_t type = 0; type < 4; ++type)
            std::printf("  %s %.2f", TYPE_NAMES[type],
                        percent(double(t.batted_ball_types[outcome][type]), double(all)));
        std::printf("\n");
    }
}

// The spots of a misfit row that stray furthest from the row, for the engine's owners to look at.
void print_misfit_spots(const LOCATION_ROW& row, const int64_t (&draws)[LOCATION_COUNT], int64_t all) {
    double expected[LOCATION_COUNT] = {}, total = 0;
    for (const LOCATION_WEIGHT& w : row.weights)
        if (w.location >= 0 && w.location < LOCATION_COUNT)
            expected[w.location] += w.weight, total += w.weight;
    std::vector<std::pair<double, int32_t>> strays;
    for (int32_t spot = 0; spot < LOCATION_COUNT; ++spot) {
        const double e = total > 0 ? double(all) * expected[spot] / total : 0;
        const double d = double(draws[spot]) - e;
        if (draws[spot] > 0 || e > 0) strays.push_back({d * d / std::max(e, 0.5), spot});
    }
    std::sort(strays.rbegin(), strays.rend());
    for (size_t i = 0; i < strays.size() && i < 3; ++i) {
        const int32_t spot = strays[i].second;
        std::printf("  spot %d drawn %lld, expected %.1f\n", spot, (long long)draws[spot],
                    total > 0 ? double(all) * expected[spot] / total : 0);
    }
}

void print_location_rows(const ENGINE_TALLIES& t) {
    int32_t below = 0;
    for (int32_t i = 0; i < LOCATION_ROW_COUNT; ++i) {
        const LOCATION_ROW& row = LOCATION_ROWS[i];
        const LOCATION_ROW_FIT fit = fit_location_row(row, t.location_row_draws[i]);
        if (fit.draws > 0 && fit.p <= 0.001) {
            ++below;
            print_misfit_spots(row, t.location_row_draws[i], fit.draws);
        }
        std::printf("location row %2d (%s, %s, %s) draws %7lld chi2 %8.2f df %2d p %.4f\n", i,
                    OUTCOME_NAMES[std::clamp(row.outcome, 0, 9)], row.side == 0 ? "right" : "left",
                    TYPE_NAMES[std::clamp(row.type, 0, 3)], (long long)fit.draws, fit.chi_square, fit.degrees,
                    fit.p);
    }
    std::printf("location rows at or below p 0.001: %d\n", below);
}

// The shares of putouts and assists by position in the 1995-2005 post-seasons of the
// databank's FieldingPost.csv, in percent, that the simulated shares are held against.
constexpr double REAL_PUTOUT_SHARE[10] = {0, 1.9, 27.5, 31.6, 7.4, 2.5, 5.9, 6.8, 9.0, 7.4};
constexpr double REAL_ASSIST_SHARE[10] = {0, 12.6, 4.7, 6.7, 28.1, 18.1, 28.1, 0.6, 0.4, 0.6};

void print_fielding(const LEAGUE& league, const ENGINE_TALLIES& t) {
    static const char* const positions[10] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    double po = 0, a = 0;
    for (int32_t p = 1; p <= 9; ++p)
        po += league.season_fielding_totals[p].po, a += league.season_fielding_totals[p].a;
    for (int32_t p = 1; p <= 9; ++p) {
        const FIELDING_STATS& f = league.season_fielding_totals[p];
        std::printf(
            "fielding %-2s PO %7d %5.1f%% (real %4.1f%%)  A %7d %5.1f%% (real %4.1f%%)  E %5d  DP %5d\n",
            positions[p], f.po, percent(f.po, po), REAL_PUTOUT_SHARE[p], f.a, percent(f.a, a),
            REAL_ASSIST_SHARE[p], f.e, f.dp);
    }
    // The mean range value the defence step read for the fielder of each ball in play.
    std::printf("range value by fielder");
    for (int32_t p = 1; p <= 9; ++p)
        std::printf(" %s %.0f", positions[p],
                    t.range_value_counts[p] ? double(t.range_value_sums[p]) / double(t.range_value_counts[p])
                                            : 0.0);
    std::printf("\n");
    // How the defence step's range tests went by reach class: outs that fell in, hits caught.
    for (int32_t kind = 0; kind < 2; ++kind) {
        std::printf("range tests %s", kind == 0 ? "outs to hits" : "hits to outs");
        for (int32_t reach = 0; reach <= 4; ++reach)
            std::printf("  %d: %lld of %lld", reach, (long long)t.range_changes[kind][reach],
                        (long long)t.range_tests[kind][reach]);
        std::printf("\n");
    }
    std::printf("double plays %lld, triple plays %lld\n", (long long)t.double_plays,
                (long long)t.triple_plays);
    // Each fielder in a double play is credited with it: the row of the fielder who started it
    // names the pivot and the man at the last base.
    for (int32_t fielded = 1; fielded <= 9; ++fielded) {
        int64_t any = 0;
        for (int64_t n : t.double_play_credits[fielded])
            any += n;
        if (any == 0) continue;
        std::printf("double plays fielded by %-2s %6lld, with:", positions[fielded],
                    (long long)t.double_play_credits[fielded][fielded]);
        for (int32_t with = 1; with <= 9; ++with)
            if (with != fielded && t.double_play_credits[fielded][with] > 0)
                std::printf(" %s %lld", positions[with], (long long)t.double_play_credits[fielded][with]);
        std::printf("\n");
    }
}

struct RUN_SETTINGS {
    long long games = 2000, seed = 1;
    bool untiring = false;
    std::string log_dir;
    FILE* csv = nullptr;
};

// Points the game logs at the folder asked for, or keeps none.
void set_game_logs(DATABASE& database, const RUN_SETTINGS& run) {
    database.world->settings.box_scores_kept = SAVE_FROM_NONE;
    database.world->settings.game_logs_kept = run.log_dir.empty() ? SAVE_FROM_NONE : SAVE_FROM_ALL_LEAGUES;
    if (run.log_dir.empty()) return;
    const FOLDER folder(run.log_dir.c_str());
    set_txt_file_folders(folder, folder, folder);
}

void play_and_print(DATABASE& database, LEAGUE& league, std::vector<TEAM*> clubs, const RUN_SETTINGS& run,
                    std::function<void(GAME&)> on_start, const char* what) {
    set_game_logs(database, run);
    engine_tallies = ENGINE_TALLIES();
    GAME_SERIES_OPTIONS options;
    options.games = run.games;
    options.untiring = run.untiring;
    options.csv = run.csv;
    options.on_start = std::move(on_start);
    GAME_SERIES series(database, std::move(clubs), options);
    series.play();
    const GAME_SERIES_COUNTS& c = series.counts();
    std::printf("sim-games: %s, seed %lld, %lld games played in %lld rounds%s\n", what, run.seed,
                (long long)c.games_played, (long long)c.rounds, run.untiring ? ", untiring" : "");
    const LEAGUE_BLOCK block = compute_league_block(database, league, c.first_season_year);
    std::printf("%s", league_block_text(block).c_str());
    const ENGINE_TALLIES& t = engine_tallies;
    // The chance the outcome draws worked with, what the draws gave, and what the records show
    // once the ball in play was played out.
    const double in_play = double(std::max<int64_t>(1, t.balls_in_play));
    std::printf("BABIP chance %.4f drawn %.4f realised %.4f\n", double(t.hit_chance_sum) / 100000.0 / in_play,
                double(t.in_play_hits) / in_play, block.babip);
    // The mean rates the outcome draw combined: a batter or pitcher level away from the
    // league's baseline carries straight into the chances.
    const double draws = double(std::max<int64_t>(1, t.rate_draws));
    static const char* const rate_owners[3] = {"batter", "pitcher", "league"};
    std::printf("rates drawn with");
    for (int32_t who = 0; who < 3; ++who)
        std::printf("  %s HR/AB %.4f K/AB %.4f BB/PA %.4f", rate_owners[who], t.rate_sums[who][0] / draws,
                    t.rate_sums[who][1] / draws, t.rate_sums[who][2] / draws);
    std::printf("\n");
    print_types(t);
    print_location_rows(t);
    print_fielding(league, t);
    // A game rained out before its first pitch stays unplayed: the series does not replay it.
    std::printf("unplayed games %lld (rained out %lld), suspended %lld, called %lld\nunbalanced games %lld\n",
                (long long)c.games_unplayed, (long long)t.rained_out_games, (long long)t.suspended_games,
                (long long)t.called_games, (long long)c.unbalanced_games);
    for (const std::string& fault : c.faults)
        std::printf("  %s\n", fault.c_str());
    std::printf("reports %lld\n", (long long)c.reports);
}

int run_fixture(const char* rates_text, const RUN_SETTINGS& run) {
    int32_t rates = PA_RATES_INJECTED;
    if (std::strcmp(rates_text, "inverted") == 0)
        rates = PA_RATES_INVERTED;
    else if (std::strcmp(rates_text, "injected") != 0)
        return refuse("--rates must be injected or inverted");
    ZBTOOL_GAME_SESSION session("sim-games", false);
    DATABASE database("sim-games");
    DATABASE* previous = current_database;
    if (!zbtool_installation_world(database, "sim-games")) {
        current_database = previous;
        return 1;
    }
    // The clubs' players come from the player generator for a league of level 1, as pa-sim's.
    PA_HARNESS::PLAYER_MAKER maker = generated_player_maker(database, 1);
    qelm_srand(uint32_t(run.seed));
    PA_HARNESS_OPTIONS options;
    options.plate_appearances = 0;
    options.seed = uint32_t(run.seed);
    options.rates = rates;
    options.extra_starters = FIXTURE_EXTRA_STARTERS;
    options.extra_relievers = FIXTURE_EXTRA_RELIEVERS;
    options.bench = FIXTURE_BENCH;
    options.fielder_range_value = FIXTURE_RANGE_VALUE;
    PA_HARNESS harness(database, options, maker);
    const std::string what = std::string("fixture, rates ") + rates_text;
    play_and_print(
        database, harness.league(), {&harness.team(0), &harness.team(1)}, run,
        [&harness](GAME& game) { harness.give_rates(game); }, what.c_str());
    clear_txt_file_folders();
    current_database = previous;
    return 0;
}

int run_world(const char* path, const RUN_SETTINGS& run) {
    std::string parent, name;
    split_game_path(path, parent, name);
    return zbtool_with_world_clubs(
        "sim-games", path, [&](DATABASE& game, LEAGUE& league, std::vector<TEAM*> clubs) {
            qelm_srand(uint32_t(run.seed));
            const std::string what =
                std::string("world ") + name + ", league " + std::to_string(league.league_id);
            play_and_print(game, league, std::move(clubs), run, nullptr, what.c_str());
            return 0;
        });
}

int run_sim_games(int argc, char** argv);

const bool sim_games_registered = zbtool_register({"sim-games", usage_text, run_sim_games});

int run_sim_games(int argc, char** argv) {
    ZBTOOL_ARGUMENTS a;
    if (!zbtool_parse(argc, argv,
                      {{"--fixture", false},
                       {"--rates", true},
                       {"--world", true},
                       {"--games", true},
                       {"--seed", true},
                       {"--untiring", false},
                       {"--log", true},
                       {"--csv", true}},
                      0, 0, a))
        return 2;
    if (a.has("--fixture") == a.has("--world")) return refuse("give either --fixture or --world GAME.lg");
    if (a.has("--fixture") != a.has("--rates"))
        return refuse("--rates goes with --fixture, and --fixture needs it");
    RUN_SETTINGS run;
    if (!zbtool_number_option(a, "sim-games", "--games", 1, 10000000, run.games) ||
        !zbtool_number_option(a, "sim-games", "--seed", 0, 4294967295LL, run.seed))
        return 2;
    run.untiring = a.has("--untiring");
    if (a.has("--log")) {
        std::error_code error;
        const std::filesystem::path dir = std::filesystem::absolute(a.value("--log"), error);
        if (error || (std::filesystem::create_directories(dir, error), error))
            return refuse("the log folder cannot be made");
        run.log_dir = dir.string();
    }
    if (a.has("--csv") && !(run.csv = std::fopen(a.value("--csv"), "w"))) {
        std::fprintf(stderr, "zbtool sim-games: cannot write %s\n", a.value("--csv"));
        return 1;
    }
    if (!zbtool_load_engine_settings("sim-games")) {
        if (run.csv) std::fclose(run.csv);
        return 1;
    }
    const int result =
        a.has("--fixture") ? run_fixture(a.value("--rates"), run) : run_world(a.value("--world"), run);
    if (run.csv && std::fclose(run.csv) != 0) {
        std::fprintf(stderr, "zbtool sim-games: the CSV file was not written whole\n");
        return 1;
    }
    return result;
}

} // namespace
