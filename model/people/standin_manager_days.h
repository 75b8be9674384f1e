#pragma once
// Stand-in for the human managers' steps of the day: the daily update and the job offers. Each
// does nothing until the human managers work fills it.
#include <cstdint>

class HUMAN_MANAGER;
class TEAM;

void human_manager_daily_update(HUMAN_MANAGER& manager);
int32_t human_manager_reputation(const HUMAN_MANAGER& manager);
// The club wants the manager; never until clubs look for human managers.
bool team_wants_human_manager(const TEAM& team, const HUMAN_MANAGER& manager);
bool human_manager_has_job_offer_from(const HUMAN_MANAGER& manager, int32_t team_id);
void human_manager_add_job_offer(HUMAN_MANAGER& manager, int32_t team_id);
