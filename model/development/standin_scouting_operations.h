#pragma once
// Stand-in for the scouting operations of the development and scouting code: renewing a report,
// filling a new one and the days an assignment takes. Until that code exists a report copies the
// player's true ratings and every assignment takes one day.
#include <cstdint>

class SCOUTING_REPORT;

void refresh_scouting_report(SCOUTING_REPORT& report);
void generate_scouting_report(SCOUTING_REPORT& report);
// The days a scout needs for an assignment of that kind on that subject.
int32_t get_scouting_task_days(int32_t scout_id, int32_t kind, int32_t subject_id);
