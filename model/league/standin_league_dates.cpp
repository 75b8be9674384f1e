#include "standin_league_dates.h"

#include "standin_team_world.h"

bool standin_league_allstar_date(int32_t league_id, CALENDAR_DATE& date) {
    const TEAM_WORLD_LEAGUE* league = team_world().find_league(league_id);
    if (!league) return false;
    date = league->all_star_date;
    return true;
}
