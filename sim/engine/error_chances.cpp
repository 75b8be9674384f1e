// The ranges the error tests draw in are the only place their rarity is set: a larger range is
// a rarer misplay for the same fielder.
#include "error_chances.h"

#include <cmath>

const ERROR_TEST_RANGE error_test_ranges[ERROR_TEST_COUNT] = {
    {ERROR_TEST_INFIELD_FIELDING, 7500}, {ERROR_TEST_OUTFIELD_FIELDING, 19000},
    {ERROR_TEST_THROWING, 7300},         {ERROR_TEST_ADVANCE_THROW, 4000},
    {ERROR_TEST_DROPPED_THROW, 17000},   {ERROR_TEST_OUTFIELD_SINGLE, 16000},
    {ERROR_TEST_FOUL_BALL, 5000},
};

int32_t experience_adjusted(int32_t base, int32_t experience) {
    if (experience < 20) return 4 * base + 200;
    if (experience < 50) return 3 * (base + 50);
    if (experience < 100) return 2 * (base + 50);
    return base + 200 - experience;
}

int32_t round_away(double value) {
    return int32_t(std::lround(value));
}
