// A player in his clubhouse: his clubhouse type from his character, how well he gets on with a
// manager, and the daily drift of his clubhouse morale from the people around him.
#include <algorithm>
#include <cstdlib>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_mood_context.h"
#include "random.h"
#include "team.h"

using namespace mood_context;

namespace {

enum CLUBHOUSE_TYPE : int32_t {
    CLUBHOUSE_NONE = 0,
    CLUBHOUSE_CAPTAIN,
    CLUBHOUSE_CANCER,
    CLUBHOUSE_SELFISH,
    CLUBHOUSE_HUMBLE,
    CLUBHOUSE_FAN_FAV,
    CLUBHOUSE_HUSTLER,
    CLUBHOUSE_OUTSPOKEN,
    CLUBHOUSE_PRANKSTER,
    CLUBHOUSE_SLACKER,
};

constexpr int32_t COACH_PERSONABLE = 0, COACH_EASYGOING = 1, COACH_TEMPERAMENTAL = 3, COACH_CONTROLLING = 4;
constexpr int32_t STYLE_SMALLBALL = 3;

} // namespace

int32_t PLAYER::get_clubhouse_type() const {
    if (!personality_on()) return CLUBHOUSE_NONE;
    const int32_t G = personality_greed, L = personality_loyalty, P = personality_play_for_winner,
                  E = personality_work_ethic, I = personality_intelligence, D = personality_leader;
    const int32_t h1 = hidden_trait(*this, 1), h2 = hidden_trait(*this, 2), h3 = hidden_trait(*this, 3),
                  h4 = hidden_trait(*this, 4), h5 = hidden_trait(*this, 5);
    const int32_t local = local_pop;
    if (L >= 100 && E >= 120 && D >= 150 && local < 7) return CLUBHOUSE_CAPTAIN;
    if (L <= 20 && D <= 20 && G >= 120 && E < 60) return CLUBHOUSE_CANCER;
    if (L < 60 && D < 60 && G >= 150) return CLUBHOUSE_SELFISH;
    if (L > 100 && E >= 150 && G < 100 && local >= 4 && local <= 6) return CLUBHOUSE_FAN_FAV;
    if (L > 100 && E >= 100 && G < 50 && P < 50 && local < 7) return CLUBHOUSE_HUMBLE;
    if (E >= 180 && I >= 140 && h2 <= 80) return CLUBHOUSE_HUSTLER;
    if (h2 >= 160 && I <= 100 && h5 <= 60) return CLUBHOUSE_OUTSPOKEN;
    if (h5 >= 140 && h3 >= 140 && h4 >= 140 && D >= 100 && local < 7) return CLUBHOUSE_PRANKSTER;
    if (E <= 50 && h1 <= 50 && I <= 100) return CLUBHOUSE_SLACKER;
    return CLUBHOUSE_NONE;
}

int32_t PLAYER::get_manager_compatibility(const COACH* c) {
    if (!c) return 100;
    VALUE_BLOCK plain, seen;
    compute_ratings_summary(nullptr, &plain, false, false);
    compute_ratings_summary(c, &seen, false, false);
    const double d1 = seen.overall_value - plain.overall_value, d2 = seen.talent_value - plain.talent_value;
    int32_t n = (c->personality == COACH_PERSONABLE ? 125 : 100) + round_to_int(0.5 * d1 + 0.5 * d2);
    const int32_t type = get_clubhouse_type();
    if (type == CLUBHOUSE_HUSTLER) n += 25;
    if (type == CLUBHOUSE_HUMBLE) n += 10;
    if (type == CLUBHOUSE_CANCER) n -= 25;
    if (std::abs(int32_t(c->personality_work_ethic) - int32_t(personality_work_ethic)) > 100) n -= 25;
    if (c->personality == COACH_CONTROLLING) {
        if (personality_work_ethic < 60) n -= hidden_trait(*c, 2) / 10;
        if (type == CLUBHOUSE_PRANKSTER) n -= 10;
    }
    if (c->personality == COACH_TEMPERAMENTAL && (type == CLUBHOUSE_CANCER || type == CLUBHOUSE_SLACKER))
        n -= 25;
    if (c->nation_id == nation_id)
        n += 10;
    else if ((language_ids[0] >= 0 && c->speaks_language(language_ids[0])) ||
             (language_ids[1] >= 0 && c->speaks_language(language_ids[1])))
        n += 5;
    if (c->personality_loyalty > 100 && team_id != 0 && count_seasons_with_team(team_id) > 0) {
        const int32_t seasons = c->count_seasons_with_team(team_id);
        if (seasons > 0) {
            n += 5 * seasons;
            if (type == CLUBHOUSE_CAPTAIN) n += 5;
        }
    }
    if (position == 1) {
        n += 5 * (role == 11 ? c->hook_start : c->hook_relief);
    } else if (c->management_style == STYLE_SMALLBALL) {
        for (int32_t rating : {int32_t(batting_ratings_misc.bunt), int32_t(running_ratings.stealing)}) {
            if (rating < 50) n -= 10;
            if (rating > 150) n += 10;
        }
    }
    const int64_t s = int64_t(random_seed_1) + c->random_seed_1;
    if (c->personality == COACH_TEMPERAMENTAL && s % 11 == 1) n -= 25;
    if (type != CLUBHOUSE_CANCER) {
        if (s % 10 == 1) n -= 50;
        if (s % 10 == 2) n += 50;
    } else if (s % 5 == 1) {
        n -= 100;
    }
    return n <= 0 ? 1 : std::min(n, 200);
}

