// The organisation's 40-man roster rebuilt by the computer: the active and short-list players
// first, then the most valued candidates, with the texts of who came on and went off and the
// designation of players who lost a place they held.
#include <algorithm>
#include <vector>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "rating_scale.h"
#include "roster_lists.h"
#include "roster_texts.h"
#include "standin_player_rankings.h"
#include "standin_scouted_values.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t RULE5_DRAFT_EVENT = 4;
constexpr int32_t YOUNG = 25;

int32_t current_salary_of(const PLAYER& player) {
    const PLAYER_CONTRACT& c = player.contract;
    return c.is_major && c.current_year < 10 ? c.salary[c.current_year] : 0;
}

bool held_a_place(PLAYER& player) {
    return player.was_on_secondary || player.was_on_dl || newly_claimed(player) ||
           current_salary_of(player) > 0;
}

int32_t prospect_rank(const PLAYER& player) {
    return player.prospect_rank;
}

// Passes the star tests that keep an older or less talented player's Rule 5 mark.
bool passes_star_tests(const PLAYER& player, int32_t league_id) {
    auto stars = [&](int32_t current_only, int32_t absolute) {
        const int32_t rating = player.get_rating_vs_league(league_id, current_only, absolute);
        return rating <= 0 ? 0.0 : scale_to_stars(rating);
    };
    if (stars(0, 1) < 2) return false;
    if (player.age >= 29 && stars(1, 1) < 2) return false;
    return (stars(0, 0) >= 2.5 && player.age < 26) ||
           (stars(0, 0) >= 3 && stars(1, 0) >= 2 && player.age < 32);
}

void sort_by_talent(std::vector<PLAYER*>& players, bool lowest_first) {
    std::stable_sort(players.begin(), players.end(), [lowest_first](const PLAYER* a, const PLAYER* b) {
        const int32_t ka = a->staff_values().talent_value, kb = b->staff_values().talent_value;
        if (ka != kb) return lowest_first ? ka < kb : ka > kb;
        return lowest_first ? a->id < b->id : a->id > b->id;
    });
}

} // namespace

PLAYER* TEAM::find_secondary_swap(PLAYER& candidate, bool active_only) {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return nullptr;
    std::vector<PLAYER*> active;
    for (int32_t id : active_roster)
        if (id > 0 && id != candidate.id)
            if (PLAYER* player = database_find_player(id)) active.push_back(player);
    sort_by_talent(active, true);
    const int32_t slot = candidate.get_best_position(false);
    const int32_t bar = round_to_int(0.95 * candidate.get_rating_vs_league(league_id, 0, 0));
    auto affordable = [&](const PLAYER& player) {
        return current_salary_of(player) <= 2 * league->rules_minimum_salary &&
               player.get_rating_vs_league(league_id, 0, 0) < bar;
    };
    PLAYER* found = nullptr;
    for (PLAYER* player : active)
        if (player->get_best_position(false) == slot && affordable(*player) &&
            player->get_potential_stars_vs_league(league_id, false) < 2) {
            found = player;
            break;
        }
    if (!found)
        for (PLAYER* player : active)
            if (player->position == 1 && player->role == 12 && affordable(*player) &&
                player->get_potential_stars_vs_league(league_id, false) <= 1.5) {
                found = player;
                break;
            }
    if (!found) return nullptr;
    const bool takes_slot = candidate.was_on_active || candidate.was_on_dl;
    for (int32_t& id : active_roster)
        if (id == found->id) id = takes_slot ? candidate.id : 0;
    if (!active_only)
        for (int32_t& id : secondary_roster)
            if (id == found->id) id = candidate.id;
    return found;
}

