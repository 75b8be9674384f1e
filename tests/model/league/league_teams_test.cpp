// The league's team queries: one fixed order over its structure, ids that no longer resolve
// counted but never listed, division names falling back to the sub-league's, and the relation
// queries that skip inactive leagues.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "current_game_fixture.h"
#include "database.h"
#include "league.h"
#include "player.h"
#include "ptrarray.h"
#include "team.h"

namespace {

// Two sub-leagues (ids 1 and 2, the second with the designated hitter); the first has an
// "East" division of teams 1 and 2 and an unnamed one of team 3 and a stale id 9; the second
// one division "West" of team 4.
class LEAGUE_TEAMS : public ::testing::Test {
protected:
    zb_test::CURRENT_GAME game;
    std::vector<std::unique_ptr<TEAM>> teams;
    LEAGUE& league = game.add_league(1);

    void SetUp() override {
        for (int32_t id = 1; id <= 4; ++id) {
            TEAM& team = *teams.emplace_back(std::make_unique<TEAM>("Club"));
            team.team_id = id;
            team.league_id = 1;
            team.sub_league_id = id == 4 ? 1 : 0;
            game.lend_team(team);
        }
        SUB_LEAGUE& first = league.sub_leagues.emplace_back();
        first.sub_league_id = 1;
        first.name.assign("American League");
        first.abbr.assign("AL");
        first.divisions.resize(2);
        first.divisions[0].name.assign("East");
        first.divisions[0].team_ids = {1, 2};
        first.divisions[1].team_ids = {3, 9};
        SUB_LEAGUE& second = league.sub_leagues.emplace_back();
        second.sub_league_id = 2;
        second.designated_hitter = 1;
        second.divisions.resize(1);
        second.divisions[0].name.assign("West");
        second.divisions[0].team_ids = {4};
    }

    static std::vector<int32_t> ids(const PTRARRAY& list) {
        std::vector<int32_t> found;
        for (int32_t i = 0; i < list.length; ++i)
            found.push_back(list.get_as<TEAM>(i)->team_id);
        return found;
    }
};

TEST_F(LEAGUE_TEAMS, lists_teams_in_structure_order_and_skips_ids_that_do_not_resolve) {
    PTRARRAY list;
    list.add(teams[3].get());
    league.get_teams(list, false);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{4, 1, 2, 3, 4})); // appended to what was there
    league.get_teams(list, true);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(league.count_teams(-1), 5); // the stale id still counts
    EXPECT_EQ(league.count_teams(1), 1);

    league.get_sub_league_teams(list, 0);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{1, 2, 3}));
    league.get_sub_league_teams(list, -1);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{1, 2, 3, 4}));
    league.get_division_teams(list, 0, 1);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{3}));
    for (auto [sub, division] : {std::pair{0, 2}, std::pair{2, 0}, std::pair{-1, 0}, std::pair{0, -1}}) {
        league.get_division_teams(list, sub, division);
        EXPECT_EQ(list.length, 0) << sub << "/" << division;
    }
}

TEST_F(LEAGUE_TEAMS, finds_divisions_by_position_and_sub_leagues_by_id) {
    EXPECT_EQ(league.find_team_division(3, 0), 1);
    EXPECT_EQ(league.find_team_division(1, 0), 0); // the first division ...
    EXPECT_EQ(league.find_team_division(4, 0), 0); // ... and no division at all look the same
    EXPECT_EQ(league.find_team_division(4, 1), 0);
    EXPECT_EQ(league.find_team_division(1, 7), 0);

    EXPECT_FALSE(league.sub_league_uses_dh(1));
    EXPECT_TRUE(league.sub_league_uses_dh(2)); // the id, not the position 1
    EXPECT_FALSE(league.sub_league_uses_dh(0));

    EXPECT_NE(league.get_division(0, 1), nullptr);
    EXPECT_EQ(league.get_division(0, 5), nullptr);
    EXPECT_EQ(league.get_division(2, 0), nullptr);
    EXPECT_EQ(league.get_list_item(1), &league.sub_leagues[1]);
    EXPECT_EQ(league.get_list_item(-1), nullptr);
    EXPECT_STREQ(league.get_list_item_name(0).c_str(), "American League");
    EXPECT_STREQ(league.get_list_item_name(7).c_str(), "");
    LEAGUE empty;
    EXPECT_EQ(empty.get_division(0, 0), nullptr);
}

