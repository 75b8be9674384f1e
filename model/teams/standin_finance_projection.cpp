#include "standin_finance_projection.h"

#include "team.h"

TEAM_FINANCES team_finance_projection(const TEAM& team, int64_t extra_payroll, int64_t extra_one_time) {
    TEAM_FINANCES projected = team.finances;
    const int64_t expenses = int64_t(projected.player_expenses) + extra_payroll + extra_one_time;
    projected.player_expenses = int32_t(expenses > INT32_MAX   ? INT32_MAX
                                        : expenses < INT32_MIN ? INT32_MIN
                                                               : expenses);
    return projected;
}

TEAM_FINANCES team_finance_projection_for(const TEAM& team, int32_t) {
    return team.finances;
}
