#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "people_test_support.h"
#include "player.h"
#include "player_records.h"
#include "scheduled_game.h"
#include "world.h"

using namespace people_test;

namespace {

BASIC_BATTING_STATS* batting_line(int16_t year, int32_t league, uint8_t level, uint8_t split,
                                  int32_t game = 0) {
    auto* line = new BASIC_BATTING_STATS();
    line->year = year;
    line->league_id = league;
    line->level_id = level;
    line->split_id = split;
    line->game_id = game;
    return line;
}

} // namespace

TEST(PlayerSalaryHistory, keyed_value_replaces_the_same_team_and_year) {
    PLAYER player;
    player.set_keyed_value(3, 2020, 100);
    player.set_keyed_value(3, 2020, 200);
    ASSERT_EQ(player.salary_history.get_length(), 1);
    EXPECT_EQ(player.salary_history.get_as<PLAYER_SALARY_HISTORY>(0)->salary, 200);
    player.set_keyed_value(3, 2021, 300);
    EXPECT_EQ(player.salary_history.get_length(), 2);
}

TEST(PlayerSalaryHistory, records_this_contract_year_or_the_extra_of_a_minor_contract) {
    PLAYER player;
    player.record_salary_for_year(100); // no team
    EXPECT_EQ(player.salary_history.get_length(), 0);
    player.team_id = 4;
    player.contract.is_major = 0;
    player.record_salary_for_year(0);
    EXPECT_EQ(player.salary_history.get_length(), 0);
    player.contract.season_year = 2020;
    player.record_salary_for_year(100);
    ASSERT_EQ(player.salary_history.get_length(), 1);
    EXPECT_EQ(player.salary_history.get_as<PLAYER_SALARY_HISTORY>(0)->salary, 100);
    player.contract.is_major = 1;
    player.contract.current_year = 1;
    player.contract.salary[1] = 5000;
    player.record_salary_for_year(50);
    ASSERT_EQ(player.salary_history.get_length(), 2);
    const PLAYER_SALARY_HISTORY& entry = *player.salary_history.get_as<PLAYER_SALARY_HISTORY>(1);
    EXPECT_EQ(entry.year, 2021);
    EXPECT_EQ(entry.salary, 5050);
}

TEST(PlayerAchievements, texts_carry_the_kind_prefix_and_the_league) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    game.add_league(5).abbr = "ZBL";
    PLAYER player;
    player.league_id = 5;
    player.add_game_achievement(6, "27 up, 27 down");
    player.add_game_achievement(12, "odd");
    ASSERT_EQ(player.game_achievements.get_length(), 2);
    EXPECT_EQ(player.game_achievements.get_as<PLAYER_GAME_ACHIEVEMENT>(0)->text,
              "PERFECT GAME: 27 up, 27 down (League: ZBL)");
    EXPECT_EQ(player.game_achievements.get_as<PLAYER_GAME_ACHIEVEMENT>(1)->text, "odd (League: ZBL)");
}

TEST(PlayerStrategies, keyed_by_organisation_and_created_once) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    TEAM minor;
    minor.team_id = 12;
    minor.parent_team_id = 2;
    game.lend_team(minor);
    PLAYER player;
    player.team_id = 12;
    PLAYER_STRATEGY* strategy = player.get_strategy(0);
    EXPECT_EQ(strategy->organization_id, 2);
    EXPECT_EQ(player.get_strategy(12), strategy);
    player.free_agent = 1;
    EXPECT_EQ(player.get_strategy(0)->organization_id, 0);
    EXPECT_EQ(player.strategies.get_length(), 2);
    player.free_agent = 0;
    player.team_id = 0;
    player.last_team_id = 0;
    player.delete_team_strategy(); // the free agent's record (key 0)
    ASSERT_EQ(player.strategies.get_length(), 1);
    EXPECT_EQ(player.strategies.get_as<PLAYER_STRATEGY>(0)->organization_id, 2);
}

TEST(PlayerSeasonCleanUp, drops_game_lines_and_prunes_by_the_keep_settings) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    game.add_league(5).season_year = 2020;
    PLAYER player;
    player.game_batting.add(batting_line(2020, 5, 1, 0, 1));
    player.at_bat_batting.add(new SHORT_BATTING_STATS());
    player.individual_career_batting.add(new INDIVIDUAL_BATTING_STATS());
    player.game_pitching.add(new BASIC_PITCHING_STATS());
    player.career_batting.add(batting_line(2020, 5, 1, 2)); // major-league split line
    player.career_batting.add(batting_line(2020, 5, 2, 3)); // minor-league split line
    player.career_batting.add(batting_line(2019, 5, 2, 3)); // last season's split line
    player.career_batting.add(batting_line(2020, 5, 2, 0)); // a plain line

    game.world().keep_career_splits = 2;
    PLAYER untouched;
    untouched.career_batting.add(batting_line(2020, 5, 2, 3));
    untouched.clean_up_season_records(5);
    EXPECT_EQ(untouched.career_batting.get_length(), 1);

    game.world().keep_career_splits = 1;
    player.clean_up_season_records(5);
    EXPECT_EQ(player.game_batting.get_length(), 0);
    EXPECT_EQ(player.at_bat_batting.get_length(), 0); // its game does not exist
    EXPECT_EQ(player.individual_career_batting.get_length(), 1);
    ASSERT_EQ(player.career_batting.get_length(), 3);
    EXPECT_EQ(player.career_batting.get_as<BASIC_BATTING_STATS>(0)->level_id, 1);
    EXPECT_EQ(player.career_batting.get_as<BASIC_BATTING_STATS>(1)->year, 2019);

    player.clean_up_season_records(0);
    EXPECT_EQ(player.game_pitching.get_length(), 0);
    EXPECT_EQ(player.individual_career_batting.get_length(), 0);
}

