// A new amateur's school season: which lines he gets (a pure pitcher bats in high school three
// times in four and never in college, a two-way player always gets both), the games path by
// role and stamina, the competition level a found school imposes, the counts that must agree
// within every line whatever the ratings, and the same seed giving the same lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "batting_stats.h"
#include "current_game_fixture.h"
#include "data_device.h"
#include "geography.h"
#include "names_database.h"
#include "nation.h"
#include "number_text.h"
#include "pitching_stats.h"
#include "player.h"
#include "player_generation.h"
#include "random.h"
#include "school_weather.h"

namespace {

const BASIC_BATTING_STATS* batting_line(const PLAYER& player) {
    return player.career_batting.get_length() == 1 ? player.career_batting.get_as<BASIC_BATTING_STATS>(0)
                                                   : nullptr;
}
const BASIC_PITCHING_STATS* pitching_line(const PLAYER& player) {
    return player.career_pitching.get_length() == 1 ? player.career_pitching.get_as<BASIC_PITCHING_STATS>(0)
                                                    : nullptr;
}

class AmateurStatistics : public ::testing::Test {
protected:
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 5, 2016)};

    void SetUp() override {
        game.world().geography = new GEOGRAPHY;
        qelm_srand(77);
    }
    void TearDown() override { game_names_database().clear_names(); }

    SCHOOL* add_school(int32_t id, uint8_t competition_level) {
        auto* school = new SCHOOL;
        school->id = id;
        school->competition_level = competition_level;
        game.world().geography->add_school(school);
        return school;
    }

    // An average prospect; the caller shapes the fields a case is about.
    static std::unique_ptr<PLAYER> prospect(uint8_t position, uint8_t role, uint8_t college,
                                            uint8_t stamina) {
        auto player = std::make_unique<PLAYER>();
        player->position = position;
        player->role = role;
        player->college = college;
        player->true_batting_ratings_talent = {100, 100, 100, 100, 5, 100, 100};
        player->true_pitching_ratings_talent = {100, 100, 100, 2, 5, 3};
        player->true_pitching_ratings_misc.stamina = stamina;
        player->true_pitching_ratings_misc.ground_fly = 54;
        player->running_ratings.speed = 100;
        player->running_ratings.stealing = 100;
        return player;
    }
};

TEST_F(AmateurStatistics, a_pure_pitcher_bats_three_times_in_four_in_high_school_and_never_in_college) {
    constexpr int32_t runs = 4000;
    int32_t batted = 0, at_bats_from_games = 0;
    for (int32_t i = 0; i < runs; ++i) {
        auto player = prospect(1, ROLE_STARTER, 0, 80);
        player->generate_amateur_statistics(false);
        const BASIC_PITCHING_STATS* pitching = pitching_line(*player);
        ASSERT_NE(pitching, nullptr);
        if (const BASIC_BATTING_STATS* batting = batting_line(*player)) {
            ++batted;
            if (batting->ab == pitching->g + 2 * pitching->gs) ++at_bats_from_games;
        }
    }
    EXPECT_NEAR(batted / double(runs), 0.75, 0.03);
    EXPECT_NEAR(at_bats_from_games / double(batted), 0.5, 0.04);

    for (int32_t i = 0; i < 500; ++i) {
        auto player = prospect(1, ROLE_STARTER, 1, 80);
        player->generate_amateur_statistics(false);
        EXPECT_NE(pitching_line(*player), nullptr);
        EXPECT_EQ(player->career_batting.get_length(), 0);
    }
}

TEST_F(AmateurStatistics, a_two_way_player_gets_both_lines_with_a_hitters_at_bats) {
    for (uint8_t college : {0, 1})
        for (int32_t i = 0; i < 500; ++i) {
            auto player = prospect(1, ROLE_STARTER, college, 80);
            player->generate_amateur_statistics(true);
            const BASIC_PITCHING_STATS* pitching = pitching_line(*player);
            const BASIC_BATTING_STATS* batting = batting_line(*player);
            ASSERT_NE(pitching, nullptr);
            ASSERT_NE(batting, nullptr);
            // A hitter's season, never one counted from his pitching games.
            EXPECT_GT(batting->ab, college ? 150 : 80);
            EXPECT_NE(batting->ab, pitching->g + 2 * pitching->gs);
        }
}

TEST_F(AmateurStatistics, a_position_player_gets_only_a_batting_line) {
    for (uint8_t college : {0, 1}) {
        auto player = prospect(6, 0, college, 30);
        player->generate_amateur_statistics(false);
        EXPECT_EQ(player->career_pitching.get_length(), 0);
        EXPECT_NE(batting_line(*player), nullptr);
    }
}

