// A coach's day: ageing, the weekly development with his reputation and job values, moves of
// his preferred job, his quick-scout allowance, the scouting assignments of a human's staff, the
// scouting director's reports on the next opponent, and the offers he holds.
#include <algorithm>
#include <string>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "develop_person.h"
#include "player.h"
#include "random.h"
#include "scheduled_game.h"
#include "scouting_report.h"
#include "standin_coach_development.h"
#include "standin_coach_mail.h"
#include "standin_scouting_operations.h"
#include "team.h"
#include "world.h"

namespace {

// Seniority moves of the preferred job; the first that fires ends the checks.
void consider_career_move(COACH& c) {
    const int32_t position = c.position;
    if ((position == COACH_TYPE_SCOUTING_DIRECTOR || position == COACH_TYPE_SCOUT) && c.reputation >= 140 &&
        c.experience >= 5) {
        if (random_1_to_n(500) == 1) c.position = COACH_TYPE_GENERAL_MANAGER;
        return;
    }
    if (position == COACH_TYPE_BENCH_COACH && c.reputation >= 120 && c.experience >= 5) {
        if (random_1_to_n(250) == 1) c.position = COACH_TYPE_MANAGER;
        return;
    }
    if ((position == COACH_TYPE_PITCHING_COACH || position == COACH_TYPE_HITTING_COACH) &&
        c.management_style != 0 && c.reputation >= 140 && c.manager_value >= 125 && c.experience >= 5) {
        if (random_1_to_n(250) == 1) c.position = COACH_TYPE_BENCH_COACH;
    }
}

// The team that keeps his assignments: one that exists and a human runs.
TEAM* human_team_of(const COACH& c) {
    TEAM* team = database_find_team(c.team_id);
    return team && team->human_team ? team : nullptr;
}

void send_opponent_report(COACH& c, const TEAM& team, WORLD& world) {
    const SERIES_START series = world.find_new_series(team.team_id);
    if (series.home_team == 0 || !c.opponent_reports_allowed) return;
    CALENDAR_DATE yesterday = world.current_date;
    yesterday.subtract_days(1);
    PTRARRAY games;
    world.get_games_on_date(games, c.league_id, yesterday);
    for (int32_t i = 0; i < games.get_length(); ++i) {
        const auto* game = games.get_as<SCHEDULED_GAME>(i);
        if (game && game->home_team == series.home_team && game->away_team == series.away_team) return;
    }
    compose_opponent_report_mail(&c, series);
}

// A finished assignment on a player: his report renewed or made, and the mail that brings it.
void finish_player_scouting(COACH& c, int32_t player_id) {
    DATABASE* db = game_database();
    if (!db) return;
    SCOUTING_REPORT* report = db->find_scouting_report(player_id, c.id);
    if (report) {
        refresh_scouting_report(*report);
    } else {
        auto made = std::make_unique<SCOUTING_REPORT>();
        made->player_id = player_id;
        made->scout_id = c.id;
        if (db->add_scouting_report(made.get())) {
            report = made.release();
            generate_scouting_report(*report);
        }
    }
    compose_scouting_report_mail(db->get_player(player_id), &c, report);
}

void take_task(COACH_TASK& into, const COACH_TASK& from, int32_t days) {
    into.type = from.type;
    into.data = from.data;
    into.screen_flag = from.screen_flag;
    into.days_left = days;
    into.busy = 1;
}

} // namespace

void COACH::daily_update() {
    update_age();
    WORLD* world = game_world();
    const bool coaching = world && world->settings.use_coaches;
    const bool scouting = world && world->use_scouts;
    // The weekday of his weekly block is fixed by his seed; a negative sum never matches.
    if ((coaching || scouting) && (int64_t(world->current_date.day) + random_seed_1) % 7 == 1) {
        DEVELOP_PERSON context(*this);
        develop_coach(context);
        update_reputation();
        update_values();
        consider_career_move(*this);
    }
    quick_left = int16_t(scout_value < 50 ? 0 : (scout_value - 100) / 25 + 5);

    TEAM* team = human_team_of(*this);
    if (!team) {
        current_task.busy = 0;
        clear_tasks();
    }
    if (current_task.busy && current_task.data == 0 && current_task.type != TASK_NEXT_OPPONENT) {
        current_task.busy = 0;
        current_task.days_left = 0;
    }
    if (!current_task.busy) start_next_task();

    if (scouting && send_opponent_reports && team && team->get_scouting_director() == id)
        send_opponent_report(*this, *team, *world);

    if (current_task.busy && scouting) {
        --current_task.days_left;
        count_down_queued_task();
        if (current_task.days_left <= 0) {
            // A repeated queue keeps its finished work for the next round.
            if (!repeat_task_queue)
                std::erase_if(task_queue, [this](const auto& task) {
                    return task->type == current_task.type && task->data == current_task.data;
                });
            current_task.busy = 0;
            current_task.days_left = 0;
            if (current_task.type == TASK_SCOUT_PLAYER) finish_player_scouting(*this, current_task.data);
            start_next_task();
        }
    }
    process_contract_offers();
}

