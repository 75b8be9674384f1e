#include "standin_player_services.h"

#include "player.h"

namespace {

PLAYER_SERVICE_HOOKS hooks;

// A rough fielding grade of a position from the nine fielding ratings.
int32_t position_grade(const FIELDING_RATINGS& f, int32_t position) {
    switch (position) {
    case 2:
        return (f.catcher_ability + f.catcher_arm) / 2;
    case 3:
        return (f.infield_range + f.infield_error) / 2;
    case 4:
    case 6:
        return (f.infield_range + f.infield_arm + f.turn_doubleplay + f.infield_error) / 4;
    case 5:
        return (f.infield_range + 2 * f.infield_arm + f.infield_error) / 4;
    case 7:
    case 8:
    case 9:
        return (2 * f.outfield_range + f.outfield_arm + f.outfield_error) / 4;
    default:
        return 0;
    }
}

} // namespace

PLAYER_SERVICE_HOOKS& player_service_hooks() {
    return hooks;
}

void standin_reset_player_service_hooks() {
    hooks = PLAYER_SERVICE_HOOKS();
}

int32_t PLAYER::get_best_position(int32_t which) const {
    if (hooks.best_position) return hooks.best_position(*this, which);
    return position == 0 ? 3 : position;
}

int32_t PLAYER::get_position_rating(int32_t at_position, int32_t flag, int32_t flag2) const {
    if (hooks.position_rating) return hooks.position_rating(*this, at_position, flag, flag2);
    return position_grade(true_fielding_ratings, at_position);
}

int32_t PLAYER::get_scouted_position_rating(int32_t at_position, int32_t flag) const {
    if (hooks.scouted_position_rating) return hooks.scouted_position_rating(*this, at_position, flag);
    return position_grade(fielding_ratings, at_position);
}

int32_t PLAYER::get_pitcher_role_class(bool potential) const {
    if (hooks.pitcher_role_class) return hooks.pitcher_role_class(*this, potential);
    const int32_t stamina = true_pitching_ratings_misc.stamina;
    const int32_t pitches = count_pitches(potential);
    if (stamina >= 100 && pitches >= 3) return 4;
    if (stamina >= 70 && pitches >= 3) return 3;
    return stamina >= 50 ? 2 : 1;
}

int32_t PLAYER::get_projected_role(int32_t for_league_id) const {
    if (hooks.projected_role) return hooks.projected_role(*this, for_league_id);
    if (position == 1) return role == 0 ? 11 : role;
    return get_best_position(0);
}

int32_t PLAYER::get_main_position_of_year(int32_t year) const {
    if (hooks.main_position_of_year) return hooks.main_position_of_year(*this, year);
    return position;
}
