// The pending-event check: the date moves on only when nothing needs the user. A refusal leaves
// its message and the page that deals with it in the processing status, where the interface
// (or a headless run) finds it.
#include <string>

#include "database.h"
#include "day_game_engine.h"
#include "draft.h"
#include "human_manager.h"
#include "league.h"
#include "league_event.h"
#include "player.h"
#include "processing_status.h"
#include "scheduled_game.h"
#include "standin_draft_days.h"
#include "team.h"
#include "team_tasks.h"
#include "world.h"

namespace {

constexpr int32_t page_team = 3, page_draft = 28, page_rule5_draft = 35, page_schedule = 38;
constexpr int32_t team_tab_roster = 5, team_tab_dfa = 8, team_tab_international = 41;

void refuse(const std::string& text, int32_t page, int32_t argument) {
    set_processing_status(true, page, text.c_str(), argument);
}

std::string team_name(DATABASE* database, int32_t team_id) {
    return database ? database->get_team_name(team_id, true).c_str() : "";
}

// A game of today left unplayed would hold the day for ever in a run nobody watches: the
// refusal names the game, why it could not be played, and sends the user to the schedule.
bool refuse_unplayed_game(WORLD& world) {
    for (SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(world.schedule)) {
        if (game->deleted || game->played || !game->get_date().is_same_day(world.current_date)) continue;
        const char* reason = day_game_engine.setup_failure ? day_game_engine.setup_failure(*game) : nullptr;
        if (!reason)
            reason = day_game_engine.play_game ? "it could not be set up" : "no game engine is running";
        const std::string text = "The game " + team_name(world.owner, game->away_team) + " at " +
                                 team_name(world.owner, game->home_team) + " of " +
                                 world.current_date.format(2) + " (game " + std::to_string(game->game_id) +
                                 ") could not be played: " + reason +
                                 ".\nPlease look at the league's schedule and the two rosters.";
        refuse(text, page_schedule, game->league_id);
        return false;
    }
    return true;
}

// Drafts whose draft object says they are done are over.
void close_finished_draft(LEAGUE_EVENT& event, const LEAGUE& league) {
    const bool over =
        (event.type == EVENT_INAUGURAL_DRAFT && league.inaugural_draft->finished) ||
        (event.type == EVENT_EXPANSION_DRAFT &&
         (league.inaugural_draft->finished || league.inaugural_draft->kind != DRAFT_EXPANSION)) ||
        (event.type == EVENT_FREE_AGENT_DRAFT && league.free_agent_draft->finished);
    if (over) event.event_over = 1;
}

bool refuse_waiting_event(WORLD& world, const LEAGUE_EVENT& event) {
    if (!event.needs_human_action || event.event_over ||
        !world.event_waits_for_human(event.league_id, event.type))
        return true;
    current_league_id = event.league_id;
    std::string text = "The following event has not been finished yet: \n";
    text += event.name.c_str();
    switch (event.type) {
    case EVENT_INAUGURAL_DRAFT:
    case EVENT_AMATEUR_DRAFT:
    case EVENT_RULE_5_DRAFT:
    case EVENT_EXPANSION_DRAFT:
    case EVENT_FREE_AGENT_DRAFT:
        text +=
            "\nYou are now taken to the draft screen. Please use the \"Continue Draft\"-button in order to "
            "switch to the main draft screen where you can draft players. Good luck!";
        break;
    case EVENT_PROTECTION_LISTS_DEADLINE:
        text +=
            "\nYou are now taken to the protection list screen. Please drag&drop the players from the left "
            "list into the protection area on the right. This will prevent them from being picked in the "
            "upcoming expansion draft.";
        break;
    default:
        break;
    }
    switch (event.type) {
    case EVENT_RULE_5_DRAFT:
        refuse(text, page_rule5_draft, 0);
        break;
    case EVENT_INAUGURAL_DRAFT:
    case EVENT_AMATEUR_DRAFT:
    case EVENT_PROTECTION_LISTS_DEADLINE:
    case EVENT_EXPANSION_DRAFT:
    case EVENT_FREE_AGENT_DRAFT:
        refuse(text, page_draft, 0);
        break;
    default:
        set_processing_status(true, 0, text.c_str(), 0);
        break;
    }
    return false;
}

// On the first playoff day a human-run club in a series may not carry more than the active
// limit when the postseason has no roster rules of its own.
bool refuse_playoff_roster(WORLD& world, const LEAGUE& league) {
    if (!world.regular_season_finished(league.league_id) || league.rules_active_roster_limit <= 0 ||
        league.postseason_roster_rules)
        return true;
    PTRARRAY teams;
    league.get_teams(teams, true);
    for (const TEAM* team : records_of<TEAM>(teams)) {
        if (!team->human_team || team->count_active() <= league.rules_active_roster_limit ||
            !league.is_team_in_playoff_series(team->team_id))
            continue;
        current_team_id = team->team_id;
        refuse("The following Team has too many players on its active roster: \n" +
                   team_name(world.owner, team->team_id),
               page_team, team_tab_roster);
        return false;
    }
    return true;
}

// The expansion draft's deadline: the computer's clubs hand in their lists; the event is over
// once no club still owes one.
void collect_protection_lists(LEAGUE_EVENT& event, LEAGUE& league) {
    PTRARRAY teams;
    league.get_teams(teams, true);
    bool all_in = true;
    for (TEAM* team : records_of<TEAM>(teams)) {
        if (team->is_task_computer_controlled(TEAM_TASK_DRAFT_AND_PROTECTION, false) ||
            league.expansion_protected_players == 0)
            team_make_protection_list(*team, 1);
        else if (!team_protection_list_done(*team))
            all_in = false;
    }
    if (all_in) event.event_over = 1;
    league.show_draft_pool = 1;
}

bool refuse_missing_protection_list(WORLD& world, const LEAGUE& league) {
    current_league_id = league.league_id;
    PTRARRAY teams;
    league.get_teams(teams, true);
    for (const TEAM* team : records_of<TEAM>(teams))
        if (!team_protection_list_done(*team)) {
            refuse("The following Team has not submitted its protection list yet: \n" +
                       team_name(world.owner, team->team_id),
                   page_draft, 0);
            return false;
        }
    return true;
}

bool refuse_team(DATABASE* database, const TEAM& team, const std::string& text, int32_t tab) {
    current_team_id = team.team_id;
    refuse("The " + team_name(database, team.team_id) + text, page_team, tab);
    return false;
}

// The roster rules human-run clubs must keep before the day can pass: non-roster invitees sent
// down on Opening Day, the international complex and the foreigner limits in season, and the
// disabled list cleared of players who are due back.
bool refuse_human_rosters(WORLD& world, LEAGUE& league) {
    DATABASE* database = world.owner;
    PTRARRAY teams;
    league.get_teams(teams, true);
    const bool opening_day = league.rules_secondary_roster_limit > 0 &&
                             league.rules_active_roster_limit > 0 && league.has_active_child_league(world) &&
                             league.league_state == LEAGUE_STATE_REGULAR_SEASON &&
                             world.is_event_today(EVENT_OPENING_DAY, league.league_id, true);
    for (const TEAM* team : records_of<TEAM>(teams)) {
        if (!team->human_team || !opening_day ||
            team->is_task_computer_controlled(TEAM_TASK_TRANSACTIONS, false))
            continue;
        for (int32_t player_id : team->active_roster)
            if (player_id && !team->is_on_secondary_roster(player_id))
                return refuse_team(
                    database, *team,
                    " still have non-roster invitees on their active roster. Today is Opening Day, "
                    "every player on the active roster who is not on the secondary (40-man) roster "
                    "has to be demoted now.",
                    team_tab_roster);
    }
    if (league.league_state == LEAGUE_STATE_REGULAR_SEASON || league.league_state == LEAGUE_STATE_PLAYOFFS)
        for (const TEAM* team : records_of<TEAM>(teams)) {
            if (!team->human_team) continue;
            if (team->count_international_complex() > league.international_complex_size &&
                league.intl_amateur_fa_generation > 0)
                return refuse_team(database, *team, " have too many players in their international complex.",
                                   team_tab_international);
            if (!league.team_meets_foreigner_limits(team->team_id))
                return refuse_team(database, *team, " have too many foreigners on the active roster.",
                                   team_tab_roster);
        }
    if (world.online_league_mode || league.league_state == LEAGUE_STATE_PLAYOFFS || !database) return true;
    for (const TEAM* team : records_of<TEAM>(teams)) {
        if (!team->human_team || team->parent_team_id) continue;
        const auto* manager = database->human_managers.get_as<HUMAN_MANAGER>(team->human_id - 1);
        if (!manager || manager->is_commissioner()) continue;
        for (int32_t player_id : team->disabled_list) {
            const PLAYER* player = player_id ? database->get_player(player_id) : nullptr;
            if (!player || player->injury_dl_left != 0) continue;
            if (!player->injury_is_injured || league.league_state == LEAGUE_STATE_OFFSEASON)
                return refuse_team(database, *team,
                                   " have a player on the DL (" + std::string(player->get_name()) +
                                       ") who has to be activated.",
                                   team_tab_roster);
        }
    }
    return true;
}

// A club that keeps its own roster moves must decide on a player whose rehab ends today.
bool rehab_ends_for_human_club(const DATABASE& database, const PLAYER& player, TEAM*& organisation) {
    organisation = database.get_team(player.organization_id);
    return player.team_id > 0 && player.rehab_days_left == 1 && !player.is_on_dl && organisation &&
           organisation->human_team &&
           !organisation->is_task_computer_controlled(TEAM_TASK_ACTIVE_ROSTER_MOVES, false);
}

bool refuse_rehab(DATABASE* database, TEAM& organisation, const PLAYER& player) {
    std::string text =
        " have a player (%p) whose rehab time runs out in the minor leagues. He must be placed on "
        "the active roster or designated for assignment.";
    text.replace(text.find("%p"), 2, player.get_name());
    return refuse_team(database, organisation, text, team_tab_roster);
}

// Rehab assignments and designations for assignment whose time runs out today.
bool refuse_expiring_assignments(WORLD& world, const LEAGUE& league) {
    DATABASE* database = world.owner;
    if (!database || league.rules_dfa_period_length <= 0) return true;
    for (PLAYER* player : records_of<PLAYER>(database->active_players)) {
        if (player->retired || player->deleted) continue;
        TEAM* organisation = nullptr;
        if (rehab_ends_for_human_club(*database, *player, organisation)) {
            if (!world.online_league_mode) return refuse_rehab(database, *organisation, *player);
            organisation->designate_for_assignment(*player);
        }
        if (player->team_id > 0 && player->designated_for_assignment && player->days_on_dfa_left == 0 &&
            player->claimed_team_id == 0 && player->league_id == league.league_id) {
            if (TEAM* team = database->get_team(player->team_id)) {
                if (team->human_team && !team->is_task_computer_controlled(TEAM_TASK_TRANSACTIONS, false))
                    return refuse_team(
                        database, *team,
                        " have a player designated for assignment whose DFA time runs out today. "
                        "He must be assigned or released. Please go to the team transaction screen, "
                        "select the DFA & Waivers area and handle the situation.",
                        team_tab_dfa);
                team->release_expired_designations();
            }
        }
        if (rehab_ends_for_human_club(*database, *player, organisation))
            return refuse_rehab(database, *organisation, *player);
    }
    return true;
}

} // namespace

