#include <gtest/gtest.h>

#include <string>

#include "database.h"
#include "database_files.h"
#include "debug_stream.h"
#include "file_faults.h"
#include "folder.h"
#include "game_fixture.h"
#include "league.h"
#include "saved_games.h"
#include "standin_services.h"
#include "team.h"
#include "test_support.h"
#include "trace_log.h"
#include "world.h"

using namespace game_fixture;

namespace {

// Opens the game in a database of its own and gives the generation it holds (-2 when it does not
// open); the database is let go without saving.
int32_t open_generation(const char* name, int32_t* code = nullptr) {
    DATABASE database(name);
    bool opened = database.open_game(1);
    if (code) *code = load_result_code;
    int32_t generation = opened ? loaded_generation(database) : -2;
    database.loaded = 0;
    return generation;
}

FOLDER auto_save_of(const DATABASE& database) {
    FOLDER folder = *database.game_folder;
    folder.enter(AUTO_SAVE_FOLDER, false);
    return folder;
}

class DatabaseSave : public ::testing::Test {
protected:
    void SetUp() override {
        gs_dat_file_mode = ODFM_AUTO_SAVE;
        create_saved_games_list();
    }
    void TearDown() override {
        gs_dat_file_mode = ODFM_AUTO_SAVE;
        file_fault_disarm();
    }
    INSTALLED_COLLECTIONS collections;
    SCRIPTED_BOXES boxes;
};

} // namespace

TEST_F(DatabaseSave, keeps_the_previous_save_in_auto_save_and_removes_the_flag) {
    DATABASE database("save_rotation.lg");
    ASSERT_TRUE(create_game(database, 1));
    auto first = dat_files(*database.game_folder);
    EXPECT_EQ(first.count("world.dat"), 1u);
    EXPECT_EQ(first.count("names.dat"), 1u);
    EXPECT_EQ(first.count("teams.dat"), 1u);
    EXPECT_EQ(first.count("games_in_progress.dat"), 1u);

    fill_game(database, 2);
    ASSERT_TRUE(database.save_database(0));
    EXPECT_EQ(dat_files(auto_save_of(database)), first);
    EXPECT_FALSE(database.get_folder(DB_FOLDER_SETTINGS)->file_exists(DB_SAVE_FLAG_FILE));

    // A second save leaves one copy of each previous file.
    auto second = dat_files(*database.game_folder);
    fill_game(database, 3);
    ASSERT_TRUE(database.save_database(0));
    EXPECT_EQ(dat_files(auto_save_of(database)), second);
    database.loaded = 0;
    EXPECT_EQ(open_generation("save_rotation.lg"), 3);
    EXPECT_TRUE(boxes.titles.empty());
}

TEST_F(DatabaseSave, a_file_no_writer_makes_again_ends_up_only_in_auto_save) {
    DATABASE database("save_orphan.lg");
    ASSERT_TRUE(create_game(database, 1));
    ASSERT_TRUE(
        zb_test::write_file_bytes(database.game_folder->file_path("ongoingstories.dat"), "old stories"));
    fill_game(database, 2);
    ASSERT_TRUE(database.save_database(0));
    EXPECT_FALSE(database.game_folder->file_exists("ongoingstories.dat"));
    EXPECT_TRUE(auto_save_of(database).file_exists("ongoingstories.dat"));
    // Games in progress are written inside the transaction: moved aside, then written anew.
    EXPECT_TRUE(database.game_folder->file_exists("games_in_progress.dat"));
    EXPECT_TRUE(auto_save_of(database).file_exists("games_in_progress.dat"));
    database.loaded = 0;
}

TEST_F(DatabaseSave, overwrite_mode_touches_neither_flag_nor_auto_save) {
    gs_dat_file_mode = ODFM_OVERWRITE;
    DATABASE database("save_overwrite.lg");
    ASSERT_TRUE(create_game(database, 1));
    fill_game(database, 2);
    ASSERT_TRUE(database.save_database(0));
    EXPECT_FALSE(database.game_folder->folder_exists(AUTO_SAVE_FOLDER));
    database.loaded = 0;
    EXPECT_EQ(open_generation("save_overwrite.lg"), 2);
}

