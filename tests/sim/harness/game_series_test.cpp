// Whole games between the fixture clubs, played as zbtool sim-games plays them: every game's
// books balance (runs and the line score, each batter's plate appearances, putouts and outs,
// three outs a half inning but a walk-off's last, hits and errors against the game's counts),
// the pairing's home side alternates, and a game whose books are off is caught.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "engine_reports.h"
#include "game_series.h"

namespace {

using zb_test::ENGINE_FIXTURE;

// The sanitizer build plays 200 games to stay well inside a minute on a shared machine; other
// builds play 500, and the release command `zbtool sim-games --fixture --rates injected --games
// 500` makes the same checks ("unbalanced games 0") on the pa-sim clubs.
#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t BALANCE_GAMES = 200;
#else
constexpr int64_t BALANCE_GAMES = 500;
#endif

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(GameSeries, every_game_balances_and_the_home_side_alternates) {
    ENGINE_FIXTURE fixture;
    GAME_SERIES_OPTIONS options;
    options.games = BALANCE_GAMES;
    // Until the computer manager relieves a tired starter, a starter left in tires until nobody
    // gets out, and such a game runs into the score's 250-run cap, where no books balance.
    options.untiring = true;
    GAME_SERIES series(fixture.database, {&fixture.harness->team(0), &fixture.harness->team(1)}, options);
    series.play();
    const GAME_SERIES_COUNTS& counts = series.counts();
    EXPECT_EQ(counts.games_played, BALANCE_GAMES);
    EXPECT_EQ(counts.games_unplayed, 0);
    EXPECT_EQ(counts.unbalanced_games, 0) << joined(counts.faults);
    EXPECT_EQ(counts.reports, 0);
    // Two clubs meet every round, home and away by turns.
    EXPECT_EQ(counts.rounds, BALANCE_GAMES);
    int32_t previous_home = 0, games = 0;
    for (const SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(fixture.database.world->schedule)) {
        EXPECT_NE(game->home_team, previous_home) << game->game_id;
        previous_home = game->home_team;
        EXPECT_EQ(game->played, 1);
        ++games;
    }
    EXPECT_EQ(games, BALANCE_GAMES);
}

TEST(GameSeries, books_that_do_not_balance_are_caught) {
    // Each case spoils one count of the scheduled game as play begins.
    struct CASE {
        const char* name;
        void (*spoil)(SCHEDULED_GAME&);
        const char* fault;
    };
    const CASE cases[] = {
        {"hits", [](SCHEDULED_GAME& g) { g.hits[0] = 200; }, "hits"},
        {"errors", [](SCHEDULED_GAME& g) { g.errors[1] = 200; }, "errors"},
        {"line score", [](SCHEDULED_GAME& g) { g.inning_runs[0][0] = 7; }, "line score"},
    };
    for (const CASE& c : cases) {
        ENGINE_FIXTURE fixture;
        GAME_SERIES_OPTIONS options;
        options.games = 1;
        options.on_start = [&c](GAME& game) { c.spoil(*game.scheduled_game); };
        GAME_SERIES series(fixture.database, {&fixture.harness->team(0), &fixture.harness->team(1)}, options);
        series.play();
        ASSERT_EQ(series.counts().unbalanced_games, 1) << c.name;
        EXPECT_NE(series.counts().faults.at(0).find(c.fault), std::string::npos)
            << series.counts().faults.at(0);
    }
}

} // namespace
