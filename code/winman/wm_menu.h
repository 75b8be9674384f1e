#pragma once
// Menus: WM_MENU is a button that opens a pop-up menu, WM_FLOATING_MENU is that pop-up (a
// dialog holding one column of item rows). Pop-ups live among the floating objects, so they lie
// above every screen area and get input first. An item can itself be a WM_MENU whose pop-up
// opens to its right; menu buttons can be grouped into a menu bar.
#include <cstdint>
#include <string>
#include <vector>

#include "style_set.h"
#include "wm_dialog.h"
#include "wm_grid.h"

class WM_FLOATING_MENU;
class WM_MENU;

// Set to 1 by the application at start-up: menu buttons set up while it is 1 open by click.
extern int32_t menu_mode;

// Type-ahead letters typed closer together than this extend the search text.
constexpr uint32_t MENU_TYPE_AHEAD_MS = 400;
constexpr int32_t MENU_TYPE_AHEAD_LENGTH = 5;

using WM_MENU_OPEN_CALLBACK = void (*)(WM_MENU* menu, int32_t value, void* data);

// Width of a text in the style's font and size (the defaults when the style leaves them
// unset); 0 for a null text.
int32_t wm_style_text_width(const WM_STYLE_SET* style, const char* text);
// The text width plus the style's left and right border gaps (each defaulting to the border
// width of its shading type).
int32_t wm_style_padded_text_width(const WM_STYLE_SET* style, const char* text);

// The pop-up of a menu button.
class WM_FLOATING_MENU : public WM_DIALOG {
public:
    WM_STYLE_SET item_style;
    WM_GRID* grid = nullptr;
    int16_t item_count = 0;  // rows, separators and items alike
    int16_t button_rows = 0; // items and nested menus (chooses the row style)
    int16_t hidden_rows = 0;
    int32_t hidden_height = 0;
    int16_t last_visible_row = 0;
    int16_t width_limit = 0;
    WM_STYLE_SET* alternate_style = nullptr; // points at item_style when none was given
    WM_STYLE_SET* separator_style = nullptr; // owned copies, may be null
    WM_STYLE_SET* up_arrow_style = nullptr;
    WM_STYLE_SET* down_arrow_style = nullptr;
    WM_STYLE_SET* item_frame_style = nullptr; // frame of nested pop-ups; null: this menu's own
    WM_STYLE_SET* frame_style = nullptr;      // owned copy of this menu's frame style
    bool escape_was_down = false;
    bool enter_was_down = false;
    bool mouse_was_down = false;
    bool newly_opened = false;
    bool was_visible = false;
    bool close_on_choose = false;
    bool close_request = false;
    WM_MENU* owner_button = nullptr;
    int32_t shortcut_key = -1;
    bool opened_by_shortcut = false;
    char type_ahead[MENU_TYPE_AHEAD_LENGTH + 1] = {};
    uint32_t last_type_ahead_time = 0;
    bool keyboard_mode = false;
    int16_t selected_row = -1;
    // The "^" and "v" buttons laid over the first and last rows of the view while rows lie
    // beyond it; the covered items stay in their rows, hidden.
    WM_BUTTON* up_arrow = nullptr;
    WM_BUTTON* down_arrow = nullptr;
    int16_t up_arrow_row = -1;
    int16_t down_arrow_row = -1;
    bool slide_out = false;
    std::vector<uint8_t> separator_rows; // per row: 1 for a separator

    WM_FLOATING_MENU(int32_t px, int32_t py, const char* title_text, WM_STYLE_SET* title_style_set,
                     WM_STYLE_SET* frame, WM_STYLE_SET* item, WM_STYLE_SET* alternate, bool close_when_chosen,
                     bool slide, WM_STYLE_SET* separator, WM_STYLE_SET* up_arrow_set,
                     WM_STYLE_SET* down_arrow_set);
    ~WM_FLOATING_MENU() override;

    void hide(bool with_children = true) override;
    int32_t monitor() override;
    void resize(int32_t new_width, int32_t new_height, int32_t mode = 0) override;
    void set_title(const char* text) override;
    void draw() override;

