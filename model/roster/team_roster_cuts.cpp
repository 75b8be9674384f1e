// The end of the top team's roster pass: what becomes of each player who lost his place (a Rule 5
// pick goes back, an injured one to the disabled list, a veteran who refuses the minors to
// waivers or his release, one out of options to irrevocable waivers, anyone else down through the
// level assignment), then the 40-man roster, the levels and, in the playoffs, the playoff roster.
#include <algorithm>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "league_event.h"
#include "player.h"
#include "roster_lists.h"
#include "roster_pass.h"
#include "roster_texts.h"
#include "standin_player_services.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t VETERAN_YEARS = 5;
constexpr int32_t SIXTY_DAYS = 60;

bool event_today(int32_t type, int32_t league_id) {
    const WORLD* world = game_world();
    return world && world->is_event_today(type, league_id, true);
}

bool waiting_on_waivers(const PLAYER& p) {
    return p.designated_for_assignment && p.is_on_waivers &&
           (p.claimed_team_id != 0 || p.days_on_waivers_left > 0);
}

void remove_from(std::vector<PLAYER*>& list, const PLAYER* player) {
    list.erase(std::remove(list.begin(), list.end(), player), list.end());
}

// The new active roster written through the placement move, so a player who comes up from an
// affiliate leaves it with his text; one the move refuses stays where he was.
void write_active_roster(TEAM& team) {
    PTRARRAY list;
    team.build_active_roster_list(list, true);
    for (int32_t i = 0; i < list.get_length(); ++i) {
        PLAYER* player = list.get_as<PLAYER>(i);
        if (!player) continue;
        if (!team.is_on_roster(player->id) && !team.place_on_active_roster(*player)) {
            // No room on the roster list: he stays where he was.
            id_list_remove(team.active_roster, player->id);
            continue;
        }
        player->is_active = 1;
        player->designated_for_assignment = 0;
        rehab_marker(*player) = 0;
        player->rehab_days_left = 0;
    }
}

void log_designation(TEAM& team, PLAYER& player, const char* rest) {
    QELM_STRING text;
    text.assign(roster_position_abbreviation(player));
    text.append(" ");
    text.append(player.get_html_link());
    text.append(rest);
    team.add_team_log_line(text.c_str(), player.was_on_active != 0, true);
}

} // namespace

void finish_roster_pass(TEAM& team, std::vector<PLAYER*>& organisation, std::vector<PLAYER*>& candidates,
                        bool full_run) {
    LEAGUE* league = database_find_league(team.league_id);
    if (!league) return;
    // 1. Out-of-options keepers try to push out a weaker active player of their place.
    for (PLAYER* p : candidates)
        if (p->was_on_active && !team.is_on_active_roster(p->id) && out_of_options(*p, *league) &&
            (p->get_ability_level() > 5 || (p->prospect_rank >= 1 && p->prospect_rank <= 99) ||
             (p->get_potential_level() > 3 && p->age < 25)))
            team.find_secondary_swap(*p, true);
    // 2. Write the roster.
    write_active_roster(team);
    // 3. Cuts.
    const DATABASE* database = game_database();
    if (!(database && database->bulk_update) && !team.allstar_team) {
        const std::vector<PLAYER*> walk = organisation;
        for (PLAYER* p : walk) {
            if (p->is_active || std::find(organisation.begin(), organisation.end(), p) == organisation.end())
                continue;
            if ((league->league_state == LEAGUE_STATE_SPRING_TRAINING && !p->was_on_secondary) ||
                id_list_holds(team.disabled_list, p->id) || (!p->was_on_active && !p->was_on_dl) ||
                p->rehab_days_left != 0 || waiting_on_waivers(*p))
                continue;
            if (p->must_be_active) {
                team.release_player(*p, true, false);
                remove_from(organisation, p);
            } else if (p->injury_is_injured && p->injury_left > 0) {
                team.place_on_disabled_list(*p, p->injury_left >= SIXTY_DAYS);
                remove_from(organisation, p);
            } else if (p->mlb_service_years >= VETERAN_YEARS && p->refuses_demotion(0)) {
                if (league->rules_waiver_period_length > 0 && !p->designated_for_assignment) {
                    log_designation(team, *p,
                                    " was designated for assignment and placed on waivers (from active).");
                    team.designate_and_place_on_waivers(*p, false, false);
                } else {
                    team.release_player(*p, true, false);
                    remove_from(organisation, p);
                }
            } else if (out_of_options(*p, *league)) {
                log_designation(team, *p,
                                " was designated for assignment and placed on irrevocable waivers.");
                team.designate_and_place_on_waivers(*p, true, false);
            }
        }
    }
    // 5. The 40-man roster.
    if (league->rules_secondary_roster_limit > 0) team.rebuild_secondary_roster();
    // 6. Levels.
    const int32_t id = team.league_id;
    const bool reassign = event_today(EVENT_OPENING_DAY, id) || event_today(EVENT_ROSTER_EXPANSION, id) ||
                          event_today(EVENT_INAUGURAL_DRAFT, id) || event_today(EVENT_FREE_AGENT_DRAFT, id) ||
                          event_today(EVENT_PLAYOFFS_BEGIN, id) || event_today(EVENT_AMATEUR_DRAFT, id) ||
                          (world_current_date().day == 1 && team.organization_in_regular_season()) ||
                          full_run;
    PTRARRAY rest;
    for (PLAYER* p : organisation)
        rest.add(p);
    team.assign_organization_levels(rest, reassign);
    // 7. The playoff roster.
    if (league->postseason_roster_rules && league->parent_league_id == 0 &&
        league->rules_expanded_roster_limit > 0 && league->rules_active_roster_limit > 0 &&
        team.is_in_playoffs(true) && league->league_state < LEAGUE_STATE_OFFSEASON)
        team.select_playoff_roster(false);
}
