#include "player_mood_context.h"

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "person.h"
#include "team.h"
#include "world.h"

namespace mood_context {

WORLD* world() {
    return current_database ? current_database->world : nullptr;
}

bool personality_on() {
    const WORLD* w = world();
    return w && w->settings.personality != 0;
}

bool morale_on() {
    const WORLD* w = world();
    return w && w->settings.morale != 0;
}

bool coaching_on() {
    const WORLD* w = world();
    return w && w->settings.use_coaches != 0;
}

TEAM* team(int32_t team_id) {
    return team_id > 0 ? database_find_team(team_id) : nullptr;
}

LEAGUE* league(int32_t league_id) {
    return league_id > 0 ? database_find_league(league_id) : nullptr;
}

LEAGUE* parent_resolved(int32_t league_id) {
    LEAGUE* found = league(league_id);
    if (found && found->parent_league_id > 0) {
        if (LEAGUE* parent = league(found->parent_league_id)) return parent;
    }
    return found;
}

LEAGUE* team_league(const TEAM& t) {
    return parent_resolved(t.league_id);
}

COACH* coach(int32_t coach_id) {
    return coach_id > 0 && current_database ? current_database->get_coach(coach_id) : nullptr;
}

LEAGUE* main_league() {
    return current_database && world() ? current_database->get_main_league() : nullptr;
}

int32_t world_year() {
    const WORLD* w = world();
    return w ? w->current_date.year : 0;
}

int32_t start_year() {
    const WORLD* w = world();
    return w ? w->start_year : 0;
}

int32_t hidden_trait(const PERSON& p, int32_t which) {
    switch (which) {
    case 1:
        return p.personality_adaptability;
    case 2:
        return p.personality_extra_3;
    case 3:
        return p.personality_extra_5;
    case 4:
        return p.personality_extra_6;
    case 5:
        return p.personality_extra_7;
    default:
        return 0;
    }
}

} // namespace mood_context
