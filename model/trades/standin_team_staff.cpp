#include "standin_team_staff.h"
#include "team_staff_roles.h"

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "league.h"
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

void team_generate_owner(DATABASE& database, TEAM& team) {
    if (COACH* previous = database.get_coach(team.owner)) {
        previous->retired = 1;
        previous->deleted = 1;
    }
    // A made-up person of the owner's job where the club's league is known.
    const LEAGUE* league = database.get_league(team.league_id);
    COACH* owner =
        league ? database.create_fictional_coach(COACH_TYPE_OWNER, league, false, false, nullptr) : nullptr;
    if (!owner) owner = new COACH;
    owner->position = COACH_TYPE_OWNER;
    owner->occupation = STAFF_ROLE_TEAM_OWNER;
    database.add_coach(owner);
    owner->team_id = team.team_id;
    owner->league_id = team.league_id;
    owner->organization_id = team.parent_team_id ? team.parent_team_id : team.team_id;
    // A made-up person comes unemployed; as the club's owner he is no free agent.
    owner->free_agent = 0;
    owner->clear_owner_goals();
    owner->owner_goal_mood = OWNER_GOAL_MOOD_RESET;
    team.owner = owner->id;
}

void team_fire_staff(DATABASE& database, TEAM& team, int32_t coach_id) {
    if (COACH* coach = database.get_coach(coach_id)) {
        team_pay_out_released_contract(team, *coach, true);
        coach->occupation = STAFF_ROLE_NONE;
    }
}

void team_set_strategy_from_manager(TEAM&) {}

void team_check_logo_file(TEAM&) {}

bool team_hire_staff(TEAM& team, COACH& coach, int32_t role, int32_t salary, int32_t years) {
    int32_t* slot = team_staff_slot(team, role);
    if (!slot) return false;
    DATABASE* db = game_database();
    if (COACH* previous = db && *slot != coach.id ? db->get_coach(*slot) : nullptr) {
        *slot = 0;
        previous->leave_team();
    }
    if (TEAM* old = database_find_team(coach.team_id))
        for (int32_t* held : team_staff_slots(*old))
            if (*held == coach.id) *held = 0;
    *slot = coach.id;
    coach.set_team(team.team_id, team.parent_team_id ? team.parent_team_id : team.team_id, team.league_id);
    coach.free_agent = 0;
    coach.occupation = uint8_t(role);
    coach.contract_salary = salary;
    coach.contract_years = uint8_t(years);
    coach.clear_contracts();
    return true;
}
