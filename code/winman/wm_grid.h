#pragma once
// WM_GRID lays screen objects out in rows of cells. Column widths come from weights: a weight
// above 0 shares the room left, below 0 is a fixed width in pixels (plus the cell paddings).
// Cells own their objects; rows scroll by whole rows.
#include <cstdint>
#include <vector>

#include "wm_widgets.h"

constexpr int32_t WM_GRID_ROW_LIMIT = 8192;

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

    WM_GRID(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t column_count, const int16_t* weights,
            uint64_t grid_options = 0, WM_STYLE_SET* cells = nullptr, WM_STYLE_SET* selection = nullptr);
    void set_columns(int32_t column_count, const int16_t* weights);
    void set_row_height(int32_t height_px);
    int32_t get_row_height() const;
    // Takes ownership; replaces (deletes) what the cell held; grows the rows. An object for a
    // cell beyond the limits is deleted and false returned.
    bool set_cell(int32_t column, int32_t row, WM_SCREEN_OBJECT* object);
    WM_SCREEN_OBJECT* get_cell(int32_t column, int32_t row) const;
    WM_SCRIPT* add_text_cell(int32_t column, int32_t row, const char* text, uint32_t format = SCRIPT_LEFT);
    WM_BUTTON* add_button_cell(int32_t column, int32_t row, const char* caption, WM_STYLE_SET* style,
                               WM_CALLBACK on_click, int32_t value, void* data, uint32_t triggers = 0);
    void clear_rows(bool keep_columns = true);
    void remove_rows(int32_t first, int32_t count);
    int32_t get_row_count() const { return int32_t(rows.size()); }
    int32_t visible_row_count() const;
    // The cell's rectangle (inclusive) as laid out now; false outside the grid's columns.
    bool get_cell_rect(int32_t column, int32_t row, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) const;
    void scroll_to_row(int32_t row);
    // The neighbouring cell's object (direction 0 left, 1 right, 2 up, 3 down) that holds one.
    WM_SCREEN_OBJECT* neighbour(int32_t column, int32_t row, int32_t direction, int32_t* out_column,
                                int32_t* out_row) const;
    // Places every cell object and shows only the rows in view.
    void update_layout();
    int32_t get_row_content_height() const { return get_row_count() * get_row_height(); }
    void move_to(int32_t new_x, int32_t new_y) override;
    void resize(int32_t new_width, int32_t new_height, int32_t mode = 0) override;
    void draw() override;

private:
    std::vector<int32_t> column_widths() const;
};
