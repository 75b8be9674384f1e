// Would a player earn a place? The selection of the roster pass run on a copy of the situation
// with the candidate added, asked before a waiver claim, a pull-back, a posting bid, a Rule 5
// pick or the manager screen's verdict. No list of the club changes.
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
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t INJURED_DAYS = 30;

bool waiting_on_waivers(const PLAYER& p) {
    return p.is_on_waivers && (p.claimed_team_id != 0 || p.days_on_waivers_left > 0);
}

int32_t benchmark_of(const PLAYER& p, const LEAGUE& league) {
    const int32_t slot = p.position == 1 ? (p.role >= 11 && p.role <= 12 ? p.role : 11) : p.position;
    return slot >= 0 && slot < 13 ? league.group_avg_overall[slot] : 0;
}

} // namespace

bool TEAM::would_make_active_roster(PLAYER* candidate, bool rebuild_list, bool claim_mode) {
    LEAGUE* league = database_find_league(league_id);
    if (!candidate || !league) return false;
    PTRARRAY organisation;
    build_organization_player_list(organisation, false);
    if (rebuild_list) {
        evaluate_players(general_manager, &organisation, false);
        PTRARRAY one;
        one.add(candidate);
        evaluate_players(general_manager, &one, false);
    }
    double w = candidate->is_on_waivers || claim_mode ? -0.1 : 0;
    w += league->league_state == LEAGUE_STATE_SPRING_TRAINING  ? 0.01
         : league->league_state != LEAGUE_STATE_REGULAR_SEASON ? 0.02
                                                               : 0;
    if (!candidate->is_on_waivers)
        w += get_roster_weight(*candidate, *league) + get_roster_weight_modifier(*candidate);
    w -= 0.05;
    weight_team_view_values(*candidate, w, false, true);
    std::vector<PLAYER*> pool{candidate};
    for (int32_t i = 0; i < organisation.get_length(); ++i) {
        PLAYER* p = organisation.get_as<PLAYER>(i);
        if (!p || p == candidate) continue;
        p->was_on_active = is_on_active_roster(p->id) ? 1 : 0;
        p->was_on_secondary = is_on_secondary_roster(p->id) ? 1 : 0;
        p->working_value = p->staff_values().overall_value;
        double pw = 0;
        if (p->was_on_active || p->just_signed)
            pw = league->league_state == LEAGUE_STATE_REGULAR_SEASON    ? 0.05
                 : league->league_state == LEAGUE_STATE_SPRING_TRAINING ? 0.06
                                                                        : 0.07;
        pw += get_roster_weight(*p, *league) + get_roster_weight_modifier(*p);
        weight_team_view_values(*p, pw, false, true);
        if (std::max<int32_t>(p->injury_left, p->injury_dl_left) < INJURED_DAYS) pool.push_back(p);
    }
    // The league keeps no waiver list of its own: the players on waivers are found by their marks.
    if (const DATABASE* database = game_database(); claim_mode && database)
        for (int32_t i = 0; i < database->active_players.get_length(); ++i)
            if (PLAYER* p = database->active_players.get_as<PLAYER>(i);
                p && p != candidate && p->is_on_waivers && p->claimed_team_id == team_id)
                pool.push_back(p);
    ROSTER_SLOTS slots = roster_slot_targets(*this, *league);
    ROSTER_FILL_PLAN plan;
    plan.holder_sort = ROSTER_SORT_OVERALL;
    plan.lefty = plan.role = true;
    plan.is_holder = [](const PLAYER& p) { return p.injury_left > 0 && p.was_on_active; };
    plan.fill_size = league->rules_active_roster_limit > 0 ? league->rules_active_roster_limit : 25;
    const std::vector<PLAYER*> taken = fill_roster_slots(*this, *league, pool, plan, slots);
    return std::find(taken.begin(), taken.end(), candidate) != taken.end();
}

bool TEAM::would_protect_on_secondary_roster(PLAYER* candidate) {
    LEAGUE* league = database_find_league(league_id);
    if (!candidate || !league) return false;
    const int32_t k = league->rules_secondary_roster_limit;
    PTRARRAY organisation;
    build_organization_player_list(organisation, false);
    if (organisation.get_length() == 0) return true;
    std::vector<PLAYER*> kept, rest, pool;
    for (int32_t i = 0; i < organisation.get_length(); ++i) {
        PLAYER* p = organisation.get_as<PLAYER>(i);
        if (!p) continue;
        const bool first =
            is_on_active_roster(p->id) || (id_list_holds(disabled_list, p->id) && !p->is_on_dl60);
        if (first && int32_t(kept.size()) < k)
            kept.push_back(p);
        else
            rest.push_back(p);
    }
    const WORLD* world = game_world();
    const bool rule5_today = world && world->is_event_today(EVENT_RULE_5_DRAFT, 0, true);
    for (PLAYER* p : rest) {
        if (p == candidate) continue;
        const bool on_secondary = is_on_secondary_roster(p->id);
        const bool acquired = p->roster_flag_7 != 0;
        if (!p->contract.is_major && !p->is_on_dl && !on_secondary && !acquired &&
            !(p->is_rule5_draft_eligible() && p->values.talent_value >= benchmark_of(*p, *league) &&
              rule5_today))
            continue;
        if (p->is_on_dl60 || waiting_on_waivers(*p)) continue;
        if (!(on_secondary || p->injury_left == 0 || p->team_id == team_id || parent_team_id != 0)) continue;
        if (league->historical_league && league->block_fictional_from_majors &&
            p->historical_id.length() == 0)
            continue;
        pool.push_back(p);
    }
    pool.push_back(candidate);
    for (PLAYER* p : pool) {
        p->working_value = p->staff_values().overall_value;
        double u =
            (is_on_secondary_roster(p->id) || (p->designated_for_assignment && !p->is_on_waivers)) ? 0.1 : 0;
        if (p->roster_flag_7) u += 0.1;
        if (p == candidate) u -= 0.15;
        weight_team_view_values(*p, u, true, false);
        p->just_signed = p->is_on_secondary = 0;
    }
    sort_roster_candidates(pool, ROSTER_SORT_TALENT);
    const int32_t prospects = 4 * league->count_teams(-1);
    for (PLAYER* p : pool)
        if (int32_t(kept.size()) < k && is_on_secondary_roster(p->id) && p->prospect_rank >= 1 &&
            p->prospect_rank <= prospects)
            kept.push_back(p);
    for (PLAYER* p : pool)
        if (int32_t(kept.size()) < k && std::find(kept.begin(), kept.end(), p) == kept.end())
            kept.push_back(p);
    return std::find(kept.begin(), kept.end(), candidate) != kept.end();
}
