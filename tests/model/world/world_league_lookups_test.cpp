#include <gtest/gtest.h>

#include "league.h"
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
