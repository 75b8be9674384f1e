// The computer manager's bench moves: whether the batter is pinch-hit for and by whom, a pinch
// runner for a runner who matters, and late-inning defensive replacements while the side leads.
#include <algorithm>
#include <cmath>

#include "database.h"
#include "game.h"
#include "league.h"
#include "manager_helpers.h"
#include "pitching_stats.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

int32_t round_int(double v) {
    return int32_t(std::lround(v));
}

int32_t full_innings(PLAYER& p) {
    const BASIC_PITCHING_STATS* line = p.has_game_state() ? p.game_state().game_pitching_line : nullptr;
    return line ? line->ip + line->ipf / 3 : 0;
}

int32_t plate_appearances(PLAYER& p) {
    const BASIC_BATTING_STATS* line = p.has_game_state() ? p.game_state().game_batting_line : nullptr;
    return line ? line->pa : 0;
}

} // namespace

bool manager::pitches_left_short(PLAYER& pitcher, int32_t inning, int32_t runners) {
    const PLAYER_GAME_STATE& state = pitcher.game_state();
    const int32_t left = state.pitch_limit - state.pitches_thrown;
    if (left < 0) return true;
    if (inning < 6) return false;
    if (state.game_started) return left < 5 * (runners + 3 - (inning < 7 ? 1 : 0) - (inning < 8 ? 1 : 0));
    return left < 5 * (runners + 2);
}

bool GAME::should_pinch_hit(int32_t side) {
    PLAYER* b = batter;
    TEAM* team = teams[side];
    if (!b || !team) return false;
    if (b->injury_is_injured && !b->injury_dtd_injury) return true;
    if (balls + strikes > 0) return false;
    if (manager::settings(*b, *team).never_pinch_hit) return false;
    if (!bench_has_player(side, b->game_position)) return false;
    const int32_t inning = get_inning(), game_type = scheduled_game->game_type;
    const int32_t pa = plate_appearances(*b);
    if (game_type == GT_ALLSTAR && inning >= 4) {
        if (pa > 2) return true;
        if (pa == 2 && random_coin_flip()) return true;
    }
    if (game_type == GT_SPRING && inning >= 4 && pa > 2) return true;
    if (b->game_position == 11 || b->game_position == 10) return false;
    if (b->game_position != 1 && batting_strategy == 3) return false;

    const int32_t runners = count_runners(), lead = lead_of(side);
    if (pitcher_slot[side] == batting_slot[side] && b->game_position == 1) {
        // The pitcher is due up.
        if (!std::any_of(team->game.game_roster.begin(), team->game.game_roster.end(),
                         [](PLAYER* p) { return p->position != 1 && p->is_available(false); }))
            return false;
        const BASIC_PITCHING_STATS* line = b->game_state().game_pitching_line;
        const int32_t hits = line ? line->ha : 0, allowed = line ? line->r : 0;
        const int32_t e = rules.era_pitcher_stay_rule / 2;
        if (pitchers_used(side) <= 1) {
            const int32_t innings = full_innings(*b);
            if (game_type == GT_ALLSTAR && ((rules.season_year >= 2014 && innings >= 1) || innings >= 2))
                return true;
            if (game_type == GT_SPRING && innings > 3 && pitchers_in_roster[side] > 6) return true;
            if (hits == 0 && (lead > 1 || (runners < 2 && outs >= 1))) return false;
            if (lead > 2 && b->game_state().pitches_thrown < b->game_state().pitch_limit && inning > 7 &&
                runners < 2 && allowed == 0)
                return false;
            if (manager::pitches_left_short(*b, inning, runners) || pitcher_is_done(side, *b, true))
                return true;
            if (inning >= 9 && -lead > runners) return true;
            if (rules.era_pitcher_stay_rule == -2 && allowed < 5) return false;
            if (rules.era_pitcher_stay_rule < 0 && bases_empty()) return false;
            if (inning >= 9 - e && lead < 3) return true;
            return closer_time(side, true);
        }
        if (game_type == GT_ALLSTAR && line && line->bf > 0) return true;
        const PLAYER_GAME_STATE& state = b->game_state();
        const int32_t left = state.pitch_limit - state.pitches_thrown;
        if (state.entered_as_closer && lead > 0 && is_close(3) && left > 4) return false;
        if (state.entered_as_closer && manager::relief_role(*b, *team) == 7 && (is_close(3) || lead > 0) &&
            left > 4)
            return false;
        if (state.matchup_specialist) {
            const PLAYER* next = peek_next_batter(1 - side);
            if (next && next->bats != b->throws) return true;
        }
        if (closer_time(side, true) || pitcher_is_done(side, *b, true)) return true;
        const int32_t d = bullpen_depth_class(side), importance_i = importance[side];
        if (manager::pitches_left_short(*b, inning, runners)) return true;
        if (inning >= 7 && -lead >= 1 && -lead <= runners + 2 + importance_i + e) return true;
        if (lead >= 5) return false;
        if (runners > 0 && -lead >= runners + e + importance_i - d + 4) return false;
        if (runners == 0 && -lead >= importance_i - outs - d + 4 + e) return false;
        if (state.pitches_thrown > state.pitch_limit + 5) return true;
        if (rules.era_pitcher_stay_rule == -2) return false;
        if (rules.era_pitcher_stay_rule == -1 && (bases_empty() || inning < 8)) return false;
        if (inning > 6 - e) return true;
        return runners >= 2 || (runners == 1 && outs == 2);
    }

    // A position player.
    const TEAM_STRATEGY strategy = get_situation_strategy(side);
    if (strategy.pinchhit_pos <= -5) return false;
    if ((inning >= 7 && is_close(runners)) ||
        (inning >= 9 && (lead == 0 || (lead < 0 && -lead <= runners + 1)))) {
        if (PLAYER* hitter = choose_pinch_hitter(side)) {
            pending_substitute = hitter;
            return true;
        }
    }
    const int32_t m =
        strategy.pinchhit_pos >= -4 && strategy.pinchhit_pos <= -1 ? 1 - strategy.pinchhit_pos : 1;
    if (margin_at_least(7) && inning > 7 && random_1_to_n(20 * m) == 1) return true;
    if (margin_at_least(10) && inning >= 6 && random_1_to_n(15 * m) == 1) return true;
    return false;
}