TEST_F(LEAGUE_TEAMS, names_divisions_with_their_sub_league) {
    EXPECT_STREQ(league.get_division_name(0, 0).c_str(), "East");
    EXPECT_STREQ(league.get_division_name(1, 0).c_str(), "American League"); // unnamed division
    EXPECT_STREQ(league.get_division_name(3, 0).c_str(), "");
    EXPECT_STREQ(league.get_team_division_name(2).c_str(), "AL East");
    EXPECT_STREQ(league.get_team_division_name(3).c_str(), "American League");
    EXPECT_STREQ(league.get_team_division_name(4).c_str(), "West"); // sub-league without a name
    EXPECT_STREQ(league.get_team_division_name(9).c_str(), "");
}

TEST_F(LEAGUE_TEAMS, relation_queries_skip_inactive_leagues_and_feeders) {
    LEAGUE& child = game.add_league(2);
    child.parent_league_id = 1;
    child.feeding_league_id = 1; // a feeder, not an affiliate
    EXPECT_FALSE(league.has_active_child_league(game.world()));
    EXPECT_TRUE(league.is_fed_by_other_league(game.world()));
    child.inactive = 1;
    EXPECT_FALSE(league.is_fed_by_other_league(game.world()));
    child.inactive = 0;
    child.feeding_league_id = 0;
    child.feeding_league_choice = 1;
    EXPECT_TRUE(league.has_active_child_league(game.world()));
    EXPECT_TRUE(league.is_fed_by_other_league(game.world()));
    child.feeding_league_choice = 0;
    EXPECT_FALSE(league.is_fed_by_other_league(game.world()));
}

TEST_F(LEAGUE_TEAMS, season_progress_is_the_most_games_played_in_percent_and_not_capped) {
    struct ROW {
        int16_t games_played;
        int32_t schedule, percent;
    };
    const ROW rows[] = {{0, 162, 0}, {81, 162, 50}, {1, 162, 1}, {163, 162, 101}, {10, 0, 0}};
    for (const ROW& row : rows) {
        teams[2]->record.g = row.games_played;
        league.rules_schedule_games_per_team = row.schedule;
        EXPECT_EQ(league.get_season_progress_percent(), row.percent)
            << row.games_played << "/" << row.schedule;
    }
}

TEST_F(LEAGUE_TEAMS, players_by_initial_fold_accents_and_case) {
    PLAYER players[3];
    const char* names[] = {"\xC1vila", "adams", "Baker"}; // Latin-1 capital A with an acute accent
    for (int32_t i = 0; i < 3; ++i) {
        players[i].id = i + 1;
        players[i].set_last_name(names[i]);
        game.lend_player(players[i]);
    }
    PTRARRAY list;
    list.add(&players[2]);
    league.get_players_by_initial(list, "A");
    ASSERT_EQ(list.length, 2) << "emptied first";
    EXPECT_EQ(list.get(0), &players[0]);
    EXPECT_EQ(list.get(1), &players[1]);
    league.get_players_by_initial(list, "b");
    EXPECT_EQ(list.length, 1);
    league.get_players_by_initial(list, nullptr);
    EXPECT_EQ(list.length, 3);
    league.get_players_by_initial(list, "");
    EXPECT_EQ(list.length, 3);
}

// The clubs of a game being built resolve in that game, not in the loaded one.
TEST_F(LEAGUE_TEAMS, the_game_being_built_answers_for_its_own_clubs) {
    PTRARRAY list;
    league.get_teams_in_import_database(list);
    EXPECT_EQ(list.length, 0) << "no game is being built";
    EXPECT_FALSE(league.has_active_child_league_in_import_database());
    DATABASE built("built.lg");
    built.world = new WORLD(&built);
    DATABASE* before = new_game_database;
    new_game_database = &built;
    TEAM other("Other");
    other.team_id = 2;
    built.teams.add(nullptr);
    built.teams.add(&other);
    league.get_teams_in_import_database(list);
    EXPECT_EQ(ids(list), (std::vector<int32_t>{2}));
    auto* child = new LEAGUE;
    child->league_id = 5;
    child->parent_league_id = 1;
    built.world->leagues.add(child);
    EXPECT_TRUE(league.has_active_child_league_in_import_database());
    EXPECT_FALSE(league.has_active_child_league(game.world()));
    built.teams.items[1] = nullptr;
    new_game_database = before;
}

} // namespace
