// The browser's sortable columns read each cell's text in the column's form: money with its
// units, heights in feet and inches, dates year first, positions around the diamond.
#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "table_cell_keys.h"

namespace {

TEST(TableCellKeys, each_column_type_orders_its_cells) {
    zb_test::CURRENT_GAME game;
    const char* symbol = game.database.get_currency_symbol().c_str();
    const std::string m = std::string(symbol) + "1.5m";
    struct CASE {
        int32_t type;
        std::string a, b;
        float value_a, value_b;
        int32_t order; // with reverse 0: -1 a first, 1 b first, 0 equal
    } cases[] = {
        {1, "", "", 2.5f, 10.0f, -1},
        {1, "", "", 3.0f, 3.0f, 0},
        {2, "apple", "Banana", 0, 0, -1},
        {2, "Smith", "smith", 0, 0, 0},
        {2, "", "Adams", 0, 0, -1}, // an empty text is the smallest
        // Year, then the characters 4-5, then 1-2.
        {3, "31/12/2019", "01/01/2020", 0, 0, -1},
        {3, "01/02/2020", "02/01/2020", 0, 0, 1},
        {3, "1/2/20", "01/01/1900", 0, 0, -1}, // not ten characters: before every date
        {4, m, "900k", 0, 0, 1},
        {4, "", "900k", 0, 0, -1},
        {4, "", "", 0, 0, 0},
        {4, "1,250", "1250", 0, 0, 0},
        {5, "6'2\"", "5'11\"", 0, 0, 1},
        {5, "6'", "5'11\"", 0, 0, 1},
        {5, "72", "5'11\"", 0, 0, -1}, // no foot mark: 0
        {6, "C", "RF", 0, 0, -1},
        {6, "SS", "2B", 0, 0, 1},
        {6, "DH", "", 0, 0, 0},
    };
    for (const CASE& c : cases) {
        TABLE_CELL a, b;
        a.text = c.a.c_str();
        b.text = c.b.c_str();
        a.value = c.value_a;
        b.value = c.value_b;
        const SORT_COMPARATOR key = table_cell_key(c.type);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key(&a, &b, 0), c.order) << c.type << " " << c.a << " " << c.b;
        EXPECT_EQ(key(&a, &b, 1), -c.order) << c.type << " " << c.a << " " << c.b;
    }
    EXPECT_EQ(table_cell_key(7), nullptr);
}

TEST(TableCellKeys, money_and_height_values) {
    EXPECT_DOUBLE_EQ(table_cell_money("$1.5m", "$"), 1500000);
    EXPECT_DOUBLE_EQ(table_cell_money("900K", "$"), 900000);
    EXPECT_DOUBLE_EQ(table_cell_money("$2,500,000", "$"), 2500000);
    // A leading "m" is no unit.
    EXPECT_DOUBLE_EQ(table_cell_money("m5", "$"), 0);
    EXPECT_EQ(table_cell_height("6'2\""), 602);
    EXPECT_EQ(table_cell_height("5'11\""), 511);
    EXPECT_EQ(table_cell_height("6'"), 600);
    EXPECT_EQ(table_cell_height(""), 0);
}

} // namespace
