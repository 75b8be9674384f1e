#include "playoff_series.h"

#include "field_walk.h"

bool PLAYOFF_SERIES::decide() {
    const int32_t needed = wins_needed();
    int32_t won_by = 0;
    if (result0 >= needed)
        won_by = team_id0;
    else if (result1 >= needed)
        won_by = team_id1;
    else
        return false;
    finished = 1;
    winner = won_by;
    return true;
}

bool PLAYOFF_SERIES::walk_fields(FIELD_WALK& walk) {
    return walk.each_byte(best_of, finished, played, result0, result1, round) &&
           walk.each_int(team_id0, team_id1, winner);
}

bool PLAYOFF_SERIES::get_from_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, true);
    return walk_fields(walk);
}

bool PLAYOFF_SERIES::put_to_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, false);
    return walk_fields(walk);
}

namespace {

// How often the number halves (integer division) while above 1: the rounds a bracket of that
// many entries takes.
int16_t halvings(int32_t n) {
    int16_t count = 0;
    for (; n > 1; n /= 2)
        ++count;
    return count;
}

bool is_power_of_two(int32_t n) {
    return n > 0 && (n & (n - 1)) == 0;
}

} // namespace

PLAYOFF_SETUP derive_playoff_setup(const PLAYOFF_SETUP& current, int32_t sub_leagues, int32_t divisions) {
    PLAYOFF_SETUP setup = current;
    if (sub_leagues <= 0) return setup;
    const int32_t n = divisions;
    const int16_t pennant_rounds = int16_t(sub_leagues - 1);
    // Halves of an odd number of divisions cannot meet in pairs.
    if (n > 2 && (n / 2) % 2 == 1) setup.split_season = 0;
    if (setup.split_season) {
        setup.max_round = int16_t(pennant_rounds + halvings(2 * n));
        setup.num_wild_cards = 0;
        setup.play_off_mode = 0;
        return setup;
    }
    if (setup.play_off_mode == 0) {
        if (sub_leagues == 1 && n == 1)
            setup.play_off_mode = 1;
        else if (n < 3 || is_power_of_two(n))
            setup.max_round = int16_t(pennant_rounds + halvings(n));
        else
            setup.play_off_mode = 1;
    }
    if (setup.play_off_mode == 1) {
        int32_t w = 1;
        while (w <= n)
            w *= 2;
        setup.num_wild_cards = int16_t(w - n);
        setup.max_round = int16_t(pennant_rounds + halvings(w));
    } else {
        setup.num_wild_cards = 0;
    }
    return setup;
}
