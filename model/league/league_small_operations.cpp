// Small league operations many parts call: the text logs, the calendar-derived years and day
// counts, the major-league family, the value lists and the historical leader boards.
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "league_event.h"
#include "progress_dialog.h"
#include "ptrarray.h"
#include "team.h"
#include "txt_file_cache.h"
#include "world.h"

namespace {

void add_league_log_line(int32_t kind, int32_t league_id, const char* text, bool dated) {
    if (!txt_file_cache || !text) return;
    const CALENDAR_DATE today = world_current_date();
    txt_file_cache->add_line_to_txt_file(kind, league_id, dated ? &today : nullptr, text);
}

} // namespace

bool LEAGUE::add_transaction_log_line(const char* text) {
    add_league_log_line(TXT_FILE_LEAGUE_TRANSACTIONS, league_id, text, true);
    return true;
}

bool LEAGUE::add_all_transactions_log_line(const char* text) {
    add_league_log_line(TXT_FILE_LEAGUE_ALL_TRANSACTIONS, league_id, text, true);
    return true;
}

bool LEAGUE::add_draft_log_line(const char* text) {
    add_league_log_line(TXT_FILE_LEAGUE_DRAFT_LOG, league_id, text, false);
    return true;
}

void LEAGUE::clear_league_values() {
    league_values.clear();
    league_rating_values.clear();
}

int32_t LEAGUE::get_offseason_days() const {
    const WORLD* world = game_world();
    const int32_t fallback = 320 - int32_t(rules_schedule_games_per_team);
    if (!world) return fallback;
    // Opening Day of this league; a league without an id takes any league's.
    const LEAGUE_EVENT* opening = nullptr;
    for (int32_t i = world->league_events.get_length() - 1; i >= 0 && !opening; --i) {
        const auto* event = world->league_events.get_as<LEAGUE_EVENT>(i);
        if (event && !event->deleted && event->type == EVENT_OPENING_DAY &&
            (league_id == 0 || event->league_id == league_id))
            opening = event;
    }
    const LEAGUE_EVENT* start = world->find_last_event(EVENT_WINTER_MEETINGS_END, league_id, true);
    if (!start) start = world->find_last_event(EVENT_OFFSEASON_STARTS, league_id, true);
    if (!start || !opening) return fallback;
    return fold_days_into_year(days_between(start->start_date, opening->start_date));
}

int32_t LEAGUE::get_contract_season_year() const {
    const WORLD* world = game_world();
    const bool filings_ahead = world && world->has_event_ahead(EVENT_FREE_AGENCY_FILINGS, league_id, 0);
    return league_state == LEAGUE_STATE_OFFSEASON && !filings_ahead ? season_year + 1 : season_year;
}

bool LEAGUE::is_before_winter_meetings_end() const {
    const WORLD* world = game_world();
    if (!world || league_state != LEAGUE_STATE_OFFSEASON || fixed_ticket_prices) return false;
    return world->has_event_ahead(EVENT_WINTER_MEETINGS_END, league_id, 0) ||
           world->is_event_today(EVENT_WINTER_MEETINGS_END, league_id, false);
}

void LEAGUE::update_ticket_prices() {
    PTRARRAY clubs;
    get_teams(clubs, true);
    for (TEAM* club : records_of<TEAM>(clubs))
        club->update_ticket_price();
    clubs.clear();
}

bool LEAGUE::is_mlb_family() const {
    // A loop of parent references ends after a bounded walk.
    const LEAGUE* league = this;
    for (int32_t depth = 0; league && depth < 64; ++depth) {
        if (league->inactive) return false;
        if (league->abbr == "MLB") return true;
        if (league->parent_league_id <= 0) return false;
        const WORLD* world = game_world();
        league = world ? world->get_league_by_id(league->parent_league_id) : nullptr;
    }
    return false;
}

void LEAGUE::recalculate_historical_leaderboards() {
    open_progress_dialog("Please wait...", "Calculating Historical Leaderboards...",
                         int32_t(history.size()) / 5);
    for (size_t i = 0; i < history.size(); ++i) {
        if (history[i]) compute_season_leaders(history[i]->year, false);
        if (i % 5 == 0) step_progress_dialog();
    }
    close_progress_dialog();
}
