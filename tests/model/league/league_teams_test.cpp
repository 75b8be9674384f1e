// The league's structure look-ups and team queries. Every caller reaches a league's teams through
// them, so they must walk the structure in its order, skip ids that no longer name a team (a
// deleted club keeps its slot in the division), and never fail on a bad position.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "current_game_fixture.h"

namespace {

class LeagueTeams : public ::testing::Test {
protected:
    zb_test::CURRENT_GAME game;
    LEAGUE& league = game.add_league(1);
    std::deque<TEAM> teams; // stable addresses: the game lends them

    // Two sub-leagues ("American" / "AL", "National" / "NL", ids 1 and 2), each with an "East"
    // and an unnamed division; clubs 1..8 in order, and id 9 in the last division names no club.
    void SetUp() override {
        for (int32_t id = 1; id <= 8; ++id) {
            TEAM& team = teams.emplace_back("Club");
            team.team_id = id;
            team.league_id = 1;
            team.sub_league_id = (id - 1) / 4;
        }
        for (TEAM& team : teams)
            game.lend_team(team);
        const char* names[2][2] = {{"American", "AL"}, {"National", "NL"}};
        int32_t id = 0;
        for (int32_t s = 0; s < 2; ++s) {
            SUB_LEAGUE& sub = league.sub_leagues.emplace_back();
            sub.sub_league_id = s + 1;
            sub.name.assign(names[s][0]);
            sub.abbr.assign(names[s][1]);
            for (int32_t d = 0; d < 2; ++d) {
                DIVISION& division = sub.divisions.emplace_back();
                division.division_number = d + 1;
                if (d == 0) division.name.assign("East");
                division.team_ids = {id + 1, id + 2};
                id += 2;
            }
        }
        league.sub_leagues[1].divisions[1].team_ids.push_back(9);
    }

    static std::vector<int32_t> ids(const PTRARRAY& list) {
        std::vector<int32_t> found;
        for (int32_t i = 0; i < list.length; ++i)
            found.push_back(list.get_as<TEAM>(i)->team_id);
        return found;
    }
};

TEST_F(LeagueTeams, list_queries_walk_the_structure_in_order_and_skip_ids_without_a_club) {
    PTRARRAY list;
    league.get_teams(list, true);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Without clearing, a second league's teams (here the same one's) are gathered behind.
    league.get_teams(list, false);
    EXPECT_EQ(list.length, 16);
    league.get_sub_league_teams(list, 1);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{5, 6, 7, 8}));
    league.get_sub_league_teams(list, -1);
    EXPECT_EQ(list.length, 8);
    league.get_division_teams(list, 0, 1);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{3, 4}));
    for (auto [sub, division] : {std::pair{2, 0}, std::pair{0, 2}, std::pair{-1, 0}}) {
        league.get_division_teams(list, sub, division);
        EXPECT_EQ(list.length, 0) << sub << "/" << division;
    }
    // The count is of id slots, resolved or not.
    EXPECT_EQ(league.count_teams(-1), 9);
    EXPECT_EQ(league.count_teams(1), 5);
}

TEST_F(LeagueTeams, find_team_division_gives_zero_for_the_first_division_and_for_none) {
    struct ROW {
        int32_t team_id, sub_league, expected;
    };
    for (const ROW& row : std::vector<ROW>{{1, 0, 0}, {4, 0, 1}, {9, 1, 1}, {5, 0, 0}, {42, 1, 0}, {4, 7, 0}})
        EXPECT_EQ(league.find_team_division(row.team_id, row.sub_league), row.expected) << row.team_id;
}

TEST_F(LeagueTeams, designated_hitter_is_looked_up_by_sub_league_id_not_position) {
    league.sub_leagues[0].designated_hitter = 1;
    EXPECT_TRUE(league.sub_league_uses_dh(1));
    EXPECT_FALSE(league.sub_league_uses_dh(0));
    EXPECT_FALSE(league.sub_league_uses_dh(2));
}

