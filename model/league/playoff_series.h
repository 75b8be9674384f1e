#pragma once
// PLAYOFF_SERIES is one playoff series between two teams, kept in a league's (or an
// association's) list of the current playoffs: who meets, over how many games, the wins so far
// and, once decided, the winner. Also here: how many wins decide a series and how a league's
// structure gives its playoff mode, rounds and wild cards.
#include <cstdint>

#include "data_device.h"

class FIELD_WALK;

class PLAYOFF_SERIES : public DATA_DEVICE_CLIENT {
public:
    int32_t team_id0 = 0;
    int32_t team_id1 = 0;
    int32_t winner = 0; // 0 while undecided
    uint8_t finished = 0;
    uint8_t best_of = 0;
    uint8_t played = 0;
    uint8_t round = 0;
    uint8_t result0 = 0; // wins of team_id0
    uint8_t result1 = 0; // wins of team_id1

    // The series is between the two teams, in either order.
    bool is_between(int32_t team_a, int32_t team_b) const {
        return (team_id0 == team_a && team_id1 == team_b) || (team_id0 == team_b && team_id1 == team_a);
    }
    bool involves(int32_t team_id) const { return team_id0 == team_id || team_id1 == team_id; }
    // Wins that decide the series: more than half its games (3 of 4, 4 of 7, 1 of 1).
    int32_t wins_needed() const { return best_of / 2 + 1; }
    // Sets `finished` and `winner` when a side has the wins it needs; false (nothing changed)
    // while neither has. A decided series is decided again with the same winner.
    bool decide();

    // The league file's form: the six bytes, then the three team ids (18 bytes).
    bool walk_fields(FIELD_WALK& walk);
    bool get_from_data_device(DATA_DEVICE& device) override;
    bool put_to_data_device(DATA_DEVICE& device) override;
    static constexpr int64_t stored_size = 18;
};

// What a league's structure makes of its playoffs (LEAGUE::reset_playoff_setup): the mode (0
// division winners, 1 with wild cards), the rounds, the wild cards per sub-league, and whether a
// split season stays possible.
struct PLAYOFF_SETUP {
    int16_t play_off_mode = 0;
    int16_t max_round = 0;
    int16_t num_wild_cards = 0;
    uint8_t split_season = 0;
};
// The setup for `sub_leagues` sub-leagues of which the first has `divisions` divisions, from the
// league's current one. With no sub-league the current setup stays as it is.
PLAYOFF_SETUP derive_playoff_setup(const PLAYOFF_SETUP& current, int32_t sub_leagues, int32_t divisions);