    // Null for a null text.
    WM_BUTTON* add_item(const char* text, WM_CALLBACK on_choose, int32_t value, void* data,
                        bool separator_before = false);
    WM_MENU* add_submenu(const char* text, bool separator_before, int32_t value, void* data,
                         void* open_data = nullptr);
    void add_separator();
    // The item of a row (a button), null for separators and rows out of range.
    WM_BUTTON* get_item(int32_t index) const;
    int32_t row_of(const WM_SCREEN_OBJECT* item) const;
    void layout();
    void place_scroll_arrows();
    void remove_scroll_arrows();
    void reset_items();
    void set_keyboard_mode(bool on);
    void select_row(int32_t row);
    void hide_with_submenus();
    void close_parents(bool two_levels);
    void slide_out_parents(bool two_levels);
    // Scrolls by one row (up when direction < 0); used by the arrows and the keyboard.
    void scroll_one_row(int32_t direction);
    bool is_closing() const { return animation_pending && animation_direction == 0; }

private:
    int16_t row_height_px = 0;
    bool is_separator(int32_t row) const;
    void take_type_ahead(int32_t character);
    void move_selection(int32_t step);
    void choose_selected();
    void escape();
    bool point_on_item(int32_t px, int32_t py) const;
};

// A button that opens a pop-up menu.
class WM_MENU : public WM_BUTTON {
public:
    WM_FLOATING_MENU* popup = nullptr;
    int32_t placement = 0; // 0 below, 1 above, 2 left, 3 right
    bool open = false;
    WM_FLOATING_MENU* container = nullptr; // the pop-up holding this menu as an item
    WM_MENU_OPEN_CALLBACK open_callback = nullptr;
    int32_t open_value = 0;
    void* open_data = nullptr;
    int16_t gap_x = 0;
    int16_t gap_y = 0;
    WM_MENU* next_in_group = nullptr;
    WM_MENU* previous_in_group = nullptr;

    WM_MENU(int32_t px, int32_t py, int32_t w, int32_t h, WM_STYLE_SET* button_style, const char* text,
            int32_t popup_placement, WM_STYLE_SET* item, WM_STYLE_SET* frame = nullptr,
            WM_STYLE_SET* alternate = nullptr, WM_STYLE_SET* separator = nullptr,
            WM_STYLE_SET* up_arrow = nullptr, WM_STYLE_SET* down_arrow = nullptr,
            WM_STYLE_SET* nested_frame = nullptr, const char* title_text = nullptr);
    ~WM_MENU() override;

    void hide(bool with_children = true) override;
    int32_t monitor() override;
    int32_t process(bool with_floating = false) override;
    void move_to(int32_t new_x, int32_t new_y) override;
    void resize(int32_t new_width, int32_t new_height, int32_t mode = 0) override;
    void set_layer(int16_t new_layer) override;
    void draw() override;
    void set_shortcut_key(int32_t key);

    void setup_menu(int32_t popup_placement, WM_STYLE_SET* item, WM_STYLE_SET* frame, WM_STYLE_SET* alternate,
                    WM_STYLE_SET* separator, WM_STYLE_SET* up_arrow, WM_STYLE_SET* down_arrow,
                    WM_STYLE_SET* nested_frame, const char* title_text);
    WM_BUTTON* add_item(const char* text, WM_CALLBACK on_choose, int32_t value, void* data,
                        bool separator_before = false);
    // Empties the pop-up (its column widths stay) so the menu can be filled again; a list box's
    // own item count and selection are the caller's to reset.
    void clear_items();
    void position_popup();
    // Opens the pop-up as a floating object (what a click on the button does).
    void open_popup();
    void close_popup(bool close_parents);
    void slide_out_popup(bool close_parents);
    void set_open_callback(WM_MENU_OPEN_CALLBACK on_open, int32_t value, void* data);
    // Joins this menu to the group of another (a menu bar).
    void join_group(WM_MENU* member);
    void unlink_from_group();
    WM_MENU* group_member_at(int32_t px, int32_t py);
};

// The button callback of every menu button: opens the pop-up, or slides an open one out.
int32_t wm_menu_button_callback(WM_SCREEN_OBJECT* object, int32_t value, void* data);
// True when the menu is visible and the point lies in it or in an open nested pop-up.
bool wm_point_in_menu(WM_FLOATING_MENU* menu, int32_t px, int32_t py);
bool wm_point_in_menu_button(WM_MENU* button, int32_t px, int32_t py);
