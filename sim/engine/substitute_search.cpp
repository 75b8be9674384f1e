// The one search for bench players that every substitution of the computer manager uses (the
// pinch hitter and runner, the defensive replacement, the defensive ordering and the double
// switch), and the test whether a side can replace a player of a position at all.
#include <algorithm>
#include <cmath>

#include "database.h"
#include "game.h"
#include "manager_helpers.h"
#include "player.h"
#include "scheduled_game.h"
#include "team.h"

namespace {

PLAYER* chart_player(int32_t id) {
    return id > 0 && current_database ? current_database->get_player(id) : nullptr;
}

} // namespace

namespace manager {

int32_t value_vs_pitcher(const GAME& game, int32_t side, const PLAYER& player) {
    const TEAM* other = game.teams[1 - side];
    const PLAYER* opposing = other ? other->game.game_fielders[1] : nullptr;
    return opposing && opposing->throws == 2 ? player.values.offensive_value_vsl
                                             : player.values.offensive_value_vsr;
}

int32_t designated_place(const GAME& game, int32_t side, int32_t row, const PLAYER& player) {
    const TEAM* team = game.teams[side];
    if (!team) return 0;
    const DEPTH_CHART_ENTRY& entry = team->depth_charts[game.lineup_context(side)][row];
    for (int32_t i = 0; i < 4; ++i)
        if (entry.subs[i].player_id == player.id) return i + 1;
    return 0;
}

bool catcher_may_bat(const GAME& game, int32_t side, const PLAYER& player) {
    if (player.position != 2) return true;
    const int32_t inning = game.get_inning();
    return designated_place(game, side, 11, player) == 1 || inning >= 9 ||
           (inning == 8 && game.half == side && game.is_close(game.count_runners())) ||
           game.scheduled_game->game_type == GT_EXHIBITION;
}

bool spot_matters(const GAME& game, int32_t side) {
    const int32_t inning = game.get_inning();
    const bool runners = !game.bases_empty();
    return inning >= 9 || ((inning == 7 || inning == 8) && game.is_close(3) && runners) ||
           (inning == 8 && game.lead_of(side) <= 0);
}

} // namespace manager

