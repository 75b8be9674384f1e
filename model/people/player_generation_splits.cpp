// Platoon splits of a new player's true ratings, and the current ratings of a raw player: what
// he can do today of what the rating steps made his talent.
#include <algorithm>

#include "database.h"
#include "generation_draws.h"
#include "number_text.h"
#include "player.h"
#include "player_generation.h"
#include "random.h"
#include "world.h"

namespace {

using namespace generation_draws;

int32_t world_year() {
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world ? world->current_date.year : 2015;
}

uint8_t split_value(int32_t overall, double factor, int32_t high) {
    return uint8_t(std::clamp(round_to_int(overall * factor / 100), 1, high));
}

void split_batting(const BATTING_RATINGS& o, BATTING_RATINGS& out, double main, double secondary) {
    out.contact = split_value(o.contact, main, 250);
    out.gap = split_value(o.gap, main, 250);
    out.power = int16_t(split_value(o.power, main, 250));
    out.eye = split_value(o.eye, main, 250);
    out.babip = split_value(o.babip, secondary, 250);
    out.strikeouts = split_value(o.strikeouts, secondary, 250);
    out.hp = o.hp;
}

void split_pitching(const PITCHING_RATINGS& o, PITCHING_RATINGS& out, double stuff, double other,
                    bool old_world) {
    out.stuff = split_value(o.stuff, stuff, 250);
    out.control = split_value(o.control, other, 200);
    out.movement = split_value(o.movement, old_world ? 100 : other, 255);
    out.balk = o.balk;
    out.hp = o.hp;
    out.wild_pitch = o.wild_pitch;
}

} // namespace

void generate_batting_split_blocks(PLAYER& player, bool split, bool talent_check) {
    const BATTING_RATINGS& o = player.true_batting_ratings_overall;
    const bool historical = !player.historical_id.is_empty();
    double vsl_main = 100, vsl_secondary = 100, vsr_main = 100, vsr_secondary = 100;
    if (split) {
        const bool right = player.bats == 1 || (player.bats == 3 && random_coin_flip());
        if (right) {
            double y = 100 + r(14);
            if (random_coin_flip()) y -= r(3);
            if (historical) y = 100 + r(4);
            const double m = (y + 100) / 2;
            vsl_main = y;
            vsl_secondary = m;
            vsr_main = 133.33333333333334 - 0.33333 * y;
            vsr_secondary = 133.33333333333334 - 0.33333 * m;
        } else {
            double x = 103 + r(8);
            if (random_coin_flip()) x -= r(2);
            if (historical) x = 103 + r(3);
            const double m = (x + 100) / 2;
            vsr_main = x;
            vsr_secondary = m;
            vsl_main = 400 - 3 * x;
            vsl_secondary = 400 - 3 * m;
        }
    }
    split_batting(o, player.true_batting_ratings_vsl, vsl_main, vsl_secondary);
    split_batting(o, player.true_batting_ratings_vsr, vsr_main, vsr_secondary);
    if (talent_check && round_to_int(0.9 * o.babip) >= player.true_batting_ratings_talent.babip)
        player.true_batting_ratings_talent = o;
}

void generate_rating_block(PLAYER& player, bool split, bool talent_check) {
    const PITCHING_RATINGS& o = player.true_pitching_ratings_overall;
    const bool historical = !player.historical_id.is_empty();
    const int32_t n = player.age >= 23 ? 6 : 4;
    const bool slider = player.true_pitching_ratings_pitches[PITCH_SLIDER] != 0;
    const bool starter = player.role == ROLE_STARTER;
    double A = 100, B = 100;
    double vsr_stuff = 100, vsr_other = 100, vsl_stuff = 100, vsl_other = 100;
    if (split && player.throws == 2) {
        A = 99 + r(8);
        if (talent_check && player.get_platoon_factor() < 0.95 && !starter && one_in(n) && slider &&
            player.true_pitching_ratings_talent.stuff < 130) {
            A = 110 + r(10);
            B = 120 + r(20);
            if (one_in(3)) {
                A += 15;
                B += 20;
            }
        }
        if (one_in(5)) {
            A -= r(3);
            B -= r(3);
        }
        if (historical) {
            A = 100 + r(3);
            B = 101 + r(2);
        }
        vsl_stuff = B;
        vsl_other = A;
        vsr_stuff = 181.8181818181818 - 0.45 * B / 0.55;
        vsr_other = 181.8181818181818 - 0.45 * A / 0.55;
    } else if (split) {
        B = 99 + r(4);
        if (talent_check && player.get_platoon_factor() > 1.05 && !starter && one_in(3 * n) && slider &&
            player.true_pitching_ratings_talent.stuff < 120) {
            B = 105 + r(10);
            A = 115 + r(10);
        }
        if (one_in(5)) B -= r(2);
        if (one_in(5)) A -= r(2);
        if (historical) {
            B = 100 + r(2);
            A = 100 + r(2);
        }
        vsr_stuff = A;
        vsr_other = B;
        vsl_stuff = 222.22222222222223 - 0.55 * A / 0.45;
        vsl_other = 222.22222222222223 - 0.55 * B / 0.45;
    }
    const bool old_world = world_year() < 1920;
    split_pitching(o, player.true_pitching_ratings_vsr, vsr_stuff, vsr_other, old_world);
    split_pitching(o, player.true_pitching_ratings_vsl, vsl_stuff, vsl_other, old_world);
    if (talent_check && round_to_int(0.9 * o.stuff) >= player.true_pitching_ratings_talent.stuff)
        player.true_pitching_ratings_talent = o;
}

