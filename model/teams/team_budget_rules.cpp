// How the computer sets a club's scouting and development budgets, and how a club's season is
// graded: the season score, the season rating, playoff success and the playoff-round queries.
// All read the club, its league and association, its owner and general manager.
#include <algorithm>

#include "association.h"
#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "playoff_series.h"
#include "team.h"
#include "world.h"

namespace {

const COACH* coach_of(int32_t id) {
    const DATABASE* game = game_database();
    return game && id != 0 ? game->get_coach(id) : nullptr;
}

const ASSOCIATION* association_of(const LEAGUE& league) {
    const DATABASE* game = game_database();
    return game && league.association_id != 0 ? game->get_association(league.association_id) : nullptr;
}

bool owner_goals_on() {
    const WORLD* world = game_world();
    return world && world->settings.owner_goals;
}

int32_t money_step(const LEAGUE& league) {
    return league.salary_rounding_step < 1 ? 1 : league.salary_rounding_step;
}

// The trait adjustment of a budget: the owner's spending and priority when he sets it, else the
// general manager's leaning to veterans when owners set goals.
int32_t adjusted_by_traits(int32_t amount, const COACH* owner, bool owner_controls, const COACH* gm) {
    if (owner && owner_controls)
        return amount + amount * (owner->owner_fiscal + owner->owner_priority - 8) / 25;
    if (gm && owner_goals_on()) return amount + amount * gm->favor_veterans_to_prospects / 50;
    return amount;
}

// The budget within its limits around the league's baseline, rounded down to the money step. A
// young expansion club is held to `expansion_cap` when above it, and only then.
int32_t limited_budget(int64_t amount, int64_t baseline, int64_t expansion_cap, bool expansion,
                       const LEAGUE& league) {
    if (expansion && amount > expansion_cap) {
        amount = expansion_cap;
    } else if (amount < baseline / 2) {
        amount = baseline / 2;
    } else if (amount > 3 * baseline) {
        amount = 3 * baseline;
    }
    const int32_t step = money_step(league);
    amount = step * (amount / step);
    return int32_t(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
}

// The list the club's playoff queries read: the league's while the club plays in it, else its
// association's; null with neither.
const std::vector<PLAYOFF_SERIES>* series_list_of(const TEAM& team, const LEAGUE& league, int32_t& rounds,
                                                  int32_t& current_round) {
    if (league.is_team_in_playoff_series(team.team_id)) {
        rounds = league.max_round;
        current_round = league.round;
        return &league.playoff_series;
    }
    const ASSOCIATION* association = association_of(league);
    if (association && association->is_team_in_playoff_series(team.team_id)) {
        rounds = association->max_round;
        current_round = association->round;
        return &association->playoff_series;
    }
    return nullptr;
}

} // namespace

void TEAM::set_scouting_budget() {
    LEAGUE* league = database_find_league(league_id);
    const WORLD* world = game_world();
    if (!league) return;
    const int64_t baseline = league->scouting_budget_baseline;
    if (!world || !world->use_scouts || baseline == 0) {
        finances.scouting_budget = 0;
        return;
    }
    if (!is_task_computer_controlled(13, false)) return;
    const COACH* boss = coach_of(owner);
    const COACH* gm = coach_of(general_manager);
    const bool owner_controls = boss && boss->owner_controls_scouting_budget();
    if (human_team && boss && !owner_controls) return;
    int32_t x = seed_a, y = seed_b, z = 0;
    if (owner_controls) {
        x = boss->random_seed_1, y = boss->random_seed_2, z = boss->favor_veterans_to_prospects;
    } else if (gm && owner_goals_on()) {
        x = gm->random_seed_1, y = gm->random_seed_2, z = gm->favor_veterans_to_prospects;
    }
    TEAM_FINANCES& f = finances;
    double e = 2;
    if (mode == TEAM_MODE_REBUILD) {
        f.scouting_major = 20 - z - y % 3, f.scouting_international = 30 + z / 2 + x % 5, e = 1.5;
    } else if (mode == TEAM_MODE_WIN_NOW) {
        f.scouting_major = 50 - z - y % 3, f.scouting_international = 10 + z / 2 + x % 3, e = 3;
    } else {
        f.scouting_major = 30 - z - y % 3, f.scouting_international = 20 + z / 2 + x % 3;
    }
    f.scouting_minor = 20 + y % 3;
    if (!league->intl_amateur_fa_generation && !league->intl_established_fa_generation &&
        !league->intl_scouting_discoveries) {
        const int32_t a = f.scouting_international / 3;
        f.scouting_international = 0;
        f.scouting_major += a;
        f.scouting_minor += a;
    }
    f.scouting_amateur = 100 - f.scouting_major - f.scouting_minor - f.scouting_international;
    const int64_t b = get_available_budget(false, 0, 0);
    const int32_t s =
        round_to_int(double((b + f.development_budget + f.scouting_budget) / 3 + f.scouting_budget) / e);
    const int32_t adjusted = adjusted_by_traits(s, boss, owner_controls, gm);
    f.scouting_budget =
        limited_budget(adjusted, baseline, int64_t(1.5 * baseline), is_young_expansion_club(), *league);
    clear_value_list();
}

void TEAM::set_development_budget() {
    LEAGUE* league = database_find_league(league_id);
    if (!league) return;
    const int64_t baseline = league->player_development_budget_baseline;
    if (baseline == 0) {
        finances.development_budget = 0;
        return;
    }
    if (!is_task_computer_controlled(13, false)) return;
    const COACH* boss = coach_of(owner);
    const COACH* gm = coach_of(general_manager);
    const bool owner_controls = boss && boss->owner_controls_development_budget();
    if (human_team && boss && !owner_controls) return;
    const int64_t b = get_available_budget(false, 0, 0);
    int64_t d =
        ((b + finances.scouting_budget + finances.development_budget) / 3 + finances.development_budget) / 2;
    if (mode == TEAM_MODE_REBUILD)
        d = round_to_int(d * 1.25);
    else if (mode == TEAM_MODE_WIN_NOW)
        d = round_to_int(d * 0.9);
    d = adjusted_by_traits(int32_t(std::clamp<int64_t>(d, INT32_MIN, INT32_MAX)), boss, owner_controls, gm);
    finances.development_budget = limited_budget(d, baseline, baseline, is_young_expansion_club(), *league);
}

void TEAM::get_playoff_series_record(TEAM_PLAYOFF_TALLY& tally,
                                     const std::vector<PLAYOFF_SERIES>& series) const {
    tally = TEAM_PLAYOFF_TALLY();
    for (const PLAYOFF_SERIES& entry : series) {
        if (!entry.involves(team_id)) continue;
        const bool first = entry.team_id0 == team_id;
        tally.game_wins = uint8_t(tally.game_wins + (first ? entry.result0 : entry.result1));
        tally.game_losses = uint8_t(tally.game_losses + (first ? entry.result1 : entry.result0));
        if (entry.round > 0) ++tally.series_after_first_round;
    }
}

int32_t TEAM::compute_season_score() const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return 0;
    // A schedule of under four games still has a quarter season of one game.
    const int32_t l = std::max<int32_t>(league->rules_schedule_games_per_team, 1);
    const int32_t q = std::max(l / 4, 1);
    const int32_t g = record.g;
    double p = record.pct;
    const TEAM_HISTORY* newest = history.empty() ? nullptr : history.back().get();
    if (g <= q) p = (newest ? newest->standing.pct : 0.5) * (q - g) / q + p * g / q;
    static constexpr double EXPECTED[6] = {0.42, 0.46, 0.49, 0.52, 0.535, 0.55};
    static constexpr int32_t PENALTY[6] = {0, 0, 50, 100, 200, 300};
    const int32_t level =
        finances.owner_expectation >= 1 && finances.owner_expectation <= 5 ? finances.owner_expectation : 0;
    const double m = (p - 0.25) * 1000 + 100 + (p - EXPECTED[level]) * 2000 * g / l;
    double o = 13.0 * (10 - playoff_mark_2);
    int32_t rounds = 0, current_round = 0;
    const std::vector<PLAYOFF_SERIES>* list =
        g < q ? nullptr : series_list_of(*this, *league, rounds, current_round);
    if (list) {
        TEAM_PLAYOFF_TALLY tally;
        get_playoff_series_record(tally, *list);
        const bool in_league = list == &league->playoff_series;
        const ASSOCIATION* association = association_of(*league);
        const int32_t champion = in_league ? league->winner : (association ? association->winner : 0);
        o = 200;
        // Series but no rounds: the rounds term is left out.
        if (rounds != 0) o += 100.0 * tally.series_after_first_round / rounds;
        if (champion == team_id) o += 100;
        if (tally.game_wins > tally.game_losses) {
            if (tally.game_losses == 0) o += 50;
            o += 10 * (tally.game_wins - tally.game_losses);
        }
    } else if (g >= q) {
        if (playoff_mark == 1)
            o = 180;
        else if (playoff_mark == 2)
            o = 130;
    }
    double t = (m + o - PENALTY[level]) * 0.125;
    if (g <= q) {
        const double t1 = round_to_int((q - g) * 50.0 / q + g * t / q);
        t = newest
                ? round_to_int((q - g) * double(std::max<int32_t>(newest->season_score, 40)) / q + g * t1 / q)
                : t1;
    }
    return t < 1 ? 1 : int32_t(t + 0.5);
}

