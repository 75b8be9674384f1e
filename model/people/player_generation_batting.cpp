// A new player's batting ratings: a plausible season line of 550 at-bats drawn from percentile
// tables by batting position and quality type, corrected by realism rules, converted to ratings
// with the game's own rate conversion, and seen through the league's equivalencies for his
// talent and his current level.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "generation_draws.h"
#include "number_text.h"
#include "player.h"
#include "player_generation.h"
#include "random.h"

namespace {

using namespace generation_draws;

// Band starts 1..15 of each position 2..9 (C, 1B, 2B, 3B, SS, LF, CF, RF).
constexpr int32_t average_starts[8][15] = {
    {856, 1556, 2551, 3531, 4822, 6035, 7186, 8088, 8881, 9254, 9612, 9736, 9860, 9938, 10000},
    {301, 569, 884, 1499, 2272, 3345, 4575, 5916, 6910, 7856, 8724, 9181, 9607, 9875, 10000},
    {337, 875, 1329, 1984, 3194, 4438, 5665, 6976, 8001, 8707, 9278, 9631, 9849, 9967, 10000},
    {487, 889, 1542, 2195, 3435, 4641, 5897, 7103, 8091, 8912, 9431, 9649, 9850, 9951, 10000},
    {515, 1157, 1818, 2515, 3965, 5415, 6809, 7763, 8552, 9158, 9543, 9708, 9873, 9928, 10000},
    {358, 777, 1196, 1957, 3091, 4069, 5094, 6352, 7299, 8339, 9146, 9534, 9751, 9906, 9999},
    {333, 665, 1067, 1626, 2762, 4178, 5454, 6608, 7657, 8619, 9248, 9615, 9877, 9912, 9999},
    {420, 653, 979, 1599, 2638, 3801, 5088, 6266, 7243, 8096, 8918, 9445, 9693, 9786, 10000},
};
// Second base has no bands 13 and 14: band 12 runs to 9999, and 10000 is band 15.
constexpr int32_t no_band = 1 << 30;
constexpr int32_t home_run_starts[8][15] = {
    {390, 1354, 2489, 3904, 5210, 6454, 7512, 8119, 8632, 9067, 9394, 9627, 9783, 9892, 10000},
    {48, 253, 758, 1468, 2336, 3377, 4592, 5822, 6690, 7337, 8047, 8631, 9136, 9420, 10000},
    {976, 3094, 5077, 6539, 7665, 8539, 9110, 9429, 9664, 9748, 9866, 9984, no_band, no_band, 10000},
    {152, 1090, 1928, 3050, 4038, 5160, 6232, 7354, 8058, 8778, 9214, 9532, 9817, 9851, 10000},
    {1267, 3432, 5120, 6606, 7689, 8625, 9047, 9377, 9579, 9689, 9762, 9872, 9909, 9927, 10000},
    {312, 1182, 1958, 2905, 3945, 5079, 5949, 7005, 7657, 8309, 8635, 8977, 9272, 9520, 10000},
    {753, 2117, 3376, 4495, 5701, 6575, 7606, 8165, 8602, 9022, 9354, 9564, 9686, 9791, 10000},
    {156, 745, 1396, 2109, 2853, 3752, 4977, 5969, 7163, 7892, 8466, 9040, 9381, 9521, 10000},
};
constexpr int32_t double_starts[8][15] = {
    {94, 281, 701, 1152, 2163, 3578, 5024, 6408, 7761, 8585, 9145, 9565, 9829, 9907, 10000},
    {96, 159, 285, 585, 1247, 2241, 3424, 4828, 6169, 7557, 8693, 9214, 9593, 9767, 10000},
    {51, 253, 371, 774, 1598, 2774, 4135, 5513, 6975, 7983, 8739, 9344, 9697, 9848, 9999},
    {18, 102, 370, 839, 1425, 2531, 3905, 5630, 7121, 8294, 9115, 9417, 9719, 9836, 10000},
    {129, 257, 587, 1064, 1981, 3174, 4550, 6110, 7468, 8477, 9211, 9670, 9762, 9890, 10000},
    {63, 125, 296, 871, 1554, 2470, 3836, 5156, 6414, 7656, 8541, 9116, 9535, 9737, 10000},
    {36, 88, 298, 735, 1364, 2326, 3987, 5246, 6819, 8008, 8882, 9511, 9721, 9826, 10000},
    {17, 110, 265, 699, 1211, 2281, 3413, 4979, 6204, 7661, 8591, 9227, 9522, 9879, 10000},
};
constexpr int32_t walk_starts[] = {3, 200, 1925, 3631, 5391, 6851, 7954, 8791, 9318, 9607, 9779, 9867, 9929};
constexpr int32_t strikeout_starts[] = {32, 137, 416, 871, 1620, 2537, 3712, 5016, 6160, 7157, 8006, 8607};

// The one-table walks and strikeouts: bands of ten from `first_base`; exactly 10000 is the top
// band, and a percentile above it the band below.
template <size_t N>
int32_t one_table_value(const int32_t (&starts)[N], int32_t first_base, int32_t p) {
    if (p > 10000) return 139 + r(10);
    if (p == 10000) return 149 + r(10);
    return first_base + 10 * band_of(starts, N, p) + r(10);
}

int32_t average_percentile(int32_t quality) {
    switch (quality) {
    case 1:
        return r(3000);
    case 2:
        return 3000 + r(3000);
    case 3:
        return 6000 + r(3000);
    case 4:
        return 8000 + r(2000);
    case 5:
    case 7:
        return 9500 + r(500);
    case 6:
        return 9800 + r(200);
    default:
        return r(10000);
    }
}

int32_t home_run_percentile(int32_t quality, double average) {
    switch (quality) {
    case 2:
        return 3000 + r(3000);
    case 3:
        return 6000 + r(3000);
    case 4:
        return 8000 + r(2000);
    case 5:
        return 9500 + r(500);
    case 6:
        return 9800 + r(200);
    default:
        break;
    }
    const int32_t n = quality == 1 ? 3000 : quality == 7 ? 6000 : 10000;
    const int32_t p = r(n);
    return average < 0.240 ? 3000 + r(3000) : p;
}

struct LINE {
    double avg = 0;
    double doubles = 0, home_runs = 0, walks = 0, strikeouts = 0, hit_by_pitch = 0;
};

void pitcher_line(LINE& l) {
    l.avg = one_in(10) ? (25 + r(75)) / 1000.0 : (100 + r(80)) / 1000.0;
    if (one_in(3))
        l.avg += (30 + r(50)) / 1000.0;
    else if (one_in(10))
        l.avg += (30 + r(50)) / 1000.0;
    else if (coin())
        l.avg += 0.05;
    if (l.avg > 0.260 && !one_in(5)) l.avg = (180 + r(80)) / 1000.0;
    l.doubles = 12 + r(10);
    l.home_runs = r(3) - 1;
    if (one_in(5)) l.home_runs += r(5);
    l.walks = 10 + r(10);
    if (one_in(5)) l.walks += r(30);
    l.strikeouts = int32_t(200 - (l.avg - 0.1) * 600 + r(10));
    l.hit_by_pitch = r(3);
}

int32_t redraw_near(int32_t center, int32_t below, int32_t above) {
    const int32_t lo = std::max(0, center - below), hi = std::min(center + above, 9999);
    return lo + r(hi - lo);
}

void position_line(LINE& l, int32_t position, int32_t quality) {
    const int32_t row = position - 2;
    const int32_t a = average_percentile(quality);
    l.avg = (199 + 10 * band_of(average_starts[row], 15, a) + r(10)) / 1000.0;
    const int32_t h = home_run_percentile(quality, l.avg);
    l.home_runs = 3 * band_of(home_run_starts[row], 15, h) - 1 + r(3);

    qelm_rand();
    int32_t d = quality >= 5 ? 7000 + r(3000) : quality == 1 ? r(3000) : r(10000);
    if ((d < h - 2000 || d > h + 2000) && !one_in(5)) {
        const int32_t lo = std::max(0, h - 2000), hi = std::min(h + 2000, 9999);
        d = lo + r(hi - lo);
    }
    if (d < a - 1500 && !one_in(50)) {
        const int32_t lo = std::max(0, a - 1500), hi = std::min(a - 500, 9999);
        d = lo + r(hi - lo);
    }
    int32_t doubles = 3 * band_of(double_starts[row], 15, d) + 9 + r(3);
    if (doubles < 19) doubles = 19;
    if (doubles < 26 && !one_in(20)) doubles = 26;
    l.doubles = std::min(doubles, 48);

    int32_t w = quality == 7 ? a - r(2000) + 1000 : h / 2 - r(2000) + 1000;
    if (coin() && (w < h - 2000 || w > h + 2000) && !one_in(10)) w = redraw_near(h, 2000, 2000);
    l.walks = one_table_value(walk_starts, 9, w);
    if (l.home_runs > 30 && !one_in(4) && l.walks < 80) l.walks += 25;

    int32_t k = a < 8000 ? a - r(5000) + 2500 : 11000 - r(3000);
    k = std::clamp(k, 1, 9999);
    k = 10000 - k;
    if (l.home_runs > 18 && !one_in(10)) k += int32_t((l.home_runs - 18) * 250);
    if (l.home_runs < 18 && !one_in(3)) k += int32_t((l.home_runs - 18) * 180);
    if (l.walks > 55 && !one_in(3) && k < 7000) k += int32_t((l.walks - 55) * 100);
    if (l.walks < 55 && !one_in(3)) k += int32_t((l.walks - 55) * 40);
    int32_t strikeouts = one_table_value(strikeout_starts, 19, k);
    if (strikeouts < 130) strikeouts = round_to_int(strikeouts * 1.1);
    l.strikeouts = strikeouts;

    static constexpr int32_t hbp_bounds[] = {1109, 2260, 4566, 5585, 6411, 7215, 7832,
                                             8269, 8648, 8931, 9165, 9317, 9459, 10000};
    const int32_t p = r(10000);
    int32_t hbp = 15;
    for (size_t i = 0; i < std::size(hbp_bounds); ++i)
        if (p < hbp_bounds[i]) {
            hbp = int32_t(i) + 1;
            break;
        }
    if (coin()) hbp += 2;
    l.hit_by_pitch = hbp;
}

double babip_of(const BATTING_RATES& line) {
    BATTING_RATES copy = line;
    copy.compute_babip();
    return copy.babip;
}

// The fixed series of corrections that keep a drawn line believable.
void realism_rules(BATTING_RATES& c, const PLAYER& player, bool pitcher, int32_t quality) {
    const int32_t age = player.age;
    if (player.bats == 3) {
        if (coin()) c.avg -= 0.022;
        if (coin()) c.home_runs *= 0.9;
    } else if (player.bats == 2) {
        if (coin()) c.avg += 0.005;
    }
    if (!pitcher) c.strikeouts *= 0.9;
    if (c.strikeouts < 40 && !one_in(20)) c.strikeouts = 40 + r(5);
    if (!one_in(6) && c.walks > 40) c.walks *= 0.75;
    if (age > 25 && coin()) c.walks += age - 25;
    if (c.home_runs < 18 && !one_in(3)) {
        c.home_runs *= 0.75;
    } else if (age <= 26 || one_in(3)) {
        c.home_runs *= 0.85;
    }
    if (c.home_runs > 20 && !one_in(3))
        c.hit_by_pitch += (c.home_runs - 20) * 0.2;
    else
        c.hit_by_pitch *= 0.9;
    if (age < 24 && !one_in(4)) c.walks *= 1 - (24 - age) * 0.07;
    const int32_t speed = player.running_ratings.speed;
    if (!pitcher && c.doubles + c.triples < 25 && speed > 100 && c.home_runs >= 18)
        c.doubles = (speed - 10 + r(20)) / 3.5;
    if (!one_in(20) && quality < 6) c.avg *= 0.9;
    c.avg *= 0.99;
    if (c.avg > 0.330 && !one_in(20)) c.avg -= 0.02;
    if (c.doubles > 20 && !one_in(10)) c.doubles *= 0.87;
    c.hits = c.avg * 550;
    if (!pitcher) {
        if (coin()) {
            if (c.strikeouts < 100)
                c.strikeouts = (c.strikeouts + 100) / 2 * 1.1;
            else if (c.strikeouts <= 110)
                c.strikeouts *= 1.1;
            else
                c.strikeouts = (c.strikeouts + 110) / 2 * 1.1;
        }
        const double ratio = c.strikeouts > 0 ? c.walks / c.strikeouts : 99;
        if (ratio > 1.5 || (ratio > 1.3 && !one_in(20))) c.strikeouts = c.walks / 1.3 + r(3);
        if (c.strikeouts > 0 && c.walks / c.strikeouts < 0.4 && !one_in(100))
            c.walks = 0.4 * c.strikeouts + r(3);
        if ((c.home_runs > 0 ? c.strikeouts / c.home_runs : 99) < 1.5 && !one_in(20))
            c.strikeouts = 1.5 * c.home_runs + r(10);
        if (c.strikeouts > 0 && c.home_runs / c.strikeouts > 0.6 && !one_in(100)) c.strikeouts *= 1.5;
    }
    if (babip_of(c) > 0.320) c.strikeouts *= 0.7;
    double babip = babip_of(c);
    if (babip < 0.270) c.strikeouts += (0.28 - babip) * 750 + r(5);
    if (babip_of(c) > 0.330) c.strikeouts *= 0.7;
    if (c.strikeouts > 55) c.strikeouts *= 0.9;
    babip = babip_of(c);
    if (babip > 0.300 && c.doubles < 35) c.doubles += (babip - 0.3) * 100;
    if (babip < 0.300 && c.doubles > 20) c.doubles -= (0.3 - babip) * 100;
    if (!one_in(10)) c.doubles *= 0.96;
    c.compute_babip();
}

void adjust_speed_for_power(PLAYER& player) {
    RUNNING_RATINGS& run = player.running_ratings;
    const int32_t power = player.true_batting_ratings_overall.power;
    if (run.speed <= 120 || power <= 130 || one_in(5)) return;
    if (player.position == 8 || player.position == 6 || player.position == 4) return;
    run.speed = uint8_t(std::clamp(120 - power / 2, 5, 200));
    if (run.stealing > run.speed + 40) run.stealing = uint8_t(std::min(255, run.speed + 40));
    const int32_t range = std::min(255, run.speed + 50);
    if (player.position == 7) player.true_fielding_ratings.outfield_range = uint8_t(range);
    if (player.position == 9 && player.true_fielding_ratings.outfield_range > range)
        player.true_fielding_ratings.outfield_range = uint8_t(range);
}

} // namespace

