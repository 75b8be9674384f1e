// The computer's roster pass of one club. An affiliate activates its healthy roster; the top
// team of an organisation throws its active roster away and picks it again from the whole
// organisation, with incumbents, expensive and protected players weighted up, then adds the
// expanded-roster and spring-camp call-ups. Its cuts follow in team_roster_cuts.cpp.
#include <algorithm>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "league_event.h"
#include "number_text.h"
#include "player.h"
#include "rating_scale.h"
#include "roster_lists.h"
#include "roster_pass.h"
#include "roster_slot_model.h"
#include "team.h"
#include "team_tasks.h"
#include "world.h"

namespace {

constexpr int32_t FULL_OPTIONS = 3;
constexpr int32_t YOUNG_AGE = 25;
constexpr int32_t TOP_PROSPECT_RANK = 100;
constexpr int32_t LOW_LEVEL = 4;
constexpr int32_t FEEDER_OR_HISTORICAL_SIZE = 150;
constexpr int32_t DEFAULT_SIZE = 25;

bool pitcher(const PLAYER& player) {
    return player.position == 1;
}

bool ranked(const PLAYER& player, int32_t best) {
    return player.prospect_rank >= 1 && player.prospect_rank <= best;
}

int32_t level_of_team(int32_t team_id) {
    const TEAM* team = database_find_team(team_id);
    return team ? team->level : 0;
}

int32_t days_until_event(int32_t type, int32_t league_id) {
    const WORLD* world = game_world();
    const LEAGUE_EVENT* event = world ? world->find_last_event(type, league_id, true) : nullptr;
    if (!event) return -1;
    return event->start_date.days_since(world_current_date());
}

} // namespace

void weight_team_view_values(PLAYER& player, double w, bool talent, bool vs_left) {
    VALUE_BLOCK& v = player.staff_values();
    auto grow = [w](int16_t& value) { value = int16_t(value + round_to_int(w * value)); };
    grow(v.overall_value);
    grow(v.offensive_value);
    grow(v.pitching_value);
    if (talent) grow(v.talent_value);
    if (vs_left) grow(v.pitching_value_vsl);
}

bool out_of_options(const PLAYER& player, const LEAGUE& league) {
    return league.rules_minor_league_options && player.options_used >= FULL_OPTIONS &&
           !player.option_used_this_year && !player.is_on_waivers;
}

double out_of_options_weight(const PLAYER& player, const LEAGUE& league) {
    if (ranked(player, TOP_PROSPECT_RANK) && player.age <= YOUNG_AGE) return 1.0;
    if (player.age <= YOUNG_AGE && (!pitcher(player) || player.role <= 11) &&
        scale_to_stars(player.get_rating_vs_league(league.league_id, 0, 0)) >= 2.5)
        return 0.25;
    return 0;
}

int32_t expanded_roster_target(const LEAGUE& league, int32_t days, int32_t short_dl) {
    const int32_t secondary = league.rules_secondary_roster_limit;
    int32_t e = league.rules_expanded_roster_limit;
    if (secondary > 0) e = std::min<int32_t>(e, secondary) - short_dl;
    if (league.league_state == LEAGUE_STATE_SPRING_TRAINING && league.spring_training_roster_size > 0) {
        e = league.spring_training_roster_size;
        if (days >= 0 && days <= 14 && e >= 60) e -= 10;
        if (days >= 0 && days <= 7 && e >= 50) e -= 10;
        if (secondary > 0 && (e < secondary || (days >= 0 && days <= 1))) e = secondary - short_dl;
    }
    return e;
}

bool has_keep_mark(PLAYER& player, int32_t organisation_id) {
    for (int32_t i = 0; i < player.strategies.get_length(); ++i)
        if (const auto* settings = player.strategies.get_as<PLAYER_STRATEGY>(i);
            settings && settings->organization_id == organisation_id)
            return settings->sticky_position != 0;
    return false;
}

