// The fictional league generator: a new top-level league, its lower levels under it, and the
// refusals of a parent that does not exist and of a shape the structure record cannot hold.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fictional_league.h"
#include "league.h"
#include "new_world_fixture.h"
#include "qelm_string.h"
#include "team.h"
#include "world.h"

using new_world_test::NEW_WORLD;

TEST_F(NEW_WORLD, the_default_structure_makes_a_fictional_league_of_sixteen_named_clubs) {
    QELM_STRING message;
    const int32_t id =
        create_fictional_league(database, LEAGUE_STRUCTURE_RECORD::uniform(2, 2, 4), 0, 1, 0, message);
    ASSERT_EQ(id, 100) << message.c_str();
    const LEAGUE& league = *world.get_league_by_id(id);
    EXPECT_STREQ(league.name.c_str(), "Fictional Baseball League");
    EXPECT_STREQ(league.abbr.c_str(), "FBL");
    EXPECT_EQ(league.nation_id, new_world_test::USA);
    EXPECT_EQ(league.rules_schedule_games_per_team, 162);
    EXPECT_EQ(league.rules_schedule_typical_series, 3);
    EXPECT_EQ(league.rules_schedule_balanced, 1);
    EXPECT_EQ(league.rules_amateur_draft_rounds, 5);
    EXPECT_EQ(league.generate_draft_rounds, 6);
    EXPECT_EQ(league.start_fantasy_draft, 1);
    EXPECT_EQ(league.evolution_enabled, 1);
    ASSERT_EQ(league.sub_leagues.size(), 2u);
    EXPECT_STREQ(league.sub_leagues[1].name.c_str(), "Sub League 2");
    EXPECT_STREQ(league.sub_leagues[1].abbr.c_str(), "SL2");
    EXPECT_EQ(league.sub_leagues[0].designated_hitter, 0);
    std::set<std::string> divisions;
    for (const SUB_LEAGUE& sub : league.sub_leagues)
        for (const DIVISION& division : sub.divisions)
            divisions.insert(division.name.c_str());
    // Dealt by the positions of their cities, named by compass direction.
    EXPECT_TRUE(divisions == (std::set<std::string>{"North Division", "South Division"}) ||
                divisions == (std::set<std::string>{"East Division", "West Division"}));
    ASSERT_EQ(database.teams.length, 16);
    std::set<std::string> nicknames;
    for (const TEAM* team : records_of<TEAM>(database.teams)) {
        SCOPED_TRACE(team->name.c_str());
        EXPECT_NE(team->city_id, 0);
        EXPECT_EQ(team->league_id, 100);
        EXPECT_FALSE(team->nickname.is_empty());
        nicknames.insert(team->nickname.c_str());
    }
    EXPECT_EQ(nicknames.size(), 16u);
    // The next league takes the next free id.
    EXPECT_EQ(create_fictional_league(database, LEAGUE_STRUCTURE_RECORD::uniform(1, 1, 2), 0, 1, 0, message),
              101);
}

TEST_F(NEW_WORLD, lower_levels_become_affiliates_with_their_levels_games_crowds_and_reputation) {
    QELM_STRING message;
    const LEAGUE_STRUCTURE_RECORD structure = LEAGUE_STRUCTURE_RECORD::uniform(2, 2, 4);
    const int32_t top = create_fictional_league(database, structure, 0, 1, 0, message);
    const struct {
        int32_t level;
        const char* name;
        const char* abbr;
        int32_t games, reputation, attendance, parent_rounds;
    } levels[] = {
        {2, "FBL Triple A", "FAAA", 144, 9, 12000, 5},   {3, "FBL Double A", "FAA", 140, 8, 10500, 5},
        {4, "FBL Single A", "FA", 140, 7, 9000, 10},     {5, "FBL Short Season A", "FS A", 76, 6, 7500, 15},
        {6, "FBL Rookie League", "FR", 68, 5, 6000, 20},
    };
    for (const auto& expected : levels) {
        SCOPED_TRACE(expected.name);
        const int32_t id = create_fictional_league(database, structure, top, expected.level, 0, message);
        ASSERT_NE(id, 0) << message.c_str();
        const LEAGUE& league = *world.get_league_by_id(id);
        EXPECT_STREQ(league.name.c_str(), expected.name);
        EXPECT_STREQ(league.abbr.c_str(), expected.abbr);
        EXPECT_EQ(league.parent_league_id, top);
        EXPECT_EQ(league.rules_schedule_games_per_team, expected.games);
        EXPECT_EQ(league.league_reputation, expected.reputation);
        EXPECT_EQ(league.rules_average_attendance, uint32_t(expected.attendance));
        EXPECT_EQ(league.disabled_list_days, 7);
        EXPECT_EQ(world.get_league_by_id(top)->rules_amateur_draft_rounds, expected.parent_rounds);
        // Every club is an affiliate of a different club of the parent, which lists it.
        std::set<int32_t> parents;
        for (const SUB_LEAGUE& sub : league.sub_leagues)
            for (const DIVISION& division : sub.divisions)
                for (int32_t team_id : division.team_ids) {
                    const TEAM* team = database.get_team(team_id);
                    const TEAM* parent = database.get_team(team->parent_team_id);
                    ASSERT_NE(parent, nullptr);
                    EXPECT_EQ(parent->league_id, top);
                    EXPECT_TRUE(parents.insert(parent->team_id).second);
                    bool listed = false;
                    for (int32_t affiliate : parent->affiliate_ids)
                        listed = listed || affiliate == team_id;
                    EXPECT_TRUE(listed);
                }
        EXPECT_EQ(parents.size(), 16u);
    }
    const LEAGUE& parent = *world.get_league_by_id(top);
    EXPECT_EQ(parent.generate_draft_rounds, 21);
}

