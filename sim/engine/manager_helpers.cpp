// The shared reads and orders of the computer manager's decisions.
#include "manager_helpers.h"

#include <algorithm>

#include "player.h"
#include "team.h"

namespace manager {

PLAYER_STRATEGY& settings(PLAYER& player, const TEAM& team) {
    return *player.get_strategy(team.team_id);
}

int32_t step(uint8_t byte) {
    return int8_t(byte);
}

int32_t relief_role(PLAYER& player, const TEAM& team) {
    return settings(player, team).primary_role();
}

int32_t second_relief_role(PLAYER& player, const TEAM& team) {
    return settings(player, team).secondary_role();
}

int32_t role_usage(PLAYER& player, const TEAM& team) {
    return settings(player, team).usage_option();
}

bool is_rotation_starter(const TEAM& team, const PLAYER& player) {
    return std::find(team.rotation, team.rotation + 6, player.id) != team.rotation + 6;
}

bool is_next_starter(const TEAM& team, const PLAYER& player) {
    return team.game.next_starters[0] == player.id || team.game.next_starters[1] == player.id;
}

int32_t days_without_pitching(const PLAYER& player) {
    int32_t days = 0;
    for (int32_t day = 4; day >= 0 && player.fatigue_pitches[day] == 0; --day)
        ++days;
    return days;
}

bool is_fresh(const PLAYER& player) {
    return days_without_pitching(player) >= 4;
}

int32_t readiness(PLAYER& player) {
    return player.has_game_state() ? int32_t(player.game_state().readiness) : 100;
}

int32_t pitch_limit(PLAYER& player) {
    return player.has_game_state() ? player.game_state().pitch_limit : 0;
}

void sort_by_relief_role(std::vector<PLAYER*>& list, const TEAM& team) {
    std::stable_sort(list.begin(), list.end(), [&team](PLAYER* a, PLAYER* b) {
        const int32_t ra = relief_role(*a, team), rb = relief_role(*b, team);
        if (ra != rb) return ra > rb;
        const int32_t ua = role_usage(*a, team), ub = role_usage(*b, team);
        if (ua != ub) return ua > ub;
        if (a->values.pitching_value != b->values.pitching_value)
            return a->values.pitching_value > b->values.pitching_value;
        return a->id < b->id;
    });
}

void sort_pitchers_vs(std::vector<PLAYER*>& list, int32_t hand) {
    std::stable_sort(list.begin(), list.end(), [hand](PLAYER* a, PLAYER* b) {
        const int32_t va = hand == 2 ? a->values.pitching_value_vsl : a->values.pitching_value_vsr;
        const int32_t vb = hand == 2 ? b->values.pitching_value_vsl : b->values.pitching_value_vsr;
        if (va != vb) return va > vb;
        return a->id < b->id;
    });
}

void sort_overall_vs(std::vector<PLAYER*>& list, int32_t hand) {
    std::stable_sort(list.begin(), list.end(), [hand](PLAYER* a, PLAYER* b) {
        const int32_t va = hand == 2 ? a->values.overall_value_vsl : a->values.overall_value_vsr;
        const int32_t vb = hand == 2 ? b->values.overall_value_vsl : b->values.overall_value_vsr;
        if (va != vb) return va > vb;
        return a->id < b->id;
    });
}

void sort_by_work_value(std::vector<PLAYER*>& list) {
    std::stable_sort(list.begin(), list.end(), [](PLAYER* a, PLAYER* b) {
        const PLAYER_GAME_STATE &x = a->game_state(), &y = b->game_state();
        if (x.work_value != y.work_value) return x.work_value > y.work_value;
        if (x.work_value_2 != y.work_value_2) return x.work_value_2 > y.work_value_2;
        return a->id < b->id;
    });
}

} // namespace manager
