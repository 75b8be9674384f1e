#pragma once
// Statistics of the generator commands: the exact shares the origin draw gives under the
// program's 15-bit generator, and a chi-square test of counts against shares.
#include <cstdint>
#include <map>

class LEAGUE;
class WORLD;

// Nation id to its share of the league's origin draw for that kind, found by running the draw
// once for every value the generator can give (and, where the table leaves a remainder, the
// fallback draw for every value). Leaves the generator in an arbitrary state.
std::map<int32_t, double> expected_origin_shares(WORLD& world, const LEAGUE& league, int32_t kind);

struct CHI_SQUARE {
    double statistic = 0;
    int32_t degrees = 0;
    double p = 1;
};

// Counts of `total` draws against the shares; categories expecting fewer than five draws are
// pooled, and a count outside the shares joins the pool.
CHI_SQUARE chi_square_against(const std::map<int32_t, int64_t>& counts,
                              const std::map<int32_t, double>& shares, int64_t total);

// The upper tail of the chi-square distribution.
double chi_square_p(double statistic, int32_t degrees);
