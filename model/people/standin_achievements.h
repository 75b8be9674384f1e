#pragma once
// Stand-in for the human managers' achievements until that code exists: the level and name of
// an achievement by id, which the achievement dialog shows. The owner will answer from its own
// catalogue; until then tests and tools register entries here.
#include <cstdint>

enum ACHIEVEMENT_LEVEL : int32_t {
    ACHIEVEMENT_BRONZE = 0,
    ACHIEVEMENT_SILVER = 1,
    ACHIEVEMENT_GOLD = 2,
};

// Bronze for an unknown id.
int32_t achievement_level(int32_t achievement_id);
// "" for an unknown id.
const char* achievement_name(int32_t achievement_id);
void standin_set_achievement(int32_t achievement_id, int32_t level, const char* name);
