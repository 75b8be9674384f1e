// A suspended game's file: the game read back is the game written, a file that cannot be
// written leaves nothing claiming the game was kept and the game is played on, and a cut file
// fails the load without touching the scheduled game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data_device.h"
#include "engine_fixture.h"
#include "file_faults.h"
#include "folder.h"
#include "game_driver.h"
#include "game_replay.h"
#include "test_support.h"

namespace {

struct SUSPENDED_GAME : zb_test::ENGINE_FIXTURE {
    std::string folder_path = zb_test::make_temp_folder("suspended");
    SUSPENDED_GAME() {
        auto* replays = new FOLDER;
        EXPECT_TRUE(replays->set_existing_path(folder_path.c_str()));
        database.folders[DB_FOLDER_REPLAYS] = replays;
        start_game();
        game->force_suspension_inning = 5;
        EXPECT_FALSE(play_to_end(*game));
        EXPECT_EQ(game->suspend_requested, 1);
    }
    bool file_exists(const char* name) const { return std::filesystem::exists(folder_path + "/" + name); }
    // The situation and every player's line of the game.
    std::string describe(GAME& g) {
        std::string out = std::to_string(scheduled.innings) + " " + std::to_string(g.half) + " " +
                          std::to_string(g.outs) + " " + std::to_string(g.balls) + "-" +
                          std::to_string(g.strikes) + " " + std::to_string(scheduled.runs[0]) + ":" +
                          std::to_string(scheduled.runs[1]);
        for (PLAYER* p : {g.batter, g.pitcher, g.runner_on_first, g.runner_on_second, g.runner_on_third})
            out += " " + std::to_string(p ? p->id : 0);
        out += " w" + std::to_string(g.weather) + " t" + std::to_string(g.temperature);
        for (int32_t side = 0; side < 2; ++side)
            for (PLAYER* p : g.teams[side]->game.game_roster) {
                if (!p->has_game_state()) continue;
                const PLAYER_GAME_STATE& s = p->game_state();
                if (s.game_batting_line)
                    out += " b" + std::to_string(p->id) + ":" + std::to_string(s.game_batting_line->pa) +
                           "/" + std::to_string(s.game_batting_line->h);
                if (s.game_pitching_line)
                    out += " p" + std::to_string(p->id) + ":" + std::to_string(s.game_pitching_line->bf);
            }
        return out;
    }
    static int32_t plate_appearances(GAME& g, bool batting) {
        int32_t n = 0;
        for (int32_t side = 0; side < 2; ++side)
            for (PLAYER* p : g.teams[side]->game.game_roster) {
                if (!p->has_game_state()) continue;
                const PLAYER_GAME_STATE& s = p->game_state();
                if (batting && s.game_batting_line) n += s.game_batting_line->pa;
                if (!batting && s.game_pitching_line) n += s.game_pitching_line->bf;
            }
        return n;
    }
};

std::string scheduled_bytes(SCHEDULED_GAME& game) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(game.put_to_data_device(device));
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

} // namespace

TEST(GameSuspension, a_resumed_game_is_the_game_that_was_suspended_and_plays_to_its_end) {
    SUSPENDED_GAME f;
    const std::string before = f.describe(*f.game);
    // An id in the player lists that names nobody any more is dropped on reading.
    PLAYER stranger;
    stranger.id = 999999;
    const size_t appeared = f.game->appeared[0].size();
    f.game->appeared[0].push_back(&stranger);
    PLAYER* batter = f.game->batter;
    // The replay recorded so far travels in the file.
    f.game->record_replay_step();
    ASSERT_TRUE(f.game->suspend_and_save());
    EXPECT_TRUE(f.file_exists("game_1.gam"));
    EXPECT_FALSE(f.file_exists("game_1.gam.tmp"));
    EXPECT_EQ(f.scheduled.in_progress, 1);
    EXPECT_FALSE(batter->has_game_state());
    f.game.reset();

    GAME resumed(f.scheduled, f.options);
    ASSERT_TRUE(resumed.load_suspended_game());
    EXPECT_EQ(f.describe(resumed), before);
    EXPECT_EQ(resumed.appeared[0].size(), appeared);
    ASSERT_NE(resumed.replay, nullptr);
    EXPECT_EQ(resumed.replay->entries.size(), 1u);
    EXPECT_EQ(resumed.resumed_suspended, 0);
    EXPECT_NE(resumed.game_notes.find("suspended in the 5th inning"), std::string::npos);
    while (!resumed.game_over)
        resumed.step(0);
    // Every plate appearance once: each credited to a batter and to the pitcher who faced him.
    EXPECT_GT(SUSPENDED_GAME::plate_appearances(resumed, true), 50);
    EXPECT_EQ(SUSPENDED_GAME::plate_appearances(resumed, true),
              SUSPENDED_GAME::plate_appearances(resumed, false));
    resumed.finish();
    EXPECT_EQ(f.scheduled.played, 1);
    EXPECT_EQ(f.scheduled.in_progress, 0);
}

