// The location tables: the 87 codes hang together (mirrors, side sets, fielders, areas, foul
// spots), the reach and shift tables give what the game's plays rely on, and every location
// row of the model is a whole distribution over field spots.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "location_codes.h"
#include "location_tables.h"

namespace {

int32_t range_fielder(int32_t i) {
    if (i <= 3) return 1;
    if (i <= 11 || i == 86) return 2;
    if (i <= 21) return 3;
    if (i <= 27) return 4;
    if (i <= 37) return 5;
    if (i <= 43) return 6;
    if (i <= 56) return 7;
    if (i <= 68) return 8;
    if (i <= 77) return 9;
    return 0;
}

TEST(LocationCodes, every_code_agrees_with_its_mirror_its_range_and_its_notation) {
    const std::set<int32_t> foul = {5, 7, 9, 11, 17, 18, 21, 33, 34, 37, 50, 52, 54, 71, 73, 75};
    std::set<std::string> texts;
    for (int32_t i = 0; i < LOCATION_COUNT; ++i) {
        SCOPED_TRACE(i);
        const LOCATION_CODE& c = LOCATION_CODES[i];
        ASSERT_NE(c.log_text, nullptr);
        EXPECT_TRUE(texts.insert(c.log_text).second) << "log texts are unique";
        EXPECT_EQ(c.fielder, range_fielder(i));
        EXPECT_EQ(c.foul != 0, foul.count(i) == 1);
        // A foul spot's log text ends in "F" (the catcher's "2F" behind the plate aside).
        const std::string text = c.log_text;
        if (c.foul) {
            EXPECT_EQ(text.back(), 'F');
        }
        if (i <= 77) {
            // The mirror undoes itself, keeps foul and depth, and crosses the side sets.
            const int32_t m = mirror_location(i);
            EXPECT_EQ(mirror_location(m), i);
            EXPECT_EQ(LOCATION_CODES[m].foul, c.foul);
            // 44 is the one deep spot whose class is fixed; its mirror 57 draws.
            if (i != 44 && m != 44) {
                EXPECT_EQ(LOCATION_CODES[m].depth, c.depth);
            }
            if (i >= 12) {
                EXPECT_NE(in_left_side_set(i), in_right_side_set(i));
                EXPECT_EQ(in_left_side_set(i), in_right_side_set(m));
                EXPECT_EQ(LOCATION_CODES[m].zone, 6 - c.zone);
            }
        }
        if (i <= 11) {
            EXPECT_EQ(mirror_location(i), i);
        }
        if (i <= 43) {
            EXPECT_GE(c.infield_area, 1);
            EXPECT_EQ(c.depth, 0);
        } else {
            EXPECT_EQ(c.infield_area, 0);
            EXPECT_EQ(c.infield_depth, 2);
        }
        if (i >= 44 && i <= 77) {
            EXPECT_GE(c.depth, 1);
        }
        if (c.through >= 0) {
            EXPECT_TRUE(c.soft) << "only the soft spots in front of the infield send a grounder through";
            EXPECT_LE(c.through, 43);
        }
        EXPECT_EQ(shorten_location(shorten_location(i)), shorten_location(i));
    }
    EXPECT_EQ(mirror_location(78), 38);
    EXPECT_EQ(mirror_location(-1), 38);
    EXPECT_EQ(location_code(87), nullptr);
    EXPECT_EQ(location_code_text(-1), nullptr);
}

// The rows the game's own notes single out.
TEST(LocationCodes, rows_the_game_singles_out) {
    EXPECT_STREQ(LOCATION_CODES[2].log_text, "15");
    EXPECT_STREQ(LOCATION_CODES[2].label_3d, "13");
    EXPECT_STREQ(LOCATION_CODES[12].label_3d, LOCATION_CODES[19].label_3d);
    EXPECT_STREQ(LOCATION_CODES[28].label_3d, LOCATION_CODES[35].label_3d);
    EXPECT_STRNE(LOCATION_CODES[28].log_text, LOCATION_CODES[35].log_text);
    EXPECT_EQ(LOCATION_CODES[44].depth, 3);
    EXPECT_EQ(LOCATION_CODES[57].depth, DEPTH_DEEP_DRAWN);
    EXPECT_EQ(LOCATION_CODES[17].infield_area, 8);
    EXPECT_EQ(LOCATION_CODES[33].infield_area, 1);
    for (int32_t i = 78; i <= 85; ++i) {
        EXPECT_EQ(LOCATION_CODES[i].label_3d, nullptr);
        EXPECT_EQ(LOCATION_CODES[i].fielder, 0);
        EXPECT_EQ(LOCATION_CODES[i].zone, 3);
    }
    EXPECT_STREQ(LOCATION_CODES[86].log_text, "2F");
    EXPECT_EQ(LOCATION_CODES[86].foul, 0);
    EXPECT_EQ(LOCATION_CODES[86].fielder, 2);
    EXPECT_STREQ(location_code_text(85), "W RL");
}

TEST(LocationCodes, reach_of_each_fielder) {
    struct CASE {
        int32_t position, location, reach;
    } cases[] = {
        {2, 8, 1},  {2, 10, 1}, {2, 9, 2},  {2, 11, 2}, {2, 4, 3},  {2, 7, 3},  {2, 0, 4},
        {1, 0, 0},  {1, 15, 3}, {3, 12, 0}, {4, 22, 0}, {4, 13, 2}, {5, 33, 3}, {6, 29, 2},
        {7, 55, 0}, {8, 66, 0}, {8, 68, 3}, {9, 76, 0}, {9, 74, 3}, {9, 44, 4}, {0, 12, 4},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(reach_class(c.position, c.location), c.reach) << c.position << " " << c.location;
    // Each location is listed at most once per fielder.
    for (int32_t p = 1; p <= 9; ++p)
        for (int32_t i = 0; i < LOCATION_COUNT; ++i)
            EXPECT_LE(reach_class(p, i), 4);
}

TEST(LocationCodes, shift_takes_and_covers_the_listed_spots) {
    struct CASE {
        int32_t alignment, location, fielder;
    } cases[] = {
        {7, 12, 3}, {7, 27, 3}, {7, 24, 4}, {7, 67, 4}, {7, 28, 6}, {7, 56, 6}, {7, 33, 5}, {7, 44, 0},
        {8, 12, 3}, {8, 13, 4}, {8, 24, 6}, {8, 43, 6}, {8, 28, 5}, {8, 56, 5}, {8, 0, 0},  {1, 39, 5},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(shift_fielder_for(c.alignment, c.location), c.fielder) << c.alignment << " " << c.location;
    EXPECT_TRUE(shift_covers(7, 24));
    EXPECT_FALSE(shift_covers(7, 27));
    EXPECT_TRUE(shift_covers(8, 12));
    EXPECT_TRUE(shift_covers(8, 41));
    EXPECT_FALSE(shift_covers(8, 43));
    EXPECT_FALSE(shift_covers(1, 30));
}

TEST(LocationTables, every_row_is_a_whole_distribution_over_field_spots) {
    std::set<int32_t> keys;
    for (const LOCATION_ROW& row : LOCATION_ROWS) {
        SCOPED_TRACE(row.outcome * 100 + row.side * 10 + row.type);
        EXPECT_TRUE(keys.insert(row.outcome * 100 + row.side * 10 + row.type).second);
        int32_t sum = 0;
        std::set<int32_t> seen;
        for (const LOCATION_WEIGHT& w : row.weights) {
            EXPECT_GE(w.location, 0);
            EXPECT_LE(w.location, 77);
            EXPECT_GT(w.weight, 0);
            EXPECT_TRUE(seen.insert(w.location).second);
            sum += w.weight;
        }
        EXPECT_EQ(sum, LOCATION_ROW_TOTAL);
        EXPECT_EQ(location_for_draw(row, 1), row.weights.begin()->location);
        EXPECT_EQ(location_for_draw(row, LOCATION_ROW_TOTAL), (row.weights.end() - 1)->location);
        EXPECT_EQ(location_for_draw(row, LOCATION_ROW_TOTAL + 1), -1);
    }
    // Ground-ball outs only on the ground, home runs only in the air.
    EXPECT_EQ(find_location_row(4, 0, 2), nullptr);
    EXPECT_EQ(find_location_row(9, 1, 0), nullptr);
    EXPECT_NE(find_location_row(9, 1, 1), nullptr);
}

} // namespace
