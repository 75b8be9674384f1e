// The development context of one person: team, organisation and leagues, the coaching he gets,
// his season and usage, and the ages and classes of his growth and decline.
#include "develop_person.h"

#include <algorithm>
#include <cmath>

#include "batting_stats.h"
#include "coach.h"
#include "database.h"
#include "human_manager.h"
#include "league.h"
#include "number_text.h"
#include "pitching_stats.h"
#include "player.h"
#include "random.h"
#include "standin_player_worth.h"
#include "team.h"
#include "world.h"

namespace {

LEAGUE* league_of(int32_t id) {
    const WORLD* world = current_database ? current_database->world : nullptr;
    return world && id > 0 ? world->get_league_by_id(id) : nullptr;
}

TEAM* team_of(int32_t id) {
    return current_database && id > 0 ? current_database->get_team(id) : nullptr;
}

const COACH* coach_of(int32_t id) {
    return current_database && id > 0 ? current_database->get_coach(id) : nullptr;
}

LEAGUE* top_of(LEAGUE* league) {
    if (!league) return nullptr;
    LEAGUE* parent = league->parent_league_id > 0 ? league_of(league->parent_league_id) : nullptr;
    return parent ? parent : league;
}

int32_t positive_mod(int64_t x, int32_t n) {
    const int64_t m = x % n;
    return int32_t(m < 0 ? m + n : m);
}

// The coach's handling of a player of that age.
int32_t handling(const COACH& c, int32_t age) {
    return age < 24 ? c.handle_rookies : age < 33 ? c.handle_players : c.handle_veterans;
}

// The bonus a coach's personality draws from the player's own character. The player's bytes in
// record order: the seventh is adaptability, the ninth to fourteenth are extra_3 .. extra_7.
int32_t personality_bonus(const COACH& c, const PLAYER& p) {
    switch (c.personality) {
    case 0:
        return p.personality_intelligence + p.personality_extra_1 - 200;
    case 1:
        return p.personality_extra_6 + p.personality_leader - 200;
    case 3:
        return p.personality_extra_7 + p.personality_extra_4 - 200;
    case 4:
        return p.personality_adaptability + p.personality_work_ethic - 200;
    default:
        return 0;
    }
}

// The player's lasting random numbers as the rules name them: R1 and R2 are his personality
// values, R3 and R4 his first two random seeds (player_generation.h keeps the whole list).

// 1 + the number of bounds y reaches.
int32_t class_by(const int32_t* bounds, int32_t count, int32_t y) {
    for (int32_t i = 0; i < count; ++i)
        if (y < bounds[i]) return i + 1;
    return count + 1;
}

} // namespace

DEVELOP_PERSON::DEVELOP_PERSON(PERSON& person) {
    team = team_of(person.team_id);
    if (!team) team = team_of(person.last_team_id);
    if (team) {
        league = league_of(team->league_id);
        if (!league) return;
        if (league->feeding_league_id != 0 && league->league_level == 11) restricted = 1;
        for (int32_t id : team->international_complex)
            if (id != 0 && id == person.id && random_coin_flip()) restricted = 1;
        if (team->parent_team_id > 0) {
            parent_team = team_of(team->parent_team_id);
            if (parent_team) league = league_of(parent_team->league_id);
        }
    }
    if (league) top_league = top_of(league);
    if (person.person_type == PERSON_TYPE_PLAYER) {
        player = static_cast<PLAYER*>(&person);
        set_up();
    } else {
        coach = &person;
    }
}

