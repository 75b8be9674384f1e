#include "standin_league_drafts.h"

DRAFT* association_pooled_first_year_draft(int32_t) {
    return nullptr;
}

int32_t league_slot_bonus(int32_t, int32_t, int32_t) {
    return 0;
}
