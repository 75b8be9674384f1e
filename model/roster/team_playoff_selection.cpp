// The playoff roster a computer-run club chooses from its playoff-eligible players with the same
// slot model as its active roster: from scratch when the roster pass runs in the playoffs, or
// topped up when injuries or moves left it short.
#include <algorithm>

#include "database_records.h"
#include "league.h"
#include "player.h"
#include "roster_lists.h"
#include "roster_pass.h"
#include "roster_slot_model.h"
#include "team.h"
#include "team_tasks.h"

namespace {

constexpr int32_t FIELDER_RATING = 26;

// A place of the slot model holding more players than its target passes the surplus on.
void count_holder(ROSTER_SLOTS& slots, const PLAYER& p) {
    int32_t* t = slots.target;
    int32_t* h = slots.filled;
    if (p.position == 1) {
        ++h[p.get_pitcher_role_class(0, false) >= 3 ? SLOT_STARTERS : SLOT_RELIEVERS];
        return;
    }
    const int32_t place = std::clamp<int32_t>(p.get_best_position(false), 2, 10);
    if (h[place] < t[place]) {
        ++h[place];
    } else if (h[SLOT_DH] < t[SLOT_DH]) {
        ++h[SLOT_DH];
    } else if (place >= 7 && place <= 9) {
        ++h[SLOT_OUTFIELD_BENCH];
    } else {
        ++h[SLOT_INFIELD_BENCH];
    }
}

} // namespace

void TEAM::select_playoff_roster(bool top_up) {
    LEAGUE* league = database_find_league(league_id);
    if (!league) return;
    PTRARRAY eligible;
    build_playoff_eligible_list(eligible);
    if (!top_up) std::fill(std::begin(playoff_roster), std::end(playoff_roster), 0);
    std::vector<PLAYER*> candidates;
    for (int32_t i = 0; i < eligible.get_length(); ++i) {
        PLAYER* p = eligible.get_as<PLAYER>(i);
        if (!p) continue;
        p->working_value = p->staff_values().overall_value;
        const double w = (is_on_active_roster(p->id) ? 0.05 : 0) + get_roster_weight(*p, *league);
        weight_team_view_values(*p, w, false, false);
        const bool out = p->is_on_dl || p->is_on_dl60 ||
                         (parent_team_id == 0 && p->injury_left > 0 && p->team_id != team_id) ||
                         (p->designated_for_assignment && p->is_on_waivers &&
                          (p->claimed_team_id != 0 || p->days_on_waivers_left > 0)) ||
                         (league->historical_league && league->block_fictional_from_majors &&
                          p->historical_id.length() == 0) ||
                         (top_up && is_on_playoff_roster(p->id));
        p->just_signed = 0;
        if (!out) candidates.push_back(p);
    }
    int32_t size = league->rules_active_roster_limit;
    if (size <= 0) size = league->historical_lineups ? 150 : 25;
    ROSTER_SLOTS slots = roster_slot_targets(*this, *league);
    int32_t already = 0;
    if (top_up)
        for (int32_t id : playoff_roster)
            if (const PLAYER* p = id > 0 ? database_find_player(id) : nullptr) {
                count_holder(slots, *p);
                ++already;
            }
    ROSTER_FILL_PLAN plan;
    plan.lefty = true;
    plan.fill_size = size - already;
    const bool computer = is_task_computer_controlled(TEAM_TASK_TRANSACTIONS, false);
    for (PLAYER* p : fill_roster_slots(*this, *league, candidates, plan, slots)) {
        if (already >= size) break;
        if (!id_list_add(playoff_roster, p->id)) break;
        ++already;
        const int32_t best = p->get_best_position(false);
        if (computer && p->position != 1 && best >= 2 && best <= 9 &&
            p->get_position_rating(best, false, false) >= FIELDER_RATING)
            p->position = uint8_t(best);
    }
}
