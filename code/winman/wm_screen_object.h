#pragma once
// WM_SCREEN_OBJECT is the base of everything the window manager shows: a rectangle on the
// screen with children, a layer, kind bits and a callback. The window manager's program-wide
// state lives beside it: the focus object, the floating (global) objects drawn and monitored
// above all areas, the dirty rectangles, the clip stack and the frame tick.
#include <cstdint>
#include <vector>

class WM_SCREEN_OBJECT;

// A widget's notification: (object, user value, user data) -> result code (0 nothing to do).
using WM_CALLBACK = int32_t (*)(WM_SCREEN_OBJECT* object, int32_t value, void* data);

// Kind bits of WM_SCREEN_OBJECT::flags.
enum WM_KIND_BIT : uint32_t {
    WM_KIND_CONTAINER = 0x1,
    WM_KIND_BUTTON = 0x2,
    WM_KIND_MENU = 0x4,
    WM_KIND_LABEL = 0x10,
    WM_KIND_IMAGE = 0x20,
    WM_KIND_DIALOG = 0x40,
    WM_KIND_GRID = 0x100,
    WM_KIND_MENU_BUTTON = 1u << 2,
    WM_KIND_SCROLL_BAR = 1u << 7,
    WM_KIND_LIST_BOX = 1u << 13,
    WM_KIND_TEXT_FIELD = 1u << 15,
    WM_KIND_ANIMATION = 1u << 19,
    WM_KIND_POPUP_MENU = 1u << 22,
    WM_KIND_KEYBOARD = 1u << 23,
    WM_KIND_KEYBOARD_DIALOG = 1u << 24,
    WM_KIND_CHECK_BOX = 1u << 27,
    WM_KIND_COMPOSITE = 0x10000000,
};

// Modes of add_object besides the relative placement.
enum WM_ADD_MODE : int32_t {
    WM_ADD_SCALE = 1,       // scale the child with the interface's size setting
    WM_ADD_KEEP_INSIDE = 2, // move the child back inside the parent
};

// Result codes that pages, monitors and callbacks return (the page manager acts on them).
enum WM_RESULT : int32_t {
    WM_RESULT_NONE = 0,
    WM_RESULT_SKIP_FOCUS_CHECK = 1,
    WM_RESULT_CLOSE = 2,
    WM_RESULT_RESTART_ANIMATIONS = 3,
    WM_RESULT_DELETE = 4,
    WM_RESULT_REBUILD_AREA = 5,
    WM_RESULT_REBUILD_ALL = 6,
    WM_RESULT_REBUILD_AREA_CLOSE_FLOATING = 7,
    WM_RESULT_REBUILD_ALL_CLOSE_FLOATING = 8,
    WM_RESULT_CLOSE_FLOATING = 9,
    WM_RESULT_APPLY_PAGES = 10,
    WM_RESULT_CROSSFADE = 11,
    WM_RESULT_FADE_IN = 12,
    WM_RESULT_GREY_TO_COLOUR = 13,
    WM_RESULT_FADE_THROUGH_BLACK = 14,
    WM_RESULT_FADE_THROUGH_GREY = 15,
    WM_RESULT_FADE_OUT = 16,
    WM_RESULT_COLOUR_TO_GREY = 17,
    WM_RESULT_SLIDE_FIRST = 18,
    WM_RESULT_SLIDE_LAST = 32,
    WM_RESULT_CLOSE_CHILD = 33,
    WM_RESULT_REBUILD_AREA_RESTART = 34,
    WM_RESULT_CLOSE_ALL = 35,
    WM_RESULT_REBUILD_ALL_RESTART = 36,
};

