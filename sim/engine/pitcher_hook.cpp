// Whether a pitcher is done: the era's pitch caps, his own and the club's pitch limits, tiring
// past his limit and the runs his manager lets him give up; and how deep the bullpen is, which
// moves those run thresholds.
#include <algorithm>
#include <cmath>

#include "game.h"
#include "league.h"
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

bool on_base_or_hit(int32_t outcome) {
    return outcome == PA_WALK || outcome >= PA_SINGLE;
}

} // namespace

bool GAME::pitcher_is_done(int32_t side, PLAYER& p, bool pinch_context) {
    TEAM* team = teams[side];
    if (!team) return false;
    PLAYER_GAME_STATE& state = p.game_state();
    const BASIC_PITCHING_STATS* line = state.game_pitching_line;
    const int32_t pitches = state.pitches_thrown, limit = state.pitch_limit, inning = get_inning();
    const int32_t usage = rules.relief_usage_level, batting = 1 - side;
    const bool starter = state.game_started != 0;
    const bool unfinished = !bases_empty() || outs < 2;

    // 1. Two out and nobody on, after anything but a home run: often left to finish the inning.
    if (side == fielding_side && bases_empty() && outs == 2 && recent_outcomes[batting][9] != PA_HOME_RUN &&
        random_coin_flip())
        return false;
    // 2. The era's pitch caps.
    if (usage >= 2) {
        const int32_t era = rules.era_hook_adjust > -2 ? 5 * (rules.era_hook_adjust + 2) : 0;
        if (league && league->parent_league_id != 0) {
            const int32_t level = league->league_level;
            const int32_t cap = (level == 2 ? 95 : level == 3 ? 90 : level == 4 ? 80 : 75) + era;
            if (pitches >= cap && unfinished) return true;
        } else if (p.age < 26 && p.mlb_service_years <= 1 && !user_substitutions[side]) {
            const int32_t cap = 5 * (p.mlb_service_years + 20) + era;
            if (pitches >= cap && unfinished) return true;
        }
    }
    // 3. His own hard limit, else the club's.
    PLAYER_STRATEGY& own = manager::settings(p, *team);
    if (own.pitch_count > 0) {
        if (pitches >= own.pitch_count && unfinished) return true;
    } else if (starter) {
        if (team->max_pitch_count > 0 && pitches >= team->max_pitch_count) return true;
    }
    // 4. A closer goes two innings at most.
    if (manager::relief_role(p, *team) == 8 && full_innings(line) >= 2) return true;
    // 5. Tiring past his limit.
    const int32_t allowed = line ? line->r : 0, earned = line ? line->er : 0;
    const int32_t reference = rules.overall_value_reference;
    const bool ordinary = reference <= 0 || p.values.overall_value < std::lround(1.2 * reference) ||
                          p.pitching_ratings_misc.stamina < 120;
    const bool half_started = outs == 0 && bases_empty() && half_inning_runs == 0;
    auto tiring_test = [&]() {
        if (pinch_context) return limit < pitches + 15;
        if (!bases_empty() || half_started) return limit < pitches + 5 * (3 - outs);
        return false;
    };
    if (pitches > 10 * (rules.era_hook_adjust + 9) && allowed > 0 && full_innings(line) < 8 && ordinary &&
        usage >= 2) {
        if (tiring_test()) return true;
    } else if (usage >= 3 && !starter && inning >= 7 && inning <= 9 && !margin_at_least(5) &&
               (pinch_context || half_started)) {
        if (tiring_test()) return true;
    }
    // 6. The runs he may give up.
    int32_t b = std::min(1, 2 - usage);
    if (rules.era_pitcher_stay_rule == -2) b += 2;
    if (rules.era_pitcher_stay_rule == -1) b += 1;
    const TEAM_STRATEGY club = get_situation_strategy(side);
    int32_t hook = manager::step(starter ? own.hook_start : own.hook_relief);
    if (!own.override_team) hook += starter ? club.hook_start : club.hook_relief;
    const int32_t h = std::clamp(hook + 5, 0, 10);
    const int32_t depth = bullpen_depth_class(side);
    const int32_t* recent = recent_outcomes[batting];
    const bool last_two = on_base_or_hit(recent[9]) && on_base_or_hit(recent[8]);
    const int32_t lead = lead_of(side);
    int32_t runs_bar = 0, earned_bar = 0;
    if (starter) {
        if (b > 0 && lead <= -5 && inning > 5) b /= 2;
        runs_bar = b + h / 2 + 3 + (pitches < limit / 2 ? 1 : 0) + (inning < 4 ? 1 : 0);
        earned_bar = runs_bar;
        if (h % 2) runs_bar++;
        if (pinch_context) {
            const int32_t rise = depth == 3 ? 3 : depth / 2;
            runs_bar += rise - 1;
            earned_bar += rise - 1;
        } else {
            runs_bar += depth;
            earned_bar += depth;
        }
        if (lead >= 6) runs_bar++, earned_bar++;
        if (pinch_context && lead < 0 && inning >= 7) runs_bar--, earned_bar--;
        if (pinch_context && lead <= -3 && inning >= 8) runs_bar--, earned_bar--;
        runs_bar = std::max(runs_bar, 1);
        earned_bar = std::max(earned_bar, 1);
        if (last_two) runs_bar--, earned_bar--;
        runs_bar = std::max(runs_bar, 5);
        earned_bar = std::max(earned_bar, 4);
    } else {
        runs_bar = (b + 3 + h / 2) / 2;
        earned_bar = runs_bar;
        if (h % 2) runs_bar++;
        if (usage <= -1) runs_bar++, earned_bar++;
        const int32_t rise = pinch_context ? (depth == 3 ? 2 : depth / 2) - 1 : depth / 2;
        runs_bar += rise;
        earned_bar += rise;
        if (last_two) runs_bar--, earned_bar--;
        if ((margin_at_least(7) && inning > 7) || lead > 5 || inning < 6) runs_bar++, earned_bar++;
        runs_bar = std::max(runs_bar, 1);
        earned_bar = std::max(earned_bar, 1);
    }
    return allowed >= runs_bar || earned >= earned_bar;
}

int32_t GAME::bullpen_depth_class(int32_t side) {
    TEAM* team = teams[side];
    if (!team) return 0;
    const int32_t inning = get_inning();
    int32_t left = 9 - inning;
    if (side == 0 && lead_of(1) < 5) left++;
    if (side == 1 && half == 0) left++;
    int32_t n = 0, sum = 0;
    for (PLAYER* p : team->game.game_roster) {
        if (p->position != 1 || manager::is_rotation_starter(*team, *p)) continue;
        if (!p->is_available(true) || p->game_state().tired) continue;
        ++n;
        sum += p->game_state().pitch_limit;
    }
    if (n <= 1 && inning < 7) return 3;
    if (n <= 2 && inning < 8) return 2;
    if (n <= 3 && inning < 9) return 1;
    if (sum > 15 * left) return 2;
    if (sum > 20 * left) return 1;
    return 0;
}
