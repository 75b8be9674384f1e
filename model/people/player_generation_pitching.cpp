// A new player's pitching ratings: a season line per 550 batters drawn from percentile tables
// by role and quality type, corrected by realism rules and converted with the game's rate
// conversion into ratings, pitches, velocity and groundball tendency; his talent is the same
// line seen through the talent level's equivalencies.
#include <algorithm>
#include <cstddef>

#include "generation_draws.h"
#include "number_text.h"
#include "player.h"
#include "player_generation.h"
#include "random.h"

namespace {

using namespace generation_draws;

enum ROLE_ROW { STARTER = 0, RELIEVER = 1, CLOSER = 2 };

int32_t role_row(uint8_t role) {
    return role == ROLE_STARTER ? STARTER : role == ROLE_CLOSER ? CLOSER : RELIEVER;
}

int32_t strikeout_percentile(int32_t quality, bool starter) {
    switch (quality) {
    case 6:
        return starter ? 9700 + r(300) : 9000 + r(1000);
    case 5:
    case 7:
        return starter ? 9000 + r(900) : 7000 + r(3000);
    case 4:
        return starter ? 7000 + r(2500) : 7000 + r(2000);
    case 3:
        return starter ? 6000 + r(3000) : 5000 + r(3000);
    case 2:
        return 1500 + r(5000);
    case 1:
        return r(2500);
    default:
        return r(10000);
    }
}

// Walks and home runs share the percentile rule: a low percentile gives few.
int32_t low_percentile(int32_t quality, int32_t top6, int32_t top5, int32_t top4) {
    switch (quality) {
    case 6:
        return r(top6);
    case 5:
    case 7:
        return r(top5);
    case 4:
        return r(top4);
    case 3:
        return 1000 + r(4000);
    case 2:
        return 6000 + r(3000);
    case 1:
        return 8000 + r(2000);
    default:
        return r(10000);
    }
}

constexpr int32_t strikeout_starts[3][15] = {
    {127, 559, 1260, 2318, 3934, 5722, 7489, 8530, 9143, 9416, 9685, 9807, 9890, 9950, 9991},
    {145, 422, 970, 1756, 2885, 4163, 5447, 6681, 7539, 8336, 8939, 9288, 9570, 9697, 9951},
    {71, 141, 467, 932, 1374, 2095, 3235, 4398, 5305, 6375, 7166, 8050, 9500, 9901, 1 << 30},
};
constexpr int32_t walk_starts[3][14] = {
    {5, 50, 400, 1210, 2415, 4065, 5497, 6727, 7986, 9090, 9766, 9892, 9947, 1 << 30},
    {12, 134, 510, 1180, 2320, 3908, 5419, 6803, 7921, 8679, 9238, 9531, 9747, 1 << 30},
    {24, 71, 397, 1025, 2118, 3490, 5048, 6536, 7606, 8304, 9071, 9559, 9699, 9792},
};
constexpr int32_t home_run_starts[3][12] = {
    {30, 150, 800, 2377, 3603, 4930, 6240, 7600, 8477, 9228, 9572, 1 << 30},
    {30, 150, 800, 2000, 4961, 6095, 7191, 8071, 8774, 9206, 9444, 1 << 30},
    {100, 500, 1000, 2500, 4908, 6280, 7559, 8164, 8652, 9047, 9349, 9442},
};

struct PITCHING_LINE {
    double strikeouts = 0, walks = 0, home_runs = 0, hit_batsmen = 0, balks = 0, wild_pitches = 0;
};

int32_t hit_batsmen_of(int32_t p) {
    if (p < 1) return 1;
    if (p > 10000) return 10;
    static constexpr int32_t bounds[] = {1109, 2260, 3066, 4585, 6411, 7215, 7832, 8269, 9048};
    for (size_t i = 0; i < std::size(bounds); ++i)
        if (p < bounds[i]) return int32_t(i) + 1;
    return 10;
}

PITCHING_LINE draw_line(PLAYER& player, int32_t quality, bool pitching) {
    PITCHING_LINE l;
    const int32_t row = role_row(player.role);
    const bool starter = row == STARTER;
    const int32_t kp = strikeout_percentile(quality, starter);
    if (!pitching) {
        low_percentile(quality, 800, 1500, 3000);
        low_percentile(quality, 2000, 2500, 3000);
        l.strikeouts = 0;
        l.home_runs = 30 + r(5);
        l.walks = 140 + r(60);
        l.hit_batsmen = 15;
        l.wild_pitches = 15;
        l.balks = 30;
        player.true_pitching_ratings_pitches[PITCH_FASTBALL] = 1;
        return l;
    }
    const int32_t k_base = row == CLOSER ? 59 : 49;
    l.strikeouts = k_base + 10 * band_of(strikeout_starts[row], 15, kp) + r(10);
    const int32_t w = low_percentile(quality, 800, 1500, 3000);
    const int32_t w_base = row == CLOSER ? -1 : 6;
    l.walks = w_base + 7 * band_of(walk_starts[row], 14, w) + r(7);
    if (l.walks < 10) {
        l.walks = 10;
        if (!one_in(5)) l.walks += 10;
    } else if (l.walks <= 14 && !one_in(5)) {
        l.walks += 10;
    }
    const int32_t h = low_percentile(quality, 2000, 2500, 3000);
    const int32_t h_base = row == CLOSER ? 3 : 5;
    l.home_runs = h_base + 2 * band_of(home_run_starts[row], 12, h) + r(2);

    if (l.strikeouts < 150) l.strikeouts = round_to_int(l.strikeouts * 1.05);
    if (l.walks < 5) l.walks = 5;
    const double ratio = l.strikeouts / l.walks;
    if (ratio > 5) {
        if (!one_in(20)) l.walks = int32_t(l.strikeouts) / 5 + r(5);
    } else if (ratio > 4) {
        if (!one_in(5)) l.walks = int32_t(l.strikeouts) / 4 + r(5);
    }
    if (l.home_runs < 5) l.home_runs = 5;
    if (l.home_runs < 7 && coin()) l.home_runs = 7;
    if (l.home_runs < 9 && !one_in(20)) l.home_runs = 9;
    if (coin()) l.home_runs += 2;
    if (l.home_runs > 25 && !one_in(3)) l.home_runs = 25;
    if (l.strikeouts > 120 && l.home_runs > 15 && !one_in(30))
        l.home_runs = int32_t(l.home_runs - (l.strikeouts - 120) / 10);

    int32_t hb = hit_batsmen_of(w - r(500) + 1000);
    if (coin()) hb = int32_t(l.walks) / 10;
    if (!one_in(10)) hb += 3;
    if (hb > 2 && coin()) hb -= 1;
    if (hb > 8 && coin()) hb = 8;
    l.hit_batsmen = hb;
    l.balks = coin() ? r(2) - 1 : r(3) - 1;
    const int32_t wp = w - r(2000) + 4000;
    int32_t wild = wp < 4000 ? r(3) - 1 : wp < 8800 ? 2 + r(3) : wp < 9950 ? 4 + r(3) : 5 + r(3);
    if (wild > 3 && coin()) wild /= 2;
    if (coin()) wild += 1;
    if (wild > 5 && !one_in(10)) wild = 5;
    if (wild > 7) wild = 7;
    l.wild_pitches = wild;
    return l;
}

void scale_pitching_ratings(PITCHING_RATINGS& p, uint8_t pitches[PITCH_COUNT],
                            const double m[CREATION_MODIFIER_COUNT]) {
    auto scale = [](uint8_t& value, double factor) {
        value = uint8_t(std::clamp(round_to_int(value * factor), 1, 255));
    };
    for (int32_t i = 0; i < PITCH_COUNT; ++i)
        if (pitches[i]) scale(pitches[i], m[MODIFIER_STUFF]);
    scale(p.stuff, m[MODIFIER_STUFF]);
    scale(p.movement, m[MODIFIER_MOVEMENT]);
    scale(p.control, m[MODIFIER_CONTROL]);
}

// Ratings from a line; stuff comes from the pitches rebuilt around the strikeout rate.
void ratings_from_line(PLAYER& player, const PITCHING_RATES& line, PITCHING_RATINGS& out,
                       uint8_t pitches[PITCH_COUNT], const PLAYER_GENERATION& g) {
    pitching_ratings_from_rates(player.get_rate_conversion_view(), line, out, pitches);
    rebuild_pitches_to_stuff(player, &g, pitches, line.strikeouts);
    out.stuff = uint8_t(std::clamp(player.stuff_from_pitches(pitches, player.role != ROLE_STARTER), 1, 250));
}

void cap_pitching_ratings(PLAYER& player, PITCHING_RATINGS& p, const double eq[EQUIVALENCY_COUNT],
                          const PITCHING_RATINGS& caps, const PLAYER_GENERATION& g) {
    const int32_t stuff_cap = round_to_int(caps.stuff * eq[EQ_AVG]);
    const int32_t movement_cap = round_to_int(caps.movement * eq[EQ_HR]);
    const int32_t control_cap = round_to_int(caps.control * eq[EQ_BB]);
    if (p.movement > movement_cap) p.movement = uint8_t(std::max(0, movement_cap));
    if (p.control > control_cap) p.control = uint8_t(std::max(0, control_cap));
    if (p.stuff > stuff_cap) {
        p.stuff = uint8_t(std::max(0, stuff_cap));
        rebuild_pitches_to_stuff(player, &g, player.true_pitching_ratings_pitches, p.stuff);
    }
}

PITCHING_RATES to_rates(const PITCHING_LINE& l) {
    PITCHING_RATES rates;
    rates.at_bats = RATE_AT_BATS;
    rates.home_runs = l.home_runs;
    rates.walks = l.walks;
    rates.strikeouts = l.strikeouts;
    rates.hit_by_pitch = l.hit_batsmen;
    rates.balks = l.balks;
    rates.wild_pitches = l.wild_pitches;
    return rates;
}

void through_equivalencies(PITCHING_RATES& rates, const double eq[EQUIVALENCY_COUNT]) {
    if (eq[EQ_HR] != 0) rates.home_runs /= eq[EQ_HR];
    if (eq[EQ_BB] != 0) rates.walks /= eq[EQ_BB];
    rates.strikeouts *= eq[EQ_K];
    if (eq[EQ_HP] != 0) rates.hit_by_pitch /= eq[EQ_HP];
}

} // namespace

