#include "standin_player_rankings.h"

#include <algorithm>

#include "player.h"

namespace {

template <typename KEY>
void rank(std::vector<PLAYER*>& players, KEY key) {
    std::stable_sort(players.begin(), players.end(), [&](const PLAYER* a, const PLAYER* b) {
        const int32_t ka = key(*a), kb = key(*b);
        return ka != kb ? ka > kb : a->id > b->id;
    });
}

} // namespace

void rank_by_season_value(std::vector<PLAYER*>& players) {
    rank(players, [](const PLAYER& p) {
        return p.position == 1 ? p.staff_values().pitching_value : p.staff_values().overall_value;
    });
}

void rank_top_prospects(std::vector<PLAYER*>& players) {
    rank(players, [](const PLAYER& p) { return int32_t(p.staff_values().talent_value); });
}
