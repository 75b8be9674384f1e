#include <gtest/gtest.h>

#include <string>

#include "current_game_fixture.h"
#include "people_test_support.h"
#include "player.h"
#include "player_stats_request.h"

using namespace people_test;

namespace {

// A player of league 1 (season 2024) with a line in 2023 and two splits of 2024.
struct REQUEST_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 7, 2024)};
    LEAGUE& league = game.add_league(1);
    TEAM club{"Austin", "AUS", "Owls"};
    PLAYER player;

    REQUEST_WORLD() {
        league.season_year = 2024;
        club.team_id = 1;
        club.league_id = 1;
        club.record.g = 81;
        game.lend_team(club);
        player.id = 2;
        player.team_id = 1;
        player.league_id = 1;
        game.lend_player(player);
        add(2023, 1, 40);
        add(2024, 1, 20);
        add(2024, 2, 8);
    }
    void add(int32_t year, int32_t split, int32_t ab) {
        auto* line = new BASIC_BATTING_STATS();
        line->year = int16_t(year);
        line->split_id = uint8_t(split);
        line->ab = line->pa = uint16_t(ab);
        line->h = uint16_t(ab / 4);
        line->g = 5;
        line->team_id = 1;
        line->league_id = 1;
        line->level_id = 1;
        player.career_batting.add(line);
    }
};

// The value after " name " in the batting line.
std::string batting_value(const std::string& text, const char* name) {
    const std::string line = text.substr(text.find("batting"), text.find('\n', text.find("batting")));
    const size_t at = line.find(std::string(" ") + name + " ");
    if (at == std::string::npos) return "<none>";
    const size_t from = at + std::string(name).size() + 2;
    return line.substr(from, line.find(' ', from) - from);
}

} // namespace

TEST(PlayerStatsRequest, each_request_fills_the_working_lines_its_way) {
    struct CASE {
        int32_t split, year;
        bool career, projected;
        const char *ab, *avg;
    } cases[] = {
        {1, 0, false, false, "20", ".250"},    {2, 0, false, false, "8", ".250"},
        {1, 2023, false, false, "40", ".250"}, {1, 0, true, false, "60", ".250"},
        {1, 0, false, true, "40", ".250"}, // 162 / 81 games
    };
    for (const CASE& c : cases) {
        REQUEST_WORLD w;
        PLAYER_STATS_REQUEST request;
        request.split = c.split;
        request.year = c.year;
        request.career = c.career;
        request.projected = c.projected;
        select_player_stats(w.player, request);
        const std::string text = working_lines_text(w.player, c.career).c_str();
        EXPECT_EQ(batting_value(text, "ab"), c.ab) << text;
        EXPECT_EQ(batting_value(text, "avg"), c.avg) << text;
        EXPECT_EQ(text.rfind("years 2023-2024\n", 0) == 0, c.career) << text;
        EXPECT_NE(text.find("\npitching g 0 "), std::string::npos) << text;
        EXPECT_NE(text.find("\nfielding g 0 "), std::string::npos) << text;
    }
    for (int32_t split : {1, 2, 3, 21})
        EXPECT_TRUE(is_stored_split(split));
    for (int32_t split : {0, 4, 22, 24})
        EXPECT_FALSE(is_stored_split(split));
}
