#pragma once
// A bare game for the schedule tests: a database current while it lives, its world, and one
// league of a given structure whose clubs are numbered in division order. Within a division the
// clubs' names can run against their ids, which is what tells a file numbered by id from one
// numbered by name.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "database.h"
#include "schedule_league.h"
#include "scheduled_game.h"
#include "team.h"
#include "trace_log.h"
#include "world.h"

namespace schedule_test {

class BARE_GAME {
public:
    DATABASE database{"schedule_test"};
    SCHEDULE_LEAGUE league;

    // sub_leagues x divisions x teams clubs; names "<letter of division><letter>" running
    // backwards in the division when `names_against_ids`.
    BARE_GAME(int32_t sub_leagues, int32_t divisions, int32_t teams, bool names_against_ids = false,
              int32_t league_id = 1)
        : previous(current_database) {
        current_database = &database;
        database.world = new WORLD(&database);
        world().current_date = CALENDAR_DATE(1, 3, 2015);
        league.league_id = league_id;
        league.name.assign("Test League");
        league.start_date = league.preferred_start_date = CALENDAR_DATE(6, 4, 2015);
        league.rules_schedule_games_per_team = 162;
        league.rules_schedule_typical_series = 3;
        league.rules_schedule_balanced = 1;
        int32_t id = 0;
        for (int32_t s = 0; s < sub_leagues; ++s) {
            SCHEDULE_SUB_LEAGUE& sub = league.sub_leagues.emplace_back();
            for (int32_t d = 0; d < divisions; ++d) {
                SCHEDULE_DIVISION& division = sub.divisions.emplace_back();
                for (int32_t t = 0; t < teams; ++t) {
                    std::string name(1, char('A' + s * divisions + d));
                    name += char(names_against_ids ? 'Z' - t : 'A' + t);
                    auto* team = new TEAM(name.c_str());
                    team->team_id = ++id;
                    team->league_id = league_id;
                    team->sub_league_id = s;
                    database.teams.add(team);
                    division.team_ids.push_back(id);
                }
            }
        }
    }
    ~BARE_GAME() { current_database = previous; }
    BARE_GAME(const BARE_GAME&) = delete;
    BARE_GAME& operator=(const BARE_GAME&) = delete;

    WORLD& world() { return *database.world; }

    // The live games of the league of one type.
    std::vector<SCHEDULED_GAME*> games(int16_t type = GT_REGULAR) {
        std::vector<SCHEDULED_GAME*> found;
        for (int32_t i = 0; i < world().schedule.length; ++i) {
            SCHEDULED_GAME* game = world().schedule.get_as<SCHEDULED_GAME>(i);
            if (game && !game->deleted && game->league_id == league.league_id && game->game_type == type)
                found.push_back(game);
        }
        return found;
    }

    SCHEDULED_GAME* add_game(int32_t home, int32_t away, const CALENDAR_DATE& date,
                             int16_t type = GT_REGULAR) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league.league_id;
        game->home_team = home;
        game->away_team = away;
        game->game_type = type;
        game->set_date(date);
        game->time = 1905;
        world().add_scheduled_game(game);
        return game;
    }

private:
    DATABASE* previous;
};

// Counts the error boxes shown while it lives and keeps them off standard error.
class SILENT_BOXES {
public:
    int32_t shown = 0;
    std::string last_text;
    SILENT_BOXES() {
        current() = this;
        set_system_box_handler([](SYSTEM_BOX_KIND, const char*, const char* text) {
            ++current()->shown;
            current()->last_text = text ? text : "";
        });
    }
    ~SILENT_BOXES() {
        set_system_box_handler(nullptr);
        current() = nullptr;
    }
    SILENT_BOXES(const SILENT_BOXES&) = delete;
    SILENT_BOXES& operator=(const SILENT_BOXES&) = delete;

private:
    static SILENT_BOXES*& current() {
        static SILENT_BOXES* box = nullptr;
        return box;
    }
};

// Per club: games, home games, and games on each date (to find a club twice on one date).
struct CLUB_COUNTS {
    int32_t games = 0;
    int32_t home = 0;
    std::map<int64_t, int32_t> per_day;
};

inline std::map<int32_t, CLUB_COUNTS> count_clubs(const std::vector<SCHEDULED_GAME*>& games) {
    std::map<int32_t, CLUB_COUNTS> clubs;
    for (const SCHEDULED_GAME* game : games) {
        int64_t day = 0;
        game->get_date().day_number(day);
        for (int32_t id : {game->home_team, game->away_team}) {
            CLUB_COUNTS& c = clubs[id];
            ++c.games;
            ++c.per_day[day];
        }
        ++clubs[game->home_team].home;
    }
    return clubs;
}

} // namespace schedule_test
