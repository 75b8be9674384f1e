#include "team_staff_roles.h"

#include "coach.h"
#include "coach_records.h"
#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t LEVEL_COLLEGE = 10, LEVEL_HIGH_SCHOOL = 11;

const HUMAN_MANAGER* human_manager_of(const TEAM& team) {
    const DATABASE* db = game_database();
    return team.human_id && db ? db->get_human_manager(team.human_id) : nullptr;
}

} // namespace

int32_t* team_staff_slot(TEAM& team, int32_t role) {
    switch (role) {
    case STAFF_ROLE_GENERAL_MANAGER:
        return &team.general_manager;
    case STAFF_ROLE_MANAGER:
        return &team.manager;
    case STAFF_ROLE_BENCH_COACH:
        return &team.bench_coach;
    case STAFF_ROLE_PITCHING_COACH:
        return &team.pitching_coach;
    case STAFF_ROLE_HITTING_COACH:
        return &team.hitting_coach;
    case STAFF_ROLE_SCOUTING_DIRECTOR:
        return &team.head_scout;
    case STAFF_ROLE_TEAM_TRAINER:
        return &team.doctor;
    case STAFF_ROLE_TEAM_OWNER:
        return &team.owner;
    default:
        return role >= STAFF_ROLE_FIRST_SCOUT && role <= STAFF_ROLE_LAST_SCOUT
                   ? &team.scouts[role - STAFF_ROLE_FIRST_SCOUT]
                   : nullptr;
    }
}

int32_t team_get_staff_id(TEAM& team, int32_t role) {
    if (role >= STAFF_ROLE_FIRST_SCOUT && role <= STAFF_ROLE_LAST_SCOUT) return 0;
    const int32_t* slot = team_staff_slot(team, role);
    return slot ? *slot : 0;
}

int32_t team_get_staff_role(const TEAM& team, int32_t coach_id) {
    if (coach_id == 0) return 0;
    struct SLOT {
        int32_t role;
        int32_t TEAM::*member;
    };
    static constexpr SLOT order[] = {{STAFF_ROLE_MANAGER, &TEAM::manager},
                                     {STAFF_ROLE_GENERAL_MANAGER, &TEAM::general_manager},
                                     {STAFF_ROLE_BENCH_COACH, &TEAM::bench_coach},
                                     {STAFF_ROLE_PITCHING_COACH, &TEAM::pitching_coach},
                                     {STAFF_ROLE_HITTING_COACH, &TEAM::hitting_coach},
                                     {STAFF_ROLE_SCOUTING_DIRECTOR, &TEAM::head_scout},
                                     {STAFF_ROLE_TEAM_TRAINER, &TEAM::doctor},
                                     {STAFF_ROLE_TEAM_OWNER, &TEAM::owner}};
    for (const SLOT& slot : order)
        if (team.*slot.member == coach_id) return slot.role;
    return 0;
}

bool team_may_hire_role(const TEAM& team, int32_t role) {
    const WORLD* world = game_world();
    const bool coaches = world ? world->settings.use_coaches != 0 : true;
    const bool scouts = world ? world->use_scouts != 0 : true;
    const bool top = team.parent_team_id == 0;
    if ((team.level == LEVEL_COLLEGE || team.level == LEVEL_HIGH_SCHOOL) && role != STAFF_ROLE_MANAGER)
        return false;
    switch (role) {
    case STAFF_ROLE_GENERAL_MANAGER:
    case STAFF_ROLE_BENCH_COACH:
    case STAFF_ROLE_TEAM_TRAINER:
        return coaches && top;
    case STAFF_ROLE_MANAGER: {
        if (!coaches) return false;
        const HUMAN_MANAGER* human = human_manager_of(team);
        return team.human_id == 0 || (top && !(human && human->has_manager_duties()));
    }
    case STAFF_ROLE_PITCHING_COACH:
    case STAFF_ROLE_HITTING_COACH:
        return coaches;
    case STAFF_ROLE_SCOUTING_DIRECTOR:
        return scouts && top;
    case STAFF_ROLE_TEAM_OWNER:
        return top;
    default:
        return false;
    }
}

bool team_needs_staff(const TEAM& team, int32_t role, bool check_todays_offers) {
    if (!team_may_hire_role(team, role)) return false;
    const DATABASE* db = game_database();
    if (check_todays_offers && db && db->world) {
        const CALENDAR_DATE today = db->world->current_date;
        for (int32_t i = 0; i < db->coaches.get_length(); ++i) {
            const auto* coach = db->coaches.get_as<COACH>(i);
            if (!coach) continue;
            for (const auto& offer : coach->contract_offers) {
                if (!offer || offer->answered || offer->role != role || !offer->offer_date.is_same_day(today))
                    continue;
                const bool ours =
                    team.parent_team_id ? offer->job_team_id == team.team_id : offer->team_id == team.team_id;
                if (ours) return false;
            }
        }
    }
    if ((role == STAFF_ROLE_GENERAL_MANAGER || role == STAFF_ROLE_BENCH_COACH ||
         role == STAFF_ROLE_TEAM_TRAINER) &&
        team.parent_team_id != 0)
        return false;
    if (role < STAFF_ROLE_GENERAL_MANAGER ||
        (role > STAFF_ROLE_SCOUTING_DIRECTOR && role != STAFF_ROLE_TEAM_TRAINER))
        return false;
    return *team_staff_slot(const_cast<TEAM&>(team), role) == 0;
}

bool team_human_holds_role(const TEAM& team, int32_t role) {
    const HUMAN_MANAGER* human = human_manager_of(team);
    if (!human) return false;
    if (role == STAFF_ROLE_GENERAL_MANAGER) return human->has_gm_duties();
    if (role == STAFF_ROLE_MANAGER) return human->has_manager_duties();
    return false;
}

const char* team_get_job_title(const TEAM& team, int32_t role) {
    static const char* const titles[] = {
        "General Manager", "Manager", "Bench Coach", "Pitching Coach", "Hitting Coach", "Scouting Director",
        "Scout",           "Scout",   "Scout",       "Scout",          "Scout",         "Team Trainer",
        "Team Owner"};
    if (role < 1 || role > 13) return "-";
    if (role == STAFF_ROLE_GENERAL_MANAGER && team.human_team) {
        const HUMAN_MANAGER* manager = human_manager_of(team);
        if (manager && manager->has_gm_duties()) return "Assistant GM";
    }
    return titles[role - 1];
}
