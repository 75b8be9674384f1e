// The world's league event store: adding events into reused slots and the queries every
// subsystem asks of the calendar. The matching rules differ on purpose between the operations
// (which league ids stand for any league, whether dates or the over mark count); each is
// written out where it applies.
#include "coach.h"
#include "database.h"
#include "field_walk.h"
#include "human_manager.h"
#include "league_event.h"
#include "player.h"
#include "team.h"
#include "team_tasks.h"
#include "trace_log.h"
#include "world.h"

namespace {

bool league_matches(const LEAGUE_EVENT& event, int32_t league_id) {
    return league_id == 0 || event.league_id == league_id;
}

bool is_periodic_award(int32_t type) {
    return type >= EVENT_BATTER_OF_THE_MONTH && type <= EVENT_PLAYER_OF_THE_WEEK;
}

// Two years: every league has an Opening Day each year, so a longer search finds nothing new.
constexpr int32_t opening_day_search_days = 730;

template <typename PERSON_TYPE>
void update_ages(const PTRARRAY& people, const CALENDAR_DATE& today) {
    for (int32_t i = 0; i < people.length; ++i)
        if (auto* person = people.get_as<PERSON_TYPE>(i))
            person->age = uint16_t(person->date_of_birth.years_until(today));
}

} // namespace

LEAGUE_EVENT* WORLD::add_league_event(const CALENDAR_DATE& date, int32_t type, int32_t league_id,
                                      const char* name) {
    auto* event = new LEAGUE_EVENT;
    event->start_date = date;
    event->type = type;
    event->league_id = league_id;
    event->name.assign(name ? name : "");
    const LEAGUE_EVENT_TYPE_INFO* info = find_league_event_type(type);
    event->needs_human_action = info ? info->needs_human_action : 0;
    for (int32_t i = 0; i < league_events.length; ++i) {
        auto* old = league_events.get_as<LEAGUE_EVENT>(i);
        if (!old || !old->deleted) continue;
        delete old;
        league_events.items[i] = event;
        event->event_id = i + 1;
        return event;
    }
    if (!league_events.add(event)) {
        delete event;
        return nullptr;
    }
    event->event_id = league_events.length;
    return event;
}

bool WORLD::is_event_today(int32_t type, int32_t league_id, bool include_over) const {
    for (int32_t i = 0; i < league_events.length; ++i) {
        const auto* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (!event || event->deleted || !event->start_date.is_same_day(current_date)) continue;
        if (!league_matches(*event, league_id)) continue;
        if (type == -1 ? event->type >= EVENT_BATTER_OF_THE_MONTH : event->type != type) continue;
        if (!event->event_over || include_over) return true;
    }
    return false;
}

bool WORLD::has_event_ahead(int32_t type, int32_t league_id, int32_t days) const {
    for (int32_t i = 0; i < league_events.length; ++i) {
        const auto* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (!event || event->deleted || event->event_over || event->type != type) continue;
        if (!league_matches(*event, league_id) || !event->start_date.is_after(current_date)) continue;
        // Events carry no time of day, so one dated today is never after the current time.
        if (days == 0 || event->start_date.days_since(current_date) <= days) return true;
    }
    return false;
}

LEAGUE_EVENT* WORLD::find_last_event(int32_t type, int32_t league_id, bool skip_deleted) const {
    for (int32_t i = league_events.length - 1; i >= 0; --i) {
        auto* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (!event || event->type != type || !league_matches(*event, league_id)) continue;
        if (skip_deleted && event->deleted) continue;
        return event;
    }
    return nullptr;
}

bool WORLD::delete_league_events(int32_t type, int32_t league_id) {
    for (int32_t i = 0; i < league_events.length; ++i) {
        auto* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (event && event->type == type && event->league_id == league_id) event->deleted = 1;
    }
    return true;
}

void WORLD::finish_today_event(int32_t type, int32_t league_id) {
    for (int32_t i = 0; i < league_events.length; ++i) {
        auto* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (!event || event->deleted || event->event_over || event->type != type) continue;
        if (league_matches(*event, league_id) && event->start_date.is_same_day(current_date))
            event->event_over = 1;
    }
}

