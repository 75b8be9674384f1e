#include <gtest/gtest.h>

#include <string>

#include "database.h"
#include "folder.h"
#include "game_fixture.h"
#include "game_resave.h"
#include "qelm_string.h"
#include "record_file.h"
#include "saved_games.h"
#include "test_support.h"

using namespace game_fixture;

TEST(GameResave, a_game_opened_and_saved_again_is_the_same_byte_for_byte) {
    gs_dat_file_mode = ODFM_AUTO_SAVE;
    create_saved_games_list();
    INSTALLED_COLLECTIONS collections;
    SCRIPTED_BOXES boxes;
    FOLDER source;
    {
        DATABASE database("resave_source.lg");
        ASSERT_TRUE(create_game(database, 7, 50));
        database.loaded = 0;
        source = *database.game_folder;
    }
    std::string target = zb_test::make_temp_folder("resave") + "/copies/resaved.lg";
    QELM_STRING error;
    ASSERT_TRUE(resave_game(source.path, target.c_str(), error)) << error.c_str();

    FOLDER copy;
    ASSERT_TRUE(goto_absolute_path(target.c_str(), copy));
    auto before = dat_files(source);
    auto after = dat_files(copy);
    ASSERT_EQ(before.size(), after.size());
    for (const auto& file : before) {
        SCOPED_TRACE(file.first);
        ASSERT_EQ(after.count(file.first), 1u);
        EXPECT_EQ(without_write_time(after[file.first]), without_write_time(file.second));
    }
    EXPECT_TRUE(copy.folder_exists("settings"));
    // The program's saved-games folder is its own again.
    FOLDER saved_games;
    ASSERT_TRUE(saved_games.set("$SAVEDGAMES"));
    EXPECT_NE(std::string(saved_games.path).find(zb_test::root_folder()), std::string::npos);
    EXPECT_EQ(std::string(saved_games.path).find("copies"), std::string::npos);

    // A second resave into the same folder is refused, as is a folder that is not a game.
    EXPECT_FALSE(resave_game(source.path, target.c_str(), error));
    EXPECT_FALSE(resave_game(source.path, (zb_test::make_temp_folder("resave") + "/plain").c_str(), error));
    std::string missing = zb_test::make_temp_folder("resave") + "/none.lg";
    EXPECT_FALSE(
        resave_game(missing.c_str(), (zb_test::make_temp_folder("resave") + "/x.lg").c_str(), error));
}
