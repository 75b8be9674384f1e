// What a club's seasons say of it: last season's winning percentage and how far it went in
// the playoffs.
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "standin_associations.h"
#include "team.h"

int32_t TEAM::get_last_winning_pct() const {
    const double pct = history.empty() || !history.back() ? record.pct : history.back()->standing.pct;
    return round_to_int(pct * 1000);
}

int32_t TEAM::get_playoff_status() const {
    const LEAGUE* league = database_find_league(league_id);
    if (league && league->league_state > LEAGUE_STATE_REGULAR_SEASON && league->winner != 0) {
        if (league->winner == team_id) return 2;
        if (league->is_team_in_playoff_series(team_id)) return 1;
        const ASSOCIATION* association = game_database() && league->association_id > 0
                                             ? game_database()->get_association(league->association_id)
                                             : nullptr;
        if (association && association->is_team_in_playoff_series(team_id)) return 1;
        return 0;
    }
    if (history.empty() || !history.back()) return 0;
    if (history.back()->won_playoffs) return 2;
    return history.back()->made_playoffs ? 1 : 0;
}
