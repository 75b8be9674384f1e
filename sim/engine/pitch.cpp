#include "pitch.h"

#include "random.h"

const PITCH_CELL_RANGE PITCH_COLUMN_RANGES[PITCH_COLUMNS] = {{58, 68}, {48, 58},  {27, 48},  {13, 27},
                                                             {-8, 13}, {-18, -8}, {-28, -18}};
const PITCH_CELL_RANGE PITCH_ROW_RANGES[PITCH_ROWS] = {{88, 100}, {78, 88}, {68, 78},  {40, 68},
                                                       {20, 40},  {-8, 20}, {-18, -8}, {-38, -18}};

namespace {

// Uniform in [low, high - 1].
int32_t draw_in(const PITCH_CELL_RANGE& range) {
    return random_in_range(range.low, range.high - 1);
}

// A 1-in-n chance.
bool one_in(int32_t n) {
    return random_1_to_n(n) == 1;
}

} // namespace

bool PITCH::place() {
    const PITCH_CELL_RANGE& cx = PITCH_COLUMN_RANGES[column];
    const PITCH_CELL_RANGE& cy = PITCH_ROW_RANGES[row];
    x = draw_in(cx);
    y = draw_in(cy);
    // A pitch on the edge of the zone is drawn just outside the cell it was aimed at, more often
    // at the inside and outside edges than at the corners beyond them.
    const bool middle_rows = row >= 3 && row <= 5;
    const bool middle_columns = column >= 2 && column <= 4;
    if (column == 4 && middle_rows && one_in(30)) {
        x = cx.low - random_1_to_n(3);
        return true;
    }
    if (column == 2 && middle_rows && one_in(30)) {
        x = cx.high + random_1_to_n(3);
        return true;
    }
    if (column == 5 && middle_rows && one_in(150)) {
        x = cx.low - random_1_to_n(3);
        return true;
    }
    if (column == 1 && middle_rows && one_in(150)) {
        x = cx.high + random_1_to_n(3);
        return true;
    }
    if (row == 3 && middle_columns && one_in(20)) {
        y = cy.high + random_1_to_n(3);
        return true;
    }
    if (row == 2 && middle_columns && one_in(150)) {
        y = cy.high + random_1_to_n(3);
        return true;
    }
    return false;
}
