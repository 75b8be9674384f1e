#pragma once
// The program's key numbering is the Windows virtual-key numbering: stored shortcuts, dialogs
// and pages compare key codes against it (Esc 27, F1 112 ...). One table maps the window
// system's key codes and the headless script's key names onto it.
#include <cstdint>

enum VIRTUAL_KEY : int32_t {
    VK_BACK = 8,
    VK_TAB = 9,
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_CONTROL = 17,
    VK_MENU = 18, // Alt
    VK_PAUSE = 19,
    VK_CAPITAL = 20,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PRIOR = 33, // Page Up
    VK_NEXT = 34,  // Page Down
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_SNAPSHOT = 44,
    VK_INSERT = 45,
    VK_DELETE = 46,
    VK_LWIN = 91,
    VK_RWIN = 92,
    VK_APPS = 93,
    VK_NUMPAD0 = 96,
    VK_MULTIPLY = 106,
    VK_ADD = 107,
    VK_SUBTRACT = 109,
    VK_DECIMAL = 110,
    VK_DIVIDE = 111,
    VK_F1 = 112,
    VK_F12 = 123,
    VK_NUMLOCK = 144,
    VK_SCROLL = 145,
    VK_LSHIFT = 160,
    VK_RSHIFT = 161,
    VK_LCONTROL = 162,
    VK_RCONTROL = 163,
    VK_LMENU = 164,
    VK_RMENU = 165,
    VK_OEM_1 = 186, // ;
    VK_OEM_PLUS = 187,
    VK_OEM_COMMA = 188,
    VK_OEM_MINUS = 189,
    VK_OEM_PERIOD = 190,
    VK_OEM_2 = 191, // /
    VK_OEM_3 = 192, // `
    VK_OEM_4 = 219, // [
    VK_OEM_5 = 220, // backslash
    VK_OEM_6 = 221, // ]
    VK_OEM_7 = 222, // '
};

// Held-key states are kept for codes 0..255.
constexpr int32_t VIRTUAL_KEY_COUNT = 256;

// One key: its script name, the window system's key code (SDL keycode) and the virtual key.
// Modifier keys carry their sided codes (VK_LSHIFT ...); see message_key_code.
struct KEY_CODE_ENTRY {
    const char* name;
    int32_t system_key;
    int32_t virtual_key;
};

// The whole table; `count` receives the number of rows.
const KEY_CODE_ENTRY* key_code_table(int32_t* count);

// The virtual key of a window-system key code; -1 for a key the program does not know.
int32_t virtual_key_from_system_key(int32_t system_key);
// The virtual key of a script key name (any case; "ESC", "ENTER", "F1", "A" ...), -1 when
// unknown.
int32_t virtual_key_from_name(const char* name);
// The window-system key code of a virtual key (first table row), 0 when none.
int32_t system_key_from_virtual_key(int32_t virtual_key);
// The script name of a virtual key (first table row), null when none.
const char* key_name(int32_t virtual_key);
// The code a key message carries: sided modifiers report their common code (VK_LSHIFT and
// VK_RSHIFT give VK_SHIFT), as the original window messages do; other keys are unchanged.
int32_t message_key_code(int32_t virtual_key);
