// The record book's team seasons: every history entry of the league and sub-league with a value
// for the code, best first in one list and worst first in the other, with less-is-better codes
// turned round; seasons without the counted thing are left out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "current_game_fixture.h"
#include "league.h"
#include "team.h"
#include "team_history.h"
#include "team_season_row.h"

namespace {

struct SEASON_WORLD {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 3, 2025)};
    LEAGUE& league = game.add_league(1);
    TEAM clubs[3] = {TEAM("Austin"), TEAM("Boston"), TEAM("Chicago")};

    SEASON_WORLD() {
        for (int32_t i = 0; i < 3; ++i) {
            clubs[i].team_id = i + 1;
            game.lend_team(clubs[i]);
        }
    }
    // A season of a club: wins, losses, ERA, shutouts (saves stand in: code 612), in a league
    // and sub-league.
    void season(int32_t club, int32_t year, int16_t w, int16_t l, double era, int32_t saves,
                int32_t league_id = 1, int32_t sub_league = 0) {
        auto entry = std::make_unique<TEAM_HISTORY>();
        entry->team_id = club;
        entry->year = year;
        entry->league_id = league_id;
        entry->sub_league_id = sub_league;
        entry->standing.w = w;
        entry->standing.l = l;
        entry->pitching.era = era;
        entry->pitching.s = saves;
        clubs[club - 1].history.push_back(std::move(entry));
    }
};

std::string rows_of(PTRARRAY& list) {
    std::string out;
    for (TEAM_SEASON_ROW* row : records_of<TEAM_SEASON_ROW>(list))
        out += (out.empty() ? "" : " ") + std::to_string(row->team_id) + "/" + std::to_string(row->season);
    return out;
}

TEST(TeamSeasonRecords, best_and_worst_lists_by_code_with_less_is_better_codes_turned_round) {
    SEASON_WORLD w;
    w.season(1, 2022, 90, 72, 3.50, 40);
    w.season(1, 2023, 70, 92, 4.80, 0);
    w.season(2, 2022, 100, 62, 3.10, 50);
    w.season(2, 2023, 90, 72, 4.10, 38);
    w.season(3, 2023, 95, 67, 2.90, 44, 2);    // another league
    w.season(3, 2024, 99, 63, 2.80, 45, 1, 1); // another sub-league
    struct CASE {
        int32_t code;
        const char* best;
        const char* worst;
    } cases[] = {
        // Equal wins keep the clubs' order: Austin 2022 before Boston 2023 in both lists.
        {401, "2/2022 1/2022 2/2023 1/2023", "1/2023 1/2022 2/2023 2/2022"},
        {402, "2/2022 1/2022 2/2023 1/2023", "1/2023 1/2022 2/2023 2/2022"},
        {601, "2/2022 1/2022 2/2023 1/2023", "1/2023 2/2023 1/2022 2/2022"},
        // No saves in Austin's 2023: that season is in neither list.
        {612, "2/2022 1/2022 2/2023", "2/2023 1/2022 2/2022"},
        {999, "", ""},
    };
    for (const CASE& c : cases) {
        PTRARRAY best(8, 8, free_team_season_row), worst;
        w.league.build_team_season_records(&best, &worst, c.code, 0);
        EXPECT_EQ(rows_of(best), c.best) << c.code;
        EXPECT_EQ(rows_of(worst), c.worst) << c.code;
        worst.forget_items();
    }
}

TEST(TeamSeasonRecords, a_deleted_club_has_no_seasons) {
    SEASON_WORLD w;
    w.season(1, 2022, 90, 72, 3.50, 40);
    w.season(2, 2022, 80, 82, 3.90, 30);
    w.clubs[0].deleted = 1;
    PTRARRAY best(8, 8, free_team_season_row), worst;
    w.league.build_team_season_records(&best, &worst, 401, 0);
    EXPECT_EQ(rows_of(best), "2/2022");
    worst.forget_items();
}

TEST(TeamRank, tied_only_with_the_team_above) {
    zb_test::CURRENT_GAME game;
    LEAGUE& league = game.add_league(1);
    TEAM clubs[2] = {TEAM("Austin"), TEAM("Boston")};
    league.sub_leagues.resize(1);
    league.sub_leagues[0].divisions.resize(1);
    league.sub_leagues[0].divisions[0].team_ids = {1, 2};
    for (int32_t i = 0; i < 2; ++i) {
        clubs[i].team_id = i + 1;
        clubs[i].league_id = 1;
        game.lend_team(clubs[i]);
    }
    // Every club is equally strong until the roster code measures them, so the names decide,
    // Z to A: Boston shares its place with Austin but is not tied; Austin is.
    bool tied = true;
    EXPECT_EQ(league.get_team_rank(2, 0, 0, &tied), 1);
    EXPECT_FALSE(tied);
    EXPECT_EQ(league.get_team_rank(1, 0, 0, &tied), 1);
    EXPECT_TRUE(tied);
    EXPECT_EQ(league.get_team_rank(9, 0, 0, &tied), 0);
    EXPECT_FALSE(tied);
}

} // namespace