void COACH::start_next_task() {
    if (!database_find_team(team_id)) return;
    int32_t next = task_cursor;
    for (int32_t i = int32_t(task_queue.size()) - 1; i >= 0; --i) {
        COACH_TASK& task = *task_queue[size_t(i)];
        if (task.type == current_task.type && task.data == current_task.data) {
            task.days_left = get_scouting_task_days(id, task.type, task.data);
            next = i + 1;
            break;
        }
    }
    if (next >= 0 && next < int32_t(task_queue.size())) {
        task_cursor = int16_t(next);
        const COACH_TASK& task = *task_queue[size_t(next)];
        take_task(current_task, task, std::max(task.days_left, 1));
    } else if (repeat_task_queue && !task_queue.empty()) {
        for (auto& task : task_queue)
            task->days_left = get_scouting_task_days(id, task->type, task->data);
        task_cursor = 0;
        take_task(current_task, *task_queue.front(), task_queue.front()->days_left);
    } else if (standing_task.type > 0) {
        take_task(current_task, standing_task,
                  get_scouting_task_days(id, standing_task.type, standing_task.data));
        task_cursor = 0;
    } else {
        current_task.busy = 0;
        current_task.days_left = 0;
    }
    if (current_task.busy && current_task.data == 0 && current_task.type != TASK_NEXT_OPPONENT) {
        current_task.busy = 0;
        current_task.days_left = 0;
    }
}

void COACH::count_down_queued_task() {
    for (auto& task : task_queue)
        if (task->type == current_task.type && task->data == current_task.data && task->days_left > 0)
            --task->days_left;
}

void COACH::queue_player_scouting(int32_t player_id) {
    const bool queued = std::any_of(task_queue.begin(), task_queue.end(), [player_id](const auto& task) {
        return task->type == TASK_SCOUT_PLAYER && task->data == player_id;
    });
    if (queued ||
        (current_task.busy && current_task.type == TASK_SCOUT_PLAYER && current_task.data == player_id))
        return;
    auto task = std::make_unique<COACH_TASK>();
    task->type = TASK_SCOUT_PLAYER;
    task->data = player_id;
    task->screen_flag = 1;
    task->days_left = get_scouting_task_days(id, TASK_SCOUT_PLAYER, player_id);
    if (!current_task.busy) take_task(current_task, *task, task->days_left);
    task_queue.push_back(std::move(task));
}

COACH_TASK* COACH::queue_own_team_scouting() {
    auto task = std::make_unique<COACH_TASK>();
    task->type = TASK_SCOUT_TEAM;
    task->data = team_id;
    task->days_left = get_scouting_task_days(id, TASK_SCOUT_TEAM, team_id);
    task_queue.push_back(std::move(task));
    return task_queue.back().get();
}

QELM_STRING COACH::get_task_text() const {
    QELM_STRING text(" ");
    if (!current_task.busy) return text;
    DATABASE* db = game_database();
    const int32_t subject = current_task.data;
    const std::string name = get_name(false);
    const std::string days = ", it'll take him " + std::to_string(current_task.days_left) + " more day(s).";
    auto team_name = [&] { return std::string(db ? db->get_team_name(subject, true).c_str() : ""); };
    auto league_abbr = [&] { return std::string(db ? db->get_league_abbreviation(subject).c_str() : ""); };
    std::string line;
    switch (current_task.type) {
    case TASK_SCOUT_PLAYER:
    case TASK_QUICK_SCOUT_PLAYER:
        line = name + " is busy scouting Player " + (db ? db->get_player_name(subject, true).c_str() : "") +
               days;
        break;
    case TASK_SCOUT_TEAM:
    case TASK_QUICK_SCOUT_TEAM:
        line = name + " is busy scouting the " + team_name() + days;
        break;
    case TASK_SCOUT_ORGANIZATION:
    case TASK_QUICK_SCOUT_ORGANIZATION:
        line = name + " is busy scouting the " + team_name() + " organization" + days;
        break;
    case TASK_SCOUT_LEAGUE:
    case TASK_QUICK_SCOUT_LEAGUE:
        line = name + " is busy scouting the " + league_abbr() + days;
        break;
    case TASK_SCOUT_DRAFT_CLASS:
        // Joined as the screens show it: two blanks follow the draft pool's comma.
        line = name + " is busy scouting the " + league_abbr() + " draft pool, " + days.substr(1);
        break;
    case TASK_SCOUT_NATION: {
        WORLD* world = game_world();
        line = name + " is busy scouting " + (world ? world->get_nation_name(subject).c_str() : "") + ".";
        break;
    }
    case TASK_NEXT_OPPONENT:
        line = name + " is busy scouting next opponent.";
        break;
    default:
        return text;
    }
    text.assign(line.c_str());
    return text;
}
