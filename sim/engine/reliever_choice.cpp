// Which reliever comes in: the closer or stopper when their situation applies, a specialist or
// set-up man late, else a pitcher of the role the situation calls for, searched through a chain
// of roles down to anyone who can throw.
#include <algorithm>
#include <cmath>

#include "game.h"
#include "manager_helpers.h"
#include "pitching_stats.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

// Where a candidate list came from, for the choice among the candidates.
enum LIST_SOURCE { FROM_ROLE = 0, FROM_READINESS = 1 };

int32_t draw_index(size_t n) {
    const int32_t i = 1 + int32_t(int64_t(n) * qelm_rand() / 32767);
    return std::min<int32_t>(i, int32_t(n)) - 1;
}

} // namespace

int32_t GAME::needed_relief_role(int32_t side) {
    const int32_t inning = get_inning(), lead = lead_of(side);
    if (inning > 9 && is_close(3)) return 8;
    if (inning >= 9 && is_save_situation(side, 3)) return 8;
    if (inning >= 9 && lead == 0 && (side == 1 || importance[side] > 0)) return 8;
    if (closer_time(side, false)) return 8;
    if (inning >= 8 && (is_close(3) || lead > 0)) return 6;
    if (inning < 3) return 2;
    if (inning < 5 || margin_at_least(7)) return 4;
    return 5;
}

PLAYER* GAME::choose_reliever(int32_t side) {
    TEAM* team = teams[side];
    if (!team) return nullptr;
    auto by_id = [team](int32_t id) -> PLAYER* {
        for (PLAYER* p : team->game.game_roster)
            if (p->id == id) return p;
        return nullptr;
    };
    if (PLAYER* closer = by_id(find_role_reliever(side, 8))) {
        closer->game_state().entered_as_closer = 1;
        return closer;
    }
    if (PLAYER* stopper = by_id(find_role_reliever(side, 7))) return stopper;
    const bool spring = scheduled_game->game_type == GT_SPRING;
    const int32_t role = spring ? 5 : needed_relief_role(side);
    if (role == 8 || spring) return select_reliever_for_role(side, role);
    if (PLAYER* specialist = by_id(find_role_reliever(side, 3))) {
        specialist->game_state().matchup_specialist = 1;
        return specialist;
    }
    if (PLAYER* setup = by_id(find_role_reliever(side, 6))) return setup;
    return select_reliever_for_role(side, role);
}

int32_t GAME::find_role_reliever(int32_t side, int32_t role) {
    TEAM* team = teams[side];
    if (!team) return 0;
    const int32_t inning = get_inning(), lead = lead_of(side), runners = count_runners();
    if (role == 3 && (scheduled_game->game_type == GT_SPRING || inning < 6 ||
                      !(is_save_situation(side, 3) || lead == 0 || is_close(runners + 2))))
        return 0;
    std::vector<PLAYER*> candidates;
    for (int32_t pass = 0; pass < 2 && candidates.empty(); ++pass)
        for (PLAYER* p : team->game.game_roster) {
            if (p->position != 1 || manager::is_rotation_starter(*team, *p) || !p->is_available(true))
                continue;
            const int32_t own =
                pass == 0 ? manager::relief_role(*p, *team) : manager::second_relief_role(*p, *team);
            if (own != role) continue;
            if (rules.relief_usage_level >= 3 && importance[side] == 0 && manager::readiness(*p) < 80)
                continue;
            candidates.push_back(p);
        }
    manager::sort_by_relief_role(candidates, *team);
    const int32_t bats = batter_hand(half);
    const PLAYER* current = team->game.game_fielders[1];
    const int32_t current_throws = current ? current->throws : 1;
    for (PLAYER* p : candidates) {
        const int32_t usage = manager::role_usage(*p, *team);
        const bool second = manager::relief_role(*p, *team) != role;
        bool applies = false;
        switch (role) {
        case 8:
            if (usage == 0) applies = inning >= 8 && is_save_situation(side, 3);
            if (usage == 1)
                applies =
                    inning >= 8 && is_save_situation(side, 3) && runners > 0 && (outs > 0 || runners >= 2);
            if (usage == 2) applies = inning >= 9 && is_save_situation(side, 3);
            break;
        case 7:
            if (usage == 2 || second)
                applies = inning >= 8 && lead >= 1 && lead <= 6;
            else if (usage == 1)
                applies = inning >= 8 && (is_close(2) || is_save_situation(side, 3));
            else
                applies = inning >= 7 && (is_close(2) || is_save_situation(side, 3));
            break;
        case 6: {
            const int32_t from = usage == 2 || second ? 8 : usage == 1 ? 7 : 6;
            applies = inning >= from && (is_close(1) || is_save_situation(side, 3));
            break;
        }
        case 3: {
            const bool versus_left = second ? p->throws == 2 : usage == 0;
            applies = versus_left ? bats == 2 && current_throws == 1 : bats == 1 && current_throws == 2;
            break;
        }
        default:
            break;
        }
        if (applies) return p->id;
    }
    return 0;
}

