#include "input_state.h"

#include <cstdio>
#include <ctime>

#include "key_codes.h"
#include "platform_window.h"
#include "trace_log.h"

int16_t gs_mouse_x = -1;
int16_t gs_mouse_y = -1;
uint32_t gs_mouse_buttons = 0;
int16_t gs_mouse_wheel = 0;
bool gs_double_click = false;
int32_t gs_mouse_button_count = 0;
int32_t last_key_code = -1;
int32_t gs_last_char = -1;
int64_t gs_last_input_time = 0;
int64_t gs_last_key_input_time = 0;
int64_t gs_last_mouse_input_time = 0;
uint32_t gs_last_input_tick = 0;
uint32_t last_pump_tick = 0;
bool gs_window_has_focus = true;

uint8_t typed_char_table[256] = {
#define ROW(n) n, n + 1, n + 2, n + 3, n + 4, n + 5, n + 6, n + 7
    ROW(0),   ROW(8),   ROW(16),  ROW(24),  ROW(32),  ROW(40),  ROW(48),  ROW(56),
    ROW(64),  ROW(72),  ROW(80),  ROW(88),  ROW(96),  ROW(104), ROW(112), ROW(120),
    ROW(128), ROW(136), ROW(144), ROW(152), ROW(160), ROW(168), ROW(176), ROW(184),
    ROW(192), ROW(200), ROW(208), ROW(216), ROW(224), ROW(232), ROW(240), ROW(248),
#undef ROW
};

namespace {

bool held_keys[VIRTUAL_KEY_COUNT] = {};
bool last_left_press_known = false;
uint32_t last_left_press_tick = 0;

// The ring of typed characters; one place stays free so that head == tail means empty.
struct TYPED_CHAR_QUEUE {
    char slots[TYPED_CHAR_QUEUE_ROOM];
    int32_t head = 0;
    int32_t tail = 0;
};
TYPED_CHAR_QUEUE* typed_queue = nullptr;
int32_t typed_queue_holders = 0;

bool clock_is_virtual = false;
uint32_t virtual_ms = 0;
int64_t virtual_start_seconds = 0;

void note_input(int64_t* kind_time) {
    int64_t now = get_platform_time();
    gs_last_input_time = now;
    gs_last_input_tick = get_tick_count();
    if (kind_time) *kind_time = now;
}

} // namespace

int16_t take_mouse_wheel() {
    int16_t notches = gs_mouse_wheel;
    gs_mouse_wheel = 0;
    return notches;
}

void set_mouse_button(bool down) {
    if (down)
        gs_mouse_buttons |= MOUSE_LEFT;
    else
        gs_mouse_buttons &= ~uint32_t(MOUSE_LEFT);
}

int32_t read_mouse_button_count() {
    // The window system does not say; every mouse the program supports has at least three.
    if (gs_mouse_button_count == 0) gs_mouse_button_count = 3;
    return gs_mouse_button_count;
}

bool key_down(int32_t virtual_key) {
    if (!gs_window_has_focus) return false;
    switch (virtual_key) {
    case VK_SHIFT:
        return held_keys[VK_LSHIFT] || held_keys[VK_RSHIFT];
    case VK_CONTROL:
        return held_keys[VK_LCONTROL] || held_keys[VK_RCONTROL];
    case VK_MENU:
        return held_keys[VK_LMENU] || held_keys[VK_RMENU];
    default:
        if (virtual_key < 0 || virtual_key >= VIRTUAL_KEY_COUNT) return false;
        return held_keys[virtual_key];
    }
}

// ---- Clock ----

uint32_t get_tick_count() {
    if (clock_is_virtual) return virtual_ms;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return uint32_t(uint64_t(now.tv_sec) * 1000u + uint64_t(now.tv_nsec) / 1000000u);
}

int64_t get_platform_time() {
    if (clock_is_virtual) return virtual_start_seconds + virtual_ms / 1000;
    return int64_t(time(nullptr));
}

void use_virtual_clock(uint32_t start_ms) {
    clock_is_virtual = true;
    virtual_ms = start_ms;
    virtual_start_seconds = int64_t(time(nullptr));
}

void use_real_clock() {
    clock_is_virtual = false;
}

bool virtual_clock_in_use() {
    return clock_is_virtual;
}

void advance_virtual_clock(uint32_t ms) {
    virtual_ms += ms;
}

bool pump_messages_if_due() {
    uint32_t now = get_tick_count();
    if (now - last_pump_tick <= PUMP_THROTTLE_MS) return false;
    pump_messages();
    last_pump_tick = get_tick_count();
    return true;
}

// ---- Typed characters ----

void acquire_typed_char_queue() {
    if (typed_queue_holders++ == 0) typed_queue = new TYPED_CHAR_QUEUE;
}

void release_typed_char_queue() {
    if (typed_queue_holders <= 0) return;
    if (--typed_queue_holders == 0) {
        delete typed_queue;
        typed_queue = nullptr;
    }
}

