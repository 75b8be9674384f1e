// Whether the side in the field changes its pitcher before the next batter, when its closer or
// stopper should take over, the one-batter matchups, the hands of the coming batters and the
// bullpen's warm-up.
#include <algorithm>
#include <cmath>

#include "coach.h"
#include "database.h"
#include "game.h"
#include "manager_helpers.h"
#include "pitching_stats.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

int32_t full_innings(const BASIC_PITCHING_STATS* line) {
    return line ? line->ip + line->ipf / 3 : 0;
}

// The side's available relievers (tiredness test, no starters of the rotation), in the order
// of their relief roles.
std::vector<PLAYER*> bullpen(TEAM& team) {
    std::vector<PLAYER*> list;
    for (PLAYER* p : team.game.game_roster)
        if (p->position == 1 && !manager::is_rotation_starter(team, *p) && p->is_available(true))
            list.push_back(p);
    manager::sort_by_relief_role(list, team);
    return list;
}

} // namespace

int32_t GAME::batter_hand(int32_t side) const {
    const PLAYER* b = slot_player(side, batting_slot[side]);
    return b ? b->bats : 0;
}

int32_t GAME::batter_effective_hand(int32_t side) const {
    const PLAYER* b = slot_player(side, batting_slot[side]);
    if (!b) return 1;
    return b->bats == 2 || (b->bats == 3 && b->values.offensive_value_vsl < b->values.offensive_value_vsr)
               ? 2
               : 1;
}

int32_t GAME::next_batters_hand(int32_t side) const {
    int32_t lefties = 0;
    for (int32_t k = 0; k < 3; ++k) {
        const PLAYER* b = slot_player(side, (batting_slot[side] + k) % 9);
        if (!b) continue;
        if (b->bats == 2 || (b->bats == 3 && b->values.offensive_value_vsr > b->values.offensive_value_vsl))
            ++lefties;
    }
    return lefties >= 2 ? 2 : 1;
}

bool GAME::should_change_pitcher(int32_t side) {
    TEAM* team = teams[side];
    if (pitcher_slot_taken[side]) return true;
    PLAYER* p = team ? team->game.game_fielders[1] : nullptr;
    if (!p) return false;
    if (p->injury_is_injured && !p->injury_dtd_injury) return true;
    if (balls + strikes > 0) return false;
    if (wants_intentional_walk()) return false;
    PLAYER_GAME_STATE& state = p->game_state();
    const int32_t pitches = state.pitches_thrown, limit = state.pitch_limit;
    if (pitches > 60 && pitches > 2 * limit) return true;
    if (!bench_has_player(side, 1)) return false;
    const BASIC_PITCHING_STATS* line = state.game_pitching_line;
    if (!line || line->bf == 0) return false;
    const int32_t inning = get_inning(), game_type = scheduled_game->game_type, lead = lead_of(side);
    const int32_t innings = full_innings(line), usage = rules.relief_usage_level;
    const bool modern_all_star = rules.season_year >= 2014;

    if (pitchers_used(side) <= 1) {
        if (game_type == GT_ALLSTAR && (innings >= 2 || (modern_all_star && innings >= 1))) return true;
        if (game_type == GT_SPRING && innings >= 4 && pitchers_in_roster[side] > 6) return true;
        // A no-hitter stays in until he is far past his limit in a game still to be won late.
        if (line->ha == 0 && line->r == 0 &&
            !(pitches >= limit + 20 && !bases_empty() && lead <= 0 && inning >= 9))
            return false;
        if (pitcher_is_done(side, *p, false)) return true;
        if (bases_empty() && half_inning_hits == 0 && pitches < limit + 10 && (inning < 8 || usage < 1))
            return false;
        if (line->r == 0 && pitches + 15 < limit) return false;
        if (pitches > limit) return !(outs == 2 && bases_empty());
        return closer_time(side, false);
    }

    if (game_type == GT_ALLSTAR &&
        ((innings >= 1 && outs == 0 && inning < 10) || innings >= 2 || (modern_all_star && innings >= 1)))
        return true;
    if (pitcher_is_done(side, *p, false)) return true;
    if (usage == 2 && (inning == 7 || inning == 8) && innings >= 2 && outs < 2 &&
        !(p->throws == 2 && batter_hand(half) == 2)) {
        const int32_t batted_in = side == 1 ? inning - 1 : inning;
        const bool just_batted = state.inning_came_up == inning || state.inning_came_up == batted_in;
        if (!(just_batted && outs == 0 && bases_empty())) return true;
    }
    if (state.entered_as_closer && lead >= 0) return pitches >= limit + 10;
    if (pitches > limit) return !(outs == 2 && margin_at_least(6));
    if (pitches > limit + 15) return true;
    if (state.matchup_specialist) {
        const PLAYER* next = peek_next_batter(half);
        if (next && next->bats != p->throws) return true;
    }
    if (usage == -2) return false;
    if (closer_time(side, false) || matchup_change(side)) return true;
    if (usage <= -1 && !random_coin_flip()) return false;
    if (inning == 8 && game_type != GT_SPRING && is_save_situation(side, 3) &&
        (!bases_empty() || is_close(1))) {
        if (PLAYER* matchup = choose_matchup_reliever(side)) {
            pending_substitute = matchup;
            return true;
        }
    }
    return false;
}