TEST_F(NEW_WORLD, fifteen_clubs_a_sub_league_take_the_major_league_playoffs_and_inter_league_play) {
    QELM_STRING message;
    const int32_t id =
        create_fictional_league(database, LEAGUE_STRUCTURE_RECORD::uniform(2, 3, 5), 0, 1, 0, message);
    const LEAGUE& league = *world.get_league_by_id(id);
    EXPECT_EQ(league.rules_schedule_inter_league, 1);
    EXPECT_EQ(league.rules_schedule_balanced, 0);
    EXPECT_EQ(league.custom_playoffs, 1);
    EXPECT_EQ(league.max_round, 4);
    EXPECT_EQ(league.best_of[0], 1);
    const int32_t other =
        create_fictional_league(database, LEAGUE_STRUCTURE_RECORD::uniform(2, 2, 4), 0, 1, 0, message);
    EXPECT_EQ(world.get_league_by_id(other)->custom_playoffs, 0);
    EXPECT_EQ(world.get_league_by_id(other)->rules_schedule_inter_league, 0);
}

TEST_F(NEW_WORLD, a_missing_parent_or_an_impossible_shape_is_refused_with_a_message) {
    QELM_STRING message;
    EXPECT_EQ(
        create_fictional_league(database, LEAGUE_STRUCTURE_RECORD::uniform(2, 2, 4), 555, 2, 0, message), 0);
    EXPECT_NE(std::string(message.c_str()).find("555"), std::string::npos);
    for (const LEAGUE_STRUCTURE_RECORD& shape :
         {LEAGUE_STRUCTURE_RECORD::uniform(3, 2, 4), LEAGUE_STRUCTURE_RECORD::uniform(0, 2, 4),
          LEAGUE_STRUCTURE_RECORD::uniform(2, 51, 4), LEAGUE_STRUCTURE_RECORD::uniform(1, 1, 0)}) {
        message.assign("");
        EXPECT_EQ(create_fictional_league(database, shape, 0, 1, 0, message), 0);
        EXPECT_FALSE(message.is_empty());
    }
    EXPECT_EQ(world.leagues.length, 0);
    EXPECT_EQ(database.teams.length, 0);
}

TEST_F(NEW_WORLD, a_college_feeder_names_its_conferences_and_feeds_its_parent) {
    QELM_STRING message;
    const int32_t top =
        create_fictional_league(database, LEAGUE_STRUCTURE_RECORD::uniform(1, 1, 4), 0, 1, 0, message);
    const int32_t college =
        create_fictional_league(database, LEAGUE_STRUCTURE_RECORD::uniform(2, 1, 2), top, 10, 0, message);
    const LEAGUE& league = *world.get_league_by_id(college);
    EXPECT_STREQ(league.sub_leagues[0].name.c_str(), "Conference 1");
    EXPECT_EQ(league.feeding_league_id, top);
    EXPECT_EQ(league.rules_schedule_games_per_team, 50);
    EXPECT_EQ(league.rules_average_attendance, 1000u);
    EXPECT_EQ(world.get_league_by_id(top)->draft_feeding_mode, 1);
    for (const TEAM* team : records_of<TEAM>(database.teams))
        if (team->league_id == college) {
            EXPECT_EQ(team->parent_team_id, 0);
            const std::string name = team->name.c_str();
            EXPECT_EQ(name.substr(name.size() - 8), " College");
        }
}
