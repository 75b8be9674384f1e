// Every credited event of play checks its game records: a player one short of a category's
// announce minimum reaches it through the play itself, and the game's notes carry the record.
// Stolen bases enter the club's book without being announced.
#include <gtest/gtest.h>

#include "ball_in_play_fixture.h"
#include "pitch.h"
#include "team.h"

namespace {

using zb_test::BALL;
using zb_test::BALL_IN_PLAY;
using zb_test::ENGINE_FIXTURE;
using zb_test::NEVER;
using zb_test::PLAY_SCENE;
using zb_test::set_pitch;
using zb_test::set_scene;
using zb_test::TUNED;

enum class PLAY {
    strikeout,
    walk,
    single,
    double_,
    triple,
    home_run,
    ground_out,
    fly_out,
    run,
    runs_batted_in
};

struct EVENT_CASE {
    const char* name;
    PLAY play;
    BALL ball; // the batted ball of a play in the field
    bool runner_on_third;
    // The count of the record holder's line, set one short of the minimum (when `set` is 0 or
    // more) and read.
    int32_t (*stat)(BASIC_BATTING_STATS& line, int32_t set);
    int32_t before;
    const char* text;
};

#define STAT(field)                                                                                          \
    [](BASIC_BATTING_STATS& line, int32_t set) -> int32_t {                                                  \
        if (set >= 0) line.field = decltype(line.field)(set);                                                \
        return line.field;                                                                                   \
    }

void play(GAME& game, PLAY kind) {
    switch (kind) {
    case PLAY::strikeout:
        game.strikes = 2;
        set_pitch(game, PITCH_SWINGING_STRIKE);
        game.resolve_strikeout();
        break;
    case PLAY::walk:
        game.balls = 3;
        set_pitch(game, PITCH_BALL);
        game.resolve_walk(false);
        break;
    case PLAY::single:
        game.resolve_single();
        break;
    case PLAY::double_:
        game.resolve_double();
        break;
    case PLAY::triple:
        game.resolve_triple();
        break;
    case PLAY::home_run:
        game.resolve_home_run();
        break;
    case PLAY::ground_out:
        game.resolve_ground_ball_out();
        break;
    case PLAY::fly_out:
        game.resolve_fly_ball_out();
        break;
    case PLAY::run:
    case PLAY::runs_batted_in:
        game.runs_on_play.push_back(game.runner_on_third);
        game.runner_on_third = nullptr;
        game.score_runs();
        break;
    }
}

TEST(GameRecordEvents, each_credited_event_reaches_its_record) {
    // Balls in play an outfielder reaches; the out in the air is caught in centre field.
    const BALL strikeout_or_walk{};
    const BALL single{PA_SINGLE, 8, 1}, double_{PA_DOUBLE, 8, 1}, triple{PA_TRIPLE, 9, 1};
    const BALL home_run{PA_HOME_RUN, 8, 2}, ground_out{PA_GROUND_OUT, 6, 0}, fly_out{PA_FLY_OUT, 8, 2};
    const EVENT_CASE cases[] = {
        {"strikeout", PLAY::strikeout, strikeout_or_walk, false, STAT(k), 4,
         "game record for strikeouts with 5."},
        {"walk", PLAY::walk, strikeout_or_walk, false, STAT(bb), 3, "game record for bases on balls with 4."},
        {"single", PLAY::single, single, false, STAT(h), 4, "game record for hits with 5."},
        {"double", PLAY::double_, double_, false, STAT(d), 2, "game record for doubles with 3."},
        {"triple", PLAY::triple, triple, false, STAT(t), 1, "game record for triples with 2."},
        {"home run", PLAY::home_run, home_run, false, STAT(hr), 2, "game record for home runs with 3."},
        {"ground out", PLAY::ground_out, ground_out, false, STAT(ab), 7, "game record for at bats with 8."},
        {"fly out", PLAY::fly_out, fly_out, false, STAT(ab), 7, "game record for at bats with 8."},
        {"run", PLAY::run, strikeout_or_walk, true, STAT(r), 3, "game record for runs with 4."},
        {"runs batted in", PLAY::runs_batted_in, strikeout_or_walk, true, STAT(rbi), 6,
         "game record for RBI with 7."},
    };
    for (const EVENT_CASE& c : cases) {
        TUNED tuning({{GAME_FIELDING_ERROR_FREQUENCY, NEVER}, {GAME_THROWING_ERROR_FREQUENCY, NEVER}});
        BALL_IN_PLAY fixture;
        GAME& game = *fixture.g;
        fixture.database.world->settings.suspensions = 0;
        fixture.runners(false, false, c.runner_on_third);
        fixture.ball(c.ball);
        PLAYER& holder = c.play == PLAY::run ? *game.runner_on_third : *game.batter;
        BASIC_BATTING_STATS& line = *holder.game_state().game_batting_line;
        c.stat(line, c.before);
        play(game, c.play);
        EXPECT_EQ(c.stat(line, -1), c.before + 1) << c.name;
        EXPECT_NE(game.game_notes.find(c.text), std::string::npos) << c.name << ": " << game.game_notes;
    }
}

TEST(GameRecordEvents, a_pitchers_strikeouts_and_walks_are_checked_with_the_batters) {
    for (const bool strikeout : {true, false}) {
        ENGINE_FIXTURE fixture;
        GAME& game = set_scene(fixture, PLAY_SCENE{});
        fixture.database.world->settings.suspensions = 0;
        BASIC_PITCHING_STATS& line = *game.pitcher->game_state().game_pitching_line;
        (strikeout ? line.k : line.bb) = strikeout ? 11 : 7;
        play(game, strikeout ? PLAY::strikeout : PLAY::walk);
        const std::string text =
            strikeout ? "game record for strikeouts with 12." : "game record for walks with 8.";
        EXPECT_NE(game.game_notes.find(std::string(game.pitcher->get_name()) + " sets the"),
                  std::string::npos)
            << game.game_notes;
        EXPECT_NE(game.game_notes.find(text), std::string::npos) << game.game_notes;
    }
}

TEST(GameRecordEvents, a_stolen_base_enters_the_clubs_book_unannounced) {
    int32_t stolen = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        ENGINE_FIXTURE fixture;
        PLAY_SCENE scene;
        scene.on[0] = true;
        scene.seed = seed;
        GAME& game = set_scene(fixture, scene);
        PLAYER& runner = *game.runner_on_first;
        runner.running_ratings.stealing = 250;
        runner.game_state().game_batting_line->sb = 3;
        game.pitcher->throws = 1;
        game.batting_strategy = 9;
        game.running_from[0] = 1;
        set_pitch(game, PITCH_BALL);
        ASSERT_TRUE(game.try_steal());
        const bool safe = runner.game_state().game_batting_line->sb == 4;
        EXPECT_EQ(fixture.harness->team(0).record_book.list(RECORD_STOLEN_BASES, 0).size(), safe ? 1u : 0u);
        EXPECT_EQ(game.game_notes.find("stolen bases"), std::string::npos);
        stolen += safe;
    }
    EXPECT_GT(stolen, 10);
}

} // namespace
