// A child process saves the game and is killed, at a random moment or at each file operation in
// turn; the game must then open as one whole save, the last one or the one before, never a mix of
// the two, and with the games in progress of the save that opens (or the user is told that they
// were restored).
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "database.h"
#include "file_faults.h"
#include "game_fixture.h"
#include "saved_games.h"

using namespace game_fixture;

namespace {

int32_t answer_quietly(const char*, const char*, int32_t kind, const char*, const char*) {
    return msgbox_default_answer(kind);
}

// Opens the game, tells the parent through the pipe, then saves new generations until killed.
[[noreturn]] void save_forever(const char* name, int ready_pipe) {
    set_msgbox_handler(answer_quietly);
    DATABASE database(name);
    if (!database.open_game(1)) _exit(3);
    int32_t generation = loaded_generation(database);
    if (generation < 1) _exit(4);
    char ready = 1;
    if (write(ready_pipe, &ready, 1) != 1) _exit(5);
    for (;;) {
        fill_game(database, ++generation, 300, 64);
        database.save_database(0);
    }
}

} // namespace

TEST(DatabaseCrash, a_save_killed_at_any_moment_leaves_the_old_game_or_the_new_one) {
    gs_dat_file_mode = ODFM_AUTO_SAVE;
    create_saved_games_list();
    INSTALLED_COLLECTIONS collections;
    SCRIPTED_BOXES boxes;
    {
        DATABASE database("crash.lg");
        ASSERT_TRUE(create_game(database, 1, 300));
        database.loaded = 0;
    }
    std::mt19937 random(20240607u);
    // A save takes some tens of milliseconds here: the kill lands anywhere in the first few.
    std::uniform_int_distribution<int> pause_us(0, 200000);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(4);
    int32_t last = 1;
    int32_t rounds = 0;
    int32_t restores = 0;
    while (rounds < 8 || (std::chrono::steady_clock::now() < deadline && rounds < 60)) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) save_forever("crash.lg", ready[1]);
        close(ready[1]);
        char byte = 0;
        bool opened = read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        if (opened) usleep(useconds_t(pause_us(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped by itself: " << WEXITSTATUS(status);

        size_t asked_before = boxes.help_topics.size();
        DATABASE database("crash.lg");
        ASSERT_TRUE(database.open_game(1)) << "round " << rounds << ", load code " << load_result_code;
        int32_t generation = loaded_generation(database);
        database.loaded = 0;
        EXPECT_GE(generation, last) << "round " << rounds
                                    << ": the files of two saves were mixed or went back";
        if (generation < last) return;
        last = generation;
        bool games_restored = false;
        for (size_t i = asked_before; i < boxes.help_topics.size(); ++i) {
            if (boxes.help_topics[i] == "db_save_flag_is_set") ++restores;
            games_restored = games_restored || boxes.help_topics[i] == "games_in_progress_restored";
        }
        if (!games_restored) {
            EXPECT_EQ(games_in_progress_generation(*database.game_folder), generation) << "round " << rounds;
        }
        ++rounds;
    }
    RecordProperty("rounds", rounds);
    RecordProperty("generation", last);
    RecordProperty("restores", restores);
}

namespace {

// Opens the game, saves the next generation with the process killed at file operation `stop` of
// the save, and exits by itself only when the save ran through.
[[noreturn]] void save_and_stop_at(const char* name, int64_t stop) {
    set_msgbox_handler(answer_quietly);
    DATABASE database(name);
    if (!database.open_game(1)) _exit(3);
    int32_t generation = loaded_generation(database);
    if (generation < 1) _exit(4);
    fill_game(database, generation + 1, 30);
    file_fault_arm(stop, FILE_FAULT_STOP);
    database.save_database(0);
    _exit(0);
}

} // namespace

TEST(DatabaseCrash, a_save_stopped_at_each_file_operation_keeps_games_in_progress_with_their_save) {
    gs_dat_file_mode = ODFM_AUTO_SAVE;
    create_saved_games_list();
    INSTALLED_COLLECTIONS collections;
    SCRIPTED_BOXES boxes;
    int64_t operations = 0;
    {
        DATABASE database("stops.lg");
        ASSERT_TRUE(create_game(database, 1, 30));
        fill_game(database, 2, 30);
        ASSERT_TRUE(database.save_database(0)); // "auto-save" holds a whole game from here on
        fill_game(database, 3, 30);
        file_fault_reset_count();
        ASSERT_TRUE(database.save_database(0));
        operations = file_fault_operations();
        database.loaded = 0;
    }
    ASSERT_GT(operations, 10);
    int32_t last = 3;
    bool ran_through = false;
    for (int64_t stop = 1; !ran_through && stop <= operations + 5; ++stop) {
        SCOPED_TRACE(testing::Message() << "stopped at operation " << stop);
        fflush(nullptr);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) save_and_stop_at("stops.lg", stop);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ran_through = WIFEXITED(status);
        if (ran_through) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
        } else {
            ASSERT_EQ(WTERMSIG(status), SIGKILL);
        }

        size_t asked_before = boxes.help_topics.size();
        DATABASE database("stops.lg");
        ASSERT_TRUE(database.open_game(1)) << "load code " << load_result_code;
        const int32_t generation = loaded_generation(database);
        database.loaded = 0;
        EXPECT_TRUE(generation == last || generation == last + 1) << generation << " after " << last;
        bool restored = false;
        for (size_t i = asked_before; i < boxes.help_topics.size(); ++i)
            restored = restored || boxes.help_topics[i] == "games_in_progress_restored";
        if (!restored) {
            EXPECT_EQ(games_in_progress_generation(*database.game_folder), generation);
        }
        if (testing::Test::HasFailure()) return;
        last = generation;
    }
    EXPECT_TRUE(ran_through) << "the save did not finish within the operations it took before";
}
