// Where a player can field and how well: ratings at each position, his best position, his
// worth at a position for the automatic line-up, and the positions his statistics say he played.
#include "player.h"

#include <cmath>
#include <cstring>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "team.h"
#include "world.h"

namespace {

// A rating stretched so that `base` maps to 0 and `base + span` to 200.
double stretched(int32_t x, int32_t base, int32_t span) {
    return double((x - base) * 200) / span;
}

// First base shrugs off range and sure hands beyond 90.
int32_t compressed_above_90(int32_t x) {
    return x <= 90 ? x : 90 + round_to_int((x - 90) * 0.25);
}

// The weight of a position's defence in the line-up's value, by position code 0..10.
constexpr double position_factor[11] = {0, 0, 1.4, 0.3, 1.0, 0.9, 1.3, 0.65, 1.3, 0.8, 0};

// The order in which a strong fielder is pushed to the harder positions.
constexpr int32_t best_position_order[8] = {2, 6, 8, 4, 5, 9, 7, 3};

int32_t order_bonus(int32_t at) {
    for (int32_t i = 0; i < 8; ++i)
        if (best_position_order[i] == at) return (8 - i) * 20;
    return 0;
}

// The rating from one set of nine fielding ratings; set B weighs only range and arms.
int32_t rate_position(const PLAYER& player, const FIELDING_RATINGS& f, int32_t at, bool use_experience,
                      bool set_b) {
    const int32_t IFR = f.infield_range, IFA = f.infield_arm, TDP = f.turn_doubleplay, OFR = f.outfield_range,
                  OFA = f.outfield_arm, CA = f.catcher_arm, CAB = f.catcher_ability, IFE = f.infield_error,
                  OFE = f.outfield_error;
    const uint8_t* experience = player.fielding_experience;
    auto w = [set_b](double a, double b) { return set_b ? b : a; };
    double v = 0;
    switch (at) {
    case 1:
        if (experience[1] < 100 && IFR < 10) return 0;
        v = (w(0.6, 0.8) * stretched(IFR, 10, 190) + w(0.1, 0.2) * IFA + w(0.25, 0) * IFE +
             w(0.05, 0) * TDP) /
            0.4;
        break;
    case 2:
        if ((use_experience && experience[2] < 50) || (experience[2] < 100 && (CAB < 40 || CA < 40)))
            return 0;
        v = (w(0.5, 0.3) * stretched(CA, 40, 160) + w(0.5, 0.7) * stretched(CAB, 40, 160)) / 0.8;
        break;
    case 3:
        v = (w(0.6, 0.95) * compressed_above_90(IFR) + w(0.35, 0) * compressed_above_90(IFE) +
             w(0.025, 0.05) * IFA + w(0.025, 0) * TDP) /
            0.55;
        break;
    case 4:
        if (IFR < 40 || IFA < 10 || IFE < 50 || TDP < 60) return 0;
        v = (w(0.55, 0.9) * stretched(IFR, 40, 160) + w(0.05, 0.1) * stretched(IFA, 10, 190) +
             w(0.2, 0) * stretched(IFE, 50, 150) + w(0.2, 0) * stretched(TDP, 60, 140)) /
            0.8;
        break;
    case 5:
        if (IFR < 40 || IFA < 80 || IFE < 40 || TDP < 20) return 0;
        v = (w(0.35, 0.5) * stretched(IFA, 80, 120) + w(0.35, 0.5) * stretched(IFR, 40, 160) +
             w(0.2, 0) * stretched(IFE, 40, 160) + w(0.1, 0) * stretched(TDP, 20, 180)) /
            0.8;
        break;
    case 6:
        if (IFR < 80 || IFA < 60 || IFE < 50 || TDP < 60) return 0;
        v = (w(0.55, 0.8) * stretched(IFR, 80, 120) + w(0.05, 0.2) * stretched(IFA, 60, 140) +
             w(0.2, 0) * stretched(IFE, 50, 150) + w(0.2, 0) * stretched(TDP, 60, 140)) /
            0.9;
        break;
    case 7:
        if (experience[7] < 10 && (OFR < 30 || OFA < 30 || OFE < 30)) return 0;
        v = (w(0.75, 1.0) * stretched(OFR, 30, 170) + w(0.15, 0) * stretched(OFE, 30, 170) +
             w(0.1, 0) * stretched(OFA, 30, 170)) /
            0.7;
        break;
    case 8:
        if (OFR < 90 || OFA < 40 || OFE < 40) return 0;
        v = (w(0.85, 1.0) * stretched(OFR, 90, 110) + w(0.1, 0) * stretched(OFE, 40, 160) +
             w(0.05, 0) * stretched(OFA, 40, 160)) /
            0.9;
        break;
    case 9:
        if (experience[9] < 50 && (OFR < 40 || OFA < 60 || OFE < 40)) return 0;
        v = (w(0.55, 1.0) * stretched(OFR, 40, 160) + w(0.35, 0) * stretched(OFA, 60, 140) +
             w(0.1, 0) * stretched(OFE, 40, 160)) /
            0.75;
        break;
    default:
        return 0;
    }
    const double e = use_experience ? experience[at] / 200.0 : 1.0;
    double product = v * e;
    if (at == 3) {
        double h = (int32_t(player.height) - 190) * 0.02 + 1;
        h = h < 0.3 ? 0.3 : (h > 1.5 ? 1.5 : h);
        product *= h;
    }
    const int16_t r = int16_t(round_to_int(product));
    if (r > 0) return r;
    return experience[at] > 199 ? 1 : 0;
}

// Everything a best position is computed from: the listed position, the height (first base),
// the nine true fielding ratings and the experience at positions 2 to 9.
decltype(PLAYER::BEST_POSITION_MEMO::inputs) best_position_inputs(const PLAYER& player) {
    static_assert(sizeof(FIELDING_RATINGS) == 9 && sizeof(PLAYER::BEST_POSITION_MEMO::inputs) == 20);
    decltype(PLAYER::BEST_POSITION_MEMO::inputs) inputs{};
    inputs[0] = player.position;
    inputs[1] = uint8_t(player.height & 0xff);
    inputs[2] = uint8_t(player.height >> 8);
    std::memcpy(&inputs[3], &player.true_fielding_ratings, sizeof(FIELDING_RATINGS));
    std::memcpy(&inputs[12], &player.fielding_experience[2], 8);
    return inputs;
}

bool world_flag_coaching() {
    const DATABASE* database = game_database();
    return database && database->world && database->world->settings.use_coaches;
}

// The value of a (vs left, vs right) pair for the hand faced; `blend` mixes both sides.
int32_t hand_value(int32_t left, int32_t right, bool blend, bool versus_right) {
    if (blend) return versus_right ? (left + 2 * right) / 3 : (left + right) / 2;
    return versus_right ? right : left;
}

} // namespace

