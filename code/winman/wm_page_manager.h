#pragma once
// The page manager: the five screen areas (0 content pages, 1 the bottom bar, 2 the title bar,
// 3 full-screen game-day pages, 4 the start screen; a higher index lies on top), the page
// entries through which pages occupy them, each area's history of 20 pages, the per-frame
// processing and the animated transitions between pages.
#include <cstdint>

#include "image.h"
#include "wm_widgets.h"

class WM_PAGE_MANAGER;

// A page's functions and its one user value (the page object).
struct WM_PAGE_ENTRY {
    void (*create)(WM_PAGE_MANAGER* manager) = nullptr; // occupied when set
    void (*release)(void** user_value) = nullptr;
    int32_t (*monitor)() = nullptr;
    bool (*compare)(void* own, void* other) = nullptr;
    void (*leave)() = nullptr;
    void* user_value = nullptr;
    uint8_t keep = 0;
    uint32_t key = 0;

    WM_PAGE_ENTRY();
    // Releases the user value when asked and a release function exists; clears the functions
    // and the value and takes a fresh key.
    void reset(bool call_release);
    bool equals(const WM_PAGE_ENTRY& other) const;
    bool occupied() const { return create != nullptr; }
};

// Keys handed to fresh entries: the time in seconds, or one more than the last key.
uint32_t next_page_entry_key();

constexpr int32_t WM_PAGE_HISTORY = 20;
constexpr int32_t WM_AREA_COUNT = 5;
constexpr int32_t WM_BACKGROUND_IMAGES = 64;

enum WM_AREA_INDEX : int32_t {
    AREA_CONTENT = 0,
    AREA_BOTTOM_BAR = 1,
    AREA_TITLE_BAR = 2,
    AREA_GAME_DAY = 3,
    AREA_START = 4,
};

struct WM_PAGE_AREA {
    WM_MANAGER manager;
    WM_PAGE_ENTRY history[WM_PAGE_HISTORY];
    WM_PAGE_ENTRY incoming;
    int32_t current_index = 0;
    int32_t history_count = 1;
    int32_t pending_index = -1;
    uint8_t refresh_request = 0;
    uint8_t rebuild_request = 0;

    WM_PAGE_AREA();
    ~WM_PAGE_AREA();
    WM_PAGE_ENTRY& current() { return history[current_index]; }
    void reset();
};

class WM_PAGE_MANAGER {
public:
    WM_PAGE_AREA* current_area = nullptr;
    IMAGE background_images[WM_BACKGROUND_IMAGES];
    WM_PAGE_AREA* areas = nullptr;
    int16_t area_count = 0;
    int16_t current_area_index = 0;
    uint8_t fade_in_flag = 0;
    int32_t transition_duration = 700;
    int16_t substitute_mouse_x = -1;
    int16_t substitute_mouse_y = -1;
    uint8_t substitute_button = 0;
    int16_t remembered_screen_width = 0;
    int16_t remembered_screen_height = 0;
    uint8_t cursor_request = 0;
    int32_t cursor_showing = -1;
    // Called after each transition frame is presented (recording and tests).
    void (*on_transition_frame)() = nullptr;

    WM_PAGE_MANAGER();
    ~WM_PAGE_MANAGER();
    WM_PAGE_MANAGER(const WM_PAGE_MANAGER&) = delete;
    WM_PAGE_MANAGER& operator=(const WM_PAGE_MANAGER&) = delete;

    WM_PAGE_AREA& area(int32_t index) { return areas[index]; }
    void make_current(int32_t index);
    // One frame: input, page work, result codes, redraw, present. The frame's result code.
    int32_t monitor();
    void update_area(int32_t index);
    void update_all_areas(int32_t first_area);
    void flush_dirty_rectangles();
    void build_page(WM_PAGE_ENTRY& entry);
    // Leave, clear children and create again, with the default focus.
    void rebuild_area(int32_t index, bool close_floating = false);
    // Blends a picture onto background image 0 at (x, y), first giving that image the screen's
    // size (opaque black when it was empty); the whole screen is drawn again.
    void set_background_image(const IMAGE& image, int32_t px, int32_t py);

    bool focus_next();
    bool focus_previous();
    bool focus_next_area();
    bool focus_previous_area();
    // Moves the focus to the next or the previous focusable object (in the modal dialog when
    // one shows); false when there is none.
    bool move_focus(bool forward);
    void find_focus_candidates(WM_SCREEN_OBJECT* node, int32_t& passed, WM_SCREEN_OBJECT*& first,
                               WM_SCREEN_OBJECT*& last, WM_SCREEN_OBJECT*& before, WM_SCREEN_OBJECT*& after);

    // Transitions (wm_page_transitions.cpp); each blocks until it ends.
    void crossfade(int32_t first_area);
    void fade_in_from_black(int32_t first_area);
    void grey_to_colour(int32_t first_area);
    void fade_through_black(int32_t first_area);
    void fade_through_grey(int32_t first_area);
    void fade_out_to_black();
    void colour_to_grey();
    void slide(int32_t first_area, int32_t direction, int32_t style);

private:
    // Carries out a result code on area a; the code the caller gets.
    int32_t carry_out(int32_t code, int32_t a);
    void follow_screen_size();
    void check_focus(int32_t result);
    // Draws and presents one transition frame; the tick after it.
    uint32_t present_transition_frame();
};

// The page manager (null when there is none).
extern WM_PAGE_MANAGER* page_manager;

// Every page constructor's call: registers a page for an area; shown at the next update.
void wm_register_page(int32_t area_index, void (*create)(WM_PAGE_MANAGER*), void (*release)(void**),
                      void* page, int32_t (*monitor)(), uint8_t keep, uint32_t key,
                      void (*leave)() = nullptr);
void wm_show_history_entry(int32_t index);
void wm_forget_history();
void wm_remove_history_entry(int32_t index);
void wm_restart_dialog_animations();
// The topmost object under the point over all areas (an area only when no higher area holds
// an object there), or null.
WM_SCREEN_OBJECT* wm_object_at_point(int32_t px, int32_t py);
// The shutdown hook: leaves and clears every area and closes the floating objects.
void wm_close_all_pages();
// Draws the object's rectangle now (through the page manager when the object is on screen
// there, else the object alone) and presents the frame, for work that runs outside the frame
// loop.
void repaint_now(WM_SCREEN_OBJECT& object);
