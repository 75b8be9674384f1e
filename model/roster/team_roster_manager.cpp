// The computer's roster manager of one club and, through its affiliates, of its organisation: the
// passes run in a fixed order, line-ups and the pitching staff are redone when the roster
// changed, and a human-run club is mailed what the computer did with his players.
#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "league.h"
#include "league_event.h"
#include "player.h"
#include "standin_transaction_news.h"
#include "team.h"
#include "team_tasks.h"
#include "world.h"

namespace {

constexpr int32_t EVALUATE_AT_MOST = 101;
constexpr int32_t MONDAY = 2;
constexpr int32_t MINOR_SYSTEM_LIST_SIZE = 500;

bool event_today(int32_t type, int32_t league_id) {
    const WORLD* world = game_world();
    return world && world->is_event_today(type, league_id, true);
}

// Some non-zero id of one list is missing from the other.
bool lists_differ(const int32_t* before, const int32_t* after) {
    for (int32_t i = 0; i < TEAM_ID_SLOTS; ++i) {
        bool found_after = before[i] <= 0, found_before = after[i] <= 0;
        for (int32_t j = 0; j < TEAM_ID_SLOTS && !(found_after && found_before); ++j) {
            if (!found_after && after[j] == before[i]) found_after = true;
            if (!found_before && before[j] == after[i]) found_before = true;
        }
        if (!found_after || !found_before) return true;
    }
    return false;
}

bool has_texts(const TEAM& team) {
    return team.players_lost_text.length() > 0 || team.players_received_text.length() > 0;
}

// The regular season begins today in the team's league or an affiliate's.
bool season_opens_in_organization(const TEAM& team) {
    if (event_today(EVENT_OPENING_DAY, team.league_id)) return true;
    for (int32_t slot : team.affiliate_ids)
        if (const TEAM* affiliate = slot > 0 ? database_find_team(slot) : nullptr;
            affiliate && event_today(EVENT_OPENING_DAY, affiliate->league_id))
            return true;
    return false;
}

} // namespace

bool TEAM::is_not_idle_in_playoffs() const {
    const LEAGUE* league = database_find_league(league_id);
    if (parent_team_id != 0 || !league || league->league_state != LEAGUE_STATE_PLAYOFFS) return true;
    for (const PLAYOFF_SERIES& series : league->playoff_series)
        if (series.involves(team_id) && series.round == league->round)
            return !(series.played > 0 && series.finished);
    return true;
}

void TEAM::evaluate_players(int32_t coach_id, const PTRARRAY* list, bool at_most_101) {
    PTRARRAY own;
    if (!list) {
        build_organization_player_list(own, false);
        list = &own;
    }
    const DATABASE* database = game_database();
    const COACH* coach = database && coach_id > 0 ? database->get_coach(coach_id) : nullptr;
    const TEAM* parent = get_parent_team();
    const bool human_view = human_team || (parent && parent->human_team);
    for (int32_t i = 0; i < list->get_length(); ++i) {
        if (at_most_101 && i >= EVALUATE_AT_MOST) break;
        if (PLAYER* player = list->get_as<PLAYER>(i))
            player->compute_ratings_summary(coach, &player->staff_values(), human_view, false);
    }
}

void TEAM::evaluate_active_roster() {
    PTRARRAY list;
    build_active_roster_list(list, false);
    evaluate_players(manager, &list, false);
}

bool TEAM::organization_has_new_signing() const {
    PTRARRAY list;
    build_organization_player_list(list, false);
    for (int32_t i = 0; i < list.get_length(); ++i)
        if (const PLAYER* player = list.get_as<PLAYER>(i); player && player->just_signed) return true;
    return false;
}

