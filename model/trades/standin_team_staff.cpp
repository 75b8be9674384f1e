#include "standin_team_staff.h"

#include "database.h"
#include "standin_coach.h"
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

TEAM_STAFF_SERVICES& team_staff_services() {
    static TEAM_STAFF_SERVICES services;
    return services;
}

void standin_reset_team_staff_services() {
    team_staff_services() = TEAM_STAFF_SERVICES();
}

void team_pay_out_released_contract(TEAM& team, COACH& coach, bool release) {
    if (team_staff_services().pay_out_released_contract) {
        team_staff_services().pay_out_released_contract(team, coach, release);
        return;
    }
    for (int32_t* slot : team_staff_slots(team))
        if (*slot == coach.id) *slot = 0;
    if (release && coach.team_id != 0) coach.leave_team();
}

bool team_may_hire_role(const TEAM& team, int32_t role) {
    return team_staff_services().may_hire_role ? team_staff_services().may_hire_role(team, role) : true;
}

void team_generate_owner(DATABASE& database, TEAM& team) {
    if (team_staff_services().generate_owner) {
        team_staff_services().generate_owner(database, team);
        return;
    }
    if (COACH* previous = database.get_coach(team.owner)) {
        previous->retired = 1;
        previous->deleted = 1;
    }
    auto* owner = new COACH;
    owner->role = COACH_ROLE_OWNER;
    owner->occupation = COACH_OCCUPATION_OWNER;
    database.add_coach(owner);
    owner->team_id = team.team_id;
    owner->league_id = team.league_id;
    owner->organization_id = team.parent_team_id ? team.parent_team_id : team.team_id;
    owner->clear_owner_goals();
    owner->goal_patience = OWNER_GOAL_PATIENCE_RESET;
    team.owner = owner->id;
}

void team_set_strategy_from_manager(TEAM& team) {
    if (team_staff_services().set_strategy_from_manager)
        team_staff_services().set_strategy_from_manager(team);
}

void team_check_logo_file(TEAM& team) {
    if (team_staff_services().check_logo_file) team_staff_services().check_logo_file(team);
}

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
