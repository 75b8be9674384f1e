// The live simulation plays each of today's games exactly once: a club plays one game at a time
// (a game of a busy or watched club waits), a game added late starts at the clock, and a saved
// simulation comes back paused with its games and scoring plays.
#include <gtest/gtest.h>

#include <vector>

#include "data_device.h"
#include "database.h"
#include "day_game_engine.h"
#include "league.h"
#include "scheduled_game.h"
#include "world.h"

namespace {

// A stand-in game: a minute of game time per step, over after `length` seconds; finishing it
// marks its scheduled game played once more.
struct FAKE_GAME {
    SCHEDULED_GAME* scheduled;
    int32_t seconds = 0;
    int32_t length = 3 * 3600;
};
int32_t finished_games = 0;
uint32_t ticks = 0;

const DAY_GAME_ENGINE fake_engine = [] {
    DAY_GAME_ENGINE engine = {};
    engine.create_live_game = [](SCHEDULED_GAME& game, int32_t& park, uint8_t& dh) -> void* {
        park = 4, dh = 1;
        return new FAKE_GAME{&game};
    };
    engine.step_live_game = [](void* game) { static_cast<FAKE_GAME*>(game)->seconds += 60; };
    engine.live_game_seconds = [](void* game) { return static_cast<FAKE_GAME*>(game)->seconds; };
    engine.live_game_over = [](void* game) {
        return static_cast<FAKE_GAME*>(game)->seconds >= static_cast<FAKE_GAME*>(game)->length;
    };
    engine.finish_live_game = [](void* handle) {
        auto* game = static_cast<FAKE_GAME*>(handle);
        game->scheduled->played += 1;
        ++finished_games;
        delete game;
    };
    engine.discard_live_game = [](void* game) { delete static_cast<FAKE_GAME*>(game); };
    engine.put_live_game = [](void* game, DATA_DEVICE& device) {
        return device.write_int(static_cast<FAKE_GAME*>(game)->seconds);
    };
    engine.get_live_game = [](SCHEDULED_GAME& scheduled, int32_t, uint8_t, DATA_DEVICE& device) -> void* {
        auto* game = new FAKE_GAME{&scheduled};
        if (device.read_int(game->seconds)) return game;
        delete game;
        return nullptr;
    };
    engine.tick_count = [] { return ticks; };
    return engine;
}();

struct LiveDay : ::testing::Test {
    DATABASE database{"live.lg"};
    WORLD* world = nullptr;
    DAY_GAME_ENGINE previous = {};

    void SetUp() override {
        world = database.world = new WORLD(&database);
        auto* league = new LEAGUE;
        league->league_id = 1;
        world->leagues.add(league);
        world->current_date = CALENDAR_DATE(14, 5, 2016);
        previous = day_game_engine;
        day_game_engine = fake_engine;
        finished_games = 0;
        ticks = 0;
    }
    void TearDown() override {
        delete database.world; // frees the live games while the fake engine is in place
        database.world = nullptr;
        day_game_engine = previous;
    }
    SCHEDULED_GAME* game(int32_t home, int32_t away, uint16_t time) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = 1;
        game->home_team = home;
        game->away_team = away;
        game->time = time;
        game->set_date(world->current_date);
        world->add_scheduled_game(game);
        return game;
    }
    // Frames of a little over a second each until the simulation stops.
    void run_frames(int32_t frames) {
        for (int32_t i = 0; i < frames && world->live.running; ++i) {
            ticks += 1001;
            world->monitor_live_simulation();
        }
    }
};

} // namespace

TEST_F(LiveDay, every_game_of_the_day_is_played_once_and_a_doubleheader_waits_for_its_first_game) {
    SCHEDULED_GAME* first = game(1, 2, 1305);
    SCHEDULED_GAME* second = game(1, 2, 1905); // the same clubs again: waits for the first
    SCHEDULED_GAME* other = game(3, 4, 1905);
    world->live.end_date = world->current_date;
    world->live.speed = 600;
    ASSERT_TRUE(world->start_live_simulation(nullptr));
    EXPECT_EQ(world->live.clock, 13 * 3600 + 5 * 60) << "the clock starts at the first game";
    EXPECT_EQ(world->live.games.size(), 2u);
    EXPECT_TRUE(world->is_live_game_blocked(*second));

    run_frames(1000);
    EXPECT_FALSE(world->live.running);
    EXPECT_TRUE(world->live.games.empty());
    for (const SCHEDULED_GAME* game : {first, second, other})
        EXPECT_EQ(game->played, 1) << game->game_id;
    EXPECT_EQ(finished_games, 3);
    EXPECT_FALSE(world->start_live_simulation(nullptr)) << "nothing is left to play";
}

