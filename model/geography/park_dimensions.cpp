// A park's factors from its fences and walls: the levels init_for_team draws a park by, read
// back from the fences it gave. A generated park has a size level b and a hitter level a; its
// foul lines stand 614 + 14b feet together and its five outfield fences 1832.5 + 55b - 19a feet
// (at the mean of their draws). From the levels the factors follow: 3.5 points more hits and
// home runs per hitter level, 2 points more hits and fewer home runs per size level (deeper
// parks), around a neutral park of level 3; a centre-field wall raised above the others adds a
// point of hits and takes two of home runs. The steps are gentler than the draw's own, so that a
// world's parks spread as real parks do (standard deviation about 5 points, 90 to 129).
#include <algorithm>
#include <cmath>

#include "park.h"

namespace {

// The generated park of middle levels (hitter, size and wall 3), fences at the mean draw.
constexpr int16_t average_distances[7] = {330, 361, 400, 426, 395, 356, 325};
constexpr int16_t average_wall = 9;
constexpr int32_t highest_level = 8;
constexpr double HITTER_STEP = 0.035, DEPTH_STEP = 0.02;
// Real parks' factors stay within this range; the relation's ends are cut to it.
constexpr double lowest_factor = 0.90, highest_factor = 1.29;

int32_t level_from(double value) {
    return std::clamp(int32_t(std::lround(value)), 0, highest_level);
}

double within_real_range(double factor) {
    return std::clamp(factor, lowest_factor, highest_factor);
}

// Moves a factor and its two sides by the same amount, so that a park keeps its lean to one
// side; a factor never set gives both sides the new value.
void move_factor(double& factor, double& left, double& right, double value) {
    if (factor > 0 && left > 0 && right > 0) {
        left += value - factor;
        right += value - factor;
    } else {
        left = right = value;
    }
    factor = value;
}

} // namespace

bool PARK::has_dimensions() const {
    return std::any_of(std::begin(wall_heights), std::end(wall_heights), [](int16_t h) { return h != 0; });
}

void PARK::calculate_dimensions_and_factors() {
    if (!has_dimensions()) {
        std::copy(std::begin(average_distances), std::end(average_distances), distances);
        std::fill(std::begin(wall_heights), std::end(wall_heights), average_wall);
    }
    const int32_t size = level_from((distances[0] + distances[6] - 614) / 14.0);
    const double fences = distances[1] + distances[2] + distances[3] + distances[4] + distances[5];
    const int32_t hitter = level_from((1832.5 + 55.0 * size - fences) / 19.0);
    double other_walls = 0;
    for (int i = 0; i < 7; ++i)
        if (i != 3) other_walls += wall_heights[i];
    const bool raised_centre = wall_heights[3] >= other_walls / 6 + 3;

    const double base = 1.0 + HITTER_STEP * (hitter - 3), depth = DEPTH_STEP * (size - 3);
    move_factor(avg, avg_l, avg_r, within_real_range(base + depth + (raised_centre ? 0.01 : 0)));
    move_factor(hr, hr_l, hr_r, within_real_range(base - depth - (raised_centre ? 0.02 : 0)));
    d = 0.795 + 0.066 * size + (turf ? 0.15 : 0);
    t = 0.695 + 0.1 * size + (turf ? 0.25 : 0);
}
