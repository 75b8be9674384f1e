// The league ids a league names, checked once every league of a world is read: a saved game
// whose league was removed by hand must not crash on the reference.
#include <algorithm>
#include <vector>

#include "database.h"
#include "league.h"
#include "world.h"

namespace {

// An inactive league is still there (a league below it keeps it as its parent), so the whole
// list is asked, not the lookup of active leagues; sorted once so a long list stays linear.
template <typename T>
void check_reference(const std::vector<int32_t>& known_ids, const LEAGUE& league, const char* field, T& id) {
    if (id == 0 || std::binary_search(known_ids.begin(), known_ids.end(), int32_t(id))) return;
    DATABASE::report_invalid_id("league ID", league.league_id, field, id);
    id = 0;
}

} // namespace

void check_league_references(WORLD& world) {
    std::vector<int32_t> known_ids;
    known_ids.reserve(size_t(std::max(world.leagues.length, 0)));
    for (int32_t i = 0; i < world.leagues.length; ++i)
        if (const LEAGUE* league = world.leagues.get_as<LEAGUE>(i)) known_ids.push_back(league->league_id);
    std::sort(known_ids.begin(), known_ids.end());
    for (int32_t i = 0; i < world.leagues.length; ++i) {
        LEAGUE* league = world.leagues.get_as<LEAGUE>(i);
        if (!league) continue;
        check_reference(known_ids, *league, "parent_league_id", league->parent_league_id);
        check_reference(known_ids, *league, "feeding_league_id", league->feeding_league_id);
    }
}
