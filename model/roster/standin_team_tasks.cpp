#include "standin_team_tasks.h"

#include "team.h"

bool team_task_computer_controlled(const TEAM& team, int32_t, bool) {
    return !team.human_team;
}