TEST_F(LeagueTeams, division_names_fall_back_to_the_sub_league) {
    EXPECT_STREQ(league.get_division_name(0, 1), "East");
    EXPECT_STREQ(league.get_division_name(1, 1), "National");
    EXPECT_STREQ(league.get_division_name(5, 1), "");
    EXPECT_STREQ(league.get_team_division_name(5), "NL East");
    EXPECT_STREQ(league.get_team_division_name(8), "National");
    EXPECT_STREQ(league.get_team_division_name(9), "");
    league.sub_leagues[0].name.assign("");
    EXPECT_STREQ(league.get_team_division_name(1), "East");
    // The last three texts stay valid together.
    const char* first = league.get_division_name(0, 0);
    const char* second = league.get_division_name(1, 1);
    EXPECT_STREQ(first, "East");
    EXPECT_STREQ(second, "National");
}

TEST_F(LeagueTeams, positional_look_ups_return_nothing_for_bad_positions) {
    EXPECT_EQ(league.get_division(0, 1), &league.sub_leagues[0].divisions[1]);
    EXPECT_EQ(league.get_division(0, 5), nullptr);
    EXPECT_STREQ(league.get_list_item_name(1), "National");
    EXPECT_STREQ(league.get_list_item_name(7), "");
    EXPECT_EQ(league.get_list_item(-1), nullptr);
    LEAGUE empty;
    EXPECT_EQ(empty.get_division(0, 0), nullptr);
}

TEST_F(LeagueTeams, season_progress_is_the_most_games_played_and_not_capped) {
    league.rules_schedule_games_per_team = 162;
    EXPECT_EQ(league.get_season_progress_percent(), 0);
    teams[2].record.g = 81;
    teams[6].record.g = 80;
    EXPECT_EQ(league.get_season_progress_percent(), 50);
    teams[2].record.g = 163; // a tie-breaker game
    EXPECT_EQ(league.get_season_progress_percent(), 101);
    league.rules_schedule_games_per_team = 0;
    EXPECT_EQ(league.get_season_progress_percent(), 0);
}

TEST_F(LeagueTeams, feeder_and_child_leagues_count_only_when_active) {
    LEAGUE& feeder = game.add_league(2);
    LEAGUE& affiliate = game.add_league(3);
    EXPECT_FALSE(league.is_fed_by_other_league(game.database));
    EXPECT_FALSE(league.has_active_child_league());
    feeder.parent_league_id = 1;
    feeder.feeding_league_id = 1;
    EXPECT_TRUE(league.is_fed_by_other_league(game.database));
    EXPECT_FALSE(league.has_active_child_league()); // a feeder is no affiliate
    affiliate.parent_league_id = 1;
    EXPECT_TRUE(league.has_active_child_league());
    affiliate.inactive = 1;
    feeder.inactive = 1;
    EXPECT_FALSE(league.has_active_child_league());
    EXPECT_FALSE(league.is_fed_by_other_league(game.database));
    feeder.inactive = 0;
    feeder.feeding_league_id = 0;
    feeder.feeding_league_choice = 1;
    EXPECT_TRUE(league.is_fed_by_other_league(game.database));
}

} // namespace

namespace {

TEST(LeagueRecord, a_new_league_has_the_stated_starting_values) {
    const LEAGUE league;
    EXPECT_STREQ(league.name.c_str(), "");
    EXPECT_STREQ(league.abbr.c_str(), "");
    EXPECT_EQ(league.league_level, 1);
    EXPECT_EQ(league.season_year, 2015);
    EXPECT_EQ(league.best_of[0], 5);
    for (int32_t i = 1; i < LEAGUE::PLAYOFF_ROUNDS; ++i)
        EXPECT_EQ(league.best_of[i], 7) << i;
    EXPECT_STREQ(league.round_names[0].c_str(), "Round 1");
    EXPECT_STREQ(league.round_names[49].c_str(), "Round 50");
    EXPECT_EQ(league.home_away_format[17], 3);
    EXPECT_STREQ(league.defense_award_name.c_str(), "Great Glove Award");
    EXPECT_STREQ(league.custom_award_name.c_str(), "");
}

} // namespace