void DEVELOP_PERSON::set_up() {
    PLAYER& p = *player;
    const WORLD* world = current_database ? current_database->world : nullptr;
    coaching_score = trainer_rating = season_value = fielding_teaching = running_teaching = 0;
    pitching_focus = hitting_focus = 3;
    if (!league && p.draft_league_id != 0) {
        league = league_of(p.draft_league_id);
        if (league) top_league = top_of(league);
    }
    const bool pitcher = p.position == 1;
    if (team) {
        const HUMAN_MANAGER* human = current_database && team->human_id
                                         ? current_database->get_human_manager(team->human_id)
                                         : nullptr;
        const bool fixed = (world && !world->settings.use_coaches) ||
                           (human && (team->parent_team_id != 0 || human->has_manager_duties()));
        if (fixed) {
            coaching_score = 500;
            fielding_teaching = running_teaching = 120;
            trainer_rating = 150;
        } else {
            if (const COACH* manager = coach_of(team->manager)) {
                coaching_score += handling(*manager, p.age);
                fielding_teaching += manager->teach_fielding / 2;
                running_teaching += manager->teach_running / 2;
                coaching_score += (pitcher ? manager->teach_pitching : manager->teach_hitting) / 2;
                coaching_score += personality_bonus(*manager, p) / 5;
            }
            if (team->level == 10 || team->level == 11) {
                coaching_score *= 2;
                fielding_teaching *= 2;
                running_teaching *= 2;
                trainer_rating = 150;
            } else {
                if (const COACH* bench = coach_of(team->bench_coach)) {
                    coaching_score += handling(*bench, p.age) / 4;
                    fielding_teaching += bench->teach_fielding;
                    running_teaching += bench->teach_running;
                    coaching_score += personality_bonus(*bench, p) / 10;
                }
                if (pitcher) {
                    if (const COACH* c = coach_of(team->pitching_coach)) {
                        coaching_score += handling(*c, p.age) / 4 + 2 * c->teach_pitching;
                        pitching_focus = c->pitching_focus;
                    }
                } else if (const COACH* c = coach_of(team->hitting_coach)) {
                    coaching_score += handling(*c, p.age) / 4 + 2 * c->teach_hitting;
                    hitting_focus = c->hitting_focus;
                }
                const COACH* doctor = coach_of(team->doctor);
                if (!doctor && parent_team) doctor = coach_of(parent_team->doctor);
                if (doctor) trainer_rating = doctor->doctor_value;
            }
        }
    }
    if (parent_team && top_league && top_league->rules_financials &&
        top_league->player_development_budget_baseline) {
        const double D = top_league->player_development_budget_baseline;
        const double B = parent_team->finances.development_budget;
        const double ratio = B / D;
        if (D < B)
            coaching_score += round_to_int(std::min(ratio - 1, 3.0) * 100);
        else
            coaching_score = round_to_int(coaching_score * ratio);
    }
    coaching_score = std::max(coaching_score, 0);

    in_season = 0;
    int32_t year = world ? world->current_date.year : 0;
    if (league) {
        year = league->season_year;
        in_season = league->league_state == LEAGUE_STATE_SPRING_TRAINING ||
                    league->league_state == LEAGUE_STATE_REGULAR_SEASON;
    }
    if (p.draft_eligible) in_season = restricted = 1;

    pitcher_usage = pitcher;
    batter_usage = !pitcher;
    int32_t bat = 0, pit = 0;
    for (int32_t i = 0; i < p.career_batting.get_length(); ++i)
        if (const auto* l = static_cast<const BASIC_BATTING_STATS*>(p.career_batting.get(i));
            l && l->level_id < 10 && l->year >= year - 2)
            bat += l->g;
    for (int32_t i = 0; i < p.career_pitching.get_length(); ++i)
        if (const auto* l = static_cast<const BASIC_PITCHING_STATS*>(p.career_pitching.get(i));
            l && l->level_id < 10 && l->year >= year - 2)
            pit += l->g;
    if (pitcher && bat == 0 && pit > 10 && p.draft_year + 2 < year)
        for (int32_t i = 2; i <= 9; ++i)
            p.fielding_experience[i] = 0;
    const int32_t diff = bat - pit;
    if (diff / 3 + 1 < pit) pitcher_usage = 1;
    if (pit / 3 + 1 < diff) batter_usage = 1;
    if (!pitcher && pit == 0 && diff > 10 && p.fielding_experience[1] != 0 && p.draft_year + 2 < year)
        p.fielding_experience[1] = 0;

    season_value = round_to_int(compute_player_worth(p, year, 0));
    growth_end_age = compute_growth_end_age() + 1;
    growth_class = compute_growth_class();
    decline_age = std::min(compute_decline_age(), 43);
    decline_class = compute_decline_class();
    if (decline_age > 40 && decline_class < 4) decline_class = 4;
}

