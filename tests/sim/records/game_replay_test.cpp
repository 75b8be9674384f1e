// A replay: recorded step by step from a game that keeps full records, stored as a stream that
// reads back into the same bytes, and a damaged stream that keeps only its whole entries.
#include <gtest/gtest.h>

#include <filesystem>

#include "data_device.h"
#include "engine_fixture.h"
#include "folder.h"
#include "game_driver.h"
#include "game_replay.h"
#include "test_support.h"

namespace {

std::string bytes_of(GAME_REPLAY& replay) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(replay.put_to_data_device(device));
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

} // namespace

TEST(GameReplay, a_recorded_game_has_an_entry_per_play_and_reads_back_byte_for_byte) {
    zb_test::ENGINE_FIXTURE f(5);
    GAME& game = f.start_game();
    game.record_details = 1;
    ASSERT_TRUE(play_to_end(game));
    game.add_pbp_text("  That's the game!  ");
    game.record_replay_step();
    ASSERT_NE(game.replay, nullptr);
    GAME_REPLAY& replay = *game.replay;
    EXPECT_GE(replay.entries.size(), 50u);
    EXPECT_EQ(replay.game_id, 1);
    EXPECT_EQ(replay.team_ids[1], f.scheduled.home_team);
    EXPECT_NE(std::string(replay.title.c_str()).find(" vs. "), std::string::npos);
    // The last entry carries the step's line trimmed, and the final score.
    const GAME_REPLAY_ENTRY& last = *replay.entries.back();
    ASSERT_EQ(last.pbp.size(), 1u);
    EXPECT_STREQ(last.pbp[0]->text.c_str(), "That's the game!");
    EXPECT_EQ(last.runs[0], f.scheduled.runs[0]);
    EXPECT_EQ(last.runs[1], f.scheduled.runs[1]);
    for (const auto& entry : replay.entries)
        for (int32_t slot = 0; slot < 9; ++slot)
            EXPECT_NE(entry->lineup_ids[slot], 0);

    const std::string stored = bytes_of(replay);
    MEMORY_DEVICE device(stored.data(), int32_t(stored.size()));
    GAME_REPLAY back;
    ASSERT_TRUE(back.get_from_data_device(device));
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(back.entries.size(), replay.entries.size());
    EXPECT_EQ(back.entries.back()->fielding_side, back.entries.back()->half == 1 ? 0 : 1);
    EXPECT_EQ(bytes_of(back), stored);

    // Cut inside the last entry: the read fails and keeps every entry before it.
    MEMORY_DEVICE cut(stored.data(), int32_t(stored.size()) - 20);
    GAME_REPLAY partial;
    EXPECT_FALSE(partial.get_from_data_device(cut));
    EXPECT_EQ(partial.entries.size(), replay.entries.size() - 1);
    // A count of entries the bytes cannot hold is refused before anything is made.
    GAME_REPLAY empty;
    std::string huge = bytes_of(empty);
    huge[huge.size() - 1] = 0x7f;
    MEMORY_DEVICE lying(huge.data(), int32_t(huge.size()));
    EXPECT_FALSE(empty.get_from_data_device(lying));
    EXPECT_TRUE(empty.entries.empty());
    game.replay.reset(); // nowhere to write it
}

TEST(GameReplay, the_game_leaves_its_replay_file_and_the_tool_writes_it_again_byte_for_byte) {
    zb_test::ENGINE_FIXTURE f(9);
    const std::string folder_path = zb_test::make_temp_folder("replays");
    auto* replays = new FOLDER;
    ASSERT_TRUE(replays->set_existing_path(folder_path.c_str()));
    f.database.folders[DB_FOLDER_REPLAYS] = replays;
    GAME& game = f.start_game();
    game.record_details = 1;
    ASSERT_TRUE(play_to_end(game));
    const std::string stored = bytes_of(*game.replay);
    // A name the user chose is not overwritten unless asked.
    ASSERT_TRUE(game.write_replay_file(true, "mine.rpl"));
    EXPECT_FALSE(game.write_replay_file(false, "mine.rpl"));
    f.game.reset();
    const std::string path = folder_path + "/replay_1.rpl";
    EXPECT_EQ(zb_test::read_file_bytes(path), stored);
    EXPECT_EQ(zb_test::read_file_bytes(folder_path + "/mine.rpl"), stored);

    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const zb_test::TOOL_RUN run =
        zb_test::run_zbtool("replay '" + path + "' '" + folder_path + "/again.rpl'");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(zb_test::read_file_bytes(folder_path + "/again.rpl"), stored);
    // A cut file is refused.
    ASSERT_TRUE(zb_test::write_file_bytes(path, stored.substr(0, stored.size() / 2)));
    EXPECT_NE(zb_test::run_zbtool("replay '" + path + "' '" + folder_path + "/cut.rpl'").exit_code, 0);
}
