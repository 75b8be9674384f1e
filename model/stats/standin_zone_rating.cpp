#include "standin_zone_rating.h"

bool player_team_season_zone_rating(const PLAYER&, int32_t, double&) {
    return false;
}
