// The displayed ratings of a fully known player: copied from the true ones, with movement, stuff
// and pitches re-derived as the scouting report shows them, optionally scaled to the league and
// with potentials never below the current ratings; and the overall-to-splits rebuild.
#include <algorithm>

#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "world.h"

namespace {

uint8_t clamp_rating(double value, int32_t low = 1, int32_t high = 255) {
    return uint8_t(std::clamp(round_to_int(value), low, high));
}

// Movement that already includes the ground/fly tendency (200 - 5 x expected home runs).
int32_t fold_ground_fly(int32_t movement, int32_t ground_fly) {
    return std::clamp(200 - round_to_int(2.5 * (18 + 0.6 * (54 - ground_fly) + (200 - movement) / 6.0)), 1,
                      250);
}

// A league without a spread of a rating leaves that rating as it is.
uint8_t scaled(double value, double average, double deviation) {
    if (deviation == 0) return clamp_rating(value);
    return clamp_rating(100 + round_to_int((value - average) * 33 / deviation));
}

} // namespace

void PLAYER::split_overall_ratings() {
    BATTING_RATINGS& bl = true_batting_ratings_vsl;
    const BATTING_RATINGS& bo = true_batting_ratings_overall;
    auto batting = [](double overall, double ratio) { return clamp_rating(overall / (ratio * 0.75 + 0.25)); };
    bl.contact = batting(bo.contact, split_ratio_contact);
    bl.babip = batting(bo.babip, split_ratio_babip);
    bl.strikeouts = batting(bo.strikeouts, split_ratio_strikeouts);
    bl.gap = batting(bo.gap, split_ratio_gap);
    bl.power = batting(bo.power, split_ratio_power);
    bl.eye = batting(bo.eye, split_ratio_eye);
    const double f = platoon_factor();
    const double w = throws == 2 ? 0.75 : 0.55;
    PITCHING_RATINGS& pl = true_pitching_ratings_vsl;
    const PITCHING_RATINGS& po = true_pitching_ratings_overall;
    pl.stuff = clamp_rating(po.stuff / (f * split_ratio_stuff * w + (1 - w)));
    pl.movement = clamp_rating(po.movement / (f * split_ratio_movement * w + (1 - w)));
    pl.control = clamp_rating(po.control / ((f + 2) / 3 * split_ratio_control * w + (1 - w)));
    apply_split_ratios();
}

void PLAYER::derive_displayed_movement() {
    for (PITCHING_RATINGS* set :
         {&pitching_ratings_overall, &pitching_ratings_vsl, &pitching_ratings_vsr, &pitching_ratings_talent})
        set->movement = uint8_t(fold_ground_fly(set->movement, pitching_ratings_misc.ground_fly));
}

int32_t PLAYER::true_movement_with_ground_fly(bool potential) const {
    const PITCHING_RATINGS& set = potential ? true_pitching_ratings_talent : true_pitching_ratings_overall;
    return fold_ground_fly(set.movement, true_pitching_ratings_misc.ground_fly);
}

void PLAYER::derive_displayed_stuff(bool keep_known) {
    // The stuff of the displayed pitches is judged at the displayed velocity.
    const uint8_t true_velocity = true_pitching_ratings_misc.velocity;
    true_pitching_ratings_misc.velocity = pitching_ratings_misc.velocity;
    const bool reliever = role > 11;
    const int32_t overall = stuff_from_pitches(pitching_ratings_pitches, reliever);
    const int32_t potential = stuff_from_pitches(pitching_ratings_pitches_talent, reliever);
    const bool keep = keep_known && pitching_ratings_overall.stuff >= 2 && overall == 1;
    if (!keep) {
        pitching_ratings_overall.stuff = uint8_t(std::clamp(overall, 0, 255));
        pitching_ratings_talent.stuff = uint8_t(std::clamp(potential, 0, 255));
    }
    true_pitching_ratings_misc.velocity = true_velocity;
    const double f = platoon_factor();
    const double w = throws == 1 ? 0.55 : 0.75;
    pitching_ratings_vsl.stuff =
        clamp_rating(pitching_ratings_overall.stuff / (f * split_ratio_stuff * w + (1 - w)));
    pitching_ratings_vsr.stuff = clamp_rating(pitching_ratings_vsl.stuff * f * split_ratio_stuff);
}

void PLAYER::apply_velocity_to_pitches() {
    const double v = 10.0 * pitching_ratings_misc.velocity;
    const double m = pitching_ratings_overall.movement, mt = pitching_ratings_talent.movement;
    for (int32_t i = 0; i < PITCH_COUNT; ++i) {
        uint8_t& r = pitching_ratings_pitches[i];
        uint8_t& t = pitching_ratings_pitches_talent[i];
        if (r == 0) continue;
        double vw = 0, rw = 1, mw = 0;
        switch (i) {
        case PITCH_FASTBALL:
            vw = 0.6, rw = 0.4;
            break;
        case PITCH_SLIDER:
            vw = 0.3, rw = 0.7;
            break;
        case PITCH_SINKER:
            vw = 0.3, rw = 0.3, mw = 0.4;
            break;
        case PITCH_CUTTER:
        case PITCH_SPLITTER:
        case PITCH_FORKBALL:
            vw = 0.4, rw = 0.4, mw = 0.2;
            break;
        case PITCH_CURVEBALL:
        case PITCH_SCREWBALL:
        case PITCH_KNUCKLECURVE:
            vw = 0.2, rw = 0.8;
            break;
        default:
            continue;
        }
        r = uint8_t(round_to_int(vw * v + rw * r + mw * m));
        t = uint8_t(round_to_int(vw * v + rw * t + mw * mt));
    }
}

