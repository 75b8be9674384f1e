// A player's game as one line: counts shown before their labels only from two on, zeros left
// out of the batting line and written in the pitching line.
#include <gtest/gtest.h>

#include "date_helpers.h"
#include "engine_fixture.h"

namespace {

using zb_test::ENGINE_FIXTURE;

TEST(PlayerGameLines, batting_lines_show_each_count_once_it_is_above_zero) {
    struct CASE {
        int32_t ab, h, d, t, hr, rbi, r, sb, bb;
        const char* numbers;
    } cases[] = {
        {3, 0, 0, 0, 0, 0, 0, 0, 0, "0 for 3"},
        {4, 1, 0, 0, 1, 2, 1, 0, 0, "1 for 4, HR, 2RBI, R"},
        {5, 3, 2, 1, 0, 0, 0, 0, 0, "3 for 5, 22B, 3B"},
        {4, 2, 0, 0, 2, 5, 2, 3, 2, "2 for 4, 2HR, 5RBI, 2R, 3SB, 2BB"},
    };
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    PLAYER& batter = *game.batter;
    TEAM& opponent = fixture.harness->team(1);
    const std::string versus = std::string(" versus the ") + opponent.get_link_markup(true, false).c_str();
    const std::string date = format_calendar_date(fixture.database.world->current_date, 18).c_str();
    for (const CASE& c : cases) {
        BASIC_BATTING_STATS& line = *batter.game_state().game_batting_line;
        line.ab = uint16_t(c.ab), line.h = uint16_t(c.h), line.d = uint8_t(c.d), line.t = uint8_t(c.t);
        line.hr = uint8_t(c.hr), line.rbi = uint16_t(c.rbi), line.r = uint16_t(c.r), line.sb = uint16_t(c.sb);
        line.bb = uint16_t(c.bb);
        EXPECT_EQ(game.batting_line_text(batter, opponent, true), c.numbers + versus + " on " + date + ".");
        EXPECT_EQ(game.batting_line_text(batter, opponent, false),
                  std::string(batter.get_link_tag(false)) + ", " + c.numbers + versus);
    }
}

TEST(PlayerGameLines, pitching_lines_write_every_count_and_innings_with_their_outs) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    PLAYER& pitcher = *game.pitcher;
    TEAM& opponent = fixture.harness->team(0);
    const std::string versus = std::string(" versus the ") + opponent.get_link_markup(true, false).c_str();
    BASIC_PITCHING_STATS& line = *pitcher.game_state().game_pitching_line;
    EXPECT_EQ(game.pitching_line_text(pitcher, opponent, false),
              std::string(pitcher.get_link_tag(false)) + ", 0.0 IP, 0 HA, 0 R, 0 BB, 0 K, 0 pitches" +
                  versus);
    line.ip = 7, line.ipf = 2, line.ha = 3, line.r = 1, line.bb = 2, line.k = 8;
    pitcher.game_state().pitches_thrown = 104;
    EXPECT_EQ(game.pitching_line_text(pitcher, opponent, false),
              std::string(pitcher.get_link_tag(false)) + ", 7.2 IP, 3 HA, 1 R, 2 BB, 8 K, 104 pitches" +
                  versus);
}

} // namespace