void rebuild_pitches_to_stuff(PLAYER& player, const PLAYER_GENERATION* g, uint8_t pitches[PITCH_COUNT],
                              double stuff) {
    const uint8_t kept_position = player.position;
    if (g && g->two_way && player.position != 1) player.position = 1;
    player.generate_pitch_repertoire(pitches, false, 0, false, false, stuff);
    player.position = kept_position;
}

void recompute_stuff_from_pitches(PLAYER& player) {
    player.derive_true_stuff();
}

void generate_pitching_ratings(PLAYER& player, const PLAYER_GENERATION& g, bool amateur) {
    const bool pitching = g.is_pitcher(player);
    PITCHING_LINE l = draw_line(player, g.quality, pitching);
    if (!one_in(4) && !g.top_prospect) l.strikeouts *= 0.9;
    if (player.role != ROLE_STARTER && coin() && l.strikeouts > 100) l.strikeouts *= 0.7;
    if (pitching && player.role == ROLE_STARTER && l.strikeouts > 170 && coin()) l.strikeouts = 160 + r(10);
    l.walks *= 0.92;
    l.home_runs *= 1.1;
    l.hit_batsmen *= 0.85;

    PITCHING_MISC_RATINGS& misc = player.true_pitching_ratings_misc;
    const double m = std::clamp(g.modifiers[MODIFIER_MOVEMENT], 0.8, 1.2);
    misc.ground_fly = uint8_t(
        std::clamp(tendency_from_ratio(player.get_rate_conversion_view(), l.home_runs / m, 18), 0, 255));
    int32_t velocity =
        grade_from_stat(player.get_rate_conversion_view(), l.strikeouts * g.modifiers[MODIFIER_STUFF]);
    if (player.role != ROLE_STARTER && velocity < 17) ++velocity;
    misc.velocity = uint8_t(std::clamp(velocity, 0, 255));

    bool plain = false;
    if (amateur) {
        const int32_t seed = player.random_seed_3 % 100;
        if (seed < 20 || (seed < 60 && !player.college)) {
            switch (g.quality) {
            case 4:
                plain = coin();
                break;
            case 5:
                plain = one_in(3);
                break;
            case 6:
                plain = false;
                break;
            default:
                plain = true;
                break;
            }
        }
    }
    const uint8_t kept_position = player.position;
    if (g.two_way && player.position != 1) player.position = 1;
    player.generate_pitch_repertoire(player.true_pitching_ratings_pitches, true, player.role,
                                     l.strikeouts > 140 || player.role == ROLE_STARTER, plain, l.strikeouts);
    player.position = kept_position;
    std::copy(player.true_pitching_ratings_pitches, player.true_pitching_ratings_pitches + PITCH_COUNT,
              player.true_pitching_ratings_pitches_talent);

    PITCHING_RATES current = to_rates(l);
    ratings_from_line(player, current, player.true_pitching_ratings_overall,
                      player.true_pitching_ratings_pitches, g);
    scale_pitching_ratings(player.true_pitching_ratings_overall, player.true_pitching_ratings_pitches,
                           g.modifiers);

    PITCHING_RATES talent;
    pitching_rates_from_ratings(player.get_rate_conversion_view(), talent,
                                player.true_pitching_ratings_overall, RATE_AT_BATS, false, false, 0.298);
    through_equivalencies(talent, g.talent_eq);
    ratings_from_line(player, talent, player.true_pitching_ratings_talent,
                      player.true_pitching_ratings_pitches_talent, g);

    through_equivalencies(current, g.current_eq);
    ratings_from_line(player, current, player.true_pitching_ratings_overall,
                      player.true_pitching_ratings_pitches, g);
    scale_pitching_ratings(player.true_pitching_ratings_overall, player.true_pitching_ratings_pitches,
                           g.modifiers);
    cap_pitching_ratings(player, player.true_pitching_ratings_overall, g.current_eq, g.pitching_caps, g);

    if (player.age < 21 && (player.age < 19 || !one_in(3)) && player.age + misc.velocity > 22)
        misc.velocity = uint8_t(player.age + misc.velocity - 21);
}
