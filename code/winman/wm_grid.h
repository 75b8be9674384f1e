#pragma once
// WM_GRID lays screen objects out in rows of cells. Column widths come from weights: a weight
// above 0 shares the room left, below 0 is a fixed width in pixels (plus the cell paddings).
// Cells own their objects. A row keeps the column layout it was made under (set_columns changes
// the layout of the rows placed after it) and may have a height of its own. Without a scroll bar
// rows scroll by whole rows; with one, by pixels through the scroll PARAMETER, which counts from
// the bottom: its maximum shows the first row.
#include <cstdint>
#include <vector>

#include "parameter.h"
#include "style_set.h"
#include "wm_widgets.h"

class WM_SCROLLBAR;

constexpr int32_t WM_GRID_ROW_LIMIT = 8192;

// The parameter-list form of a grid: the grid builds its own style set from these and uses it
// for its cells and its selection.
struct WM_GRID_PARAMETERS {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int32_t column_count = 1;
    const int16_t* column_widths = nullptr;
    int32_t rows_to_fit = 0; // rows that share the height evenly; 0 none
    uint32_t background = NO_COLOUR;
    int32_t line_type = 0;     // 1 lines, 2 cells
    uint32_t option_bits = 0;  // 1 darkened, 2 outstanding, 4 indented, 8 fixed top row,
                               // 0x10 two tone, 0x20 do not resize images
    int16_t slider_width = 25; // of the scroll bar
    bool visible = true;
    uint8_t font_id = 255;
    int16_t font_x_size = -1, font_y_size = -1;
    WM_CALLBACK callback = nullptr;
    int32_t callback_value = 0;
    void* callback_data = nullptr;
    int16_t border_left = 0, border_right = 0, border_top = 0, border_bottom = 0;
    int16_t cell_left = 0, cell_right = 0, cell_top = 0, cell_bottom = 0;
    int16_t x_spacing = 0, y_spacing = 0;
};

class WM_GRID : public WM_SCREEN_OBJECT {
public:
    std::vector<int16_t> column_weights;
    std::vector<std::vector<WM_SCREEN_OBJECT*>> rows; // cell objects, null for empty cells
    int16_t row_height = 0;                           // 0: the font's height plus paddings
    int16_t cell_pad_x = 2;
    int16_t cell_pad_y = 1;
    int32_t first_visible_row = 0;
    WM_LOOK look;
    WM_STYLE_SET* cell_style = nullptr;
    WM_STYLE_SET* selection_style = nullptr;
    // Per row: the column weights it was made under (empty: the grid's current ones) and its own
    // height (0: the grid's row height).
    std::vector<std::vector<int16_t>> row_weights;
    std::vector<int16_t> row_heights;
    bool rows_have_own_heights = false; // set once any row gets its own height
    WM_STYLE_SET own_style;             // the parameter-list form's style set
    // The row pictures of the cell style (plain and alternate rows, the highlighted row).
    WM_STATE_IMAGES row_images;
    PARAMETER scroll_position;          // pixels; maximum = the first row at the top
    WM_SCROLLBAR* scroll_bar = nullptr; // a child while the grid has one
    int16_t scroll_bar_width = 15;
    int32_t line_step = 0;   // 0: half a row
    int32_t wheel_lines = 3; // line steps a wheel notch moves
    bool highlight_hover_row = false;
    // Row 0 is the heading: it stays at the top while the other rows scroll under it.
    bool fixed_top_row = false;
    int32_t hover_row = -1;

    WM_GRID(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t column_count, const int16_t* weights,
            uint64_t grid_options = 0, WM_STYLE_SET* cells = nullptr, WM_STYLE_SET* selection = nullptr);
    explicit WM_GRID(const WM_GRID_PARAMETERS& parameters);
    void setup_from_parameters(const WM_GRID_PARAMETERS& parameters);
    // The layout of the rows placed from now on; rows already there keep theirs.
    void set_columns(int32_t column_count, const int16_t* weights);
    void set_row_height(int32_t height_px);
    int32_t get_row_height() const;
    // One row's own height (0 gives it the grid's row height back).
    void set_row_height_of(int32_t row, int32_t height_px);
    int32_t row_height_of(int32_t row) const;
    // The number of columns of a row (the current layout for a row not made yet).
    int32_t column_count_of(int32_t row) const;
    // Takes ownership; replaces (deletes) what the cell held; grows the rows. An object for a
    // cell beyond the limits is deleted and false returned.
    bool set_cell(int32_t column, int32_t row, WM_SCREEN_OBJECT* object);
    WM_SCREEN_OBJECT* get_cell(int32_t column, int32_t row) const;
    // Without a style of its own the label takes the grid's look and draws no background.
    WM_SCRIPT* add_text_cell(int32_t column, int32_t row, const char* text, uint32_t format = SCRIPT_LEFT,
                             WM_STYLE_SET* style = nullptr);
    WM_BUTTON* add_button_cell(int32_t column, int32_t row, const char* caption, WM_STYLE_SET* style,
                               WM_CALLBACK on_click, int32_t value, void* data, uint32_t triggers = 0);
    void clear_rows(bool keep_columns = true);
    void remove_rows(int32_t first, int32_t count);
    int32_t get_row_count() const { return int32_t(rows.size()); }
    int32_t visible_row_count() const;
    // The cell's rectangle (inclusive) as laid out now; false outside the grid's columns.
    bool get_cell_rect(int32_t column, int32_t row, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const;
    void scroll_to_row(int32_t row);
    // A scroll bar at the right edge, shown while the rows do not fit; the wheel over the grid
    // then scrolls it. A null style gives the plain bar.
    void enable_scroll_bar(const WM_STYLE_SET* style);
    int32_t get_scroll_position() const { return scroll_position.get_int(); }
    // Sets the scroll value (clamped) and re-places the rows.
    void set_scroll_value(int32_t value);
    // Re-places the rows and the scroll bar after the scroll value changed (while visible).
    void update_scroll_layout();
    // Pixels of the rows above the view.
    int32_t scroll_offset() const;
    int32_t view_width() const;
    // The nearest visible cell object in a direction (0 left, 1 right, 2 up, 3 down); up and
    // down take the cell of the next row under the middle of this cell. Null at the edge.
    WM_SCREEN_OBJECT* neighbour(int32_t column, int32_t row, int32_t direction, int32_t* out_column,
                                int32_t* out_row) const;
    // Places every cell object and shows only the rows in view.
    void update_layout();
    int32_t get_row_content_height() const { return row_offset(get_row_count()); }
    void move_to(int32_t new_x, int32_t new_y) override;
    void resize(int32_t new_width, int32_t new_height, int32_t mode = 0) override;
    // Showing the grid shows only the rows in view, and the scroll bar only while it is needed.
    void show(bool with_children = true) override;
    int32_t monitor() override;
    void render() override;
    void draw() override;

private:
    std::vector<int32_t> column_widths(int32_t row) const;
    const std::vector<int16_t>& weights_of(int32_t row) const;
    void grow_rows(int32_t count);
    void update_scroll_range();
    // The row's top edge on the screen, and whether any of it shows.
    int32_t row_top(int32_t row) const;
    bool row_in_view(int32_t row) const;
    bool scrolling_by_pixels() const { return scroll_bar != nullptr; }
    // Pixels from the first row's top to this row's top, and the row at a pixel offset.
    int32_t row_offset(int32_t row) const;
    int32_t row_at_offset(int32_t pixels) const;
};