PLAYER* GAME::choose_pinch_hitter(int32_t side) {
    TEAM* team = teams[side];
    PLAYER* b = batter;
    if (!team || !b) return nullptr;
    const int32_t p = get_situation_strategy(side).pinchhit_pos, inning = get_inning();
    if (p <= -5 || (p == -4 && inning < 9) || (p == -3 && inning < 8)) return nullptr;
    int32_t a = 5 - p;
    if (a > 6) a = 2 * a - 6;
    const PLAYER* opposing = teams[1 - side] ? teams[1 - side]->game.game_fielders[1] : nullptr;
    const int32_t throws = opposing ? opposing->throws : 1;
    auto platoon = [throws](const PLAYER& player) { return player.bats != throws || player.bats == 3; };
    double mine = manager::value_vs_pitcher(*this, side, *b);
    if (platoon(*b)) mine = std::lround(mine * 1.1);
    mine = std::lround(mine * 1.05 * (a + 100) / 100);
    if (rules.era_pinch_hit_rule == -2) mine = std::lround(mine * 1.4);

    static constexpr double designated_factor[5] = {1.0, 1.5, 1.25, 1.1, 1.05};
    std::vector<PLAYER*> list;
    for (PLAYER* c : team->game.game_roster) {
        if (c->position == 1 || !c->is_available(true) || !manager::catcher_may_bat(*this, side, *c))
            continue;
        const int32_t place = manager::designated_place(*this, side, 11, *c);
        c->game_state().work_value =
            round_int(manager::value_vs_pitcher(*this, side, *c) * designated_factor[place]);
        c->game_state().work_value_2 = 0;
        list.push_back(c);
    }
    manager::sort_by_work_value(list);
    const bool pass_over_best = inning < 9 && list.size() > 1 && !manager::spot_matters(*this, side);
    const int32_t bar = round_int(mine * 1.08);
    for (size_t i = pass_over_best ? 1 : 0; i < list.size(); ++i) {
        double c = manager::value_vs_pitcher(*this, side, *list[i]);
        if (platoon(*list[i])) c = std::lround(c * 1.1);
        if (c > bar) return list[i];
    }
    return nullptr;
}

