#include "standin_world_root.h"

#include "id_translation.h"

namespace {

int32_t record_league_count = 0;

} // namespace

WORLD_ROOT_OPTIONS& world_root_options() {
    static WORLD_ROOT_OPTIONS options;
    return options;
}

PTRARRAY& world_league_events() {
    static PTRARRAY list(100, 100, ptrarray_delete_item<LEAGUE_EVENT>);
    return list;
}

int32_t world_record_league_count() {
    return record_league_count;
}

void standin_set_world_record_league_count(int32_t count) {
    record_league_count = count;
}

bool world_has_event_ahead(const CALENDAR_DATE& today, int32_t league_id, int32_t type) {
    const PTRARRAY& events = world_league_events();
    for (int32_t i = 0; i < events.length; ++i) {
        const LEAGUE_EVENT* event = events.get_as<LEAGUE_EVENT>(i);
        if (event && !event->deleted && event->league_id == league_id && event->type == type &&
            event->date.is_same_day_or_after(today))
            return true;
    }
    return false;
}

void world_delete_league_events(int32_t league_id, int32_t type) {
    PTRARRAY& events = world_league_events();
    for (int32_t i = 0; i < events.length; ++i) {
        LEAGUE_EVENT* event = events.get_as<LEAGUE_EVENT>(i);
        if (event && event->league_id == league_id && event->type == type) event->deleted = 1;
    }
}

int32_t world_store_league_event(LEAGUE_EVENT* event) {
    PTRARRAY& events = world_league_events();
    for (int32_t i = 0; i < events.length; ++i) {
        LEAGUE_EVENT* old = events.get_as<LEAGUE_EVENT>(i);
        if (old && !old->deleted) continue;
        delete old;
        events.items[i] = event;
        event->id = i + 1;
        return event->id;
    }
    events.add(event);
    event->id = events.length;
    return event->id;
}

void standin_reset_world_root() {
    world_root_options() = WORLD_ROOT_OPTIONS();
    world_league_events().free_all();
    record_league_count = 0;
}
