// The questions transaction code keeps asking a player: will he reach or test free agency, would
// he sign in that league or with that club, may he be traded, posted, demoted or outrighted.
// Each answer is a pure function of the records and his fixed seeds: the same question on the
// same day always gets the same answer.
#include <algorithm>
#include <iterator>

#include "coach.h"
#include "database.h"
#include "geography.h"
#include "human_manager.h"
#include "league.h"
#include "nation.h"
#include "number_text.h"
#include "player.h"
#include "player_mood_context.h"
#include "team.h"
#include "world.h"

using namespace mood_context;

namespace {

constexpr int32_t MODE_REBUILDING = 2;
constexpr int32_t EVENT_TYPE_FIRST_YEAR_DRAFT = 2;
constexpr int32_t CLUBHOUSE_SLACKER = 9;
constexpr int32_t JOB_GENERAL_MANAGER = 1;

// The entry of a league's value table for his position, pitchers by role.
int32_t value_entry(const uint16_t (&table)[LEAGUE::position_value_slots], const PLAYER& p) {
    const int32_t slot = p.position == 1 ? p.role : p.position;
    return slot >= 0 && slot < LEAGUE::position_value_slots ? table[slot] : 0;
}

// A league's strength as the templates rank it (a larger value for a stronger league).
int32_t rank_of(const LEAGUE& l) {
    return l.league_reputation;
}

const NATION* nation_of(int32_t nation_id) {
    WORLD* w = world();
    return w && w->geography && nation_id > 0 ? w->geography->find_nation(nation_id) : nullptr;
}

} // namespace

bool PLAYER::will_reach_free_agency(int32_t years_ahead) const {
    if (!contract.is_major || int32_t(contract.years) - int32_t(contract.current_year) != 1) return false;
    if (contract_extension().years != 0) return false;
    const LEAGUE* l = league(league_id);
    if (!l || !l->rules_financials || l->rules_fa_minimum_years == 0) return false;
    return mlb_service_years >= l->rules_fa_minimum_years - years_ahead;
}

bool PLAYER::is_trade_restricted() const {
    const LEAGUE* l = parent_resolved(league_id);
    const TEAM* own = team(team_id);
    const TEAM* top = own && own->parent_team_id > 0 ? team(own->parent_team_id) : own;
    if (!l || !top) return false;
    const WORLD* w = world();
    if (pro_service_years == 0 && draft_year == l->season_year && l->league_state <= 3 &&
        !(w && w->has_event_ahead(EVENT_TYPE_FIRST_YEAR_DRAFT, l->league_id, 0)) &&
        !(w && w->is_event_today(EVENT_TYPE_FIRST_YEAR_DRAFT, l->league_id, true)))
        return true;
    if (l->season_year == start_year()) return false;
    return contract.is_major && contract.season_year == l->season_year && l->league_state <= 3 &&
           top->record.g < l->rules_schedule_games_per_team / 3 &&
           !played_for_team_in_year(top->team_id, l->season_year - 1, true);
}

bool PLAYER::will_test_free_agency(int32_t for_team_id) {
    if (!will_reach_free_agency(0)) return false;
    const int32_t y = get_team_loyalty(for_team_id), m = compute_morale();
    if (m < 40 && (m + y / 3 < 30 || m < 20)) return true;
    if (y > personality_greed / 10 + 50) return false;
    const int32_t k = (personality_greed / 2 - y + 100) / 2;
    const int32_t t = round_to_int(get_ability_level() * 15.0 * k / 100.0);
    if (random_seed_1 % 100 <= t && m < 90) return true;
    if (!accepts_team_level(for_team_id)) return true;
    return !accepts_team_manager(for_team_id);
}

bool PLAYER::is_posting_candidate(int32_t for_team_id, bool forced) {
    (void)for_team_id;
    const LEAGUE* l = league(league_id);
    if (!l) return false;
    if (l->nation_id != nation_id && l->league_id != draft_league_id) return false;
    if (l->is_free_agency_eligible(id) || l->is_free_agency_eligible_after(id, 0)) return false;
    if (contract_extension().get_total_value() > 0) return false;
    if (forced) return true;
    return will_reach_free_agency(3) && compute_morale() < 80 && get_team_loyalty(team_id) < 80 &&
           personality_on() && (personality_greed > 100 || personality_play_for_winner > 100) &&
           get_rating_vs_league(league_id, 1, 0) > 45;
}