namespace {

struct ROSTER_COUNTS {
    int32_t age_peers = 0, veterans = 0, countrymen = 0;
    int32_t captains = 0, cancers = 0, selfish_or_slackers = 0, outspoken = 0, pranksters = 0;
};

ROSTER_COUNTS count_roster(const PLAYER& p, const TEAM& t) {
    ROSTER_COUNTS c;
    int32_t low = 0, high = 24;
    if (p.age >= 24 && p.age <= 30) low = p.age - 1, high = p.age + 1;
    if (p.age >= 31 && p.age <= 34) low = p.age - 2, high = p.age + 2;
    if (p.age >= 35) low = 32, high = 99;
    for (int32_t player_id : t.roster) {
        const PLAYER* other = player_id > 0 ? database_find_player(player_id) : nullptr;
        if (!other || other == &p) continue;
        if (other->age >= low && other->age <= high) ++c.age_peers;
        if (other->age >= 32 && other->age <= 99) ++c.veterans;
        if (other->nation_id == p.nation_id) ++c.countrymen;
        switch (other->get_clubhouse_type()) {
        case CLUBHOUSE_CAPTAIN:
            ++c.captains;
            break;
        case CLUBHOUSE_CANCER:
            ++c.cancers;
            break;
        case CLUBHOUSE_SELFISH:
        case CLUBHOUSE_SLACKER:
            ++c.selfish_or_slackers;
            break;
        case CLUBHOUSE_OUTSPOKEN:
            ++c.outspoken;
            break;
        case CLUBHOUSE_PRANKSTER:
            ++c.pranksters;
            break;
        default:
            break;
        }
    }
    return c;
}

} // namespace

int32_t PLAYER::update_clubhouse_morale(bool apply) {
    if (!morale_on()) return 0;
    if (apply && random_percent() < 50) return 0;
    TEAM* t = team(team_id);
    if (!t) return 0;
    const ROSTER_COUNTS c = count_roster(*this, *t);
    const bool top = t->parent_team_id == 0;
    int32_t e = 0, r = 0, w = 0;
    if (c.age_peers == 0) e = -2;
    if (top) {
        if (c.veterans == 0) {
            e -= 5, w = 5, r = 1;
        } else if (c.veterans >= 2) {
            e += 2;
        }
    }
    if (c.countrymen == 0) {
        e -= 2;
        if (w < 2) w = 2, r = 3;
    }
    if (personality_on()) {
        // The team's leader is one of its captains: a club without one misses him.
        if (c.captains == 0) {
            e -= 2;
            if (w < 2) w = 2, r = 2;
        } else {
            e += 2 * c.captains + 2;
        }
        const int32_t cancer_weight = 10 * c.cancers, s = c.selfish_or_slackers;
        e -= cancer_weight + s;
        if (s > std::max(w, cancer_weight))
            r = 5;
        else if (cancer_weight > w)
            r = 4;
        w = std::max({w, cancer_weight, s});
        if (t->chemistry < 0) {
            const int32_t u = c.outspoken * (t->chemistry < -100 ? 5 : 2) / 2;
            e -= u;
            if (u > w) w = u, r = 8;
        }
        if (c.pranksters > 0) {
            e += c.pranksters < 3 ? 2 : 5;
            if (morale_clubhouse < -200) e += 2 * c.pranksters;
        }
        if (get_clubhouse_type() == CLUBHOUSE_PRANKSTER || (int64_t(t->seed_a) + random_seed_2) % 19 < 4)
            e += 2;
    }
    const HUMAN_MANAGER* human =
        t->human_team && current_database ? current_database->get_human_manager(t->human_id) : nullptr;
    const bool gm_run = human && human->job_role == 1;
    const COACH* partner = coach(gm_run ? t->bench_coach : t->manager);
    if (partner) {
        int32_t m = 0;
        if (partner->personality == COACH_CONTROLLING)
            m = -e / 2;
        else if (partner->personality == COACH_EASYGOING)
            m = e > 0 ? 2 : -2;
        else if (partner->personality == COACH_TEMPERAMENTAL)
            m = random_coin_flip() ? (random_coin_flip() ? 5 : -5) : 0;
        m += round_to_int((get_manager_compatibility(partner) - 100) / 20.0);
        e += gm_run ? m / 2 : m;
        if (m > w) r = 6;
    } else if (coaching_on()) {
        e -= 5;
        if (w < 5) r = 7;
    } else {
        e += 2;
    }
    if (!top) e /= 3;
    e = std::clamp(e, -10, 10);
    if (apply) morale_clubhouse = int16_t(std::clamp(morale_clubhouse + e, -32768, 32767));
    return e < 0 ? r : 0;
}
