#include "standin_team_season_success.h"

#include <cstdint>

int32_t team_season_success_level(const TEAM&) {
    return 0;
}
