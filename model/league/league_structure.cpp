#include "league_structure.h"

#include "database.h"
#include "field_walk.h"
#include "ptrarray.h"
#include "team.h"

namespace {

// The smallest stored division: number, empty name, gender and a count of no teams.
constexpr int64_t smallest_division = 16;
// The smallest stored sub-league: id, two empty names, gender, the DH flag, no divisions.
constexpr int64_t smallest_sub_league = 21;

bool walk_division(FIELD_WALK& walk, DIVISION& division) {
    return walk.i32(division.division_number) && walk.client(division.name) && walk.i32(division.gender) &&
           walk.int_list(division.team_ids);
}

bool walk_sub_league(FIELD_WALK& walk, SUB_LEAGUE& sub) {
    if (!walk.i32(sub.sub_league_id) || !walk.client(sub.abbr) || !walk.client(sub.name) ||
        !walk.i32(sub.gender) || !walk.u8(sub.designated_hitter))
        return false;
    return walk.value_list(sub.divisions, smallest_division,
                           [&walk](DIVISION& division) { return walk_division(walk, division); });
}

void add_division_teams(const DIVISION& division, PTRARRAY& list) {
    if (!current_database) return;
    for (int32_t id : division.team_ids)
        if (TEAM* team = id > 0 ? current_database->get_team(id) : nullptr) list.add(team);
}

} // namespace

bool walk_sub_leagues(FIELD_WALK& walk, std::vector<SUB_LEAGUE>& sub_leagues) {
    return walk.value_list(sub_leagues, smallest_sub_league,
                           [&walk](SUB_LEAGUE& sub) { return walk_sub_league(walk, sub); });
}

bool walk_playoff_series(FIELD_WALK& walk, std::vector<PLAYOFF_SERIES>& series) {
    return walk.value_list(series, PLAYOFF_SERIES::stored_size,
                           [&walk](PLAYOFF_SERIES& entry) { return entry.walk_fields(walk); });
}

void collect_structure_teams(const std::vector<SUB_LEAGUE>& sub_leagues, PTRARRAY& list, int32_t sub_league,
                             int32_t division) {
    for (int32_t s = 0; s < int32_t(sub_leagues.size()); ++s) {
        if (sub_league >= 0 && s != sub_league) continue;
        const std::vector<DIVISION>& divisions = sub_leagues[size_t(s)].divisions;
        for (int32_t d = 0; d < int32_t(divisions.size()); ++d)
            if (division < 0 || d == division) add_division_teams(divisions[size_t(d)], list);
    }
}

std::vector<int32_t> structure_team_ids(const std::vector<SUB_LEAGUE>& sub_leagues) {
    std::vector<int32_t> ids;
    for (const SUB_LEAGUE& sub : sub_leagues)
        for (const DIVISION& division : sub.divisions)
            ids.insert(ids.end(), division.team_ids.begin(), division.team_ids.end());
    return ids;
}
