#pragma once
// The program-wide input state that the window layer records and every monitor reads: the
// mouse, the keys, the typed characters and the time of the last input. Both window backends
// (the SDL window and the headless script) feed it through the input_* calls below, so the
// rules (double clicks, Enter as "\n", Ctrl with a letter) hold the same in both.
#include <cstdint>

// Bits of gs_mouse_buttons while a button is held.
enum MOUSE_BUTTON_BIT : uint32_t {
    MOUSE_LEFT = 0x001,
    MOUSE_RIGHT = 0x002,
    MOUSE_MIDDLE = 0x004,
    MOUSE_EXTRA_1 = 0x200,
    MOUSE_EXTRA_2 = 0x400,
};

// Two presses of the left button closer than this are a double click.
constexpr uint32_t DOUBLE_CLICK_MS = 1000;
// Long-running work pumps messages at most this often (see pump_messages_if_due).
constexpr uint32_t PUMP_THROTTLE_MS = 300;

// Mouse position in window pixels; -1 while the mouse is outside the window or unknown.
extern int16_t gs_mouse_x;
extern int16_t gs_mouse_y;
// MOUSE_BUTTON_BIT bits of the held buttons.
extern uint32_t gs_mouse_buttons;
// Wheel notches since the reader last took them (up positive).
extern int16_t gs_mouse_wheel;
// Set by a left press that follows the previous one within DOUBLE_CLICK_MS, cleared by a
// later one.
extern bool gs_double_click;
// Number of mouse buttons; 0 until read_mouse_button_count asks.
extern int32_t gs_mouse_button_count;
// The last key pressed as a virtual-key code; -1 when none or consumed (whoever acts on a key
// sets it back to -1).
extern int32_t last_key_code;
inline int32_t& last_key_pressed = last_key_code;
// The last character typed (after the character table); callers set it back to -1.
extern int32_t gs_last_char;
// Times (seconds, platform clock) of the last input of any kind, of the last key and of the
// last mouse input.
extern int64_t gs_last_input_time;
extern int64_t gs_last_key_input_time;
extern int64_t gs_last_mouse_input_time;
// Tick (get_tick_count) of the last input of any kind.
extern uint32_t gs_last_input_tick;
// Tick of the last throttled pump.
extern uint32_t last_pump_tick;
// Whether the program window has the keyboard focus (key_down answers false without it).
extern bool gs_window_has_focus;

// The wheel notches gathered so far; the count starts again at 0.
int16_t take_mouse_wheel();
// Sets or clears the left-button bit.
void set_mouse_button(bool down);
// The number of mouse buttons (read once and kept in gs_mouse_button_count).
int32_t read_mouse_button_count();

// True while the key is held and the window has the focus. VK_SHIFT, VK_CONTROL and VK_MENU
// answer for either side.
bool key_down(int32_t virtual_key);
inline bool is_key_held(int32_t virtual_key) {
    return key_down(virtual_key);
}

// ---- Clock ----

// Milliseconds since an arbitrary start (wraps after 49 days, as the original tick count did).
// In headless runs this is the virtual clock, which moves 20 ms per frame.
uint32_t get_tick_count();
// Seconds since 1970; in headless runs the start time plus the virtual clock.
int64_t get_platform_time();
// Switches to the virtual clock (headless runs and tests) starting at `start_ms`.
void use_virtual_clock(uint32_t start_ms);
void use_real_clock();
bool virtual_clock_in_use();
void advance_virtual_clock(uint32_t ms);

// Pumps messages when more than PUMP_THROTTLE_MS have passed since last_pump_tick, for long
// loops that must keep the window alive; true when it pumped.
bool pump_messages_if_due();

// ---- Typed characters ----

// The queue exists only while somebody holds it; the first holder creates it (room for 10,
// of which one place always stays free), the last one deletes it.
constexpr int32_t TYPED_CHAR_QUEUE_ROOM = 10;
void acquire_typed_char_queue();
void release_typed_char_queue();
bool typed_char_queue_exists();
// Records a typed character: above 255 it becomes "?" (traced as "Unicode char dropped
// %08X"), then it goes through typed_char_table, becomes gs_last_char and, unless 0, joins the
// queue when the queue exists and has room. The input time becomes now.
void push_typed_char(uint32_t character);
// The first queued character (removed) or 0 when none.
char pop_typed_char();
// The first queued character (kept) or 0 when none.
char peek_typed_char();
// Empties the queue (a new box should not see keys typed before it opened).
void clear_typed_chars();
// The window's character table (identity at start).
extern uint8_t typed_char_table[256];

// ---- Recording input (the backends call these) ----

void input_mouse_move(int32_t x, int32_t y);
// The mouse left the window.
void input_mouse_leave();
void input_mouse_button(uint32_t button_bit, bool down);
void input_mouse_wheel(int32_t notches);
// A key press or release, with the key's sided virtual code. A press records the message code
// in last_key_code and types the characters a key gives by itself: Enter "\n", Esc 27,
// Backspace 8, Tab 9, and with Ctrl (without Alt) a letter as its lower-case letter.
void input_key(int32_t virtual_key, bool down);
// Text typed, in UTF-8: every character goes through push_typed_char. Malformed bytes count
// as Latin-1 characters.
void input_text_utf8(const char* text);
// Marks input without changing the state (a remote click): the input times become now.
void note_user_input();
// Focus gained or lost; losing it forgets the held keys.
void input_focus(bool has_focus);

// Back to the state at program start (tests; the queue and its holders are kept).
void reset_input_state();
