// How well known a player is, nationally and in his club's town, and the role he expects to play.
// Both popularities are on 0..6 (7 marks a disgraced player) and move from his grade against the
// league, his milestones, awards and character, with his fixed seeds deciding the quirks.
#include <algorithm>
#include <cmath>

#include "database.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_mood_context.h"
#include "player_records.h"
#include "standin_player_worth.h"
#include "team.h"

using namespace mood_context;

namespace {

constexpr uint8_t DISGRACED = 7;
constexpr int32_t AWARD_PITCHER = 4, AWARD_MVP = 5, AWARD_ROOKIE = 6, AWARD_DEFENSE = 7, AWARD_ALL_STAR = 9;

// Above 6 gives 6, below 0 gives 0, else rounded half up.
int32_t popularity_scale(double value) {
    if (value > 6) return 6;
    if (value < 0) return 0;
    return int32_t(std::floor(value + 0.5));
}

bool won(const PLAYER_AWARD& award) {
    return award.winner <= 1;
}

int32_t value_slot(const LEAGUE& l, int32_t slot) {
    return slot >= 0 && slot < LEAGUE::position_value_slots ? l.group_avg_overall[slot] : 0;
}

} // namespace

void PLAYER::update_local_popularity() {
    if (lock_popularity) return;
    const TEAM* t = team(team_id);
    if (!t || suspension_count != 0) {
        local_pop = national_pop;
        return;
    }
    const int32_t s1 = random_seed_2, s2 = random_seed_3;
    const double L = personality_loyalty;
    double p = national_pop;
    if (const LEAGUE* l = league(t->league_id))
        p += compute_player_worth(*this, l->season_year, l->league_level) / 10;
    if (s2 % 2 != 0)
        p += L / 200;
    else if (L < 50 && s1 % 4 != 0)
        p -= 1.5;
    p += personality_leader / 100.0 - 1.5;
    if (s1 % 9 == 1)
        p += 1;
    else if (s2 % 9 == 2)
        p -= 1;
    if (s1 % 13 == 1) p -= 1.5;
    const double stars = get_ability_stars();
    if (s2 % 13 == 0 && stars > 2.5) p += 1.5;
    if (s1 % 41 == 0 && stars > 2.5) p += 3.5;
    if (s2 % 2 == 0) p -= 0.5;
    p += 0.1 * count_seasons_with_team(team_id);
    for (int32_t i = 0; i < awards.get_length(); ++i) {
        const PLAYER_AWARD* award = awards.get_as<PLAYER_AWARD>(i);
        if (!award || award->team_id != team_id || !won(*award)) continue;
        if (award->award_id == AWARD_PITCHER || award->award_id == AWARD_MVP) p += L / 200 + 0.2;
        if (award->award_id == AWARD_DEFENSE || award->award_id == AWARD_ALL_STAR) p += L / 200 + 0.1;
        if (award->award_id == AWARD_ROOKIE) p += L / 200;
    }
    if (position == 1 && role == 12) p = std::min(p, 3.0);
    p += local_pop_adjustment;
    const int32_t result = popularity_scale(p);
    local_pop = uint8_t(result < national_pop && s1 % 50 != 1 ? national_pop : result);
}

namespace {

// The role his popularity is judged in: 11 starter, 12 reliever, 13 closer, else a position.
int32_t popularity_role(PLAYER& p, const LEAGUE& main) {
    if (p.position == 1) {
        p.collect_pitching_stats(main.season_year, 0, 0, 1, -1, 0);
        if (p.work_pitching().g == 0) p.collect_pitching_stats(main.season_year - 1, 0, 0, 1, -1, 0);
        const PITCHING_STATS& s = p.work_pitching();
        if (s.g > 0) return s.gs > s.g / 2.0 ? 11 : double(s.s) / s.g > 0.3 ? 13 : 12;
        if (p.get_pitcher_role_class(0, false) >= 3) return 11;
        return p.role == 13 ? 13 : 12;
    }
    const int32_t most = p.get_main_position_in_year(main.season_year, 0, 0);
    if (most >= 2 && most <= 9) return most;
    return p.position == 10 || p.position < 2 ? 3 : p.position;
}

double milestone_bonus(PLAYER& p) {
    double d = 0;
    if (p.position == 1) {
        p.get_career_pitching_stats(0, 1, 1, 0);
        const PITCHING_STATS& c = p.work_pitching();
        d += c.w >= 301 ? 1.5 : c.w >= 251 ? 1 : c.w > 200 ? 0.5 : c.w > 150 ? 0.3 : 0;
        d += c.s >= 601 ? 1.5 : c.s > 500 ? 1 : c.s > 400 ? 0.5 : 0;
    } else {
        p.get_career_batting_stats(0, 1, 0, 1, 0);
        const BATTING_STATS& c = p.work_batting();
        d += c.h >= 3001 ? 1 : c.h > 2500 ? 0.5 : c.h > 2000 ? 0.3 : 0;
        d += c.hr >= 601 ? 1.5 : c.hr >= 501 ? 1 : c.hr > 400 ? 0.5 : c.hr > 300 ? 0.3 : 0;
    }
    return d;
}

} // namespace

