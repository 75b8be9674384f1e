#include <gtest/gtest.h>

#include <vector>

#include "current_game_fixture.h"
#include "people_test_support.h"
#include "player.h"
#include "scheduled_game.h"

using namespace people_test;

namespace {

// League 1 plays its 2024 season over 162 games with clubs 1 (sub-league 0) and 2 (sub-league
// 1); league 2 is in 2023. The player's lines are added by the tests.
struct SELECTION_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game{CALENDAR_DATE(15, 6, 2024)};
    LEAGUE& league = game.add_league(1);
    LEAGUE& other = game.add_league(2);
    TEAM club{"Austin", "AUS", "Owls"};
    TEAM rival{"Boston", "BOS", "Bees"};
    PLAYER player;

    SELECTION_WORLD() {
        league.season_year = 2024;
        other.season_year = 2023;
        club.team_id = 1;
        club.league_id = 1;
        rival.team_id = 2;
        rival.league_id = 1;
        rival.sub_league_id = 1;
        game.lend_team(club);
        game.lend_team(rival);
        player.id = 9;
        player.team_id = 1;
        player.league_id = 1;
        player.date_of_birth = CALENDAR_DATE(1, 7, 1990);
        game.lend_player(player);
    }

    BASIC_BATTING_STATS& bat(int32_t year, int32_t split, int32_t ab, int32_t team = 1, int32_t league_id = 1,
                             int32_t level = 1) {
        auto* line = new BASIC_BATTING_STATS();
        line->year = int16_t(year);
        line->split_id = uint8_t(split);
        line->ab = uint16_t(ab);
        line->pa = uint16_t(ab);
        line->g = 1;
        line->team_id = team;
        line->league_id = league_id;
        line->level_id = uint8_t(level);
        player.career_batting.add(line);
        return *line;
    }
    BASIC_PITCHING_STATS& pitch(int32_t year, int32_t split, int32_t ip, int32_t team = 1,
                                int32_t league_id = 1) {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = int16_t(year);
        line->split_id = uint8_t(split);
        line->ip = uint16_t(ip);
        line->g = 1;
        line->team_id = team;
        line->league_id = league_id;
        line->level_id = 1;
        player.career_pitching.add(line);
        return *line;
    }
    void field(int32_t year, int32_t position, int32_t games) {
        auto* line = new BASIC_FIELDING_STATS();
        line->year = int16_t(year);
        line->position = int16_t(position);
        line->g = uint16_t(games);
        line->team_id = 1;
        line->league_id = 1;
        line->level_id = 1;
        player.career_fielding.add(line);
    }
    // A scheduled game with id = its place in the world's schedule.
    SCHEDULED_GAME& add_game(int32_t day, int32_t month, int32_t year, int16_t type = 0) {
        auto* scheduled = new SCHEDULED_GAME();
        scheduled->game_id = game.world().schedule.get_length() + 1;
        scheduled->day = uint8_t(day);
        scheduled->month = uint8_t(month);
        scheduled->year = int16_t(year);
        scheduled->game_type = type;
        scheduled->league_id = 1;
        scheduled->home_team = 1;
        scheduled->away_team = 2;
        game.world().schedule.add(scheduled);
        return *scheduled;
    }
    void bat_in_game(const SCHEDULED_GAME& played, int32_t ab) {
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = played.game_id;
        line->year = played.year;
        line->ab = uint16_t(ab);
        line->league_id = 1;
        line->team_id = 1;
        line->split_id = 1;
        player.game_batting.add(line);
    }
};

} // namespace

TEST(PlayerStatsSelection, split_zero_and_year_zero_follow_each_accessor_s_rule) {
    SELECTION_WORLD w;
    w.bat(2024, 1, 100);
    w.bat(2024, 0, 10); // an old save's line
    w.pitch(2024, 1, 50);
    w.pitch(2024, 0, 5);
    w.bat(2024, 2, 1000); // versus left: never in the regular season
    struct CASE {
        const char* what;
        int32_t batting_ab, pitching_ip;
    };
    std::vector<CASE> seen;
    w.player.get_current_batting_stats(1, 0, 0, 1, -1);
    w.player.get_current_pitching_stats(1, 0, 0, 1, -1);
    seen.push_back({"current", w.player.work_batting().ab, w.player.work_pitching().ip});
    w.player.collect_batting_stats(2024, 1, 0, 1, -1, 0);
    w.player.collect_pitching_stats(2024, 1, 0, 1, -1, 0);
    seen.push_back({"one year", w.player.work_batting().ab, w.player.work_pitching().ip});
    w.player.get_career_batting_stats(1, 1, 0, 0, 0);
    w.player.get_career_pitching_stats(1, 1, 0, 0);
    seen.push_back({"career", w.player.work_batting().ab, w.player.work_pitching().ip});
    w.player.collect_batting_stats(0, 1, 0, 1, -1, 0);
    w.player.collect_pitching_stats(0, 1, 0, 1, -1, 0);
    seen.push_back({"year 0", w.player.work_batting().ab, w.player.work_pitching().ip});
    const CASE expected[] = {
        {"current", 100, 55}, {"one year", 110, 55}, {"career", 110, 55}, {"year 0", 0, 0}};
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].batting_ab, expected[i].batting_ab) << expected[i].what;
        EXPECT_EQ(seen[i].pitching_ip, expected[i].pitching_ip) << expected[i].what;
    }

    // Lists take year 0 as every year, but the split exactly.
    PTRARRAY list;
    w.player.list_batting_season_records(list, 0, 0, 1);
    EXPECT_EQ(list.get_length(), 1);
    w.player.list_batting_season_records(list, 0, 0, 0);
    EXPECT_EQ(list.get_length(), 1);
}

