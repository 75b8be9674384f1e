#pragma once
// Stand-in for the player's memory of leagues and teams that contract talks ask about (team
// appeal, loyalty, whether he will test free agency) until that work lands; each answers with a
// neutral value.
#include <cstdint>

class PLAYER;

// How much the team appeals to him, 0..100 (50 neutral); `own_view` as he weighs offers.
int32_t condition_team_appeal(const PLAYER& player, int32_t team_id, bool own_view);
// His loyalty to the team, 0..100 (50 neutral).
int32_t condition_team_loyalty(const PLAYER& player, int32_t team_id);
// Whether he means to test free agency rather than re-sign with the organisation (never).
bool condition_will_test_free_agency(const PLAYER& player, int32_t organisation_id);
