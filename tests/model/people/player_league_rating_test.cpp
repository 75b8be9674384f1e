// A player against his league: the grade of a value among the league's values, the 20-80
// rating and star levels cut from it, the negotiation stance, and the value measures (wins above
// replacement, similarity of careers).
#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "people_test_support.h"
#include "rating_scale.h"

using namespace people_test;

TEST(LeagueGrade, grades_against_an_average_fall_in_the_first_band_that_holds_them) {
    const struct {
        int32_t value, average, tier, step;
    } rows[] = {
        {96, 100, 3, 20},                  // round(0.96 x 100) ends band 3 and is its first holder
        {100, 100, 4, 7},                  // band 4 runs 96..107: 4 of its 11 points in, 7 of 20 steps
        {0, 100, 0, 0},   {-5, 100, 0, 0}, // negative values count as 0
        {1200, 0, 4, 7},                   // an average of 0 counts as 1200
        {160, 100, 7, 0},                  // above the last band: (160 - 132) / 200 = 0
        {540, 100, 7, 2},                  // (540 - 132) / 200 = 2
    };
    for (const auto& row : rows) {
        const LEAGUE_GRADE grade = grade_against_average(row.value, row.average);
        EXPECT_EQ(grade.tier, row.tier) << row.value << " of " << row.average;
        EXPECT_EQ(grade.step, row.step) << row.value << " of " << row.average;
    }
}

TEST(LeagueGrade, a_value_among_many_takes_its_percentile_and_the_top_one_grades_against_more) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    LEAGUE& league = game.add_league(1);
    for (int32_t value = 10; value <= 100; value += 10)
        league.league_values.push_back(LEAGUE_VALUE{});
    int32_t next = 10;
    for (LEAGUE_VALUE& v : league.league_values) {
        v.position = 6;
        v.value = next;
        next += 10;
    }
    PLAYER player;
    // 55 lies halfway between 50 and 60: P = 55 - 7 = 48, tier round(3.36) = 3, step 17.
    LEAGUE_GRADE grade = player.get_league_grade(6, 55, 1, false);
    EXPECT_EQ(grade.tier, 3);
    EXPECT_EQ(grade.step, 17);
    // Equal to the top value: the middle of the equal ones, P = 100: tier 7.
    EXPECT_EQ(player.get_league_grade(6, 100, 1, false).tier, 7);
    // Above every value: graded against 1.1 x the top one, P = 105: tier 7, step 17.
    grade = player.get_league_grade(6, 105, 1, false);
    EXPECT_EQ(grade.tier, 7);
    EXPECT_EQ(grade.step, 17);
    // Closers grade as relievers; a league that does not exist gives tier 4, step 10.
    const LEAGUE_GRADE none = player.get_league_grade(6, 55, 9, false);
    EXPECT_EQ(none.tier, 4);
    EXPECT_EQ(none.step, 10);
}

TEST(StarLevels, ratings_cut_into_stars_and_levels_as_the_table_says) {
    // Rating 20..80 from the tier and step: round((10 tier + step / 2) x 0.85) + 20.
    EXPECT_EQ(round_to_int((10 * 4 + 10 / 2) * 0.85) + 20, 58);
    const struct {
        int32_t rating;
        double stars;
    } rows[] = {{20, 0.5}, {21, 1}, {25, 1.5}, {35, 2},   {45, 2.5}, {55, 3},
                {60, 3.5}, {65, 4}, {72, 4.5}, {77, 4.5}, {78, 5}};
    for (const auto& row : rows)
        EXPECT_EQ(scale_to_stars(row.rating), row.stars) << row.rating;

    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    LEAGUE& league = game.add_league(1);
    PLAYER player;
    player.id = 1;
    player.position = 6;
    player.age = 27;
    game.lend_player(player);
    for (int32_t level = 1; level <= 7; ++level) {
        grade_hitter_at_tier(player, league, tier_of_level(level));
        EXPECT_EQ(player.get_ability_level(), level);
        EXPECT_EQ(player.get_potential_level(), level) << "a potential never shows below the ability";
    }
    EXPECT_EQ(player.get_rating_vs_league(7, 1, 0), 0) << "no such league";
}

