// The league event dispatcher: the calendar says what happens when, this makes it happen. In
// the morning of an event's day its handler runs (and the storyline report and the league's
// event mail); at the end of the day the computer does its share (its picks in a draft,
// arbitration, the deadlines). Between the two, an event that needs the user holds the day.
#include "database.h"
#include "date_helpers.h"
#include "draft.h"
#include "folder.h"
#include "league.h"
#include "league_event.h"
#include "league_playoff_eligibility.h"
#include "player.h"
#include "processing_status.h"
#include "rule5_draft.h"
#include "scheduled_game.h"
#include "standin_contract_days.h"
#include "standin_day_mail.h"
#include "standin_draft_days.h"
#include "standin_league_reports.h"
#include "standin_season_memory.h"
#include "standin_storylines.h"
#include "standin_team_ai_days.h"
#include "standin_team_days.h"
#include "team.h"
#include "team_tasks.h"
#include "world.h"

namespace {

// The storyline code each ordinary event type reports, by type (0 to 33).
constexpr int32_t event_story_codes[EVENT_BATTER_OF_THE_MONTH] = {
    0, 7,  22, 24, 28, 33, 21, 6,  3, 27, 20, 31, 30, 29, 1,  19, 12,
    9, 36, 35, 2,  11, 5,  14, 26, 8, 23, 99, 7,  96, 38, 97, 98, 100,
};

// The types after whose start the league's event mail is composed.
bool sends_event_mail(int32_t type) {
    return (type >= 0 && type <= 12) || type == 14 || (type >= 16 && type <= 19) || type == 29 ||
           type == 30 || type == 33;
}

// Six spring games a week; a league without its weeks set plays 28.
int32_t spring_training_games(const LEAGUE& league) {
    constexpr int32_t games_per_week = 6, games_without_weeks = 28;
    return league.spring_training_weeks ? games_per_week * league.spring_training_weeks : games_without_weeks;
}

// A draft an association holds for its members is run by its first member league only.
bool association_runs_draft(const WORLD& world, const LEAGUE& league, int32_t draft_association) {
    if (!draft_association || !league.association_id) return false;
    for (const LEAGUE* member : records_of<LEAGUE>(world.leagues))
        if (!member->inactive && member->association_id == league.association_id) return member != &league;
    return false;
}

bool schedule_folder(FOLDER& folder) {
    if (folder.set("$MYCUSTDATA") && folder.enter("schedules")) return true;
    return folder.set("$APP") && folder.enter("schedules");
}

void for_league_teams(const LEAGUE& league, void (*step)(TEAM&)) {
    PTRARRAY teams;
    league.get_teams(teams, true);
    for (TEAM* team : records_of<TEAM>(teams))
        step(*team);
}

CALENDAR_DATE next_year(CALENDAR_DATE date) {
    date.set_year(date.year + 1);
    return date;
}

void start_amateur_draft(WORLD& world, LEAGUE& league) {
    DRAFT& draft = *league.amateur_draft;
    draft.league_id = league.league_id;
    if (!association_runs_draft(world, league, draft.association_id)) {
        draft_order_by_standings(draft);
        draft_build_pick_list(draft, 1);
    }
    league.amateur_draft_held = 1;
    draft.current_pick = 0;
    league.next_draft_type = 0;
    if (draft_build_pool(draft) < 3 * league.count_teams(-1)) league_create_draft_pool(league);
    league_refresh_free_agent_demands(league);
    if (world.owner)
        if (const FOLDER* folder = world.owner->get_folder(DB_FOLDER_LEAGUE_TEXT_NEWS)) {
            const std::string name = "league_" + std::to_string(league.league_id) + "_draft_log.txt";
            if (folder->file_exists(name.c_str())) folder->delete_file(name.c_str());
        }
    league_rank_draft_pool(league);
    for_league_teams(league, [](TEAM& team) { team_evaluate_needs(team, 0); });
}

void start_preseason(WORLD& world, LEAGUE& league) {
    ++league.historical_year;
    league.contracts_rolled_over = 0;
    league_clear_team_season_lists(league);
    league.rosters_expanded = 1;
    league_reset_for_new_season(league);
    league.season_year = world.current_date.year;
    league.league_state = LEAGUE_STATE_PRESEASON;
    league.roster_expand_date = next_year(league.roster_expand_date);
    league.trade_deadline_date = next_year(league.trade_deadline_date);
    league.international_fa_reveal_date = next_year(league.international_fa_reveal_date);
    if (league.draft_date.compare_day(world.current_date) < 0)
        league.draft_date = next_year(league.draft_date);
    league.run_league_evolution();
    FOLDER folder;
    if (schedule_folder(folder)) league.alter_schedule(world, folder, true, false);
    league.create_season_events(world, 0);
    world.run_roster_ai_for_all_teams(1);
    league_set_team_budgets_and_strategy(league);
}

void start_spring_training(WORLD& world, LEAGUE& league) {
    world.delete_all_spring_training_games(league.league_id);
    world.make_fictional_schedule(league.league_id, spring_training_games(league), world.current_date, 1, 1,
                                  1, GT_SPRING, 0, nullptr);
    league.season_year = world.current_date.year;
    league.league_state = LEAGUE_STATE_SPRING_TRAINING;
    league.rosters_expanded = 1;
    PTRARRAY teams;
    league.get_teams(teams, true);
    for (TEAM* team : records_of<TEAM>(teams)) {
        team_clear_game_records(*team);
        team_evaluate_needs(*team, 0);
    }
    if (!league.parent_league_id && !league.feeding_league_id) world.run_scouting(league.league_id, true);
    world.run_roster_ai_for_all_teams(1);
    league.compute_league_values(1);
}

void start_regular_season(WORLD& world, LEAGUE& league) {
    world.delete_spring_training_games(league.league_id);
    league.season_year = world.current_date.year;
    league.rosters_expanded = 0;
    if (league.trade_deadline_date.compare_day(world.current_date) > 0) league.trading_deadline = 0;
    PTRARRAY teams;
    league.get_teams(teams, true);
    for (TEAM* team : records_of<TEAM>(teams)) {
        team_evaluate_needs(*team, 0);
        team->playoff_mark_announced = 0;
    }
    league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    // The record book starts the season from the players' statistics as they stand.
    league.career_record_book.league_id = league.league_id;
    league.career_record_book.rebuild();
    world.run_roster_ai_for_all_teams(1);
    league.compute_league_values(league.rules_spring_training ? 0 : 1);
    if (!league.parent_league_id) league_name_top_prospects(league);
    if (!league.parent_league_id && !league.feeding_league_id) {
        if (!league.rules_spring_training) world.run_scouting(league.league_id, true);
        // "Preseason Predictions" 0 is "Automatic"; "On Demand" leaves the report to the user.
        if (world.settings.preseason_predictions == 0)
            create_league_preseason_prediction_report(league.league_id, 1);
    }
}

// After each step of the season's end, a date the step moved back is reported once.
void check_date(const WORLD& world, const CALENDAR_DATE& before, const char* text) {
    if (!world.current_date.is_after(before) && !world.current_date.is_same_day(before) &&
        !processing_status_set()) {
        QELM_STRING message(text);
        message.append(format_calendar_date(before, 2));
        set_processing_status(true, 0, message.c_str(), 0);
    }
}

void start_offseason(WORLD& world, LEAGUE& league) {
    const CALENDAR_DATE before = world.current_date;
    league.league_state = LEAGUE_STATE_OFFSEASON;
    league.trading_deadline = 0;
    league.awards_announced = 0;
    league_prereset_league(league);
    check_date(world, before, "Date changed, prereset_league ");
    league_process_season_end_personnel(league);
    check_date(world, before, "Date changed, advance_to_next_season ");
    if (league.needs_fictional_schedule) {
        FOLDER folder;
        const bool have_folder = schedule_folder(folder);
        world.make_fictional_schedule(league.league_id, league.rules_schedule_games_per_team,
                                      league.start_date, league.rules_schedule_typical_series,
                                      league.rules_schedule_balanced, league.rules_schedule_inter_league,
                                      GT_REGULAR, 0, have_folder ? &folder : nullptr);
        league.needs_fictional_schedule = 0;
        check_date(world, before, "Date changed, make_fictional_schedule ");
    }
    league.run_league_evolution();
    if (!league.parent_league_id && !league.feeding_league_id) world.run_scouting(league.league_id, true);
    const LEAGUE* parent = world.get_league_by_id(league.parent_league_id);
    if (league.feeding_league_id || (!parent && !league.rules_amateur_draft) ||
        (parent && parent->historical_league && parent->rules_historical_import_rookies &&
         !parent->allow_ghost_players))
        league_create_free_agents(league);
    if (parent || (league.league_level >= 2 && league.league_level <= 6 && !league.rules_financials))
        league_free_minor_league_veterans(league);
    league_update_international_players(league);
    league.compute_league_values(1);
    league_offer_contract_renewals(league, 0);
    check_date(world, before, "Date changed, handle event end ");
}

void start_event(WORLD& world, LEAGUE_EVENT& event, LEAGUE& league) {
    switch (event.type) {
    case EVENT_INAUGURAL_DRAFT:
        if (!association_runs_draft(world, league, league.inaugural_draft->association_id))
            draft_fill_team_order(*league.inaugural_draft);
        break;
    case EVENT_FREE_AGENT_DRAFT:
        if (!association_runs_draft(world, league, league.free_agent_draft->association_id))
            draft_fill_team_order(*league.free_agent_draft);
        break;
    case EVENT_AMATEUR_DRAFT:
        start_amateur_draft(world, league);
        break;
    case EVENT_DRAFT_POOL_ANNOUNCEMENT:
        league.amateur_draft->league_id = league.league_id;
        league.next_draft_type = 0;
        league.show_draft_pool = 1;
        draft_order_by_standings(*league.amateur_draft);
        if (!association_runs_draft(world, league, league.amateur_draft->association_id)) {
            league_create_draft_pool(league);
            league_rank_draft_pool(league);
        }
        break;
    case EVENT_RULE_5_DRAFT:
        if (!association_runs_draft(world, league, league.rule5_draft->association_id))
            rule5_order_by_record(*league.rule5_draft);
        league.rule5_draft->current_pick = 0;
        league.show_draft_pool = 1;
        break;
    case EVENT_PROTECTION_LISTS_DEADLINE: {
        PTRARRAY teams;
        league.get_teams(teams, true);
        bool all_in = true;
        for (TEAM* team : records_of<TEAM>(teams)) {
            if (team->is_task_computer_controlled(TEAM_TASK_DRAFT_AND_PROTECTION, false))
                team_make_protection_list(*team, 1);
            else if (!team->expansion_team && !team_protection_list_done(*team))
                all_in = false;
        }
        if (all_in) event.event_over = 1;
        break;
    }
    case EVENT_EXPANSION_DRAFT: {
        PTRARRAY teams;
        league.get_teams(teams, true);
        for (TEAM* team : records_of<TEAM>(teams))
            if (team->is_task_computer_controlled(TEAM_TASK_DRAFT_AND_PROTECTION, false))
                team_make_protection_list(*team, 1);
        break;
    }
    case EVENT_ROSTER_EXPANSION:
        league_set_up_playoff_rosters(league);
        league.rosters_expanded = 1;
        world.run_roster_ai_for_all_teams(1);
        break;
    case EVENT_PRESEASON_BEGINS:
        start_preseason(world, league);
        break;
    case EVENT_SPRING_TRAINING:
        start_spring_training(world, league);
        break;
    case EVENT_OPENING_DAY:
        start_regular_season(world, league);
        break;
    case EVENT_ALLSTAR_TEAMS:
        league_select_allstar_teams(league, 1);
        league.allstar_date = next_year(league.allstar_date);
        break;
    case EVENT_OFFSEASON_STARTS:
        start_offseason(world, league);
        break;
    case EVENT_FREE_AGENCY_FILINGS:
        league_renew_contracts(league);
        break;
    case EVENT_WINTER_MEETINGS_START:
        league.winter_meetings = 1;
        league_start_winter_meetings(league);
        break;
    case EVENT_INTERNATIONAL_SIGNING:
        league_create_international_free_agents(league);
        break;
    case EVENT_ALLSTAR_VOTING:
        league.start_allstar_voting();
        break;
    case EVENT_HALL_OF_FAME_RESULTS:
        league_induct_hall_of_fame(league);
        break;
    case EVENT_MANAGER_AWARD:
    case EVENT_MVP_AWARD:
    case EVENT_PITCHER_AWARD:
    case EVENT_ROOKIE_AWARD:
    case EVENT_DEFENSE_AWARD:
    case EVENT_OFFENSE_AWARD:
    case EVENT_RELIEVER_AWARD:
    case EVENT_BATTER_OF_THE_MONTH:
    case EVENT_PITCHER_OF_THE_MONTH:
    case EVENT_ROOKIE_OF_THE_MONTH:
    case EVENT_PLAYER_OF_THE_WEEK:
        league_give_award(league, event.type);
        break;
    default:
        break;
    }
}

// The trading deadline: players left on waivers with no claim come off them, cleared.
void pass_trading_deadline(WORLD& world, LEAGUE& league) {
    league.trading_deadline = 1;
    if (!world.owner) return;
    for (PLAYER* player : records_of<PLAYER>(world.owner->players)) {
        const TEAM* team = world.owner->get_team(player->team_id);
        if (!team || team->league_id != league.league_id) continue;
        if (player->is_on_waivers && player->days_on_waivers_left == 0 && player->claimed_team_id == 0) {
            player->is_on_waivers = 0;
            player->waiver_flag = 1; // cleared waivers
        }
    }
}

bool runs_today(const WORLD& world, const LEAGUE_EVENT& event, LEAGUE*& league) {
    if (event.deleted || event.event_over || !event.start_date.is_same_day(world.current_date)) return false;
    league = world.get_league_by_id(event.league_id);
    return league && !league->inactive;
}

} // namespace

