// Which position handles a ball in play, and which outfielders are drawn into the play: the
// shift first, then the spray table, the league's outfield range modifiers, the foul pop
// behind the plate and the location's default fielder.
#include "game.h"
#include "league.h"
#include "location_codes.h"
#include "number_text.h"
#include "random.h"
#include "spray_table.h"

namespace {

int32_t modifier_threshold(const LEAGUE* league, int32_t position) {
    const double modifier = league ? league->position_range_modifier[position] : 1.0;
    return round_to_int((modifier - 1.0) * 100.0);
}

bool in_range(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

} // namespace

int32_t GAME::choose_fielder() {
    fielder = second_fielder = third_fielder = 0;
    if ((infield_alignment == 7 || infield_alignment == 8) && shift_fielder()) return fielder;

    if (const SPRAY_ENTRY* entry =
            find_spray_entry(batter_bats_left ? 1 : 0, batted_ball_type, hit_location)) {
        const int32_t d = entry->n > 0 ? random_1_to_n(entry->n) : 0;
        fielder = spray_position(*entry, d, bases_loaded(), infield_alignment);
    }

    const bool left_gap = in_range(hit_location, 44, 47), right_gap = in_range(hit_location, 57, 60);
    if (random_1_to_n(100) < modifier_threshold(league, 7) && fielder == 8 && left_gap) {
        fielder = 7;
    } else if (random_1_to_n(100) < modifier_threshold(league, 9) && fielder == 8 && right_gap) {
        fielder = 9;
    } else if (random_1_to_n(100) < modifier_threshold(league, 8) && fielder != 8 &&
               (left_gap || right_gap)) {
        fielder = 8;
    }

    if (hit_location == LOCATION_BEHIND_PLATE) fielder = 2;
    if (fielder == 7 && field_zone == 3) field_zone = 2;
    if (fielder == 9 && field_zone == 3) field_zone = 4;
    if (fielder == 8 && field_zone == 5) field_zone = 4;
    if (fielder == 8 && field_zone == 1) field_zone = 2;
    if (fielder == 0) fielder = default_fielder_for_location();
    if (fielder == 0) report_fault("NO BALL PERSON :(");
    return fielder;
}

void GAME::set_backup_fielders() {
    retrieving_outfielder = bypassed_infielder = 0;
    if (fielder >= 7 && fielder <= 9) retrieving_outfielder = fielder;
    if (pa_outcome >= PA_SINGLE && !infield_hit && hit_location >= 0 && hit_location < 44) {
        bypassed_infielder = fielder;
        switch (field_zone) {
        case 0:
        case 1:
            retrieving_outfielder = 7;
            break;
        case 2:
            retrieving_outfielder = random_1_to_n(3) == 1 ? 7 : 8;
            break;
        case 4:
            retrieving_outfielder = random_1_to_n(3) == 1 ? 9 : 8;
            break;
        case 5:
        case 6:
            retrieving_outfielder = 9;
            break;
        default:
            retrieving_outfielder = 8;
            break;
        }
    }
    converging_fielder = -1;
    if (batted_ball_type == 2 && fielding_reach >= 2 && random_1_to_n(3) == 1) {
        if (field_zone == 2 && fielder == 8) converging_fielder = 7;
        if (field_zone == 2 && fielder == 7) converging_fielder = 8;
        if (field_zone == 4 && fielder == 8) converging_fielder = 9;
        if (field_zone == 4 && fielder == 9) converging_fielder = 8;
    }
}