bool GAME::closer_time(int32_t side, bool pinch_context) {
    TEAM* team = teams[side];
    if (!team) return false;
    const int32_t k = pinch_context && side == 1 ? 1 : 0;
    const int32_t inning = get_inning(), lead = lead_of(side), era = rules.era_closer_rule;
    const std::vector<PLAYER*> pen = bullpen(*team);
    PLAYER* c = nullptr;
    if (inning >= 9 - k)
        for (PLAYER* p : pen)
            if (manager::relief_role(*p, *team) == 8) {
                c = p;
                break;
            }
    if (!c && inning >= 7 - k)
        for (PLAYER* p : pen)
            if (manager::relief_role(*p, *team) == 7) {
                c = p;
                break;
            }
    const bool rested = c && manager::days_without_pitching(*c) >= 2;
    const bool fresh = c && manager::is_fresh(*c);
    const bool start_of_inning = outs == 0 && bases_empty();
    auto rested_or_fresh = [&]() {
        if (!c) return false;
        if (inning >= 9 && side == 1 && (lead == -1 || (lead <= -2 && -lead <= count_runners())) && rested)
            return true;
        return inning >= 9 - k && fresh && lead < 6;
    };
    auto stopper_rules = [&]() {
        if (!c || manager::relief_role(*c, *team) != 7) return false;
        const bool era_minus_one = era == -1;
        switch (manager::role_usage(*c, *team)) {
        case 2:
            return inning >= 8 - k && (era_minus_one ? is_save_situation(side, 3) || lead == 0 : lead >= 0) &&
                   !margin_at_least(7);
        case 1:
            return inning >= 8 - k && (is_close(era_minus_one ? 1 : 2) || is_save_situation(side, 3));
        case 0:
            return inning >= 7 - k && (is_close(era_minus_one ? 1 : 2) || is_save_situation(side, 3));
        default:
            return false;
        }
    };
    switch (era) {
    case 2: {
        if (inning >= 9 - k) {
            if (is_save_situation(side, 3)) return true;
            if (lead == 0 && (side == 1 || importance[side] > 0)) return true;
            const COACH* manager =
                current_database && team->manager ? current_database->get_coach(team->manager) : nullptr;
            if (lead == 0 && side == 0 && manager && manager->management_style == 2) return true;
        }
        return rested_or_fresh();
    }
    case 1:
        if (inning >= 9 - k) {
            if (is_save_situation(side, 2)) return true;
            if (is_save_situation(side, 3) && start_of_inning && 100 * qelm_rand() / 32767 < 50) return true;
        }
        return rested_or_fresh() || stopper_rules();
    case 0:
        if (inning >= 9 - k) {
            if (is_save_situation(side, 1)) return true;
            if (is_save_situation(side, 3) && start_of_inning && random_1_to_n(3) == 1) return true;
        }
        return stopper_rules();
    case -1: {
        if (inning >= 10 - k && is_save_situation(side, 2)) return true;
        PLAYER* current = team->game.game_fielders[1];
        if (current && inning >= 9 - k && is_save_situation(side, 1) && !bases_empty() &&
            current->game_state().pitches_thrown > current->game_state().pitch_limit - 10)
            return true;
        return stopper_rules();
    }
    case -2:
        return inning >= 10 && is_save_situation(side, 1) && !bases_empty();
    default:
        return false;
    }
}

