// Files that earlier versions kept in the user data folder move to their places once.
#include "user_files_move.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "folder.h"
#include "test_support.h"

TEST(UserFilesMove, app_cfg_moves_to_the_preferences_and_the_old_skin_cache_goes) {
    const std::string data = FOLDER("$MYCUSTDATA").path;
    const std::string preferences = FOLDER("$MYPREFDATA").path;
    std::filesystem::remove(preferences + "/app.cfg");
    ASSERT_TRUE(zb_test::write_file_bytes(data + "/app.cfg", "zant default\t1\n"));
    std::filesystem::create_directories(data + "/skin_cache/zant default");
    ASSERT_TRUE(zb_test::write_file_bytes(data + "/skin_cache/zant default/skin.bin", "compiled"));

    std::string problem;
    EXPECT_TRUE(move_user_files_to_current_places(problem)) << problem;
    EXPECT_EQ(zb_test::read_file_bytes(preferences + "/app.cfg"), "zant default\t1\n");
    EXPECT_FALSE(std::filesystem::exists(data + "/app.cfg"));
    EXPECT_FALSE(std::filesystem::exists(data + "/skin_cache"));

    // Once moved, an old copy that turns up again never replaces the newer settings.
    ASSERT_TRUE(zb_test::write_file_bytes(data + "/app.cfg", "old\n"));
    EXPECT_TRUE(move_user_files_to_current_places(problem)) << problem;
    EXPECT_EQ(zb_test::read_file_bytes(preferences + "/app.cfg"), "zant default\t1\n");
    EXPECT_EQ(zb_test::read_file_bytes(data + "/app.cfg"), "old\n");
}
