#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "player.h"
#include "player_records.h"

namespace {

FIELDING_RATINGS fielding(int32_t ifr, int32_t ifa, int32_t tdp, int32_t ofr, int32_t ofa, int32_t ca,
                          int32_t cab, int32_t ife, int32_t ofe) {
    FIELDING_RATINGS f;
    f.infield_range = uint8_t(ifr);
    f.infield_arm = uint8_t(ifa);
    f.turn_doubleplay = uint8_t(tdp);
    f.outfield_range = uint8_t(ofr);
    f.outfield_arm = uint8_t(ofa);
    f.catcher_arm = uint8_t(ca);
    f.catcher_ability = uint8_t(cab);
    f.infield_error = uint8_t(ife);
    f.outfield_error = uint8_t(ofe);
    return f;
}

} // namespace

TEST(PlayerPositions, position_ratings_follow_gates_weights_experience_and_height) {
    struct CASE {
        const char* what;
        FIELDING_RATINGS ratings;
        int32_t at, experience, height;
        bool use_experience;
        int32_t expected;
    };
    const CASE cases[] = {
        {"shortstop with IFR 79 is gated whatever else", fielding(79, 200, 200, 0, 0, 0, 0, 200, 0), 6, 200,
         190, true, 0},
        {"left field minimums apply without experience", fielding(0, 0, 0, 100, 20, 0, 0, 0, 100), 7, 9, 190,
         false, 0},
        {"left field minimums vanish from experience 10", fielding(0, 0, 0, 100, 20, 0, 0, 0, 100), 7, 10,
         190, false, 104},
        {"catcher with experience below 50 asked with experience", fielding(0, 0, 0, 0, 0, 200, 200, 0, 0), 2,
         49, 190, true, 0},
        {"catcher with experience below 50 asked without", fielding(0, 0, 0, 0, 0, 200, 200, 0, 0), 2, 49,
         190, false, 250},
        {"first base of a short player: factor 0.3", fielding(90, 0, 0, 0, 0, 0, 0, 90, 0), 3, 0, 150, false,
         47},
        {"first base of a tall player: factor 1.5", fielding(90, 0, 0, 0, 0, 0, 0, 90, 0), 3, 0, 215, false,
         233},
        {"IFR 98 counts as 92 at first base", fielding(98, 0, 0, 0, 0, 0, 0, 90, 0), 3, 0, 190, false, 158},
        {"a zero rating with full experience is 1", fielding(0, 0, 0, 0, 0, 0, 0, 0, 0), 3, 200, 190, true,
         1},
        {"a zero rating short of full experience is 0", fielding(0, 0, 0, 0, 0, 0, 0, 0, 0), 3, 199, 190,
         true, 0},
        {"second base at half experience", fielding(120, 100, 140, 0, 0, 0, 0, 125, 0), 4, 100, 190, true,
         64},
    };
    for (const CASE& c : cases) {
        PLAYER player;
        player.true_fielding_ratings = c.ratings;
        player.fielding_ratings = c.ratings;
        player.fielding_experience[c.at] = uint8_t(c.experience);
        player.height = uint16_t(c.height);
        EXPECT_EQ(player.get_position_rating(c.at, c.use_experience, false), c.expected) << c.what;
        EXPECT_EQ(player.get_scouted_position_rating(c.at, c.use_experience), c.expected) << c.what;
    }
}

TEST(PlayerPositions, weight_set_b_ignores_errors_and_double_plays) {
    PLAYER player;
    player.true_fielding_ratings = fielding(120, 100, 60, 0, 0, 0, 0, 50, 0);
    // Set A: (0.55 x 100 + 0.05 x 94.7 + 0 + 0) / 0.8; set B: (0.9 x 100 + 0.1 x 94.7) / 0.8.
    EXPECT_EQ(player.get_position_rating(4, false, false), 75);
    EXPECT_EQ(player.get_position_rating(4, false, true), 124);
    EXPECT_EQ(player.get_position_rating(11, false, false), 0);
}

TEST(PlayerPositions, best_position_prefers_the_harder_position) {
    PLAYER player;
    player.position = 3;
    player.height = 190;
    player.fielding_experience[2] = 200;
    player.fielding_experience[3] = 200;
    // Catcher 55, first base 95: 55 + 160 against 95 + 0.
    player.true_fielding_ratings = fielding(55, 0, 0, 0, 0, 75, 75, 55, 0);
    ASSERT_EQ(player.get_position_rating(2, true, false), 55);
    ASSERT_EQ(player.get_position_rating(3, true, false), 95);
    EXPECT_EQ(player.get_best_position(false), 2);

    PLAYER pitcher;
    pitcher.position = 1;
    pitcher.true_fielding_ratings = fielding(0, 0, 0, 0, 0, 200, 200, 0, 0);
    pitcher.fielding_experience[2] = 200;
    EXPECT_EQ(pitcher.get_best_position(false), 1);

    PLAYER unlisted;
    EXPECT_EQ(unlisted.get_best_position(false), 3)
        << "no rating anywhere: the listed position, 0 taken as 3";
}