// High school puts every starter in the rotation whatever his stamina; college goes by stamina
// alone, whatever the role.
TEST_F(AmateurStatistics, games_follow_the_role_in_high_school_and_the_stamina_in_college) {
    struct CASE {
        const char* what;
        uint8_t college, role, stamina;
        int32_t min_gs, max_gs, min_relief, max_relief; // relief = g - gs
    };
    const CASE cases[] = {
        {"high-school starter with little stamina", 0, ROLE_STARTER, 20, 6, 10, 4, 8},
        {"high-school starter with great stamina", 0, ROLE_STARTER, 120, 12, 16, 0, 0},
        {"high-school reliever at 50", 0, ROLE_RELIEVER, 50, 0, 3, 10, 20},
        {"high-school closer", 0, ROLE_CLOSER, 30, 0, 3, 10, 20},
        {"high-school reliever above 50", 0, ROLE_RELIEVER, 51, 6, 10, 4, 8},
        {"college starter below 50", 1, ROLE_STARTER, 45, 1, 3, 13, 24},
        {"college starter at 40", 1, ROLE_STARTER, 40, 0, 0, 16, 25},
        {"college reliever at 50", 1, ROLE_RELIEVER, 50, 11, 15, 1, 5},
        {"college reliever at 100", 1, ROLE_RELIEVER, 100, 14, 20, 0, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t i = 0; i < 300; ++i) {
            auto player = prospect(1, c.role, c.college, c.stamina);
            player->generate_amateur_statistics(false);
            const BASIC_PITCHING_STATS* line = pitching_line(*player);
            ASSERT_NE(line, nullptr);
            EXPECT_GE(line->gs, c.min_gs);
            EXPECT_LE(line->gs, c.max_gs);
            EXPECT_GE(line->g - line->gs, c.min_relief);
            EXPECT_LE(line->g - line->gs, c.max_relief);
        }
    }
}

// Without starts the innings are the relief factor times the games: 1.5, or 2.5 one time in ten.
TEST_F(AmateurStatistics, college_relievers_work_one_and_a_half_innings_or_two_and_a_half) {
    constexpr int32_t runs = 3000;
    int32_t longer = 0;
    for (int32_t i = 0; i < runs; ++i) {
        auto player = prospect(1, ROLE_RELIEVER, 1, 30);
        player->generate_amateur_statistics(false);
        const BASIC_PITCHING_STATS* line = pitching_line(*player);
        ASSERT_NE(line, nullptr);
        ASSERT_EQ(line->gs, 0);
        const int32_t short_stint = round_to_int(1.5 * line->g), long_stint = round_to_int(2.5 * line->g);
        EXPECT_TRUE(line->ip == short_stint || line->ip == long_stint) << line->ip << " in " << int(line->g);
        if (line->ip == long_stint) ++longer;
    }
    EXPECT_NEAR(longer / double(runs), 0.1, 0.02);
}

TEST_F(AmateurStatistics, a_found_school_sets_the_competition_level_even_to_zero) {
    add_school(3, 0);
    add_school(4, 4);
    struct CASE {
        int32_t school_id;
        int32_t expected; // -1: drawn, 1..5
    };
    for (const CASE c : {CASE{3, 0}, CASE{4, 4}, CASE{99, -1}, CASE{0, -1}})
        for (int32_t i = 0; i < 50; ++i) {
            SCOPED_TRACE(c.school_id);
            auto player = prospect(6, 0, 0, 50);
            player->school_id = c.school_id;
            player->generate_amateur_statistics(false);
            if (c.expected >= 0) {
                EXPECT_EQ(player->competition_level, c.expected);
            } else {
                EXPECT_GE(player->competition_level, 1);
                EXPECT_LE(player->competition_level, 5);
            }
            // The lines are made all the same.
            EXPECT_NE(batting_line(*player), nullptr);
        }
}

// Whatever the ratings, the counts inside each line agree, the outs beyond the innings are one
// to three, a runner who never goes is still caught once, and no count wraps below zero (an
// overpowering pitcher's run estimate gives a negative earned-run average).
TEST_F(AmateurStatistics, every_line_keeps_its_counts_consistent) {
    for (int32_t i = 0; i < 3000; ++i) {
        const uint8_t position = uint8_t(random_1_to_n(3) == 1 ? 1 : 1 + random_1_to_n(9));
        auto player = prospect(position, uint8_t(10 + random_1_to_n(3)), uint8_t(random_1_to_n(2) - 1),
                               uint8_t(random_1_to_n(150)));
        const uint8_t edge = uint8_t(random_1_to_n(250));
        player->true_batting_ratings_talent = {edge, edge, edge, edge, 5, edge, int16_t(edge)};
        player->true_pitching_ratings_talent = {edge, edge, edge, 2, 5, 3};
        player->running_ratings.speed = uint8_t(random_1_to_n(200));
        player->running_ratings.stealing = i % 2 ? 250 : uint8_t(random_1_to_n(250));
        player->generate_amateur_statistics(random_1_to_n(5) == 1);
        const uint8_t level = player->college ? 10 : 11;
        if (const BASIC_PITCHING_STATS* p = pitching_line(*player)) {
            EXPECT_EQ(p->level_id, level);
            EXPECT_EQ(p->split_id, 1);
            EXPECT_EQ(p->year, 2016);
            EXPECT_GE(p->ipf, 1);
            EXPECT_LE(p->ipf, 3);
            EXPECT_EQ(p->ab + p->bb + p->hp, p->bf);
            EXPECT_LE(p->hp, 3);
            EXPECT_LE(p->er, p->r);
            EXPECT_LT(p->r, 400);
            EXPECT_LE(p->ha, p->bf);
            EXPECT_LE(p->gs, p->g);
        }
        if (const BASIC_BATTING_STATS* b = batting_line(*player)) {
            EXPECT_EQ(b->level_id, level);
            EXPECT_EQ(b->split_id, 1);
            EXPECT_EQ(b->year, 2016);
            EXPECT_EQ(b->g, b->gs);
            EXPECT_EQ(b->pa, b->ab + b->bb + b->hp + b->sf + b->sh);
            EXPECT_EQ(b->g, b->pa / 5);
            EXPECT_GE(b->cs, 1);
            EXPECT_LE(b->h, b->ab);
        }
    }
}

