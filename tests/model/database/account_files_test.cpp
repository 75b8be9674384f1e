#include <gtest/gtest.h>

#include <string>

#include "account_files.h"
#include "config_file.h"
#include "database.h"
#include "folder.h"
#include "game_fixture.h"
#include "test_support.h"
#include "world.h"

namespace {

struct AccountFiles : ::testing::Test {
    DATABASE database{"accounts.lg"};
    std::string path;
    game_fixture::SCRIPTED_BOXES boxes;

    void SetUp() override {
        path = zb_test::make_temp_folder("accounts");
        auto* settings = new FOLDER;
        ASSERT_TRUE(settings->set_existing_path(path.c_str()));
        database.folders[DB_FOLDER_SETTINGS] = settings;
        database.settings_file = new config_file(settings, "db.cfg", true);
        database.world = new WORLD(&database);
        online_league_accounts() = ONLINE_LEAGUE_ACCOUNTS();
        current_manager_is_commissioner = true;
    }
    void TearDown() override {
        online_league_accounts() = ONLINE_LEAGUE_ACCOUNTS();
        current_manager_is_commissioner = false;
    }
    void fill() {
        ONLINE_LEAGUE_ACCOUNTS& accounts = online_league_accounts();
        accounts.commissioner[0].texts[0].assign("ftp.example.org");
        accounts.commissioner[0].texts[2].assign("s3cret");
        accounts.commissioner[1].values[1] = 21;
        accounts.commissioner[1].switches[2] = 1;
        accounts.email.texts[4].assign("smtp.example.org");
        accounts.email.port = 0;
        accounts.further[7].assign("last");
        accounts.general_managers[1].texts[5].assign("gm text");
    }
    std::string file_bytes(const char* name) { return zb_test::read_file_bytes(path + "/" + name); }
};

TEST_F(AccountFiles, both_files_read_back_what_was_written_without_clear_secrets) {
    fill();
    ASSERT_TRUE(database.save_accounts_data(ACCOUNT_ROLE_COMMISSIONER, 0));
    ASSERT_TRUE(database.save_accounts_data(ACCOUNT_ROLE_GENERAL_MANAGERS, 0));
    EXPECT_EQ(file_bytes(ACCOUNTS_COMMISH_FILE).find("s3cret"), std::string::npos);
    EXPECT_EQ(file_bytes(ACCOUNTS_COMMISH_FILE).find("ftp.example.org"), std::string::npos);

    online_league_accounts() = ONLINE_LEAGUE_ACCOUNTS();
    ASSERT_TRUE(database.load_accounts_file(ACCOUNT_ROLE_COMMISSIONER));
    ASSERT_TRUE(database.load_accounts_file(ACCOUNT_ROLE_GENERAL_MANAGERS));
    const ONLINE_LEAGUE_ACCOUNTS& accounts = online_league_accounts();
    EXPECT_STREQ(accounts.commissioner[0].texts[0].c_str(), "ftp.example.org");
    EXPECT_STREQ(accounts.commissioner[0].texts[2].c_str(), "s3cret");
    EXPECT_EQ(accounts.commissioner[1].values[1], 21);
    EXPECT_EQ(accounts.commissioner[1].switches[2], 1);
    EXPECT_STREQ(accounts.email.texts[4].c_str(), "smtp.example.org");
    EXPECT_EQ(accounts.email.port, 25); // a stored 0 reads as the default port
    EXPECT_STREQ(accounts.further[7].c_str(), "last");
    EXPECT_STREQ(accounts.general_managers[1].texts[5].c_str(), "gm text");
    // An empty fifth text of the first GM connection takes the game's folder name.
    EXPECT_STREQ(accounts.general_managers[0].texts[4].c_str(), "accounts.lg");
}

TEST_F(AccountFiles, refuses_files_of_another_key_or_another_world) {
    fill();
    ASSERT_TRUE(database.save_accounts_data(ACCOUNT_ROLE_COMMISSIONER, 0));
    QELM_STRING key;
    ASSERT_TRUE(database.settings_file->read_string("key_commish", key));
    EXPECT_FALSE(key.is_empty());

    database.settings_file->write_string("key_commish", QELM_STRING("AnotherLeagueKey1234"));
    EXPECT_FALSE(database.load_accounts_file(ACCOUNT_ROLE_COMMISSIONER));

    database.settings_file->write_string("key_commish", key);
    EXPECT_TRUE(database.load_accounts_file(ACCOUNT_ROLE_COMMISSIONER));
    database.world->world_id.assign("some other world");
    EXPECT_FALSE(database.load_accounts_file(ACCOUNT_ROLE_COMMISSIONER));
}

TEST_F(AccountFiles, who_writes_and_reads_and_what_is_skipped) {
    current_manager_is_commissioner = false;
    EXPECT_FALSE(database.save_accounts_data(ACCOUNT_ROLE_COMMISSIONER, 0));
    EXPECT_TRUE(database.save_accounts_data(ACCOUNT_ROLE_GENERAL_MANAGERS, 1));
    // A missing file is no error.
    EXPECT_TRUE(database.load_accounts_file(ACCOUNT_ROLE_COMMISSIONER));

    // A participant of a registered game never reads either file.
    online_league_accounts().general_managers[0].texts[0].assign("mine");
    database.world->service_registered = 1;
    EXPECT_TRUE(database.load_accounts_file(ACCOUNT_ROLE_GENERAL_MANAGERS));
    EXPECT_STREQ(online_league_accounts().general_managers[0].texts[0].c_str(), "mine");

    ASSERT_TRUE(zb_test::write_file_bytes(path + "/" + ACCOUNTS_GMS_FILE, ""));
    database.world->service_registered = 0;
    EXPECT_TRUE(database.load_accounts_file(ACCOUNT_ROLE_GENERAL_MANAGERS)); // empty file: skipped
    ASSERT_TRUE(zb_test::write_file_bytes(path + "/" + ACCOUNTS_GMS_FILE, std::string(40, 'x')));
    EXPECT_FALSE(database.load_accounts_file(ACCOUNT_ROLE_GENERAL_MANAGERS));
    database.load_accounts_data();
    EXPECT_TRUE(
        boxes.shown_text("Could not load the local GM accounts data file! You might need to delete the file "
                         "manually. It's in the saved game folder, sub folder /settings and the file name is "
                         "accountsdata_gms.dat."));
}

TEST_F(AccountFiles, a_commissioner_saving_an_online_league_writes_both_files) {
    std::string parent = zb_test::make_temp_folder("online");
    FOLDER previous;
    bool had = previous.set("$SAVEDGAMES");
    FOLDER folder;
    ASSERT_TRUE(goto_absolute_path(parent.c_str(), folder, true));
    set_folder_macro("$SAVEDGAMES", folder);
    {
        DATABASE game("online.lg");
        ASSERT_TRUE(game.create_folder_tree());
        game.world = new WORLD(&game);
        game.world->online_league_mode = 1;
        game.loaded = 1;
        ASSERT_TRUE(game.save_database(1));
    }
    EXPECT_TRUE(zb_test::read_file_bytes(parent + "/online.lg/settings/" + ACCOUNTS_GMS_FILE).size() > 172);
    EXPECT_TRUE(zb_test::read_file_bytes(parent + "/online.lg/settings/" + ACCOUNTS_COMMISH_FILE).size() >
                172);
    if (had) set_folder_macro("$SAVEDGAMES", previous);
}

} // namespace
