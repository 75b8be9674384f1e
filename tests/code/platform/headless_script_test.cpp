#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_script.h"
#include "input_state.h"
#include "key_codes.h"
#include "test_support.h"

TEST(HeadlessScript, parses_every_command_form) {
    struct CASE {
        const char* line;
        SCRIPT_COMMAND_KIND kind;
        int32_t x;
        int32_t y;
        const char* text;
        std::vector<int32_t> modifiers;
    };
    const CASE cases[] = {
        {"move 10 20", SCRIPT_MOVE, 10, 20, "", {}},
        {"  MOVE\t-1 -1  ", SCRIPT_MOVE, -1, -1, "", {}},
        {"down left", SCRIPT_DOWN, MOUSE_LEFT, 0, "", {}},
        {"down RIGHT", SCRIPT_DOWN, MOUSE_RIGHT, 0, "", {}},
        {"up middle", SCRIPT_UP, MOUSE_MIDDLE, 0, "", {}},
        {"down SHIFT+left", SCRIPT_DOWN, MOUSE_LEFT, 0, "", {VK_LSHIFT}},
        {"up ctrl+shift+right", SCRIPT_UP, MOUSE_RIGHT, 0, "", {VK_LCONTROL, VK_LSHIFT}},
        {"key F1", SCRIPT_KEY, VK_F1, 0, "", {}},
        {"key esc", SCRIPT_KEY, VK_ESCAPE, 0, "", {}},
        {"key CTRL+C", SCRIPT_KEY, 'C', 0, "", {VK_LCONTROL}},
        {"key ctrl+shift+z", SCRIPT_KEY, 'Z', 0, "", {VK_LCONTROL, VK_LSHIFT}},
        {"text hello  world ", SCRIPT_TEXT, 0, 0, "hello  world", {}},
        {"wheel -3", SCRIPT_WHEEL, -3, 0, "", {}},
        {"wait 0", SCRIPT_WAIT, 0, 0, "", {}},
        {"wait 50", SCRIPT_WAIT, 50, 0, "", {}},
        {"snap out/first.png", SCRIPT_SNAP, 0, 0, "out/first.png", {}},
        {"quit", SCRIPT_QUIT, 0, 0, "", {}},
        {"", SCRIPT_NONE, 0, 0, "", {}},
        {"   ", SCRIPT_NONE, 0, 0, "", {}},
        {"# a comment", SCRIPT_NONE, 0, 0, "", {}},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.line);
        SCRIPT_COMMAND command;
        std::string error;
        ASSERT_TRUE(parse_script_line(c.line, command, error)) << error;
        EXPECT_EQ(command.kind, c.kind);
        EXPECT_EQ(command.x, c.x);
        EXPECT_EQ(command.y, c.y);
        EXPECT_EQ(command.text, c.text);
        EXPECT_EQ(command.modifiers, c.modifiers);
    }
}

TEST(HeadlessScript, rejects_bad_lines_with_a_reason) {
    struct CASE {
        const char* line;
        const char* error;
    };
    const CASE cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"move 10", "move needs X Y"},
        {"move 10 twenty", "move needs X Y"},
        {"move 10 99999", "move needs X Y"},
        {"move 1 2 3", "extra text after move X Y"},
        {"down", "down needs left, right or middle"},
        {"up wheel", "up needs left, right or middle"},
        {"down A+left", "down needs left, right or middle"},
        {"down SHIFT+", "down needs left, right or middle"},
        {"key", "key needs a key name"},
        {"key F13", "unknown key 'F13'"},
        {"key A+B", "'A' is not a modifier key"},
        {"key CTRL+", "unknown key ''"},
        {"text", "text needs words"},
        {"wheel", "wheel needs a number of notches"},
        {"wait -1", "wait needs a number of frames"},
        {"wait 2x", "wait needs a number of frames"},
        {"snap", "snap needs a file name"},
        {"quit now", "extra text after quit"},
    };
    for (const CASE& c : cases) {
        SCRIPT_COMMAND command;
        std::string error;
        EXPECT_FALSE(parse_script_line(c.line, command, error)) << c.line;
        EXPECT_EQ(error, c.error) << c.line;
    }
}

TEST(HeadlessScript, file_keeps_commands_with_their_line_numbers_and_names_the_bad_line) {
    std::string folder = zb_test::make_temp_folder("script");
    std::string path = folder + "/run.txt";
    ASSERT_TRUE(zb_test::write_file_bytes(path, "# start\r\nmove 1 2\r\n\r\nsnap a.png\nquit"));
    std::vector<SCRIPT_COMMAND> commands;
    std::string error;
    ASSERT_TRUE(load_script_file(path.c_str(), commands, error)) << error;
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].line, 2);
    EXPECT_EQ(commands[1].text, "a.png");
    EXPECT_EQ(commands[2].kind, SCRIPT_QUIT);
    EXPECT_EQ(commands[2].line, 5);

    ASSERT_TRUE(zb_test::write_file_bytes(path, "move 1 2\nclick\n"));
    EXPECT_FALSE(load_script_file(path.c_str(), commands, error));
    EXPECT_EQ(error, path + ":2: unknown command 'click'");
    EXPECT_TRUE(commands.empty());

    EXPECT_FALSE(load_script_file((folder + "/missing.txt").c_str(), commands, error));
}

// A combination's modifiers are down while the frame reads its events and up afterwards; a
// button pressed with modifiers keeps them until the frame after its release.
TEST(HeadlessScript, player_holds_a_combination_s_modifiers_through_its_frame) {
    reset_input_state();
    input_focus(true);
    std::vector<SCRIPT_COMMAND> commands;
    for (const char* line : {"key CTRL+V", "key TAB", "down SHIFT+left", "move 5 5", "up left", "wait 1"}) {
        SCRIPT_COMMAND command;
        std::string error;
        ASSERT_TRUE(parse_script_line(line, command, error)) << line;
        commands.push_back(command);
    }
    SCRIPT_PLAYER player;
    player.load(commands);
    struct FRAME {
        bool ctrl, shift, left;
        int32_t key;
    } frames[] = {
        {true, false, false, 'V'},     // key CTRL+V
        {false, false, false, VK_TAB}, // key TAB: Ctrl is up again
        {false, true, true, -1},       // down SHIFT+left
        {false, true, true, -1},       // move: still held
        {false, true, false, -1},      // up left: read with Shift down
        {false, false, false, -1},     // the next frame lets go
    };
    for (const FRAME& f : frames) {
        last_key_code = -1;
        player.run_frame();
        EXPECT_EQ(key_down(VK_CONTROL), f.ctrl);
        EXPECT_EQ(key_down(VK_SHIFT), f.shift);
        EXPECT_EQ((gs_mouse_buttons & MOUSE_LEFT) != 0, f.left);
        if (f.key >= 0) {
            EXPECT_EQ(last_key_code, f.key);
        }
    }
    EXPECT_TRUE(player.finished());
    reset_input_state();
}
