// zbtool wpa-check: managed games of a saved game's league against the win-probability table.
// Every situation a game enters (half, inning, outs, runners and the batting side's lead within
// five runs) is a visit of that cell; once the game is over each visit is a win or a loss of the
// side that was batting. A cell visited often enough must show the table's chance in its games.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "database.h"
#include "engine_tuning.h"
#include "game.h"
#include "game_series.h"
#include "random.h"
#include "world.h"
#include "zbtool.h"
#include "zbtool_world_games.h"

namespace {

const char* const usage_text =
    "GAME.lg [--games N] [--seed S]: plays N managed games (default 10000) and compares "
    "each table cell visited 2000 times or more with the share of its games the "
    "batting side won";

constexpr int64_t ENOUGH_VISITS = 2000;
constexpr double TOLERANCE = 0.03;
constexpr int32_t LEADS = WPA_LEAD_COLUMNS, MAX_LEAD = WPA_LEAD_COLUMNS / 2;
constexpr int32_t CELLS = 2 * WPA_LAST_INNING * 3 * 8 * LEADS;

struct CELL_SITUATION {
    WPA_SITUATION situation;
    int32_t index = -1; // -1: not a cell (three outs, or a lead beyond the table)
};

CELL_SITUATION cell_of(const GAME& game) {
    CELL_SITUATION c;
    WPA_SITUATION& s = c.situation;
    if (game.is_game_over() || game.outs >= 3) return c;
    s.home_batting = game.half == 1;
    s.inning = std::clamp(game.get_inning(), 1, WPA_LAST_INNING);
    s.outs = game.outs;
    s.runner_on_first = game.runner_on_first != nullptr;
    s.runner_on_second = game.runner_on_second != nullptr;
    s.runner_on_third = game.runner_on_third != nullptr;
    s.lead = game.runs(game.half) - game.runs(1 - game.half);
    if (std::abs(s.lead) > MAX_LEAD) return c;
    const int32_t runners = s.runner_on_first + 2 * s.runner_on_second + 4 * s.runner_on_third;
    c.index = (((game.half * WPA_LAST_INNING + s.inning - 1) * 3 + s.outs) * 8 + runners) * LEADS + s.lead +
              MAX_LEAD;
    return c;
}

struct CELL_TALLY {
    int64_t visits = 0, wins = 0;
    WPA_SITUATION situation;
};

// The visits of the game being played, then of all games.
class WPA_TALLY {
public:
    std::vector<CELL_TALLY> cells = std::vector<CELL_TALLY>(CELLS);

    // A game that never ended (suspended, rained out) leaves no visits behind.
    void start(const GAME& game) {
        visits_.clear();
        last_ = -1;
        step(game);
    }
    void step(const GAME& game) {
        const CELL_SITUATION c = cell_of(game);
        if (c.index < 0 || c.index == last_) return;
        last_ = c.index;
        cells[size_t(c.index)].situation = c.situation;
        visits_.push_back({c.index, game.half});
    }
    void over(const GAME& game) {
        const int32_t winner = game.runs(1) > game.runs(0) ? 1 : 0;
        for (const auto& [index, batting] : visits_) {
            cells[size_t(index)].visits++;
            if (batting == winner) cells[size_t(index)].wins++;
        }
        visits_.clear();
        last_ = -1;
    }

private:
    std::vector<std::pair<int32_t, int32_t>> visits_; // cell, batting side
    int32_t last_ = -1;
};

struct CELL_RESULT {
    double won = 0, table = 0, miss = 0;
    const CELL_TALLY* cell = nullptr;
};

void print_cell(const CELL_RESULT& r) {
    const WPA_SITUATION& s = r.cell->situation;
    std::printf("%s %2d%s, %d out, bases %c%c%c, lead %+d: visits %7lld won %.4f table %.4f off %+.4f\n",
                s.home_batting ? "bottom" : "top   ", s.inning, s.inning == WPA_LAST_INNING ? "+" : " ",
                s.outs, s.runner_on_first ? '1' : '-', s.runner_on_second ? '2' : '-',
                s.runner_on_third ? '3' : '-', s.lead, (long long)r.cell->visits, r.won, r.table,
                r.won - r.table);
}

int report(const WPA_TALLY& tally, long long games) {
    std::vector<CELL_RESULT> results;
    for (const CELL_TALLY& cell : tally.cells) {
        if (cell.visits < ENOUGH_VISITS) continue;
        CELL_RESULT r;
        r.cell = &cell;
        r.won = double(cell.wins) / double(cell.visits);
        r.table = engine_tuning.win_probability(cell.situation);
        r.miss = std::abs(r.won - r.table);
        results.push_back(r);
    }
    std::sort(results.begin(), results.end(),
              [](const CELL_RESULT& a, const CELL_RESULT& b) { return a.miss > b.miss; });
    const auto outside = std::count_if(results.begin(), results.end(),
                                       [](const CELL_RESULT& r) { return r.miss > TOLERANCE; });
    std::printf("wpa-check: %lld games, %zu cells visited %lld times or more, %lld off by more than %.2f\n",
                games, results.size(), (long long)ENOUGH_VISITS, (long long)outside, TOLERANCE);
    std::printf("worst cells:\n");
    for (size_t i = 0; i < results.size() && i < 10; ++i)
        print_cell(results[i]);
    return outside == 0 ? 0 : 1;
}

// Plays the games between the clubs and reports the cells.
int check_world(DATABASE& game, std::vector<TEAM*> clubs, long long games, long long seed) {
    // The series makes no roster moves: over several seasons of games injured players would empty
    // the clubs, and the table is of games between whole clubs.
    game.world->settings.injuries = 0;
    qelm_srand(uint32_t(seed));
    WPA_TALLY tally;
    GAME_SERIES_OPTIONS options;
    options.games = games;
    options.on_start = [&tally](GAME& g) { tally.start(g); };
    options.on_step = [&tally](GAME& g) { tally.step(g); };
    options.on_over = [&tally](GAME& g) { tally.over(g); };
    GAME_SERIES series(game, std::move(clubs), options);
    series.play();
    return report(tally, (long long)series.counts().games_played);
}

int run_wpa_check(int argc, char** argv) {
    ZBTOOL_ARGUMENTS a;
    if (!zbtool_parse(argc, argv, {{"--games", true}, {"--seed", true}}, 1, 1, a)) return 2;
    long long games = 10000, seed = 1;
    if (!zbtool_number_option(a, "wpa-check", "--games", 1, 10000000, games) ||
        !zbtool_number_option(a, "wpa-check", "--seed", 0, 4294967295LL, seed))
        return 2;
    // The same settings as every game-playing command: "engine.cfg" and the win-probability rows.
    if (!zbtool_load_engine_settings("wpa-check")) return 1;
    if (engine_tuning.wpa_rows().empty()) {
        std::fprintf(stderr, "zbtool wpa-check: \"wpa_table.txt\" was not found\n");
        return 1;
    }
    return zbtool_with_world_clubs("wpa-check", a.words[0],
                                   [&](DATABASE& game, LEAGUE&, std::vector<TEAM*> clubs) {
                                       return check_world(game, std::move(clubs), games, seed);
                                   });
}

const bool wpa_check_registered = zbtool_register({"wpa-check", usage_text, run_wpa_check});

} // namespace
