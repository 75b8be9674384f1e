// The notes of a half inning: a starter's no-hitter, perfect game or strikeouts for the ticker,
// and a big inning for the human manager.
#include <gtest/gtest.h>

#include "engine_fixture.h"

namespace {

using zb_test::ENGINE_FIXTURE;

TEST(HalfInningNotes, a_starters_note_names_what_he_is_working_on) {
    struct CASE {
        const char* name;
        int32_t ip, bf, ha, bb, k;
        const char* note; // after the pitcher's name
    } cases[] = {
        {"fifteen in a row over five innings", 5, 15, 0, 0, 3, " has pitched 5 no-hit innings."},
        {"no hits but a walk", 9, 28, 0, 1, 3, " has pitched 9 no-hit innings."},
        {"twenty-seven up, twenty-seven down", 9, 27, 0, 0, 3, " has pitched 9 perfect innings."},
        {"eleven strikeouts in six", 6, 24, 4, 1, 11, " has struck out 11 through 6 innings."},
        {"ten strikeouts in six is not enough", 6, 24, 4, 1, 10, ""},
        {"four innings is too early", 4, 12, 0, 0, 12, ""},
    };
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    PLAYER& starter = *game.pitcher;
    BASIC_PITCHING_STATS& line = *starter.game_state().game_pitching_line;
    for (const CASE& c : cases) {
        line.ip = uint16_t(c.ip), line.bf = uint16_t(c.bf), line.ha = uint16_t(c.ha),
        line.bb = uint16_t(c.bb);
        line.k = uint16_t(c.k);
        const std::string expected = *c.note ? std::string(starter.get_name()) + c.note : "";
        EXPECT_EQ(game.pitcher_note(starter), expected) << c.name;
    }
    // A reliever's innings are never announced.
    starter.game_state().game_started = 0;
    EXPECT_EQ(game.pitcher_note(starter), "");
}

TEST(HalfInningNotes, nine_batters_in_a_half_inning_of_a_human_team_is_a_big_inning) {
    ENGINE_FIXTURE fixture;
    fixture.options.auto_play = 0;
    fixture.harness->team(0).human_team = 1;
    fixture.harness->team(1).name = "Brill";
    fixture.harness->team(1).nickname = "Owls";
    GAME& game = fixture.start_game();
    fixture.scheduled.innings = 3;
    game.half_inning_batters = 8;
    EXPECT_EQ(game.big_inning_text(), "");
    game.half_inning_batters = 9;
    EXPECT_EQ(game.big_inning_text(), "9 men come to the plate vs. Brill Owls in 3rd inning.");
    fixture.scheduled.game_type = GT_EXHIBITION;
    EXPECT_EQ(game.big_inning_text(), "");
}

} // namespace
