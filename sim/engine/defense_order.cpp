// The computer manager's repair of a side's defence after substitutions: every line-up slot gets
// a valid position and every field position (and the DH) a player, line-up players first, bench
// players where they are better, a late-inning glove kept in reserve while the side leads, and
// swaps between fielders where the weighted defence gains.
#include <algorithm>

#include "coach.h"
#include "database.h"
#include "game.h"
#include "manager_helpers.h"
#include "player.h"
#include "team.h"

namespace {

int32_t rating(PLAYER& player, int32_t position) {
    return position >= 1 && position <= 9 ? player.game_state().position_ratings[position] : 0;
}

int32_t raw_rating(PLAYER& player, int32_t position) {
    return position >= 1 && position <= 9 ? player.game_state().position_ratings_alt[position] : 0;
}

// A move of the ordering in the player's log; the fifth and later are made, not recorded.
void log_move(PLAYER& player, int32_t code) {
    PLAYER_GAME_STATE& state = player.game_state();
    if (state.move_count < 4) state.move_log[state.move_count] = uint8_t(code);
    if (state.move_count < 255) state.move_count++;
}

void place(PLAYER& player, int32_t code) {
    player.game_state().ordered = 1;
    log_move(player, code);
}

// Weights of the swap step by position (P and DH weigh nothing).
constexpr double swap_weight[11] = {0, 0, 1.4, 0.3, 1.0, 0.9, 1.3, 0.65, 1.3, 0.8, 0};

} // namespace

void GAME::place_best_unpositioned(bool filled[11], int32_t side, int32_t position, int32_t threshold) {
    if (filled[position]) return;
    TEAM_GAME_STATE& lineup = teams[side]->game;
    PLAYER* best = nullptr;
    int32_t best_slot = -1, best_key = 0;
    for (int32_t s = 0; s < 9; ++s) {
        if (lineup.game_lineup[s].position != 0) continue;
        PLAYER* candidate = slot_player(side, s);
        if (!candidate) {
            report_fault("Error in order defense, part 1");
            continue;
        }
        const int32_t key = position == 10 ? candidate->values.offensive_value : rating(*candidate, position);
        if (position != 10 && key <= threshold) continue;
        if (!best || key > best_key || (key == best_key && candidate->id < best->id)) {
            best = candidate;
            best_slot = s;
            best_key = key;
        }
    }
    if (!best) return;
    change_lineup_defense(side, best_slot, position, false);
    place(*best, 2);
    filled[position] = true;
}

