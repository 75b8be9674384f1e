#include "team_slot.h"

#include <cstring>
#include <string>

#include "database.h"
#include "league.h"
#include "team.h"

namespace {

// A team's name in lower case; a team that does not resolve sorts as a blank.
std::string lower_team_name(int32_t team_id) {
    const TEAM* team = current_database && team_id > 0 ? current_database->get_team(team_id) : nullptr;
    std::string name = team && !team->name.is_empty() ? team->name.c_str() : " ";
    for (char& c : name)
        c = latin1_to_lower(c);
    return name;
}

int32_t sign(int64_t value) {
    return value < 0 ? -1 : value > 0 ? 1 : 0;
}

int32_t compare_structure(const TEAM_SLOT& a, const TEAM_SLOT& b) {
    if (a.sub_league != b.sub_league) return sign(a.sub_league - b.sub_league);
    return sign(a.division - b.division);
}

} // namespace

std::vector<TEAM_SLOT> get_team_slots(const LEAGUE& league, int32_t sub_league) {
    std::vector<TEAM_SLOT> slots;
    for (size_t s = 0; s < league.sub_leagues.size(); ++s) {
        if (sub_league >= 0 && size_t(sub_league) != s) continue;
        const std::vector<DIVISION>& divisions = league.sub_leagues[s].divisions;
        for (size_t d = 0; d < divisions.size(); ++d)
            for (int32_t id : divisions[d].team_ids)
                slots.push_back({int16_t(s), int16_t(d), id});
    }
    return slots;
}

int32_t compare_team_slots_by_name(const void* first, const void* second, int32_t reverse) {
    const auto& a = *static_cast<const TEAM_SLOT*>(first);
    const auto& b = *static_cast<const TEAM_SLOT*>(second);
    int32_t order = compare_structure(a, b);
    if (order == 0)
        order = sign(std::strcmp(lower_team_name(a.team_id).c_str(), lower_team_name(b.team_id).c_str()));
    if (order == 0) order = sign(int64_t(a.team_id) - b.team_id);
    return reverse ? -order : order;
}

int32_t compare_team_slots_by_id(const void* first, const void* second, int32_t reverse) {
    const auto& a = *static_cast<const TEAM_SLOT*>(first);
    const auto& b = *static_cast<const TEAM_SLOT*>(second);
    int32_t order = compare_structure(a, b);
    if (order == 0) order = sign(int64_t(a.team_id) - b.team_id);
    return reverse ? -order : order;
}
