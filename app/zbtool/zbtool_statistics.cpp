#include "zbtool_statistics.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "league.h"
#include "random.h"
#include "world.h"

namespace {

// The state after which the generator's next value is v: the generator steps
// state x 214013 + 2531011 and gives bits 16..30, so the state before is found with the
// multiplier's inverse modulo 2^32.
uint32_t state_before(int32_t v) {
    uint32_t inverse = 214013u;
    for (int32_t i = 0; i < 5; ++i)
        inverse *= 2u - 214013u * inverse;
    const uint32_t next = uint32_t(v) << 16;
    return (next - 2531011u) * inverse;
}

void force_next(int32_t v) {
    qelm_srand(state_before(v));
}

// Regularized upper incomplete gamma Q(a, x).
double upper_gamma_q(double a, double x) {
    if (x <= 0) return 1;
    const double log_front = -x + a * std::log(x) - std::lgamma(a);
    if (x < a + 1) {
        double sum = 1 / a, term = sum;
        for (int32_t n = 1; n < 1000; ++n) {
            term *= x / (a + n);
            sum += term;
            if (std::fabs(term) < std::fabs(sum) * 1e-15) break;
        }
        return 1 - sum * std::exp(log_front);
    }
    // Continued fraction (modified Lentz).
    double b = x + 1 - a, c = 1e300, d = 1 / b, h = d;
    for (int32_t i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2;
        d = an * d + b;
        if (std::fabs(d) < 1e-300) d = 1e-300;
        c = b + an / c;
        if (std::fabs(c) < 1e-300) c = 1e-300;
        d = 1 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1) < 1e-15) break;
    }
    return std::exp(log_front) * h;
}

} // namespace

std::map<int32_t, double> expected_origin_shares(WORLD& world, const LEAGUE& league, int32_t kind) {
    std::map<int32_t, double> shares;
    constexpr int32_t values = QELM_RAND_MAX + 1;
    const LEAGUE* top = world.get_league_by_id(league.league_id);
    if (top && top->parent_league_id != 0 && top->feeding_league_id == 0)
        top = world.get_league_by_id(top->parent_league_id);
    if (!top) return shares;
    if (top->feeding_league_id != 0 && kind >= 1 && kind <= 4) kind = 0;
    const std::vector<ORIGIN_SHARE>* table = kind == 1   ? &top->origin_draft
                                             : kind == 2 ? &top->origin_international
                                             : kind == 3 ? &top->origin_established
                                                         : &top->origin_default;
    // Independent leaguers: the table only on a coin (always with a region), and no fallback.
    double from_table = 1;
    if (kind == 4 && top->region_id == 0) {
        int32_t heads = 0;
        for (int32_t v = 0; v < values; ++v)
            if (int32_t(double(v) / QELM_RAND_MAX * 100) < 50) ++heads;
        from_table = double(heads) / values;
        shares[top->nation_id] += 1 - from_table;
    }
    int32_t past_table = 0;
    for (int32_t v = 0; v < values; ++v) {
        const int64_t roll = std::min<int64_t>(1000000, 1 + int64_t(double(v) / QELM_RAND_MAX * 1000000.0));
        const double percent = roll / 10000.0;
        double sum = 0;
        bool found = false;
        for (const ORIGIN_SHARE& entry : *table) {
            sum += entry.share;
            if (sum >= percent) {
                shares[entry.nation_id] += from_table / values;
                found = true;
                break;
            }
        }
        if (!found) ++past_table;
    }
    if (past_table == 0) return shares;
    const double rest = from_table * past_table / values;
    if (kind == 4) {
        shares[top->nation_id] += rest;
        return shares;
    }
    // The fallback: the weighted pick for every value of its own draw.
    std::vector<int32_t> first_ids, second_ids;
    for (const ORIGIN_SHARE& entry : *table)
        first_ids.push_back(entry.nation_id);
    const bool with_second = kind == 2 || kind == 3;
    if (with_second)
        for (const ORIGIN_SHARE& entry : top->origin_draft)
            second_ids.push_back(entry.nation_id);
    for (int32_t v = 0; v < values; ++v) {
        force_next(v);
        int32_t nation =
            world.pick_weighted_nation(top->nation_id, &first_ids, with_second ? &second_ids : nullptr);
        if (nation == 0) nation = top->nation_id;
        shares[nation] += rest / values;
    }
    return shares;
}

CHI_SQUARE chi_square_against(const std::map<int32_t, int64_t>& counts,
                              const std::map<int32_t, double>& shares, int64_t total) {
    CHI_SQUARE result;
    if (total <= 0) return result;
    double pooled_expected = 0, pooled_observed = 0;
    int32_t categories = 0;
    for (const auto& [nation, share] : shares) {
        const double expected = share * double(total);
        const auto found = counts.find(nation);
        const double observed = found == counts.end() ? 0 : double(found->second);
        if (expected < 5) {
            pooled_expected += expected;
            pooled_observed += observed;
            continue;
        }
        result.statistic += (observed - expected) * (observed - expected) / expected;
        ++categories;
    }
    for (const auto& [nation, count] : counts)
        if (shares.find(nation) == shares.end()) pooled_observed += double(count);
    if (pooled_expected > 0) {
        result.statistic +=
            (pooled_observed - pooled_expected) * (pooled_observed - pooled_expected) / pooled_expected;
        ++categories;
    } else if (pooled_observed > 0) {
        result.statistic = INFINITY;
    }
    result.degrees = categories > 1 ? categories - 1 : 1;
    result.p = std::isinf(result.statistic) ? 0 : chi_square_p(result.statistic, result.degrees);
    return result;
}

double chi_square_p(double statistic, int32_t degrees) {
    return upper_gamma_q(degrees / 2.0, statistic / 2.0);
}