void scale_batting_ratings(BATTING_RATINGS& b, const double m[CREATION_MODIFIER_COUNT]) {
    auto scale = [](auto& value, double factor) {
        value = decltype(+value)(std::clamp(round_to_int(value * factor), 1, 255));
    };
    scale(b.contact, m[MODIFIER_CONTACT]);
    scale(b.babip, m[MODIFIER_CONTACT]);
    scale(b.gap, m[MODIFIER_GAP]);
    scale(b.power, m[MODIFIER_POWER]);
    scale(b.eye, m[MODIFIER_EYE]);
    scale(b.strikeouts, m[MODIFIER_STRIKEOUTS]);
}

void scale_rate_line(BATTING_RATES& line, const double eq[EQUIVALENCY_COUNT]) {
    line.avg *= eq[EQ_AVG];
    line.hits *= eq[EQ_AVG];
    line.babip *= eq[EQ_AVG];
    line.doubles *= eq[EQ_EB];
    line.triples *= eq[EQ_EB];
    line.home_runs *= eq[EQ_HR];
    line.walks *= eq[EQ_BB];
    if (eq[EQ_K] != 0) line.strikeouts /= eq[EQ_K];
    line.hit_by_pitch *= eq[EQ_HP];
}

void cap_batting_ratings(BATTING_RATINGS& b, const double eq[EQUIVALENCY_COUNT],
                         const BATTING_RATINGS& caps) {
    auto cap = [](auto& value, int32_t limit) {
        if (value > limit) value = decltype(+value)(limit);
    };
    cap(b.contact, round_to_int(caps.contact * eq[EQ_AVG]));
    cap(b.babip, round_to_int(caps.babip * eq[EQ_AVG]));
    cap(b.gap, round_to_int(caps.gap * eq[EQ_EB]));
    cap(b.power, round_to_int(caps.power * eq[EQ_HR]));
    cap(b.eye, round_to_int(caps.eye * eq[EQ_BB]));
    cap(b.strikeouts, round_to_int(caps.strikeouts * eq[EQ_K]));
}