int32_t TEAM::get_season_rating(bool use_owner) const {
    if (use_owner)
        if (const COACH* owner_coach = coach_of(owner)) return owner_coach->compute_owner_mood();
    const int32_t score = compute_season_score();
    if (score < 35 && mode == TEAM_MODE_REBUILD) return score + std::min(35 - score, 10);
    return score;
}

double TEAM::get_playoff_success() const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return -1;
    if (league->winner != 0 && league->winner == team_id) return 5.0;
    TEAM_PLAYOFF_TALLY tally;
    // With series but no rounds the club counts as having reached the playoffs, nothing more.
    if (league->league_state > LEAGUE_STATE_REGULAR_SEASON && league->is_team_in_playoff_series(team_id)) {
        get_playoff_series_record(tally, league->playoff_series);
        return league->max_round > 0 ? 4.0 + double(tally.series_after_first_round) / league->max_round : 4.0;
    }
    const ASSOCIATION* association = association_of(*league);
    if (association && association->winner > 0 && association->is_team_in_playoff_series(team_id)) {
        get_playoff_series_record(tally, association->playoff_series);
        return association->max_round > 0
                   ? 4.0 + double(tally.series_after_first_round) / association->max_round
                   : 4.0;
    }
    const double p = record.pct;
    if (league->league_state == LEAGUE_STATE_REGULAR_SEASON && p >= 0.52) return (p - 0.52) * 20 + 3;
    if (p < 0.37) return -1;
    if (p < 0.42) return (p - 0.37) / 0.05 - 1;
    if (p < 0.46) return (p - 0.42) / 0.04;
    if (p < 0.49) return (p - 0.46) / 0.03 + 1;
    if (p < 0.52) return (p - 0.49) / 0.03 + 2;
    if (p < 0.55) return (p - 0.52) / 0.06 + 3;
    return 3.5;
}