void PLAYER::scale_ratings_to_league() {
    // The current human manager's league is the one the ratings are shown against.
    const DATABASE* game = game_database();
    const HUMAN_MANAGER* manager = game ? game->current_human_manager : nullptr;
    const LEAGUE* league = manager ? database_find_league(manager->league_id) : nullptr;
    if (!league || league->dev_rating_contact == 0) return;
    const LEAGUE& lg = *league;
    for (BATTING_RATINGS* set :
         {&batting_ratings_overall, &batting_ratings_vsl, &batting_ratings_vsr, &batting_ratings_talent}) {
        set->contact = scaled(set->contact, lg.avg_rating_contact, lg.dev_rating_contact);
        set->gap = scaled(set->gap, lg.avg_rating_gap, lg.dev_rating_gap);
        set->power = scaled(set->power, lg.avg_rating_power, lg.dev_rating_power);
        set->eye = scaled(set->eye, lg.avg_rating_eye, lg.dev_rating_eye);
        set->strikeouts = scaled(set->strikeouts, lg.avg_rating_strikeouts, lg.dev_rating_strikeouts);
    }
    const bool starter = role == 11;
    const double stuff_avg = starter ? lg.avg_rating_stuff_starters : lg.avg_rating_stuff_relievers;
    const double stuff_dev = starter ? lg.dev_rating_stuff_starters : lg.dev_rating_stuff_relievers;
    for (PITCHING_RATINGS* set : {&pitching_ratings_overall, &pitching_ratings_vsl, &pitching_ratings_vsr,
                                  &pitching_ratings_talent}) {
        // A league without a spread of a rating leaves that rating as it is.
        if (stuff_dev != 0) set->stuff = scaled(set->stuff, stuff_avg, stuff_dev);
        if (lg.dev_rating_movement != 0)
            set->movement = scaled(set->movement, lg.avg_rating_movement, lg.dev_rating_movement);
        if (lg.dev_rating_control != 0)
            set->control = scaled(set->control, lg.avg_rating_control, lg.dev_rating_control);
    }
}

void PLAYER::set_displayed_ratings_from_true() {
    batting_ratings_misc = true_batting_ratings_misc;
    batting_ratings_overall = true_batting_ratings_overall;
    batting_ratings_vsl = true_batting_ratings_vsl;
    batting_ratings_vsr = true_batting_ratings_vsr;
    batting_ratings_talent = true_batting_ratings_talent;
    pitching_ratings_overall = true_pitching_ratings_overall;
    pitching_ratings_vsl = true_pitching_ratings_vsl;
    pitching_ratings_vsr = true_pitching_ratings_vsr;
    pitching_ratings_talent = true_pitching_ratings_talent;
    std::copy(true_pitching_ratings_pitches, true_pitching_ratings_pitches + PITCH_COUNT,
              pitching_ratings_pitches);
    std::copy(true_pitching_ratings_pitches_talent, true_pitching_ratings_pitches_talent + PITCH_COUNT,
              pitching_ratings_pitches_talent);
    pitching_ratings_misc = true_pitching_ratings_misc;
    fielding_ratings = true_fielding_ratings;
    displayed_running_ratings = running_ratings;

    derive_displayed_movement();
    derive_displayed_stuff(false);
    apply_velocity_to_pitches();

    unscaled_batting_ratings_overall = batting_ratings_overall;
    unscaled_batting_ratings_talent = batting_ratings_talent;
    unscaled_pitching_ratings_overall = pitching_ratings_overall;
    unscaled_pitching_ratings_talent = pitching_ratings_talent;
    std::copy(pitching_ratings_pitches, pitching_ratings_pitches + PITCH_COUNT,
              unscaled_pitching_ratings_pitches);
    std::copy(pitching_ratings_pitches_talent, pitching_ratings_pitches_talent + PITCH_COUNT,
              unscaled_pitching_ratings_pitches_talent);

    const WORLD* world = game_world();
    if (world && world->ratings_relative_to_league) scale_ratings_to_league();

    if (!world || !world->allow_potential_below_current) {
        BATTING_RATINGS& bt = batting_ratings_talent;
        const BATTING_RATINGS& bo = batting_ratings_overall;
        bt.contact = std::max(bt.contact, bo.contact);
        bt.gap = std::max(bt.gap, bo.gap);
        bt.power = std::max(bt.power, bo.power);
        bt.eye = std::max(bt.eye, bo.eye);
        bt.strikeouts = std::max(bt.strikeouts, bo.strikeouts);
        PITCHING_RATINGS& pt = pitching_ratings_talent;
        const PITCHING_RATINGS& po = pitching_ratings_overall;
        pt.stuff = std::max(pt.stuff, po.stuff);
        pt.movement = std::max(pt.movement, po.movement);
        pt.control = std::max(pt.control, po.control);
        for (int32_t i = 0; i < PITCH_COUNT; ++i)
            pitching_ratings_pitches_talent[i] =
                std::max(pitching_ratings_pitches_talent[i], pitching_ratings_pitches[i]);
    }
}