void PLAYER::update_national_popularity() {
    if (lock_popularity) return;
    if (suspension_count != 0) {
        national_pop = DISGRACED;
        return;
    }
    const LEAGUE* main = main_league();
    if (!main) return;
    const int32_t b = popularity_role(*this, *main);
    if (mlb_service_days == 0 && mlb_service_years == 0 && !has_season_record_at_level(1, 0) &&
        !has_season_record_at_level(8, 0)) {
        int32_t value = 0;
        if (draft_round == 1 && draft_pick > 0)
            value = draft_pick == 1 ? 4 : draft_pick <= 10 ? 3 : draft_pick <= 20 ? 2 : 1;
        national_pop = uint8_t(value);
        return;
    }
    const int32_t s1 = random_seed_2, s2 = random_seed_3;
    const LEAGUE_GRADE grade = get_league_grade(b, values.overall_value, main->league_id, false);
    double d = (grade.tier - 1) + grade.step / 20.0;
    if (b == 11 && s1 % 4 != 3) d -= 1.5;
    if (b == 13 && s1 % 4 != 3) d -= 1;
    if (b == 12 && s1 % 11 != 2) d -= 1.5;
    d -= 1.5 + 0.5 * (s2 % 2);
    if (grade.tier >= 6 && s1 % 2 != 0) d += 1;
    d += (personality_work_ethic - 100) / 100.0 + (personality_intelligence - 100) / 300.0 +
         (personality_leader - 100) / 300.0 - (personality_greed - 100) / 200.0;
    if (hall_of_fame) d += 1;
    d += milestone_bonus(*this);
    for (int32_t i = 0; i < awards.get_length(); ++i) {
        const PLAYER_AWARD* award = awards.get_as<PLAYER_AWARD>(i);
        const LEAGUE* from = award && won(*award) ? league(award->league_id) : nullptr;
        if (!from || (from->league_level != 1 && from->league_level != 8)) continue;
        if (award->award_id == AWARD_PITCHER || award->award_id == AWARD_MVP) d += 0.4;
        if (award->award_id == AWARD_DEFENSE) d += 0.2;
        if (award->award_id == AWARD_ROOKIE || award->award_id == AWARD_ALL_STAR) d += 0.3;
    }
    d += national_pop_adjustment;
    const int32_t o = popularity_scale(d);
    if (national_pop == 0)
        national_pop = uint8_t(o);
    else if (national_pop < o)
        ++national_pop;
    else if (national_pop > o && national_pop > 1)
        --national_pop;
}

bool PLAYER::was_recent_closer(int32_t for_league_id) const {
    const int32_t from_year = world_year() - 2;
    for (int32_t i = 0; i < career_pitching.get_length(); ++i) {
        const auto* line = career_pitching.get_as<const BASIC_PITCHING_STATS>(i);
        if (!line || line->league_id != for_league_id || line->year < from_year) continue;
        if (line->split_id != 1 && line->split_id != 0) continue;
        if (line->s >= 10 && line->g > 0 && double(line->s) / line->g > 0.3) return true;
    }
    return false;
}

void PLAYER::update_expectation() {
    const LEAGUE* l = league(league_id);
    if (!l) l = league(last_league_id);
    if (!l) {
        expectation = 1;
        return;
    }
    const int32_t slot = position == 1 ? (role >= 11 && role <= 13 ? role : 11) : position;
    int32_t result = 0;
    const LEAGUE* parent = l->parent_league_id > 0 && l->parent_league_id != l->league_id
                               ? league(l->parent_league_id)
                               : nullptr;
    if (parent) {
        const int32_t v = value_slot(*parent, slot);
        if (values.overall_value > round_to_int(0.8 * v))
            result = 9;
        else if (mlb_service_years <= 3)
            result = 1;
        else if (round_to_int(0.65 * v) == 0)
            result = mlb_service_years >= 6 ? 9 : 1;
        else
            result = 9;
    } else {
        const double k = std::min(0.9 + 0.02 * mlb_service_years, 1.1);
        const int32_t v = round_to_int(values.overall_value * k);
        if (position == 1) {
            if (get_pitcher_role_class(0, false) >= 3 && pitching_ratings_misc.stamina > 75 &&
                v > round_to_int(0.85 * value_slot(*l, 11)))
                result = 3;
            else if (v > round_to_int(1.05 * value_slot(*l, 13)) && was_recent_closer(l->league_id))
                result = 5;
            else
                result = 4;
        } else {
            const int32_t V = value_slot(*l, slot);
            if (v > round_to_int(1.25 * V))
                result = 8;
            else if (v > V && running_ratings.speed > 130 && running_ratings.stealing > 130)
                result = 7;
            else if (v > round_to_int(0.9 * V))
                result = 2;
            else if (prospect_rank > 0 && prospect_rank <= 2 * l->count_teams(-1) &&
                     (personality_greed >= 100 || personality_play_for_winner >= 100))
                result = 2;
            else
                result = 6;
        }
    }
    if (int32_t(contract.years) - int32_t(contract.current_year) > 0) {
        if (contract.role == 1 && result != 7 && result != 8) result = 11;
        if (contract.role == 11 && pitching_ratings_misc.stamina > 50) result = 3;
        if (contract.role == 13) result = 5;
    }
    expectation = uint8_t(result);
}