bool WORLD::check_pending_events() {
    if (processing_status_set()) return false;
    if (!refuse_unplayed_game(*this)) return false;

    for (LEAGUE_EVENT* event : records_of<LEAGUE_EVENT>(league_events)) {
        const LEAGUE* league = get_league_by_id(event->league_id);
        if (!league || league->inactive || event->deleted) continue;
        if (!event->start_date.is_same_day(current_date)) continue;
        if (event->type == EVENT_PROTECTION_LISTS_DEADLINE && !event->event_over)
            collect_protection_lists(*event, *get_league_by_id(event->league_id));
        if (!event->event_over) close_finished_draft(*event, *league);
        if (!refuse_waiting_event(*this, *event)) return false;
        if (event->type == EVENT_PROTECTION_LISTS_DEADLINE && !refuse_missing_protection_list(*this, *league))
            return false;
        if (event->type == EVENT_PLAYOFFS_BEGIN && !refuse_playoff_roster(*this, *league)) return false;
    }

    for (LEAGUE* league : records_of<LEAGUE>(leagues)) {
        if (league->inactive) continue;
        if (league->schedule_outdated && league->league_state == LEAGUE_STATE_PRESEASON) {
            league->schedule_outdated = 0;
            std::string text =
                "The %n had its league structure altered, but a new schedule was not generated. "
                "This could cause problems. Please create or import a new schedule.\n";
            text.replace(text.find("%n"), 2, league->name.c_str());
            refuse(text, page_schedule, league->league_id);
            return false;
        }
        if (!refuse_human_rosters(*this, *league) || !refuse_expiring_assignments(*this, *league))
            return false;
    }
    return true;
}