void generate_batting_ratings(PLAYER& player, PLAYER_GENERATION& g) {
    const int32_t at = g.batting_position(player);
    const bool pitcher = at == 1;
    LINE l;
    if (pitcher)
        pitcher_line(l);
    else if (at >= 2 && at <= 9)
        position_line(l, at, g.quality);

    BATTING_RATES current;
    current.avg = l.avg;
    current.doubles = l.doubles;
    current.home_runs = l.home_runs;
    current.walks = l.walks;
    current.strikeouts = l.strikeouts;
    current.hit_by_pitch = l.hit_by_pitch;
    current.at_bats = RATE_AT_BATS;
    realism_rules(current, player, pitcher, g.quality);
    g.drawn_line = current;

    BATTING_RATES first = current;
    ratings_from_batting_rates(first, player.true_batting_ratings_overall);
    adjust_speed_for_power(player);
    const int32_t speed = player.running_ratings.speed;
    if ((g.quality == 7 && coin()) || (speed > 120 && one_in(10)) || (speed > 150 && one_in(5)))
        player.triples_ratio = 0.25 + r(20) / 1000.0;

    scale_batting_ratings(player.true_batting_ratings_overall, g.modifiers);
    BATTING_RATINGS copy = player.true_batting_ratings_overall;
    BATTING_RATES talent;
    batting_rates_from_ratings(player.get_rate_conversion_view(), talent, copy, RATE_AT_BATS, false);
    scale_rate_line(talent, g.talent_eq);
    ratings_from_batting_rates(talent, player.true_batting_ratings_talent);

    scale_rate_line(current, g.current_eq);
    ratings_from_batting_rates(current, player.true_batting_ratings_overall);
    scale_batting_ratings(player.true_batting_ratings_overall, g.modifiers);
    cap_batting_ratings(player.true_batting_ratings_overall, g.current_eq, g.batting_caps);
}
