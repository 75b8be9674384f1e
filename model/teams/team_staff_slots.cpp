// The pitching staff's places as the staff page and the dragging of players edit them, and the
// queries the in-game manager asks of the bullpen: a pitcher's rank by role and the n-th pitcher
// of a role.
#include "team.h"

#include <algorithm>
#include <vector>

#include "database_records.h"
#include "player.h"

int32_t TEAM::staff_group_size(int32_t group) {
    constexpr int32_t sizes[8] = {0, 6, 2, 2, 4, 4, 2, 1};
    return group >= 1 && group <= 7 ? sizes[group] : 0;
}

int32_t* TEAM::staff_slot(int32_t group, int32_t index) {
    if (index < 0 || index >= staff_group_size(group)) return nullptr;
    switch (group) {
    case 1:
        return &rotation[index];
    case 2:
        return &pitcher_pairs[index].player_id;
    case 3:
        return &bullpen_1[index];
    case 4:
        return &bullpen_2[index];
    case 5:
        return &bullpen_3[index];
    case 6:
        return &bullpen_4[index];
    default:
        return &bullpen_5;
    }
}

int32_t TEAM::get_pitcher_role_rank(int32_t player_id) const {
    if (player_id == 0) return 0;
    if (std::find(rotation, rotation + 6, player_id) != rotation + 6) return 1;
    PLAYER* player = database_find_player(player_id);
    if (!player) return 0;
    switch (player->get_strategy(team_id)->primary_role()) {
    case 8:
    case 7:
        return 6;
    case 6:
    case 3:
        return 5;
    case 5:
        return 4;
    case 4:
        return 3;
    case 2:
        return 2;
    default:
        return 0;
    }
}

int32_t TEAM::get_nth_pitcher_of_role(int32_t role, int32_t n) const {
    PTRARRAY list;
    build_active_roster_list(list, false);
    struct ENTRY {
        PLAYER* player;
        int32_t role, usage, value;
    };
    std::vector<ENTRY> found;
    for (int32_t i = 0; i < list.get_length(); ++i) {
        auto* p = list.get_as<PLAYER>(i);
        if (!p || p->position != 1) continue;
        PLAYER_STRATEGY* s = p->get_strategy(team_id);
        if (s->primary_role() != role) continue;
        found.push_back({p, s->primary_role(), s->usage_option(), p->staff_values().pitching_value_talent});
    }
    std::stable_sort(found.begin(), found.end(), [](const ENTRY& a, const ENTRY& b) {
        if (a.role != b.role) return a.role > b.role;
        if (a.usage != b.usage) return a.usage > b.usage;
        if (a.value != b.value) return a.value > b.value;
        return a.player->id > b.player->id;
    });
    return n >= 1 && n <= int32_t(found.size()) ? found[size_t(n - 1)].player->id : 0;
}

void TEAM::remove_from_staff_group(int32_t group, int32_t player_id) {
    if (player_id == 0) return;
    if (group == 1)
        if (PLAYER* player = database_find_player(player_id)) {
            PLAYER_STRATEGY* s = player->get_strategy(team_id);
            s->primary_role() = s->secondary_role() = s->usage_option() = 0;
        }
    for (int32_t i = 0; i < staff_group_size(group); ++i)
        if (*staff_slot(group, i) == player_id) {
            *staff_slot(group, i) = 0;
            if (group == 2) pitcher_pairs[i].position = 0;
        }
}

void TEAM::put_in_staff_slot(int32_t group, int32_t player_id, int32_t index) {
    int32_t* slot = staff_slot(group, index);
    if (!slot || player_id == 0) return;
    remove_from_pitching_staff(player_id);
    remove_from_staff_group(group, player_id);
    remove_from_staff_group(1, player_id);
    *slot = player_id;
}

void TEAM::swap_staff_slots(int32_t group, int32_t index, int32_t player_id, int32_t source_group,
                            int32_t source_index) {
    if (group == source_group && index == source_index) return;
    int32_t* target = staff_slot(group, index);
    int32_t* source = staff_slot(source_group, source_index);
    if (!target || !source) return;
    const int32_t occupant = *source;
    remove_from_staff_group(source_group, player_id);
    *source = player_id;
    if (occupant != 0 && occupant != player_id) remove_from_staff_group(group, occupant);
    *target = occupant == player_id ? 0 : occupant;
}
