#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "people_test_support.h"
#include "player.h"
#include "scheduled_game.h"

using namespace people_test;

namespace {

// League 1 in its 2024 season, full service year 172 days; club 1 is the player's organisation.
struct PREDICATE_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game{CALENDAR_DATE(15, 6, 2024)};
    LEAGUE& league = game.add_league(1);
    TEAM club{"Austin", "AUS", "Owls"};
    PLAYER player;

    PREDICATE_WORLD() {
        league.season_year = 2024;
        league.rules_min_service_days = 172;
        club.team_id = 1;
        club.league_id = 1;
        game.lend_team(club);
        player.id = 3;
        player.league_id = 1;
        player.team_id = 1;
        player.organization_id = 1;
        game.lend_player(player);
    }
    void bat(int32_t year, int32_t ab, int32_t team = 1, int32_t level = 1, int32_t games = 1) {
        auto* line = new BASIC_BATTING_STATS();
        line->year = int16_t(year);
        line->ab = uint16_t(ab);
        line->g = uint16_t(games);
        line->split_id = 1;
        line->team_id = team;
        line->league_id = 1;
        line->level_id = uint8_t(level);
        player.career_batting.add(line);
    }
    void pitch(int32_t year, int32_t ip, int32_t games = 1, int32_t starts = 0) {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = int16_t(year);
        line->ip = uint16_t(ip);
        line->g = uint8_t(games);
        line->gs = uint8_t(starts);
        line->split_id = 1;
        line->team_id = 1;
        line->league_id = 1;
        line->level_id = 1;
        player.career_pitching.add(line);
    }
};

} // namespace

TEST(PlayerPredicates, rookie_limits_count_innings_and_at_bats_before_this_season) {
    struct CASE {
        bool pitcher;
        int32_t before, this_season, service_days, days_this_year;
        bool rookie;
    } cases[] = {
        {true, 10, 10, 100, 90, true},  // 10 innings before, 10 service days before
        {true, 30, 10, 100, 90, false}, // 30 innings before: above 25
        {true, 25, 0, 100, 90, true},   // exactly the limit
        {true, 10, 10, 300, 90, false}, // a full service year before this one
        {false, 130, 50, 0, 0, true},   // exactly 130 at-bats
        {false, 131, 50, 0, 0, false},
    };
    for (const CASE& c : cases) {
        PREDICATE_WORLD w;
        w.player.position = c.pitcher ? 1 : 6;
        w.player.mlb_service_days = uint16_t(c.service_days);
        w.player.mlb_service_days_this_year = uint16_t(c.days_this_year);
        if (c.pitcher) {
            w.pitch(2023, c.before);
            w.pitch(2024, c.this_season);
        } else {
            w.bat(2023, c.before);
            w.bat(2024, c.this_season);
        }
        EXPECT_EQ(w.player.is_rookie(1), c.rookie) << c.pitcher << " " << c.before << " " << c.service_days;
        // The working record holds this season's line afterwards.
        EXPECT_EQ(c.pitcher ? w.player.work_pitching().ip : w.player.work_batting().ab, c.this_season);
    }
}

TEST(PlayerPredicates, age_in_a_year_is_taken_on_the_first_of_june) {
    PREDICATE_WORLD w;
    w.player.date_of_birth = CALENDAR_DATE(1, 7, 1980);
    EXPECT_EQ(w.player.get_age_in_year(2000, false), 19);
    w.player.date_of_birth = CALENDAR_DATE(1, 6, 1980);
    EXPECT_EQ(w.player.get_age_in_year(2000, false), 20);
    w.player.date_of_birth = CALENDAR_DATE();
    EXPECT_EQ(w.player.get_age_in_year(2000, false), 0);
    // Historical: born in his historical season minus his age (a birthday after day 150 one more).
    w.player.date_of_birth = CALENDAR_DATE(1, 7, 1900);
    w.player.historical_season = 1950;
    w.player.age = 30;
    EXPECT_EQ(w.player.get_age_in_year(1950, true), 30); // born 1 July 1919
}

