// Where a bunt on the ground goes: most are fielded by the pitcher, then the third baseman;
// each fielder's bunts stay on the spots in front of him.
#include "game.h"
#include "random.h"

void GAME::place_bunt() {
    static constexpr struct {
        int32_t below, position;
    } fielders[] = {{1037, 1}, {1273, 2}, {1527, 3}, {1557, 4}, {1907, 5}, {1937, 6}};
    const int32_t draw = random_1_to_n(1936);
    for (const auto& f : fielders)
        if (draw < f.below) {
            fielder = f.position;
            break;
        }
    static constexpr int32_t pitcher_spots[4] = {0, 1, 2, 3}, catcher_spots[4] = {4, 6, 8, 10};
    static constexpr int32_t infield_spots[4][3] = {{15, 19, 20}, {26, 27, 15}, {31, 35, 36}, {31, 42, 43}};
    if (fielder == 1)
        hit_location = pitcher_spots[random_1_to_n(4) - 1];
    else if (fielder == 2)
        hit_location = catcher_spots[random_1_to_n(4) - 1];
    else
        hit_location = infield_spots[fielder - 3][random_1_to_n(3) - 1];
    batted_ball_strength = 0;
    batted_ball_type = 0;
    place_ball_on_diagram(false, 0);
}