bool PLAYER::declines_foreign_league(int32_t for_league_id) const {
    const LEAGUE* R = parent_resolved(for_league_id);
    const LEAGUE* S = league(last_league_id);
    if (draft_league_id == 0 || for_league_id == draft_league_id ||
        ever_played_in_league(for_league_id, true))
        return false;
    if (!R || R->nation_id == nation_id) return false;
    const int32_t W = personality_play_for_winner;
    if (S && rank_of(*R) < rank_of(*S) && (int64_t(R->league_id) + random_seed_1) % 200 < W) return false;
    const double bar = 0.9 * value_entry(R->group_avg_alt, *this);
    if ((age < 30 && bar > values.talent_value) || (age > 30 && bar > values.overall_value)) return true;
    const int32_t b = get_rating_vs_league(R->league_id, 0, 0);
    if ((age > 30 && b < 45 && personality_greed < 120) || (age > 25 && b < 35) || b < 25) return true;
    if ((personality_on() && S && rank_of(*S) < rank_of(*R) && random_seed_2 % 200 < W) ||
        random_seed_3 % 7 > 4)
        return false;
    return true;
}

bool PLAYER::accepts_team_manager(int32_t for_team_id) {
    if (!coaching_on() || age <= 25) return true;
    if (current_database && current_database->current_human_manager &&
        current_database->current_human_manager->is_commissioner())
        return true;
    const TEAM* t = team(for_team_id);
    if (!t) return false;
    if (t->human_team && current_database) {
        const HUMAN_MANAGER* human = current_database->get_human_manager(t->human_id);
        if (human && human->job_role == JOB_GENERAL_MANAGER) return true;
    }
    if (!personality_on() || personality_loyalty > 99) return true;
    if (const COACH* manager = coach(t->manager)) {
        const int32_t r = get_manager_compatibility(manager);
        if (r > 50) return true;
        return r >= (int64_t(manager->random_seed_1) + random_seed_1) % 50;
    }
    return !(get_clubhouse_type() == CLUBHOUSE_SLACKER &&
             (int64_t(random_seed_2) + random_seed_1) % 50 > personality_adaptability);
}

bool PLAYER::accepts_team_level(int32_t for_team_id) const {
    const TEAM* t = team(for_team_id);
    const LEAGUE* c_league = t ? team_league(*t) : nullptr;
    if (!c_league) return false;
    const int32_t year = world_year();
    if (!played_in_season(year) && !played_in_season(year - 1)) return true;
    if (!personality_on()) return true;
    const int32_t W = personality_play_for_winner;
    const int32_t state = c_league->league_state;
    if (t->mode == MODE_REBUILDING && (state == 4 || state == 0 || state == 1)) {
        const int32_t v = get_ability_level();
        if (W > 150 && (int64_t(t->seed_a) + random_seed_1) % 39 < 3 * v + 10) return false;
        if (v > 3 && W > 100 && (int64_t(t->seed_b) + random_seed_2) % 100 + 300 < W + 5 * age) return false;
    }
    const LEAGUE* own = parent_resolved(league_id);
    if (own && own == c_league) return true;
    const LEAGUE* S = league(last_league_id);
    if (!S) return true;
    const int32_t b = rank_of(*S), c = rank_of(*c_league);
    const int32_t spread = (random_seed_2 - random_seed_1) % 200;
    return !(c < b &&
             (c < b - 2 || (b == c + 2 && spread < personality_adaptability) || (b - 1 >= c && spread < W)));
}

double PLAYER::get_league_preference(int32_t for_league_id) const {
    const LEAGUE* given = league(for_league_id);
    const LEAGUE* L = parent_resolved(for_league_id);
    if (!world() || !given || !L) return 1.0;
    double b = 0.75;
    const LEAGUE* last = league(last_league_id);
    if (ever_played_in_league(for_league_id, true) || for_league_id == draft_league_id ||
        L->nation_id == nation_id || for_league_id == last_league_id ||
        (last && last->parent_league_id == for_league_id)) {
        b = 1.0;
    } else {
        const LEAGUE* reference = given ? given : last ? last : league(draft_league_id);
        const NATION* here = reference ? nation_of(reference->nation_id) : nullptr;
        const NATION* there = nation_of(L->nation_id);
        if (reference)
            b = here && there && here->continent && here->continent == there->continent ? 0.75 : 0.5;
    }
    if (L == main_league()) b += personality_greed / 400.0;
    const double result = (L->nation_id == nation_id ? b + 0.33 : b) +
                          (personality_play_for_winner / 5000.0 + 0.02) * (rank_of(*L) - 5);
    return std::max(result, 0.2);
}