bool GAME::try_pinch_runner(int32_t side) {
    TEAM* team = teams[side];
    if (!team || balls + strikes > 0 || bases_empty()) return false;
    const int32_t r = get_situation_strategy(side).pinchrun, inning = get_inning();
    if (r <= -5 || inning <= 6 - r / 2) return false;
    const int32_t lead = lead_of(side);
    int32_t base = -1;
    if (runner_on_first && !runner_on_second && (!runner_on_third || lead == -2))
        base = 0;
    else if (runner_on_first && runner_on_second && !runner_on_third)
        base = 1;
    if (base < 0) return false;
    PLAYER* runner = base == 0 ? runner_on_first : runner_on_second;
    int32_t slot = -1;
    for (int32_t s = 0; s < 9; ++s)
        if (team->game.game_lineup[s].player_id == runner->id) slot = s;
    if (slot < 0) return false;

    if (scheduled_game->game_type == GT_ALLSTAR) {
        if (plate_appearances(*runner) < 2 || runner->game_position < 1 || runner->game_position > 9)
            return false;
        PLAYER* s = find_substitute(side, runner->game_position, false);
        if (!s) return false;
        const int32_t at = runner->game_position;
        if (s->game_state().position_ratings[at] >= 0.8 * runner->game_state().position_ratings[at] &&
            s->values.running_value > runner->values.running_value) {
            insert_player_lineup(side, slot, *s, 12);
            pinch_runners_used++;
            return true;
        }
        return false;
    }
    const int32_t next_slot = batting_slot[side];
    if ((next_slot == 2 || next_slot == 3) && inning < 8) return false;
    const int32_t day =
        current_database && current_database->world ? current_database->world->current_date.day_of_year() : 0;
    const bool gate_a = (day + team->team_id) % 26 < r + 6 && is_close(2) && lead < 2;
    const bool gate_b = count_runners() == 1 && inning >= 8 && (lead == 0 || lead == -1);
    if (!gate_a && !gate_b) return false;
    if (runner->position == 1) return false;
    if (runner->game_position >= 1 && runner->game_position <= 9 &&
        !bench_has_player(side, runner->game_position))
        return false;
    if (next_slot == 0 && runner->running_ratings.speed >= 100) return false;
    const BASIC_BATTING_STATS* line = runner->game_state().game_batting_line;
    if (line && line->sb > 0) return false;

    auto value = [base](const PLAYER& p) {
        return base == 0 ? p.values.stealing_value : p.values.running_value;
    };
    static constexpr double designated_factor[5] = {1.0, 1.5, 1.25, 1.1, 1.05};
    std::vector<PLAYER*> list;
    for (PLAYER* c : team->game.game_roster) {
        if (c->position == 1 || !c->is_available(true)) continue;
        c->game_state().work_value =
            round_int(value(*c) * designated_factor[manager::designated_place(*this, side, 12, *c)]);
        c->game_state().work_value_2 = 0;
        list.push_back(c);
    }
    if (list.empty()) return false;
    manager::sort_by_work_value(list);
    PLAYER* c = list.front();
    const int32_t v = value(*runner);
    const double f = base == 0 ? (outs == 2 ? 7.0 : 2.0) : 1.5;
    const int32_t t = round_int(((5 - r) * 0.1 + f) * v);
    if (value(*c) > t && value(*c) - v > 50) {
        insert_player_lineup(side, slot, *c, 12);
        pinch_runners_used++;
        return true;
    }
    return false;
}

void GAME::late_defensive_replacements(int32_t side) {
    TEAM* team = teams[side];
    if (!team) return;
    const int32_t inning = get_inning(), lead = lead_of(side);
    if (inning < team->defensive_sub_inning - 1) return;
    if (!((lead >= 1 && lead <= team->defensive_sub_lead) || lead >= 5)) return;
    const DEPTH_CHART_ENTRY* chart = team->depth_charts[lineup_context(side)];
    const int32_t next = batting_slot[side];
    for (int32_t s = 0; s < 9; ++s) {
        PLAYER* p = slot_player(side, s);
        const int32_t position = team->game.game_lineup[s].position;
        if (!p || position < 2 || position > 9 || plate_appearances(*p) == 0) continue;
        if (inning < team->defensive_sub_inning && (s - next + 9) % 9 <= 4) continue;
        PLAYER* glove =
            current_database ? current_database->get_player(chart[position].subs[2].player_id) : nullptr;
        if (!glove || !glove->is_available(true)) continue;
        if (glove->game_state().position_ratings[position] >
            round_int(1.1 * p->game_state().position_ratings[position]))
            insert_player_lineup(side, s, *glove, position);
    }
}
