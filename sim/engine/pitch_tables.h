#pragma once
// The per-count tables of the pitch model: for each outcome class and count, the range N of
// the draw and the cumulative bounds of ball, swinging strike, called strike and foul; a draw
// above the last bound is the class's last result.
#include <cstdint>

struct PITCH_TABLE_ROW {
    int32_t n;
    int32_t ball, swinging, called, foul;
};

// The outcome classes the tables know.
enum PITCH_CLASS : int32_t {
    PITCH_CLASS_OUT = 0,       // outcomes 3, 4, 5: last result in play
    PITCH_CLASS_STRIKEOUT = 1, // last result foul
    PITCH_CLASS_WALK = 2,      // last result foul
    PITCH_CLASS_HIT_BATTER = 3,
    PITCH_CLASS_HIT = 4,
    PITCH_CLASS_COUNT = 5
};

// Rows by class, then balls x 3 + strikes. The 3-0 rows of the out and hit classes are drawn
// by their own rule (n = 0 marks them).
extern const PITCH_TABLE_ROW PITCH_TABLES[PITCH_CLASS_COUNT][12];
// The class of a plate-appearance outcome.
int32_t pitch_class_of(int32_t outcome);
