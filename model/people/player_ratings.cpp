// The player's split ratios and the true overall ratings built from his true splits.
#include "number_text.h"
#include "player.h"

namespace {

constexpr double platoon_weights[PITCH_COUNT] = {1.075, 1.4, 1.1,  0.7,  1.0, 0.95,
                                                 1.3,   1.0, 0.98, 0.85, 0.9, 1.2};

uint8_t clamp_rating(double value) {
    int32_t rounded = round_to_int(value);
    return uint8_t(rounded < 1 ? 1 : (rounded > 255 ? 255 : rounded));
}

void ratio_of(double& ratio, double vsr, double vsl, double divisor) {
    if (vsl != 0) ratio = vsr / vsl / divisor;
}

} // namespace

RATE_CONVERSION_PLAYER PLAYER::get_rate_conversion_view() const {
    const PLAYER& player = *this;
    RATE_CONVERSION_PLAYER view;
    view.ground_fly = player.true_pitching_ratings_misc.ground_fly;
    view.throws = player.throws;
    view.position = player.position;
    view.height = player.height;
    view.speed = player.running_ratings.speed;
    view.triples_ratio = player.triples_ratio;
    view.fastball = player.true_pitching_ratings_pitches[PITCH_FASTBALL];
    view.knuckleball = player.true_pitching_ratings_pitches[PITCH_KNUCKLEBALL];
    view.historical_season = player.historical_season;
    view.random_seed_1 = player.random_seed_1;
    view.random_seed_2 = player.random_seed_2;
    view.random_seed_3 = player.random_seed_3;
    return view;
}

namespace {

bool same_ratings(const BATTING_RATINGS& a, const BATTING_RATINGS& b) {
    return a.contact == b.contact && a.gap == b.gap && a.power == b.power && a.eye == b.eye &&
           a.strikeouts == b.strikeouts && a.babip == b.babip && a.hp == b.hp;
}

// A round trip through the season rates fills a missing BABIP and normalises the set. A set on
// the rating scale comes back unchanged from a second trip; one holding a rating below it (the
// zeros of a blank player) is clamped onto the scale by the first trip, and the clamped values
// move the contact rating once more. The trips repeat until the set holds, so that a player
// settles on his first load and writes the same bytes after every later one.
void normalise(const RATE_CONVERSION_PLAYER& view, BATTING_RATINGS& set) {
    for (int32_t trip = 0; trip < 4; ++trip) {
        const BATTING_RATINGS before = set;
        BATTING_RATES rates;
        batting_rates_from_ratings(view, rates, set, RATE_AT_BATS, false);
        ratings_from_batting_rates(rates, set);
        if (same_ratings(before, set)) return;
    }
}

} // namespace

int32_t PLAYER::compute_split_ratios(bool ignore_platoon) {
    const double x = ignore_platoon ? 1.0 : platoon_factor();
    const PITCHING_RATINGS& pr = true_pitching_ratings_vsr;
    const PITCHING_RATINGS& pl = true_pitching_ratings_vsl;
    const BATTING_RATINGS& br = true_batting_ratings_vsr;
    const BATTING_RATINGS& bl = true_batting_ratings_vsl;
    int32_t last = 0;
    auto pair = [&last](double& ratio, double vsr, double vsl, double divisor) {
        ratio_of(ratio, vsr, vsl, divisor);
        if (vsl != 0) last = int32_t(vsl);
    };
    pair(split_ratio_stuff, pr.stuff, pl.stuff, x);
    pair(split_ratio_movement, pr.movement, pl.movement, x);
    pair(split_ratio_control, pr.control, pl.control, (x + 2) / 3);
    pair(split_ratio_contact, br.contact, bl.contact, 1);
    pair(split_ratio_babip, br.babip, bl.babip, 1);
    pair(split_ratio_strikeouts, br.strikeouts, bl.strikeouts, 1);
    pair(split_ratio_gap, br.gap, bl.gap, 1);
    pair(split_ratio_eye, br.eye, bl.eye, 1);
    pair(split_ratio_power, br.power, bl.power, 1);
    return last;
}

