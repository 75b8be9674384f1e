// Stand-ins for the free-agency money models until that work lands: attendance by fan value and
// the ticket-price adjustment in their final form, the averages as plain means over the clubs.
#include <algorithm>

#include "league.h"
#include "number_text.h"
#include "ptrarray.h"
#include "team.h"

int32_t LEAGUE::get_attendance_for_interest(int32_t fan_value) const {
    const int32_t a = int32_t(rules_average_attendance);
    const int32_t d = round_to_int(0.2 * a);
    return d + fan_value * round_to_int((a - d) / 70.0);
}

void LEAGUE::adjust_interest_for_ticket_price(double& fill, const TEAM& team) const {
    if (rules_average_ticket_price <= 0) return;
    double r = team.finances.ticket_price / std::max(0.01, team.compute_ticket_price(*this, false));
    if (fill > 80 && r > 1.1) r -= 0.1;
    if (fill > 90 && r > 1.1) r -= 0.1;
    if (fill < 50 && r < 0.9) r -= 0.1;
    if (fill < 60 && r < 0.9) r -= 0.1;
    if (r > 1)
        r = r * (r + 1) / 2;
    else if (r < 0.5)
        r = 0.5;
    fill /= r;
}

int32_t LEAGUE::compute_financial_averages(int32_t kind) const {
    if (kind != 0) return 0;
    PTRARRAY teams;
    get_teams(teams, true);
    if (teams.get_length() == 0) return 0;
    int64_t sum = 0;
    for (int32_t i = 0; i < teams.get_length(); ++i) {
        TEAM_FINANCES estimate;
        teams.get_as<TEAM>(i)->get_season_estimate(estimate);
        sum += estimate.total_revenue();
    }
    return int32_t(sum / teams.get_length());
}

int32_t LEAGUE::get_average_payroll() const {
    PTRARRAY teams;
    get_teams(teams, true);
    if (teams.get_length() == 0) return 0;
    int64_t sum = 0;
    for (int32_t i = 0; i < teams.get_length(); ++i)
        sum += teams.get_as<TEAM>(i)->get_payroll(true, false);
    return int32_t(sum / teams.get_length());
}
