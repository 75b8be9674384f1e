#pragma once
// Stand-in for the player statistics accessors that the player values and season queries call
// (best position, position ratings, pitcher role class, projected role, main position of a
// year). Each answer comes from a settable hook; without one a plain default rule answers, so
// the values can run before the accessors exist.
#include <cstdint>

class PLAYER;

struct PLAYER_SERVICE_HOOKS {
    int32_t (*best_position)(const PLAYER& player, int32_t which) = nullptr;
    int32_t (*position_rating)(const PLAYER& player, int32_t position, int32_t flag, int32_t flag2) = nullptr;
    int32_t (*scouted_position_rating)(const PLAYER& player, int32_t position, int32_t flag) = nullptr;
    int32_t (*pitcher_role_class)(const PLAYER& player, bool potential) = nullptr;
    int32_t (*projected_role)(const PLAYER& player, int32_t league_id) = nullptr;
    int32_t (*main_position_of_year)(const PLAYER& player, int32_t year) = nullptr;
};

PLAYER_SERVICE_HOOKS& player_service_hooks();
void standin_reset_player_service_hooks();
