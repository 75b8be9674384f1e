#include "standin_draft_pool.h"

int32_t draft_build_amateur_pool(LEAGUE&) {
    return 0;
}
