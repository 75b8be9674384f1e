#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "array_2d.h"
#include "trace_log.h"

namespace {

std::vector<std::string> g_boxes;
void capture_box(SYSTEM_BOX_KIND, const char*, const char* text) {
    g_boxes.push_back(text);
}

class Array2d : public ::testing::Test {
protected:
    void SetUp() override {
        g_boxes.clear();
        set_system_box_handler(capture_box);
    }
    void TearDown() override { set_system_box_handler(nullptr); }
};

} // namespace

TEST_F(Array2d, starts_zeroed_and_adds_and_subtracts_in_place) {
    ARRAY_2D_LONG table(3, 2);
    EXPECT_EQ(table.element_count, 6);
    for (int32_t y = 0; y < 2; ++y)
        for (int32_t x = 0; x < 3; ++x)
            EXPECT_EQ(table.get(x, y), 0);
    table.add(2, 1, 5);
    table.add(2, 1, 7);
    table.subtract(2, 1, 2);
    table.subtract(0, 0, 4);
    EXPECT_EQ(table.get(2, 1), 10);
    EXPECT_EQ(table.elements[1 * 3 + 2], 10); // element (x, y) at y * x_size + x
    EXPECT_EQ(table.get(0, 0), -4);
    table.add(1, 0, INT32_MAX);
    table.add(1, 0, 1); // wraps like the 32-bit value it is
    EXPECT_EQ(table.get(1, 0), INT32_MIN);
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(Array2d, reports_bad_indices_and_leaves_elements_alone) {
    ARRAY_2D_LONG table(3, 2);
    table.add(0, 0, 1);
    struct Case {
        int32_t x, y;
        const char* message;
    };
    const Case cases[] = {
        {3, 0, "ARRAY_2D_LONG::is_index_ok - invalid element_x"},
        {-1, 5, "ARRAY_2D_LONG::is_index_ok - invalid element_x"}, // x is checked first
        {0, 2, "ARRAY_2D_LONG::is_index_ok - invalid element_y"},
        {2, -1, "ARRAY_2D_LONG::is_index_ok - invalid element_y"},
    };
    for (const Case& c : cases) {
        g_boxes.clear();
        EXPECT_EQ(table.get(c.x, c.y), 0);
        table.add(c.x, c.y, 9);
        table.subtract(c.x, c.y, 9);
        ASSERT_EQ(g_boxes.size(), 3u);
        EXPECT_EQ(g_boxes[0], c.message);
    }
    int32_t sum = 0;
    for (int32_t i = 0; i < table.element_count; ++i)
        sum += table.elements[i];
    EXPECT_EQ(sum, 1);

    ARRAY_2D_LONG empty(0, 4);
    EXPECT_EQ(empty.elements, nullptr);
    g_boxes.clear();
    EXPECT_EQ(empty.get(0, 0), 0);
    EXPECT_EQ(g_boxes.size(), 1u);
}
