// Placing every organisation player below the top club's active roster at one of its affiliates:
// the levels are filled from the highest down with the roster slot model, injured and rehabbing
// players stay where they are, an affiliate abroad prefers local players, and whoever is left at
// the end is kept at the lowest level with room (recent signings, this year's draftees) or let go.
#include <algorithm>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "league_event.h"
#include "number_text.h"
#include "player.h"
#include "roster_lists.h"
#include "roster_pass.h"
#include "roster_slot_model.h"
#include "roster_texts.h"
#include "standin_player_services.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t GHOST_PER_LEVEL = 26;
constexpr int32_t REASSIGN_AT_MOST = 15;
constexpr int32_t OWN_NATION_BOOST = 5000;
constexpr int32_t FOREIGN_BOOST = 1500;
constexpr int32_t NO_LOWER_LEVEL_BOOST = 5000;
constexpr int32_t FLAGGED_AT_MOST = 30;
constexpr int32_t KEEP_EXTRA = 5;
constexpr double KEEP_WORTH = -2;
constexpr int32_t LONG_INJURY = 60;
constexpr int32_t SHORT_INJURY = 30;
constexpr int32_t KEEP_RECENT = 60;

// One player's scratch of a level assignment.
struct PICK {
    PLAYER* player = nullptr;
    int32_t boost = 0;
    bool no_lower_level = false;
};

bool event_today(int32_t type, int32_t league_id) {
    const WORLD* world = game_world();
    return world && world->is_event_today(type, league_id, true);
}

bool in_season(const LEAGUE* league) {
    return league && (league->league_state == LEAGUE_STATE_REGULAR_SEASON ||
                      league->league_state == LEAGUE_STATE_PLAYOFFS);
}

int32_t team_level(int32_t team_id) {
    const TEAM* team = database_find_team(team_id);
    return team ? team->level : 0;
}

void add_boost(PLAYER& player, int32_t boost) {
    VALUE_BLOCK& v = player.staff_values();
    v.overall_value = int16_t(v.overall_value + boost);
    v.offensive_value = int16_t(v.offensive_value + boost);
    v.pitching_value = int16_t(v.pitching_value + boost);
    player.working_value += boost;
}

bool accepts(const TEAM& team, const PLAYER& player) {
    const LEAGUE* league = database_find_league(team.league_id);
    return !league || league->player_meets_origin_rules(player.id, team.team_id, false, false);
}

// A team after `index` in the list plays in a league that accepts the player.
bool find_lower_team_accepting(const PLAYER& player, const PTRARRAY& teams, int32_t index) {
    for (int32_t i = index + 1; i < teams.get_length(); ++i)
        if (const TEAM* team = teams.get_as<TEAM>(i); team && accepts(*team, player)) return true;
    return false;
}

int32_t default_size(const LEAGUE& league, const LEAGUE& top) {
    if (league.rules_active_roster_limit > 0) return league.rules_active_roster_limit;
    if (league.league_level == 6) return league.nation_id == top.nation_id ? 40 : 30;
    return 25;
}

// The player moves to the affiliate: the texts, his lists at the old club (the 40-man place
// stays), his ids.
void move_to(TEAM& top, TEAM& affiliate, PLAYER& player) {
    TEAM* from = database_find_team(player.team_id);
    if (from && from != &affiliate) {
        top.log_level_move(player, from->team_id, affiliate.team_id);
        from->remove_from_lists(player.id, true, false);
        player.add_event(from == &top ? 24 : affiliate.level < from->level ? 23 : 22);
    }
    attach_player(affiliate, player);
    player.update_expectation();
}

} // namespace

double level_assignment_weight(const PLAYER& player, int32_t team_level, bool regular_season,
                               int32_t days_since_birthday, int32_t season_year) {
    double w = (9 - team_level) * (regular_season ? 0.05 : 0.15);
    const int32_t since_draft = season_year - player.draft_year;
    if (player.draft_year > 0 && since_draft < 5) w -= 0.05 * (5 - since_draft);
    return w + 0.05 * (player.age + days_since_birthday / 365.0 - 18);
}

