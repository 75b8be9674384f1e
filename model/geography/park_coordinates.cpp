// The default spots on the default park pictures ("default_grass.jpg", "default_turf.jpg",
// 640 x 480, and "default_diagram.png", 600 x 600). Ball locations 0..77 cover the field in six
// rings of thirteen directions from the left line to the right line; 78 is home plate, 79..85
// the wall points of the seven fence sections and 86 the spot behind the plate.
#include <cmath>

#include "park.h"

namespace {

struct SPOTS {
    double plate_x, plate_y; // home plate on the picture
    double scale;            // pixels per foot
    double squash;           // vertical compression of the picture's perspective
};

constexpr SPOTS field_spots = {320, 410, 0.9, 0.9};
constexpr SPOTS diagram_spots = {300, 520, 1.1, 1.0};

// A spot at `feet` from the plate in the direction `degrees` (0 = center field, -45 the left
// line, 45 the right line).
void place(const SPOTS& spots, double feet, double degrees, int16_t& x, int16_t& y) {
    double radians = degrees * 3.141592653589793 / 180.0;
    x = int16_t(std::lround(spots.plate_x + std::sin(radians) * feet * spots.scale));
    y = int16_t(std::lround(spots.plate_y - std::cos(radians) * feet * spots.scale * spots.squash));
}

void fill(PARK_LAYOUT& layout, const SPOTS& spots, bool ball_locations_only, int16_t behind_x,
          int16_t behind_y) {
    for (int ring = 0; ring < 6; ++ring)
        for (int direction = 0; direction < 13; ++direction)
            place(spots, 60.0 + ring * 60.0, -45.0 + direction * 7.5,
                  layout.ball_locations_x[ring * 13 + direction],
                  layout.ball_locations_y[ring * 13 + direction]);
    layout.ball_locations_x[78] = int16_t(spots.plate_x);
    layout.ball_locations_y[78] = int16_t(spots.plate_y);
    for (int zone = 0; zone < 7; ++zone)
        place(spots, 380.0, -45.0 + zone * 15.0, layout.ball_locations_x[79 + zone],
              layout.ball_locations_y[79 + zone]);
    layout.ball_locations_x[86] = behind_x;
    layout.ball_locations_y[86] = behind_y;
    if (ball_locations_only) return;
    place(spots, 4, -90, layout.batter_left_x, layout.batter_left_y);
    place(spots, 4, 90, layout.batter_right_x, layout.batter_right_y);
    for (int base = 0; base < 3; ++base)
        place(spots, base == 1 ? 127.3 : 90.0, 45.0 - base * 45.0, layout.bases_x[base],
              layout.bases_y[base]);
    // Fielders 1..9: pitcher, catcher, first, second, third, shortstop, left, center, right.
    static const double feet[10] = {0, 60.5, 6, 100, 145, 100, 145, 290, 330, 290};
    static const double degrees[10] = {0, 0, 180, 38, 12, -38, -12, -28, 0, 28};
    for (int position = 1; position <= 9; ++position)
        place(spots, feet[position], degrees[position], layout.positions_x[position],
              layout.positions_y[position]);
}

} // namespace

void PARK::set_default_coordinates(bool ball_locations_only) {
    fill(day_layout, field_spots, ball_locations_only, PARK_BEHIND_PLATE_X, PARK_BEHIND_PLATE_Y);
}

void PARK::set_default_diagram_coordinates() {
    fill(diagram_layout, diagram_spots, false, int16_t(diagram_spots.plate_x),
         int16_t(diagram_spots.plate_y + 40));
}
