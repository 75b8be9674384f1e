#pragma once
// The rich text box: a text area laid out into lines of drawn pieces, with colour markup,
// link tags, a caret, a selection, editing with an undo history and the clipboard. It serves
// read-only help and message texts, selectable texts, entry fields and password fields.
#include <cstdint>
#include <string>
#include <vector>

#include "wm_grid.h"
#include "wm_widgets.h"

class WM_FLOATING_MENU;
class WM_PAGE_TOOL_MANAGER;

// Options of a box.
enum TEXT_BOX_OPTION : uint16_t {
    TEXT_BOX_MULTI_LINE = 0x1,
    TEXT_BOX_SELECTABLE = 0x2,
    TEXT_BOX_EDITABLE = 0x4,
    TEXT_BOX_CONTEXT_MENU = 0x8,
    TEXT_BOX_PASSWORD = 0x20,
    TEXT_BOX_NOTIFY_CHANGES = 0x40,
    TEXT_BOX_NOTIFY_ENTER = 0x80,
    TEXT_BOX_PLAIN_TEXT = 0x100,
};

// One drawn piece of a laid-out line. Corners x1, y1 are ignored (a piece starts at 0, 0);
// x2/y2 of -1 take the measured text width / the font height with the gaps.
class TEXT_BOX_WORD : public WM_SCREEN_OBJECT {
public:
    std::string text;
    uint32_t text_colour = 0xFFFFFFFF;
    uint32_t selection_colour = 0xFF3A5A90;
    uint8_t font_id = 255;    // 255: the surface's font
    int16_t font_x_size = -1; // below 0: the surface's
    int16_t font_y_size = -1; // -1: the surface's at drawing time
    int16_t top_gap = 0;
    int16_t bottom_gap = 0;
    int16_t start_index = 0; // first and last text positions the piece covers
    int16_t end_index = 0;
    int16_t caret_x = -1; // -1: no caret
    int16_t selection_from_x = -1;
    int16_t selection_to_x = -1; // inclusive; -1: no selection
    uint8_t interactive = 1;

    TEXT_BOX_WORD(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const WM_STYLE_SET* style,
                  const char* caption);
    void set_text(const char* caption);
    void append_text(const char* more);
    void truncate(int32_t n);
    // The measured width of the first n characters; 0 for n <= 0 or n beyond the length.
    int32_t prefix_width(int32_t n) const;
    int32_t measured_width() const { return prefix_width(int32_t(text.size())); }
    int32_t line_height() const;
    void draw() override;
};

// A place in the laid-out text: the piece's index in its line, the line, the pixel offset
// inside the piece and the character inside the piece (-1 everywhere: none).
struct TEXT_BOX_POSITION {
    int16_t word = -1;
    int16_t line = -1;
    int16_t x = -1;
    int16_t character = -1;
    bool operator==(const TEXT_BOX_POSITION&) const = default;
};

struct TEXT_BOX_TAG {
    std::string text;
    std::string kind;
    std::string value;
};

class TEXT_BOX_BASE : public WM_SCREEN_OBJECT {
public:
    static constexpr int32_t TAG_TEXT_LIMIT = 1023;

    // Corners inclusive; maximum length <= 0 means 256; allowed characters null: any.
    TEXT_BOX_BASE(WM_PAGE_TOOL_MANAGER* skin_manager, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                  const char* initial_text, int32_t maximum_length, const char* allowed_characters,
                  uint16_t box_options, const char* style_prefix, WM_CALLBACK on_change, int32_t value,
                  void* data);
    ~TEXT_BOX_BASE() override;

    int32_t monitor() override;
    void resize(int32_t new_width, int32_t new_height, int32_t mode = 0) override;
    bool can_take_focus() override;
    void take_focus() override;
    // The object shown for a link tag (owned by the caller's piece); null shows the tag's text.
    virtual WM_SCREEN_OBJECT* make_tag_object(const TEXT_BOX_TAG& tag, uint32_t colour,
                                              uint8_t interactive_flag);
    // Opens the undo/cut/copy/paste menu at the mouse (replacing one still open); false when no
    // menu can be shown.
    virtual bool open_context_menu();
    // Whether the context menu's item of this value (1 undo ... 6 select all) can be chosen now.
    bool context_item_enabled(int32_t item_value) const;
    void close_context_menu();
    // Shows the rows in view only (a plain show would bring back every row and the bar).
    void show(bool with_children = true) override;
    // Closes the context menu too: it must not act on a box no longer shown.
    void hide(bool with_children = true) override;

    void set_text(const char* new_text);
    const std::string& get_text() const { return text; }
    void layout();