int32_t PLAYER::get_fitting_level(const LEAGUE* league, bool* borderline) const {
    *borderline = false;
    const bool pitcher = position == 1;
    const int32_t v = pitcher ? values.pitching_value : values.overall_value;
    const int32_t slot = pitcher ? (role >= 11 && role <= 12 ? role : 11) : get_best_position(false);
    auto benchmark = [slot](const LEAGUE* of) {
        return of && slot >= 0 && slot < 13 && of->group_avg_overall[slot] > 0 ? of->group_avg_overall[slot]
                                                                               : 50;
    };
    if (league && league->allow_ghost_players) {
        const int32_t b = benchmark(league);
        static const double bands[10] = {0.9, 0.85, 0.7, 0.65, 0.6, 0.55, 0.52, 0.48, 0.43, 0.38};
        for (int32_t i = 0; i < 10; ++i)
            if (v >= round_to_int(b * bands[i])) {
                *borderline = i % 2 == 1;
                return i / 2 + 1;
            }
        return 6;
    }
    const LEAGUE* own = database_find_league(league_id);
    const int32_t b = benchmark(own);
    const int32_t level = own ? own->league_level : 1;
    if (v > round_to_int(1.25 * b)) return level - 1;
    if (v > round_to_int(1.15 * b)) {
        *borderline = true;
        return level - 1;
    }
    if (v < round_to_int(b / 1.35) && level < 6) return level + 1;
    if (v < round_to_int(b / 1.25) && level < 6) {
        *borderline = true;
        return level + 1;
    }
    return level;
}