std::string lines_bytes(PLAYER& player) {
    MEMORY_DEVICE device;
    for (int32_t i = 0; i < player.career_pitching.get_length(); ++i)
        EXPECT_TRUE(player.career_pitching.get_as<BASIC_PITCHING_STATS>(i)->put_to_data_device(device));
    for (int32_t i = 0; i < player.career_batting.get_length(); ++i)
        EXPECT_TRUE(player.career_batting.get_as<BASIC_BATTING_STATS>(i)->put_to_data_device(device));
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

TEST_F(AmateurStatistics, the_same_seed_makes_the_same_lines) {
    for (uint8_t college : {0, 1}) {
        auto first = prospect(1, ROLE_STARTER, college, 70);
        auto second = prospect(1, ROLE_STARTER, college, 70);
        qelm_srand(9);
        first->generate_amateur_statistics(true);
        qelm_srand(9);
        second->generate_amateur_statistics(true);
        EXPECT_EQ(first->competition_level, second->competition_level);
        EXPECT_EQ(lines_bytes(*first), lines_bytes(*second));
        EXPECT_GT(lines_bytes(*first).size(), 0u);
    }
}

// The prospect generator gives an amateur asked for a school one of his kind in his nation and
// his season; without the request, or for another kind of player, there is none.
TEST_F(AmateurStatistics, new_amateurs_asked_for_a_school_get_one_and_their_season) {
    auto* nation = new NATION;
    nation->name.assign("Homeland");
    nation->quality_total = 10;
    game.world().geography->add_nation(nation);
    LEAGUE& league = game.add_league(1);
    league.nation_id = nation->id;
    league.origin_draft = {{nation->id, 100}};
    league.origin_default = {{nation->id, 100}};
    league.set_default_league_totals();
    SCHOOL* college = add_school(1, 3);
    college->nation_id = nation->id;
    college->selection_weight = 5;
    college->high_school = 0;
    SCHOOL* high_school = add_school(2, 0);
    high_school->nation_id = nation->id;
    high_school->selection_weight = 5;
    high_school->high_school = 1;

    for (int32_t i = 0; i < 40; ++i) {
        std::unique_ptr<PLAYER> player(
            game.database.create_fictional_player(&league, 0, PLAYER_KIND_AMATEUR, 0, 0, 0, false, true, 0));
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->school_id, player->college ? 1 : 2);
        EXPECT_EQ(player->competition_level, player->college ? 3 : 0);
        EXPECT_GE(player->career_batting.get_length() + player->career_pitching.get_length(), 1);
    }
    for (const int32_t kind : {PLAYER_KIND_AMATEUR, PLAYER_KIND_INTERNATIONAL_AMATEUR})
        for (const bool with_school : {false, true}) {
            if (kind == PLAYER_KIND_AMATEUR && with_school) continue;
            std::unique_ptr<PLAYER> player(
                game.database.create_fictional_player(&league, 0, kind, 0, 0, 0, false, with_school, 0));
            ASSERT_NE(player, nullptr);
            EXPECT_EQ(player->school_id, 0);
            EXPECT_EQ(player->career_batting.get_length() + player->career_pitching.get_length(), 0);
        }
}

TEST_F(AmateurStatistics, an_amateur_with_no_school_to_find_still_gets_his_season) {
    LEAGUE& league = game.add_league(1);
    league.set_default_league_totals();
    std::unique_ptr<PLAYER> player(
        game.database.create_fictional_player(&league, 6, PLAYER_KIND_AMATEUR, 0, 0, 0, false, true, 0));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->school_id, 0);
    EXPECT_GE(player->competition_level, 1);
    EXPECT_NE(batting_line(*player), nullptr);
}

} // namespace
