#include "location_row_fit.h"

#include <algorithm>
#include <cmath>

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
    // A spot the row never names is expected nowhere: any draw of it lands in the pooled cell,
    // whose expectation is then kept above zero so that it shows as a misfit.
    double pooled_expected = 0, pooled_observed = 0;
    int32_t cells = 0;
    for (int32_t location = 0; location < LOCATION_COUNT; ++location) {
        const double expected = double(fit.draws) * weight[location] / total_weight;
        const double observed = double(draws[location]);
        if (expected < SMALLEST_EXPECTED) {
            pooled_expected += expected, pooled_observed += observed;
            continue;
        }
        fit.chi_square += (observed - expected) * (observed - expected) / expected;
        ++cells;
    }
    if (pooled_observed > 0 || pooled_expected > 0) {
        const double expected = std::max(pooled_expected, 0.5);
        fit.chi_square += (pooled_observed - expected) * (pooled_observed - expected) / expected;
        ++cells;
    }
    fit.degrees = cells - 1;
    fit.p = chi_square_upper_tail(fit.chi_square, fit.degrees);
    return fit;
}
