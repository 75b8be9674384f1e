// Least bodies of the human managers' steps of the day (see the header).
#include "standin_manager_days.h"

void human_manager_daily_update(HUMAN_MANAGER&) {}
int32_t human_manager_reputation(const HUMAN_MANAGER&) {
    return 0;
}
bool team_wants_human_manager(const TEAM&, const HUMAN_MANAGER&) {
    return false;
}
bool human_manager_has_job_offer_from(const HUMAN_MANAGER&, int32_t) {
    return false;
}
void human_manager_add_job_offer(HUMAN_MANAGER&, int32_t) {}
