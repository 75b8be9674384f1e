#include "season_leader_categories.h"

namespace {

constexpr int32_t codes[SEASON_LEADER_CATEGORY_COUNT] = {
    502, 503, 504, 505, 506, 508, 510, 511, 512, 513, 515, 516, 517, 519, 520, 521, 522, 526, 528, 529,
    530, 531, 532, 533, 534, 535, 543, 601, 602, 603, 604, 605, 607, 611, 612, 613, 619, 624, 625, 630,
    634, 641, 642, 643, 644, 645, 646, 647, 648, 674, 649, 650, 655, 656, 657, 658, 659, 666, 541, 673,
};

} // namespace

int32_t season_leader_category_code(int32_t index) {
    return index >= 0 && index < SEASON_LEADER_CATEGORY_COUNT ? codes[index] : 0;
}

int32_t season_leader_category_index(int32_t code) {
    for (int32_t i = 0; i < SEASON_LEADER_CATEGORY_COUNT; ++i)
        if (codes[i] == code) return i;
    return -1;
}

bool season_leader_category_lower_is_better(int32_t index) {
    // FIP- (index 49) is lower-is-better as it is in the leader lists; index 43 is not.
    return (index >= 40 && index <= 47 && index != 43) || index == 49;
}
