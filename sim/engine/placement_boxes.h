#pragma once
// The landing boxes of the field diagram: around each location's anchor point, the box a ball
// placed there lands in, each bound named relative to the anchor, to home plate, to another
// anchor or to the picture's bottom; and the boxes beyond the wall where home runs land.
#include <cstdint>

enum BOX_BOUND_KIND : int8_t {
    BOX_OWN = 0,        // the anchor P plus `arg` pixels
    BOX_HALF = 1,       // halfway from P to the anchor of index `arg`
    BOX_THIRD = 2,      // a third of the way
    BOX_TWO_THIRDS = 3, // two thirds of the way
    BOX_HOME = 4,       // home plate's coordinate
    BOX_ANCHOR = 5,     // the anchor of index `arg`
    BOX_TO_BOTTOM = 6   // halfway from P to the picture's bottom
};

struct BOX_BOUND {
    int8_t kind;
    int16_t arg;
};

// x from, x to, y from, y to.
struct PLACEMENT_BOX {
    BOX_BOUND bounds[4];
};

constexpr int32_t PLACEMENT_BOX_COUNT = 87;
// By location 0..86; 78..85 are empty (every bound BOX_OWN 0 on a point of 0, 0).
extern const PLACEMENT_BOX PLACEMENT_BOXES[PLACEMENT_BOX_COUNT];
// By direction zone 0..6, with P the wall point of the zone.
extern const PLACEMENT_BOX HOME_RUN_BOXES[7];

// One bound on one axis: p the anchor's coordinate, other(index) an anchor's coordinate on the
// same axis, home home plate's, bottom the picture's bottom (y only).
int32_t box_bound_value(const BOX_BOUND& bound, int32_t p, const int16_t* axis, int32_t home, int32_t bottom);
