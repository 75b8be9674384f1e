// The location tables read through the game's current ball: its default fielder, foul test,
// depth class, infield area, the fielder's reach and the infield shift.
#include "game.h"
#include "location_codes.h"
#include "random.h"

int32_t GAME::default_fielder_for_location() const {
    const LOCATION_CODE* code = location_code(hit_location);
    return code ? code->fielder : 0;
}

bool GAME::is_foul_location() const {
    const LOCATION_CODE* code = location_code(hit_location);
    return code && code->foul;
}

int32_t GAME::location_depth_class() const {
    if (hit_location < 44 || hit_location > 77) return 0;
    const int32_t depth = LOCATION_CODES[hit_location].depth;
    if (depth != DEPTH_DEEP_DRAWN) return depth;
    return random_1_to_n(4) == 1 ? 3 : 4;
}

int32_t GAME::set_infield_area() {
    const LOCATION_CODE* code = location_code(hit_location);
    infield_area = code ? code->infield_area : 0;
    infield_depth = code ? code->infield_depth : 2;
    return hit_location;
}

void GAME::set_fielding_reach() {
    // A grounder pushed through the infield keeps the far reach it was given.
    if (grounder_pushed) {
        fielding_reach = 4;
        return;
    }
    if (batted_ball_type == 3) {
        fielding_reach = 0;
        return;
    }
    if (fielder >= 1 && fielder <= 9) fielding_reach = reach_class(fielder, hit_location);
    if (batted_ball_type == 1 && fielding_reach < 4) ++fielding_reach;
}

bool GAME::shift_fielder() {
    const int32_t position = shift_fielder_for(infield_alignment, hit_location);
    if (!position) return false;
    fielder = position;
    return true;
}

bool GAME::location_covered_by_shift() const {
    return shift_covers(infield_alignment, hit_location);
}