TEST_F(DatabaseSave, overwrite_mode_reports_a_failed_writer_without_rolling_back) {
    gs_dat_file_mode = ODFM_OVERWRITE;
    DATABASE database("save_overwrite_fail.lg");
    ASSERT_TRUE(create_game(database, 1));
    const DATABASE_COLLECTION_HANDLERS failing{[](DATABASE&) { return false; }, nullptr, nullptr};
    install_collection_handlers(DBC_TEAMS, &failing);
    fill_game(database, 2);
    EXPECT_FALSE(database.save_database(0));
    EXPECT_TRUE(boxes.shown_text("DATABASE::save_database - could not save teams file"));
    EXPECT_FALSE(boxes.asked("database_files_restored"));
    EXPECT_FALSE(database.game_folder->folder_exists(AUTO_SAVE_FOLDER));
    database.loaded = 0;
}

TEST_F(DatabaseSave, a_failed_writer_rolls_back_to_the_previous_files) {
    DATABASE database("save_rollback.lg");
    ASSERT_TRUE(create_game(database, 1));
    auto before = dat_files(*database.game_folder);
    // The teams writer leaves half a file behind and fails.
    const DATABASE_COLLECTION_HANDLERS failing{
        [](DATABASE& db) {
            zb_test::write_file_bytes(db.game_folder->file_path("teams.dat"), std::string(30, 'x'));
            return false;
        },
        nullptr, nullptr};
    install_collection_handlers(DBC_TEAMS, &failing);
    fill_game(database, 2);
    EXPECT_FALSE(database.save_database(0));
    EXPECT_TRUE(boxes.shown_text("DATABASE::save_database - could not save teams file"));
    EXPECT_TRUE(boxes.asked("database_files_restored"));
    EXPECT_EQ(dat_files(*database.game_folder), before);
    EXPECT_FALSE(database.get_folder(DB_FOLDER_SETTINGS)->file_exists(DB_SAVE_FLAG_FILE));
    database.loaded = 0;
}

TEST_F(DatabaseSave, a_roll_back_that_fails_keeps_the_flag_for_the_next_opening) {
    DATABASE database("save_rollback_fails.lg");
    ASSERT_TRUE(create_game(database, 1));
    // The writer fails and so does the roll-back after it: its first file is put back by a
    // delete (whose failure the copy over it makes good) or at once by a copy, and the
    // operation after either (the copy, or the sync of the copy) fails.
    const DATABASE_COLLECTION_HANDLERS failing{[](DATABASE&) {
                                                   file_fault_arm(2, FILE_FAULT_IO_ERROR);
                                                   return false;
                                               },
                                               nullptr, nullptr};
    install_collection_handlers(DBC_TEAMS, &failing);
    fill_game(database, 2);
    EXPECT_FALSE(database.save_database(0));
    EXPECT_TRUE(boxes.asked("could_not_restore_database_files"));
    EXPECT_TRUE(database.get_folder(DB_FOLDER_SETTINGS)->file_exists(DB_SAVE_FLAG_FILE));
    database.loaded = 0;

    install_collection_handlers(DBC_TEAMS, nullptr);
    INSTALLED_COLLECTIONS whole_again;
    SCRIPTED_BOXES answers({MSGBOX_OK});
    EXPECT_EQ(open_generation("save_rollback_fails.lg"), 1);
    EXPECT_TRUE(answers.asked("db_save_flag_is_set"));
    EXPECT_TRUE(answers.asked("last_successful_save_restored"));
}

TEST_F(DatabaseSave, saving_an_unloaded_database_only_stores_the_page_links) {
    static int32_t page_link_saves = 0;
    DATABASE_SERVICES saved = database_services;
    database_services.save_page_links = [] { ++page_link_saves; };
    DATABASE database("save_unloaded.lg");
    ASSERT_TRUE(database.create_folder_tree());
    fill_game(database, 1);
    EXPECT_FALSE(database.save_database(0));
    database_services = saved;
    EXPECT_EQ(page_link_saves, 1);
    EXPECT_TRUE(dat_files(*database.game_folder).empty());
}

