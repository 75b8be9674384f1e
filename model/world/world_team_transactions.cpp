// The transactions of the season so far that name one club, for its list on the transactions
// page: from its league's last "Offseason starts" on, across every active league.
#include "database.h"
#include "league.h"
#include "league_event.h"
#include "league_trans.h"
#include "team.h"
#include "world.h"

void WORLD::get_team_transactions_since_offseason(PTRARRAY& list, int32_t team_id) const {
    const TEAM* team = owner && team_id > 0 ? owner->get_team(team_id) : nullptr;
    if (!team || !get_league_by_id(team->league_id)) return;
    list.clear();
    CALENDAR_DATE start(1, 1, current_date.year);
    if (const LEAGUE_EVENT* offseason = find_last_event(EVENT_OFFSEASON_STARTS, team->league_id, false))
        start = offseason->start_date;
    for (const LEAGUE* league : records_of<LEAGUE>(leagues)) {
        if (!league || league->inactive) continue;
        for (const auto& transaction : league->transactions)
            if (transaction->date.compare_day(start) >= 0 &&
                (transaction->team_id == team_id || transaction->other_team_id == team_id))
                list.add(transaction.get());
    }
}
