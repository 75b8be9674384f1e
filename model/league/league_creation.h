#pragma once
// A league's player-creation settings as the generator copies them: the eleven creation
// modifiers, the age limits of created players and the two amateur-quality settings.
#include <cstdint>

class LEAGUE;

// Order of the creation modifiers.
enum CREATION_MODIFIER : int32_t {
    MODIFIER_CONTACT = 0,
    MODIFIER_GAP,
    MODIFIER_POWER,
    MODIFIER_EYE,
    MODIFIER_STRIKEOUTS,
    MODIFIER_STUFF,
    MODIFIER_MOVEMENT,
    MODIFIER_CONTROL,
    MODIFIER_SPEED,
    MODIFIER_FIELDING,
    MODIFIER_STAMINA,
    CREATION_MODIFIER_COUNT
};

struct LEAGUE_CREATION_SETTINGS {
    double modifiers[CREATION_MODIFIER_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    uint8_t age_limit_min = 0, age_limit_max = 0; // 0: no limit
    uint8_t amateur_quality_1 = 1, amateur_quality_2 = 1;
};

// The league's own settings; the age limits count only when both are set.
LEAGUE_CREATION_SETTINGS get_creation_settings(const LEAGUE& league);