TEST(PlayerSeasonCleanUp, simulation_game_lines_go_and_others_stay) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game; // its scheduled games go with it
    for (int32_t type : {1, 0}) {
        auto* scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 5;
        scheduled->game_type = type;
        game.database.world->schedule.add(scheduled);
        scheduled->game_id = game.database.world->schedule.get_length();
    }
    PLAYER player;
    player.game_batting.add(batting_line(2020, 5, 1, 0, 1));
    player.game_batting.add(batting_line(2020, 5, 1, 0, 2));
    player.game_batting.add(batting_line(2020, 5, 1, 0, 3)); // game no longer scheduled
    player.game_batting.add(batting_line(2020, 5, 1, 0, 0));
    player.delete_simulation_game_lines();
    ASSERT_EQ(player.game_batting.get_length(), 3);
    EXPECT_EQ(player.game_batting.get_as<BASIC_BATTING_STATS>(0)->game_id, 2);
    EXPECT_EQ(player.game_batting.get_as<BASIC_BATTING_STATS>(1)->game_id, 3);
}

TEST(PlayerLeagueRecords, delete_league_records_keeps_other_leagues) {
    VERSION_GUARD guard;
    PLAYER player;
    player.career_batting.add(batting_line(2020, 5, 1, 0));
    player.career_batting.add(batting_line(2020, 6, 1, 0));
    auto* award = new PLAYER_AWARD();
    award->league_id = 5;
    player.awards.add(award);
    player.leaders.add(new PLAYER_LEAGUE_LEADER());
    player.salary_history.add(new PLAYER_SALARY_HISTORY());
    player.delete_league_records(5);
    ASSERT_EQ(player.career_batting.get_length(), 1);
    EXPECT_EQ(player.career_batting.get_as<BASIC_BATTING_STATS>(0)->league_id, 6);
    EXPECT_EQ(player.awards.get_length(), 0);
    EXPECT_EQ(player.leaders.get_length(), 0);
    EXPECT_EQ(player.salary_history.get_length(), 1);
    player.delete_league_records(0);
    EXPECT_EQ(player.career_batting.get_length(), 0);
    EXPECT_EQ(player.salary_history.get_length(), 0);
}

TEST(PlayerTriples, ratio_from_projected_gap_hits) {
    struct CASE {
        double doubles, triples, expected;
    } cases[] = {{10, 0, 0.025}, {1, 9, 0.75}, {0, 0, 0.1}, {8, 2, 0.2}};
    for (const CASE& c : cases) {
        PLAYER player;
        BATTING_RATES rates;
        rates.doubles = c.doubles;
        rates.triples = c.triples;
        player.set_triples_ratio_from_rates(rates);
        EXPECT_DOUBLE_EQ(player.triples_ratio, c.expected) << c.doubles << "/" << c.triples;
    }
}

TEST(PlayerSubRecords, each_small_record_round_trips_and_old_awards_are_won) {
    VERSION_GUARD guard;
    REAL_FIELDING_RATINGS fielding;
    fielding.year = 1950;
    fielding.ratings[5] = 2.5;
    PLAYER_STREAK streak;
    streak.streak_id = 2;
    streak.started.set_date(1, 5, 2020);
    PLAYER_LEAGUE_LEADER leader;
    leader.sub_league_id = 255;
    leader.amount = 0.345;
    PLAYER_EVENT event;
    event.kind = 3;
    PLAYER_GAME_ACHIEVEMENT achievement;
    achievement.text = "Grand Slam: x";
    struct CASE {
        DATA_DEVICE_CLIENT* record;
        size_t size;
    } cases[] = {{&fielding, 53}, {&streak, 21}, {&leader, 17}, {&event, 10}, {&achievement, 8 + 4 + 13}};
    for (const CASE& c : cases) {
        std::string stored = written(*c.record);
        EXPECT_EQ(stored.size(), c.size);
    }
    PLAYER_LEAGUE_LEADER leader_copy;
    ASSERT_TRUE(read_bytes(leader_copy, written(leader)));
    EXPECT_EQ(leader_copy.sub_league_id, 255);
    EXPECT_DOUBLE_EQ(leader_copy.amount, 0.345);

    PLAYER_AWARD award;
    award.winner = 0;
    award.award_id = 7;
    std::string stored = written(award);
    ASSERT_EQ(stored.size(), 18u);
    award_data_version = 2;
    PLAYER_AWARD old;
    int32_t left = -1;
    ASSERT_TRUE(read_bytes(old, stored.substr(0, 17), &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(old.winner, 1);
    EXPECT_EQ(old.award_id, 7);
}
