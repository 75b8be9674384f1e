#include "standin_scouting_operations.h"

void refresh_scouting_report(SCOUTING_REPORT&) {}

void generate_scouting_report(SCOUTING_REPORT&) {}
