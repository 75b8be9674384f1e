#pragma once
// Stand-in for the club's finance projection until the finance code projects a season: the
// club's current finance record with the extra payroll and the one-time money charged to its
// player expenses.
#include <cstdint>

#include "team_finances.h"

class TEAM;

TEAM_FINANCES team_finance_projection(const TEAM& team, int64_t extra_payroll, int64_t extra_one_time);
// The projection of a season; the current record serves for every season meanwhile.
TEAM_FINANCES team_finance_projection_for(const TEAM& team, int32_t season_year);
