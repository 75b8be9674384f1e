#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "database.h"
#include "folder.h"
#include "game_create.h"
#include "game_fixture.h"
#include "game_resave.h"
#include "geo_test_support.h"
#include "geography.h"
#include "new_game_fixture.h"
#include "saved_games.h"
#include "test_support.h"
#include "world.h"
#include "world_geography_file.h"

namespace {

using MakeGame = NEW_GAME_TEST;

TEST_F(MakeGame, new_game_opens_with_the_default_geography_and_resaves) {
    game_fixture::SCRIPTED_BOXES boxes;
    QELM_STRING error;
    ASSERT_TRUE(make_new_game(game("fresh.lg").c_str(), error)) << error.c_str();
    EXPECT_TRUE(std::filesystem::exists(game("fresh.lg") + "/world.dat"));
    EXPECT_TRUE(std::filesystem::exists(game("fresh.lg") + "/settings/db.cfg"));

    GEOGRAPHY expected;
    ASSERT_TRUE(geo_test::load_fixture(expected, "small_world.xml", 0));

    std::filesystem::create_directories(game("fresh.lg") + "/news/Almanac_2015");
    install_world_geography_hooks();
    FOLDER folder;
    ASSERT_TRUE(goto_absolute_path(parent.c_str(), folder, false));
    set_folder_macro("$SAVEDGAMES", folder);
    {
        DATABASE database("fresh.lg");
        ASSERT_TRUE(database.open_game(1)) << load_result_code;
        ASSERT_NE(database.world, nullptr);
        EXPECT_EQ(database.world->checked, 1); // the consistency pass ran
        ASSERT_EQ(database.almanac_list.length, 1);
        EXPECT_STREQ(database.almanac_list.get_as<QELM_STRING>(0)->c_str(), "almanac_2015");
        EXPECT_EQ(database.world->current_date.year, 2015);
        EXPECT_EQ(database.world->current_date.month, 1);
        EXPECT_EQ(database.world->current_date.day, 1);
        ASSERT_NE(database.world->geography, nullptr);
        const GEOGRAPHY& geography = *database.world->geography;
        EXPECT_GT(geography.nations.length, 0);
        EXPECT_EQ(geography.nations.length, expected.nations.length);
        EXPECT_EQ(geography.states.length, expected.states.length);
        EXPECT_EQ(geography.cities.length, expected.cities.length);
        EXPECT_EQ(geography.regions.length, expected.regions.length);
        const CITY* boston = const_cast<GEOGRAPHY&>(geography).find_city(11);
        ASSERT_NE(boston, nullptr);
        EXPECT_STREQ(boston->name.c_str(), "Boston");
        ASSERT_NE(boston->state, nullptr);
        EXPECT_STREQ(boston->state->name.c_str(), "Massachusetts");
        database.loaded = 0;
    }
    // The first load puts the places in their stored order and fills defaults; from then on a
    // resave writes the same world again.
    ASSERT_TRUE(resave_game(game("fresh.lg").c_str(), game("copy.lg").c_str(), error)) << error.c_str();
    ASSERT_TRUE(resave_game(game("copy.lg").c_str(), game("copy2.lg").c_str(), error)) << error.c_str();
    std::string first = zb_test::read_file_bytes(game("copy.lg") + "/world.dat");
    std::string second = zb_test::read_file_bytes(game("copy2.lg") + "/world.dat");
    ASSERT_EQ(first.size(), second.size());
    constexpr size_t header = 1 + 172; // the order byte and the header with its time of writing
    EXPECT_TRUE(first.compare(header, std::string::npos, second, header, std::string::npos) == 0);
    // So are the coaches.
    first = zb_test::read_file_bytes(game("copy.lg") + "/coaches.dat");
    second = zb_test::read_file_bytes(game("copy2.lg") + "/coaches.dat");
    ASSERT_GE(first.size(), header);
    EXPECT_TRUE(first.compare(header, std::string::npos, second, header, std::string::npos) == 0);
}

TEST_F(MakeGame, refuses_an_existing_game_and_a_name_without_the_ending) {
    game_fixture::SCRIPTED_BOXES boxes;
    QELM_STRING error;
    ASSERT_TRUE(make_new_game(game("twice.lg").c_str(), error)) << error.c_str();
    EXPECT_FALSE(make_new_game(game("twice.lg").c_str(), error));
    EXPECT_FALSE(make_new_game(game("plain").c_str(), error));
    EXPECT_FALSE(std::filesystem::exists(game("plain")));
}

} // namespace
