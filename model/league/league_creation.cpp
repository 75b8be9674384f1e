#include "league_creation.h"

#include "league.h"

LEAGUE_CREATION_SETTINGS get_creation_settings(const LEAGUE& league) {
    LEAGUE_CREATION_SETTINGS settings;
    const double modifiers[CREATION_MODIFIER_COUNT] = {league.player_creation_modifier_contact,
                                                       league.player_creation_modifier_gap,
                                                       league.player_creation_modifier_power,
                                                       league.player_creation_modifier_eye,
                                                       league.player_creation_modifier_strikeouts,
                                                       league.player_creation_modifier_stuff,
                                                       league.player_creation_modifier_movement,
                                                       league.player_creation_modifier_control,
                                                       league.player_creation_modifier_speed,
                                                       league.player_creation_modifier_fielding,
                                                       league.pitching_stamina_modifier};
    for (int32_t i = 0; i < CREATION_MODIFIER_COUNT; ++i)
        settings.modifiers[i] = modifiers[i];
    if (league.created_player_age_min != 0 && league.created_player_age_max != 0) {
        settings.age_limit_min = league.created_player_age_min;
        settings.age_limit_max = league.created_player_age_max;
    }
    settings.amateur_quality_1 = league.amateur_quality_setting_1;
    settings.amateur_quality_2 = league.amateur_quality_setting_2;
    return settings;
}
