// The major-league service years a player will have counted by a season: his stored years, the
// seasons between, and the year he is still earning when the season ahead (or the rest of the
// running one) gives him the days it takes.
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "league_event.h"
#include "player.h"
#include "world.h"

namespace {

// The season a contract signed now counts from: the next one in the offseason once no "Free
// Agency Filings" lies ahead, else the running one.
int32_t contract_season_of(const LEAGUE& league, const WORLD& world) {
    if (league.league_state == LEAGUE_STATE_OFFSEASON &&
        !world.has_event_ahead(EVENT_FREE_AGENCY_FILINGS, league.league_id, 0))
        return league.season_year + 1;
    return league.season_year;
}

} // namespace

int32_t PLAYER::get_service_years(int32_t year) const {
    const LEAGUE* league = database_find_league(league_id);
    if (league && league->parent_league_id != 0)
        if (const LEAGUE* parent = database_find_league(league->parent_league_id)) league = parent;
    const WORLD* world = game_world();
    if (!league || !world) return mlb_service_years;
    if (year == 0) year = contract_season_of(*league, *world);
    int32_t n = mlb_service_years;
    if (year > league->season_year) n += year - league->season_year;
    if (league->league_state == LEAGUE_STATE_PRESEASON ||
        league->league_state == LEAGUE_STATE_SPRING_TRAINING)
        return n + 1;
    const int32_t D = league->rules_min_service_days;
    if (league->league_state == LEAGUE_STATE_REGULAR_SEASON && D != 0) {
        const int32_t needed = D - int32_t(mlb_service_days_this_year) % D;
        const LEAGUE_EVENT* end = world->find_last_event(EVENT_REGULAR_SEASON_ENDS, league->league_id, false);
        if (end && end->start_date.days_since(world->current_date) >= needed) return n + 1;
    }
    return n;
}
