#include <gtest/gtest.h>

#include <map>

#include "geo_places.h"
#include "geography.h"
#include "league.h"
#include "nation.h"
#include "random.h"
#include "school_weather.h"
#include "world.h"

namespace {

constexpr int32_t league_id = 40;
constexpr int32_t league_nation = 1;
constexpr int32_t foreign_nation = 2;

// A league of nation 1 and a home town in nation 2, whose schools lie at given distances north of it.
struct SchoolChoice : ::testing::Test {
    WORLD world{nullptr};
    CITY* home = nullptr;
    void SetUp() override {
        auto* league = new LEAGUE;
        league->league_id = league_id;
        league->nation_id = league_nation;
        world.leagues.add(league);
        world.geography = new GEOGRAPHY;
        for (int32_t i = 0; i < 2; ++i)
            world.geography->add_nation(new NATION);
        home = new CITY;
        home->latitude = 40.0;
        home->longitude = -75.0;
        NATION* nation = world.geography->find_nation(foreign_nation);
        auto* state = new STATE;
        world.geography->add_state(nation, state);
        world.geography->add_city(nation, state, home);
        qelm_srand(11);
    }
    SCHOOL* add_school(int32_t nation_id, double miles_north, uint8_t weight, uint8_t kind = 0) {
        auto* school = new SCHOOL;
        school->nation_id = nation_id;
        school->latitude = home->latitude + miles_north / 69.0;
        school->longitude = home->longitude;
        school->selection_weight = weight;
        school->high_school = kind;
        world.geography->add_school(school);
        return school;
    }
    // How often each school is picked for a person of the foreign nation over many draws.
    std::map<const SCHOOL*, int32_t> picks(int32_t draws) {
        std::map<const SCHOOL*, int32_t> counts;
        for (int32_t i = 0; i < draws; ++i)
            ++counts[world.pick_school(0, league_id, foreign_nation, home->id)];
        return counts;
    }
};

} // namespace

TEST_F(SchoolChoice, twelve_schools_close_by_are_all_candidates) {
    for (int32_t i = 0; i < 12; ++i)
        add_school(foreign_nation, 0.3 * (i + 1), 5);
    auto counts = picks(6000);
    EXPECT_EQ(counts.size(), 13u) << "twelve schools and, with no school in the league's nation, none";
    // Near home only one time in five (and then seven in eight for colleges).
    EXPECT_NEAR(1.0 - counts[nullptr] / 6000.0, 0.2 * 7 / 8, 0.02);
}

TEST_F(SchoolChoice, beyond_the_ten_nearest_only_schools_within_nine_miles_count) {
    for (int32_t i = 0; i < 10; ++i)
        add_school(foreign_nation, 0.3 * (i + 1), 5);
    const SCHOOL* eleventh = add_school(foreign_nation, 40, 5);
    const SCHOOL* twelfth = add_school(foreign_nation, 45, 5);
    auto counts = picks(6000);
    EXPECT_EQ(counts.count(eleventh), 0u);
    EXPECT_EQ(counts.count(twelfth), 0u);
    EXPECT_EQ(counts.size(), 11u);
}

TEST_F(SchoolChoice, schools_without_weight_are_never_drawn) {
    const SCHOOL* weighted = add_school(league_nation, 500, 3);
    add_school(league_nation, 600, 0);
    add_school(league_nation, 700, 3, 1); // a high school
    for (int32_t i = 0; i < 200; ++i)
        EXPECT_EQ(world.pick_school(0, league_id, league_nation, 0), weighted);
    const_cast<SCHOOL*>(weighted)->selection_weight = 0;
    EXPECT_EQ(world.pick_school(0, league_id, league_nation, 0), nullptr);
    // Without a league there is nothing to fall back on.
    EXPECT_EQ(world.pick_school(0, 999, foreign_nation, 0), nullptr);
}
