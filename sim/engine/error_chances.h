#pragma once
// The chance side of the error tests: a fielder's base value scaled by his experience at the
// position, and the range each test draws its chance in.
#include <cstdint>

enum ERROR_TEST : int32_t {
    ERROR_TEST_INFIELD_FIELDING,
    ERROR_TEST_OUTFIELD_FIELDING,
    ERROR_TEST_THROWING,
    ERROR_TEST_ADVANCE_THROW,
    ERROR_TEST_DROPPED_THROW,
    ERROR_TEST_OUTFIELD_SINGLE,
    ERROR_TEST_FOUL_BALL,
    ERROR_TEST_COUNT
};

struct ERROR_TEST_RANGE {
    ERROR_TEST test;
    int32_t range; // the chance k is drawn against 1..range
};

// One row per test, in ERROR_TEST order.
extern const ERROR_TEST_RANGE error_test_ranges[ERROR_TEST_COUNT];

// A base value B raised for a fielder new to the position: experience X below 20 gives 4B + 200,
// 20..49 3(B + 50), 50..99 2(B + 50), 100 and more B + 200 - X.
int32_t experience_adjusted(int32_t base, int32_t experience);
// A double rounded half away from zero.
int32_t round_away(double value);