PLAYER* GAME::select_reliever_for_role(int32_t side, int32_t role) {
    TEAM* team = teams[side];
    if (!team) return nullptr;
    std::vector<PLAYER*>& roster = team->game.game_roster;
    manager::sort_by_relief_role(roster, *team);
    const bool spring = scheduled_game->game_type == GT_SPRING;
    const bool all_star = scheduled_game->game_type == GT_ALLSTAR;
    const bool starters_in_relief = team->allow_sp_in_relief != 0;
    const int32_t inning = get_inning(), lead = lead_of(side);
    LIST_SOURCE source = FROM_ROLE;

    std::vector<PLAYER*> list;
    auto relief = [&](PLAYER* p) {
        return p->position == 1 && p->is_available(true) && !manager::is_rotation_starter(*team, *p);
    };
    auto add = [&](auto&& wanted) {
        for (PLAYER* p : roster)
            if (wanted(p) && std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
    };
    auto spare_starters = [&](PLAYER* p) {
        return p->position == 1 && p->is_available(true) && manager::is_rotation_starter(*team, *p) &&
               !manager::is_next_starter(*team, *p);
    };
    auto role_is = [&](int32_t wanted) {
        return [&, wanted](PLAYER* p) { return relief(p) && manager::relief_role(*p, *team) == wanted; };
    };
    auto second_is = [&](int32_t wanted) {
        return
            [&, wanted](PLAYER* p) { return relief(p) && manager::second_relief_role(*p, *team) == wanted; };
    };
    // A closer who has had four days off is spent on a big late lead rather than a tired arm.
    auto fresh_closer = [&]() -> PLAYER* {
        if (!(lead >= 5 && inning >= 9)) return nullptr;
        for (PLAYER* p : roster)
            if (relief(p) && manager::relief_role(*p, *team) == 8 && manager::is_fresh(*p)) return p;
        return nullptr;
    };

    switch (role) {
    case 8:
    case 7:
    case 3:
        add(role_is(role));
        if (list.empty()) add(second_is(role));
        if (role != 3 && starters_in_relief) add(spare_starters);
        if (spring)
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [](PLAYER* p) { return manager::readiness(*p) != 100; }),
                       list.end());
        break;
    case 6: {
        auto ready = [&](PLAYER* p) {
            return rules.relief_usage_level < 3 || importance[side] > 0 || manager::readiness(*p) >= 80;
        };
        add([&](PLAYER* p) { return role_is(6)(p) && ready(p); });
        if (list.empty()) add([&](PLAYER* p) { return second_is(6)(p) && ready(p); });
        break;
    }
    case 5:
        if (spring) {
            add([&](PLAYER* p) { return relief(p) && manager::relief_role(*p, *team) < 7; });
            break;
        }
        if (PLAYER* closer = fresh_closer()) return closer;
        add([&](PLAYER* p) {
            const int32_t usage = manager::role_usage(*p, *team);
            return role_is(5)(p) && (usage == 1 || usage == 2);
        });
        if (is_close(3))
            add([&](PLAYER* p) { return role_is(6)(p) && manager::role_usage(*p, *team) + 6 == inning; });
        if (list.empty()) add(role_is(5));
        if (list.empty()) add(second_is(5));
        if (list.empty() && starters_in_relief) add(spare_starters);
        if (all_star)
            add([&](PLAYER* p) {
                return p->position == 1 && p->is_available(true) && manager::is_rotation_starter(*team, *p);
            });
        break;
    case 4:
        if (PLAYER* closer = fresh_closer()) return closer;
        add(role_is(4));
        if (list.empty()) add(second_is(4));
        if (list.empty()) add(role_is(5));
        if (list.empty() && starters_in_relief) add(spare_starters);
        if (all_star) add(spare_starters);
        break;
    case 2:
        add([&](PLAYER* p) {
            return p->position == 1 && p->is_available(true) && manager::relief_role(*p, *team) == 2;
        });
        if (list.empty())
            add([&](PLAYER* p) {
                return p->position == 1 && p->is_available(true) &&
                       manager::second_relief_role(*p, *team) == 2;
            });
        break;
    default: {
        add([&](PLAYER* p) {
            const int32_t own = manager::relief_role(*p, *team);
            return relief(p) && own < 7 && own != 3;
        });
        if (starters_in_relief || all_star) add(spare_starters);
        if (list.empty()) add([&](PLAYER* p) { return relief(p) && manager::relief_role(*p, *team) < 7; });
        if (list.empty()) {
            // Anyone who can throw, tired or not, before a position player.
            for (PLAYER* p : roster)
                if (p->position == 1 && !manager::is_rotation_starter(*team, *p) && p->is_available(false)) {
                    p->game_state().work_value = manager::readiness(*p);
                    list.push_back(p);
                }
            if (!list.empty()) source = FROM_READINESS;
        }
        if (list.empty() && 100 * qelm_rand() / 32767 < 50 && team->rotation_size > 0) {
            const int32_t slot = team->next_starter >= team->rotation_size ? 0 : team->next_starter;
            for (PLAYER* p : roster)
                if (p->id == team->rotation[slot] && p->is_available(false)) list.push_back(p);
        }
        if (list.empty())
            for (PLAYER* p : roster)
                if (!p->in_game_lineup && !(p->injury_is_injured && !p->injury_dtd_injury)) {
                    list.push_back(p);
                    break;
                }
        break;
    }
    }
    if (list.empty()) {
        if (role == 1) return nullptr;
        static constexpr int32_t next_role[9] = {1, 1, 1, 2, 2, 4, 5, 6, 7};
        return select_reliever_for_role(side, next_role[role]);
    }

    // The choice among the candidates.
    const int32_t bats = batter_hand(half), runners = count_runners();
    if (spring) {
        std::vector<PLAYER*> ready;
        if (bats == 2 && inning >= 8 && is_close(3)) {
            manager::sort_pitchers_vs(list, 2);
            for (PLAYER* p : list)
                if (manager::readiness(*p) == 100 && p->throws == 2) ready.push_back(p);
        } else {
            for (PLAYER* p : list)
                if (manager::readiness(*p) == 100) ready.push_back(p);
        }
        const std::vector<PLAYER*>& from = ready.empty() ? list : ready;
        return from[size_t(draw_index(from.size()))];
    }
    if ((role == 1 || role == 2 || role == 4) && importance[side] < 2) {
        PLAYER* best = list.front();
        for (PLAYER* p : list)
            if (manager::pitch_limit(*p) > manager::pitch_limit(*best)) best = p;
        return best;
    }
    if ((lead == 0 || is_close(runners + 2)) && inning >= 7 && bats == 2) {
        manager::sort_pitchers_vs(list, 2);
        for (PLAYER* p : list)
            if (p->throws == 2) {
                if (manager::relief_role(*p, *team) == 3) p->game_state().matchup_specialist = 1;
                return p;
            }
    }
    const int32_t hand = next_batters_hand(half);
    manager::sort_pitchers_vs(list, hand);
    if (is_close(3) && source != FROM_READINESS) return list.front();
    if (margin_at_least(7) && !bases_loaded()) {
        for (PLAYER* p : list) {
            // Relief appearances of his regular season so far (split 1).
            p->get_current_pitching_stats(scheduled_game->league_id, 0, 0, 1, -1);
            p->game_state().work_value = p->work_pitching().ra;
            p->game_state().work_value_2 =
                hand == 2 ? p->values.pitching_value_vsl : p->values.pitching_value_vsr;
        }
        manager::sort_by_work_value(list);
        return list.back();
    }
    if (!margin_at_least(4)) {
        for (PLAYER* p : list) {
            p->game_state().work_value = manager::readiness(*p);
            p->game_state().work_value_2 =
                hand == 2 ? p->values.pitching_value_vsl : p->values.pitching_value_vsr;
        }
        manager::sort_by_work_value(list);
        return list.front();
    }
    return list[size_t(draw_index(list.size()))];
}