void TEAM::assign_organization_levels(PTRARRAY& players, bool reassign) {
    LEAGUE* league = database_find_league(league_id);
    if (!league || !has_affiliates()) return;
    const LEAGUE* parent_league = database_find_league(league->parent_league_id);
    const LEAGUE& pl = parent_league ? *parent_league : *league;
    const bool regular = league->league_state == LEAGUE_STATE_REGULAR_SEASON;
    const CALENDAR_DATE today = world_current_date();
    // 1. Preparation.
    std::vector<PICK> left;
    for (int32_t i = 0; i < players.get_length(); ++i) {
        PLAYER* p = players.get_as<PLAYER>(i);
        if (!p) continue;
        if (p->no_history && p->team_id != 0) {
            if (TEAM* own = database_find_team(p->team_id)) own->remove_from_lists(p->id, true, true);
            remove_from_lists(p->id, true, true);
            if (DATABASE* database = game_database()) database->delete_player(p);
            continue;
        }
        const bool waiting = p->is_on_waivers && !(p->days_on_waivers_left == 0 && p->claimed_team_id == 0);
        if (is_on_active_roster(p->id) || p->team_id == 0 ||
            (p->team_id == team_id && id_list_holds(disabled_list, p->id)) ||
            (p->designated_for_assignment && waiting))
            continue;
        p->working_value = p->staff_values().overall_value;
        int32_t since_birthday = today.day_of_year() - p->date_of_birth.day_of_year();
        if (since_birthday < 0) since_birthday += 365;
        const double w =
            level_assignment_weight(*p, team_level(p->team_id), regular, since_birthday, league->season_year);
        weight_team_view_values(*p, w, false, false);
        left.push_back({p, 0, false});
    }
    // 2. The affiliates, emptied; their injured players go back at once.
    PTRARRAY affiliates;
    get_affiliates(affiliates, true);
    const int32_t n = affiliates.get_length();
    const bool ghost = int32_t(left.size()) < GHOST_PER_LEVEL * n && league->allow_ghost_players;
    auto in_left = [&](const PLAYER* p) {
        return std::any_of(left.begin(), left.end(), [p](const PICK& k) { return k.player == p; });
    };
    for (int32_t a = 0; a < n; ++a) {
        TEAM& affiliate = *affiliates.get_as<TEAM>(a);
        // Players this pass does not place keep their places.
        std::vector<int32_t> kept;
        for (int32_t id : affiliate.roster)
            if (const PLAYER* p = id > 0 ? database_find_player(id) : nullptr;
                p && p->team_id == affiliate.team_id && !in_left(p))
                kept.push_back(id);
        std::fill(std::begin(affiliate.active_roster), std::end(affiliate.active_roster), 0);
        std::fill(std::begin(affiliate.secondary_roster), std::end(affiliate.secondary_roster), 0);
        std::fill(std::begin(affiliate.roster), std::end(affiliate.roster), 0);
        for (int32_t id : kept)
            id_list_add(affiliate.roster, id);
        for (size_t i = 0; i < left.size(); ++i)
            if (affiliate.is_on_dl60_list(left[i].player->id, true)) {
                id_list_add(affiliate.roster, left[i].player->id);
                attach_player(affiliate, *left[i].player);
                left.erase(left.begin() + std::ptrdiff_t(i--));
            }
    }
    // 3. Reassignment trigger.
    for (int32_t a = 0; a < n; ++a) {
        const TEAM& affiliate = *affiliates.get_as<TEAM>(a);
        if (!in_season(database_find_league(affiliate.league_id))) continue;
        const auto belonging = std::count_if(
            left.begin(), left.end(), [&](const PICK& k) { return k.player->team_id == affiliate.team_id; });
        if (belonging <= REASSIGN_AT_MOST) reassign = true;
        break;
    }
    // 4. Level by level.
    const bool keep_by_worth =
        !(event_today(EVENT_OPENING_DAY, league_id) || event_today(EVENT_OFFSEASON_STARTS, league_id) ||
          event_today(EVENT_SPRING_TRAINING, league_id));
    for (int32_t a = 0; a < n && !left.empty(); ++a) {
        TEAM& affiliate = *affiliates.get_as<TEAM>(a);
        const LEAGUE* la = database_find_league(affiliate.league_id);
        if (!la) continue;
        const bool lowest = a == n - 1;
        const int32_t limit = la->rules_active_roster_limit;
        std::vector<PLAYER*> written;
        auto write = [&](PLAYER* p) {
            if (!id_list_add(affiliate.roster, p->id)) return false;
            written.push_back(p);
            left.erase(std::find_if(left.begin(), left.end(), [p](const PICK& k) { return k.player == p; }));
            return true;
        };
        if (lowest && limit <= 0 && la->rules_foreigner_limit == 0) {
            while (!left.empty())
                if (!write(left.front().player)) break;
        } else {
            if (lowest) {
                PTRARRAY rest;
                for (const PICK& k : left)
                    rest.add(k.player);
                evaluate_players(general_manager, &rest, false);
                for (const PICK& k : left) {
                    VALUE_BLOCK& v = k.player->staff_values();
                    v.overall_value = v.talent_value;
                    v.offensive_value = v.offensive_value_talent;
                    v.pitching_value = v.pitching_value_talent;
                    k.player->working_value = v.overall_value;
                }
            }
            int32_t m = default_size(*la, pl);
            // 3. Picks.
            std::vector<PICK*> picks;
            if (!reassign) {
                for (PICK& k : left)
                    if (k.player->team_id == affiliate.team_id ||
                        team_level(k.player->team_id) < affiliate.level)
                        picks.push_back(&k);
                int32_t pitchers = 0, healthy = 0;
                for (const PICK* k : picks) {
                    pitchers += k->player->position == 1;
                    healthy += k->player->injury_left == 0;
                }
                const int32_t hitters = int32_t(picks.size()) - pitchers;
                if (!in_season(la))
                    m = int32_t(picks.size());
                else if (!(pitchers >= m / 2 - 2 && hitters >= m / 2 - 1 && healthy > m - 3))
                    picks.clear();
            }
            if (reassign || picks.empty())
                for (PICK& k : left) {
                    bool borderline = false;
                    if (ghost && affiliate.level < 6 && !lowest) {
                        int32_t fits = k.player->get_fitting_level(&pl, &borderline);
                        if (borderline) ++fits;
                        if (fits > affiliate.level) continue;
                    }
                    picks.push_back(&k);
                }
            // 4. Boosts.
            for (PICK* k : picks) {
                add_boost(*k->player, -k->boost);
                k->boost = 0;
                if (la->nation_id != league->nation_id)
                    k->boost = k->player->nation_id == la->nation_id       ? OWN_NATION_BOOST
                               : k->player->nation_id != league->nation_id ? FOREIGN_BOOST
                                                                           : 0;
                k->no_lower_level = !find_lower_team_accepting(*k->player, affiliates, a);
                if (k->no_lower_level) k->boost += NO_LOWER_LEVEL_BOOST;
                add_boost(*k->player, k->boost);
            }
            // 5. Origin rules.
            std::vector<PLAYER*> pool;
            for (PICK* k : picks)
                if (accepts(affiliate, *k->player)) pool.push_back(k->player);
            ROSTER_SLOTS slots = roster_slot_targets(affiliate, *la);
            auto count_in = [&](const PLAYER& p) {
                if (p.position == 1)
                    ++slots.filled[p.get_pitcher_role_class(0, false) > 2 &&
                                           slots.filled[SLOT_STARTERS] < slots.target[SLOT_STARTERS]
                                       ? SLOT_STARTERS
                                       : SLOT_RELIEVERS];
                else
                    ++slots.filled[std::clamp<int32_t>(p.get_best_position(false), 2, 10)];
            };
            // 7. Injured and rehabbing players of the level stay.
            sort_roster_candidates(pool, ROSTER_SORT_OVERALL);
            int32_t hurt = 0;
            for (size_t i = 0; i < pool.size(); ++i) {
                PLAYER* p = pool[i];
                if (p->team_id != affiliate.team_id || !(p->injury_left > 0 || p->rehab_days_left > 0))
                    continue;
                if (p->rehab_days_left > 0 || p->injury_left > LONG_INJURY || ++hurt >= 5) {
                    if (limit <= 0) ++m;
                    if (write(p)) count_in(*p);
                    pool.erase(pool.begin() + std::ptrdiff_t(i--));
                }
            }
            // 8. Short injuries on the level's list hold their places.
            bool held[4] = {};
            for (int32_t id : affiliate.disabled_list)
                if (const PLAYER* p = id > 0 ? database_find_player(id) : nullptr;
                    p && p->injury_left < SHORT_INJURY) {
                    const bool pitcher = p->position == 1;
                    const int32_t kind = pitcher ? (p->get_pitcher_role_class(0, false) > 2 ? 0 : 1)
                                                 : (p->get_best_position(false) <= 6 ? 2 : 3);
                    if (held[kind]) continue;
                    held[kind] = true;
                    count_in(*p);
                }
            // 9. Fill passes 2 to 6.
            ROSTER_FILL_PLAN plan;
            plan.fill_size = 0;
            std::vector<PLAYER*> chosen = fill_roster_slots(affiliate, *la, pool, plan, slots);
            for (PLAYER* p : chosen)
                if (int32_t(written.size()) < m) write(p);
            // 10. Players no lower level accepts.
            for (PICK* k : std::vector<PICK*>(picks)) {
                if (int32_t(written.size()) >= FLAGGED_AT_MOST ||
                    (limit > 0 && int32_t(written.size()) >= limit))
                    break;
                if (k->no_lower_level && in_left(k->player) && accepts(affiliate, *k->player))
                    write(k->player);
            }
            // 11. Players who still earn their place at the level stay.
            if (keep_by_worth)
                for (PICK* k : std::vector<PICK*>(picks)) {
                    if (int32_t(written.size()) >= m + KEEP_EXTRA ||
                        (limit > 0 && int32_t(written.size()) >= limit))
                        break;
                    PLAYER* p = k->player;
                    if (in_left(p) && p->team_id == affiliate.team_id && accepts(affiliate, *p) &&
                        p->compute_season_performance(la->season_year, affiliate.level) >= KEEP_WORTH)
                        write(p);
                }
            // 12. The level filled up in order.
            if (lowest && limit > 0) m = limit;
            if (!ghost || lowest)
                for (PLAYER* p : pool)
                    if (int32_t(written.size()) < m && in_left(p)) write(p);
            for (PICK& k : left) {
                add_boost(*k.player, -k.boost);
                k.boost = 0;
            }
            for (PLAYER* p : written)
                p->working_value = p->staff_values().overall_value;
        }
        // 13. The moves.
        for (int32_t id : affiliate.roster)
            if (PLAYER* p = id > 0 ? database_find_player(id) : nullptr) {
                if (p->team_id != affiliate.team_id) move_to(*this, affiliate, *p);
                p->designated_for_assignment = 0;
                rehab_marker(*p) = 0;
            }
    }
    // 5. Leftovers: this year's draftees and recent arrivals stay at the lowest level with room.
    std::vector<PLAYER*> rest;
    for (const PICK& k : left)
        rest.push_back(k.player);
    auto key = [&](const PLAYER* p) {
        int32_t since_birthday = today.day_of_year() - p->date_of_birth.day_of_year();
        if (since_birthday < 0) since_birthday += 365;
        return p->age + since_birthday / 1000.0;
    };
    std::stable_sort(rest.begin(), rest.end(),
                     [&](const PLAYER* a, const PLAYER* b) { return key(a) < key(b); });
    for (PLAYER* p : rest) {
        bool placed = false;
        if (recent_acquisition_counter(*p) > KEEP_RECENT || p->draft_year == league->season_year)
            for (int32_t a = n - 1; a >= 0 && !placed; --a) {
                TEAM& affiliate = *affiliates.get_as<TEAM>(a);
                const LEAGUE* la = database_find_league(affiliate.league_id);
                const int32_t room = la ? la->rules_active_roster_limit : 0;
                if ((room > 0 && affiliate.count_active() - affiliate.count_dl60(false) >= room) ||
                    !accepts(affiliate, *p) || !id_list_can_take(affiliate.roster, p->id))
                    continue;
                move_to(*this, affiliate, *p);
                placed = affiliate.add_to_active_roster(*p);
            }
        if (!placed) release_player(*p, true, false);
    }
    for (int32_t i = players.get_length() - 1; i >= 0; --i)
        players.remove_at(i);
}
