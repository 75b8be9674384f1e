#include "standin_draft_order.h"

#include "draft.h"

void draft_fill_team_order(DRAFT& draft, const std::vector<int32_t>& team_ids) {
    draft.picks.clear();
    int32_t pick = 0;
    for (int32_t team_id : team_ids) {
        DRAFT_PICK entry;
        entry.round = 1;
        entry.pick = ++pick;
        entry.team_id = team_id;
        draft.picks.push_back(entry);
    }
}