void WORLD::run_today_event_actions() {
    const int32_t count = league_events.get_length();
    for (int32_t i = 0; i < count; ++i) {
        auto* event = league_events.get_as<LEAGUE_EVENT>(i);
        LEAGUE* league = nullptr;
        if (!event || !runs_today(*this, *event, league)) continue;
        const bool waits = event_waits_for_human(league->league_id, event->type);
        switch (event->type) {
        case EVENT_INAUGURAL_DRAFT:
            if (!waits && !association_runs_draft(*this, *league, league->inaugural_draft->association_id))
                draft_make_computer_picks(*league->inaugural_draft);
            break;
        case EVENT_FREE_AGENT_DRAFT:
            if (!waits && !association_runs_draft(*this, *league, league->free_agent_draft->association_id))
                draft_make_computer_picks(*league->free_agent_draft);
            break;
        case EVENT_DRAFT_PICK_SIGNING:
            league_sign_draft_picks(*league);
            league_handle_unsigned_draft_picks(*league);
            event->event_over = 1;
            break;
        case EVENT_AMATEUR_DRAFT:
            if (!waits && !association_runs_draft(*this, *league, league->amateur_draft->association_id))
                draft_make_computer_picks(*league->amateur_draft);
            break;
        case EVENT_RULE_5_DRAFT:
            if (!waits && !association_runs_draft(*this, *league, league->rule5_draft->association_id))
                rule5_make_computer_picks(*league->rule5_draft);
            break;
        case EVENT_TRADING_DEADLINE:
            pass_trading_deadline(*this, *league);
            break;
        case EVENT_EXPANSION_DRAFT:
            if (!waits) draft_make_computer_picks(*league->inaugural_draft);
            break;
        case EVENT_ARBITRATION_HEARINGS:
            league_hold_arbitration_hearings(*league);
            break;
        case EVENT_WINTER_MEETINGS_END:
            league->winter_meetings = 0;
            break;
        default:
            break;
        }
    }
}

void WORLD::pre_handle_events() {
    // Events a handler adds today are not visited in this pass.
    const int32_t count = league_events.get_length();
    for (int32_t i = 0; i < count; ++i) {
        auto* event = league_events.get_as<LEAGUE_EVENT>(i);
        LEAGUE* league = nullptr;
        if (!event || !runs_today(*this, *event, league)) continue;
        const int32_t type = event->type;
        if (owner && type >= 0 && type < EVENT_BATTER_OF_THE_MONTH)
            trigger_storyline_event(*owner, event_story_codes[type], league, nullptr, 0);
        start_event(*this, *event, *league);
        if (sends_event_mail(type)) compose_league_event_mail(type, *league);
    }
}
