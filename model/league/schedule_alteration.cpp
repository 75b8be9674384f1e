// A new season's schedule from last season's (alter_schedule) and the small helpers that work on
// a league's games in the world's list.
#include <string>
#include <utility>
#include <vector>

#include "database.h"
#include "random.h"
#include "schedule_league.h"
#include "scheduled_game.h"
#include "team.h"
#include "trace_log.h"
#include "world.h"

namespace {

constexpr const char* schedule_label = "Schedule";

bool league_game(const SCHEDULED_GAME* game, int32_t league_id) {
    return game && !game->deleted && game->league_id == league_id;
}

void put_postponed_games_back(WORLD& world, int32_t league_id) {
    for (int32_t i = 0; i < world.rescheduled_games.length; ++i) {
        const auto* note = world.rescheduled_games.get_as<RESCHEDULED_GAME>(i);
        if (!note || note->league_id != league_id) continue;
        if (auto* game = world.schedule.get_as<SCHEDULED_GAME>(note->game_id - 1)) {
            game->day = uint8_t(note->day);
            game->month = uint8_t(note->month);
            game->year = note->year;
        }
    }
    world.delete_rescheduled_notes(league_id);
}

} // namespace

CALENDAR_DATE SCHEDULE_LEAGUE::get_regular_season_end_date(const WORLD& world) const {
    CALENDAR_DATE end = start_date;
    for (int32_t i = 0; i < world.schedule.length; ++i) {
        const SCHEDULED_GAME* game = world.schedule.get_as<SCHEDULED_GAME>(i);
        if (!league_game(game, league_id) || game->game_type != GT_REGULAR) continue;
        CALENDAR_DATE date;
        date.set_date(game->day, game->month, game->year);
        if (date.is_after(end)) end = date;
    }
    return end;
}

void SCHEDULE_LEAGUE::rewind_schedule(WORLD& world, bool playoffs_only) const {
    if (playoffs_only) {
        for (int32_t i = 0; i < world.schedule.length; ++i) {
            SCHEDULED_GAME* game = world.schedule.get_as<SCHEDULED_GAME>(i);
            if (league_game(game, league_id) && game->game_type == GT_PLAYOFF) game->deleted = 1;
        }
        return;
    }
    world.delete_league_games(league_id, 1);
    for (int32_t i = 0; i < world.schedule.length; ++i) {
        SCHEDULED_GAME* game = world.schedule.get_as<SCHEDULED_GAME>(i);
        if (league_game(game, league_id) && game->game_type == GT_REGULAR) game->clear_result();
    }
    put_postponed_games_back(world, league_id);
}

void SCHEDULE_LEAGUE::alter_schedule(WORLD& world, const FOLDER& schedule_folder, bool loading_allowed,
                                     bool skip_historical_test) {
    auto generate = [&] {
        world.make_fictional_schedule(*this, rules_schedule_games_per_team, start_date,
                                      rules_schedule_typical_series, rules_schedule_balanced,
                                      rules_schedule_inter_league, GT_REGULAR, 0, &schedule_folder);
    };
    const std::string head = "League = " + std::string(name.c_str());
    if (!skip_historical_test && historical_league && season_year < 1901) {
        generate();
        return;
    }
    trace_log(
        (head +
         (loading_allowed
              ? " - alter_schedule() has been called, loading schedule from file is ALLOWED, start_date = "
              : " - alter_schedule() has been called, loading schedule from file is NOT allowed, start_date "
                "= ") +
         start_date.format(8))
            .c_str(),
        schedule_label);
    if (loading_allowed) {
        const bool regular_options = historical_league && season_year == 1901;
        if (load_default_schedule(world, schedule_folder, !regular_options)) {
            trace_log((head +
                       " - alter_schedule() called load_default_schedule() which loaded an alternative "
                       "schedule file. Teams of each division will NOT be mixed randomly.")
                          .c_str(),
                      schedule_label);
            return;
        }
    }
    if (schedule_alteration_pending) {
        schedule_alteration_pending = 0;
        generate();
        return;
    }
    trace_log((head + " - alter_schedule() could not load default schedule (load_default_schedule() returned "
                      "FALSE). Teams of each division have been mixed randomly now.")
                  .c_str(),
              schedule_label);

    // Each division's teams take one another's places at random.
    std::vector<std::pair<int32_t, int32_t>> shuffle_map;
    for (const SCHEDULE_SUB_LEAGUE& sub : sub_leagues)
        for (const SCHEDULE_DIVISION& division : sub.divisions) {
            std::vector<int32_t> candidates;
            for (int32_t id : division.team_ids)
                if (current_database && current_database->get_team(id)) candidates.push_back(id);
            for (int32_t id : division.team_ids) {
                const int32_t n = int32_t(candidates.size());
                if (n == 0) break;
                int32_t k = int32_t(double(qelm_rand()) / QELM_RAND_MAX * n) + 1;
                if (k > n) k = n;
                shuffle_map.emplace_back(id, candidates[size_t(k - 1)]);
                candidates.erase(candidates.begin() + (k - 1));
            }
        }
    auto new_id = [&shuffle_map](int32_t old_id) {
        for (const auto& [from, to] : shuffle_map)
            if (from == old_id) return to;
        return 0;
    };
    bool have_earliest = false;
    CALENDAR_DATE earliest;
    for (int32_t i = 0; i < world.schedule.length; ++i) {
        const SCHEDULED_GAME* game = world.schedule.get_as<SCHEDULED_GAME>(i);
        if (!league_game(game, league_id) || game->game_type != GT_REGULAR) continue;
        CALENDAR_DATE date;
        date.set_date(game->day, game->month, game->year);
        if (!have_earliest || date.is_before(earliest)) earliest = date;
        have_earliest = true;
    }
    for (int32_t i = 0; i < world.schedule.length; ++i) {
        SCHEDULED_GAME* game = world.schedule.get_as<SCHEDULED_GAME>(i);
        if (!league_game(game, league_id) || game->game_type != GT_REGULAR) continue;
        game->home_team = new_id(game->home_team);
        game->away_team = new_id(game->away_team);
        game->recap.assign(nullptr);
        if (game->home_team == 0 || game->away_team == 0) game->deleted = 1;
        CALENDAR_DATE date;
        date.set_date(game->day, game->month, game->year);
        CALENDAR_DATE moved = start_date;
        moved.add_days(date.days_since(earliest));
        game->set_date(moved);
    }
    put_postponed_games_back(world, league_id);
}