class WM_SCREEN_OBJECT {
public:
    int16_t x = 0;
    int16_t y = 0;
    int16_t width = 0;
    int16_t height = 0;
    bool visible = true;
    bool needs_drawing = true;
    bool focusable = false;
    bool enabled = true;
    bool highlighted = false;
    bool persistent = false; // hidden instead of deleted by delete_children
    bool resize_lock = false;
    int16_t layer = -1; // area index; below -1 a floating object of area -2 - layer
    uint32_t flags = 0; // WM_KIND_BIT
    uint64_t options = 0;
    uint32_t draw_flags = 0;
    WM_CALLBACK callback = nullptr;
    int32_t callback_value = 0;
    void* callback_data = nullptr;
    // The right-button callback: mode 0 fires on press, 1 on release, 2 on both.
    WM_CALLBACK alt_callback = nullptr;
    uint8_t alt_mode = 0;
    int32_t alt_value = 0;
    void* alt_data = nullptr;
    // Called when the object loses the focus because nothing else could take it.
    WM_CALLBACK focus_change_callback = nullptr;
    // Called every frame by process (a live object's own timer work).
    WM_CALLBACK live_callback = nullptr;
    WM_SCREEN_OBJECT* parent = nullptr;
    std::vector<WM_SCREEN_OBJECT*> children; // owned; drawn first to last, the last on top

    WM_SCREEN_OBJECT(bool visible = true, WM_CALLBACK callback = nullptr, int32_t value = 0,
                     void* data = nullptr);
    WM_SCREEN_OBJECT(const WM_SCREEN_OBJECT&) = delete;
    WM_SCREEN_OBJECT& operator=(const WM_SCREEN_OBJECT&) = delete;