int32_t PLAYER::get_position_rating(int32_t at_position, bool use_experience, bool weight_set_b) const {
    const int32_t at = at_position == 0 ? position : at_position;
    return rate_position(*this, true_fielding_ratings, at, use_experience, weight_set_b);
}

int32_t PLAYER::get_scouted_position_rating(int32_t at_position, bool use_experience) const {
    const int32_t at = at_position == 0 ? position : at_position;
    return rate_position(*this, fielding_ratings, at, use_experience, false);
}

int32_t PLAYER::get_game_turn_double_play() const {
    const double e =
        game_position >= 1 && game_position <= 9 ? fielding_experience[game_position] / 200.0 : 1.0;
    return round_to_int(e * true_fielding_ratings.turn_doubleplay);
}

int32_t PLAYER::get_position_value(int32_t at, bool use_experience, bool use_displayed, bool versus_right,
                                   const VALUE_BLOCK& v, const COACH* manager) const {
    const DATABASE* database = game_database();
    bool blend = database && database->world && database->world->settings.traditional_lineups;
    const bool coaching = world_flag_coaching();
    if (coaching && manager) {
        if (manager->management_style == 2 || manager->management_style == 5) blend = false;
        if (manager->management_style == 3) blend = true;
    }
    const LEAGUE* league = database_find_league(league_id);
    const bool on_potential = league && league->depth_chart_by_potential;
    if (at == 10) {
        const int32_t d = hand_value(v.offensive_value_vsl, v.offensive_value_vsr, blend, versus_right);
        return on_potential ? (d + 2 * v.offensive_value_talent) / 3 : d;
    }
    int32_t r = hand_value(v.overall_value_vsl, v.overall_value_vsr, blend, versus_right);
    if (on_potential)
        r = (r + 2 * v.talent_value) / 3;
    else if (v.career_value > r)
        r = (r + v.career_value) / 2;
    if (at == position) {
        const TEAM* team = database_find_team(team_id);
        const TEAM* parent = team ? database_find_team(team->parent_team_id) : nullptr;
        if ((team && team->human_team) || (parent && parent->human_team)) r = int32_t(r * 1.015);
    }
    const int32_t best = get_best_position(false);
    if (at == best) return r;
    auto rating_at = [&](int32_t p) {
        return use_displayed ? get_scouted_position_rating(p, use_experience)
                             : get_position_rating(p, use_experience, false);
    };
    const int32_t a = rating_at(at);
    if (use_experience && a == 0) return 0;
    auto stretched_above_150 = [](int32_t x) { return x > 150 ? (x - 100) * 3 : x; };
    const auto factor = [](int32_t p) { return p >= 0 && p <= 10 ? position_factor[p] : 0.0; };
    const int32_t h = round_to_int(stretched_above_150(a) * factor(at));
    const int32_t t = round_to_int(stretched_above_150(rating_at(best)) * factor(best));
    if (!manager) return r + h - t;
    const int32_t u = round_to_int(-5.0 * manager->favor_defense_to_offense);
    return r + round_to_int(h + h * u / 100.0) - round_to_int(t + t * u / 100.0);
}

