// The league's season-ticket window: from the end of the Winter Meetings (or the start of the
// offseason) to opening day, read from the league's calendar.
#include "database.h"
#include "league.h"
#include "league_event.h"
#include "world.h"

int32_t LEAGUE::fold_days_into_year(int32_t days) {
    if (days > 365) return (days - 366) % 365 + 1;
    if (days < 0) return 364 - ((-1 - days) % 365);
    return days;
}

int32_t LEAGUE::get_ticket_sales_days() const {
    const WORLD* world = game_world();
    const int32_t fallback = 320 - rules_schedule_games_per_team;
    if (!world) return fallback < 1 ? 1 : fallback;
    const LEAGUE_EVENT* start = world->find_last_event(EVENT_WINTER_MEETINGS_END, league_id, true);
    if (!start) start = world->find_last_event(EVENT_OFFSEASON_STARTS, league_id, true);
    const LEAGUE_EVENT* opening = world->find_last_event(EVENT_OPENING_DAY, league_id, true);
    int32_t days = fallback;
    if (start && opening) days = fold_days_into_year(days_between(start->start_date, opening->start_date));
    // Sales divide by the window: an empty one (both events on one day) sells as a one-day window.
    return days < 1 ? 1 : days;
}

bool LEAGUE::is_before_ticket_sales() const {
    const WORLD* world = game_world();
    if (!world || league_state != LEAGUE_STATE_OFFSEASON || fixed_ticket_prices) return false;
    return world->is_event_today(EVENT_WINTER_MEETINGS_END, league_id, true) ||
           world->has_event_ahead(EVENT_WINTER_MEETINGS_END, league_id, 0);
}

int32_t LEAGUE::get_contract_year() const {
    return season_year + (league_state == LEAGUE_STATE_OFFSEASON ? 1 : 0);
}
