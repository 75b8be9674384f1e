#include "standin_league_drafts.h"

int32_t league_slot_bonus(int32_t, int32_t, int32_t) {
    return 0;
}