void PLAYER::apply_split_ratios() {
    const double f = platoon_factor();
    PITCHING_RATINGS& pr = true_pitching_ratings_vsr;
    const PITCHING_RATINGS& pl = true_pitching_ratings_vsl;
    BATTING_RATINGS& br = true_batting_ratings_vsr;
    const BATTING_RATINGS& bl = true_batting_ratings_vsl;
    if (split_ratio_stuff != 0) pr.stuff = clamp_rating(f * split_ratio_stuff * pl.stuff);
    if (split_ratio_movement != 0) pr.movement = clamp_rating(f * split_ratio_movement * pl.movement);
    if (split_ratio_control != 0) pr.control = clamp_rating(split_ratio_control * pl.control * (f + 2) / 3);
    if (split_ratio_contact != 0) br.contact = clamp_rating(split_ratio_contact * bl.contact);
    if (split_ratio_babip != 0) br.babip = clamp_rating(split_ratio_babip * bl.babip);
    if (split_ratio_strikeouts != 0) br.strikeouts = clamp_rating(split_ratio_strikeouts * bl.strikeouts);
    if (split_ratio_gap != 0) br.gap = clamp_rating(split_ratio_gap * bl.gap);
    if (split_ratio_power != 0) br.power = clamp_rating(split_ratio_power * bl.power);
    if (split_ratio_eye != 0) br.eye = clamp_rating(split_ratio_eye * bl.eye);
    calculate_overall_ratings();
}

void PLAYER::calculate_overall_ratings() {
    const double w = throws == 1 ? 0.55 : 0.75;
    PITCHING_RATINGS& po = true_pitching_ratings_overall;
    po.movement = uint8_t(
        round_to_int(w * true_pitching_ratings_vsr.movement + (1 - w) * true_pitching_ratings_vsl.movement));
    po.control = uint8_t(
        round_to_int(w * true_pitching_ratings_vsr.control + (1 - w) * true_pitching_ratings_vsl.control));
    derive_true_stuff();
    const RATE_CONVERSION_PLAYER view = get_rate_conversion_view();
    normalise(view, true_batting_ratings_vsl);
    normalise(view, true_batting_ratings_vsr);
    normalise(view, true_batting_ratings_talent);
    BATTING_RATINGS& bo = true_batting_ratings_overall;
    const BATTING_RATINGS& r = true_batting_ratings_vsr;
    const BATTING_RATINGS& l = true_batting_ratings_vsl;
    auto blend = [](double vsr, double vsl) { return round_to_int(0.75 * vsr + 0.25 * vsl); };
    bo.contact = uint8_t(blend(r.contact, l.contact));
    bo.babip = uint8_t(blend(r.babip, l.babip));
    bo.gap = uint8_t(blend(r.gap, l.gap));
    bo.power = int16_t(blend(r.power, l.power));
    bo.eye = uint8_t(blend(r.eye, l.eye));
    bo.strikeouts = uint8_t(blend(r.strikeouts, l.strikeouts));
}

void PLAYER::derive_true_stuff() {
    true_pitching_ratings_overall.stuff = uint8_t(stuff_from_pitches(true_pitching_ratings_pitches, false));
    true_pitching_ratings_talent.stuff =
        uint8_t(stuff_from_pitches(true_pitching_ratings_pitches_talent, false));
    initial_pitching_ratings_talent.stuff =
        uint8_t(stuff_from_pitches(initial_pitching_ratings_pitches_talent, false));
    const double f = platoon_factor();
    const double w = throws == 1 ? 0.55 : 0.75;
    true_pitching_ratings_vsl.stuff =
        clamp_rating(true_pitching_ratings_overall.stuff / (f * split_ratio_stuff * w + (1 - w)));
    true_pitching_ratings_vsr.stuff = clamp_rating(f * true_pitching_ratings_vsl.stuff * split_ratio_stuff);
}
