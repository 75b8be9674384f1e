// Who does a club's management task now: the computer or the human who runs the club. Every
// automatic routine asks before it acts for a club.
#include "team_tasks.h"

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "team.h"

bool team_user_requested_run = false;

namespace {

constexpr int32_t PERSONABLE = 0;
constexpr int32_t CONTROLLING = 4;
// A chain of parents longer than this is a loop of links; the walk stops there.
constexpr int32_t MOST_PARENT_STEPS = 8;

HUMAN_MANAGER* manager_of(const TEAM& team) {
    if (team.human_id <= 0 || !game_database()) return nullptr;
    HUMAN_MANAGER* manager = game_database()->get_human_manager(team.human_id);
    return manager && !manager->deleted ? manager : nullptr;
}

bool has_manager_duties(const HUMAN_MANAGER& manager) {
    const TEAM* team = database_find_team(manager.team_id);
    if (team && team->parent_team_id > 0) return true;
    return manager.job_role == 0 || manager.job_role == 2;
}

// The human's handler for a task: 0 he does it himself, else it is left to others.
bool handed_over(const HUMAN_MANAGER& manager, int32_t task) {
    if (task < 0 || task == TEAM_TASK_NONE || task > TEAM_TASK_BUDGETS) return false;
    return manager.team_control[task < TEAM_TASK_NONE ? task : task - 1] != 0;
}

// A general manager's field manager may keep the line-ups and pitching staff to himself: a
// fixed outcome for his reputation, personality and seeds.
bool field_manager_keeps_control(const TEAM& team) {
    const COACH* coach = game_database() ? game_database()->get_coach(team.manager) : nullptr;
    if (!coach) return false;
    const HUMAN_MANAGER* local = game_database()->current_human_manager;
    const TEAM* local_team = local ? database_find_team(local->team_id) : nullptr;
    const int32_t local_organisation =
        local_team ? (local_team->parent_team_id > 0 ? local_team->parent_team_id : local_team->team_id) : 0;
    if (coach->organization_id == local_organisation && coach->organization_id != coach->team_id)
        return false;
    const int32_t personality = coach->personality;
    int32_t k0 = coach->reputation / 20 + 1;
    if (k0 < 2) k0 = 2;
    if (personality == CONTROLLING) k0 += 2;
    if (personality == PERSONABLE) k0 -= 2;
    const int32_t t = personality == CONTROLLING ? 3 : 5;
    int64_t d = (int64_t(coach->random_seed_1) + coach->random_seed_2) % 12;
    if (d < 0) d += 12;
    return k0 - t >= d;
}

} // namespace

bool TEAM::is_task_computer_controlled(int32_t task, bool ignore_history_rule) const {
    const TEAM* club = this;
    for (int32_t step = 0; step <= MOST_PARENT_STEPS; ++step) {
        if (club->prevent_any_moves && !team_user_requested_run) return false;
        const TEAM* parent = club->get_parent_team();
        if (!parent || club->human_team) break;
        if (task == TEAM_TASK_LINEUPS || task == TEAM_TASK_PITCHING_STAFF) {
            task = TEAM_TASK_MINOR_LINEUPS;
        } else if (task == TEAM_TASK_ACTIVE_ROSTER_MOVES) {
            task = TEAM_TASK_MINOR_MOVES;
        } else if (task == TEAM_TASK_PERSONNEL) {
            task = TEAM_TASK_MINOR_PERSONNEL;
        } else {
            if (!parent->is_task_computer_controlled(TEAM_TASK_MINOR_SIGNINGS, false)) return false;
            break;
        }
        ignore_history_rule = false;
        club = parent;
    }
    // No historical transactions are loaded, so the rule that replays them never holds.
    (void)ignore_history_rule;
    const HUMAN_MANAGER* manager = club->human_team ? manager_of(*club) : nullptr;
    if (!manager) return true;
    if (manager->away) return task != TEAM_TASK_TRADES;
    if (club->parent_team_id > 0) {
        if (task == TEAM_TASK_LINEUPS || task == TEAM_TASK_PITCHING_STAFF) return handed_over(*manager, task);
        return true;
    }
    if ((task == TEAM_TASK_LINEUPS || task == TEAM_TASK_PITCHING_STAFF) && !has_manager_duties(*manager) &&
        field_manager_keeps_control(*club))
        return true;
    return handed_over(*manager, task);
}

bool TEAM::is_managed_by_human() const {
    const HUMAN_MANAGER* manager = manager_of(*this);
    if (!manager) return false;
    const TEAM* job = database_find_team(manager->team_id);
    if (job && job->parent_team_id > 0) return false;
    return manager->job_role == 1 || manager->job_role == 2;
}

bool TEAM::human_has_manager_duties() const {
    const HUMAN_MANAGER* manager = manager_of(*this);
    return manager && has_manager_duties(*manager);
}
