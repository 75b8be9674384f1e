#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "people_test_support.h"
#include "player_contract.h"
#include "standin_player_services.h"
#include "standin_sql_table.h"

using namespace people_test;

namespace {

// A player on a team of a 162-game league whose salary scale runs 1..8 million.
struct CONTRACT_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    PLAYER player;
    TEAM team;
    LEAGUE& league = game.add_league(1);

    CONTRACT_WORLD() {
        league.season_year = 2024;
        league.league_state = 4;
        league.rules_minimum_salary = 500000;
        for (int32_t i = 0; i < 8; ++i)
            league.rules_player_salary[i] = 1000000 * (i + 1);
        team.team_id = 10;
        team.league_id = 1;
        game.lend_team(team);
        player.id = 5;
        player.position = 3;
        player.age = 28;
        set_level(3);
        game.lend_player(player);
    }
    // The ability level 1..7 against the league.
    void set_level(int32_t level) { grade_hitter_at_tier(player, league, tier_of_level(level)); }

    PLAYER_CONTRACT contract(int32_t first, int32_t second) const {
        PLAYER_CONTRACT c;
        c.player_id = 5;
        c.contract_team_id = 10;
        c.years = 2;
        c.salary[0] = first;
        c.salary[1] = second;
        return c;
    }
};

} // namespace

TEST(ContractValue, without_player_or_team_the_value_is_the_discounted_guarantee) {
    VERSION_GUARD guard;
    PLAYER_CONTRACT c;
    c.player_id = 99;
    c.years = 2;
    c.salary[0] = c.salary[1] = 1000000;
    EXPECT_EQ(c.get_expected_value(), 1000000 + 970000);
    EXPECT_DOUBLE_EQ(c.get_expected_years(), 2.0);
    c.is_major = 0;
    EXPECT_EQ(c.get_expected_value(), 0);
    // A minor-league contract that carries a guarantee counts its whole value.
    c.guaranteed_flag = 1;
    EXPECT_EQ(c.get_expected_value(), 2000000);
}

TEST(ContractValue, plain_seasons_count_discounted_and_the_bonus_twice) {
    CONTRACT_WORLD world;
    PLAYER_CONTRACT c = world.contract(1000000, 1000000);
    c.signing_bonus = 100000;
    EXPECT_EQ(c.get_expected_value(), 100000 + 1000000 + 970000 + 100000);
}

TEST(ContractValue, options_add_their_chance_of_being_played) {
    CONTRACT_WORLD world;
    // Team option on the last season: the team keeps a level-3 player at 2 million with
    // chance 0.5 x 4,000,000 / 2,000,000, capped at 1.
    PLAYER_CONTRACT team_option = world.contract(1000000, 2000000);
    team_option.option_kind[1] = OPTION_TEAM;
    team_option.option_buyout[1] = 200000;
    // guarantee 1,000,000 + 194,000 (buyout), then 2,000,000 - 200,000; above 2 million the
    // value is capped at 1.5 x the undiscounted guarantee of 1,200,000.
    EXPECT_EQ(team_option.get_expected_value(), 1800000);
    EXPECT_DOUBLE_EQ(team_option.get_expected_years(), 3.0);

    // A cheaper scale makes the team less keen: p = 0.5 x 1,000,000 / 2,000,000 = 0.25.
    world.league.rules_player_salary[3] = 1000000;
    EXPECT_EQ(team_option.get_expected_value(), 1000000 + 194000 + 500000 - 200000);
    EXPECT_DOUBLE_EQ(team_option.get_expected_years(), 2.25);

    // Player option: the player takes it whenever the contract reaches it.
    PLAYER_CONTRACT player_option = world.contract(1000000, 1000000);
    player_option.option_kind[1] = OPTION_PLAYER;
    EXPECT_EQ(player_option.get_expected_value(), 1000000 + 0 + 1000000);
    EXPECT_DOUBLE_EQ(player_option.get_expected_years(), 3.0);
}

