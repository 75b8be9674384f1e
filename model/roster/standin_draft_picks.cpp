#include "standin_draft_picks.h"

int32_t unsigned_draft_pick_offer_total(const TEAM&) {
    return 0;
}
