#include "standin_associations.h"

#include "id_translation.h"

PTRARRAY& world_associations() {
    static PTRARRAY list(10, 10, [](void* item) { delete static_cast<ASSOCIATION*>(item); });
    return list;
}

bool ASSOCIATION::is_team_in_playoff_series(int32_t team_id) const {
    for (const auto& pairing : playoff_series)
        if (pairing.first == team_id || pairing.second == team_id) return true;
    return false;
}

void ASSOCIATION::translate_ids(const ID_TRANSLATION& translation) {
    for (int32_t& league_id : league_ids)
        league_id = translation.translate_id(league_id, ID_KIND_LEAGUE);
    for (auto& pairing : playoff_series) {
        pairing.first = translation.translate_id(pairing.first, ID_KIND_TEAM);
        pairing.second = translation.translate_id(pairing.second, ID_KIND_TEAM);
    }
}