// The answer is kept between calls, but never outlives the fielding it came from, and each
// argument has its own: a first baseman who has caught a little is a first baseman when
// experience counts and a catcher when only having played there counts.
TEST(PlayerPositions, a_kept_best_position_follows_the_argument_and_the_fielding) {
    auto catching_a_little = [](PLAYER& player) {
        player.position = 3;
        player.height = 190;
        player.fielding_experience[2] = 40; // below 50: no catcher rating with experience
        player.fielding_experience[3] = 200;
        player.true_fielding_ratings = fielding(55, 0, 0, 0, 0, 75, 75, 55, 0);
    };
    PLAYER first, second, player;
    for (PLAYER* p : {&first, &second, &player})
        catching_a_little(*p);
    EXPECT_EQ(first.get_best_position(false), 3);
    EXPECT_EQ(first.get_best_position(true), 2) << "asked second, not the other argument's answer";
    EXPECT_EQ(second.get_best_position(true), 2);
    EXPECT_EQ(second.get_best_position(false), 3) << "asked second, not the other argument's answer";

    ASSERT_EQ(player.get_best_position(false), 3);
    player.fielding_experience[2] = 200;
    EXPECT_EQ(player.get_best_position(false), 2) << "more experience behind the plate";
    player.true_fielding_ratings.catcher_arm = 0;
    EXPECT_EQ(player.get_best_position(false), 3) << "a catcher's arm gone";
    EXPECT_EQ(player.get_best_position(true), 3);
}

TEST(PlayerPositions, season_position_of_a_pitcher_comes_from_starts_and_saves) {
    struct CASE {
        int32_t games, starts, saves, expected;
    };
    const CASE cases[] = {{30, 11, 0, 11}, {30, 10, 8, 13}, {30, 10, 7, 12}};
    for (const CASE& c : cases) {
        zb_test::CURRENT_GAME game;
        game.add_league(1);
        PLAYER player;
        player.position = 1;
        for (int32_t year : {2013, 2014}) {
            auto* line = new BASIC_PITCHING_STATS();
            line->year = int16_t(year);
            line->league_id = 1;
            line->level_id = 1;
            line->split_id = 1;
            line->g = uint8_t(year == 2014 ? c.games : 0);
            line->gs = uint8_t(year == 2014 ? c.starts : 0);
            line->s = uint8_t(year == 2014 ? c.saves : 0);
            player.career_pitching.add(line);
        }
        player.get_career_pitching_stats(1, 1, 0, 0);
        ASSERT_EQ(player.work_pitching().g, c.games) << "the career accessor counts this line";
        EXPECT_EQ(player.get_season_position(1), c.expected)
            << c.starts << " starts, " << c.saves << " saves";
    }
}

TEST(PlayerPositions, main_position_in_year_counts_designated_hitter_games_and_filters) {
    PLAYER player;
    player.position = 7;
    auto add = [&](int32_t year, int32_t at, int32_t games, int32_t team) {
        auto* line = new BASIC_FIELDING_STATS();
        line->year = int16_t(year);
        line->position = int16_t(at);
        line->g = uint16_t(games);
        line->team_id = team;
        line->league_id = 1;
        player.career_fielding.add(line);
    };
    add(2014, 3, 40, 1);
    add(2014, 10, 30, 1);
    add(2014, 10, 30, 2);
    add(2013, 9, 100, 1);
    EXPECT_EQ(player.get_main_position_in_year(2014, 0, 0), 10);
    EXPECT_EQ(player.get_main_position_in_year(2014, 0, 1), 3);
    EXPECT_EQ(player.get_main_position_in_year(0, 0, 0), 9);
    EXPECT_EQ(player.get_main_position_in_year(2012, 0, 0), 7) << "no games: the listed position";
}

