#pragma once
// A league of one or two sub-leagues whose divisions hold clubs with given records, for the
// standings, tie-breaker and playoff-field tests; games between two clubs can be added as
// played regular-season games, so that season series decide ties.
#include <memory>
#include <string>
#include <vector>

#include "current_game_fixture.h"
#include "league.h"
#include "league_event.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace zb_test {

struct CLUB_RECORD {
    int16_t w, l;
};

class STANDINGS_GAME {
public:
    CURRENT_GAME game{CALENDAR_DATE(1, 10, 2015)};
    LEAGUE& league = game.add_league(1);
    std::vector<std::unique_ptr<TEAM>> clubs;

    // Each division lists its clubs' records; clubs are numbered from 1 in that order and
    // named "Club <id>".
    TEAM& add_division(int32_t sub_league, const std::vector<CLUB_RECORD>& records) {
        while (int32_t(league.sub_leagues.size()) <= sub_league) {
            league.sub_leagues.emplace_back();
            league.sub_leagues.back().sub_league_id = int32_t(league.sub_leagues.size()) - 1;
        }
        DIVISION& division = league.sub_leagues[size_t(sub_league)].divisions.emplace_back();
        TEAM* first = nullptr;
        for (const CLUB_RECORD& record : records) {
            const int32_t id = int32_t(clubs.size()) + 1;
            const std::string name = "Club " + std::to_string(100 + id);
            auto club = std::make_unique<TEAM>(name.c_str(), name.c_str());
            club->team_id = id;
            club->league_id = league.league_id;
            club->sub_league_id = sub_league;
            club->record.w = record.w;
            club->record.l = record.l;
            club->record.g = int16_t(record.w + record.l);
            club->record.pct = club->record.g ? double(record.w) / club->record.g : 0.0;
            division.team_ids.push_back(id);
            game.lend_team(*club);
            if (!first) first = club.get();
            clubs.push_back(std::move(club));
        }
        return *first;
    }
    TEAM& club(int32_t id) { return *clubs.at(size_t(id) - 1); }

    // `wins` played games won by `winner` against `loser`, at the winner's park, dated in the
    // season before today.
    void add_results(int32_t winner, int32_t loser, int32_t wins, int16_t game_type = GT_REGULAR) {
        for (int32_t i = 0; i < wins; ++i) {
            auto* played = new SCHEDULED_GAME;
            played->league_id = league.league_id;
            played->home_team = winner;
            played->away_team = loser;
            played->game_type = game_type;
            played->set_date(CALENDAR_DATE(1 + i % 28, 6, 2015));
            played->played = 1;
            played->runs[1] = 5;
            played->runs[0] = 3;
            game.world().add_scheduled_game(played);
        }
    }
    // The games of the world not yet played, as "away@home time type".
    std::vector<std::string> unplayed_games() {
        std::vector<std::string> out;
        for (const SCHEDULED_GAME* scheduled : records_of<SCHEDULED_GAME>(game.world().schedule))
            if (scheduled && !scheduled->deleted && !scheduled->played)
                out.push_back(std::to_string(scheduled->away_team) + "@" +
                              std::to_string(scheduled->home_team) + " " + std::to_string(scheduled->time) +
                              " " + std::to_string(scheduled->game_type));
        return out;
    }
};

} // namespace zb_test
