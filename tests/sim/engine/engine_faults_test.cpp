// Faults inside a game nobody watches are logged and counted and the game goes on; a watched
// game shows them.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "engine_reports.h"
#include "game_driver.h"
#include "message_boxes.h"

namespace {

using zb_test::ENGINE_FIXTURE;

int32_t boxes_shown = 0;
int32_t count_box(const char*, const char*, int32_t, const char*, const char*) {
    ++boxes_shown;
    return MSGBOX_OK;
}

TEST(EngineFaults, processing_without_a_pitch_is_counted_and_changes_nothing) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    const int64_t before = engine_fault_count();
    const int16_t balls = game.balls;
    EXPECT_FALSE(game.process_pitch());
    EXPECT_EQ(engine_fault_count(), before + 1);
    EXPECT_EQ(game.balls, balls);
    EXPECT_EQ(game.pa_completed, 0);
}

TEST(EngineFaults, a_watched_game_shows_the_box_instead_of_counting) {
    ENGINE_FIXTURE fixture;
    fixture.options.auto_play = 0;
    GAME& game = fixture.start_game();
    game.watched = 1;
    boxes_shown = 0;
    set_msgbox_handler(count_box);
    const int64_t before = engine_fault_count();
    game.process_pitch();
    set_msgbox_handler(nullptr);
    EXPECT_EQ(boxes_shown, 1);
    EXPECT_EQ(engine_fault_count(), before);
}

TEST(EngineFaults, an_empty_batting_slot_is_reported_and_filled_from_the_bench) {
    ENGINE_FIXTURE fixture;
    // A bench player the line-up does not use.
    PLAYER* bench = make_plain_player(3, 90);
    fixture.database.add_player(bench);
    bench->team_id = fixture.harness->team(0).team_id;
    fixture.harness->team(0).add_to_active_roster(*bench);
    GAME& game = fixture.start_game();
    fixture.harness->team(0).game.game_lineup[1] = TEAM_GAME_LINEUP_SLOT();
    const int64_t before = engine_fault_count();
    game.next_batter();
    EXPECT_EQ(engine_fault_count(), before + 1);
    EXPECT_EQ(game.batter, bench);
    EXPECT_EQ(fixture.harness->team(0).game.game_lineup[1].player_id, bench->id);
    // The game goes on to its end.
    EXPECT_TRUE(play_to_end(game));
}

} // namespace
