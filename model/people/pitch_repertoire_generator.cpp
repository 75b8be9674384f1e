// The generator that gives a created or imported pitcher a plausible repertoire whose stuff
// approaches a target. The choice of pitches and their weights come from the player's stored
// seeds, so the same player always gets the same mix; only the power-arm chance and the
// special mix draw fresh random numbers.
#include <cstdlib>
#include <vector>

#include "number_text.h"
#include "player.h"
#include "random.h"

namespace {

constexpr int32_t standard_order[PITCH_COUNT] = {
    PITCH_FASTBALL, PITCH_SLIDER, PITCH_CURVEBALL, PITCH_CHANGEUP,     PITCH_SINKER,       PITCH_SPLITTER,
    PITCH_FORKBALL, PITCH_CUTTER, PITCH_SCREWBALL, PITCH_CIRCLECHANGE, PITCH_KNUCKLECURVE, PITCH_KNUCKLEBALL};

int64_t mod(int64_t x, int64_t n) {
    return n != 0 ? x % n : 0; // the remainder keeps the sign of x
}

} // namespace

std::vector<PITCH_ENTRY>& pitch_work_list() {
    // Lives for the whole run: rebuilt on each use, allocated once.
    static std::vector<PITCH_ENTRY> list = [] {
        std::vector<PITCH_ENTRY> reserved;
        reserved.reserve(PITCH_COUNT);
        return reserved;
    }();
    return list;
}

void fill_pitch_work_list(const uint8_t pitches[PITCH_COUNT]) {
    std::vector<PITCH_ENTRY>& list = pitch_work_list();
    list.clear();
    for (int32_t index : standard_order)
        if (pitches[index]) list.push_back({index + 1, double(pitches[index]), 0, 0});
}

bool write_pitch_work_list(uint8_t out[PITCH_COUNT]) {
    for (int32_t i = 0; i < PITCH_COUNT; ++i)
        out[i] = 0;
    bool saturated = true;
    for (const PITCH_ENTRY& entry : pitch_work_list()) {
        const int32_t value = round_to_int(entry.level * entry.weight);
        if (value <= 255) saturated = false;
        out[entry.code - 1] = uint8_t(value < 1 ? 1 : (value > 255 ? 255 : value));
    }
    return saturated;
}

void add_breaking_pitch(int64_t a, uint8_t pitches[PITCH_COUNT], int32_t ground_fly) {
    a = mod(a, 166);
    auto free = [pitches](int32_t index) { return pitches[index] == 0; };
    if ((a < ground_fly - 58 || ground_fly > 65) && free(PITCH_SINKER))
        pitches[PITCH_SINKER] = 1;
    else if (a < 85 && free(PITCH_SLIDER))
        pitches[PITCH_SLIDER] = 1;
    else if (a < 150 && free(PITCH_CURVEBALL))
        pitches[PITCH_CURVEBALL] = 1;
    else if (a < 162 && free(PITCH_SPLITTER))
        pitches[PITCH_SPLITTER] = 1;
    else if (a < 165 && free(PITCH_KNUCKLECURVE))
        pitches[PITCH_KNUCKLECURVE] = 1;
    else
        pitches[PITCH_SCREWBALL] = 1;
}

void add_offspeed_pitch(int64_t a, uint8_t pitches[PITCH_COUNT], int32_t ground_fly) {
    a = mod(a, 156);
    if (a < 20 && ground_fly > 50 && pitches[PITCH_SPLITTER] == 0)
        pitches[PITCH_SPLITTER] = 1;
    else if (a < 150 && pitches[PITCH_CHANGEUP] == 0)
        pitches[PITCH_CHANGEUP] = 1;
    else if (a < 153 && pitches[PITCH_FORKBALL] == 0)
        pitches[PITCH_FORKBALL] = 1;
    else
        pitches[PITCH_CIRCLECHANGE] = 1;
}