void TEAM::manage_roster(int32_t mode, bool light_run, bool force_roster_pass) {
    if ((prevent_any_moves && !team_user_requested_run) || deleted) return;
    auto computer = [&](int32_t task) { return mode == 0 || is_task_computer_controlled(task, false); };
    // 2. Snapshot.
    for (int32_t slot : affiliate_ids)
        if (TEAM* affiliate = slot > 0 ? database_find_team(slot) : nullptr)
            std::copy(std::begin(affiliate->active_roster), std::end(affiliate->active_roster),
                      affiliate->active_roster_copy);
    if (parent_team_id == 0) {
        std::copy(std::begin(active_roster), std::end(active_roster), active_roster_copy);
        evaluate_players(general_manager, nullptr, false);
    }
    // 3. Roster pass.
    LEAGUE* league = database_find_league(league_id);
    if (league && (computer(TEAM_TASK_ACTIVE_ROSTER_MOVES) ||
                   (parent_team_id != 0 && is_task_computer_controlled(TEAM_TASK_LINEUPS, false) &&
                    league->rules_active_roster_limit == 0))) {
        if (!allstar_team) handle_injured_players(nullptr);
        const bool reason = !light_run || organization_has_new_signing() ||
                            season_opens_in_organization(*this) || event_today(EVENT_RULE_5_DRAFT, league_id);
        if ((is_not_idle_in_playoffs() || force_roster_pass) && reason)
            rebuild_active_roster(mode == 0);
        else if (league->league_state == LEAGUE_STATE_PLAYOFFS &&
                 count_playoff_roster() < league->rules_active_roster_limit)
            select_playoff_roster(true);
    }
    // 4. Upkeep.
    drop_flagged_players();
    ensure_major_contracts();
    // 5. Did the roster change?
    bool changed;
    const WORLD* world = game_world();
    if (league &&
        ((parent_team_id == 0 && !light_run) ||
         (world && world->current_date.day_of_week() == MONDAY &&
          league->league_state != LEAGUE_STATE_PRESEASON && league->league_state != LEAGUE_STATE_OFFSEASON) ||
         league->historical_transactions))
        changed = true;
    else
        changed = lists_differ(active_roster_copy, active_roster);
    // 6. Minor leagues.
    if (computer(TEAM_TASK_MINOR_MOVES) || is_task_computer_controlled(TEAM_TASK_MINOR_LINEUPS, false)) {
        if (human_team && computer(TEAM_TASK_MINOR_MOVES)) {
            manage_minor_league_system(mode);
        } else {
            for (int32_t slot : affiliate_ids)
                if (TEAM* affiliate = slot > 0 ? database_find_team(slot) : nullptr)
                    affiliate->manage_roster(1, false, false);
        }
    }
    // 7. The active roster through the manager's eyes.
    evaluate_active_roster();
    // 8-9. Line-ups and the pitching staff.
    const TEAM* parent = get_parent_team();
    auto redo = [&](int32_t task) {
        const bool by_computer = is_task_computer_controlled(task, false);
        return (changed || ((by_computer || mode == 0) && human_team) ||
                (by_computer && parent && parent->human_team)) &&
               (mode == 0 || by_computer);
    };
    if (redo(TEAM_TASK_LINEUPS))
        for (int32_t type = 0; type < 4; ++type)
            auto_set_lineups(type, manager);
    if (redo(TEAM_TASK_PITCHING_STAFF)) set_pitching_staff(manager);
    // 10-11.
    if (computer(TEAM_TASK_ACTIVE_ROSTER_MOVES)) set_running_instructions();
    choose_starting_pitcher(-1);
    // 12. Mail.
    for (int32_t slot : affiliate_ids)
        if (TEAM* affiliate = slot > 0 ? database_find_team(slot) : nullptr;
            affiliate && affiliate->human_team && has_texts(*affiliate))
            send_player_transaction_news(*affiliate);
    if (human_id != 0) {
        const DATABASE* database = game_database();
        const HUMAN_MANAGER* human = database ? database->get_human_manager(human_id) : nullptr;
        const TEAM* job = human ? database_find_team(human->team_id) : nullptr;
        const bool saw_them =
            human && !(job && job->parent_team_id > 0) && (human->job_role == 1 || human->job_role == 2);
        if (!saw_them && has_texts(*this)) send_player_transaction_news(*this);
        players_lost_text.assign("");
        players_received_text.assign("");
    }
}

void TEAM::manage_minor_league_system(int32_t mode) {
    PTRARRAY list(MINOR_SYSTEM_LIST_SIZE, MINOR_SYSTEM_LIST_SIZE);
    for (int32_t slot : affiliate_ids)
        if (const TEAM* affiliate = slot > 0 ? database_find_team(slot) : nullptr) {
            PTRARRAY roster_players;
            affiliate->build_roster_list(roster_players);
            for (int32_t i = 0; i < roster_players.get_length(); ++i)
                list.add(roster_players.get(i));
        }
    evaluate_players(general_manager, &list, false);
    assign_organization_levels(list, true);
    for (int32_t slot : affiliate_ids)
        if (TEAM* affiliate = slot > 0 ? database_find_team(slot) : nullptr)
            affiliate->manage_roster(mode, false, false);
}

void LEAGUE::run_roster_ai_for_all_teams(int32_t mode) {
    PTRARRAY teams;
    get_teams(teams, true);
    for (int32_t i = 0; i < teams.get_length(); ++i)
        if (TEAM* team = teams.get_as<TEAM>(i)) team->manage_roster(mode, false, false);
}

void WORLD::run_roster_ai_for_all_teams(int32_t mode) {
    const DATABASE* database = game_database();
    if (!database) return;
    const int32_t count = database->teams.get_length();
    for (int32_t i = 0; i < count; ++i)
        if (TEAM* team = database->teams.get_as<TEAM>(i); team && !team->deleted)
            team->manage_roster(mode, false, true);
}