LEAGUE_EVENT* WORLD::get_today_event(int32_t league_id) const {
    for (int32_t i = 0; i < league_events.length; ++i) {
        auto* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (!event || event->deleted || event->type >= EVENT_BATTER_OF_THE_MONTH) continue;
        if (league_matches(*event, league_id) && event->start_date.is_same_day(current_date)) return event;
    }
    return nullptr;
}

LEAGUE_EVENT* WORLD::get_event_on_date(const CALENDAR_DATE& date, int32_t league_id) const {
    for (int32_t i = 0; i < league_events.length; ++i) {
        auto* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (!event || event->deleted || is_periodic_award(event->type)) continue;
        if (league_matches(*event, league_id) && event->start_date.is_same_day(date)) return event;
    }
    return nullptr;
}

bool WORLD::is_draft_on_date(int32_t league_id, const CALENDAR_DATE& date) const {
    for (int32_t i = 0; i < league_events.length; ++i) {
        const auto* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (!event || event->deleted || event->type != EVENT_AMATEUR_DRAFT) continue;
        if (league_matches(*event, league_id) && event->start_date.is_same_day(date)) return true;
    }
    return false;
}

void WORLD::delete_selected_event(int32_t event_id) {
    for (int32_t i = 0; i < league_events.length; ++i) {
        auto* event = league_events.get_as<LEAGUE_EVENT>(i);
        if (!event || event->event_id != event_id) continue;
        event->event_over = 1;
        event->deleted = 1;
    }
}

bool WORLD::skip_to_opening_day_eve() {
    const CALENDAR_DATE start = current_date;
    int32_t days = 0;
    while (!has_event_ahead(EVENT_OPENING_DAY, 0, 1)) {
        if (++days > opening_day_search_days) {
            current_date = start;
            trace_log("No Opening Day within two years: the date stays", "WORLD::skip_to_opening_day_eve");
            return false;
        }
        current_date.add_days(1);
    }
    if (owner) {
        update_ages<PLAYER>(owner->players, current_date);
        update_ages<COACH>(owner->coaches, current_date);
        update_ages<HUMAN_MANAGER>(owner->human_managers, current_date);
    }
    return true;
}

bool WORLD::walk_league_events(FIELD_WALK& walk) {
    int32_t count = league_events.length;
    if (!walk.count(count, LEAGUE_EVENT::smallest_stored_size)) return false;
    if (!walk.reading) {
        for (int32_t i = 0; i < league_events.length; ++i) {
            auto* event = league_events.get_as<LEAGUE_EVENT>(i);
            if (!event || !event->walk_fields(walk)) return false;
        }
        return true;
    }
    league_events.free_all();
    for (int32_t i = 0; i < count; ++i) {
        auto* event = new LEAGUE_EVENT;
        if (!event->walk_fields(walk)) {
            delete event;
            return walk.fail();
        }
        event->type = renumber_stored_event_type(event->type, walk.version);
        if (!league_events.add(event)) {
            delete event;
            return walk.fail();
        }
    }
    return true;
}

bool WORLD::event_waits_for_human(int32_t league_id, int32_t type) const {
    if (!owner) return false;
    if (owner->current_human_manager && owner->current_human_manager->away) return false;
    const LEAGUE_EVENT_TYPE_INFO* info = find_league_event_type(type);
    for (int32_t i = 0; i < owner->teams.length; ++i) {
        const auto* team = owner->teams.get_as<TEAM>(i);
        if (!team || team->deleted || team->league_id != league_id || !team->human_team) continue;
        const auto* manager = owner->human_managers.get_as<HUMAN_MANAGER>(team->human_id - 1);
        if (!manager) continue;
        if (type == EVENT_CUSTOM) return true;
        if (manager->away) continue;
        if (info && info->needs_human_action &&
            !team->is_task_computer_controlled(TEAM_TASK_DRAFT_AND_PROTECTION, false))
            return true;
    }
    return false;
}
