// Who may play in the playoffs: the eligible players of the organisation, and the injury
// replacement that fills a vacancy at a position.
#include <algorithm>
#include <vector>

#include "database_records.h"
#include "league.h"
#include "player.h"
#include "roster_lists.h"
#include "roster_texts.h"
#include "team.h"

namespace {

constexpr int32_t DESIGNATED_HITTER = 10;
constexpr int32_t FIELDING_RATING = 10;

bool uninjured(const PLAYER& player) {
    return !player.injury_is_injured || player.injury_left == 0;
}

// The player fits the position: his own (pitchers by role), or, on the second pass, any
// pitcher for a pitching role and a fielder rated above 10 there (the designated hitter fits
// nobody then).
bool fits(const PLAYER& player, int32_t position, bool second_pass) {
    const bool pitcher = player.position == 1;
    if (!second_pass) return (pitcher ? player.role : player.position) == position;
    if (position > DESIGNATED_HITTER) return pitcher;
    if (position == DESIGNATED_HITTER || pitcher) return false;
    return player.get_position_rating(position, false, false) > FIELDING_RATING;
}

std::vector<PLAYER*> sorted_by_value(std::vector<PLAYER*> players) {
    std::stable_sort(players.begin(), players.end(), [](const PLAYER* a, const PLAYER* b) {
        return a->values.overall_value != b->values.overall_value
                   ? a->values.overall_value > b->values.overall_value
                   : a->id > b->id;
    });
    return players;
}

void append_ids(std::vector<PLAYER*>& out, const int32_t* list) {
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        if (list[slot] > 0)
            if (PLAYER* player = database_find_player(list[slot])) out.push_back(player);
}

} // namespace

void TEAM::build_playoff_eligible_list(PTRARRAY& out) const {
    PTRARRAY organisation;
    build_organization_player_list(organisation, false);
    out.clear();
    for (int32_t i = 0; i < organisation.get_length(); ++i) {
        PLAYER* player = organisation.get_as<PLAYER>(i);
        if (!playoff_eligible(*player)) continue;
        if (is_on_dl60_list(player->id, false) && player->injury_left + player->injury_dl_left > 0) continue;
        out.add(player);
    }
}

void TEAM::fill_playoff_vacancy(int32_t position) {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return;
    std::vector<PLAYER*> source;
    append_ids(source, league->rules_secondary_roster_limit > 0 ? active_roster : roster);
    for (PLAYER* player : source)
        if (playoff_eligible(*player) && uninjured(*player) && fits(*player, position, false) &&
            !is_on_playoff_roster(player->id))
            return;
    auto replace = [&](const std::vector<PLAYER*>& pool, bool from_affiliates) {
        for (bool second : {false, true})
            for (PLAYER* player : pool) {
                if (playoff_eligible(*player) || !replacement_eligible(*player) || !uninjured(*player) ||
                    !fits(*player, position, second))
                    continue;
                if (from_affiliates) {
                    if (is_on_active_roster(player->id)) continue;
                    if (!is_on_secondary_roster(player->id) && !place_on_secondary_roster(*player)) continue;
                    if (!place_on_active_roster(*player)) continue;
                }
                playoff_eligible(*player) = 1;
                --playoff_roster_replacements;
                return true;
            }
        return false;
    };
    if (replace(sorted_by_value(source), false)) return;
    std::vector<PLAYER*> affiliates;
    for (int32_t affiliate_id : affiliate_ids)
        if (affiliate_id != 0)
            if (const TEAM* affiliate = database_find_team(affiliate_id))
                append_ids(affiliates, affiliate->roster);
    replace(sorted_by_value(affiliates), true);
}