void GAME::order_defense(int32_t side) {
    TEAM* team = teams[side];
    if (!team) return;
    TEAM_GAME_STATE& lineup = team->game;
    bool filled[11] = {}, reserved[11] = {};
    const int32_t npos = dh_rule[side] ? 10 : 9;

    // 1. Set-up.
    const bool leading = lead_of(side) > 0;
    const COACH* manager =
        current_database && team->manager ? current_database->get_coach(team->manager) : nullptr;
    const int32_t favor = manager ? manager->favor_defense_to_offense : 0;
    const bool late_defense = leading || (favor < 0 && runs(0) == runs(1));
    const double factor = manager ? 0.6 - 0.02 * favor : 0.6;
    for (size_t i = 0; i < lineup.game_roster.size(); ++i) {
        PLAYER_GAME_STATE& state = lineup.game_roster[i]->game_state();
        state.work_index = int32_t(i);
        state.work_value = 0;
        state.ordered = 0;
    }
    for (const TEAM_GAME_LINEUP_SLOT& slot : lineup.game_lineup)
        if (slot.position >= 2 && slot.position <= 10) filled[slot.position] = true;

    // 2. A late-inning glove kept for the bench while the side leads.
    if (late_defense && get_inning() >= team->defensive_sub_inning - 2) {
        const DEPTH_CHART_ENTRY* chart = team->depth_charts[lineup_context(side)];
        for (int32_t position = 2; position <= npos; ++position) {
            if (filled[position] || position > 9) continue;
            PLAYER* glove =
                current_database ? current_database->get_player(chart[position].subs[2].player_id) : nullptr;
            if (glove && glove->is_available(true)) {
                reserved[position] = true;
                break;
            }
        }
    }

    // 3. Unpositioned line-up players by their rating.
    for (int32_t position = 2; position <= npos; ++position) {
        if (filled[position] || reserved[position]) continue;
        int32_t threshold = 0;
        if (late_defense && position <= 9)
            if (PLAYER* bench = find_substitute(side, position, false))
                threshold = int32_t(rating(*bench, position) * factor);
        place_best_unpositioned(filled, side, position, threshold);
    }

    // 4. The rest, directly or by a swap with a fielder who can take the open position.
    for (int32_t s = 0; s < 9; ++s) {
        if (lineup.game_lineup[s].position != 0) continue;
        PLAYER* p = slot_player(side, s);
        if (!p) continue;
        for (int32_t position = 2; position <= npos; ++position) {
            if (filled[position] || reserved[position]) continue;
            if (position == 10 || rating(*p, position) > 0) {
                change_lineup_defense(side, s, position, false);
                filled[position] = true;
                place(*p, 3);
                break;
            }
            bool swapped = false;
            for (int32_t other = 0; other < 9 && !swapped; ++other) {
                if (other == s || other == pitcher_slot[side]) continue;
                PLAYER* q = slot_player(side, other);
                if (!q) {
                    report_fault("Error in order defense, part 2");
                    continue;
                }
                const int32_t q_position = lineup.game_lineup[other].position;
                if (q->game_state().ordered || q_position < 1 || q_position > 9) continue;
                if (rating(*q, position) <= 0 || rating(*p, q_position) <= 0) continue;
                change_lineup_defense(side, s, q_position, false);
                place(*p, 4);
                filled[q_position] = true;
                change_lineup_defense(side, other, position, false);
                place(*q, 5);
                filled[position] = true;
                swapped = true;
            }
            if (swapped) break;
        }
    }

    auto first_open_slot = [&](bool skip_pitcher_slot) {
        for (int32_t s = 0; s < 9; ++s)
            if (lineup.game_lineup[s].position == 0 && !(skip_pitcher_slot && s == pitcher_slot[side]))
                return s;
        return -1;
    };

    // 5. Bench players for the reserved and open positions.
    for (int32_t position = 2; position <= npos; ++position) {
        if (filled[position] && !reserved[position]) continue;
        const int32_t s = first_open_slot(false);
        if (s < 0) break;
        if (PLAYER* bench = find_substitute(side, position, false)) {
            insert_player_lineup(side, s, *bench, position);
            filled[position] = true;
        }
    }

    // 6. A fielder moves to the open position and a bench player takes his.
    for (int32_t position = 2; position <= npos; ++position) {
        if (filled[position]) continue;
        for (int32_t s = 0; s < 9 && !filled[position]; ++s) {
            if (s == pitcher_slot[side]) continue;
            PLAYER* q = slot_player(side, s);
            const int32_t q_position = lineup.game_lineup[s].position;
            if (!q || q_position < 2 || q_position > 9 || rating(*q, position) <= 0) continue;
            PLAYER* bench = find_substitute(side, q_position, false);
            if (!bench) continue;
            change_lineup_defense(side, s, position, false);
            const int32_t open = first_open_slot(true);
            if (open < 0) continue;
            insert_player_lineup(side, open, *bench, q_position);
            filled[position] = true;
        }
    }

    // 7. Every still unpositioned slot: its player or a bench player takes the open position.
    for (int32_t position = 2; position <= npos; ++position) {
        if (filled[position]) continue;
        for (int32_t s = 0; s < 9; ++s) {
            if (lineup.game_lineup[s].position != 0) continue;
            PLAYER* c = find_substitute(side, position, true);
            PLAYER* p = slot_player(side, s);
            if (!p) {
                if (!c) continue;
                insert_player_lineup(side, s, *c, position);
                filled[position] = true;
                log_move(*c, 6);
                break;
            }
            bool keep = !c;
            if (c) {
                const int32_t pr = rating(*p, position), cr = rating(*c, position);
                keep = pr > cr || (c->position == 1 && p->position != 1 && cr == 0) ||
                       (pr == 0 && cr == 0 && raw_rating(*p, position) >= raw_rating(*c, position));
            }
            if (keep) {
                change_lineup_defense(side, s, position, false);
                log_move(*p, c ? 8 : 7);
            } else {
                insert_player_lineup(side, s, *c, position);
                log_move(*c, 6);
            }
            // One player per position: a second unpositioned slot waits for the next position.
            filled[position] = true;
            break;
        }
    }

    // 8. Swaps between fielders (no catcher, pitcher or DH) that gain weighted defence.
    for (int32_t k = 0; k < 9; ++k) {
        PLAYER* p = slot_player(side, k);
        if (!p || !p->game_state().ordered) continue;
        for (int32_t j = 0; j < 9; ++j) {
            const int32_t pk = lineup.game_lineup[k].position, pj = lineup.game_lineup[j].position;
            if (j == k || pk < 3 || pk > 9 || pj < 3 || pj > 9) continue;
            if (!(rating(*p, pj) >= 10 || rating(*p, pk) <= rating(*p, pj))) continue;
            PLAYER* q = slot_player(side, j);
            if (!q || p->game_state().move_count + q->game_state().move_count <= 0) continue;
            if (!(rating(*q, pk) > 10 || rating(*q, pk) >= rating(*q, pj))) continue;
            const double current = rating(*q, pj) * swap_weight[pj] + rating(*p, pk) * swap_weight[pk];
            const double swapped = rating(*q, pk) * swap_weight[pk] + rating(*p, pj) * swap_weight[pj];
            if (!(current + 10 < swapped)) continue;
            for (PLAYER* moved : {p, q}) {
                PLAYER_GAME_STATE& state = moved->game_state();
                if (state.move_count == 0 || !state.ordered) continue;
                for (int32_t e = 9; e >= 1; --e)
                    if (state.position_history[e] != 0) {
                        std::copy(state.position_history + e + 1, state.position_history + 10,
                                  state.position_history + e);
                        state.position_history[9] = 0;
                        break;
                    }
            }
            change_lineup_defense(side, k, pj, false);
            change_lineup_defense(side, j, pk, false);
        }
    }
}
