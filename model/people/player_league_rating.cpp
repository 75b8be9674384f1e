// A player measured against his league: the grade of a value among the league's values of a
// position group, the 20-80 rating and the star levels cut from it, and his contract stance.
#include <algorithm>
#include <cmath>

#include "contract_team.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "rating_scale.h"
#include "team.h"
#include "world.h"

namespace {

constexpr double TIER_WIDTH = 100.0 / 7;

// The group a pitcher is judged in: starter material counts with the starters.
int32_t judged_group(const PLAYER& player, int32_t league_id) {
    if (player.position != 1) return player.position == 10 ? 3 : std::clamp<int32_t>(player.position, 0, 13);
    if (player.role != 11 && player.get_pitcher_role_class(league_id, false) >= 3) return 11;
    return std::clamp<int32_t>(player.role, 11, 13);
}

int32_t clamp_rating(int32_t rating) {
    return std::clamp(rating, 20, 80);
}

// What the ratings see: the scouted view (the displayed ratings) or the true one.
struct RATING_VIEW {
    bool scouted = false;
};

// The 20-80 rating of a value at a group against a league.
int32_t rating_of_value(const PLAYER& player, const LEAGUE& league, int32_t group, int32_t value,
                        bool use_reference) {
    const WORLD* world = game_world();
    const int32_t g = group == 13 ? 12 : group;
    if (world && world->ratings_relative_to_league && !use_reference && league.group_sd_overall[g] > 0)
        return clamp_rating(
            round_to_int((value - league.group_avg_overall[g]) * 10 / league.group_sd_overall[g]) + 50);
    const LEAGUE_GRADE grade = player.get_league_grade(g, value, league.league_id, false);
    return clamp_rating(round_to_int((10 * grade.tier + grade.step / 2) * 0.85) + 20);
}

int32_t rating_vs(const PLAYER& player, const LEAGUE* league, bool ability, bool use_reference,
                  RATING_VIEW view) {
    if (!league) return 0;
    VALUE_BLOCK block;
    const_cast<PLAYER&>(player).compute_ratings_summary(nullptr, &block, view.scouted, false);
    int32_t group = judged_group(player, league->league_id);
    const int32_t current = rating_of_value(player, *league, group, block.overall_value, use_reference);
    if (ability) return current;
    if (player.position == 1) {
        if (player.get_pitcher_role_class(league->league_id, false) >= 3)
            group = 11;
        else if (group == 11)
            group = 12;
    }
    int32_t potential = rating_of_value(player, *league, group, block.talent_value, use_reference);
    const WORLD* world = game_world();
    if (world && world->allow_potential_below_current) return potential;
    if ((player.age > 29 && current > potential) || (potential < current && potential >= current - 5))
        potential = current;
    // Ratings judged as pure ratings never show a potential below the current ability.
    return std::max(potential, current);
}

const LEAGUE* own_league(const PLAYER& player) {
    for (int32_t id : {player.league_id, player.last_league_id})
        if (id > 0)
            if (const LEAGUE* league = database_contract_league(id)) return league;
    DATABASE* database = game_database();
    LEAGUE* main = database ? database->get_main_league() : nullptr;
    return main ? database_contract_league(main->league_id) : nullptr;
}

int32_t level_of_stars(double stars) {
    static const double bounds[] = {1, 1.5, 2, 2.5, 3.5, 4.5};
    for (int32_t level = 0; level < 6; ++level)
        if (stars <= bounds[level]) return level + 1;
    return 7;
}

} // namespace

LEAGUE_GRADE grade_against_average(int32_t value, int32_t average) {
    static const double bounds[] = {0, 0.7, 0.8, 0.9, 0.96, 1.07, 1.2, 1.32, 1.4};
    const double v = average == 0 ? 1200 : average;
    value = std::max(value, 0);
    for (int32_t band = 0; band < 8; ++band) {
        const int32_t low = round_to_int(bounds[band] * v), high = round_to_int(bounds[band + 1] * v);
        if (value >= low && value <= high)
            return {band, high > low ? round_to_int((value - low) / ((high - low) / 20.0)) : 0};
    }
    return {7, (value - round_to_int(1.32 * v)) / 200};
}

LEAGUE_GRADE PLAYER::get_league_grade(int32_t group, int32_t value, int32_t for_league_id,
                                      bool talent_list) const {
    if (group == 13) group = 12;
    const LEAGUE* league = database_find_league(for_league_id);
    if (!league || group < 0 || group >= LEAGUE::position_value_slots) return {};
    const std::vector<LEAGUE_VALUE>& list =
        talent_list ? league->league_rating_values : league->league_values;
    int32_t n = 0, below = 0, above = 0;
    bool any_lower = false, any_higher = false;
    int32_t f = 0, d = 0, e = 0;
    for (const LEAGUE_VALUE& entry : list) {
        if (entry.position != group) continue;
        if (n == 0 || entry.value > e) e = entry.value;
        ++n;
        if (entry.value < value) {
            ++below;
            if (!any_lower || entry.value > f) f = entry.value;
            any_lower = true;
        } else if (entry.value > value) {
            ++above;
            if (!any_higher || entry.value < d) d = entry.value;
            any_higher = true;
        }
    }
    const int32_t average = talent_list ? league->group_avg_ratings[group] : league->group_avg_overall[group];
    if (n <= 5) return grade_against_average(value, average);
    if (!any_higher) d = int32_t(1.1 * e);
    double p = n - below - above > 0 || d <= f ? 100.0 * ((n - below - above) * 0.5 + below + 0.5) / n
                                               : 100.0 * (double(value - f) / (d - f) + below) / n;
    if (p >= 100 && group <= 11) {
        const int32_t a = league->group_avg_overall[std::max(group, 10)];
        if (a > 0 && double(value) / a > 1.4) p += (double(value) / a - 1.4) * 50;
    }
    if (p < 100) p -= 7;
    LEAGUE_GRADE grade;
    grade.tier = round_to_int(p / TIER_WIDTH);
    grade.step = round_to_int((p + 7 - grade.tier * TIER_WIDTH) / TIER_WIDTH * 20);
    if (grade.tier > 7) {
        grade.tier = 7;
        grade.step += 20;
    }
    return grade;
}

