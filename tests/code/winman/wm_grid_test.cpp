// Grid rows that keep their own column layout and height, the parameter-list grid, and the
// neighbour search across rows of different layouts.
#include <gtest/gtest.h>

#include "platform_window.h"
#include "wm_grid.h"
#include "wm_scroll_bar.h"

namespace {

class Grid : public ::testing::Test {
protected:
    void SetUp() override { screen_image.setup(320, 200); }
    void TearDown() override { screen_image.setup(0, 0); }
    static WM_SCREEN_OBJECT* cell() { return new WM_SCRIPT(0, 0, 1, 1, nullptr, "x"); }
};

TEST_F(Grid, rows_keep_the_columns_and_heights_they_were_made_with) {
    WM_GRID grid(0, 0, 299, 199, 1, nullptr); // cells are padded 2 across, 1 down
    grid.set_row_height(20);
    ASSERT_TRUE(grid.set_cell(0, 0, cell()));
    const int16_t thirds[] = {1, 1, 1};
    grid.set_columns(3, thirds);
    for (int32_t c = 0; c < 3; ++c)
        ASSERT_TRUE(grid.set_cell(c, 1, cell()));
    EXPECT_FALSE(grid.set_cell(2, 0, cell())); // row 0 has one column
    grid.set_row_height_of(0, 40);
    EXPECT_EQ(grid.column_count_of(0), 1);
    EXPECT_EQ(grid.column_count_of(1), 3);
    EXPECT_EQ(grid.column_count_of(7), 3); // a row not made yet takes the current layout
    struct CASE {
        int32_t column, row;
        int32_t x1, y1, x2, y2;
    };
    const CASE cases[] = {{0, 0, 2, 1, 297, 38}, {0, 1, 2, 41, 97, 58}, {2, 1, 202, 41, 297, 58}};
    for (const CASE& c : cases) {
        int32_t x1, y1, x2, y2;
        ASSERT_TRUE(grid.get_cell_rect(c.column, c.row, x1, y1, x2, y2));
        EXPECT_EQ(x1, c.x1) << c.column << "," << c.row;
        EXPECT_EQ(y1, c.y1) << c.column << "," << c.row;
        EXPECT_EQ(x2, c.x2) << c.column << "," << c.row;
        EXPECT_EQ(y2, c.y2) << c.column << "," << c.row;
        EXPECT_EQ(grid.get_cell(c.column, c.row)->x, c.x1);
        EXPECT_EQ(grid.get_cell(c.column, c.row)->height, c.y2 - c.y1 + 1);
    }

    // With a 40-pixel first row, nine rows fill the 200 pixels; the last start row is the one
    // from which the rest fits.
    for (int32_t r = 2; r < 12; ++r)
        grid.set_cell(0, r, cell());
    EXPECT_EQ(grid.visible_row_count(), 9);
    EXPECT_TRUE(grid.get_cell(0, 8)->visible);
    EXPECT_FALSE(grid.get_cell(0, 9)->visible);
    grid.scroll_to_row(100);
    EXPECT_EQ(grid.first_visible_row, 2);
    EXPECT_TRUE(grid.get_cell(0, 11)->visible);
    EXPECT_FALSE(grid.get_cell(0, 1)->visible);
    grid.remove_rows(0, 1);
    EXPECT_EQ(grid.column_count_of(0), 3); // the old row 1 moved up with its layout
    grid.clear_rows();
    EXPECT_EQ(grid.get_row_count(), 0);
    EXPECT_EQ(grid.row_height_of(0), 20);
}

TEST_F(Grid, parameter_list_builds_its_own_style_and_shares_the_height) {
    WM_GRID_PARAMETERS p;
    p.x1 = 10;
    p.y1 = 20;
    p.x2 = 209;
    p.y2 = 119;
    p.column_count = 2;
    const int16_t widths[] = {1, 3};
    p.column_widths = widths;
    p.rows_to_fit = 5;
    p.line_type = 2;
    p.option_bits = 4 | 8;
    p.x_spacing = 4;
    p.y_spacing = 2;
    p.font_y_size = 12;
    WM_GRID grid(p);
    EXPECT_EQ(grid.width, 200);
    EXPECT_EQ(grid.height, 100);
    EXPECT_EQ(grid.get_row_height(), 20);
    EXPECT_EQ(grid.cell_style, &grid.own_style);
    EXPECT_EQ(grid.selection_style, &grid.own_style);
    EXPECT_EQ(grid.own_style.shading_flags, 15);
    EXPECT_EQ(grid.own_style.flags, uint32_t(SSF_DRAW_BORDER | SSF_INDENT_BORDER));
    EXPECT_EQ(grid.own_style.extended_flags, uint32_t(SSEF_GRID_TYPE_CELLS | SSEF_GRID_FIX_TOP_ROW));
    EXPECT_EQ(grid.own_style.font_y_sz, 12);
    ASSERT_TRUE(grid.set_cell(1, 0, cell()));
    int32_t x1, y1, x2, y2;
    ASSERT_TRUE(grid.get_cell_rect(1, 0, x1, y1, x2, y2));
    EXPECT_EQ(x1, 10 + 50 + 2); // a quarter for column 0, half the spacing each side
    EXPECT_EQ(x2, 209 - 2);
}

TEST_F(Grid, neighbours_are_found_under_the_middle_of_the_cell_and_skip_hidden_ones) {
    WM_GRID grid(0, 0, 299, 99, 2, nullptr);
    grid.set_row_height(20);
    grid.set_cell(0, 0, cell());
    grid.set_cell(1, 0, cell());
    grid.set_columns(3, nullptr);
    for (int32_t c = 0; c < 3; ++c)
        grid.set_cell(c, 1, cell());
    grid.get_cell(1, 1)->hide(true);
    struct CASE {
        int32_t column, row, direction;
        int32_t want_column, want_row; // -1: none
    };
    const CASE cases[] = {
        {1, 0, 3, 2, 1},   // down from the right half lands on the right third
        {0, 0, 3, 0, 1},   // down from the left half: the left third
        {2, 1, 2, 1, 0},   // up from the right third
        {0, 1, 1, 2, 1},   // right over the hidden middle
        {0, 0, 0, -1, -1}, // left edge
        {0, 0, 2, -1, -1}, // top edge
        {2, 1, 3, -1, -1}, // bottom edge
    };
    for (const CASE& c : cases) {
        int32_t column = -1, row = -1;
        WM_SCREEN_OBJECT* found = grid.neighbour(c.column, c.row, c.direction, &column, &row);
        if (c.want_column < 0) {
            EXPECT_EQ(found, nullptr) << c.column << "," << c.row << " dir " << c.direction;
            continue;
        }
        ASSERT_NE(found, nullptr) << c.column << "," << c.row << " dir " << c.direction;
        EXPECT_EQ(found, grid.get_cell(c.want_column, c.want_row));
        EXPECT_EQ(column, c.want_column);
        EXPECT_EQ(row, c.want_row);
    }
}

} // namespace

