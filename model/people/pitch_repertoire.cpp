// A pitcher's repertoire: the stuff rating his pitches and velocity add up to, the platoon
// factor of the mix, counts and averages, the favoured secondary pitch and the pitch list text.
#include <algorithm>

#include "number_text.h"
#include "player.h"

namespace {

struct PITCH_KIND {
    const char* text;
    double platoon_weight;
    double velocity_share; // stuff blend: share of 10 x velocity, the rest from the boosted rating
};

// In pitch-array order.
constexpr PITCH_KIND pitch_kinds[PITCH_COUNT] = {
    {"fastball", 1.075, 0.6}, {"slider", 1.4, 0.3},        {"curveball", 1.1, 0.2},
    {"screwball", 0.7, 0.2},  {"forkball", 1.0, 0.2},      {"change up", 0.95, 0.0},
    {"sinker", 1.3, 0.5},     {"splitter", 1.0, 0.4},      {"knuckleball", 0.98, 0.0},
    {"cutter", 0.85, 0.5},    {"circle change", 0.9, 0.0}, {"knucklecurve", 1.2, 0.2},
};

constexpr int32_t standard_order[PITCH_COUNT] = {
    PITCH_FASTBALL, PITCH_SLIDER, PITCH_CURVEBALL, PITCH_CHANGEUP,     PITCH_SINKER,       PITCH_SPLITTER,
    PITCH_FORKBALL, PITCH_CUTTER, PITCH_SCREWBALL, PITCH_CIRCLECHANGE, PITCH_KNUCKLECURVE, PITCH_KNUCKLEBALL};

// The present pitches in the standard order, sorted by rating, highest first.
int32_t sorted_present_pitches(const uint8_t pitches[PITCH_COUNT], int32_t out[PITCH_COUNT]) {
    int32_t count = 0;
    for (int32_t code : standard_order)
        if (pitches[code]) out[count++] = code;
    std::stable_sort(out, out + count, [pitches](int32_t a, int32_t b) { return pitches[a] > pitches[b]; });
    return count;
}

double boosted(double t) {
    if (t > 200) return t + (t - 200) * 2.5 + 50;
    if (t > 180) return t + (t - 180) * 1.5 + 20;
    if (t > 160) return t + (t - 160);
    return t;
}

int32_t positive_mod(int32_t x, int32_t n) {
    return x % n; // the remainder keeps the sign of x, as the seeds' rules expect
}

} // namespace

int32_t PLAYER::stuff_from_pitches(const uint8_t pitches[PITCH_COUNT], bool reliever) const {
    static constexpr double starter_weights[] = {1.0, 0.8, 0.4, 0.2, 0.15};
    static constexpr double reliever_weights[] = {1.0, 0.9, 0.1, 0.1};
    int32_t order[PITCH_COUNT];
    int32_t present = sorted_present_pitches(pitches, order);
    const int32_t e = true_pitching_ratings_misc.velocity + (reliever ? 1 : 0);
    const double base = reliever ? 0.46 : 0.38;
    const double v = 10.0 * e;
    double sum = 0;
    int32_t counted = 0;
    bool knuckle_mix = false;
    for (int32_t i = 0; i < present; ++i) {
        if (reliever && i >= 4) break;
        double position_weight = reliever ? reliever_weights[i] : (i < 5 ? starter_weights[i] : 0.1);
        const PITCH_KIND& kind = pitch_kinds[order[i]];
        double t = boosted(pitches[order[i]]);
        sum += position_weight * base * (kind.velocity_share * v + (1 - kind.velocity_share) * t);
        if (order[i] == PITCH_KNUCKLEBALL) knuckle_mix = true;
        ++counted;
    }
    double g = 0;
    if (counted == 1)
        g = 0.7;
    else if (counted == 2 || (reliever && counted >= 2))
        g = 1.0;
    else if (counted == 3)
        g = 1.02;
    else if (counted == 4)
        g = 1.04;
    else if (counted == 5)
        g = 1.05;
    else if (counted > 5)
        g = 1.06;
    if (knuckle_mix && counted <= 1) g = 1.0;
    if (e <= 5 && !knuckle_mix) g -= (6 - e) * 0.1;
    if (e > 15) g += (e - 15) * 0.05;
    int32_t result = round_to_int(sum * g);
    return result < 1 ? 1 : (result > 255 ? 255 : result);
}

double PLAYER::get_platoon_factor() const {
    double sum = 0, weighted = 0;
    for (int32_t i = 0; i < PITCH_COUNT; ++i) {
        sum += true_pitching_ratings_pitches[i];
        weighted += true_pitching_ratings_pitches[i] * pitch_kinds[i].platoon_weight;
    }
    if (sum == 0) return 1.0;
    double factor = weighted / sum;
    return throws == 2 ? 1.0 / factor : factor;
}

int32_t PLAYER::count_pitches(bool potential) const {
    const uint8_t* pitches = potential ? true_pitching_ratings_pitches_talent : true_pitching_ratings_pitches;
    return int32_t(std::count_if(pitches, pitches + PITCH_COUNT, [](uint8_t r) { return r != 0; }));
}

int32_t PLAYER::average_pitch_rating(bool initial_potential) const {
    const uint8_t* pitches =
        initial_potential ? initial_pitching_ratings_pitches_talent : true_pitching_ratings_pitches;
    int32_t sum = 0, present = 0;
    for (int32_t i = 0; i < PITCH_COUNT; ++i)
        if (pitches[i]) {
            sum += pitches[i];
            ++present;
        }
    return present ? round_to_int(double(sum) / present) : 0;
}

uint8_t* PLAYER::get_favoured_pitch() {
    uint8_t* p = true_pitching_ratings_pitches;
    const bool changeup = p[PITCH_CHANGEUP] != 0, circle = p[PITCH_CIRCLECHANGE] != 0;
    if ((changeup || circle) && positive_mod(pitch_seed, 104) > 30) {
        if (changeup && circle)
            return positive_mod(random_seed_2, 2) == 1 ? &p[PITCH_CIRCLECHANGE] : &p[PITCH_CHANGEUP];
        return changeup ? &p[PITCH_CHANGEUP] : &p[PITCH_CIRCLECHANGE];
    }
    static constexpr int32_t candidates[] = {PITCH_CURVEBALL,    PITCH_SLIDER,   PITCH_SCREWBALL,
                                             PITCH_SPLITTER,     PITCH_SINKER,   PITCH_CUTTER,
                                             PITCH_KNUCKLECURVE, PITCH_CHANGEUP, PITCH_CIRCLECHANGE};
    int32_t found[9];
    int32_t count = 0;
    for (int32_t code : candidates)
        if (p[code]) found[count++] = code;
    if (count == 0) return nullptr;
    int32_t index = positive_mod(pitch_seed, count);
    if (index < 0) index = -index; // a negative seed still names one of the candidates
    return &p[found[index]];
}

QELM_STRING PLAYER::get_pitch_list_text(bool best_only) const {
    int32_t order[PITCH_COUNT];
    int32_t present = sorted_present_pitches(true_pitching_ratings_pitches, order);
    QELM_STRING text;
    if (present == 0) return text;
    if (best_only) {
        text = pitch_kinds[order[0]].text;
        return text;
    }
    for (int32_t i = 0; i < present; ++i) {
        if (i > 0) text.append(i == present - 1 ? " and " : ", ");
        text.append(pitch_kinds[order[i]].text);
    }
    return text;
}
