#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geo_places.h"
#include "geography.h"
#include "nation.h"
#include "random.h"
#include "world.h"

namespace {

struct NationLookups : ::testing::Test {
    WORLD world{nullptr};
    void SetUp() override { world.geography = new GEOGRAPHY; }
    NATION* add(const char* name, int32_t quality_total = 0, const char* demonym = "") {
        auto* nation = new NATION;
        nation->name.assign(name);
        nation->demonym.assign(demonym);
        nation->quality_total = quality_total;
        world.geography->add_nation(nation);
        return nation;
    }
};

} // namespace

TEST_F(NationLookups, names_are_found_without_case_and_empty_names_find_nothing) {
    add("Canada");
    NATION* usa = add("The United States");
    EXPECT_EQ(world.find_nation_id_by_name("the united states"), usa->id);
    EXPECT_EQ(world.find_nation_id_by_name("CANADA"), 1);
    EXPECT_EQ(world.find_nation_id_by_name(""), 0);
    EXPECT_EQ(world.find_nation_id_by_name(nullptr), 0);
    EXPECT_EQ(world.find_nation_id_by_name("Atlantis"), 0);
    add(""); // a nation without a name never matches
    EXPECT_EQ(world.find_nation_id_by_name("Atlantis"), 0);
}

// The United States is put first among the recent hits on the first lookup, whatever it is asked for.
TEST_F(NationLookups, the_united_states_goes_first_among_the_recent_hits) {
    add("Mexico");
    NATION* usa = add("United States of America");
    EXPECT_EQ(world.find_nation_id_by_name("Mexico"), 1);
    EXPECT_EQ(world.usa_looked_up, 1);
    EXPECT_EQ(world.usa_found, 1);
    ASSERT_EQ(world.recent_nation_hits.length, 2);
    EXPECT_EQ(world.recent_nation_hits.get(0), usa);

    WORLD marked(nullptr);
    marked.geography = new GEOGRAPHY;
    auto* plain = new NATION;
    plain->name.assign("The United States");
    marked.geography->add_nation(plain);
    auto* flagged = new NATION;
    flagged->name.assign("USA");
    flagged->this_is_the_usa = 1; // the mark wins over the name
    marked.geography->add_nation(flagged);
    EXPECT_EQ(marked.find_nation_id_by_name("usa"), flagged->id);
    EXPECT_EQ(marked.recent_nation_hits.get(0), flagged);
}

TEST_F(NationLookups, after_twenty_hits_later_nations_are_still_found_by_the_full_search) {
    std::vector<NATION*> nations;
    for (int32_t i = 0; i < 25; ++i)
        nations.push_back(add(("Nation " + std::to_string(i)).c_str()));
    for (int32_t i = 0; i < 25; ++i)
        EXPECT_EQ(world.find_nation_id_by_name(("nation " + std::to_string(i)).c_str()), nations[i]->id);
    EXPECT_EQ(world.recent_nation_hits.length, 20);
    EXPECT_EQ(world.recent_nation_hits.get(19), nations[19]);
    EXPECT_EQ(world.usa_found, 0);
    // A new geography empties the hits, which point into the old one.
    world.close_geography();
    EXPECT_EQ(world.recent_nation_hits.length, 0);
}

TEST_F(NationLookups, the_text_lookups_keep_their_last_three_results) {
    add("Japan", 0, "Japanese");
    add("Korea", 0, "Korean");
    add("Cuba", 0, "Cuban");
    const QELM_STRING& first = world.get_nation_demonym(1);
    const QELM_STRING& second = world.get_nation_demonym(2);
    const QELM_STRING& third = world.get_nation_demonym(3);
    EXPECT_STREQ(first.c_str(), "Japanese");
    EXPECT_STREQ(second.c_str(), "Korean");
    EXPECT_STREQ(third.c_str(), "Cuban");
    EXPECT_NE(&first, &second);
    EXPECT_NE(&second, &third);
    const QELM_STRING& fourth = world.get_nation_demonym(99);
    EXPECT_EQ(&fourth, &first);
    EXPECT_STREQ(fourth.c_str(), "");
    EXPECT_STREQ(world.get_nation_name(2).c_str(), "Korea");
}

TEST_F(NationLookups, weighted_nations_follow_quality_and_leave_out_the_excluded) {
    add("Home", 1000);
    add("Heavy", 300);
    add("Light", 100);
    add("Listed", 500);
    add("Empty", 0);
    const std::vector<int32_t> listed = {4};
    qelm_srand(7);
    int32_t counts[6] = {};
    for (int32_t i = 0; i < 4000; ++i)
        ++counts[world.pick_weighted_nation(1, &listed, nullptr)];
    EXPECT_EQ(counts[1] + counts[4] + counts[5], 0);
    EXPECT_NEAR(counts[2] / 4000.0, 0.75, 0.03);
    EXPECT_NEAR(counts[3] / 4000.0, 0.25, 0.03);

    const std::vector<int32_t> rest = {2, 3, 5};
    EXPECT_EQ(world.pick_weighted_nation(1, &listed, &rest), 0) << "every nation left out";
    const std::vector<int32_t> weighted = {2, 3, 4};
    EXPECT_EQ(world.pick_weighted_nation(1, &weighted, nullptr), 5) << "a total of 0 gives the first left";
}

TEST_F(NationLookups, continents_regions_and_cities_by_name) {
    world.geography->add_default_continents();
    EXPECT_EQ(world.find_continent_id_by_name("north AMERICA"), 4);
    EXPECT_EQ(world.find_continent_id_by_name("Atlantis"), 0);
    EXPECT_EQ(world.find_continent_id_by_name(""), 0);
    auto* region = new REGION;
    region->name.assign("Caribbean");
    world.geography->add_region(region);
    EXPECT_EQ(world.find_region_id_by_name("caribbean"), region->id);
    EXPECT_EQ(world.find_region_id_by_name(nullptr), 0);

    NATION* nation = add("Freedonia");
    auto* state = new STATE;
    world.geography->add_state(nation, state);
    const int32_t populations[] = {100, 5000, 300};
    CITY* cities[3];
    for (int32_t i = 0; i < 3; ++i) {
        cities[i] = new CITY;
        cities[i]->name.assign("Springfield");
        cities[i]->population = populations[i];
        world.geography->add_city(nation, state, cities[i]);
    }
    EXPECT_EQ(world.find_city_id_by_name("springfield", nation->id), cities[1]->id) << "the most populous";
    EXPECT_EQ(world.find_city_id_by_name("Shelbyville", nation->id), 0);
    EXPECT_EQ(world.find_city_id_by_name("Springfield", nation->id + 1), 0) << "unknown nation";

    PTRARRAY nations;
    nations.add(nation);
    world.get_nations(nations);
    ASSERT_EQ(nations.length, 1) << "emptied first";
    EXPECT_EQ(nations.get(0), nation);
}