double raw_rating_factor(double x, double base, double slope) {
    const double g = x - 1;
    const int32_t k = round_to_int(slope * 1000);
    const int32_t h = k > 0 ? r(k) : 0;
    double d = base - slope * (22 - g) + (h - slope * 500) / 1000;
    if (g < 20) d -= slope * (20 - g);
    return std::clamp(d, 0.15, 0.95);
}

void weaken_marked_pitch(PLAYER& player) {
    uint8_t* pitch = player.get_favoured_pitch();
    if (!pitch) return;
    if (player.count_pitches(false) <= 2 && random_percent() >= 50) return;
    if (r(4) == 1) {
        if (player.college || !random_coin_flip()) return;
    }
    const int32_t rest = player.pitch_seed % 100;
    const int32_t v = *pitch;
    int32_t weakened = rest < 40 || (rest < 70 && !player.college) ? v / 8 : v / 2;
    *pitch = uint8_t(std::max(weakened, 1));
}

void scale_raw_player_ratings(PLAYER& player, const PLAYER_GENERATION& g) {
    const WORLD* world = current_database ? current_database->world : nullptr;
    const CALENDAR_DATE now = world ? world->current_date : CALENDAR_DATE(1, 1, 2015);
    const int32_t A = player.age;
    const int32_t D =
        now.is_valid() && player.date_of_birth.is_valid() ? now.days_since(player.date_of_birth) : 0;
    const double x = D == 0 ? 0 : A + (D - 365.0 * A) / 365.0;

    const int32_t S = player.true_pitching_ratings_overall.stuff;
    double base = 0.72, slope = 0.03;
    if (S > 160 && r(10) != 1) {
        base = 0.60;
        slope = 0.05;
    } else if (S > 120 && r(10) != 1) {
        base = 0.65;
        slope = 0.04;
    }
    int32_t b = round_to_int(raw_rating_factor(x, base, slope) * S);
    const int32_t average = g.reference_avg_stuff;
    if (b > average + 10 && r(4) != 1) b = average + 10 - r(5);
    rebuild_pitches_to_stuff(player, &g, player.true_pitching_ratings_pitches, b);
    weaken_marked_pitch(player);
    recompute_stuff_from_pitches(player);

    PITCHING_RATINGS& pr = player.true_pitching_ratings_vsr;
    PITCHING_RATINGS& pl = player.true_pitching_ratings_vsl;
    BATTING_RATINGS& br = player.true_batting_ratings_vsr;
    BATTING_RATINGS& bl = player.true_batting_ratings_vsl;
    auto both = [x](auto& right, auto& left, double base_value, double slope_value) {
        const double f = raw_rating_factor(x, base_value, slope_value);
        right = decltype(+right)(round_to_int(f * right));
        left = decltype(+left)(round_to_int(f * left));
    };
    both(pr.movement, pl.movement, 0.65, 0.04);
    both(pr.control, pl.control, 0.50, 0.05);
    both(br.contact, bl.contact, 0.67, 0.05);
    both(br.babip, bl.babip, 0.90, 0.03);
    both(br.strikeouts, bl.strikeouts, 0.50, 0.07);
    both(br.gap, bl.gap, 0.75, 0.04);
    both(br.power, bl.power, 0.56, 0.07);
    both(br.eye, bl.eye, 0.65, 0.05);
}
