// The ranking of the league's farm systems: each club earns points for the prospects its
// organisation holds, the best prospects earning most.
#include <algorithm>
#include <cmath>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "player.h"
#include "ptrarray.h"
#include "standings_keys.h"
#include "team.h"
#include "world.h"

namespace {

// A prospect of this league's organisations: young, ranked, with few major-league days.
bool counts_as_prospect(const PLAYER& player, int32_t league_id, const CALENDAR_DATE& today) {
    const TEAM* organisation =
        player.organization_id > 0 ? database_find_team(player.organization_id) : nullptr;
    return organisation && organisation->league_id == league_id && !player.is_deleted() &&
           !player.no_history && !player.retired && player.prospect_rank > 0 &&
           player.get_age_at(today) < 26 && player.mlb_service_days < 45;
}

// The points of the prospect at position j of the ranking (0 from the 100th on).
int32_t farm_points(int32_t j) {
    if (j >= 100) return 0;
    const int32_t base = j < 3    ? 40
                         : j < 5  ? 35
                         : j < 10 ? 25
                         : j < 15 ? 15
                         : j < 20 ? 10
                         : j < 30 ? 7
                         : j < 40 ? 4
                         : j < 50 ? 2
                                  : 0;
    return base + int32_t(std::lround((100 - j) / 5.0)) + 1;
}

} // namespace

int32_t LEAGUE::farm_system_points(int32_t position) {
    return farm_points(position);
}

void LEAGUE::rank_farm_systems(PTRARRAY& clubs, PTRARRAY& players) {
    players.clear();
    const DATABASE* database = game_database();
    const CALENDAR_DATE today = world_current_date();
    if (database)
        for (PLAYER* player : records_of<PLAYER>(database->players))
            if (counts_as_prospect(*player, league_id, today)) players.add(player);
    // Rank 1 first; equal ranks by id so that the order never depends on the list's.
    std::stable_sort(players.items, players.items + players.length, [](void* a, void* b) {
        const auto* first = static_cast<const PLAYER*>(a);
        const auto* second = static_cast<const PLAYER*>(b);
        if (first->prospect_rank != second->prospect_rank)
            return first->prospect_rank < second->prospect_rank;
        return first->id < second->id;
    });
    get_teams(clubs, true);
    for (TEAM* club : records_of<TEAM>(clubs))
        club->sort_points = 0;
    for (int32_t j = 0; j < players.get_length() && j < 100; ++j)
        if (TEAM* club = database_find_team(players.get_as<PLAYER>(j)->organization_id))
            club->sort_points += farm_points(j);
    clubs.sort(compare_team_sort_points, 0);
}