int32_t PLAYER::get_rating_vs_league(int32_t for_league_id, int32_t ability, int32_t use_reference) const {
    const LEAGUE* league = nullptr;
    if (for_league_id == 0) {
        DATABASE* database = game_database();
        LEAGUE* main = database ? database->get_main_league() : nullptr;
        league = main ? database_contract_league(main->league_id) : nullptr;
    } else {
        league = database_contract_league(for_league_id);
    }
    const WORLD* world = game_world();
    RATING_VIEW view;
    view.scouted = world && world->use_scouts && !world->ratings_relative_to_league;
    return rating_vs(*this, league, ability != 0, use_reference != 0, view);
}

// The levels read the true ratings whatever the scouting setting: they are the game's own
// judgement, not what a club's scouts see.
int32_t PLAYER::get_ability_level() const {
    const LEAGUE* league = own_league(*this);
    return league ? level_of_stars(scale_to_stars(rating_vs(*this, league, true, true, {}))) : 3;
}

int32_t PLAYER::get_potential_level() const {
    const LEAGUE* league = own_league(*this);
    return league ? level_of_stars(scale_to_stars(rating_vs(*this, league, false, true, {}))) : 3;
}

int32_t PLAYER::get_true_potential_vs_league(int32_t for_league_id) const {
    return rating_vs(*this, database_contract_league(for_league_id), false, true, {});
}

double PLAYER::get_ability_stars() const {
    const LEAGUE* league = own_league(*this);
    return league ? scale_to_stars(rating_vs(*this, league, true, true, {})) : 3;
}

double PLAYER::get_ability_stars_vs_league(int32_t for_league_id, bool use_reference) const {
    const int32_t rating = get_rating_vs_league(for_league_id, 1, use_reference);
    return rating == 0 ? 0 : scale_to_stars(rating);
}

double PLAYER::get_potential_stars_vs_league(int32_t for_league_id, bool use_reference) const {
    const int32_t rating = get_rating_vs_league(for_league_id, 0, use_reference);
    return rating == 0 ? 0 : scale_to_stars(rating);
}

const TEAM* team_or_main_league_first(int32_t team_id) {
    if (const TEAM* team = database_find_team(team_id)) return team;
    DATABASE* database = game_database();
    LEAGUE* main = database ? database->get_main_league() : nullptr;
    if (!main) return nullptr;
    PTRARRAY teams;
    main->get_teams(teams, true);
    return teams.get_length() > 0 ? teams.get_as<TEAM>(0) : nullptr;
}

int32_t PLAYER::get_negotiation_stance(int32_t for_team_id, bool any_team) const {
    if (international_amateur_free_agent) return 2;
    if (contract.is_major && current_salary() > 0) return 0;
    const TEAM* team = team_or_main_league_first(for_team_id);
    if (!team) return 0;
    const LEAGUE* league = database_contract_league(team->league_id);
    if (!league) return 0;
    if (free_agent && league->league_state == LEAGUE_STATE_OFFSEASON) {
        const TEAM* last = database_find_team(last_team_id);
        const LEAGUE* last_league = last ? database_find_league(last->league_id) : nullptr;
        if (last_league && last_league->league_level == 1 &&
            (played_for_team_in_year(last_team_id, last_league->season_year, false) ||
             played_for_team_in_year(last_team_id, last_league->season_year - 1, false)))
            return 0;
    }
    if (team->parent_team_id != 0)
        if (const TEAM* parent = database_find_team(team->parent_team_id)) team = parent;
    if (!any_team && !team->has_affiliates()) return 0;
    const int32_t group = judged_group(*this, league->league_id);
    const int32_t g = group == 13 ? 12 : group;
    if (free_agent && values.talent_value > round_to_int(0.8 * league->group_avg_overall[g]) && age < 33 &&
        (age >= 21 || rating_vs(*this, league, true, true, {}) >= 25) &&
        rating_vs(*this, league, false, true, {}) > 50)
        return 0;
    const int32_t v =
        values.overall_value + round_to_int(values.overall_value * double(mlb_service_years) / 50);
    double f = 1.0;
    if (free_agent) {
        static const double by_state[] = {0.95, 0.8, 0.8, 1.0, 1.1};
        if (league->draft_mode != 1 && league->league_state >= 0 && league->league_state <= 4)
            f = by_state[league->league_state];
    } else if (team->record.g * 2 > league->rules_schedule_games_per_team &&
               !played_in_year(league->league_id, league->season_year, -1)) {
        f = 0.8;
    }
    const int32_t m = round_to_int(f * v);
    const int32_t a = league->group_avg_overall[g];
    if (m > round_to_int(0.8 * a)) return 0;
    if (m <= round_to_int(0.65 * a)) return 2;
    return league->league_state <= LEAGUE_STATE_SPRING_TRAINING ? 1 : 2;
}