TEST(PlayerPredicates, veteran_right_needs_five_straight_seasons_counted_once_each) {
    struct CASE {
        std::vector<int32_t> years;
        int32_t service_years;
        bool right;
    } cases[] = {
        {{2019, 2020, 2021, 2022, 2023}, 10, true},
        {{2019, 2020, 2021, 2022, 2023}, 9, false},
        {{2020, 2021, 2022, 2022, 2023}, 10, false},       // a season twice is one season
        {{2017, 2018, 2019, 2021, 2022, 2023}, 10, false}, // 2020 missing ends the count
    };
    for (const CASE& c : cases) {
        PREDICATE_WORLD w;
        w.player.mlb_service_years = uint8_t(c.service_years);
        for (int32_t year : c.years)
            w.bat(year, 100);
        EXPECT_EQ(w.player.has_veteran_no_trade_right(), c.right) << c.years.size() << " " << c.service_years;
    }
    PREDICATE_WORLD off;
    off.league.veteran_trade_veto = 0;
    off.player.mlb_service_years = 12;
    for (int32_t year = 2019; year <= 2023; ++year)
        off.bat(year, 100);
    EXPECT_FALSE(off.player.has_veteran_no_trade_right());
}

TEST(PlayerPredicates, main_level_and_last_team_fall_back_when_there_are_no_records) {
    PREDICATE_WORLD w;
    w.player.league_id = 0;
    EXPECT_EQ(w.player.get_main_level_in_year(2024), 6);
    w.player.league_id = 1;
    w.league.league_level = 2;
    EXPECT_EQ(w.player.get_main_level_in_year(2024), 2);
    w.bat(2024, 50, 1, 3);
    w.bat(2024, 80, 1, 4);
    w.bat(2024, 80, 1, 5);                               // not more than the best so far
    EXPECT_EQ(w.player.get_main_level_in_year(2024), 5); // walked from the last record
    EXPECT_EQ(w.player.get_last_team_in_league(1, -1), 1);
    EXPECT_EQ(w.player.get_last_team_in_league(2, -1), 0);
    EXPECT_TRUE(w.player.has_other_level_record(2024));
    EXPECT_FALSE(w.player.has_major_league_record());
    EXPECT_TRUE(w.player.ever_played_for_team(1));
    EXPECT_TRUE(w.player.is_first_season_in_league(2024, 1));
    EXPECT_EQ(w.player.count_season_records(1, 2024), 3);
}

TEST(PlayerPredicates, service_time_is_estimated_from_games_and_capped_at_a_full_year) {
    struct CASE {
        int32_t games, starts;
        int32_t days;
    } cases[] = {
        {60, 0, 172},  // a reliever: 3 x 60 = 180, capped
        {20, 0, 60},   // 3 x 20
        {10, 10, 50},  // a spot starter: 5 x 10 (fewer than 0.9 x 162 / 5 starts)
        {30, 30, 172}, // a full rotation turn
    };
    for (const CASE& c : cases) {
        PREDICATE_WORLD w;
        w.player.position = 1;
        w.pitch(2024, 100, c.games, c.starts);
        w.player.estimate_service_time(1);
        EXPECT_EQ(w.player.mlb_service_days, c.days) << c.games << " " << c.starts;
        EXPECT_EQ(w.player.secondary_service_days, c.days);
        EXPECT_EQ(w.player.mlb_service_years, c.days / 172);
    }
}

TEST(PlayerPredicates, team_and_opponent_lists_point_at_each_id_once) {
    PREDICATE_WORLD w;
    TEAM rival("Boston");
    rival.team_id = 2;
    rival.league_id = 1;
    w.game.lend_team(rival);
    w.bat(2023, 10, 1);
    w.bat(2024, 10, 2);
    w.bat(2024, 10, 1);
    w.bat(2024, 10, 0); // no team
    w.pitch(2024, 5);   // team 1 again
    PTRARRAY list;
    list.add(&w.player); // emptied without freeing
    w.player.list_teams_played_for(list, 1);
    ASSERT_EQ(list.get_length(), 2);
    EXPECT_EQ(*list.get_as<int32_t>(0), 1);
    EXPECT_EQ(*list.get_as<int32_t>(1), 2);
    w.player.list_teams_played_for(list, 7);
    EXPECT_EQ(list.get_length(), 0);
    EXPECT_TRUE(w.player.belongs_to_league_history(1));
    EXPECT_FALSE(w.player.belongs_to_league_history(7));

    // Two home games against club 2 and one in a season that is over.
    for (int32_t year : {2024, 2024, 2023}) {
        auto* scheduled = new SCHEDULED_GAME();
        scheduled->game_id = w.game.world().schedule.get_length() + 1;
        scheduled->home_team = 1;
        scheduled->away_team = 2;
        scheduled->year = int16_t(year);
        w.game.world().schedule.add(scheduled);
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = scheduled->game_id;
        line->team_id = 1;
        line->year = int16_t(year);
        w.player.game_batting.add(line);
    }
    w.player.list_opponents_this_season(list);
    ASSERT_EQ(list.get_length(), 1);
    EXPECT_EQ(*list.get_as<int32_t>(0), 2);
}
