// A child process saves the game in a loop and is killed at a random moment; the game must then
// open as one whole save, the last one or the one before, never a mix of the two.
#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "database.h"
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
        for (size_t i = asked_before; i < boxes.help_topics.size(); ++i)
            if (boxes.help_topics[i] == "db_save_flag_is_set") ++restores;
        ++rounds;
    }
    RecordProperty("rounds", rounds);
    RecordProperty("generation", last);
    RecordProperty("restores", restores);
}
