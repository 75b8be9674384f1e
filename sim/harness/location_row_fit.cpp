#include "location_row_fit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double SMALLEST_EXPECTED = 5;

// The regularised upper incomplete gamma function Q(a, x): the series below a + 1, the
// continued fraction above, each to double precision.
double upper_gamma(double a, double x) {
    const double log_front = -x + a * std::log(x) - std::lgamma(a);
    if (x < a + 1) {
        double term = 1 / a, sum = term;
        for (int32_t n = 1; n < 1000 && std::fabs(term) > std::fabs(sum) * 1e-15; ++n) {
            term *= x / (a + n);
            sum += term;
        }
        return 1 - sum * std::exp(log_front);
    }
    constexpr double tiny = 1e-300;
    double b = x + 1 - a, c = 1 / tiny, d = 1 / b, h = d;
    for (int32_t i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < tiny) d = tiny;
        c = b + an / c;
        if (std::fabs(c) < tiny) c = tiny;
        d = 1 / d;
        const double step = d * c;
        h *= step;
        if (std::fabs(step - 1) < 1e-15) break;
    }
    return std::exp(log_front) * h;
}

} // namespace

double chi_square_upper_tail(double x, int32_t degrees) {
    if (x <= 0 || degrees <= 0) return 1;
    return upper_gamma(degrees / 2.0, x / 2.0);
}

LOCATION_ROW_FIT fit_location_row(const LOCATION_ROW& row, const int64_t (&draws)[LOCATION_COUNT]) {
    LOCATION_ROW_FIT fit;
    double weight[LOCATION_COUNT] = {}, total_weight = 0;
    for (const LOCATION_WEIGHT& w : row.weights)
        if (w.location >= 0 && w.location < LOCATION_COUNT && w.weight > 0) {
            weight[w.location] += w.weight;
            total_weight += w.weight;
        }
    for (int64_t n : draws)
        fit.draws += n;
    if (fit.draws == 0 || total_weight <= 0) return fit;
    struct CELL {
        double expected, observed;
    };
    std::vector<CELL> cells;
    CELL pooled{0, 0};
    for (int32_t location = 0; location < LOCATION_COUNT; ++location) {
        const CELL cell{double(fit.draws) * weight[location] / total_weight, double(draws[location])};
        if (cell.expected < SMALLEST_EXPECTED)
            pooled.expected += cell.expected, pooled.observed += cell.observed;
        else
            cells.push_back(cell);
    }
    // The pooled cell joins the smallest tested one while it is itself too small to test.
    if (pooled.expected < SMALLEST_EXPECTED && !cells.empty()) {
        CELL& smallest = *std::min_element(
            cells.begin(), cells.end(), [](const CELL& a, const CELL& b) { return a.expected < b.expected; });
        smallest.expected += pooled.expected, smallest.observed += pooled.observed;
    } else if (pooled.expected > 0 || pooled.observed > 0) {
        cells.push_back(pooled);
    }
    for (const CELL& cell : cells)
        fit.chi_square += (cell.observed - cell.expected) * (cell.observed - cell.expected) / cell.expected;
    fit.degrees = int32_t(cells.size()) - 1;
    fit.p = chi_square_upper_tail(fit.chi_square, fit.degrees);
    return fit;
}
