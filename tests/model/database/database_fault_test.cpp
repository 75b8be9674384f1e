// Every file operation of a save is made to fail in turn, with each kind of failure: a save that
// fails must say so and leave the game exactly as it was, games in progress included; only the
// step after the record files (the saved-games list) may fail with a warning while the save
// stands.
#include <gtest/gtest.h>

#include "database.h"
#include "file_faults.h"
#include "game_fixture.h"
#include "saved_games.h"

using namespace game_fixture;

namespace {

int32_t open_generation(const char* name) {
    DATABASE database(name);
    bool opened = database.open_game(1);
    int32_t generation = opened ? loaded_generation(database) : -2;
    database.loaded = 0;
    return generation;
}

} // namespace

TEST(DatabaseFaults, every_failing_file_operation_of_a_save_leaves_the_old_game_or_a_whole_new_one) {
    gs_dat_file_mode = ODFM_AUTO_SAVE;
    create_saved_games_list();
    INSTALLED_COLLECTIONS collections;
    SCRIPTED_BOXES boxes;
    DATABASE database("faults.lg");
    ASSERT_TRUE(create_game(database, 1, 30));
    fill_game(database, 2, 30);
    ASSERT_TRUE(database.save_database(0)); // "auto-save" now holds a whole game too

    // Count the operations of a clean save: the record files, then the whole save.
    fill_game(database, 3, 30);
    file_fault_reset_count();
    ASSERT_TRUE(database.save_critical_database_files());
    const int64_t critical = file_fault_operations();
    fill_game(database, 4, 30);
    file_fault_reset_count();
    ASSERT_TRUE(database.save_database(0));
    const int64_t total = file_fault_operations();
    ASSERT_GT(critical, 10);
    ASSERT_GT(total, critical);

    int32_t generation = 4;
    for (FILE_FAULT_KIND kind : {FILE_FAULT_NO_SPACE, FILE_FAULT_IO_ERROR, FILE_FAULT_SHORT_WRITE}) {
        for (int64_t n = 1; n <= total; ++n) {
            SCOPED_TRACE(testing::Message() << "fault kind " << int(kind) << " at operation " << n);
            auto before = dat_files(*database.game_folder);
            int32_t next = generation + 1;
            fill_game(database, next, 30);
            file_fault_arm(n, kind);
            bool saved = database.save_database(0);
            file_fault_disarm();
            bool flag = database.get_folder(DB_FOLDER_SETTINGS)->file_exists(DB_SAVE_FLAG_FILE);
            EXPECT_FALSE(flag);
            if (n <= critical) {
                EXPECT_FALSE(saved);
                EXPECT_TRUE(dat_files(*database.game_folder) == before);
                EXPECT_EQ(open_generation("faults.lg"), generation);
            } else {
                EXPECT_TRUE(saved);
                EXPECT_EQ(open_generation("faults.lg"), next);
                generation = next;
            }
            // The games in progress are those of the game that opens.
            EXPECT_EQ(games_in_progress_generation(*database.game_folder), generation);
            EXPECT_FALSE(boxes.asked("games_in_progress_restored"));
            if (testing::Test::HasFailure()) return;
        }
    }
    database.loaded = 0;
}