bool typed_char_queue_exists() {
    return typed_queue != nullptr;
}

void push_typed_char(uint32_t character) {
    if (character > 255) {
        char text[64];
        snprintf(text, sizeof(text), "Unicode char dropped %08X", character);
        trace_log(text, "push_typed_char");
        character = '?';
    }
    uint8_t mapped = typed_char_table[character];
    gs_last_char = mapped;
    note_input(&gs_last_key_input_time);
    if (mapped == 0 || !typed_queue) return;
    int32_t next = (typed_queue->tail + 1) % TYPED_CHAR_QUEUE_ROOM;
    if (next == typed_queue->head) return; // full: the last free place stays free
    typed_queue->slots[typed_queue->tail] = char(mapped);
    typed_queue->tail = next;
}

char pop_typed_char() {
    if (!typed_queue || typed_queue->head == typed_queue->tail) return 0;
    char c = typed_queue->slots[typed_queue->head];
    typed_queue->head = (typed_queue->head + 1) % TYPED_CHAR_QUEUE_ROOM;
    return c;
}

char peek_typed_char() {
    if (!typed_queue || typed_queue->head == typed_queue->tail) return 0;
    return typed_queue->slots[typed_queue->head];
}

void clear_typed_chars() {
    if (typed_queue) typed_queue->head = typed_queue->tail = 0;
}

// ---- Recording input ----

void input_mouse_move(int32_t x, int32_t y) {
    gs_mouse_x = int16_t(x < -1 ? -1 : (x > 32767 ? 32767 : x));
    gs_mouse_y = int16_t(y < -1 ? -1 : (y > 32767 ? 32767 : y));
    note_input(&gs_last_mouse_input_time);
}

void input_mouse_leave() {
    gs_mouse_x = -1;
    gs_mouse_y = -1;
}

void input_mouse_button(uint32_t button_bit, bool down) {
    if (down) {
        gs_mouse_buttons |= button_bit;
        if (button_bit == MOUSE_LEFT) {
            uint32_t now = get_tick_count();
            gs_double_click = last_left_press_known && now - last_left_press_tick < DOUBLE_CLICK_MS;
            last_left_press_known = true;
            last_left_press_tick = now;
        }
    } else {
        gs_mouse_buttons &= ~button_bit;
    }
    note_input(&gs_last_mouse_input_time);
}

void input_mouse_wheel(int32_t notches) {
    int32_t total = gs_mouse_wheel + notches;
    gs_mouse_wheel = int16_t(total > 32767 ? 32767 : (total < -32768 ? -32768 : total));
    note_input(&gs_last_mouse_input_time);
}

void input_key(int32_t virtual_key, bool down) {
    if (virtual_key < 0 || virtual_key >= VIRTUAL_KEY_COUNT) return;
    held_keys[virtual_key] = down;
    note_input(&gs_last_key_input_time);
    if (!down) return;
    last_key_code = message_key_code(virtual_key);
    switch (virtual_key) {
    case VK_RETURN:
        push_typed_char('\n');
        return;
    case VK_ESCAPE:
    case VK_BACK:
    case VK_TAB:
        push_typed_char(uint32_t(virtual_key));
        return;
    default:
        break;
    }
    if (virtual_key >= 'A' && virtual_key <= 'Z' && key_down(VK_CONTROL) && !key_down(VK_MENU))
        push_typed_char(uint32_t(virtual_key - 'A' + 'a'));
}

void input_text_utf8(const char* text) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (p && *p) {
        uint32_t c = *p;
        int32_t extra = c >= 0xF0 && c < 0xF8 ? 3 : (c >= 0xE0 ? 2 : (c >= 0xC0 ? 1 : 0));
        if (c >= 0xF8) extra = 0;
        bool well_formed = extra > 0;
        uint32_t code = c & (0x3F >> extra);
        for (int32_t i = 1; i <= extra && well_formed; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                well_formed = false;
            else
                code = (code << 6) | (p[i] & 0x3F);
        }
        if (well_formed) {
            push_typed_char(code);
            p += extra + 1;
        } else {
            push_typed_char(c);
            ++p;
        }
    }
}

void note_user_input() {
    note_input(nullptr);
}

void input_focus(bool has_focus) {
    gs_window_has_focus = has_focus;
    if (!has_focus)
        for (bool& held : held_keys)
            held = false;
}

void reset_input_state() {
    gs_mouse_x = gs_mouse_y = -1;
    gs_mouse_buttons = 0;
    gs_mouse_wheel = 0;
    gs_double_click = false;
    last_key_code = -1;
    gs_last_char = -1;
    gs_last_input_time = gs_last_key_input_time = gs_last_mouse_input_time = 0;
    gs_last_input_tick = 0;
    gs_window_has_focus = true;
    last_left_press_known = false;
    for (bool& held : held_keys)
        held = false;
    clear_typed_chars();
}