PLAYER* GAME::find_substitute(int32_t side, int32_t position, bool relaxed) {
    TEAM* team = teams[side];
    if (!team) return nullptr;
    std::vector<PLAYER*>& roster = team->game.game_roster;
    std::vector<PLAYER*> list;
    auto rating = [](PLAYER& p, int32_t at) { return p.game_state().position_ratings[at]; };
    auto raw_rating = [](PLAYER& p, int32_t at) { return p.game_state().position_ratings_alt[at]; };
    const bool field = position >= 2 && position <= 9;

    if (field) {
        const DEPTH_CHART_ENTRY& row = team->depth_charts[lineup_context(side)][position];
        PLAYER* glove = chart_player(row.subs[2].player_id);
        if (get_inning() >= team->defensive_sub_inning - 1 && lead_of(side) > 0 && glove &&
            glove->is_available(true))
            return glove;
        for (int32_t i = 0; i < 3; ++i)
            if (PLAYER* p = chart_player(row.subs[i].player_id);
                p && p->is_available(true) && std::find(list.begin(), list.end(), p) == list.end()) {
                p->game_state().work_value = i;
                p->game_state().work_value_2 = 0;
                list.push_back(p);
            }
        // The first alternate comes first: work values 0, 1, 2 in the chart's order.
        std::stable_sort(list.begin(), list.end(), [](PLAYER* a, PLAYER* b) {
            return a->game_state().work_value < b->game_state().work_value;
        });
        if (!list.empty()) return list.front();
        for (int32_t pass = 0; pass < 4 && list.empty(); ++pass) {
            if (pass >= 2 && !relaxed) break;
            const bool tired_test = pass % 2 == 0;
            for (PLAYER* p : roster) {
                if (p->position == 1 || !p->is_available(tired_test)) continue;
                const int32_t value = pass < 2 ? rating(*p, position) : raw_rating(*p, position);
                if (value <= 0) continue;
                p->game_state().work_value = value;
                p->game_state().work_value_2 = 0;
                list.push_back(p);
            }
        }
        manager::sort_by_work_value(list);
        if (!list.empty()) return list.front();
    } else if (position >= 10) {
        static constexpr double designated_factor[5] = {1.0, 1.5, 1.25, 1.15, 1.05};
        for (PLAYER* p : roster) {
            if (p->position == 1 || !p->is_available(true) || !manager::catcher_may_bat(*this, side, *p))
                continue;
            const int32_t place = manager::designated_place(*this, side, 11, *p);
            p->game_state().work_value =
                int32_t(std::lround(manager::value_vs_pitcher(*this, side, *p) * designated_factor[place]));
            p->game_state().work_value_2 = 0;
            list.push_back(p);
        }
        manager::sort_by_work_value(list);
        if (list.size() > 1 && !manager::spot_matters(*this, side)) return list[1];
        if (!list.empty()) return list.front();
    }
    if (!relaxed) return nullptr;

    // Widening pools, without the tiredness test.
    for (int32_t pool = 0; pool < 6 && list.empty(); ++pool) {
        for (PLAYER* p : roster) {
            if (!p->is_available(false)) continue;
            const bool pitcher_ok = pool == 3 || pool == 5;
            if (p->position == 1 && !pitcher_ok) continue;
            bool fits = true;
            if (field) {
                if (pool == 0) fits = rating(*p, position) > 0;
                if (pool == 1) fits = raw_rating(*p, position) > 50;
                if (pool == 2) fits = raw_rating(*p, position) > 0;
                if (pool == 3) fits = rating(*p, position) > 25;
            } else if (pool == 3) {
                fits = false;
            }
            if (fits) list.push_back(p);
        }
    }
    const PLAYER* opposing = teams[1 - side] ? teams[1 - side]->game.game_fielders[1] : nullptr;
    manager::sort_overall_vs(list, opposing && opposing->throws == 2 ? 2 : 1);
    if (list.size() > 1 && get_inning() < 9 && !(is_close(3) && !bases_empty())) return list[1];
    return list.empty() ? nullptr : list.front();
}

bool GAME::bench_has_player(int32_t side, int32_t position) {
    TEAM* team = teams[side];
    if (!team || position == 11 || position == 12) return false;
    std::vector<PLAYER*>& roster = team->game.game_roster;
    auto any = [&](auto&& wanted) { return std::any_of(roster.begin(), roster.end(), wanted); };
    if (position == 0 || position == 10)
        return any([](PLAYER* p) { return p->position != 1 && p->is_available(false); });
    const int32_t inning = get_inning();
    if (position == 1) {
        auto reliever = [team](PLAYER* p) {
            return p->position == 1 && !manager::is_rotation_starter(*team, *p);
        };
        if (any([&](PLAYER* p) { return reliever(p) && p->is_available(false) && !p->game_state().tired; }))
            return true;
        PLAYER* current = team->game.game_fielders[1];
        const bool worn = current && current->game_state().pitches_thrown >
                                         std::lround(1.15 * current->game_state().pitch_limit);
        if (worn || (inning >= 9 && lead_of(side) <= 0))
            return any([&](PLAYER* p) { return reliever(p) && p->is_available(false); });
        return false;
    }
    const bool exhibition =
        scheduled_game->game_type == GT_EXHIBITION || scheduled_game->game_type == GT_ALLSTAR;
    const bool catchers_count =
        inning >= 9 || (inning == 8 && half == side && is_close(count_runners())) || exhibition;
    if (position == 2 && !(inning >= 9 || exhibition)) return false;
    auto usable = [&](PLAYER* p) {
        return p->position != 1 && p->is_available(false) && (p->position != 2 || catchers_count);
    };
    if (!any(usable)) return false;
    if (any([&](PLAYER* p) {
            return usable(p) && p->game_state().position_ratings[position] > 0 && !p->game_state().tired;
        }))
        return true;
    if (inning >= 9 && is_close(count_runners() + 2))
        return any([&](PLAYER* p) {
            return usable(p) && p->game_state().position_ratings_alt[position] > 0 &&
                   !(p->game_state().tired && manager::settings(*p, *team).no_pinch_if_rested);
        });
    return false;
}