void TEAM::rebuild_active_roster(bool full_run) {
    LEAGUE* league = database_find_league(league_id);
    if (!league) return;
    if (parent_team_id != 0) {
        PTRARRAY list;
        build_roster_list(list);
        for (int32_t i = 0; i < list.get_length(); ++i)
            if (PLAYER* player = list.get_as<PLAYER>(i)) player->was_on_active = player->is_active = 0;
        std::fill(std::begin(active_roster), std::end(active_roster), 0);
        const bool limited =
            league->rules_active_roster_limit > 0 && league->league_state == LEAGUE_STATE_REGULAR_SEASON;
        int32_t count = 0;
        for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot) {
            if (limited && count >= league->rules_active_roster_limit) break;
            if (roster[slot] > 0 && !is_on_dl60_list(roster[slot], false)) {
                active_roster[slot] = roster[slot];
                ++count;
            }
        }
        return;
    }
    const int32_t state = league->league_state;
    // 1. Organisation scan.
    std::vector<PLAYER*> organisation;
    {
        PTRARRAY list;
        build_organization_player_list(list, false);
        for (int32_t i = 0; i < list.get_length(); ++i) {
            PLAYER* player = list.get_as<PLAYER>(i);
            if (!player) continue;
            player->was_on_active = is_on_active_roster(player->id) ? 1 : 0;
            player->was_on_secondary = is_on_secondary_roster(player->id) ? 1 : 0;
            player->is_on_dl = is_on_dl60_list(player->id, false) ? 1 : 0;
            if (!player->is_on_dl) player->is_on_dl60 = 0;
            player->is_active = 0;
            if (player->no_history) {
                remove_from_lists(player->id, true, true);
                if (DATABASE* database = game_database()) database->delete_player(player);
                continue;
            }
            organisation.push_back(player);
        }
    }
    // 2.
    std::fill(std::begin(active_roster), std::end(active_roster), 0);
    // 3. Weighting.
    const int32_t affiliates = count_affiliates();
    for (PLAYER* p : organisation) {
        p->working_value = p->staff_values().overall_value;
        double w = 0;
        if (p->was_on_active) w = p->just_signed || p->was_on_dl ? 0.1 : 0.05;
        if (recent_acquisition_counter(*p) > 0 && p->contract.is_major) w += 0.05;
        w += get_roster_weight(*p, *league) + get_roster_weight_modifier(*p);
        if (affiliates > 2 && level_of_team(p->team_id) >= LOW_LEVEL) w -= 0.2;
        if (p->was_on_active && out_of_options(*p, *league)) w += out_of_options_weight(*p, *league);
        weight_team_view_values(*p, w, false, false);
    }
    // 4-5. Candidates.
    std::vector<PLAYER*> candidates;
    for (PLAYER* p : organisation) {
        bool allowed = !p->is_on_dl && !p->is_on_dl60 && !(p->injury_left > 0 && p->team_id != team_id) &&
                       !(p->designated_for_assignment && p->is_on_waivers &&
                         (p->claimed_team_id != 0 || p->days_on_waivers_left > 0)) &&
                       !(league->historical_league && league->block_fictional_from_majors &&
                         p->historical_id.length() == 0);
        if (allowed && state == LEAGUE_STATE_OFFSEASON)
            allowed = p->was_on_secondary || p->just_signed || p->was_on_dl || p->is_rule5_draft_eligible();
        if (allowed && p->team_id != team_id && has_keep_mark(*p, team_id)) allowed = false;
        if (allowed && p->rehab_days_left > 1) allowed = false;
        if (allowed) candidates.push_back(p);
    }
    for (PLAYER* p : organisation)
        p->just_signed = 0;
    // 6-7. Selection.
    int32_t size = league->rules_active_roster_limit;
    if (size <= 0) size = league->historical_lineups ? FEEDER_OR_HISTORICAL_SIZE : DEFAULT_SIZE;
    ROSTER_SLOTS slots = roster_slot_targets(*this, *league);
    ROSTER_FILL_PLAN plan;
    plan.holder_sort = ROSTER_SORT_OVERALL;
    plan.pitcher_sort = ROSTER_SORT_PITCHING;
    plan.fielder_sort = ROSTER_SORT_OVERALL;
    plan.dh_sort = ROSTER_SORT_OFFENCE;
    plan.bench_sort = ROSTER_SORT_OVERALL;
    plan.lefty = plan.role = true;
    const int32_t own_id = team_id;
    plan.is_holder = [own_id](const PLAYER& p) {
        return (p.was_on_dl && p.team_id == own_id) ||
               (p.injury_is_injured && p.injury_left > 0 && p.was_on_active);
    };
    plan.fill_size = size;
    std::vector<PLAYER*> pool = candidates;
    std::vector<PLAYER*> taken = fill_roster_slots(*this, *league, pool, plan, slots);
    auto is_taken = [&](const PLAYER* p) { return std::find(taken.begin(), taken.end(), p) != taken.end(); };
    // 8. Expanded rosters and spring camp.
    const bool in_series = league->is_team_in_playoff_series(team_id);
    if (league->rosters_expanded &&
        (state != LEAGUE_STATE_SPRING_TRAINING || !organization_in_regular_season()) &&
        !(state == LEAGUE_STATE_PLAYOFFS && !league->postseason_roster_rules && in_series)) {
        const int32_t secondary = league->rules_secondary_roster_limit;
        int32_t e =
            expanded_roster_target(*league, days_until_event(EVENT_OPENING_DAY, league_id), count_dl60(true));
        const bool dh = league->sub_league_uses_dh(sub_league_id);
        const int32_t starters = league->rotation_size;
        const int32_t relievers = dh ? league->relievers_dh : league->relievers_non_dh;
        const int32_t hitters = dh ? league->position_players_dh - 1 : league->position_players_non_dh;
        const int32_t divisor = std::max(1, hitters + relievers + starters);
        int32_t n = int32_t(taken.size());
        int32_t xh = round_to_int(double(hitters) * (e - n) / divisor);
        int32_t xp = e - n - xh;
        const bool in_season = state == LEAGUE_STATE_REGULAR_SEASON || state == LEAGUE_STATE_PLAYOFFS;
        const bool many_affiliates = affiliates > 2;
        auto take = [&](PLAYER* p) {
            taken.push_back(p);
            ++n;
            (pitcher(*p) ? xp : xh) -= 1;
        };
        auto last_level = [&](const PLAYER& p) {
            return level_of_team(p.get_last_team_in_league(league_id, -1));
        };
        auto gate = [&](const PLAYER& p) {
            return TEAM::foreigner_limit_allows(p, *league, *this, count_foreign_active_pitchers(),
                                                count_foreign_active_hitters());
        };
        if (state == LEAGUE_STATE_SPRING_TRAINING)
            for (PLAYER* p : candidates)
                if (n < e && !is_taken(p) && p->was_on_secondary) take(p);
        sort_roster_candidates(candidates, ROSTER_SORT_TALENT);
        auto young_promise = [&](const PLAYER& p) {
            return p.age <= YOUNG_AGE && (p.get_potential_level() >= 4 || ranked(p, TOP_PROSPECT_RANK));
        };
        for (PLAYER* p : candidates)
            if (n < e && pitcher(*p) && !is_taken(p) && !p->is_on_dl && p->was_on_active &&
                young_promise(*p) && gate(*p) &&
                !(in_season && many_affiliates && last_level(*p) >= LOW_LEVEL))
                take(p);
        if (n < e && secondary > 0)
            for (size_t i = 0; i < candidates.size(); ++i) {
                PLAYER* p = candidates[i];
                if (is_taken(p) || !pitcher(*p) || !p->was_on_secondary || p->is_on_dl || !young_promise(*p))
                    continue;
                const int32_t level = last_level(*p);
                if (level > 6) continue;
                if (in_season && many_affiliates && level <= 3 &&
                    !(p->secondary_service_days == 0 && p->get_potential_level() >= 6 && p->age <= 22))
                    continue;
                if (!gate(*p)) continue;
                candidates.erase(candidates.begin() + std::ptrdiff_t(i--));
                --e;
            }
        auto eligible = [&](const PLAYER& p, bool need_secondary) {
            return !is_taken(&p) && !p.is_on_dl &&
                   (!need_secondary || secondary <= 0 || p.was_on_secondary) &&
                   !(in_season && many_affiliates && last_level(p) >= LOW_LEVEL) && gate(p);
        };
        sort_roster_candidates(candidates, ROSTER_SORT_PITCHING);
        for (PLAYER* p : candidates)
            if (n < e && xp > 0 && pitcher(*p) && eligible(*p, true)) take(p);
        sort_roster_candidates(candidates, ROSTER_SORT_OVERALL);
        const bool need_secondary = state != LEAGUE_STATE_SPRING_TRAINING;
        for (PLAYER* p : candidates)
            if (n < e && xh > 0 && !pitcher(*p) && eligible(*p, need_secondary)) take(p);
        for (PLAYER* p : candidates)
            if (n < e && eligible(*p, need_secondary || pitcher(*p))) take(p);
    }
    for (PLAYER* p : taken)
        id_list_add(active_roster, p->id);
    finish_roster_pass(*this, organisation, candidates, full_run);
}
