// The spray table: every entry gives a position 1..9 from a well-formed draw, the blocks hold
// their counts, the halves differ by the batter's side, and the settled rows give the choices
// observed in play.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "location_codes.h"
#include "spray_table.h"

namespace {

TEST(SprayTable, every_entry_gives_a_position_and_the_blocks_hold_their_counts) {
    std::map<int32_t, int32_t> counts;
    std::set<int32_t> keys;
    for (int32_t i = 0; i < SPRAY_TABLE_SIZE; ++i) {
        const SPRAY_ENTRY& e = SPRAY_TABLE[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(keys.insert(e.side * 1000 + e.type * 100 + e.location).second);
        ++counts[e.side * 10 + e.type];
        EXPECT_GE(e.location, 0);
        EXPECT_LE(e.location, 77);
        int32_t previous = 1;
        int32_t slots = 1;
        for (int32_t k = 0; k < 4 && e.cuts[k] != 0; ++k) {
            EXPECT_GT(e.cuts[k], previous);
            EXPECT_LE(e.cuts[k], e.n);
            previous = e.cuts[k];
            ++slots;
        }
        for (int32_t k = 0; k < slots; ++k) {
            EXPECT_GE(e.positions[k], 1);
            EXPECT_LE(e.positions[k], 9);
        }
        // Every draw lands on a listed position.
        for (int32_t d = 1; d <= e.n; ++d) {
            const int32_t p = spray_position(e, d, false, 1);
            ASSERT_TRUE(p >= 1 && p <= 9) << d;
        }
    }
    EXPECT_EQ(SPRAY_TABLE_SIZE, 399);
    const std::map<int32_t, int32_t> expected = {{0, 34}, {10, 35}, {1, 59}, {11, 52},
                                                 {2, 50}, {12, 46}, {3, 62}, {13, 61}};
    EXPECT_EQ(counts, expected);
    // Fly balls: every outfield spot, 77 only for a batter hitting from the right.
    for (int32_t location = 44; location <= 76; ++location) {
        EXPECT_NE(find_spray_entry(0, 2, location), nullptr) << location;
        EXPECT_NE(find_spray_entry(1, 2, location), nullptr) << location;
    }
    EXPECT_NE(find_spray_entry(0, 2, 77), nullptr);
    EXPECT_EQ(find_spray_entry(1, 2, 77), nullptr);
    for (int32_t location = 0; location <= 43; ++location)
        EXPECT_NE(find_spray_entry(1, 3, location), nullptr);
}

TEST(SprayTable, settled_rows_choose_as_observed) {
    struct CASE {
        int32_t side, type, location, d;
        bool loaded;
        int32_t alignment, position;
    } cases[] = {
        {0, 0, 0, 1, false, 1, 4},     {0, 0, 0, 2, false, 1, 1},     {1, 0, 0, 3, false, 2, 4},
        {0, 0, 1, 252, false, 1, 1},   {0, 0, 1, 253, false, 1, 2},   {1, 0, 1, 258, true, 1, 1},
        {0, 0, 3, 126, false, 1, 1},   {0, 0, 3, 127, false, 1, 5},   {0, 0, 3, 227, false, 1, 2},
        {1, 0, 3, 150, false, 1, 1},   {1, 0, 3, 151, false, 1, 5},   {1, 0, 3, 221, true, 1, 1},
        {0, 0, 13, 392, false, 1, 3},  {1, 0, 13, 1105, false, 1, 4}, {0, 0, 24, 4, false, 1, 1},
        {0, 0, 24, 1129, false, 1, 4}, {0, 0, 24, 1130, false, 1, 6}, {1, 0, 24, 1, false, 1, 6},
        {1, 0, 24, 2, false, 1, 4},    {0, 0, 29, 2206, false, 1, 5}, {1, 0, 29, 341, false, 1, 6},
        {0, 0, 38, 67, false, 1, 5},   {1, 0, 38, 1, false, 1, 6},    {0, 1, 2, 0, false, 1, 1},
        {0, 1, 13, 72, false, 1, 3},   {1, 1, 13, 66, false, 1, 4},   {0, 2, 44, 518, false, 1, 7},
        {1, 2, 44, 468, false, 1, 8},  {0, 2, 57, 173, false, 1, 8},  {0, 2, 57, 174, false, 1, 9},
        {1, 2, 57, 89, false, 1, 8},   {1, 2, 57, 90, false, 1, 9},   {0, 2, 72, 1, false, 1, 9},
        {1, 2, 72, 1, false, 1, 4},    {1, 2, 72, 2, false, 1, 9},    {0, 3, 0, 6, false, 1, 1},
        {0, 3, 0, 48, false, 1, 3},    {0, 3, 0, 57, false, 1, 4},    {0, 3, 0, 61, false, 1, 5},
        {0, 3, 0, 62, false, 1, 6},    {1, 3, 0, 3, false, 1, 1},     {1, 3, 0, 23, false, 1, 3},
        {1, 3, 0, 26, false, 1, 4},    {1, 3, 0, 28, false, 1, 5},    {1, 3, 0, 29, false, 1, 6},
        {0, 3, 9, 0, false, 1, 2},     {1, 3, 11, 0, false, 1, 2},
    };
    for (const CASE& c : cases) {
        const SPRAY_ENTRY* e = find_spray_entry(c.side, c.type, c.location);
        ASSERT_NE(e, nullptr) << c.side << c.type << " " << c.location;
        EXPECT_EQ(spray_position(*e, c.d, c.loaded, c.alignment), c.position)
            << c.side << c.type << " " << c.location << " d" << c.d;
    }
}

TEST(SprayTable, derived_entries_keep_the_ball_within_a_fielders_reach) {
    // The defence step lets a quarter or more of the outs made far from a fielder's spot
    // (reach class 4) fall in for hits, so a derived entry (a draw over 100) never shares a
    // ball between a fielder within reach and one out of it. Pop-ups are within everybody's
    // reach; the observed rows draw over other ranges.
    for (int32_t i = 0; i < SPRAY_TABLE_SIZE; ++i) {
        const SPRAY_ENTRY& e = SPRAY_TABLE[i];
        if (e.type == 3 || e.n != 100) continue;
        int32_t slots = 1;
        while (slots < 5 && e.cuts[slots - 1] != 0)
            ++slots;
        int32_t near = 0;
        for (int32_t k = 0; k < slots; ++k)
            near += reach_class(e.positions[k], e.location) < 4;
        EXPECT_TRUE(near == 0 || near == slots)
            << "side " << int(e.side) << " type " << int(e.type) << " location " << int(e.location);
    }
}

} // namespace