TEST_F(LiveDay, the_clock_moves_by_whole_real_seconds_times_the_speed) {
    game(1, 2, 1905);
    ASSERT_TRUE(world->start_live_simulation(nullptr));
    EXPECT_EQ(world->live.clock, 68700);
    world->live.speed = 3;
    ticks += 900; // not yet a second: nothing moves
    world->monitor_live_simulation();
    EXPECT_EQ(world->live.clock, 68700);
    ticks += 1500; // 2.4 s since the last step: round(2.4) x 3
    world->monitor_live_simulation();
    EXPECT_EQ(world->live.clock, 68706);
    world->live.speed = 0; // paused: the clock stands
    ticks += 5000;
    world->monitor_live_simulation();
    EXPECT_EQ(world->live.clock, 68706);
}

TEST_F(LiveDay, a_watched_game_keeps_its_clubs_out_and_a_late_game_starts_at_the_clock) {
    SCHEDULED_GAME* watched = game(1, 2, 1305);
    SCHEDULED_GAME* of_watched_club = game(7, 2, 1305);
    SCHEDULED_GAME* early = game(3, 4, 1105);
    ASSERT_TRUE(world->start_live_simulation(watched));
    EXPECT_FALSE(world->is_game_live_or_watched(*of_watched_club));
    EXPECT_TRUE(world->is_game_live_or_watched(*watched));
    EXPECT_TRUE(world->is_game_live_or_watched(*early));

    // The watched game ends; the game of its club is added as due and starts now, at the clock.
    watched->played = 1;
    world->watched_game = nullptr;
    world->set_live_clock(15 * 3600);
    world->add_due_live_games();
    ASSERT_TRUE(world->is_game_live_or_watched(*of_watched_club));
    for (const LIVE_GAME& live : world->live.games) {
        if (live.scheduled == of_watched_club) {
            EXPECT_EQ(live.start_second, 15 * 3600);
        }
    }
}

TEST_F(LiveDay, a_saved_live_simulation_comes_back_paused_with_its_games_and_scoring_plays) {
    game(1, 2, 1905);
    game(3, 4, 1905);
    world->live.speed = 60;
    ASSERT_TRUE(world->start_live_simulation(nullptr));
    world->set_live_clock(68700 + 1800);
    auto* update = new LIVE_SCORING_UPDATE;
    update->text.assign("Home run to left field");
    update->runs[1] = 2;
    update->league_id = 1;
    world->add_scoring_update(update);

    MEMORY_DEVICE device;
    ASSERT_TRUE(world->put_live_simulation(device));
    std::vector<int32_t> seconds;
    for (const LIVE_GAME& live : world->live.games)
        seconds.push_back(static_cast<FAKE_GAME*>(live.game)->seconds);

    WORLD reopened(&database);
    for (int32_t i = 0; i < world->schedule.get_length(); ++i) {
        auto* copy = new SCHEDULED_GAME(*world->schedule.get_as<SCHEDULED_GAME>(i));
        reopened.add_scheduled_game(copy);
    }
    device.seek(0, false);
    ASSERT_TRUE(reopened.get_live_simulation(device));
    EXPECT_EQ(reopened.live.speed, 0);
    EXPECT_EQ(reopened.live.clock, 68700 + 1800);
    ASSERT_EQ(reopened.live.games.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(static_cast<FAKE_GAME*>(reopened.live.games[i].game)->seconds, seconds[i]);
        EXPECT_EQ(reopened.live.games[i].park_id, 4);
        EXPECT_EQ(reopened.live.games[i].scheduled->in_progress, 1);
    }
    EXPECT_EQ(reopened.count_scoring_updates(1), 1);

    // A stored count larger than the bytes left is refused before anything is made.
    MEMORY_DEVICE short_device;
    WORLD empty(&database);
    ASSERT_TRUE(empty.put_live_simulation(short_device));
    const int32_t size = short_device.get_size();
    short_device.seek(size - 8, false);
    short_device.write_int(100000);
    short_device.seek(0, false);
    WORLD broken(&database);
    EXPECT_FALSE(broken.get_live_simulation(short_device));
    EXPECT_TRUE(broken.live.games.empty());
}
