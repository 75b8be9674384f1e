// Where the ball lands on the field diagram and which spot of the 3D park it flies to: a point
// drawn in the landing box around the location's anchor on the game's picture set, or beyond
// the wall for a home run, farther the longer the drive.
#include "game.h"
#include "location_codes.h"
#include "number_text.h"
#include "park.h"
#include "placement_boxes.h"
#include "random.h"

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
    const int16_t* xs = layout->ball_locations_x;
    const int16_t* ys = layout->ball_locations_y;
    const int32_t hx = xs[LOCATION_HOME_PLATE], hy = ys[LOCATION_HOME_PLATE];
    home_plate_point[0] = ball_start[0] = int16_t(hx);
    home_plate_point[1] = ball_start[1] = int16_t(hy);
    const int32_t bottom = night_game == 2 ? 580 : 480;

    // A point drawn in a box around the anchor p: the first bound of each axis is the base of
    // the draw, the second its far end.
    const auto draw_in = [&](const PLACEMENT_BOX& box, int32_t px, int32_t py) {
        const int32_t x0 = box_bound_value(box.bounds[0], px, xs, hx, bottom);
        const int32_t x1 = box_bound_value(box.bounds[1], px, xs, hx, bottom);
        const int32_t y0 = box_bound_value(box.bounds[2], py, ys, hy, bottom);
        const int32_t y1 = box_bound_value(box.bounds[3], py, ys, hy, bottom);
        ball_x = int16_t(x0 + random_1_to_n(x1 - x0));
        ball_y = int16_t(y0 + random_1_to_n(y1 - y0));
    };

    if (pa_outcome == PA_HOME_RUN && !forced) {
        const int32_t wall = LOCATION_WALL + field_zone;
        if (field_zone < 0 || wall > LOCATION_WALL + 6) return;
        draw_in(HOME_RUN_BOXES[field_zone], xs[wall], ys[wall]);
        // Beyond the wall: the longer the drive, the farther up the picture and the nearer its
        // centre line.
        const int32_t fence = park ? park->distances[field_zone] : 0;
        const int32_t n = (home_run_distance - fence) / (night_game == 2 ? 2 : 4);
        const int32_t x = ball_x, y = ball_y;
        const int32_t span = hy - y + n + 2;
        ball_y = int16_t(y - (n + 2));
        if (span != 0) ball_x = int16_t(x + round_to_int(double(hx - x) * (n + 2) / span));
    } else {
        const int32_t index = forced ? location : hit_location;
        if (index < 0 || index > 90) return;
        if (index < PLACEMENT_BOX_COUNT && (index < LOCATION_HOME_PLATE || index > LOCATION_WALL + 6))
            draw_in(PLACEMENT_BOXES[index], xs[index], ys[index]);
        else
            ball_x = ball_y = 0;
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
