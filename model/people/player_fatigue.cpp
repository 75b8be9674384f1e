// How fresh a player is today (pitches left for a pitcher, readiness for everyone) and whether
// he may play at all; the daily step that lets fatigue wear off.
#include "player.h"

#include <algorithm>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "team.h"
#include "world.h"

namespace {

// The pitching settings of the league a player's team plays in (its parent's when it has one),
// and the team doctor's help with rest.
struct PITCHING_CONTEXT {
    int32_t stamina_setting = -1, rotation = 5, relievers = 0, heal_rest = 100;
    double stamina_factor = 0.9;
};

PITCHING_CONTEXT pitching_context(const PLAYER& player) {
    PITCHING_CONTEXT c;
    const TEAM* team = database_find_team(player.team_id);
    const LEAGUE* league = team ? database_find_league(team->league_id) : nullptr;
    if (!league) return c;
    if (const LEAGUE* parent = database_find_league(league->parent_league_id)) league = parent;
    c.stamina_setting = std::clamp<int32_t>(league->pitcher_stamina_tendency, -2, 2);
    c.rotation = league->rotation_size;
    c.relievers = league->use_of_relievers;
    c.stamina_factor = 0.15 * c.stamina_setting + 1.15 + (c.stamina_setting == 2 ? 0.2 : 0);
    const DATABASE* database = game_database();
    if (database && database->world && database->world->settings.use_coaches) {
        const TEAM* organisation = database_find_team(player.organization_id);
        const COACH* doctor = organisation ? database->get_coach(organisation->doctor) : nullptr;
        c.heal_rest = doctor ? doctor->heal_rest : 0;
    }
    return c;
}

// What the last six days of pitch counts say about a pitcher's work load.
struct WORKLOAD {
    int32_t sum = 0, last = 0, days_since = 5, run = 0;
    bool four = false, three = false, two = false, heavy = false;
};

WORKLOAD workload(const int16_t p[6]) {
    WORKLOAD w;
    for (int32_t day = 5; day >= 0; --day)
        if (p[day] > 0) {
            w.last = p[day];
            w.days_since = 4 - day;
            break;
        }
    int32_t stretch = 0;
    for (int32_t day = 0; day < 6; ++day) {
        w.sum += p[day];
        w.heavy = w.heavy || p[day] > 70;
        stretch = p[day] > 0 ? stretch + 1 : 0;
        w.run = std::max(w.run, stretch);
    }
    auto on = [p](int32_t from, int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            if (p[from - i] <= 0) return false;
        return true;
    };
    w.four = on(5, 4) || on(4, 4);
    w.three = on(5, 3) || on(4, 3);
    w.two = on(5, 2) || on(4, 2);
    return w;
}

int32_t reliever_pitches(const PLAYER& player, const PITCHING_CONTEXT& c, const WORKLOAD& w, int32_t& limit) {
    const int32_t stamina = player.true_pitching_ratings_misc.stamina;
    int32_t x = c.stamina_setting < 0 ? c.stamina_setting + 1 : c.stamina_setting;
    const int32_t b = round_to_int(0.4 * std::min(stamina, 50) * c.stamina_factor);
    limit = std::min(b + (c.relievers >= 3 ? 20 : 30), 80);
    if (player.true_pitching_ratings_pitches[PITCH_KNUCKLEBALL] > 0) limit = round_to_int(limit * 1.3);
    int32_t e = std::min(limit, round_to_int(limit * (2.5 + 0.5 * x)) - w.sum);
    if (w.last <= limit / 2) ++x;
    e = round_to_int(e * (1 + 0.2 * (w.days_since + x)));
    if (w.four)
        e = round_to_int(e * 0.4);
    else if (w.three)
        e = round_to_int(e * 0.5);
    else if (w.two)
        e = round_to_int(e * 0.7);
    return std::max(0, round_to_int(e * (1 - 0.2 * w.run)));
}

int32_t starter_pitches(const PLAYER& player, const PITCHING_CONTEXT& c, const WORKLOAD& w, int32_t& limit) {
    const int32_t stamina = player.true_pitching_ratings_misc.stamina;
    const int32_t x = c.stamina_setting;
    constexpr int32_t k_by_setting[5] = {0, 0, 1, 3, 4};
    int32_t k = k_by_setting[x + 2] + (c.rotation < 3 ? 1 : 0);
    const int32_t base = 10 * (k + 11) + (x == 0 ? 10 : 0);
    limit = std::max(round_to_int(0.3 * (stamina - 50) * c.stamina_factor) + 90, 80);
    if (player.true_pitching_ratings_pitches[PITCH_KNUCKLEBALL] > 0) limit = round_to_int(limit * 1.2);
    if (x < 0 && limit > 100) limit = 100 + round_to_int((limit - 100) * 0.65);
    int32_t p = std::min(limit, round_to_int(limit * (1.9 + 0.1 * k)) + 10 - w.sum);
    if (k + w.days_since < 4 && w.last > base) p -= w.last - base;
    if (w.last > 0) {
        if (w.last <= limit / 2) ++k;
        if (w.last <= limit / 4) ++k;
    }
    if (k >= 1) --k;
    const int32_t t = k + w.days_since;
    if (t < 3)
        p -= round_to_int(0.3 * (3 - t) * p);
    else if (t == 3)
        p = round_to_int(p * (0.8 + stamina * 0.001));
    else if (t == 5)
        p = round_to_int(p * 1.3);
    else if (t >= 6)
        p = limit;
    return std::max(p, 0);
}

} // namespace