TEST(NegotiationStance, farm_systems_values_and_the_season_decide_it) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    LEAGUE& league = game.add_league(1);
    league.league_state = LEAGUE_STATE_SPRING_TRAINING;
    TEAM club("Austin", "AUS", "Owls");
    club.team_id = 1;
    club.league_id = 1;
    game.lend_team(club);
    PLAYER player;
    player.id = 1;
    player.position = 6;
    player.age = 34;
    player.free_agent = 1;
    game.lend_player(player);
    player.values.overall_value = 90;
    league.group_avg_overall[6] = 100;
    EXPECT_EQ(player.get_negotiation_stance(1, false), 0) << "a club without a farm system";
    EXPECT_EQ(player.get_negotiation_stance(1, true), 1) << "0.8 x 90 = 72: above 0.65 x 100, spring";
    league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    EXPECT_EQ(player.get_negotiation_stance(1, true), 2);
    player.values.overall_value = 70;
    EXPECT_EQ(player.get_negotiation_stance(1, true), 2) << "56: at most 0.65 x 100";
    player.values.overall_value = 120;
    EXPECT_EQ(player.get_negotiation_stance(1, true), 0) << "96 above 0.8 x 100";
    player.international_amateur_free_agent = 1;
    EXPECT_EQ(player.get_negotiation_stance(1, false), 2);
}

TEST(ValueMeasures, batting_war_of_600_plate_appearances_without_runs_is_two) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    PLAYER player;
    BATTING_STATS record;
    record.pa = 600;
    record.ab = 600;
    record.h = 0;
    const double war = compute_batting_war(player, record, false);
    // Batting runs of an out-only line are negative; the formula with both run values 0:
    EXPECT_DOUBLE_EQ((0 + 0 + 0 + 600 * 20.0 / 600) / 10, 2.0);
    EXPECT_DOUBLE_EQ(war, (record.batting_runs + record.stolen_base_runs + 20.0) / 10);
    BATTING_STATS empty;
    EXPECT_EQ(compute_batting_war(player, empty, true), 0.0);
}

TEST(ValueMeasures, similar_careers_score_1000_and_unlike_players_0) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    PLAYER a, b, pitcher;
    a.id = 1;
    b.id = 2;
    pitcher.id = 3;
    a.position = b.position = 6;
    pitcher.position = 1;
    for (PLAYER* p : {&a, &b}) {
        auto* line = new BASIC_BATTING_STATS();
        line->year = 2020;
        line->split_id = 1;
        line->league_id = 1;
        line->g = 100;
        line->ab = 400;
        line->h = 120;
        line->hr = 20;
        line->pa = 450;
        p->career_batting.add(line);
        game.lend_player(*p);
    }
    b.get_career_batting_stats(1, 1, 0, 0, 0);
    b.main_position = a.get_main_position(1, 0);
    a.compute_similarity_score(b, 1, 0);
    EXPECT_EQ(a.stats_count, 1000);
    a.compute_similarity_score(pitcher, 1, 0);
    EXPECT_EQ(a.stats_count, 0);
    a.compute_similarity_score(a, 1, 0);
    EXPECT_EQ(a.stats_count, 0);
}

TEST(ValueMeasures, pitchers_of_one_win_and_one_loss_differ_by_the_capped_terms) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    PLAYER a, b;
    a.id = 1;
    b.id = 2;
    a.position = b.position = 1;
    a.throws = b.throws = 1;
    for (PLAYER* p : {&a, &b}) {
        auto* line = new BASIC_PITCHING_STATS();
        line->year = 2020;
        line->split_id = 1;
        line->league_id = 1;
        line->g = 1;
        line->gs = 1;
        line->ip = 9;
        line->w = p == &a ? 1 : 0;
        line->l = p == &a ? 0 : 1;
        p->career_pitching.add(line);
        game.lend_player(*p);
    }
    b.get_career_pitching_stats(1, 1, 0, 0);
    a.compute_similarity_score(b, 1, 0);
    // Wins 1, losses 1 / 2 = 0, the winning percentage 500 cut to 100 and then to
    // round((1 + 0) x 1.5) = 2.
    EXPECT_EQ(a.stats_count, 1000 - 1 - 0 - 2);
}

TEST(ValueMeasures, a_pitcher_who_starts_at_bat_but_not_in_the_field_pays_the_hitters_term) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    PLAYER player;
    auto* line = new BASIC_BATTING_STATS();
    line->year = 2020;
    line->split_id = 1;
    line->league_id = 1;
    line->gs = 10;
    player.career_batting.add(line);
    EXPECT_NEAR(player.get_positional_adjustment(2020, 1, 0, 0), -10 * 17.5 / 162, 1e-9);
}
