// Whether a pitcher is starter or relief material (his role class), and the ordered list of
// pitches the game engine picks from while he pitches.
#include "player.h"

#include <algorithm>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"

namespace {

struct RATED_PITCH {
    int32_t kind = -1; // pitch code 1..12
    double rating = 0, value = 0;
};

// A pitch's worth to the role class: velocity carries the hard pitches, the break the others.
double pitch_value(int32_t kind, double velocity, double rating) {
    switch (kind - 1) {
    case PITCH_FASTBALL:
        return 0.6 * velocity + 0.4 * rating;
    case PITCH_KNUCKLEBALL:
        return 2 * rating;
    case PITCH_CUTTER:
        return 0.5 * velocity + 0.5 * rating;
    case PITCH_SLIDER:
        return 0.3 * velocity + 0.7 * rating;
    case PITCH_SPLITTER:
        return 0.4 * velocity + 0.6 * rating;
    case PITCH_CHANGEUP:
    case PITCH_CIRCLECHANGE:
        return rating;
    default:
        return 0.2 * velocity + 0.8 * rating;
    }
}

} // namespace

int32_t PLAYER::get_pitcher_role_class(int32_t for_league_id, bool use_potentials) const {
    const int32_t stamina = true_pitching_ratings_misc.stamina;
    if (stamina < 25 || count_pitches(false) < 2) return 0;
    if (stamina < 50) return 1;

    DATABASE* database = game_database();
    const LEAGUE* main = database ? database->get_main_league() : nullptr;
    const LEAGUE* league = database_find_league(for_league_id != 0 ? for_league_id : league_id);
    if (!league) league = main;
    // Without a main league there is no average to measure pitches against.
    if (!league || !main) return 1;
    if (use_potentials) league = main;

    int32_t t = round_to_int(main->avg_rating_stuff * 0.65);
    if (t == 0) t = round_to_int(main->player_creation_modifier_stuff * 50);
    if (league != main) t = round_to_int(t * league->ml_equivalencies_k);
    const int32_t level = league->league_level;
    if (level > 1) t = round_to_int(t * 0.9);
    if (level == 4) t = round_to_int(t * 0.75);
    if (level == 5) t = round_to_int(t * 0.4);
    if (level == 6 || level >= 10) t = 1;

    const uint8_t* pitches =
        use_potentials ? true_pitching_ratings_pitches_talent : true_pitching_ratings_pitches;
    // A pitcher with command but no stuff gets by with fewer strong pitches.
    if (count_pitches(false) > 2 || true_pitching_ratings_pitches_talent[PITCH_KNUCKLEBALL] > 0) {
        const PITCHING_RATINGS& r =
            use_potentials ? true_pitching_ratings_talent : true_pitching_ratings_overall;
        const int32_t a = round_to_int(main->avg_rating_movement) + round_to_int(main->avg_rating_control);
        const int32_t command = r.movement + r.control;
        if (r.stuff < main->avg_rating_stuff && command > a && a > 50)
            t = round_to_int(t / (double(command) / a));
    }
    const int32_t h = t / 2;

    fill_pitch_work_list(pitches);
    std::vector<RATED_PITCH> list;
    for (const PITCH_ENTRY& entry : pitch_work_list())
        list.push_back({entry.code, entry.rating, 0});
    std::stable_sort(list.begin(), list.end(),
                     [](const RATED_PITCH& a, const RATED_PITCH& b) { return a.rating > b.rating; });
    const double velocity = true_pitching_ratings_misc.velocity * 10.0;
    int32_t usable = 0, half = 0, near = 0, sum = 0;
    for (RATED_PITCH& pitch : list) {
        pitch.value = pitch_value(pitch.kind, velocity, pitch.rating);
        const double v = pitch.value;
        if (pitch.kind - 1 == PITCH_KNUCKLEBALL) {
            if (v >= t) {
                usable += 2;
                sum += 2 * round_to_int(v);
            }
            if (v >= h) half += 2;
            if (v >= round_to_int(0.8 * h)) near += 2;
            continue;
        }
        if (v >= t) {
            usable += 1;
            sum += round_to_int(v);
        }
        if (v >= h || (level == 4 && v >= round_to_int(0.75 * h)) || level > 4) half += 1;
        if (v >= round_to_int(0.8 * h) || level > 3) near += 1;
    }
    const int32_t k = level > 6 ? 1 : 2;
    if (usable <= 1) return 0;
    if (usable != k) return 4;
    if (half > 2) {
        if (sum < 2 * t) return 1;
        if (sum < round_to_int(3.5 * t)) return 2;
        return sum < 5 * t ? 3 : 4;
    }
    if (near > 2) {
        if (sum < 2 * t) return 1;
        return sum >= round_to_int(3.5 * t) ? 3 : 2;
    }
    return sum >= 5.5 * t ? 2 : 1;
}

void PLAYER::clear_game_repertoire() {
    game_repertoire.clear();
}

void PLAYER::build_game_repertoire() {
    clear_game_repertoire();
    const uint8_t* r = true_pitching_ratings_pitches;
    const bool ground_ball = true_pitching_ratings_misc.ground_fly >= 60;
    auto add = [&](int32_t index) {
        if (r[index] != 0) game_repertoire.push_back({index + 1, double(r[index])});
    };
    add(PITCH_KNUCKLEBALL);
    if (ground_ball) add(PITCH_SINKER);
    add(r[PITCH_FASTBALL] != 0 ? PITCH_FASTBALL : PITCH_CUTTER);
    add(PITCH_CHANGEUP);
    add(PITCH_CURVEBALL);
    add(PITCH_SLIDER);
    add(PITCH_SPLITTER);
    if (!ground_ball) add(PITCH_SINKER);
    add(PITCH_SCREWBALL);
    add(PITCH_CIRCLECHANGE);
    add(PITCH_FORKBALL);
    if (r[PITCH_FASTBALL] != 0) add(PITCH_CUTTER);
    add(PITCH_KNUCKLECURVE);
}