TEST(PlayerStatsSelection, working_records_are_each_players_own_and_read_empty_before_use) {
    SELECTION_WORLD w;
    w.bat(2024, 1, 100);
    const PLAYER& view = w.player;
    EXPECT_EQ(view.work_batting().ab, 0);
    EXPECT_EQ(view.work_pitching().ip, 0);
    w.player.get_current_batting_stats(1, 0, 0, 1, -1);
    EXPECT_EQ(view.work_batting().ab, 100);

    PLAYER other;
    const PLAYER& other_view = other;
    EXPECT_EQ(other_view.work_batting().ab, 0);
    other.work_batting().ab = 7;
    EXPECT_EQ(other_view.work_batting().ab, 7);
    EXPECT_EQ(view.work_batting().ab, 100);
}

TEST(PlayerStatsSelection, filters_by_league_season_team_sub_league_and_age) {
    SELECTION_WORLD w;
    w.bat(2023, 1, 7, 1, 2);  // league 2's current season
    w.bat(2024, 1, 30, 1, 1); // club 1, sub-league 0
    w.bat(2024, 1, 40, 2, 1); // club 2, sub-league 1
    w.bat(2024, 1, 50, 3, 1); // a club that does not exist
    w.bat(2019, 1, 60, 1, 1); // age 28 on 1 June 2019 (born 1 July 1990)
    struct CASE {
        int32_t league, team, sub_league, expected_ab;
    } cases[] = {{1, 0, -1, 120}, {2, 0, -1, 7}, {0, 2, -1, 40}, {1, 0, 1, 40}, {1, 0, 0, 30}};
    for (const CASE& c : cases) {
        w.player.get_current_batting_stats(c.league, 0, c.team, 1, c.sub_league);
        EXPECT_EQ(w.player.work_batting().ab, c.expected_ab)
            << c.league << " " << c.team << " " << c.sub_league;
    }
    w.player.get_career_batting_stats(1, 1, 0, 0, 28);
    EXPECT_EQ(w.player.work_batting().ab, 60);
    EXPECT_EQ(w.player.stats_first_year, 2019);
    EXPECT_EQ(w.player.stats_last_year, 2019);
    w.player.get_career_batting_stats(1, 1, 0, 0, 0);
    EXPECT_EQ(w.player.work_batting().ab, 180);
    EXPECT_EQ(w.player.stats_first_year, 2024);
    EXPECT_EQ(w.player.stats_last_year, 2024);
}

TEST(PlayerStatsSelection, career_fielding_counts_every_record_the_last_one_too) {
    SELECTION_WORLD w;
    w.player.get_career_fielding_stats(0, 0, 0);
    EXPECT_EQ(w.player.work_fielding().g, 0);
    w.field(2022, 6, 10);
    w.player.get_career_fielding_stats(0, 0, 0);
    EXPECT_EQ(w.player.work_fielding().g, 10);
    w.field(2023, 6, 20);
    w.field(2024, 10, 40); // the designated hitter counts when every position is asked for
    w.player.get_career_fielding_stats(0, 0, 0);
    EXPECT_EQ(w.player.work_fielding().g, 70);
    EXPECT_EQ(w.player.stats_last_year, 2024);
    w.player.get_career_fielding_stats(0, 6, 0);
    EXPECT_EQ(w.player.work_fielding().g, 30);
    // The current-season total never counts the designated hitter.
    w.player.get_current_fielding_stats(1, 0, 0, 0, -1);
    EXPECT_EQ(w.player.work_fielding().g, 0);
}

