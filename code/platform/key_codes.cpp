#include "key_codes.h"

#include <SDL_keycode.h>
#include <strings.h>

namespace {

// Every key the program numbers. Letters and digits carry their upper-case ASCII codes, as
// virtual keys do; the numeric keypad's Enter is Enter.
const KEY_CODE_ENTRY key_rows[] = {
    {"BACKSPACE", SDLK_BACKSPACE, 8},
    {"TAB", SDLK_TAB, 9},
    {"ENTER", SDLK_RETURN, 13},
    {"PAUSE", SDLK_PAUSE, 19},
    {"CAPSLOCK", SDLK_CAPSLOCK, 20},
    {"ESC", SDLK_ESCAPE, 27},
    {"SPACE", SDLK_SPACE, 32},
    {"PAGEUP", SDLK_PAGEUP, 33},
    {"PAGEDOWN", SDLK_PAGEDOWN, 34},
    {"END", SDLK_END, 35},
    {"HOME", SDLK_HOME, 36},
    {"LEFT", SDLK_LEFT, 37},
    {"UP", SDLK_UP, 38},
    {"RIGHT", SDLK_RIGHT, 39},
    {"DOWN", SDLK_DOWN, 40},
    {"PRINTSCREEN", SDLK_PRINTSCREEN, 44},
    {"INSERT", SDLK_INSERT, 45},
    {"DELETE", SDLK_DELETE, 46},
    {"0", SDLK_0, 48},
    {"1", SDLK_1, 49},
    {"2", SDLK_2, 50},
    {"3", SDLK_3, 51},
    {"4", SDLK_4, 52},
    {"5", SDLK_5, 53},
    {"6", SDLK_6, 54},
    {"7", SDLK_7, 55},
    {"8", SDLK_8, 56},
    {"9", SDLK_9, 57},
    {"A", SDLK_a, 65},
    {"B", SDLK_b, 66},
    {"C", SDLK_c, 67},
    {"D", SDLK_d, 68},
    {"E", SDLK_e, 69},
    {"F", SDLK_f, 70},
    {"G", SDLK_g, 71},
    {"H", SDLK_h, 72},
    {"I", SDLK_i, 73},
    {"J", SDLK_j, 74},
    {"K", SDLK_k, 75},
    {"L", SDLK_l, 76},
    {"M", SDLK_m, 77},
    {"N", SDLK_n, 78},
    {"O", SDLK_o, 79},
    {"P", SDLK_p, 80},
    {"Q", SDLK_q, 81},
    {"R", SDLK_r, 82},
    {"S", SDLK_s, 83},
    {"T", SDLK_t, 84},
    {"U", SDLK_u, 85},
    {"V", SDLK_v, 86},
    {"W", SDLK_w, 87},
    {"X", SDLK_x, 88},
    {"Y", SDLK_y, 89},
    {"Z", SDLK_z, 90},
    {"LWIN", SDLK_LGUI, 91},
    {"RWIN", SDLK_RGUI, 92},
    {"MENU", SDLK_APPLICATION, 93},
    {"KP_0", SDLK_KP_0, 96},
    {"KP_1", SDLK_KP_1, 97},
    {"KP_2", SDLK_KP_2, 98},
    {"KP_3", SDLK_KP_3, 99},
    {"KP_4", SDLK_KP_4, 100},
    {"KP_5", SDLK_KP_5, 101},
    {"KP_6", SDLK_KP_6, 102},
    {"KP_7", SDLK_KP_7, 103},
    {"KP_8", SDLK_KP_8, 104},
    {"KP_9", SDLK_KP_9, 105},
    {"KP_MULTIPLY", SDLK_KP_MULTIPLY, 106},
    {"KP_PLUS", SDLK_KP_PLUS, 107},
    {"KP_MINUS", SDLK_KP_MINUS, 109},
    {"KP_PERIOD", SDLK_KP_PERIOD, 110},
    {"KP_DIVIDE", SDLK_KP_DIVIDE, 111},
    {"KP_ENTER", SDLK_KP_ENTER, 13},
    {"F1", SDLK_F1, 112},
    {"F2", SDLK_F2, 113},
    {"F3", SDLK_F3, 114},
    {"F4", SDLK_F4, 115},
    {"F5", SDLK_F5, 116},
    {"F6", SDLK_F6, 117},
    {"F7", SDLK_F7, 118},
    {"F8", SDLK_F8, 119},
    {"F9", SDLK_F9, 120},
    {"F10", SDLK_F10, 121},
    {"F11", SDLK_F11, 122},
    {"F12", SDLK_F12, 123},
    {"NUMLOCK", SDLK_NUMLOCKCLEAR, 144},
    {"SCROLLLOCK", SDLK_SCROLLLOCK, 145},
    {"LSHIFT", SDLK_LSHIFT, 160},
    {"RSHIFT", SDLK_RSHIFT, 161},
    {"LCTRL", SDLK_LCTRL, 162},
    {"RCTRL", SDLK_RCTRL, 163},
    {"LALT", SDLK_LALT, 164},
    {"RALT", SDLK_RALT, 165},
    {"SEMICOLON", SDLK_SEMICOLON, 186},
    {"EQUALS", SDLK_EQUALS, 187},
    {"COMMA", SDLK_COMMA, 188},
    {"MINUS", SDLK_MINUS, 189},
    {"PERIOD", SDLK_PERIOD, 190},
    {"SLASH", SDLK_SLASH, 191},
    {"BACKQUOTE", SDLK_BACKQUOTE, 192},
    {"LEFTBRACKET", SDLK_LEFTBRACKET, 219},
    {"BACKSLASH", SDLK_BACKSLASH, 220},
    {"RIGHTBRACKET", SDLK_RIGHTBRACKET, 221},
    {"QUOTE", SDLK_QUOTE, 222},
};

// Further script names for keys of the table.
struct KEY_NAME_ALIAS {
    const char* alias;
    const char* name;
};
const KEY_NAME_ALIAS key_aliases[] = {
    {"ESCAPE", "ESC"},    {"RETURN", "ENTER"}, {"SHIFT", "LSHIFT"},   {"CTRL", "LCTRL"},
    {"CONTROL", "LCTRL"}, {"ALT", "LALT"},     {"PGUP", "PAGEUP"},    {"PGDN", "PAGEDOWN"},
    {"DEL", "DELETE"},    {"INS", "INSERT"},   {"BACK", "BACKSPACE"},
};

constexpr int32_t key_row_count = int32_t(sizeof(key_rows) / sizeof(key_rows[0]));

} // namespace

