#pragma once
// Stand-in for the scouting operations of the development and scouting code: renewing a report
// and filling a new one. Until that code exists a report keeps what it holds.
class SCOUTING_REPORT;

void refresh_scouting_report(SCOUTING_REPORT& report);
void generate_scouting_report(SCOUTING_REPORT& report);
