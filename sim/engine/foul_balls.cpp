// Foul balls: where a foul went (out of play into the stands, or a playable foul a fielder
// chases), with the long drive into the deep foul stands that the field view shows. The drawn
// ball of the plate appearance is kept and played again afterwards.
#include <algorithm>
#include <cctype>

#include "game.h"
#include "play_events.h"
#include "player.h"
#include "random.h"

namespace {

constexpr int32_t LOCATION_BEHIND_PLATE = 86;

bool has_word(const std::string& lower, const char* word) {
    return lower.find(word) != std::string::npos;
}

} // namespace

int32_t GAME::foul_location_from_words(const std::string& text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    const bool left = has_word(lower, "left"), right = has_word(lower, "right"),
               line = has_word(lower, "line"), field = has_word(lower, "field");
    if (left && line) return 54;
    if (right && line) return 75;
    if (left && field) return 52;
    if (right && field) return 73;
    if (has_word(lower, "third")) return 34;
    if (has_word(lower, "first")) return 18;
    if (left) return 7;
    if (right) return 5;
    return LOCATION_BEHIND_PLATE;
}

void GAME::resolve_foul_ball() {
    foul_pitch = 1;
    // The drawn ball of the plate appearance, put back after the foul.
    const int32_t kept_type = batted_ball_type, kept_location = hit_location, kept_reach = fielding_reach;
    const int32_t kept_place[7] = {field_zone, ball_depth,     infield_area, infield_depth,
                                   fielder,    second_fielder, third_fielder};
    const uint8_t kept_infield_hit = infield_hit, kept_pushed = grounder_pushed;
    fielding_reach = 3;
    if (random_1_to_n(100) < 80 || (auto_play && !watched)) {
        batted_ball_type = 0;
        hit_location = LOCATION_BEHIND_PLATE;
        dispatch_play_event(PBP_FOUL, 0);
        // The broadcast's lines of this step say where the ball went; it has none to say yet.
        if (!(auto_play && !watched)) hit_location = foul_location_from_words(std::string());
        draw_batted_ball(hit_location, false);
    } else {
        static constexpr int32_t ground_locations[10] = {5, 7, 9, 11, 17, 18, 21, 33, 34, 37};
        int32_t location;
        if (random_1_to_n(100) >= 60) {
            batted_ball_type = 0;
            location = ground_locations[random_1_to_n(10) - 1];
        } else {
            batted_ball_type = random_coin_flip() ? 3 : random_coin_flip() ? 2 : 1;
            const int32_t column = current_pitch ? current_pitch->column : 3;
            const bool left_side = batter_bats_left ? column <= 3 : column < 3;
            if (batted_ball_type == 2 && batter->true_batting_ratings_vsr.power >= random_1_to_n(2000) &&
                random_1_to_n(5) == 1) {
                long_foul_ball = 1;
                location = left_side ? 50 : 71;
            } else {
                static constexpr int32_t left_locations[3] = {50, 52, 54}, right_locations[3] = {71, 73, 75};
                const int32_t pick = random_1_to_n(3) - 1;
                location = left_side ? left_locations[pick] : right_locations[pick];
            }
        }
        const int32_t type = batted_ball_type;
        draw_batted_ball(location, false);
        batted_ball_type = type;
        choose_fielder();
        dispatch_play_event(PBP_FOUL, 1);
    }
    // The drawn ball is placed again on the field; its depth, area and fielders stay as drawn
    // (a deep location would draw its depth afresh). Location 0 reads as "draw one" to the model,
    // so that ball keeps its placing as it is.
    if (kept_location > 0) {
        draw_batted_ball(kept_location, false);
        choose_fielder();
    }
    batted_ball_type = kept_type;
    hit_location = kept_location;
    field_zone = kept_place[0], ball_depth = kept_place[1], infield_area = kept_place[2];
    infield_depth = kept_place[3], fielder = kept_place[4], second_fielder = kept_place[5];
    third_fielder = kept_place[6];
    fielding_reach = kept_reach;
    infield_hit = kept_infield_hit;
    grounder_pushed = kept_pushed;
}
