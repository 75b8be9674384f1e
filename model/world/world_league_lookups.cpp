// The world's league lookups: by id (with the cache of the lowest ids), the active leagues, the
// nations' top leagues and the size of the leagues' farm systems.
#include <cmath>

#include "database.h"
#include "league.h"
#include "ptrarray.h"
#include "team.h"
#include "world.h"

LEAGUE* WORLD::get_league_by_id(int32_t league_id) const {
    if (league_id <= 0) return nullptr;
    const bool cacheable = league_id < LEAGUE_CACHE_SIZE;
    if (cacheable && league_cache[league_id]) return league_cache[league_id];
    for (int32_t i = 0; i < leagues.length; ++i) {
        auto* league = leagues.get_as<LEAGUE>(i);
        if (!league || league->league_id != league_id || league->inactive) continue;
        if (cacheable) league_cache[league_id] = league;
        return league;
    }
    return nullptr;
}

void WORLD::clear_league_cache() const {
    for (LEAGUE*& slot : league_cache)
        slot = nullptr;
}

void WORLD::get_active_leagues(PTRARRAY& list) const {
    list.length = 0;
    for (int32_t i = 0; i < leagues.length; ++i)
        if (auto* league = leagues.get_as<LEAGUE>(i); league && !league->inactive) list.add(league);
}

bool WORLD::nation_has_top_league(int32_t nation_id) const {
    for (int32_t i = 0; i < leagues.length; ++i) {
        const auto* league = leagues.get_as<LEAGUE>(i);
        if (league && !league->inactive && league->parent_league_id == 0 && league->nation_id == nation_id)
            return true;
    }
    return false;
}

int32_t WORLD::get_average_affiliate_count(int32_t league_id) const {
    const LEAGUE* league = get_league_by_id(league_id);
    if (!league) return 0;
    PTRARRAY teams;
    // While a new game is built apart from the loaded one, its clubs are the ones asked about.
    if (new_game_database && new_game_database != current_database)
        league->get_teams_in_import_database(teams);
    else
        league->get_teams(teams, true);
    if (teams.length == 0) return 0;
    int32_t filled = 0;
    for (int32_t i = 0; i < teams.length; ++i)
        filled += teams.get_as<TEAM>(i)->count_affiliates();
    return int32_t(std::lround(double(filled) / teams.length));
}