int32_t PLAYER::get_best_position(bool experienced_only) const {
    if (position == 1) return 1;
    const auto inputs = best_position_inputs(*this);
    BEST_POSITION_MEMO& memo = best_position_memo[experienced_only ? 1 : 0];
    if (memo.answer > 0 && memo.inputs == inputs) return memo.answer;
    // A player without a listed position is taken for a first baseman.
    const int32_t listed = position == 0 ? 3 : position;
    int32_t rating[11] = {};
    for (int32_t p = 2; p <= 9; ++p) {
        if (!experienced_only)
            rating[p] = get_position_rating(p, true, false);
        else if (fielding_experience[p] > 0)
            rating[p] = get_position_rating(p, false, false);
    }
    int32_t best = 2;
    for (int32_t p = 3; p <= 9; ++p)
        if (rating[p] > rating[best]) best = p;
    int32_t result = listed;
    if (rating[best] != 0) {
        auto bonus = [best](int32_t p) { return p == 3 && best == 3 ? 0 : order_bonus(p); };
        int32_t first = 0;
        for (int32_t p : best_position_order)
            if (rating[p] > 50) {
                first = p;
                break;
            }
        if (first != 0) {
            const int32_t best_score = rating[best] + bonus(best);
            const int32_t at = listed <= 10 ? listed : 0;
            if (rating[first] + bonus(first) > best_score)
                result = first;
            else if (rating[at] + bonus(at) >= best_score && rating[at] != 0)
                result = listed;
            else
                result = best;
        }
    }
    memo = {result, inputs};
    return result;
}

int32_t PLAYER::get_main_position(int32_t league, int32_t max_age) {
    int32_t most = -1, result = position;
    for (int32_t p = 1; p <= 9; ++p) {
        get_career_fielding_stats(league, p, max_age);
        if (work_fielding().g > most && work_fielding().g > 0) {
            most = work_fielding().g;
            result = p;
        }
    }
    return result;
}

int32_t PLAYER::get_season_position(int32_t league, int32_t) {
    const int32_t p = get_main_position(league, 0);
    if (p != 1) return p;
    get_career_pitching_stats(league, 1, 0, 0);
    if (work_pitching().gs > work_pitching().g / 3) return 11;
    if (work_pitching().s > work_pitching().g / 4) return 13;
    return 12;
}

int32_t PLAYER::get_main_position_in_year(int32_t year, int32_t league, int32_t team) const {
    int32_t games[11] = {};
    for (int32_t i = 0; i < career_fielding.get_length(); ++i) {
        const auto* line = static_cast<const BASIC_FIELDING_STATS*>(career_fielding.get(i));
        if (!line || (year != 0 && line->year != year)) continue;
        if ((league != 0 && line->league_id != league) || (team != 0 && line->team_id != team)) continue;
        if (line->position >= 0 && line->position <= 10) games[line->position] += line->g;
    }
    int32_t result = position, most = 0;
    for (int32_t p = 1; p <= 10; ++p)
        if (games[p] > most) {
            most = games[p];
            result = p;
        }
    return result;
}