void PLAYER::generate_pitch_repertoire(uint8_t pitches[PITCH_COUNT], bool choose_pitches, int32_t for_role,
                                       bool high_stuff, bool special_mix, double target_stuff) {
    const int64_t s1 = random_seed_1, s2 = random_seed_2, s3 = random_seed_3;
    const int64_t birth_year = date_of_birth.get_year();
    const int64_t F = s1 + s3, H = s2 + s3, I = std::llabs(s3 - birth_year), L = std::llabs(s1 + s3 - s2),
                  P = std::llabs(s2 + s3 - s1), Q = std::llabs(s2 - s1), N = s2 + I,
                  R = std::llabs(birth_year - s3 + s1), T = std::llabs(birth_year - s3 + s2);
    const bool knuckle = !special_mix && mod(H, 321) == 1;

    if (fielding_experience[1] <= 50 && true_pitching_ratings_misc.stamina <= 10) {
        for (int32_t i = 0; i < PITCH_COUNT; ++i)
            pitches[i] = 0;
        pitches[PITCH_FASTBALL] = 1;
        return;
    }

    const int32_t judged_role = for_role != 0 ? for_role : role;
    bool special = special_mix;
    bool power_arm = false;
    if (choose_pitches) {
        for (int32_t i = 0; i < PITCH_COUNT; ++i)
            pitches[i] = 0;
        if (knuckle) true_pitching_ratings_misc.velocity = uint8_t(mod(s2, 3) + 2);
        const int32_t velocity = true_pitching_ratings_misc.velocity;
        const int32_t gf = true_pitching_ratings_misc.ground_fly;
        int32_t slots = 2;
        const int64_t u = mod(s3, 100);
        const int32_t r = 1 + int32_t(int64_t(qelm_rand()) * 100 / QELM_RAND_MAX);
        if (judged_role == 11) {
            slots = (u < 35 || knuckle || special) ? 3 : u < 85 ? 4 : u < 95 ? 5 : 6;
            power_arm = r <= 2 && !high_stuff && velocity >= 15;
        } else {
            slots = high_stuff ? 2 : u < 40 ? 3 : u < 55 ? 4 : 2;
            power_arm = r <= 20 && velocity >= 15;
        }

        if (knuckle)
            pitches[PITCH_KNUCKLEBALL] = 1;
        else if (mod(I, 13) < gf - 57 && velocity < 17)
            pitches[PITCH_SINKER] = 1;
        else if (mod(H, 5) == 1 && velocity < 17 && gf >= 50)
            pitches[PITCH_CUTTER] = 1;
        else if (power_arm)
            pitches[random_coin_flip() ? PITCH_CUTTER : PITCH_FASTBALL] = 1;
        else
            pitches[PITCH_FASTBALL] = 1;

        if (slots == 2) {
            if (!pitches[PITCH_CUTTER] && !pitches[PITCH_SINKER] &&
                (mod(F, 81) < 10 || (gf >= 60 && mod(F, 3) == 0) || gf >= 70)) {
                pitches[mod(H, 3) == 2 ? PITCH_SLIDER : PITCH_SPLITTER] = 1;
            } else {
                const int64_t a = mod(F, 81);
                if (a < 40)
                    pitches[PITCH_CURVEBALL] = 1;
                else if (a <= 41)
                    pitches[mod(H, 8) == 7   ? PITCH_SCREWBALL
                            : mod(H, 2) == 1 ? PITCH_KNUCKLECURVE
                                             : PITCH_FORKBALL] = 1;
                else if (a <= 54)
                    pitches[mod(H, 6) == 0 ? PITCH_CIRCLECHANGE : PITCH_CHANGEUP] = 1;
                else
                    pitches[PITCH_SLIDER] = 1;
            }
            special = false;
        } else if (special) {
            if (random_coin_flip())
                pitches[PITCH_CURVEBALL] = 1;
            else if (random_coin_flip())
                pitches[PITCH_SLIDER] = 1;
            else if (random_coin_flip())
                pitches[PITCH_SINKER] = 1;
            else if (random_coin_flip())
                pitches[PITCH_SPLITTER] = 1;
            else if (random_coin_flip())
                pitches[PITCH_KNUCKLECURVE] = 1;
            else
                pitches[random_1_to_n(10) == 1 ? PITCH_SCREWBALL : PITCH_FORKBALL] = 1;
            const int32_t pick = 1 + int32_t(int64_t(qelm_rand()) * 4 / QELM_RAND_MAX);
            if (pick != 1)
                pitches[PITCH_CHANGEUP] = 1;
            else if (!pitches[PITCH_CURVEBALL] && random_1_to_n(3) != 1)
                pitches[PITCH_CURVEBALL] = 1;
            else if (!pitches[PITCH_SPLITTER] && random_1_to_n(3) != 1)
                pitches[PITCH_SLIDER] = 1;
            else
                pitches[PITCH_CIRCLECHANGE] = 1;
        } else {
            if (pitches[PITCH_FASTBALL] && mod(R, 15) < 2)
                pitches[PITCH_CUTTER] = 1;
            else
                add_breaking_pitch(F, pitches, gf);
            add_offspeed_pitch(H, pitches, gf);
            if (slots >= 4) {
                if (mod(s3, 2) == 1)
                    add_breaking_pitch(I, pitches, gf);
                else
                    add_offspeed_pitch(I, pitches, gf);
            }
            if (slots >= 5) {
                if (mod(s3, 2) != 0)
                    add_offspeed_pitch(L, pitches, gf);
                else
                    add_breaking_pitch(L, pitches, gf);
            }
            if (slots == 6) {
                if (mod(F, 2) == 1)
                    add_breaking_pitch(P, pitches, gf);
                else
                    add_offspeed_pitch(P, pitches, gf);
            }
        }
    }

    fill_pitch_work_list(pitches);
    std::vector<PITCH_ENTRY>& list = pitch_work_list();
    const int32_t count = int32_t(list.size());
    if (count == 0) return;

    if (choose_pitches) {
        const int32_t velocity = true_pitching_ratings_misc.velocity;
        double t = 0;
        bool by_position = false;
        if (power_arm) {
            t = mod(F, 15) * 0.01 + 0.2;
        } else if ((velocity >= 10 && mod(s3, 22) < 2 * velocity - 20) || knuckle) {
            t = mod(F, 15) * 0.01 + 0.1;
        } else {
            const int64_t u = mod(s3, 76);
            if (u < 35 && velocity >= 8) {
                t = mod(F, 10) * 0.01 - 0.05;
            } else if (u < 55) {
                t = -0.05 - mod(F, 10) * 0.01;
            } else {
                t = mod(F, 15) * 0.01 + 0.1;
                by_position = true;
            }
        }
        const int64_t S[PITCH_COUNT] = {s3, F, H, I, L, P, s2, s1, Q, N, R, T};
        auto primary_weight = [&](int32_t j) { return mod(S[j], 200) * 0.001 - 0.1 + t + 1; };
        bool found = false;
        for (int32_t j = count - 1; j >= 0; --j) {
            PITCH_ENTRY& entry = list[size_t(j)];
            entry.weight = entry.level = 0;
            const int32_t index = entry.code - 1;
            const bool primary = by_position ? j == mod(P, count)
                                             : (index == PITCH_FASTBALL || index == PITCH_KNUCKLEBALL ||
                                                index == PITCH_CUTTER);
            if (primary) {
                entry.weight = primary_weight(j);
                found = true;
            }
        }
        if (by_position && !found) {
            const int32_t j = int32_t(std::llabs(mod(H, count)));
            list[size_t(j)].weight = primary_weight(j);
        }
        const bool many =
            special ||
            (count >= 3 && (judged_role > 11 || (mod(s2, 10 * count) < 25 && !(high_stuff && count == 3))));
        for (int32_t j = count - 1; j >= 0; --j) {
            PITCH_ENTRY& entry = list[size_t(j)];
            if (entry.weight != 0) continue;
            if (special) {
                entry.weight = entry.code - 1 == PITCH_CHANGEUP ? 0.15 : 1.0;
                continue;
            }
            const int64_t w = s1 + j;
            double o = 0;
            if (many && mod(w, count - 1) == 0)
                o = mod(S[j], 150) * 0.001 + 0.1;
            else if (mod(S[j], 19) == 1)
                o = t + 1;
            else if (mod(S[j], 19) == 9)
                o = 0.8 - t;
            else
                o = 1 - t;
            entry.weight = o + mod(S[j], 200) * 0.001 - 0.1;
            if (entry.weight <= 0) entry.weight = 0.05;
        }
    } else {
        int32_t total = 0;
        for (PITCH_ENTRY& entry : list) {
            if (entry.rating < 1) entry.rating = 1;
            total = int32_t(total + entry.rating);
        }
        for (PITCH_ENTRY& entry : list) {
            entry.weight = total > 0 ? 2 * entry.rating / total : 0;
            entry.level = 0;
        }
    }

    const int64_t d = personality_value_1;
    for (int32_t round = 0; round < 1000; ++round) {
        for (PITCH_ENTRY& entry : list) {
            entry.level += 0.5;
            if (special && entry.code - 1 == PITCH_CHANGEUP && entry.weight == 0.15) {
                const double reached = entry.level * entry.weight;
                if (reached > mod(d, 50) + 10 || (mod(s2, 17) < 14 && reached > mod(d, 20) + 10))
                    entry.level -= 0.5;
            }
        }
        const bool saturated = write_pitch_work_list(pitches);
        const int32_t stuff = stuff_from_pitches(pitches, false);
        if (stuff >= target_stuff || stuff >= 255 || saturated) break;
    }
}