void TEAM::rebuild_secondary_roster() {
    if (parent_team_id != 0) return;
    LEAGUE* league = database_find_league(league_id);
    if (!league) return;
    PTRARRAY organisation;
    build_organization_player_list(organisation, false);
    std::vector<PLAYER*> work;
    for (int32_t i = 0; i < organisation.get_length(); ++i)
        work.push_back(organisation.get_as<PLAYER>(i));
    if (work.empty()) return;
    for (int32_t& id : secondary_roster)
        id = 0;
    const int32_t limit = league->rules_secondary_roster_limit;
    auto full = [&] { return limit > 0 && count_secondary_roster() >= limit; };
    auto put_on = [&](auto&& wanted) {
        int32_t put = 0;
        for (size_t i = 0; i < work.size() && !full(); ++i)
            if (wanted(*work[i])) {
                id_list_add(secondary_roster, work[i]->id);
                work.erase(work.begin() + std::ptrdiff_t(i--));
                ++put;
            }
        return put;
    };
    auto active_or_short_list = [&](const PLAYER& player) {
        return is_on_active_roster(player.id) || (is_on_dl60_list(player.id, true) && !player.is_on_dl60);
    };
    if (league->league_state == LEAGUE_STATE_SPRING_TRAINING) {
        if (put_on([](const PLAYER& player) { return player.was_on_secondary != 0; }) == 0)
            put_on(active_or_short_list);
        return;
    }
    put_on(active_or_short_list);

    const WORLD* world = game_world();
    const bool rule5_today = world && world->is_event_today(RULE5_DRAFT_EVENT, league_id, true);
    const bool any_rule5_today = world && world->is_event_today(RULE5_DRAFT_EVENT, 0, true);
    const COACH* scout = game_database()
                             ? game_database()->get_coach(general_manager ? general_manager : head_scout)
                             : nullptr;
    const int32_t average_talent = league->group_avg_overall[0];
    std::vector<PLAYER*> marked;
    auto is_marked = [&](PLAYER* player) {
        return std::find(marked.begin(), marked.end(), player) != marked.end();
    };
    for (PLAYER* player : work) {
        if (!rule5_today || player->is_on_secondary || player->is_on_dl60 || player->was_on_secondary)
            continue;
        if (player->designated_for_assignment && player->mlb_service_years > 3) continue;
        if (player->pro_service_years + 1 < player->years_protected_from_rule_5) continue;
        apply_scouted_ratings(*player, scout);
        if ((player->age >= 26 || player->staff_values().talent_value <= average_talent) &&
            !passes_star_tests(*player, league_id))
            continue;
        marked.push_back(player);
    }

    std::vector<PLAYER*> candidates;
    for (PLAYER* player : work) {
        if (player->is_on_dl60 || claim_pending(*player)) continue;
        if (!player->contract.is_major && !player->was_on_secondary && !newly_claimed(*player) &&
            !is_marked(player))
            continue;
        const bool waivers_done =
            player->is_on_waivers && player->claimed_team_id == 0 && player->days_on_waivers_left == 0;
        if (waivers_done && !player->was_on_secondary && !player->was_on_dl && !newly_claimed(*player))
            continue;
        if (player->designated_for_assignment && player->is_on_waivers &&
            (player->claimed_team_id != 0 || player->days_on_waivers_left > 0))
            continue;
        if (!player->was_on_secondary && player->injury_left >= 1 && player->team_id != team_id &&
            !any_rule5_today)
            continue;
        candidates.push_back(player);
    }
    const int32_t this_year = world_current_date().year;
    for (PLAYER* player : candidates) {
        double f = 0.1;
        if (!player->was_on_secondary && (!player->designated_for_assignment || player->is_on_waivers))
            f = 0;
        else if (player->was_on_secondary && player->age < YOUNG &&
                 (player->draft_year == this_year ||
                  (prospect_rank(*player) >= 1 && prospect_rank(*player) <= 100)))
            f = 0.35;
        if (newly_claimed(*player)) f += 0.1;
        VALUE_BLOCK& seen = player->staff_values();
        for (int16_t* value :
             {&seen.talent_value, &seen.overall_value, &seen.offensive_value, &seen.pitching_value})
            *value = int16_t(*value + round_to_int(f * *value));
        player->just_signed = player->is_on_secondary = 0;
    }
    sort_by_talent(candidates, false);
    const int32_t ranked_places = 4 * league->count_teams(-1);
    auto core = [&](PLAYER& player) {
        return player.was_on_secondary || newly_claimed(player) || player.contract.is_major;
    };
    for (int32_t pass = 0; pass < 3; ++pass)
        for (PLAYER* player : candidates) {
            if (full()) break;
            if (id_list_holds(secondary_roster, player->id)) continue;
            bool take = pass == 2;
            if (pass == 0)
                take = core(*player) &&
                       ((prospect_rank(*player) >= 1 && prospect_rank(*player) <= ranked_places) ||
                        (player->age < YOUNG && player->draft_year == this_year));
            else if (pass == 1)
                take = core(*player) && player->get_potential_level() > 4 && player->age <= YOUNG;
            if (take) id_list_add(secondary_roster, player->id);
        }

    if (game_database() && game_database()->bulk_update) return;
    for (size_t i = 0; i < work.size(); ++i) {
        PLAYER* concerned = work[i];
        concerned->is_on_secondary = id_list_holds(secondary_roster, concerned->id) ? 1 : 0;
        const bool on_now = concerned->is_on_secondary != 0;
        if (!held_a_place(*concerned)) {
            const int32_t slot =
                concerned->position == 1 ? (concerned->role ? concerned->role : 11) : concerned->position;
            const int32_t average = slot >= 0 && slot <= 12 ? league->group_avg_overall[slot] : 0;
            const bool protect_pick =
                rule5_today && !on_now && !concerned->is_on_dl60 &&
                !(concerned->designated_for_assignment && concerned->mlb_service_years > 3) &&
                concerned->pro_service_years + 1 >= concerned->years_protected_from_rule_5 &&
                concerned->staff_values().talent_value >= average;
            if (!protect_pick) {
                if (!concerned->was_on_secondary && on_now)
                    add_team_log_line(
                        roster_move_text("", *concerned, " was placed on the 40-man roster.").c_str(), false,
                        true);
                continue;
            }
        }
        if (!on_now && concerned->rehab_days_left == 0) {
            const bool out_state = league->rules_waiver_period_length == 0 || concerned->is_on_dl60 ||
                                   concerned->is_on_waivers || claim_pending(*concerned);
            if (out_state) {
                if (concerned->was_on_secondary)
                    add_team_log_line(
                        roster_move_text("", *concerned, " was removed from the 40-man roster.").c_str(),
                        false, true);
            } else {
                const bool valuable = concerned->get_ability_level() >= 6 ||
                                      (prospect_rank(*concerned) >= 1 && prospect_rank(*concerned) <= 99) ||
                                      (concerned->get_potential_level() >= 4 && concerned->age <= 24) ||
                                      (concerned->draft_year >= this_year - 1 &&
                                       concerned->get_potential_level() >= 3 && concerned->age <= 24);
                if (valuable)
                    if (PLAYER* weaker = find_secondary_swap(*concerned, false)) {
                        auto later = std::find(work.begin() + std::ptrdiff_t(i) + 1, work.end(), weaker);
                        if (later != work.end()) *later = concerned;
                        concerned->is_active = concerned->is_on_secondary = 1;
                        weaker->is_active = weaker->is_on_secondary = 0;
                        concerned = weaker;
                    }
                if (held_a_place(*concerned)) {
                    add_team_log_line(
                        roster_move_text(
                            "", *concerned,
                            concerned->was_on_secondary
                                ? " was designated for assignment, placed on waivers and taken off "
                                  "the 40-man roster."
                                : " was designated for assignment and placed on waivers.")
                            .c_str(),
                        concerned->was_on_active != 0, true);
                    designate_and_place_on_waivers(*concerned, true, false);
                }
            }
        }
        if (!concerned->was_on_secondary && id_list_holds(secondary_roster, concerned->id))
            add_team_log_line(roster_move_text("", *concerned, " was placed on the 40-man roster.").c_str(),
                              false, true);
    }
}
