// The statistics lines that close news items, on the shipped catalogue: which line a player gets
// (season or career, by role, by thresholds and the league's state) and that every wording of
// every line fills all its tokens.
#include <gtest/gtest.h>

#include <string>

#include "current_game_fixture.h"
#include "folder.h"
#include "standin_debug_info.h"
#include "statistics_lines.h"
#include "text_engine.h"

namespace {

class StatisticsLines : public ::testing::Test {
protected:
    zb_test::CURRENT_GAME game;
    LEAGUE* league = nullptr;
    TEAM team{"Harbor City", "HC", "Gulls"};
    PLAYER player;

    void SetUp() override {
        FOLDER folder;
        ASSERT_TRUE(folder.set("$APP") && folder.enter("text", false));
        ASSERT_TRUE(get_text_engine().load_file(folder, "english.xml"));
        league = &game.add_league(1);
        league->name = "Coastal League";
        league->abbr = "CL";
        league->season_year = 2016;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        SUB_LEAGUE east;
        east.name = "East League";
        DIVISION division;
        division.name = "North";
        division.team_ids = {1};
        east.divisions.push_back(division);
        league->sub_leagues.push_back(east);
        team.team_id = 1;
        team.league_id = 1;
        game.lend_team(team);
        player.id = 1;
        player.set_first_name("Ann");
        player.set_last_name("Lee");
        player.team_id = 1;
        player.league_id = 1;
        player.position = 6;
        game.lend_player(player);
    }
    void TearDown() override {
        add_debug_info_to_in_game_commentary = false;
        delete_text_engine();
    }
    void add_batting(int16_t year, int32_t games) {
        auto* line = new BASIC_BATTING_STATS;
        line->year = year;
        line->league_id = 1;
        line->team_id = 1;
        line->split_id = 1;
        line->g = uint16_t(games);
        line->ab = uint16_t(games * 4);
        line->h = uint16_t(games);
        player.career_batting.add(line);
    }
    void add_pitching(int16_t year, int32_t games, int32_t innings, int32_t outs) {
        auto* line = new BASIC_PITCHING_STATS;
        line->year = year;
        line->league_id = 1;
        line->team_id = 1;
        line->split_id = 1;
        line->g = uint8_t(games);
        line->ip = uint16_t(innings);
        line->ipf = uint8_t(outs);
        player.career_pitching.add(line);
    }
    // The category of the line, read from the debug prefix; 0 for an empty or blank line.
    int32_t category_of(const QELM_STRING& line) {
        if (line.c_str()[0] != '[') return 0;
        return std::atoi(line.c_str() + 1);
    }
};

TEST_F(StatisticsLines, career_thresholds_for_hitters_and_pitchers) {
    add_debug_info_to_in_game_commentary = true;
    add_batting(2014, 99);
    EXPECT_STREQ(get_player_career_line(player, league, 0).c_str(), "");
    add_batting(2015, 1);
    EXPECT_EQ(category_of(get_player_career_line(player, league, 0)), 124);
    player.position = 1;
    player.role = 11;
    add_pitching(2015, 20, 49, 2);
    EXPECT_STREQ(get_player_career_line(player, nullptr, 0).c_str(), "") << "49 innings and 2 outs";
    add_pitching(2014, 1, 1, 0);
    EXPECT_EQ(category_of(get_player_career_line(player, nullptr, 0)), 126);
    player.role = 13;
    EXPECT_EQ(category_of(get_player_career_line(player, nullptr, 0)), 125);
}

TEST_F(StatisticsLines, season_lines_by_role_state_and_team) {
    add_debug_info_to_in_game_commentary = true;
    add_batting(2016, 20);
    add_batting(2015, 120);
    EXPECT_EQ(category_of(get_player_season_line(player, league, false)), 92);
    league->league_state = LEAGUE_STATE_OFFSEASON;
    EXPECT_EQ(category_of(get_player_season_line(player, league, false)), 124)
        << "the career line in the offseason";
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    player.position = 1;
    player.role = 12;
    add_pitching(2016, 4, 6, 0);
    add_pitching(2015, 60, 70, 0);
    EXPECT_STREQ(get_player_season_line(player, league, false).c_str(), " ") << "fewer than 5 games";
    EXPECT_EQ(category_of(get_player_season_line(player, league, true)), 127);
    add_pitching(2016, 1, 1, 0);
    EXPECT_EQ(category_of(get_player_season_line(player, league, false)), 94);
    player.team_id = 0;
    EXPECT_STREQ(get_player_season_line(player, league, true).c_str(), " ") << "no team";
}

TEST_F(StatisticsLines, every_wording_fills_all_its_tokens) {
    add_batting(2016, 30);
    add_batting(2015, 150);
    add_pitching(2016, 30, 80, 1);
    add_pitching(2015, 40, 120, 2);
    const int64_t missing = text_run_counters.missing_subjects, unknown = text_run_counters.unknown_fields;
    const struct {
        int32_t position, role;
    } kinds[] = {{2, 0}, {4, 0}, {8, 0}, {10, 0}, {1, 11}, {1, 12}, {1, 13}};
    for (const auto& k : kinds) {
        player.position = uint8_t(k.position);
        player.role = uint8_t(k.role);
        for (int32_t i = 0; i < 60; ++i) {
            for (const QELM_STRING& line :
                 {get_player_season_line(player, league, false), get_player_career_line(player, league, 0)}) {
                const std::string text = line.c_str();
                EXPECT_EQ(text.find("[%"), std::string::npos) << text;
                EXPECT_EQ(text.find("#E"), std::string::npos) << text;
                EXPECT_EQ(text.find("  "), std::string::npos) << "a token left blank: " << text;
            }
        }
    }
    EXPECT_EQ(text_run_counters.missing_subjects, missing);
    EXPECT_EQ(text_run_counters.unknown_fields, unknown);
}

} // namespace
