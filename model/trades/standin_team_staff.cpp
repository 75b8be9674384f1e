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