bool GAME::matchup_change(int32_t side) {
    TEAM* team = teams[side];
    PLAYER* current = team ? team->game.game_fielders[1] : nullptr;
    if (!current || rules.relief_usage_level < 2 || get_inning() < 7) return false;
    if (!is_close(count_runners() + 1)) return false;
    const int32_t hand = batter_hand(half);
    if (hand == 3 || hand == 0) return false;
    std::vector<PLAYER*> candidates;
    for (PLAYER* p : bullpen(*team)) {
        const int32_t role = manager::relief_role(*p, *team), usage = manager::role_usage(*p, *team);
        const bool second = manager::second_relief_role(*p, *team) == 3;
        const bool fits = hand == 1 ? (role == 3 && usage == 1) || (second && p->throws == 1)
                                    : (role == 3 && usage == 0) || (second && p->throws == 2);
        if (fits) candidates.push_back(p);
    }
    if (candidates.empty()) return false;
    manager::sort_pitchers_vs(candidates, hand);
    PLAYER* c = candidates.front();
    auto value = [hand](const PLAYER& p) {
        return hand == 1 ? p.values.pitching_value_vsr : p.values.pitching_value_vsl;
    };
    if (current->throws != hand || std::lround(1.2 * value(*current)) < value(*c)) {
        c->game_state().matchup_specialist = 1;
        pending_substitute = c;
        return true;
    }
    return false;
}

PLAYER* GAME::choose_matchup_reliever(int32_t side) {
    TEAM* team = teams[side];
    PLAYER* current = team ? team->game.game_fielders[1] : nullptr;
    if (!current) return nullptr;
    const int32_t hand = batter_effective_hand(half);
    const PLAYER* b = slot_player(half, batting_slot[half]);
    const int32_t lr = get_situation_strategy(side).lr_matchup;
    auto score = [&](PLAYER& p) {
        int32_t s = hand == 2 ? p.values.pitching_value_vsl : p.values.pitching_value_vsr;
        if (p.throws == hand) {
            s += 20 * lr + 130;
            if (hand == 2) s += 10 * (lr + 5);
        }
        if (manager::relief_role(p, *team) == 3 && b && p.throws != b->bats) s = 0;
        return s;
    };
    std::vector<PLAYER*> candidates;
    for (PLAYER* p : bullpen(*team))
        if (get_inning() >= 9 || manager::relief_role(*p, *team) != 8) candidates.push_back(p);
    manager::sort_pitchers_vs(candidates, hand);
    const int32_t bar = score(*current);
    for (PLAYER* p : candidates)
        if (score(*p) > bar) {
            if (manager::relief_role(*p, *team) == 3 && p->throws == hand)
                p->game_state().matchup_specialist = 1;
            return p;
        }
    return nullptr;
}

void GAME::tick_bullpen(int32_t between_innings) {
    if (!options || !options->pitcher_warmup_rule) return;
    const int32_t rounds = between_innings ? 10 : 1;
    for (int32_t side = 0; side < 2; ++side) {
        TEAM* team = teams[side];
        if (!team) continue;
        PLAYER* current = team->game.game_fielders[1];
        for (int32_t round = 0; round < rounds; ++round)
            for (PLAYER* p : team->game.game_roster) {
                PLAYER_GAME_STATE& state = p->game_state();
                if (!state.warming_up) {
                    if (state.warmup_count > 0 && p != current) {
                        state.warmup_count--;
                        state.warmed_up = state.warmup_count > 16;
                    }
                    continue;
                }
                if (state.warmed_up && (side == half || between_innings) && random_percent() >= 50) continue;
                state.warmup_count++;
                if (state.warmup_count > 16) state.warmed_up = 1;
                if (state.warmup_count > 40 && !between_innings) {
                    if (state.readiness > 20) state.readiness -= 3;
                    if (state.readiness < 80 && state.pitch_limit > 10) state.pitch_limit--;
                }
            }
        if (current && !current->game_state().warmed_up) {
            PLAYER_GAME_STATE& state = current->game_state();
            if (++state.warmup_count > 16) state.warmed_up = 1;
        }
    }
}