    bool hit_test(int32_t px, int32_t py, TEXT_BOX_POSITION& out) const;
    int32_t text_index_of(const TEXT_BOX_POSITION& position) const;
    TEXT_BOX_POSITION position_of(int32_t index) const;
    bool caret_left(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const;
    bool caret_right(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const;
    bool word_left(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const;
    bool word_right(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const;
    bool caret_up(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const;
    bool caret_down(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const;
    bool line_home(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const;
    bool line_end(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const;
    bool text_home(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const;
    bool text_end(const TEXT_BOX_POSITION& from, TEXT_BOX_POSITION& out) const;
    void set_caret(const TEXT_BOX_POSITION& position);
    void show_caret();
    void hide_caret();
    void paint_selection();
    // The selection painted with the caret hidden, else the caret of an editable box.
    void show_selection_or_caret();
    void clear_selection_paint();
    void extend_selection(const TEXT_BOX_POSITION& position, bool keep);
    int32_t row_length(int32_t line) const;
    int32_t line_count() const { return grid ? grid->get_row_count() : 0; }
    // The height of one line (every line has the same).
    int32_t line_height() const { return grid ? grid->get_row_height() : 0; }
    // True when the lines are taller than the grid, which then shows its scroll bar.
    bool shows_scroll_bar() const;
    // A box that scrolls gives up the part of a line its lower edge would cut, so that it shows
    // whole lines only; the pixels it gave up (0 for a box that shows all its text).
    int32_t trim_to_whole_lines();
    // The lines at least partly in view.
    int32_t first_shown_line() const;
    int32_t last_shown_line() const;
    TEXT_BOX_WORD* piece(int32_t line, int32_t word) const;
    // The last line's end-of-line piece at character 0.
    TEXT_BOX_POSITION end_position() const;

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void select_all();
    int32_t on_context_menu(int32_t item_value);
    bool has_selection() const { return selection_start.word >= 0; }
    // The selected text indexes [start, end); false without a selection.
    bool selection_range(int32_t& start, int32_t& end) const;

    WM_PAGE_TOOL_MANAGER* skin_manager = nullptr;
    std::string style_prefix;
    std::string text;
    int16_t maximum_length = 256;
    bool has_allowed = false;
    std::string allowed;
    uint16_t options = 0;
    WM_SCRIPT* background = nullptr;
    WM_GRID* grid = nullptr;                  // one row per line, one cell per piece
    WM_FLOATING_MENU* context_menu = nullptr; // owned while open
    int16_t line_width = 0;
    std::vector<TEXT_BOX_TAG> tags;
    TEXT_BOX_POSITION caret;
    TEXT_BOX_POSITION selection_start;
    TEXT_BOX_POSITION selection_end;
    uint8_t active_end = 0; // 1: the selection lies before the caret (its start moves)
    bool left_press_outside = false;
    bool right_press_outside = false;
    bool left_was_down = false;
    bool right_was_down = false;
    int16_t last_mouse_x = -1;
    int16_t last_mouse_y = -1;
    bool had_focus = false;
    std::vector<std::string> undo_history;
    int32_t undo_index = -1;
    uint8_t interactive = 1;
    uint8_t enter_in_progress = 0;
    uint8_t needs_layout = 1;

    // Looks up a style set by name with the box's prefix; a built-in look when the skin lacks it.
    const WM_STYLE_SET* style(const char* name, bool with_prefix = true) const;
    // The skin's style set of the name, null when the skin has none.
    WM_STYLE_SET* skin_style(const char* name, bool with_prefix = true) const;

private:
    void layout_pass();
    void forget_selection();
    void caret_to_end();
    void commit_line(std::vector<TEXT_BOX_WORD*>& line);
    bool mouse_over_floating(int32_t px, int32_t py) const;
    void take_snapshot();
    void replace_range(int32_t start, int32_t end, const std::string& insert);
    void after_change(int32_t index);
    int32_t notify_owner();
    std::string clean_clipboard_text(const std::string& raw) const;
    bool is_allowed(uint8_t c) const;
    void handle_keys();
    bool moving_end(TEXT_BOX_POSITION& out) const;
    void collapse_to(TEXT_BOX_POSITION position); // by value: often the selection it forgets
    void move_caret(const TEXT_BOX_POSITION& position);
    bool choose_in_piece(int32_t line, int32_t word, int32_t px, TEXT_BOX_POSITION& out) const;
    uint8_t char_at(int32_t index) const;
};

// Returns true when the platform accepted the cursor shape (0 to 6).
bool set_mouse_cursor_shape(int32_t shape);