TEST(PlayerStatsSelection, team_career_counts_distinct_seasons_and_regular_season_only) {
    SELECTION_WORLD w;
    w.bat(2020, 1, 10);
    w.bat(2020, 1, 20); // a second stint of the same season
    w.bat(2021, 21, 99, 1);
    w.bat(2022, 0, 30);
    w.bat(2022, 1, 5, 2);
    w.player.get_team_career_batting_stats(1);
    EXPECT_EQ(w.player.work_batting().ab, 60);
    EXPECT_EQ(w.player.stats_first_year, 2020);
    EXPECT_EQ(w.player.stats_last_year, 2022);
    EXPECT_EQ(w.player.stats_count, 2);
}

TEST(PlayerStatsSelection, pitching_projection_scales_innings_and_caps_starts_by_the_rotation) {
    SELECTION_WORLD w;
    w.club.record.g = 108; // factor 162 / 108 = 1.5
    w.club.rotation_size = 5;
    BASIC_PITCHING_STATS& line = w.pitch(2024, 1, 10);
    line.ipf = 2;
    line.gs = 2;
    line.k = 11;
    w.player.project_pitching_stats(1);
    // (2 x 0.3333 + 10) x 1.5 = 15.9999: 15 innings and 3 outs, carried to 16 and 0.
    EXPECT_EQ(w.player.work_pitching().ip, 16);
    EXPECT_EQ(w.player.work_pitching().ipf, 0);
    EXPECT_EQ(w.player.work_pitching().k, 17); // 16.5 rounded away from zero
    EXPECT_EQ(w.player.work_pitching().gs, 3);

    // 30 starts would become 45; the cap 162 / 4.5 = 36 scales every counter by 36 / 30.
    line.gs = 30;
    line.g = 30;
    w.player.project_pitching_stats(1);
    EXPECT_EQ(w.player.work_pitching().gs, 36);
    EXPECT_EQ(w.player.work_pitching().g, 36);
    EXPECT_EQ(w.player.work_pitching().k, 13); // 11 x 1.2 = 13.2

    // A club that has not played leaves the plain season line.
    w.club.record.g = 0;
    w.player.project_pitching_stats(1);
    EXPECT_EQ(w.player.work_pitching().gs, 30);
    EXPECT_EQ(w.player.work_pitching().ip, 10);
}

TEST(PlayerStatsSelection, batting_projection_rounds_each_counter_by_the_schedule_factor) {
    SELECTION_WORLD w;
    w.club.record.g = 81;
    BASIC_BATTING_STATS& line = w.bat(2024, 1, 201);
    line.h = 61;
    line.hr = 7;
    w.player.project_batting_stats(1);
    EXPECT_EQ(w.player.work_batting().ab, 402);
    EXPECT_EQ(w.player.work_batting().h, 122);
    EXPECT_EQ(w.player.work_batting().hr, 14);
    EXPECT_EQ(w.player.work_batting().g, 2);
    w.player.project_batting_stats(2); // his club is not of league 2
    EXPECT_EQ(w.player.work_batting().ab, 0);
}

TEST(PlayerStatsSelection, games_since_a_date_stop_at_the_first_older_game) {
    SELECTION_WORLD w;
    const SCHEDULED_GAME& may = w.add_game(30, 5, 2024);
    const SCHEDULED_GAME& june = w.add_game(2, 6, 2024);
    const SCHEDULED_GAME& late = w.add_game(10, 6, 2024);
    w.bat_in_game(june, 1);
    w.bat_in_game(may, 10); // older: ends the walk
    w.bat_in_game(june, 100);
    w.bat_in_game(late, 1000);
    w.player.get_batting_stats_since(CALENDAR_DATE(1, 6, 2024), 0);
    EXPECT_EQ(w.player.work_batting().ab, 1100);
    w.player.get_batting_stats_since(CALENDAR_DATE(10, 6, 2024), 1);
    EXPECT_EQ(w.player.work_batting().ab, 1000); // the same day counts
    w.player.get_batting_stats_since(CALENDAR_DATE(10, 6, 2024), 2);
    EXPECT_EQ(w.player.work_batting().ab, 0);
}