int32_t DEVELOP_PERSON::compute_decline_age() const {
    const PLAYER& p = *player;
    const bool knuckler = p.true_pitching_ratings_pitches_talent[PITCH_KNUCKLEBALL] > 100;
    int32_t k = positive_mod(p.random_seed_1, 1000);
    if (p.position == 2 && positive_mod(p.random_seed_2, 4) != 1 && k > 300) k -= 300;
    k = std::max(k, 1);
    if (knuckler) k += 500;
    static constexpr int32_t bounds[] = {10,  20,  30,  50,  100, 200, 350, 450,
                                         650, 750, 800, 900, 940, 960, 980, 990};
    int32_t age = 27 + class_by(bounds, int32_t(std::size(bounds)), k);
    if (random_percent() < 50) ++age;
    age = std::min(age, 45);
    if (knuckler) age += 3;
    return age;
}

int32_t DEVELOP_PERSON::compute_decline_class() const {
    const PLAYER& p = *player;
    const int64_t x = positive_mod(int64_t(p.random_seed_2) + p.personality_value_1, 2500) +
                      p.running_ratings.speed / 2 + p.personality_intelligence / 2 +
                      p.personality_work_ethic + coaching_score;
    const int32_t y = round_to_int(double(x) / 3);
    static constexpr int32_t bounds[] = {20, 60, 100, 250, 500, 700, 800, 900, 950};
    return std::max(11 - class_by(bounds, int32_t(std::size(bounds)), y), 1);
}

int32_t DEVELOP_PERSON::compute_growth_class() const {
    const PLAYER& p = *player;
    const int64_t x = positive_mod(int64_t(p.personality_value_1) + p.personality_value_2, 2500) +
                      p.personality_intelligence / 2 + coaching_score + p.personality_work_ethic;
    const int32_t y = round_to_int(double(x) / 3.2);
    static constexpr int32_t bounds[] = {20, 60, 100, 250, 500, 750, 900, 940, 980};
    int32_t c = class_by(bounds, int32_t(std::size(bounds)), y);
    if (p.personality_work_ethic > 100) c += round_to_int(p.personality_work_ethic / 75.0);
    c = std::min(c, 12);
    if (positive_mod(p.personality_value_2, 15) == 1) c += 3;
    return c;
}

int32_t DEVELOP_PERSON::compute_growth_end_age() const {
    const PLAYER& p = *player;
    const int32_t W = p.personality_work_ethic, I = p.personality_intelligence, S = coaching_score;
    const int32_t k = positive_mod(p.personality_value_1, 1000);
    const int32_t q = -W / 5 - I / 5 - S / 100;
    const int32_t a1 = 20 - I / 10 - W / 10 - S / 100;
    if (k < a1) return 18;
    const int32_t b2 = 30 - S / 100 - W / 8 - I / 8 + a1;
    if (a1 <= k && k <= b2) return 19;
    int32_t lo = a1 + b2;
    const int32_t b3 = 50 - I / 7 - W / 7 - S / 100 + lo;
    if (lo <= k && k <= b3) return 20;
    lo += b3;
    const int32_t b4 = 80 - I / 6 - W / 6 - S / 100 + lo;
    if (lo <= k && k <= b4) return 21;
    lo += b4;
    const int32_t b5 = 120 + q + lo;
    if (lo <= k && k <= b5) return 22;
    lo += b5;
    const int32_t b6 = 160 + q + lo;
    if (lo <= k && k <= b6) return 23;
    lo += b6;
    if (lo <= k && k <= lo + 250 + q) return 24;
    const int32_t k2 = positive_mod(p.personality_value_2, 1000);
    const int32_t c = W / 5 + I / 5 - S / 50;
    const int32_t u1 = 280 + c;
    if (k2 <= u1) return 25;
    const int32_t u2 = 160 + c + u1;
    if (u1 <= k2 && k2 <= u2) return 26;
    const int32_t lo1 = u1 + u2, hi = 120 + c + lo1;
    if (lo1 <= k2 && k2 <= hi) return 27;
    const int32_t lo2 = lo1 + hi;
    if (lo2 <= k2 && k2 <= lo2 + 80 + c) return 28;
    return 26;
}