    // The 25 operations, in slot order.
    virtual ~WM_SCREEN_OBJECT();
    virtual void show(bool with_children = true);
    virtual void hide(bool with_children = true);
    // Input for this frame (mouse target, focus keys); non-zero when the object acted.
    virtual int32_t monitor();
    // Per-frame work that is not input (timers, live callbacks); the first non-zero code.
    virtual int32_t process(bool with_floating = false);
    virtual bool contains_point(int32_t px, int32_t py);
    virtual bool point_in_rect(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // The visible child (topmost first, searched in depth) under the point, or null.
    virtual WM_SCREEN_OBJECT* point_in_children(int32_t px, int32_t py);
    // The deepest visible object under the point: a child's, else this object, else null.
    virtual WM_SCREEN_OBJECT* object_at_point(int32_t px, int32_t py);
    // Children keep their offsets.
    virtual void move_to(int32_t new_x, int32_t new_y);
    virtual void resize(int32_t new_width, int32_t new_height, int32_t mode = 0);
    virtual void set_layer(int16_t new_layer);
    // Takes ownership. Relative: the child is moved by this object's x and y. The child takes
    // this layer and is invalidated when visible. False for null or a child already placed.
    virtual bool add_object(WM_SCREEN_OBJECT* child, bool relative = true, int32_t mode = 0);
    // Gives ownership back to the caller; false when it is no child.
    virtual bool remove_object(WM_SCREEN_OBJECT* child);
    virtual bool can_take_focus();
    virtual void take_focus();
    virtual void set_highlighted(bool on);
    virtual int16_t get_x() { return x; }
    virtual int16_t get_y() { return y; }
    virtual int16_t get_width() { return width; }
    virtual int16_t get_height() { return height; }
    // Draws this object and its children where they meet the screen's clip rectangle.
    virtual void render();
    // Draws the floating objects (the bottom one first).
    virtual void render_global_objects();
    // The object's own look, onto the screen.
    virtual void draw();
    // Adds the object's rectangle to the dirty rectangles.
    virtual void invalidate();

    // Deletes the children (persistent ones are hidden and kept); with also_floating the
    // floating objects that belong to them too.
    void delete_children(bool also_floating = false);
    // Puts a floating object into the global list, on the layer above this object's.
    void add_global_object(WM_SCREEN_OBJECT* object, bool relative = false);
    static bool is_global_object(const WM_SCREEN_OBJECT* object);
    void set_enabled(bool on);
    void set_callback(WM_CALLBACK new_callback, int32_t value, void* data);
    void set_alt_callback(WM_CALLBACK new_callback, int32_t value, void* data, uint8_t mode = 0);
    void set_live_callback(WM_CALLBACK new_callback) { live_callback = new_callback; }
    // Calls the callback when one is set; 0 otherwise.
    int32_t notify();
    bool is_shown() const;
    // The area this object belongs to (its layer, or the floating layer's owner area); -1 none.
    int32_t area_index() const;
};

// ---- Program-wide state ----
extern WM_SCREEN_OBJECT* focus_object;
extern bool focus_seen;
// Floating objects, the topmost first; owned by the window manager.
extern std::vector<WM_SCREEN_OBJECT*> floating_objects;
extern bool floating_objects_first;
// The object the mouse is over this frame (set by the page manager before the monitor pass).
extern WM_SCREEN_OBJECT* mouse_target;
// Milliseconds, taken from the platform clock once per frame.
extern uint32_t frame_tick_count;
void update_frame_tick();

int32_t wm_count_visible_global_objects();
WM_SCREEN_OBJECT* wm_first_visible_global_object();
// Takes a floating object out of the list (ownership back to the caller).
bool wm_remove_global_object(WM_SCREEN_OBJECT* object);
// Deletes every floating object (persistent ones are hidden and kept).
void wm_close_all_global_objects();
// Drops every pointer the window manager holds to the object (focus, mouse target) before it
// goes.
void wm_forget_object(WM_SCREEN_OBJECT* object);

// ---- Dirty rectangles (inclusive corners; -1 marks an empty slot) ----
constexpr int32_t WM_DIRTY_RECT_SLOTS = 64;
struct WM_RECT {
    int16_t x1 = -1;
    int16_t y1 = -1;
    int16_t x2 = -1;
    int16_t y2 = -1;
    bool empty() const { return x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0; }
};
extern WM_RECT dirty_rectangles[WM_DIRTY_RECT_SLOTS];
// Adds a rectangle, cut to the screen; overlapping or touching rectangles merge, and when the
// slots run out the new one merges with the slot it grows least.
void wm_add_dirty_rect(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void wm_clear_dirty_rects();
int32_t wm_count_dirty_rects();
// Marks the whole screen dirty; nothing for an object placed at 4096 or more (another screen).
void wm_invalidate_screen(WM_SCREEN_OBJECT* object = nullptr);

// ---- Clip stack ----
constexpr int32_t WM_CLIP_STACK_DEPTH = 128;
// Narrows the screen's clip rectangle to its meet with the rectangle; false when the stack is
// full (the clip is then left as it was).
bool wm_push_clip(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void wm_pop_clip();
int32_t wm_clip_depth();

// Renders the screen within a rectangle: background, areas, floating objects.
void wm_render_rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// Renders every area and the floating layer.
void wm_redraw_all_areas();
// What renders the areas (the page manager sets it).
using WM_RENDER_HOOK = void (*)();
void set_wm_render_hook(WM_RENDER_HOOK hook);

// A fatal fault of the window manager: "FATAL ERROR %s: %d - %s\n" to the debug output, the
// window closes and the program ends.
[[noreturn]] void wm_fatal_error(const char* source_file, int32_t line, const char* text);

// A shaded frame: the object's edges in light and dark of the colour.
void draw_shaded_frame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t edges, uint32_t colour,
                       int32_t shading_type);
int32_t wm_shading_border_width(int32_t shading_type);

// The substitute mouse a widget sets for one frame (-1 none).
void set_substitute_mouse(int16_t sx, int16_t sy, bool left_button);

// Settings of the three built-in transitions (menus, program menus, dialogs).
struct WM_TRANSITION_SETTINGS {
    uint16_t flags = 0;
    int32_t duration = 0;
    int32_t distance = 0;
    uint8_t style = 0;
};
extern WM_TRANSITION_SETTINGS wm_transition_settings[3];

// Deletes the object at the end of the frame (an object may ask for its own end from inside
// its monitor).
void wm_delete_later(WM_SCREEN_OBJECT* object);
void wm_run_deletions();
