#include "standin_scouting_operations.h"

void refresh_scouting_report(SCOUTING_REPORT&) {}

void generate_scouting_report(SCOUTING_REPORT&) {}

int32_t get_scouting_task_days(int32_t, int32_t, int32_t) {
    return 1;
}
