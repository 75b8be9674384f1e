#pragma once
// PANEL_FRAME is the framed container pages and dialogs put their content in: a skinned frame
// with an optional row of main tabs, a title band with the title or the selected main tab's
// sub tabs, two bands for extra controls (right-aligned), a centre holder and the client area
// that owners fill. Clicking a tab reports it to the owner; right-clicking one opens a menu of
// every tab.
#include <cstdint>
#include <vector>

#include "wm_widgets.h"

class WM_FLOATING_MENU;
class WM_PAGE_TOOL_MANAGER;
class WM_STYLE_SET;

// One tab of a frame. Owners keep an array of these for as long as the frame lives: the frame
// keeps the pointer and writes the chosen sub tab into its main tab (option 4) and the first
// sub tab's id into a main tab that matches none of its own.
struct PANEL_FRAME_TAB {
    static constexpr int32_t CAPTION_SIZE = 256;
    char caption[CAPTION_SIZE] = {};
    uint8_t kind = 0; // 0 main tab; anything else a sub tab of the main tab before it
    int32_t id = 0;   // reported when chosen; negative: shown disabled unless selected
    int32_t key = -1; // must match too for the tab to count as selected
    uint8_t highlighted = 0;

    void init(const char* title, uint8_t tab_kind, int32_t tab_id);
};

// Options of a frame.
enum PANEL_FRAME_OPTION : uint8_t {
    PANEL_FRAME_SMALL_BORDER = 2,
    PANEL_FRAME_REMEMBER_SUB_TAB = 4,
};

// The program's interface margin (set from the interface size at start-up); when it is not 8
// the centre holder's border gaps take it.
extern int16_t interface_margin;

class PANEL_FRAME : public WM_SCREEN_OBJECT {
public:
    // Corners inclusive. `prefix` (may be null) is put before every PANEL_FRAME style name with
    // an underscore; a frame built with any prefix keeps its skin colours.
    PANEL_FRAME(WM_PAGE_TOOL_MANAGER* skin_manager, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                const char* title, PANEL_FRAME_TAB* tab_list, int32_t count, int32_t selected, int32_t unused,
                uint8_t frame_options, const char* prefix, WM_CALLBACK on_tab, int32_t value,
                void* data = nullptr);
    ~PANEL_FRAME() override;

    // Owners add to and remove from the client area.
    bool add_object(WM_SCREEN_OBJECT* child, bool relative = true, int32_t mode = 0) override;
    bool remove_object(WM_SCREEN_OBJECT* child) override;
    void resize(int32_t, int32_t, int32_t = 0) override {}

    void set_title(const char* text, bool keep_case = false);
    void set_title_text(const char* text, bool keep_case = false) { set_title(text, keep_case); }
    // Puts a control right-aligned into the title band (buttons and menus in upper case).
    void add_action_item(WM_SCREEN_OBJECT* control);
    // Puts a control right-aligned into the band over the main tabs; without tabs it goes to the
    // title band.
    void add_secondary_action_item(WM_SCREEN_OBJECT* control);
    // Recolours the title band and the tabs (a club's colours); nothing for a prefixed frame.
    void set_title_colours(uint32_t background_colour, uint32_t text_colour, bool prefer_dark);
    int16_t get_content_width() const;
    int16_t get_content_height() const;

    // The tab buttons' and the tab menu items' callback: value the tab's id, data the frame, the
    // key in the object's second-callback integer.
    static int32_t on_tab_click(WM_SCREEN_OBJECT* object, int32_t id, void* frame);
    static int32_t open_tab_menu(WM_SCREEN_OBJECT* object, int32_t key, void* data);

    WM_PAGE_TOOL_MANAGER* skin = nullptr;
    PANEL_FRAME_TAB* tabs = nullptr;
    int32_t tab_count = 0;
    int32_t selected_id = 0;
    int32_t selected_key = -1;
    uint8_t options = 0;
    bool prefixed = false;

    WM_SCRIPT* background = nullptr;
    WM_SCRIPT* title_label = nullptr;
    WM_SCRIPT* secondary_action_bar = nullptr;
    WM_SCRIPT* action_bar = nullptr;
    WM_SCRIPT* centre_holder = nullptr;
    WM_SCRIPT* top_left = nullptr;
    WM_SCRIPT* top_right = nullptr;
    WM_MANAGER* client_area = nullptr;
    WM_FLOATING_MENU* tab_menu = nullptr;

    std::vector<WM_SCREEN_OBJECT*> secondary_action_items;
    std::vector<WM_SCREEN_OBJECT*> action_items;
    std::vector<WM_BUTTON*> selected_main_tabs;
    std::vector<WM_BUTTON*> main_tabs;
    std::vector<WM_BUTTON*> sub_tabs;
    std::vector<WM_SCRIPT*> title_band;
    WM_BUTTON* selected_sub_tab = nullptr;
    int16_t main_tab_height = 0;

private:
    void build(const char* title, const char* prefix);
    void close_tab_menu();
    void fit_client_area();
    void layout_action_items();
    void layout_secondary_action_items();
};

// The frame's style set names in the skin, each also looked up with a prefix ("DIALOG_...").
constexpr int32_t PANEL_FRAME_STYLE_COUNT = 25;
extern const char* const panel_frame_style_names[PANEL_FRAME_STYLE_COUNT];

// The most recently built frame (null once it is gone); the upper page area recolours it.
extern PANEL_FRAME* latest_panel_frame;

// Luminance of a colour, 0 to 1.
double colour_luminance(uint32_t colour);