FATIGUE_STATE PLAYER::get_fatigue(FATIGUE_STATE& out, bool force_starter) const {
    out = FATIGUE_STATE{};
    if (position != 1) {
        const int32_t limit = 3 * age - personality_work_ethic / 10 + 130;
        if (fatigue_points > limit) {
            out.is_tired = 1;
            out.readiness = std::max(0, 100 - (fatigue_points - limit) / 2);
        }
        return out;
    }
    const PITCHING_CONTEXT c = pitching_context(*this);
    const WORKLOAD w = workload(fatigue_pitches);
    int32_t limit = 0, p = 0;
    if ((true_pitching_ratings_misc.stamina < 50 || role > 11) && !w.heavy && !force_starter)
        p = reliever_pitches(*this, c, w, limit);
    else
        p = starter_pitches(*this, c, w, limit);
    if (p < limit) p = round_to_int(p * (0.9 + c.heal_rest / 1000.0));
    p = std::min(p, limit);
    out.pitches_left = p;
    out.pitch_limit = limit;
    out.readiness = limit > 0 ? 100.0 * p / limit : 100.0;
    out.is_tired = p < round_to_int(limit / 2.0) ? 1 : 0;
    return out;
}

bool PLAYER::is_available(bool check_tired) {
    if (in_game_lineup) return false;
    FATIGUE_STATE state;
    if (check_tired && get_fatigue(state, false).is_tired) return false;
    if (injury_is_injured && (!injury_dtd_injury || dtd_injury_effect > 20)) return false;
    if (is_suspended) {
        const LEAGUE* league = database_find_league(league_id);
        if (!league || league->league_state != LEAGUE_STATE_SPRING_TRAINING) return false;
    }
    // The manager's order to rest him is not kept yet; every order reads as none.
    get_strategy(team_id);
    return true;
}

void PLAYER::advance_fatigue_day() {
    for (int32_t day = 0; day < 5; ++day)
        fatigue_pitches[day] = fatigue_pitches[day + 1];
    fatigue_pitches[5] = 0;
    if (!fatigue_played_today) fatigue_points = int16_t(fatigue_points <= 150 ? 0 : fatigue_points - 150);
    fatigue_played_today = 0;
}