const KEY_CODE_ENTRY* key_code_table(int32_t* count) {
    if (count) *count = key_row_count;
    return key_rows;
}

int32_t virtual_key_from_system_key(int32_t system_key) {
    for (const KEY_CODE_ENTRY& row : key_rows)
        if (row.system_key == system_key) return row.virtual_key;
    return -1;
}

int32_t virtual_key_from_name(const char* name) {
    if (!name || !*name) return -1;
    for (const KEY_NAME_ALIAS& alias : key_aliases)
        if (strcasecmp(alias.alias, name) == 0) name = alias.name;
    for (const KEY_CODE_ENTRY& row : key_rows)
        if (strcasecmp(row.name, name) == 0) return row.virtual_key;
    return -1;
}

int32_t system_key_from_virtual_key(int32_t virtual_key) {
    for (const KEY_CODE_ENTRY& row : key_rows)
        if (row.virtual_key == virtual_key) return row.system_key;
    return 0;
}

const char* key_name(int32_t virtual_key) {
    for (const KEY_CODE_ENTRY& row : key_rows)
        if (row.virtual_key == virtual_key) return row.name;
    return nullptr;
}

int32_t message_key_code(int32_t virtual_key) {
    switch (virtual_key) {
    case VK_LSHIFT:
    case VK_RSHIFT:
        return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL:
        return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU:
        return VK_MENU;
    default:
        return virtual_key;
    }
}
