#pragma once
// The base of the tests that make new game folders: the small fixture geography stands as the
// default one in "$MYCUSTDATA/database", the games go into a folder of their own, and the
// program's saved-games list exists; all of it is put back afterwards.
#include <gtest/gtest.h>

#include <string>

#include "folder.h"
#include "geo_test_support.h"
#include "saved_games.h"
#include "test_support.h"
#include "world.h"
#include "world_geography_file.h"

class NEW_GAME_TEST : public ::testing::Test {
protected:
    std::string parent;
    FOLDER previous_saved_games;
    bool had_saved_games = false;

    void SetUp() override {
        had_saved_games = previous_saved_games.set("$SAVEDGAMES");
        FOLDER database = geo_test::database_folder();
        std::string fixture =
            zb_test::read_file_bytes(zb_test::source_path("tests/fixtures/geography/small_world.xml"));
        ASSERT_TRUE(zb_test::write_file_bytes(std::string(database.path) + "/world_default.xml", fixture));
        parent = zb_test::make_temp_folder("games");
        create_saved_games_list();
    }
    void TearDown() override {
        delete_saved_games_list();
        set_world_geography_hooks(nullptr);
        if (had_saved_games) set_folder_macro("$SAVEDGAMES", previous_saved_games);
        FOLDER database = geo_test::database_folder();
        database.delete_file("world_default.xml");
    }
    std::string game(const char* name) const { return parent + "/" + name; }
};
