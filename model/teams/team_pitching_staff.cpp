// The computer's pitching staff: the rotation's size and mode, which pitchers start, which one
// closes, and the rotation places filled from the starters and, failing them, the most durable arms.
#include "team.h"

#include <algorithm>
#include <vector>

#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"

namespace {

// Highest value first, ties by the higher player id.
void sort_by(std::vector<PLAYER*>& pitchers, int16_t VALUE_BLOCK::*value) {
    std::stable_sort(pitchers.begin(), pitchers.end(), [value](const PLAYER* a, const PLAYER* b) {
        if (a->staff_values().*value != b->staff_values().*value)
            return a->staff_values().*value > b->staff_values().*value;
        return a->id > b->id;
    });
}

void scale(int16_t& value, double factor) {
    value = int16_t(round_to_int(value * factor));
}

} // namespace

void TEAM::clear_pitching_roles() {
    std::fill(std::begin(rotation), std::end(rotation), 0);
    std::fill(std::begin(bullpen_1), std::end(bullpen_1), 0);
    std::fill(std::begin(bullpen_2), std::end(bullpen_2), 0);
    std::fill(std::begin(bullpen_3), std::end(bullpen_3), 0);
    std::fill(std::begin(bullpen_4), std::end(bullpen_4), 0);
    bullpen_5 = 0;
    for (LINEUP_SLOT& pair : pitcher_pairs)
        pair = LINEUP_SLOT{};
}

void TEAM::set_pitching_staff(int32_t manager_id) {
    clear_pitching_roles();
    PTRARRAY active;
    build_active_roster_list(active, false);
    std::vector<PLAYER*> pitchers;
    for (int32_t i = 0; i < active.get_length(); ++i) {
        auto* player = active.get_as<PLAYER>(i);
        if (!player || player->position != 1) continue;
        if (manager_id == 0) player->staff_values() = player->values;
        pitchers.push_back(player);
    }
    const LEAGUE* league = database_find_league(league_id);

    // Relief material counts for less in the rotation's ranking.
    for (PLAYER* p : pitchers) {
        const int32_t c = p->get_pitcher_role_class(0, false);
        if (c < 4) {
            scale(p->staff_values().overall_value, 1 - 0.1 * (4 - c));
            scale(p->staff_values().talent_value, 1 - 0.1 * (4 - c));
        }
        if (p->role == 11) {
            scale(p->staff_values().pitching_value, 1.01);
            scale(p->staff_values().pitching_value_talent, 1.01);
        }
    }

    const int32_t state = league ? league->league_state : LEAGUE_STATE_PRESEASON;
    bool resized = false;
    if (!human_team) {
        int32_t size = league ? league->rotation_size : 5;
        if (league && state == LEAGUE_STATE_PLAYOFFS && is_in_playoffs(true)) {
            const int32_t round = std::clamp<int32_t>(league->round, 0, LEAGUE_PLAYOFF_ROUNDS - 1);
            const int32_t games = league->best_of[round];
            if (games <= 5) {
                size = 3;
                resized = true;
            } else if (games <= 7) {
                size = 4;
                resized = true;
            }
        } else if (state == LEAGUE_STATE_SPRING_TRAINING && size < 6) {
            ++size;
            rotation_mode = 1;
            resized = true;
        }
        rotation_size = uint8_t(size <= 0 || size > 6 ? 5 : size);
    }
    if (rotation_size == 0 || rotation_size > 6) rotation_size = 5;
    if (next_starter == 0) next_starter = 1;

    sort_by(pitchers, &VALUE_BLOCK::pitching_value);
    if (!human_team && !prevent_any_moves) {
        if (state == LEAGUE_STATE_SPRING_TRAINING)
            rotation_mode = 1;
        else if (league && league->rotation_mode > 0)
            rotation_mode = uint8_t(league->rotation_mode - 1);
        else
            rotation_mode = rotation_size < 5 ? 1 : (league && league->season_year < 2005 ? 0 : 2);
    }

    // Roles: the best starters by overall value, then the closer and the relievers by relief value.
    sort_by(pitchers, &VALUE_BLOCK::overall_value);
    int32_t starters = 0;
    for (PLAYER* p : pitchers) {
        p->role = 0;
        if (starters < rotation_size && p->get_pitcher_role_class(0, false) > 2) {
            p->role = 11;
            ++starters;
        }
    }
    sort_by(pitchers, &VALUE_BLOCK::value_extra_1);
    bool closer_named = !league || league->use_of_closers < 0;
    PLAYER* closer = nullptr;
    for (PLAYER* p : pitchers) {
        if (p->role != 0) continue;
        p->role = closer_named ? 12 : 13;
        if (!closer_named) closer = p;
        closer_named = true;
    }

    // Rotation: starter material by pitching value, then the most durable arms round by round.
    auto in_rotation = [this](const PLAYER* p) {
        return std::find(rotation, rotation + 6, p->id) != rotation + 6;
    };
    auto place_in_rotation = [&](PLAYER* p) {
        for (int32_t place = 0; place < rotation_size; ++place)
            if (rotation[place] == 0) {
                rotation[place] = p->id;
                return true;
            }
        return false;
    };
    sort_by(pitchers, &VALUE_BLOCK::pitching_value);
    for (PLAYER* p : pitchers)
        if (!in_rotation(p) && p->get_pitcher_role_class(0, false) > 2 && !place_in_rotation(p)) break;
    sort_by(pitchers, &VALUE_BLOCK::overall_value);
    for (int32_t round = 0; round < 100; ++round) {
        if (std::count(rotation, rotation + rotation_size, 0) == 0) break;
        if (round == 1) continue;
        const int32_t minimum = round == 0 ? 80 : 90 - 10 * round;
        for (PLAYER* p : pitchers)
            if (!in_rotation(p) && (p != closer || round >= 11) &&
                p->true_pitching_ratings_misc.stamina > minimum) {
                place_in_rotation(p);
                break;
            }
    }
    if (resized) {
        if (state != LEAGUE_STATE_SPRING_TRAINING) rotation_mode = 0;
        choose_starting_pitcher(-1);
    }
}
