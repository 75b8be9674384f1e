#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "league.h"
#include "team.h"
#include "world.h"

namespace {

struct LeagueLookups : ::testing::Test {
    WORLD world{nullptr};
    LEAGUE* add(int32_t id, uint8_t inactive = 0, int32_t nation_id = 0, int32_t parent = 0) {
        auto* league = new LEAGUE;
        league->league_id = id;
        league->inactive = inactive;
        league->nation_id = nation_id;
        league->parent_league_id = parent;
        world.leagues.add(league);
        return league;
    }
};

} // namespace

TEST_F(LeagueLookups, ids_below_200_are_cached_and_stay_found_after_turning_inactive) {
    LEAGUE* hidden = add(5, 1);
    LEAGUE* active = add(5);
    LEAGUE* high = add(250);
    EXPECT_EQ(world.get_league_by_id(-1), nullptr);
    EXPECT_EQ(world.get_league_by_id(0), nullptr);
    EXPECT_EQ(world.get_league_by_id(5), active) << "the first active league of the id";
    EXPECT_EQ(world.league_cache[5], active);
    EXPECT_NE(hidden, active);

    active->inactive = 1;
    EXPECT_EQ(world.get_league_by_id(5), active) << "remembered until the cache is cleared";
    world.clear_league_cache();
    EXPECT_EQ(world.get_league_by_id(5), nullptr);
    EXPECT_EQ(world.league_cache[5], nullptr) << "a miss is not remembered";

    EXPECT_EQ(world.get_league_by_id(250), high);
    high->inactive = 1;
    EXPECT_EQ(world.get_league_by_id(250), nullptr) << "ids of 200 and above are looked up every time";
    EXPECT_EQ(world.get_league_by_id(199), nullptr);
}

TEST_F(LeagueLookups, active_leagues_and_the_nations_top_leagues) {
    add(1, 0, 7);
    add(2, 0, 8, 1); // a minor league of nation 8
    add(3, 1, 9);    // an inactive top league of nation 9
    PTRARRAY list;
    list.add(nullptr);
    world.get_active_leagues(list);
    ASSERT_EQ(list.length, 2);
    EXPECT_EQ(list.get_as<LEAGUE>(0)->league_id, 1);
    EXPECT_EQ(list.get_as<LEAGUE>(1)->league_id, 2);
    EXPECT_TRUE(world.nation_has_top_league(7));
    EXPECT_FALSE(world.nation_has_top_league(8));
    EXPECT_FALSE(world.nation_has_top_league(9));
}

TEST(LeagueAffiliates, the_average_affiliate_count_rounds_half_away_from_zero) {
    zb_test::CURRENT_GAME game;
    LEAGUE& league = game.add_league(100);
    league.sub_leagues.resize(1);
    league.sub_leagues[0].divisions.resize(1);
    game.add_league(101); // a league without clubs
    TEAM clubs[2] = {TEAM("One"), TEAM("Two")};
    // 3 filled slots over 2 clubs: 1.5 rounds to 2; an id of 0 or below fills nothing.
    clubs[0].affiliate_ids[0] = 5;
    clubs[0].affiliate_ids[3] = 6;
    clubs[0].affiliate_ids[4] = -1;
    clubs[1].affiliate_ids[0] = 7;
    for (int32_t i = 0; i < 2; ++i) {
        clubs[i].team_id = i + 1;
        clubs[i].league_id = 100;
        game.lend_team(clubs[i]);
        league.sub_leagues[0].divisions[0].team_ids.push_back(i + 1);
    }
    WORLD& world = game.world();
    EXPECT_EQ(world.get_average_affiliate_count(100), 2);
    EXPECT_EQ(world.get_average_affiliate_count(101), 0);
    EXPECT_EQ(world.get_average_affiliate_count(999), 0);
    clubs[1].affiliate_ids[0] = 0;
    EXPECT_EQ(world.get_average_affiliate_count(100), 1);
}
