#include "standin_team_staff.h"

#include "coach.h"
#include "database.h"
#include "team.h"

std::vector<int32_t*> team_staff_slots(TEAM& team) {
    std::vector<int32_t*> slots = {&team.head_scout};
    for (int32_t& scout : team.scouts)
        slots.push_back(&scout);
    for (int32_t* slot : {&team.manager, &team.general_manager, &team.pitching_coach, &team.hitting_coach,
                          &team.bench_coach, &team.owner, &team.doctor})
        slots.push_back(slot);
    return slots;
}

void team_pay_out_released_contract(TEAM& team, COACH& coach, bool release) {
    for (int32_t* slot : team_staff_slots(team))
        if (*slot == coach.id) *slot = 0;
    if (release && coach.team_id != 0) coach.leave_team();
}

bool team_may_hire_role(const TEAM&, int32_t) {
    return true;
}

void team_generate_owner(DATABASE& database, TEAM& team) {
    if (COACH* previous = database.get_coach(team.owner)) {
        previous->retired = 1;
        previous->deleted = 1;
    }
    auto* owner = new COACH;
    owner->position = COACH_TYPE_OWNER;
    owner->occupation = STAFF_ROLE_TEAM_OWNER;
    database.add_coach(owner);
    owner->team_id = team.team_id;
    owner->league_id = team.league_id;
    owner->organization_id = team.parent_team_id ? team.parent_team_id : team.team_id;
    owner->clear_owner_goals();
    owner->owner_goal_mood = OWNER_GOAL_MOOD_RESET;
    team.owner = owner->id;
}

void team_set_strategy_from_manager(TEAM&) {}

void team_check_logo_file(TEAM&) {}

namespace {

void clear_id(int32_t* ids, int32_t count, int32_t player_id) {
    for (int32_t i = 0; i < count; ++i)
        if (ids[i] == player_id) ids[i] = 0;
}

void clear_id(LINEUP_SLOT* slots, int32_t count, int32_t player_id) {
    for (int32_t i = 0; i < count; ++i)
        if (slots[i].player_id == player_id) slots[i].player_id = 0;
}

} // namespace

void team_remove_from_lineups(TEAM& team, int32_t player_id) {
    if (player_id == 0) return;
    for (auto& lineup : team.lineups)
        clear_id(lineup, 9, player_id);
    for (auto& lineup : team.daily_lineups)
        clear_id(lineup, 9, player_id);
    for (auto& chart : team.depth_charts)
        for (DEPTH_CHART_ENTRY& entry : chart) {
            if (entry.starter == player_id) entry.starter = 0;
            for (DEPTH_CHART_SUB& sub : entry.subs)
                if (sub.player_id == player_id) sub.player_id = 0;
        }
    clear_id(team.daily_starters, 7, player_id);
    clear_id(team.rotation, 6, player_id);
    clear_id(team.bullpen_1, 2, player_id);
    clear_id(team.bullpen_2, 4, player_id);
    clear_id(team.bullpen_3, 4, player_id);
    clear_id(team.bullpen_4, 2, player_id);
    clear_id(&team.bullpen_5, 1, player_id);
    clear_id(team.pitcher_pairs, 2, player_id);
}