TEST_F(DatabaseSave, closing_after_the_save_clears_the_game) {
    DATABASE database("save_close.lg");
    ASSERT_TRUE(create_game(database, 1));
    fill_game(database, 2);
    ASSERT_TRUE(database.save_database(1));
    EXPECT_EQ(database.loaded, 0);
    EXPECT_EQ(database.world, nullptr);
    EXPECT_EQ(first_list().get_length(), 0);
    EXPECT_EQ(open_generation("save_close.lg"), 2);
}

TEST_F(DatabaseSave, refreshes_the_games_entry_in_the_saved_games_list) {
    DATABASE database("save_entry.lg");
    ASSERT_TRUE(create_game(database, 4));
    database.loaded = 0;
    FOLDER saved_games;
    ASSERT_TRUE(saved_games.set("$SAVEDGAMES"));
    ASSERT_TRUE(load_saved_games_list(saved_games));
    SAVED_GAME_FILE* entry = get_saved_game_file("save_entry");
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->folder_name.c_str(), "save_entry.lg");
    EXPECT_EQ(entry->game_date, database.world->current_date);
    EXPECT_STREQ(entry->description.c_str(), ", 01/05/2020");
    EXPECT_EQ(std::string(entry->folder_path.c_str()), std::string(database.game_folder->path));
}

TEST_F(DatabaseSave, a_saved_games_list_that_cannot_be_written_is_a_warning_only) {
    delete_saved_games_list();
    DATABASE database("save_warning.lg");
    ASSERT_TRUE(create_game(database, 1));
    EXPECT_TRUE(boxes.asked("db_save_warnings"));
    EXPECT_NE(database.save_warnings.find("saved_games.dat"), -1);
    database.loaded = 0;
}

TEST_F(DatabaseSave, a_loaded_database_saves_itself_when_it_goes) {
    {
        DATABASE database("save_on_close.lg");
        ASSERT_TRUE(create_game(database, 1));
        fill_game(database, 6);
    }
    EXPECT_EQ(open_generation("save_on_close.lg"), 6);
}

TEST_F(DatabaseSave, a_collection_without_a_saver_is_named_in_the_trace_log) {
    // Nothing stores the faces yet: the save goes on, and the log says which file it left out
    // instead of letting the save look whole.
    reset_folder_macros();
    trace_mode = true;
    auto* stream = new DEBUG_STREAM("database_save_trace");
    set_debug_stream_level(stream, true);
    set_trace_stream(stream);
    DATABASE database("save_unhandled.lg");
    const bool created = create_game(database, 1);
    set_trace_stream(nullptr);
    trace_mode = false;
    delete stream;
    ASSERT_TRUE(created);
    database.loaded = 0;
    std::string path;
    ASSERT_TRUE(DEBUG_STREAM::debug_folder_path(path, true));
    const std::string log = zb_test::read_file_bytes(path + "/database_save_trace.txt");
    EXPECT_NE(log.find("No handler saves this collection; its file is not written Saving faces..."),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("not written Saving names..."), std::string::npos) << "names have their saver";
}

TEST_F(DatabaseSave, coaches_a_game_made_are_freed_when_it_closes) {
    DATABASE database("save_coaches.lg");
    ASSERT_TRUE(create_game(database, 1));
    // The consistency pass makes an owner for a club of a league that has none.
    auto* league = new LEAGUE;
    league->league_id = 100;
    database.world->leagues.add(league);
    auto* club = new TEAM("Club");
    database.teams.add(club);
    club->team_id = database.teams.get_length();
    club->league_id = 100;
    // A league without clubs turns inactive, and the lookups no longer find it.
    league->sub_leagues.resize(1);
    league->sub_leagues[0].divisions.resize(1);
    league->sub_leagues[0].divisions[0].team_ids.push_back(club->team_id);
    database.world->checked = 0;
    database.check_and_repair_data();
    ASSERT_GT(database.coaches.get_length(), 0);
    database.loaded = 0;
    database.clear_database();
    EXPECT_EQ(database.coaches.get_length(), 0) << "no coach carries into the next game";
}