// Players who left their club while the game waited: the pitcher gives way to a reliever and
// keeps no part in the game; a fielder for whom the bench has nobody stays in his place, since
// the game cannot go on without him.
TEST(GameSuspension, a_resumed_game_replaces_the_players_who_left_their_club) {
    SUSPENDED_GAME f;
    const int32_t side = f.game->fielding_side;
    PLAYER* pitcher = f.game->teams[side]->game.game_fielders[1];
    const int32_t other = 1 - side;
    const int32_t fielder_id = f.game->teams[other]->game.game_lineup[2].player_id;
    PLAYER* fielder = nullptr;
    for (PLAYER* p : f.game->teams[other]->game.game_roster)
        if (p->id == fielder_id) fielder = p;
    ASSERT_NE(pitcher, nullptr);
    ASSERT_NE(fielder, nullptr);
    ASSERT_TRUE(f.game->suspend_and_save());
    f.game.reset();
    pitcher->team_id = 0;
    fielder->team_id = 0;

    GAME resumed(f.scheduled, f.options);
    ASSERT_TRUE(resumed.load_suspended_game());
    EXPECT_NE(resumed.teams[side]->game.game_fielders[1], pitcher);
    EXPECT_NE(resumed.teams[side]->game.game_fielders[1], nullptr);
    EXPECT_FALSE(pitcher->has_game_state());
    const auto& roster = resumed.teams[side]->game.game_roster;
    EXPECT_EQ(std::count(roster.begin(), roster.end(), pitcher), 0);
    // The fixture's clubs carry no bench: the fielder plays on.
    EXPECT_EQ(resumed.teams[other]->game.game_lineup[2].player_id, fielder_id);
    EXPECT_TRUE(fielder->has_game_state());
    while (!resumed.game_over)
        resumed.step(0);
    resumed.finish();
    EXPECT_EQ(f.scheduled.played, 1);
}

TEST(GameSuspension, a_save_that_fails_marks_nothing_keeps_the_players_and_the_game_goes_on) {
    SUSPENDED_GAME f;
    const std::string before = f.describe(*f.game);
    file_fault_reset_count();
    file_fault_arm(1, FILE_FAULT_IO_ERROR);
    EXPECT_FALSE(f.game->suspend_and_save());
    file_fault_disarm();
    EXPECT_EQ(f.scheduled.in_progress, 0);
    EXPECT_FALSE(f.file_exists("game_1.gam"));
    EXPECT_FALSE(f.file_exists("game_1.gam.tmp"));
    EXPECT_EQ(f.game->suspend_requested, 0);
    EXPECT_EQ(f.describe(*f.game), before);
    play_out(*f.game);
    EXPECT_EQ(f.scheduled.played, 1);
}

TEST(GameSuspension, a_file_cut_inside_its_first_part_fails_the_load_and_leaves_the_scheduled_game_alone) {
    SUSPENDED_GAME f;
    ASSERT_TRUE(f.game->suspend_and_save());
    f.game.reset();
    const std::string path = f.folder_path + "/game_1.gam";
    const std::string whole = zb_test::read_file_bytes(path);
    const std::string kept = scheduled_bytes(f.scheduled);
    for (size_t cut : {size_t(0), size_t(3), size_t(40), whole.size() / 8, whole.size() - 1}) {
        ASSERT_TRUE(zb_test::write_file_bytes(path, whole.substr(0, cut)));
        GAME resumed(f.scheduled, f.options);
        EXPECT_FALSE(resumed.load_suspended_game()) << cut;
        EXPECT_EQ(scheduled_bytes(f.scheduled), kept) << cut;
    }
    // The whole file still reads.
    ASSERT_TRUE(zb_test::write_file_bytes(path, whole));
    GAME resumed(f.scheduled, f.options);
    EXPECT_TRUE(resumed.load_suspended_game());
}

// A game whose file is gone is played again from its start, and the score of the part played
// before the suspension must not stay in its line score.
TEST(GameSuspension, the_day_resumes_a_waiting_game_where_it_stopped_and_replays_one_whose_file_is_gone) {
    for (bool file_kept : {true, false}) {
        SUSPENDED_GAME f;
        ASSERT_TRUE(f.game->suspend_and_save());
        f.game.reset();
        uint8_t first_innings[2][5] = {};
        for (int32_t side = 0; side < 2; ++side)
            for (int32_t inning = 1; inning < 5; ++inning)
                first_innings[side][inning] = f.scheduled.inning_runs[side][inning];
        // A mark in the first inning's cell: kept by a resumed game, cleared by a replayed one.
        f.scheduled.inning_runs[0][1] = 99;
        if (!file_kept) std::filesystem::remove(f.folder_path + "/game_1.gam");
        sim_a_game(f.scheduled);
        EXPECT_EQ(f.scheduled.played, 1) << file_kept;
        EXPECT_EQ(f.scheduled.in_progress, 0) << file_kept;
        EXPECT_EQ(f.scheduled.inning_runs[0][1] == 99, file_kept) << file_kept;
        if (file_kept) {
            for (int32_t inning = 2; inning < 5; ++inning)
                EXPECT_EQ(f.scheduled.inning_runs[1][inning], first_innings[1][inning]);
        }
    }
}