TEST(PlayerStatsSelection, games_through_a_game_keep_its_type_league_and_opponent) {
    SELECTION_WORLD w;
    SCHEDULED_GAME& spring = w.add_game(1, 3, 2024, 2);
    SCHEDULED_GAME& first = w.add_game(1, 4, 2024);
    SCHEDULED_GAME& second = w.add_game(2, 4, 2024);
    SCHEDULED_GAME& third = w.add_game(3, 4, 2024);
    third.away_team = 5; // another opponent
    for (const SCHEDULED_GAME* played : {&spring, &first, &second, &third})
        w.bat_in_game(*played, played->day * 10 + played->month);
    w.player.get_batting_stats_through_game(&second, 1, 0);
    EXPECT_EQ(w.player.work_batting().ab, 14 + 24);
    w.player.get_batting_stats_through_game(&third, 1, 2);
    EXPECT_EQ(w.player.work_batting().ab, 14 + 24);
    w.player.get_batting_stats_through_game(&third, 0, 0); // league 0 names no league
    EXPECT_EQ(w.player.work_batting().ab, 0);
    w.player.get_batting_stats_through_game(&spring, 1, 0);
    EXPECT_EQ(w.player.work_batting().ab, 13);
}

TEST(PlayerStatsSelection, season_lists_point_at_his_records_oldest_first_and_lookups_are_exact) {
    SELECTION_WORLD w;
    w.bat(2024, 1, 3);
    w.bat(2022, 1, 1, 1, 1, 4); // a minor-league season
    w.bat(2023, 1, 2);
    w.bat(2023, 21, 9);
    PTRARRAY list;
    w.player.list_major_batting_records(list);
    ASSERT_EQ(list.get_length(), 2);
    EXPECT_EQ(list.get_as<BASIC_BATTING_STATS>(0)->year, 2023);
    EXPECT_EQ(list.get_as<BASIC_BATTING_STATS>(1)->year, 2024);
    w.player.list_minor_batting_records(list);
    ASSERT_EQ(list.get_length(), 1);
    EXPECT_EQ(list.get(0), w.player.career_batting.get(1));

    EXPECT_EQ(w.player.find_batting_season_record(1, 1, 1, 1), w.player.career_batting.get(0));
    EXPECT_EQ(w.player.find_batting_season_record(1, 1, 1, 21), nullptr); // 2023 is not this season
    EXPECT_EQ(w.player.find_batting_season_record(1, 0, 1, 1), nullptr);  // no wildcards

    w.bat(2024, 1, 1, 2);
    QELM_STRING teams;
    w.player.get_batting_teams_text(teams, 2024, 0);
    EXPECT_STREQ(teams.c_str(), "Boston, Austin");
}

TEST(PlayerStatsSelection, line_from_ratings_blends_the_sides_before_converting) {
    SELECTION_WORLD w;
    auto ratings = [](int32_t contact, int32_t power) {
        BATTING_RATINGS r;
        r.contact = uint8_t(contact);
        r.gap = r.eye = r.strikeouts = 100;
        r.babip = 100;
        r.hp = 5;
        r.power = int16_t(power);
        return r;
    };
    w.player.true_batting_ratings_vsr = ratings(101, 150);
    w.player.true_batting_ratings_vsl = ratings(61, 50);
    PLAYER reference;
    struct CASE {
        int32_t set;
        bool blend;
        int32_t contact, power; // what the reference's overall ratings are set to
    } cases[] = {
        {1, false, 101, 150},
        {1, true, 91, 125},
        {2, false, 61, 50},
        {2, true, 81, 100}, // (3 x 101 + 61) / 4 = 91
    };
    for (const CASE& c : cases) {
        w.player.project_batting_line_from_ratings(c.set, c.blend);
        reference.true_batting_ratings_overall = ratings(c.contact, c.power);
        reference.project_batting_line_from_ratings(0, false);
        EXPECT_GT(w.player.work_batting().h, 0);
        EXPECT_EQ(w.player.work_batting().h, reference.work_batting().h) << c.set << " " << c.blend;
        EXPECT_EQ(w.player.work_batting().hr, reference.work_batting().hr) << c.set << " " << c.blend;
    }
    w.player.work_pitching().ip = 5;
    w.player.project_batting_line_from_ratings(4, false);
    EXPECT_EQ(w.player.work_batting().ab, 0);
    EXPECT_EQ(w.player.work_pitching().ip, 0);
}

TEST(PlayerStatsSelection, clearing_a_working_record_keeps_its_text) {
    PLAYER player;
    player.work_batting().pa = 12;
    player.work_batting().woba = 0.4;
    player.work_batting().text.assign("2024 Springfield");
    player.work_pitching().ip = 7;
    player.work_pitching().text.assign("career");
    player.clear_working_batting_stats();
    player.clear_working_pitching_stats();
    EXPECT_EQ(player.work_batting().pa, 0);
    EXPECT_EQ(player.work_batting().woba, 0.0);
    EXPECT_STREQ(player.work_batting().text.c_str(), "2024 Springfield");
    EXPECT_EQ(player.work_pitching().ip, 0);
    EXPECT_STREQ(player.work_pitching().text.c_str(), "career");
}
