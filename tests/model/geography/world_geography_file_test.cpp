#include <gtest/gtest.h>

#include <string>

#include "data_device.h"
#include "data_versions.h"
#include "geo_places.h"
#include "geography.h"
#include "nation.h"
#include "world.h"
#include "world_geography_file.h"

namespace {

// One continent, one nation with one state and two cities (without abbreviations), a region.
void fill(GEOGRAPHY& geography) {
    auto* continent = new CONTINENT;
    continent->id = 2;
    continent->name.assign("Middle Earth");
    geography.add_continent(continent);
    auto* nation = new NATION;
    nation->id = 9;
    nation->name.assign("Testland");
    nation->continent = continent;
    geography.add_nation(nation);
    auto* state = new STATE;
    state->id = 4;
    state->name.assign("northmark");
    geography.add_state(nation, state);
    for (int32_t id : {21, 22}) {
        auto* city = new CITY;
        city->id = id;
        city->name.assign(id == 21 ? "Ely" : "Fen");
        city->latitude = 40 + id;
        geography.add_city(nation, state, city);
    }
    auto* region = new REGION;
    region->id = 3;
    region->name.assign("North");
    geography.add_region(region);
}

std::string block_of(WORLD& world) {
    MEMORY_DEVICE device;
    if (!write_world_geography_block(world, device)) return "<failed>";
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

TEST(WorldGeographyBlock, places_read_back_with_their_links_and_default_abbreviations) {
    WORLD world(nullptr);
    world.geography = new GEOGRAPHY;
    fill(*world.geography);
    std::string bytes = block_of(world);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    WORLD back(nullptr);
    ASSERT_TRUE(read_world_geography_block(back, device));
    GEOGRAPHY& geography = *back.geography;
    EXPECT_EQ(geography.continents.length, 1);
    ASSERT_EQ(geography.nations.length, 1);
    EXPECT_EQ(geography.states.length, 1);
    EXPECT_EQ(geography.cities.length, 2);
    EXPECT_EQ(geography.regions.length, 1);
    NATION* nation = geography.find_nation(9);
    ASSERT_NE(nation, nullptr);
    ASSERT_NE(nation->continent, nullptr);
    EXPECT_EQ(nation->continent->id, 2);
    EXPECT_EQ(nation->cities.length, 2);
    CITY* fen = geography.find_city(22);
    ASSERT_NE(fen, nullptr);
    EXPECT_EQ(fen->nation, nation);
    ASSERT_NE(fen->state, nullptr);
    EXPECT_EQ(fen->state->id, 4);
    // Places stored without an abbreviation get one from their name.
    EXPECT_FALSE(fen->state->abbreviation.is_empty());
    EXPECT_FALSE(fen->abbreviation.is_empty());
    EXPECT_STREQ(nation->demonym.c_str(), "Testland");
    // Written again, the places give the same block.
    EXPECT_EQ(block_of(back), block_of(back));
}

TEST(WorldGeographyBlock, an_unnamed_place_or_a_count_beyond_the_data_fails_the_read) {
    WORLD world(nullptr);
    world.geography = new GEOGRAPHY;
    fill(*world.geography);
    world.geography->continents.get_as<CONTINENT>(0)->name.assign(nullptr);
    std::string bytes = block_of(world);
    MEMORY_DEVICE unnamed(bytes.data(), int32_t(bytes.size()));
    WORLD back(nullptr);
    EXPECT_FALSE(read_world_geography_block(back, unnamed));

    MEMORY_DEVICE cut;
    cut.write_int(1);
    cut.write_int(1000000); // a million continents in eight bytes
    cut.seek(0, false);
    WORLD again(nullptr);
    EXPECT_FALSE(read_world_geography_block(again, cut));
    EXPECT_NE(again.geography, nullptr); // what was read stays with the world
}

} // namespace

TEST(WorldGeographyBlock, worlds_before_the_usa_flags_mark_the_united_states_on_reading) {
    const struct {
        int32_t version;
        const char* name;
        uint8_t flagged;
    } cases[] = {{47, "United States", 1},
                 {40, "The United States", 1},
                 {47, "Testland", 0},
                 {48, "United States", 0},
                 {82, "The United States", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << " " << c.name);
        WORLD world(nullptr);
        world.geography = new GEOGRAPHY;
        fill(*world.geography);
        world.geography->get_nation_at(0)->name.assign(c.name);
        const std::string bytes = block_of(world);
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        WORLD back(nullptr); // a new world has read no version yet
        world_data_version = c.version;
        ASSERT_TRUE(read_world_geography_block(back, device));
        const NATION& nation = *back.geography->get_nation_at(0);
        EXPECT_EQ(nation.this_is_the_usa, c.flagged);
        EXPECT_EQ(nation.use_hardcoded_ml_player_origins, c.flagged);
    }
    world_data_version = -1;
}
