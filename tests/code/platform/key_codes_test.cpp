#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <map>
#include <set>
#include <string>

#include "key_codes.h"

// The virtual-key numbers that stored shortcuts and dialogs compare with, written out from the
// original numbering rather than taken from the table.
TEST(KeyCodes, table_matches_the_virtual_key_numbering_whole) {
    std::map<std::string, int32_t> expected = {
        {"BACKSPACE", 8},     {"TAB", 9},          {"ENTER", 13},
        {"PAUSE", 19},        {"CAPSLOCK", 20},    {"ESC", 27},
        {"SPACE", 32},        {"PAGEUP", 33},      {"PAGEDOWN", 34},
        {"END", 35},          {"HOME", 36},        {"LEFT", 37},
        {"UP", 38},           {"RIGHT", 39},       {"DOWN", 40},
        {"PRINTSCREEN", 44},  {"INSERT", 45},      {"DELETE", 46},
        {"LWIN", 91},         {"RWIN", 92},        {"MENU", 93},
        {"KP_MULTIPLY", 106}, {"KP_PLUS", 107},    {"KP_MINUS", 109},
        {"KP_PERIOD", 110},   {"KP_DIVIDE", 111},  {"KP_ENTER", 13},
        {"NUMLOCK", 144},     {"SCROLLLOCK", 145}, {"LSHIFT", 160},
        {"RSHIFT", 161},      {"LCTRL", 162},      {"RCTRL", 163},
        {"LALT", 164},        {"RALT", 165},       {"SEMICOLON", 186},
        {"EQUALS", 187},      {"COMMA", 188},      {"MINUS", 189},
        {"PERIOD", 190},      {"SLASH", 191},      {"BACKQUOTE", 192},
        {"LEFTBRACKET", 219}, {"BACKSLASH", 220},  {"RIGHTBRACKET", 221},
        {"QUOTE", 222},
    };
    for (char c = 'A'; c <= 'Z'; ++c)
        expected[std::string(1, c)] = c;
    for (char c = '0'; c <= '9'; ++c)
        expected[std::string(1, c)] = c;
    for (int i = 0; i <= 9; ++i)
        expected["KP_" + std::to_string(i)] = 96 + i;
    for (int i = 1; i <= 12; ++i)
        expected["F" + std::to_string(i)] = 111 + i;

    int32_t count = 0;
    const KEY_CODE_ENTRY* table = key_code_table(&count);
    ASSERT_EQ(size_t(count), expected.size());
    std::set<std::string> names;
    std::set<int32_t> system_keys;
    for (int32_t i = 0; i < count; ++i) {
        const KEY_CODE_ENTRY& row = table[i];
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(names.insert(row.name).second) << "name twice";
        EXPECT_TRUE(system_keys.insert(row.system_key).second) << "system key twice";
        ASSERT_TRUE(expected.count(row.name));
        EXPECT_EQ(row.virtual_key, expected[row.name]);
        EXPECT_GT(row.virtual_key, 0);
        EXPECT_LT(row.virtual_key, VIRTUAL_KEY_COUNT);
        // Every row is reachable both ways.
        EXPECT_EQ(virtual_key_from_system_key(row.system_key), row.virtual_key);
        EXPECT_EQ(virtual_key_from_name(row.name), row.virtual_key);
    }
}

TEST(KeyCodes, letters_follow_the_layout_key_not_the_case) {
    EXPECT_EQ(virtual_key_from_system_key(SDLK_a), 'A');
    EXPECT_EQ(virtual_key_from_system_key(SDLK_z), 'Z');
    EXPECT_EQ(virtual_key_from_system_key(SDLK_F1), 112);
    EXPECT_EQ(virtual_key_from_system_key(SDLK_KP_ENTER), VK_RETURN);
    EXPECT_EQ(virtual_key_from_system_key(SDLK_UNKNOWN), -1);
    EXPECT_EQ(virtual_key_from_system_key(SDLK_AUDIOPLAY), -1);
}

TEST(KeyCodes, script_names_ignore_case_and_know_the_usual_aliases) {
    struct CASE {
        const char* name;
        int32_t key;
    };
    const CASE cases[] = {
        {"esc", 27},  {"Escape", 27}, {"return", 13}, {"enter", 13}, {"f12", 123},
        {"pgup", 33}, {"PgDn", 34},   {"del", 46},    {"ctrl", 162}, {"shift", 160},
        {"alt", 164}, {"a", 'A'},     {"", -1},       {"F13", -1},   {"CTRLX", -1},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(virtual_key_from_name(c.name), c.key) << c.name;
    EXPECT_EQ(virtual_key_from_name(nullptr), -1);
}

TEST(KeyCodes, sided_modifiers_report_their_common_code) {
    EXPECT_EQ(message_key_code(VK_LSHIFT), VK_SHIFT);
    EXPECT_EQ(message_key_code(VK_RSHIFT), VK_SHIFT);
    EXPECT_EQ(message_key_code(VK_LCONTROL), VK_CONTROL);
    EXPECT_EQ(message_key_code(VK_RCONTROL), VK_CONTROL);
    EXPECT_EQ(message_key_code(VK_LMENU), VK_MENU);
    EXPECT_EQ(message_key_code(VK_RMENU), VK_MENU);
    EXPECT_EQ(message_key_code(VK_ESCAPE), VK_ESCAPE);
    EXPECT_STREQ(key_name(VK_RETURN), "ENTER"); // the main Enter, not the keypad's
    EXPECT_EQ(key_name(VK_SHIFT), nullptr);
}
