// A save on a disk that fills up part-way: on a small private tmpfs the save must report the
// failure, and the game must open exactly as it was before (after the user frees some space), by
// the roll-back or through the restore offered at the next opening. Skipped where the machine
// does not let the test make a mount namespace and mount a tmpfs.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include "database.h"
#include "folder.h"
#include "game_fixture.h"
#include "saved_games.h"
#include "test_support.h"

using namespace game_fixture;

namespace {

constexpr int CHILD_NO_NAMESPACE = 77;
constexpr int CHILD_NO_MOUNT = 78;
constexpr int32_t RECORDS = 2000;
constexpr int32_t PAYLOAD = 200;

// Fills the disk with one file, then gives back `left` bytes; false when nothing could be written.
bool fill_disk(const std::string& path, off_t left) {
    int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    if (fd < 0) return false;
    std::vector<char> block(64 * 1024, 'x');
    off_t written = 0;
    for (;;) {
        ssize_t n = write(fd, block.data(), block.size());
        if (n <= 0) break;
        written += n;
    }
    bool ok = written > left && ftruncate(fd, written - left) == 0;
    close(fd);
    return ok;
}

int32_t open_generation(const char* name, bool* opened) {
    DATABASE database(name);
    *opened = database.open_game(1);
    int32_t generation = *opened ? loaded_generation(database) : -1;
    database.loaded = 0;
    return generation;
}

// The child: a private mount namespace with a small tmpfs as the saved-games folder.
[[noreturn]] void save_on_a_full_disk(const std::string& mount_point) {
    if (unshare(CLONE_NEWNS) != 0) _exit(CHILD_NO_NAMESPACE);
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(CHILD_NO_MOUNT);
    if (mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=4m") != 0) _exit(CHILD_NO_MOUNT);
    FOLDER place;
    if (!goto_absolute_path(mount_point.c_str(), place, false)) _exit(3);
    set_folder_macro("$SAVEDGAMES", place);

    gs_dat_file_mode = ODFM_AUTO_SAVE;
    create_saved_games_list();
    {
        INSTALLED_COLLECTIONS collections;
        SCRIPTED_BOXES boxes;
        {
            DATABASE database("full.lg");
            EXPECT_TRUE(create_game(database, 1, RECORDS));
            fill_game(database, 2, RECORDS, PAYLOAD);
            EXPECT_TRUE(database.save_database(0)); // the game to keep: generation 2
            auto before = dat_files(*database.game_folder);

            // Room for a small part of the next save only.
            EXPECT_TRUE(fill_disk(mount_point + "/filler", 96 * 1024));
            fill_game(database, 3, RECORDS, PAYLOAD);
            size_t shown_before = boxes.texts.size();
            EXPECT_FALSE(database.save_database(0));
            bool reported = false;
            for (size_t i = shown_before; i < boxes.texts.size(); ++i)
                reported = reported || boxes.texts[i].find("could not save") != std::string::npos;
            EXPECT_TRUE(reported) << "the failed save showed no message";
            database.loaded = 0;
            // Either the roll-back put the files back, or the flag stays for the next opening.
            const bool flag = database.get_folder(DB_FOLDER_SETTINGS)->file_exists(DB_SAVE_FLAG_FILE);
            if (!flag) {
                EXPECT_TRUE(dat_files(*database.game_folder) == before);
            }
            testing::Test::RecordProperty("flag_kept", flag ? 1 : 0);
        }
        // The user frees the space and opens the game again.
        EXPECT_EQ(unlink((mount_point + "/filler").c_str()), 0);
        size_t asked_before = boxes.help_topics.size();
        bool opened = false;
        EXPECT_EQ(open_generation("full.lg", &opened), 2);
        EXPECT_TRUE(opened) << "load result code " << load_result_code;
        bool restore_offered = false;
        for (size_t i = asked_before; i < boxes.help_topics.size(); ++i)
            restore_offered = restore_offered || boxes.help_topics[i] == "db_save_flag_is_set";
        EXPECT_TRUE(restore_offered) << "the unfinished save was not found at the opening";
        // Once restored, the game opens plainly.
        asked_before = boxes.help_topics.size();
        EXPECT_EQ(open_generation("full.lg", &opened), 2);
        EXPECT_EQ(boxes.help_topics.size(), asked_before);
    }
    delete_saved_games_list();
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

} // namespace

TEST(DatabaseFullDisk, a_save_that_runs_out_of_space_reports_it_and_the_old_game_opens) {
    const std::string mount_point = zb_test::make_temp_folder("tmpfs");
    fflush(nullptr);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) save_on_a_full_disk(mount_point);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == CHILD_NO_NAMESPACE)
        GTEST_SKIP() << "no private mount namespace here (unshare)";
    if (WEXITSTATUS(status) == CHILD_NO_MOUNT) GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the child's failures above";
}