bool PLAYER::prefers_retirement() const {
    // The personality values stay at most 200, so the sum is always negative and no one
    // qualifies; the rule is kept as it stands.
    return age >= 30 &&
           random_seed_2 % 700 <
               int32_t(personality_loyalty) + int32_t(personality_extra_1) + int32_t(age) - 1500 &&
           get_ability_level() >= 5;
}

namespace {

// The value test of a move down: true when his value, less the pull of the club, still clears
// the bar.
bool too_good_for_the_move(const PLAYER& p, const LEAGUE& l, double share, int32_t appeal_team) {
    const int32_t v = round_to_int(share * value_entry(l.group_avg_overall, p));
    const int32_t a = round_to_int(p.get_team_appeal(appeal_team, false) / 200.0 * v);
    return p.values.overall_value - a >= v;
}

} // namespace

bool PLAYER::refuses_outright_assignment() const {
    const LEAGUE* l = league(league_id);
    if (!l || l->rules_secondary_roster_limit == 0 || mlb_service_years <= 2 || is_on_dl60) return false;
    return too_good_for_the_move(*this, *l, 0.8, organization_id);
}

bool PLAYER::refuses_demotion(int32_t for_team_id) const {
    const int32_t which = for_team_id != 0 ? for_team_id : team_id;
    const TEAM* t = team(which);
    const LEAGUE* l = t ? team_league(*t) : nullptr;
    if (!l || l->refuse_assignment_disabled) return false;
    const TEAM* own = team(team_id);
    if (!own || own->count_affiliates() == 0) return false;
    if (mlb_service_years < 5 || !contract.is_major || current_salary() <= 0) return false;
    if (mlb_service_years > round_to_int(personality_loyalty / 30.0) + 6) return true;
    return too_good_for_the_move(*this, *l, 0.75, which);
}

QELM_STRING PLAYER::get_roster_marks() const {
    QELM_STRING marks;
    const LEAGUE* l = league(league_id);
    if (!l) return marks;
    if (l->rules_secondary_roster_limit != 0 && is_on_secondary) marks.append("*");
    if (l->rules_minor_league_options && options_used == 3 && !option_used_this_year) marks.append("+");
    if (l->rules_rule_5 && is_rule5_draft_eligible()) marks.append("#");
    const TEAM* t = team(team_id);
    if (l->postseason_roster_rules && l->postseason_roster_eligibility && t &&
        std::find(std::begin(t->playoff_roster), std::end(t->playoff_roster), id) !=
            std::end(t->playoff_roster))
        marks.append("&");
    if (t && (t->has_affiliates() || t->parent_team_id != 0) && mlb_service_years >= 5) marks.append("^");
    if (must_be_active) marks.append("!");
    return marks;
}

bool PLAYER::may_join_league(int32_t for_league_id) {
    const LEAGUE* R = parent_resolved(for_league_id);
    const LEAGUE* S = parent_resolved(last_league_id);
    if (!R) return false;
    if (R == S) return true;
    if (S && !S->rules_free_agents_leave_other_leagues) return false;
    if (draft_league_id != 0 && !league(draft_league_id)) draft_league_id = 0;
    const LEAGUE* drafted = parent_resolved(draft_league_id);
    if (drafted == R && last_league_id == 0) return true;
    const LEAGUE* last = league(last_league_id);
    if (last && last->parent_league_id == R->league_id) return true;
    if (played_in_league_this_year(R->league_id, true)) return true;
    if (career_batting.get_length() != career_pitching.get_length() &&
        R->rules_free_agents_from_other_leagues)
        return true;
    if (!S) return drafted == nullptr;
    return R->rules_free_agents_from_other_leagues != 0;
}