TEST(ContractValue, vesting_chance_follows_the_amount_against_a_full_season) {
    CONTRACT_WORLD world;
    // A first baseman: 600 plate appearances is a full season, 150 a thin one.
    struct CASE {
        int32_t amount;
        int32_t added;
    } cases[] = {
        {100, 1000000}, // below the low mark: sure to vest
        {500, 611111},  // 0.5 + 0.5 x (1 - 350 / 450)
        {650, 200000},  // above a full season
        {700, 100000},  // above 1.1 full seasons
        {800, 0},       // above 1.2 full seasons
    };
    for (const CASE& each : cases) {
        PLAYER_CONTRACT c = world.contract(1000000, 1000000);
        c.option_kind[1] = OPTION_VESTING;
        c.vesting_type[1] = 0;
        c.vesting_amount[1] = uint16_t(each.amount);
        EXPECT_EQ(c.get_expected_value(), 1000000 + each.added) << each.amount;
    }
}

TEST(ContractValue, incentives_by_level_and_skipped_for_a_late_one_season_deal) {
    CONTRACT_WORLD world;
    world.set_level(6);
    PLAYER_CONTRACT c = world.contract(3000000, 3000000);
    c.mvp_bonus = 500000;
    // round(min(3,000,000, 500,000) x 3 x 2 / 10) x 2 / 5
    EXPECT_EQ(c.get_expected_value(), 3000000 + 2910000 + 120000);

    PLAYER_CONTRACT one;
    one.player_id = 5;
    one.contract_team_id = 10;
    one.years = 1;
    one.salary[0] = 3000000;
    one.mvp_bonus = 500000;
    world.league.league_state = 2;
    world.league.games_played = 81;
    EXPECT_EQ(one.get_expected_value(), 3000000);
}

TEST(ContractValue, plate_appearance_bonus_wears_off_with_age) {
    CONTRACT_WORLD world;
    PLAYER_CONTRACT c = world.contract(1000000, 1000000);
    c.minimum_pa = 100; // below the low mark: certain
    c.minimum_pa_bonus = 100000;
    world.player.age = 34;
    // k = 2 then 3: 100,000 x (1 - 2/5) + 100,000 x (1 - 3/5)
    EXPECT_EQ(c.get_expected_value(), 1970000 + 60000 + 40000);
}

TEST(ContractValue, minor_and_bonus_only_contracts_scale_by_level) {
    CONTRACT_WORLD world;
    struct CASE {
        int32_t level;
        int32_t bonus_only_value; // major, bonus only
        int32_t minor_value;      // not major, guaranteed
    } cases[] = {
        {1, 75000, 200000},  {2, 100000, 300000}, {3, 150000, 400000}, {4, 166667, 600000},
        {5, 187500, 600000}, {6, 214286, 600000}, {7, 250000, 600000},
    };
    for (const CASE& each : cases) {
        world.set_level(each.level);
        PLAYER_CONTRACT bonus_only = world.contract(0, 0);
        bonus_only.bonus_only = 1;
        bonus_only.signing_bonus = 300000;
        // The guaranteed bonus is the value, scaled by level, and is then paid once more.
        EXPECT_EQ(bonus_only.get_expected_value() - 300000, each.bonus_only_value) << each.level;
        PLAYER_CONTRACT minor = world.contract(300000, 300000);
        minor.is_major = 0;
        minor.guaranteed_flag = 1;
        EXPECT_EQ(minor.get_expected_value(), each.minor_value) << each.level;
    }
}

TEST(ContractValue, export_names_options_and_scales_money) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    game.world().exchange_rate = 2.0;
    PLAYER_CONTRACT c;
    c.years = 2;
    c.salary[0] = 1000;
    c.option_kind[0] = OPTION_VESTING;
    c.option_kind[1] = OPTION_TEAM;
    c.option_buyout[1] = 300;
    SQL_TABLE table;
    ASSERT_TRUE(c.sqldb_copy_values_into_table_object(&table));
    EXPECT_EQ(table.value_of("salary0"), "2000");
    EXPECT_EQ(table.value_of("last_year_team_option"), "1");
    EXPECT_EQ(table.value_of("last_year_player_option"), "0");
    EXPECT_EQ(table.value_of("next_last_year_vesting_option"), "1");
    EXPECT_EQ(table.value_of("last_year_option_buyout"), "600");
    EXPECT_FALSE(c.sqldb_copy_values_into_table_object(nullptr));
}