TEST_F(Grid, pixel_scrolling_follows_rows_of_their_own_height_and_showing_keeps_the_view) {
    WM_GRID grid(0, 0, 299, 99, 1, nullptr);
    grid.set_row_height(20);
    for (int32_t r = 0; r < 50; ++r)
        ASSERT_TRUE(grid.set_cell(0, r, cell()));
    grid.set_row_height_of(1, 50); // rows: 0 at 0, 1 at 20, 2 at 70, 3 at 90, ...
    grid.enable_scroll_bar(nullptr);
    ASSERT_NE(grid.scroll_bar, nullptr);
    EXPECT_EQ(grid.get_row_content_height(), 49 * 20 + 50);
    EXPECT_TRUE(grid.scroll_bar->visible);

    grid.scroll_to_row(2); // row 2's top at the grid's top
    EXPECT_EQ(grid.scroll_offset(), 70);
    int32_t x1, y1, x2, y2;
    ASSERT_TRUE(grid.get_cell_rect(0, 2, x1, y1, x2, y2));
    EXPECT_EQ(y1, 1);
    EXPECT_FALSE(grid.get_cell(0, 1)->visible);
    EXPECT_TRUE(grid.get_cell(0, 2)->visible);
    EXPECT_FALSE(grid.get_cell(0, 40)->visible);

    // Hiding and showing the grid brings back only what the view shows.
    grid.hide(true);
    grid.show(true);
    EXPECT_TRUE(grid.scroll_bar->visible);
    EXPECT_TRUE(grid.get_cell(0, 2)->visible);
    EXPECT_FALSE(grid.get_cell(0, 0)->visible);
    EXPECT_FALSE(grid.get_cell(0, 40)->visible);
}
