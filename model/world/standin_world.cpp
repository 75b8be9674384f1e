#include "standin_world.h"

#include <cstddef>

namespace {
GEOGRAPHY* current_geography = nullptr;
int16_t current_year = 2015;
std::vector<LEAGUE_FACTS>& leagues() {
    static std::vector<LEAGUE_FACTS> list;
    return list;
}
} // namespace

GEOGRAPHY* world_geography() {
    return current_geography;
}

void standin_set_world_geography(GEOGRAPHY* geography) {
    current_geography = geography;
}

int16_t world_current_year() {
    return current_year;
}

void standin_set_world_year(int16_t year) {
    current_year = year;
}

bool world_league_facts(int32_t league_id, LEAGUE_FACTS& facts) {
    if (league_id < 0) return false;
    for (const LEAGUE_FACTS& league : leagues())
        if (league.league_id == league_id) {
            facts = league;
            return true;
        }
    return false;
}

int32_t world_league_count() {
    return int32_t(leagues().size());
}

bool world_league_at(int32_t index, LEAGUE_FACTS& facts) {
    if (index < 0 || index >= world_league_count()) return false;
    facts = leagues()[std::size_t(index)];
    return true;
}

void standin_add_league(const LEAGUE_FACTS& facts) {
    leagues().push_back(facts);
}

void standin_clear_leagues() {
    leagues().clear();
}
