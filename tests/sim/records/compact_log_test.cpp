// The compact log: every play event's line as it is stored for the game's log file, with the
// line-type prefixes the log page reads, and the file written from the stored lines.
#include <gtest/gtest.h>

#include <string>

#include "engine_fixture.h"
#include "folder.h"
#include "game_files.h"
#include "play_events.h"
#include "test_support.h"
#include "txt_file_cache.h"

namespace {

using zb_test::ENGINE_FIXTURE;

struct EVENT_ROW {
    int32_t code, kind, more1, more2, more3;
    const char* line; // "" when the event writes nothing
};

// The situation every row is written in: count 1-2 in the top of the 3rd, runners on first and
// third, the ball a ground ball to the shortstop, relayed to second and first; visitors 2, home 5.
const EVENT_ROW EVENT_ROWS[] = {
    {1000, 0, 0, 0, 0, "[%N]\t1-2: Called Strike"},
    {1001, 0, 0, 0, 0, "[%N]\t1-2: Swinging Strike"},
    {1002, 0, 0, 0, 0, "[%N]\t1-2: Ball"},
    {1003, 0, 0, 0, 0, "[%N]\t1-2: Foul Ball, location: UNKNOWN -1"},
    {1004, 3, 0, 0, 0, "[%N]\t1-2: Strikes out  looking, 2-3 out at first."},
    {1005, 1, 0, 0, 0, "[%N]\t1-2: Intentional Walk"},
    {1006, 0, 0, 0, 0, "[%N]\t1-2: Reaches on Catchers interference"},
    {1007, 0, 0, 0, 0, "[%N]\t1-2: Hit by Pitch"},
    {1008, 1, 0, 0, 0,
     "[%N]\t1-2: <b>SINGLE</b>  (Groundball, UNKNOWN) - OUT at second base trying to stretch hit."},
    {1009, 0, 0, 0, 0, "[%N]\t1-2: <b>DOUBLE</b>  (Groundball, UNKNOWN)"},
    {1010, 0, 0, 0, 0, ""},
    {1011, 0, 0, 0, 0, "[%N]\t1-2: <b>TRIPLE</b>  (Groundball, UNKNOWN)"},
    {1012, 0, 0, 0, 0, "[%N]\t1-2:  <b>3-RUN HOME RUN</b>  (Groundball, UNKNOWN), Distance : 412 ft"},
    {1013, 0, 2, 1, 0, "[%N]\t1-2: Fielders Choice attempt at 2nd, Runner SAFE. 6-4 (Groundball, UNKNOWN)"},
    {1014, 0, 0, 0, 0, "[%N]\t1-2:  Fly out, F6  (Groundball, UNKNOWN)"},
    {1015, 17, 0, 0, 1, "[%N]\t1-2: Grounds into fielders choice 6-4 (Groundball, UNKNOWN)"},
    {1016, 23, 1, 0, 0, "[%N]\t1-2: Grounds into DOUBLE play, U6-4-3 (Groundball, UNKNOWN)"},
    {1017, 5, 6, 0, 0, "[%N]\tThrowing error, E6"},
    {1018, 0, 1, 0, 0, "[%N]\t{1} to second"},
    {1019, 0, 0, 0, 0, ""},
    {1020, 3, 0, 1, 1, "[%N]\t<b>Runner from 3rd tags up, SCORES, throw made</b>"},
    {1021, 1, 0, 0, 0, "[%N]\t{1} steals 2nd base"},
    {1022, 0, 0, 0, 0, "[%N]\tBalk!"},
    {1023, 0, 0, 0, 0, "[%N]\tWild Pitch!"},
    {1024, 0, 0, 0, 0, "[%N]\tPassed Ball!"},
    {1025, 0, 1, 0, 0, "[%N]\tPickoff Throw to First - Out!"},
    {1026, 0, 2, 0, 0, "[%N]\tPickoff Throw by Catcher to First - Error! E2"},
    {1027, 3, 2, 2, 0, "[%N]\t1-2: Sac Bunt - play at second, runner OUT -> throw to first, DP!"},
    {1028, 0, 0, 0, 0, "[%B]\tBatting: RHB {B}"},
    {1029, 0, 0, 0, 0, "[%B]\tPitching: RHP {P}"},
    {1030, 2, 0, 0, 0, "[%B]\tNow at Catcher: {C}"},
    {1031, 0, 0, 0, 0, ""},
    {1032, 0, 0, 0, 0, "[%T]\tGame Over ... Brill defeats Avalon, 5 to 2"},
    {1033, 0, 0, 0, 0,
     "[%F]\tTop of the 3rd over -  0 run(s), 0 hit(s), 0 error(s), 0 left on base; Avalon 2 - Brill 5"},
    {1034, 0, 0, 0, 0, "[%T]\tTop of the 3rd -  Avalon Larks batting - Pitching for Brill Owls : RHP {P}"},
    {1035, 0, 0, 0, 0, ""},
    {1036, 2, 1, 0, 0, "[%N]\tSINGLE, thrown out at second!"},
    {1037, 0, 0, 0, 0, ""},
    {1038, 0, 0, 0, 0, ""},
};

std::string replace_all(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

TEST(CompactLog, every_play_event_writes_its_line_with_its_prefix) {
    ENGINE_FIXTURE fixture;
    fixture.harness->team(0).name = "Avalon";
    fixture.harness->team(0).nickname = "Larks";
    fixture.harness->team(1).name = "Brill";
    fixture.harness->team(1).nickname = "Owls";
    GAME& game = fixture.start_game();
    fixture.scheduled.innings = 3;
    fixture.scheduled.runs[0] = 2;
    fixture.scheduled.runs[1] = 5;
    game.balls = 1;
    game.strikes = 2;
    game.outs = 1;
    game.runner_on_first = fixture.lineup_player(0, 4);
    game.runner_on_third = fixture.lineup_player(0, 5);
    game.fielder = 6;
    game.second_fielder = 4;
    game.third_fielder = 3;
    game.batted_ball_type = 0;
    game.hit_location = -1;
    game.home_run_distance = 412;
    game.keep_game_log = 1;
    const std::string runner = game.runner_on_first->get_link(), batter = game.batter->get_link(),
                      pitcher = game.pitcher->get_link(), catcher = game.fielder_at(2)->get_link();
    size_t covered = 0;
    for (const EVENT_ROW& row : EVENT_ROWS) {
        game.game_log_lines.clear();
        game.log_play_event(row.code, row.kind, row.more1, row.more2, row.more3, 0);
        std::string expected = row.line;
        expected = replace_all(expected, "{1}", runner);
        expected = replace_all(expected, "{B}", batter);
        expected = replace_all(expected, "{P}", pitcher);
        expected = replace_all(expected, "{C}", catcher);
        if (expected.empty()) {
            EXPECT_TRUE(game.game_log_lines.empty()) << row.code;
        } else {
            ASSERT_EQ(game.game_log_lines.size(), 1u) << row.code;
            EXPECT_EQ(game.game_log_lines[0], expected) << row.code;
        }
        ++covered;
    }
    EXPECT_EQ(covered, 39u); // 1000 to 1038
}

TEST(CompactLog, a_live_line_loses_its_markup_and_is_not_stored) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    game.live_text_mode = 1;
    game.game_log_lines.clear();
    std::string text = "1-2 Pitch: <b>SINGLE</b> ";
    game.add_log_line(text, 3);
    EXPECT_TRUE(game.game_log_lines.empty());
    game.live_text_mode = 0;
    std::string other = "no prefix";
    game.add_log_line(other, 7);
    ASSERT_EQ(game.game_log_lines.size(), 1u);
    EXPECT_EQ(game.game_log_lines[0], "no prefix");
}

TEST(GameFiles, the_game_log_file_holds_each_stored_line_and_skips_empty_ones) {
    ENGINE_FIXTURE fixture;
    GAME& game = fixture.start_game();
    FOLDER folder;
    ASSERT_TRUE(folder.set(zb_test::make_temp_folder("logs").c_str()));
    set_txt_file_folders(folder, folder, folder);
    game.game_log_lines = {"[%T]\tTop of the 1st", "", "[%N]\t0-0: Ball"};
    EXPECT_TRUE(game.write_game_log());
    clear_txt_file_folders();
    EXPECT_EQ(zb_test::read_file_bytes(std::string(folder.path) + "/log_1.txt"),
              "[%T]\tTop of the 1st\n[%N]\t0-0: Ball\n");
}

TEST(GameFiles, the_save_settings_choose_the_games_that_keep_their_files) {
    struct CASE {
        const char* name;
        int32_t setting;
        bool human_home, minor_league, all_star, selected;
    } cases[] = {
        {"all leagues", SAVE_FROM_ALL_LEAGUES, false, true, false, true},
        {"major leagues: a major-league game", SAVE_FROM_ALL_MAJOR_LEAGUES, false, false, false, true},
        {"major leagues: a minor-league game", SAVE_FROM_ALL_MAJOR_LEAGUES, false, true, false, false},
        {"major leagues: a minor-league all-star game", SAVE_FROM_ALL_MAJOR_LEAGUES, false, true, true, true},
        {"human teams: two computer teams", SAVE_FROM_HUMAN_TEAMS, false, false, false, false},
        {"human teams: a human home team", SAVE_FROM_HUMAN_TEAMS, true, false, false, true},
        {"human organisations: a human home team", SAVE_FROM_HUMAN_ORGANIZATIONS, true, false, false, true},
        {"none", SAVE_FROM_NONE, true, false, false, false},
    };
    for (const CASE& c : cases) {
        ENGINE_FIXTURE fixture;
        fixture.harness->team(1).human_team = c.human_home;
        if (c.minor_league) fixture.harness->league().parent_league_id = 99;
        if (c.all_star) fixture.scheduled.game_type = GT_ALLSTAR;
        GAME& game = fixture.start_game();
        EXPECT_EQ(game_selected_by_setting(c.setting, game), c.selected) << c.name;
        // A quick simulation keeps a box score only when the setting selects the game.
        fixture.database.world->settings.box_scores_kept = uint8_t(c.setting);
        EXPECT_EQ(game.box_score_wanted(false), c.selected) << c.name;
        EXPECT_TRUE(game.box_score_wanted(true)) << c.name;
    }
}

} // namespace
