#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "current_game_fixture.h"
#include "database_records.h"
#include "league.h"
#include "team.h"

namespace {

struct SEASON {
    int32_t year;
    int32_t league;
    const char* name;
    const char* nickname;
    bool playoffs;
    bool title;
};

struct TeamHistoryQueries : ::testing::Test {
    zb_test::CURRENT_GAME game;
    TEAM team{"Springfield", "SPR", "Owls"};

    void SetUp() override {
        team.team_id = 7;
        team.league_id = 100;
        team.sub_league_id = 1;
        LEAGUE& league = game.add_league(100);
        league.season_year = 2024;
        league.history_years = {2015, 2016};
        game.lend_team(team);
    }

    TEAM_HISTORY& add(const SEASON& s) {
        auto entry = std::make_unique<TEAM_HISTORY>();
        entry->year = s.year;
        entry->league_id = s.league;
        entry->name = s.name;
        entry->nickname = s.nickname;
        entry->made_playoffs = s.playoffs;
        entry->won_playoffs = s.title;
        team.history.push_back(std::move(entry));
        return *team.history.back();
    }
};

TEST_F(TeamHistoryQueries, former_names_list_each_old_name_once) {
    add({2018, 100, "Old Town", "Mules", false, false});
    add({2019, 100, "Old Town", "Mules", false, false});
    add({2020, 200, "Elsewhere", "Ghosts", false, false}); // other league: ignored
    add({2021, 100, "Middle City", "Mules", false, false});
    add({2022, 100, "Springfield", "Owls", false, false});
    add({2023, 100, "Springfield", "Owls", false, false});
    QELM_STRING out("stale");
    team.get_former_names(out);
    EXPECT_STREQ(out.c_str(), "Old Town Mules, Middle City Mules");
}

TEST_F(TeamHistoryQueries, names_and_placing_of_a_past_year) {
    TEAM_HISTORY& old = add({2019, 200, "Old Town", "", false, false});
    old.abbr = "OLD";
    old.sub_league_id = 0;
    add({2020, 100, "", "", false, false});
    struct CASE {
        std::string got, want;
    };
    const CASE cases[] = {
        {team.get_name_in_year(2019, true).c_str(), "Old Town"},
        {team.get_name_in_year(2020, true).c_str(), "Springfield Owls"}, // no name text that season
        {team.get_name_in_year(1990, false).c_str(), "Springfield"},
        {team.get_abbr_in_year(2019).c_str(), "OLD"},
        {team.get_abbr_in_year(2020).c_str(), "SPR"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(team.get_history_entry(2019), &old);
    EXPECT_EQ(team.get_history_entry(2021), nullptr);
    EXPECT_EQ(team.get_league_in_year(2019), 200);
    EXPECT_EQ(team.get_league_in_year(2030), 100);
    EXPECT_EQ(team.get_sub_league_in_year(2019), 0);
    EXPECT_EQ(team.get_sub_league_in_year(2030), 1);
    TEAM unnamed;
    EXPECT_STREQ(unnamed.get_abbr_in_year(2000).c_str(), " ");
}

TEST_F(TeamHistoryQueries, first_and_last_seasons) {
    EXPECT_EQ(team.get_first_season(0), 2015); // the league's own history
    EXPECT_EQ(team.get_last_season(0, false), 2024);
    database_find_league(100)->history_years.clear();
    EXPECT_EQ(team.get_first_season(100), 2024);
    add({2010, 200, "Old", "", false, false});
    add({2012, 100, "Springfield", "Owls", false, false});
    EXPECT_EQ(team.get_first_season(0), 2010);
    EXPECT_EQ(team.get_first_season(200), 2010);
    EXPECT_EQ(team.get_first_season(100), 2024);
    EXPECT_EQ(team.get_last_season(0, false), 2012);
    EXPECT_EQ(team.get_last_season(100, true), 2024);
    EXPECT_TRUE(team.played_in_league(200));
    EXPECT_TRUE(team.played_in_league(100));
    EXPECT_FALSE(team.played_in_league(300));
}

TEST_F(TeamHistoryQueries, droughts_and_titles) {
    EXPECT_EQ(team.seasons_since_playoffs(false), 0);
    add({2018, 100, "S", "", false, false});
    add({2019, 100, "S", "", false, false});
    EXPECT_EQ(team.seasons_since_playoffs(false), 2); // never reached: the number of entries
    add({2020, 100, "S", "", true, true});
    EXPECT_EQ(team.seasons_since_playoffs(false), 0);
    add({2021, 100, "S", "", true, false});
    for (int32_t year : {2022, 2023, 2024})
        add({year, 100, "S", "", false, false});
    EXPECT_EQ(team.seasons_since_playoffs(false), 3);
    EXPECT_EQ(team.seasons_since_playoffs(true), 4);
    EXPECT_EQ(team.count_titles(), 1);
}

TEST_F(TeamHistoryQueries, pennants_count_the_years_won_in_the_sub_league_of_that_year) {
    LEAGUE& league = *database_find_league(100);
    league.pennants = {{2015, 0, 7}, {2016, 1, 7}, {2016, 0, 9}, {2024, 1, 7}, {2030, 1, 7}};
    add({2015, 100, "S", "", false, false}).sub_league_id = 0;
    EXPECT_EQ(team.count_pennants(), 3);
    team.league_id = 555;
    EXPECT_EQ(team.count_pennants(), 0);
}

TEST_F(TeamHistoryQueries, league_rank_by_runs) {
    TEAM b, c;
    b.team_id = 8;
    c.team_id = 9;
    b.league_id = c.league_id = 100;
    game.lend_team(b);
    game.lend_team(c);
    LEAGUE& league = *database_find_league(100);
    league.sub_leagues.resize(2);
    league.sub_leagues[0].divisions.resize(1);
    league.sub_leagues[0].divisions[0].team_ids = {7, 8};
    league.sub_leagues[1].divisions.resize(1);
    league.sub_leagues[1].divisions[0].team_ids = {9};
    EXPECT_EQ(team.get_league_rank(false), 0); // a new league's first season
    struct RUNS {
        TEAM* t;
        int32_t scored, allowed;
    };
    for (const RUNS& r : {RUNS{&team, 700, 650}, RUNS{&b, 800, 600}, RUNS{&c, 600, 700}}) {
        auto entry = std::make_unique<TEAM_HISTORY>();
        entry->batting.r = r.scored;
        entry->pitching.r = r.allowed;
        r.t->history.push_back(std::move(entry));
    }
    EXPECT_EQ(team.get_league_rank(false), 2);
    EXPECT_EQ(team.get_league_rank(true), 2);
    EXPECT_EQ(c.get_league_rank(false), 3);
    EXPECT_EQ(b.get_league_rank(true), 1);
}

TEST_F(TeamHistoryQueries, year_stats_sum_both_levels_and_keep_the_later_standing) {
    TEAM_HISTORY& first = add({2020, 100, "S", "", false, false});
    first.batting.h = 100;
    first.pitching.k = 50;
    first.standing.w = 10;
    TEAM_HISTORY& second = add({2020, 200, "S", "", false, false});
    second.batting.h = 30;
    second.pitching.k = 5;
    second.standing.w = 40;
    add({2021, 100, "S", "", false, false}).batting.h = 999;
    team.load_year_stats(2020);
    EXPECT_EQ(team.year_batting.h, 130);
    EXPECT_EQ(team.year_pitching.k, 55);
    EXPECT_EQ(team.year_record.w, 40);

    team.stats.batting.h = 12;
    team.record.w = 3;
    team.load_year_stats(2024); // the current season
    EXPECT_EQ(team.year_batting.h, 12);
    EXPECT_EQ(team.year_record.w, 3);
    team.load_year_stats(1999);
    EXPECT_EQ(team.year_batting.h, 0);
    EXPECT_EQ(team.year_record.w, 0);
}

TEST_F(TeamHistoryQueries, league_totals_count_the_current_season_once) {
    TEAM_HISTORY& a = add({2022, 100, "S", "", true, true});
    a.standing.w = 90;
    a.standing.l = 72;
    TEAM_HISTORY& b = add({2023, 200, "S", "", true, false});
    b.standing.w = 50;
    b.standing.l = 50;
    team.record.w = 10;
    team.record.l = 5;
    EXPECT_EQ(team.sum_league_seasons(100), 177);
    EXPECT_EQ(team.year_record.w, 100);
    EXPECT_EQ(team.year_record.streak, 1);
    EXPECT_EQ(team.year_record.magic_number, 1);
    EXPECT_DOUBLE_EQ(team.year_record.pct, 100.0 / 177.0);
    // Once the current season is archived it is not counted again.
    TEAM_HISTORY& archived = add({2024, 100, "S", "", false, false});
    archived.standing.w = 10;
    archived.standing.l = 5;
    EXPECT_EQ(team.sum_league_seasons(100), 177);
    EXPECT_EQ(team.sum_league_seasons(300), 0);
    EXPECT_EQ(team.year_record.pct, 0.0);
}

TEST_F(TeamHistoryQueries, a_new_entry_takes_league_and_division_of_its_team) {
    LEAGUE* league = database_find_league(100);
    league->sub_leagues.resize(2);
    league->sub_leagues[1].divisions.resize(4);
    league->sub_leagues[1].divisions[3].team_ids = {5, 7};
    TEAM_HISTORY entry(7);
    EXPECT_EQ(entry.team_id, 7);
    EXPECT_EQ(entry.league_id, 100);
    EXPECT_EQ(entry.sub_league_id, 1);
    EXPECT_EQ(entry.division_id, 3);
    team.sub_league_id = 0;
    entry.set_league_from_team();
    EXPECT_EQ(entry.division_id, 0);
}

TEST_F(TeamHistoryQueries, clearing_the_season_zeroes_stats_and_standing) {
    team.stats.batting.h = 5;
    team.stats.starting_pitching.k = 3;
    team.record.w = 4;
    team.clear_season_stats();
    EXPECT_EQ(team.stats.batting.h, 0);
    EXPECT_EQ(team.stats.starting_pitching.k, 0);
    EXPECT_EQ(team.record.w, 0);
}

} // namespace
