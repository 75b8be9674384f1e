// The league ids a league names, checked once every league of a world is read: a saved game
// whose league was removed by hand must not crash on the reference.
#include "database.h"
#include "league.h"
#include "world.h"

namespace {

template <typename T>
void check_reference(const WORLD& world, const LEAGUE& league, const char* field, T& id) {
    if (id == 0 || world.get_league_by_id(id)) return;
    DATABASE::report_invalid_id("league ID", league.league_id, field, id);
    id = 0;
}

} // namespace

void check_league_references(WORLD& world) {
    for (int32_t i = 0; i < world.leagues.length; ++i) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        if (!league) continue;
        check_reference(world, *league, "parent_league_id", league->parent_league_id);
        check_reference(world, *league, "feeding_league_id", league->feeding_league_id);
    }
}
