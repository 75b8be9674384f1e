#pragma once
// A world to build new leagues in: the USA (with two cities named Arlington, the larger in
// Texas) and Canada, with a city for every major-league club's home, a custom data folder with
// a nickname list, and the database current for the fixture's life.
#include <gtest/gtest.h>

#include <string>

#include "current_game_fixture.h"
#include "folder.h"
#include "geo_places.h"
#include "geography.h"
#include "nation.h"
#include "random.h"
#include "test_support.h"

namespace new_world_test {

constexpr int32_t USA = 206, CANADA = 38;

struct NEW_WORLD : ::testing::Test {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 1, 2015), "newworld.lg"};
    DATABASE& database = game.database;
    WORLD& world = *game.database.world;
    GEOGRAPHY* geography = nullptr;
    int32_t next_city = 1;

    void SetUp() override {
        geography = new GEOGRAPHY;
        world.geography = geography;
        world.start_year = 2015;
        NATION* usa = add_nation(USA, "The United States");
        usa->this_is_the_usa = 1;
        NATION* canada = add_nation(CANADA, "Canada");
        STATE* texas = add_state(usa, 1, "Texas");
        STATE* virginia = add_state(usa, 2, "Virginia");
        STATE* ontario = add_state(canada, 3, "Ontario");
        double latitude = 25;
        for (const char* name :
             {"Baltimore",    "Boston",     "New York",    "Tampa",       "Chicago",
              "Cleveland",    "Detroit",    "Kansas City", "Minneapolis", "Houston",
              "Los Angeles",  "Oakland",    "Seattle",     "Atlanta",     "Miami",
              "Philadelphia", "Washington", "Cincinnati",  "Milwaukee",   "Pittsburgh",
              "St. Louis",    "Phoenix",    "Denver",      "San Diego",   "San Francisco"}) {
            latitude += 0.7;
            add_city(usa, texas, name, latitude, -80 - latitude, 500000);
        }
        add_city(usa, virginia, "Arlington", 38.9, -77.1, 230000);
        arlington_texas = add_city(usa, texas, "Arlington", 32.7, -97.1, 390000);
        add_city(canada, ontario, "Toronto", 43.7, -79.4, 2700000);
        const std::string custom = zb_test::make_temp_folder("newworld");
        std::string nicknames;
        for (int32_t i = 1; i <= 60; ++i)
            nicknames += "Nick" + std::to_string(i) + "s\n";
        ASSERT_TRUE(zb_test::write_file_bytes(custom + "/team_nick_names.txt", nicknames));
        database.custom_database_folder = new FOLDER;
        ASSERT_TRUE(database.custom_database_folder->set_existing_path(custom.c_str()));
        qelm_srand(5);
    }

    NATION* add_nation(int32_t id, const char* name) {
        auto* nation = new NATION;
        nation->id = id;
        nation->name.assign(name);
        geography->add_nation(nation);
        return nation;
    }
    STATE* add_state(NATION* nation, int32_t id, const char* name) {
        auto* state = new STATE;
        state->id = id;
        state->name.assign(name);
        geography->add_state(nation, state);
        return state;
    }
    int32_t add_city(NATION* nation, STATE* state, const char* name, double latitude, double longitude,
                     int32_t population) {
        auto* city = new CITY;
        city->id = next_city++;
        city->name.assign(name);
        city->latitude = latitude;
        city->longitude = longitude;
        city->population = population;
        geography->add_city(nation, state, city);
        return city->id;
    }
    int32_t arlington_texas = 0;
};

} // namespace new_world_test