int32_t TEAM::get_playoff_rounds_reached() const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return 0;
    if (league->winner != 0 && league->winner == team_id) return league->max_round + 1;
    TEAM_PLAYOFF_TALLY tally;
    if (league->league_state > LEAGUE_STATE_REGULAR_SEASON && league->is_team_in_playoff_series(team_id)) {
        get_playoff_series_record(tally, league->playoff_series);
        return tally.series_after_first_round;
    }
    const ASSOCIATION* association = association_of(*league);
    if (association && association->is_team_in_playoff_series(team_id)) {
        get_playoff_series_record(tally, association->playoff_series);
        return tally.series_after_first_round;
    }
    return 0;
}

bool TEAM::reached_last_playoff_round() const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return false;
    if (league->winner != 0 && league->winner == team_id) return true;
    TEAM_PLAYOFF_TALLY tally;
    if (league->league_state > LEAGUE_STATE_REGULAR_SEASON && league->is_team_in_playoff_series(team_id)) {
        get_playoff_series_record(tally, league->playoff_series);
        return tally.series_after_first_round + 1 == league->max_round;
    }
    const ASSOCIATION* association = association_of(*league);
    if (association && association->is_team_in_playoff_series(team_id)) {
        get_playoff_series_record(tally, association->playoff_series);
        return tally.series_after_first_round + 1 == association->max_round;
    }
    return false;
}

bool TEAM::may_make_roster_moves_in_playoffs() const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league || league->league_state != LEAGUE_STATE_PLAYOFFS || parent_team_id != 0) return true;
    int32_t rounds = 0, current_round = 0;
    const std::vector<PLAYOFF_SERIES>* list = series_list_of(*this, *league, rounds, current_round);
    if (!list) return true;
    for (const PLAYOFF_SERIES& entry : *list)
        if (entry.involves(team_id) && entry.round == current_round &&
            ((entry.result0 == 0 && entry.result1 == 0) || entry.finished))
            return true;
    return false;
}

bool TEAM::is_in_current_playoff_round() const {
    const LEAGUE* league = database_find_league(league_id);
    if (!league || league->league_state != LEAGUE_STATE_PLAYOFFS || parent_team_id != 0) return false;
    int32_t rounds = 0, current_round = 0;
    const std::vector<PLAYOFF_SERIES>* list = series_list_of(*this, *league, rounds, current_round);
    if (!list) return false;
    for (const PLAYOFF_SERIES& entry : *list)
        if (entry.involves(team_id) && entry.round == current_round &&
            (entry.result0 != 0 || entry.result1 != 0))
            return true;
    return false;
}