TEST(PlayerPositions, position_value_weighs_defence_against_the_best_position) {
    zb_test::CURRENT_GAME game;
    game.world().settings.traditional_lineups = 0;
    PLAYER player;
    player.position = 6;
    player.height = 190;
    player.fielding_experience[6] = 200;
    player.fielding_experience[4] = 200;
    player.true_fielding_ratings = fielding(120, 100, 140, 0, 0, 0, 0, 125, 0);
    VALUE_BLOCK v;
    v.overall_value_vsl = 60;
    v.overall_value_vsr = 80;
    v.offensive_value_vsl = 30;
    v.offensive_value_vsr = 50;
    ASSERT_EQ(player.get_best_position(false), 6);
    EXPECT_EQ(player.get_position_value(6, true, false, true, v, nullptr), 80)
        << "at his best: the bare value";
    EXPECT_EQ(player.get_position_value(10, true, false, false, v, nullptr), 30)
        << "a designated hitter is his bat alone";
    // Second base rates 128 (x 1.0), his best position short 92 (x 1.3 = 120): 80 + 128 - 120.
    ASSERT_EQ(player.get_position_rating(4, true, false), 128);
    ASSERT_EQ(player.get_position_rating(6, true, false), 92);
    EXPECT_EQ(player.get_position_value(4, true, false, true, v, nullptr), 88);
    EXPECT_EQ(player.get_position_value(2, true, false, true, v, nullptr), 0) << "cannot catch";
}

TEST(PlayerPositions, primary_position_of_a_year_from_the_biggest_line) {
    PLAYER player;
    player.position = 7;
    auto field = [&](int32_t year, int32_t at, int32_t games, int32_t team) {
        auto* line = new BASIC_FIELDING_STATS();
        line->year = int16_t(year);
        line->position = int16_t(at);
        line->g = uint16_t(games);
        line->team_id = team;
        line->league_id = 1;
        player.career_fielding.add(line);
    };
    field(2013, 9, 50, 1);
    field(2014, 4, 40, 1);
    field(2014, 6, 40, 2);
    field(2014, 5, 10, 2);
    EXPECT_TRUE(player.was_primary_position_in_year(2014, 0, 0, 4)) << "among equals the earlier line wins";
    EXPECT_TRUE(player.was_primary_position_in_year(2014, 0, 2, 6));
    EXPECT_FALSE(player.was_primary_position_in_year(2014, 1, 0, 6));
    EXPECT_TRUE(player.was_primary_position_in_year(2013, 0, 0, 9));
    EXPECT_EQ(player.get_position_with_most_games_in_year(2014), 4);
    EXPECT_EQ(player.get_position_with_most_games_in_year(2012), 7);

    struct CASE {
        int32_t pitching_games, at;
        bool expected;
    };
    // A year without fielding lines: position 0 always, a pitcher with more than 5 games.
    const CASE cases[] = {{0, 0, true}, {6, 1, true}, {5, 1, false}, {20, 3, false}};
    for (const CASE& c : cases) {
        PLAYER pitcher;
        auto* line = new BASIC_PITCHING_STATS();
        line->year = 2015;
        line->g = uint8_t(c.pitching_games);
        pitcher.career_pitching.add(line);
        EXPECT_EQ(pitcher.was_primary_position_in_year(2015, 0, 0, c.at), c.expected)
            << c.pitching_games << " games, position " << c.at;
    }
}

TEST(PlayerPositions, historical_fielding_factors_are_weighted_by_games_over_the_chosen_seasons) {
    PLAYER player;
    auto add = [&](int32_t year, int32_t at, int32_t games, double range, double alternative) {
        auto* entry = new REAL_FIELDING_RATINGS();
        entry->year = uint16_t(year);
        entry->position = uint8_t(at);
        entry->code = uint16_t(games);
        entry->ratings[0] = range;
        entry->ratings[1] = alternative;
        entry->ratings[5] = range;
        player.real_fielding_ratings.add(entry);
    };
    add(1990, 6, 100, 1.2, 0.5);
    add(1991, 6, 50, 0.9, 0.7);
    add(1993, 6, 50, 0.6, 0.7);
    add(1991, 4, 80, 2.0, 2.0);
    int32_t games = 0;
    EXPECT_NEAR(player.average_real_range_factor(1991, 6, 0, games), 0.9, 1e-12);
    EXPECT_EQ(games, 50);
    EXPECT_NEAR(player.average_real_range_factor(1991, 6, 1, games), 0.7, 1e-12) << "the alternative factor";
    EXPECT_NEAR(player.average_real_range_factor(1991, 6, 2, games), (120 + 45 + 30) / 200.0, 1e-12);
    EXPECT_EQ(games, 200);
    EXPECT_NEAR(player.average_real_error_factor(1992, 6, 1, games), (45 + 30) / 100.0, 1e-12);
    EXPECT_EQ(player.average_real_catcher_arm_factor(1991, 2, games), 1.0) << "no games: average";
    EXPECT_EQ(games, 0);
}
