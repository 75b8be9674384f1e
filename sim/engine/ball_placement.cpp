// Where the ball lands on the field diagram and which spot of the 3D park it flies to. The
// point is the location's anchor on the park's picture set of the game; the spread of the
// landing box around it is still to come, so every ball lands on its anchor for now.
#include "game.h"
#include "location_codes.h"
#include "park.h"

namespace {

const PARK_LAYOUT* layout_of(const PARK* park, int32_t picture_set) {
    if (!park) return nullptr;
    return picture_set == 1   ? &park->night_layout
           : picture_set == 2 ? &park->diagram_layout
                              : &park->day_layout;
}

// The outfield part of a location 44..77 for the bleacher and stand labels, 1..8 as labelled.
int32_t stand_number(int32_t location) {
    if (location >= 44 && location <= 47) return 3;
    if (location == 48 || location == 55 || location == 56) return 2;
    if (location >= 49 && location <= 54) return 1;
    if (location >= 57 && location <= 60) return 6;
    if (location >= 61 && location <= 64) return 4;
    if (location >= 65 && location <= 68) return 5;
    if (location == 69 || location == 76 || location == 77) return 7;
    return 8;
}

} // namespace

void GAME::place_ball_on_diagram(bool forced, int32_t location) {
    if (auto_play && !record_details) return;
    const PARK_LAYOUT* layout = layout_of(park, night_game);
    if (!layout) return;
    home_plate_point[0] = ball_start[0] = layout->ball_locations_x[LOCATION_HOME_PLATE];
    home_plate_point[1] = ball_start[1] = layout->ball_locations_y[LOCATION_HOME_PLATE];
    int32_t index = forced ? location : hit_location;
    if (!forced && pa_outcome == PA_HOME_RUN) index = LOCATION_WALL + field_zone;
    if (index >= 0 && index <= 90) {
        ball_x = layout->ball_locations_x[index];
        ball_y = layout->ball_locations_y[index];
    }
    ball_start[0] = int16_t(ball_start[0] - 6);
    ball_start[1] = int16_t(ball_start[1] - 6);
    set_view_target_label(forced ? location : 0);
}

void GAME::set_view_target_label(int32_t location) {
    if (auto_play) return;
    view_target_label.clear();
    view_param_a = view_param_b = -1.0f;
    grounder_through = 0;
    if (location == 0) location = hit_location;
    const bool outfield = location >= 44 && location <= 77;
    if (long_foul_ball) {
        view_target_label = field_zone >= 2 ? "9LXDF" : "7LXDF";
    } else if (pa_outcome == PA_HOME_RUN && home_run_distance >= 0 && outfield) {
        view_target_label = "BS" + std::to_string(stand_number(location));
    }
    if (ground_rule_double && outfield) view_target_label = "S" + std::to_string(stand_number(location));
    if (view_target_label.empty()) {
        const LOCATION_CODE* code = location_code(location);
        if (code && code->label_3d) view_target_label = code->label_3d;
        if (location == 19) view_param_a = 1.0f;
    }
    if (batted_ball_type == 0 &&
        ((pa_outcome == PA_SINGLE && !infield_hit) || (pa_outcome >= PA_DOUBLE && pa_outcome <= PA_HOME_RUN)))
        grounder_through = 1;
}
