// The pending-event check: the date moves on only when nothing needs the user. A refusal leaves
// its message and the page that deals with it in the processing status, where the interface
// (or a headless run) finds it.
#include <string>

#include "database.h"
#include "day_game_engine.h"
#include "draft.h"
#include "league.h"
#include "league_event.h"
#include "processing_status.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t page_team = 3, page_draft = 28, page_rule5_draft = 35, page_schedule = 38;
constexpr int32_t team_tab_roster = 5;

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

} // namespace

bool WORLD::check_pending_events() {
    if (processing_status_set()) return false;
    if (!refuse_unplayed_game(*this)) return false;

    for (LEAGUE_EVENT* event : records_of<LEAGUE_EVENT>(league_events)) {
        const LEAGUE* league = get_league_by_id(event->league_id);
        if (!league || league->inactive || event->deleted) continue;
        if (!event->start_date.is_same_day(current_date)) continue;
        if (!event->event_over) close_finished_draft(*event, *league);
        if (!refuse_waiting_event(*this, *event)) return false;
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
    }
    return true;
}
