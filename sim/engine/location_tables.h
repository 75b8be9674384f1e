#pragma once
// The empirical location tables of balls in play: for each drawn outcome, batter side and
// batted-ball type, how often the ball goes to each location, in units of 1 in 100,000.
#include <cstdint>
#include <initializer_list>

struct LOCATION_WEIGHT {
    int32_t location;
    int32_t weight;
};

struct LOCATION_ROW {
    int32_t outcome; // 4 ground-ball out, 5 fly-ball out, 6 single .. 9 home run
    int32_t side;    // 0 batter hitting from the right, 1 from the left
    int32_t type;    // 0 ground ball, 1 line drive, 2 fly ball, 3 pop-up
    std::initializer_list<LOCATION_WEIGHT> weights;
};

constexpr int32_t LOCATION_ROW_COUNT = 36;
constexpr int32_t LOCATION_ROW_TOTAL = 100000;
extern const LOCATION_ROW LOCATION_ROWS[LOCATION_ROW_COUNT];

// The row of an outcome, side and type; null when the tables hold none.
const LOCATION_ROW* find_location_row(int32_t outcome, int32_t side, int32_t type);
// The location whose bucket holds d (1..100,000), buckets laid in the row's order; -1 when d
// lies beyond the row.
int32_t location_for_draw(const LOCATION_ROW& row, int32_t d);
