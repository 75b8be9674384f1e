#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "number_text.h"
#include "people_test_support.h"
#include "player_contract.h"
#include "standin_player_services.h"

using namespace people_test;

namespace {

// A 162-game league (id 1) whose salary scale runs 1..8 million, a team (10) and a player (5).
struct DEMAND_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    PLAYER player;
    TEAM team;
    LEAGUE& league = game.add_league(1);

    DEMAND_WORLD() {
        league.season_year = 2024;
        league.contract_season_year = 2024;
        league.league_state = 2;
        league.rules_minimum_salary = 500000;
        for (int32_t i = 0; i < 8; ++i)
            league.rules_player_salary[i] = 1000000 * (i + 1);
        team.team_id = 10;
        team.league_id = 1;
        team.record.g = 162;
        game.lend_team(team);
        player.id = 5;
        player.position = 3;
        player.age = 28;
        player.league_id = 1;
        player.team_id = 10;
        player.mlb_service_years = 10;
        game.lend_player(player);
    }

    // Makes him a hitter of the league's ability class (the tier of his value among the
    // league's) `ability_class` at first base.
    void make_class(int32_t ability_class) {
        ASSERT_GE(grade_hitter_at_tier(player, league, ability_class), 40);
    }

    void add_batting_line(int32_t year, int32_t pa) {
        auto* line = new BASIC_BATTING_STATS();
        line->year = int16_t(year);
        line->league_id = 1;
        line->team_id = 10;
        line->split_id = 1;
        line->pa = uint16_t(pa);
        line->ab = uint16_t(pa);
        line->g = 100;
        player.career_batting.add(line);
    }
};

} // namespace

TEST(ContractDemand, an_old_average_hitter_asks_one_season_or_two_before_the_renewal) {
    DEMAND_WORLD world;
    world.player.age = 36;
    world.make_class(3);
    PLAYER_CONTRACT c;
    c.make_demanded_contract(5, 1, true);
    EXPECT_EQ(c.years, 1);
    // Class 3: from 3 million towards 5 million by a twentieth per service year (10), the part
    // above 2 million at 90 %.
    EXPECT_EQ(c.salary[0], 2000000 + 1800000);
    EXPECT_EQ(c.salary[1], 0);

    for (int32_t state : {3, 4}) {
        world.league.league_state = state;
        world.league.contract_renewal_done = false;
        c.make_demanded_contract(5, 1, true);
        EXPECT_EQ(c.years, 2) << state;
        EXPECT_EQ(c.salary[1], c.salary[0]);
        world.league.contract_renewal_done = true;
        c.make_demanded_contract(5, 1, true);
        EXPECT_EQ(c.years, 1) << state;
    }
    // A limit age ends the demand at one season.
    world.league.contract_renewal_done = false;
    world.league.limit_age = 37;
    c.make_demanded_contract(5, 1, true);
    EXPECT_EQ(c.years, 1);
}

TEST(ContractDemand, missing_player_or_league_gives_one_season_without_salary) {
    DEMAND_WORLD world;
    PLAYER_CONTRACT c;
    c.make_demanded_contract(77, 1, true);
    EXPECT_EQ(c.years, 1);
    EXPECT_EQ(c.salary[0], 0);
    c.make_demanded_contract(5, 44, true);
    EXPECT_EQ(c.years, 1);
    EXPECT_EQ(c.salary[0], 0);
}

TEST(ContractDemand, playing_time_lowers_only_when_enough_games_were_counted) {
    DEMAND_WORLD world;
    world.add_batting_line(2024, 50);
    auto demanded = [] {
        PLAYER_CONTRACT c;
        c.player_id = 5;
        c.years = 3;
        c.salary[0] = c.salary[1] = c.salary[2] = 4000000;
        return c;
    };

    // A team that has played fewer than 60 games says nothing yet.
    world.team.record.g = 40;
    PLAYER_CONTRACT early = demanded();
    EXPECT_DOUBLE_EQ(early.apply_playing_time(5, 1), 1.0);
    EXPECT_EQ(early.years, 3);
    EXPECT_EQ(early.salary[2], 4000000);

    // 50 plate appearances of 3.1 x 162 is far below a quarter: a quarter counts.
    world.team.record.g = 162;
    PLAYER_CONTRACT late = demanded();
    EXPECT_DOUBLE_EQ(late.apply_playing_time(5, 1), 0.25);
    EXPECT_EQ(late.years, 1);
    EXPECT_EQ(late.salary[0], 1000000);
    EXPECT_EQ(late.salary[1], 0);

    // A cheap young player is left alone, and so is one who never played in the league.
    PLAYER_CONTRACT cheap = demanded();
    cheap.salary[0] = cheap.salary[1] = cheap.salary[2] = 1000000;
    EXPECT_DOUBLE_EQ(cheap.apply_playing_time(5, 1), 1.0);
    EXPECT_EQ(cheap.salary[0], 1000000);
    world.game.add_league(2);
    PLAYER_CONTRACT elsewhere = demanded();
    EXPECT_DOUBLE_EQ(elsewhere.apply_playing_time(5, 2), 1.0);
}

TEST(ContractDemand, full_time_regulars_get_a_raise) {
    DEMAND_WORLD world;
    world.player.age = 32;
    world.add_batting_line(2024, 700); // 700 / (3.1 x 162) = 1.39
    PLAYER_CONTRACT c;
    c.player_id = 5;
    c.years = 1;
    c.salary[0] = 4000000;
    EXPECT_DOUBLE_EQ(c.apply_playing_time(5, 1), 1.0);
    // q = (1.39 + 1) / 2 = 1.197, rounded down to 5,000.
    EXPECT_EQ(c.salary[0], 4785000);
}

TEST(SigningContract, pre_arbitration_players_sign_for_the_minimum_and_a_bit) {
    DEMAND_WORLD world;
    world.player.mlb_service_years = 1;
    PLAYER_CONTRACT c;
    c.make_signing_contract(5, 1, true, false, false);
    EXPECT_EQ(c.years, 1);
    EXPECT_EQ(c.salary[0], 500000 + 25000);
}

TEST(SigningContract, reserve_clause_rules_cut_every_contract_to_one_bonus_only_season) {
    DEMAND_WORLD world;
    world.make_class(6);
    world.player.free_agent = 1;
    world.player.random_seed_1 = 2; // six seasons demanded
    PLAYER_CONTRACT free_market;
    free_market.make_signing_contract(5, 1, true, false, false);
    EXPECT_GT(free_market.years, 1);
    EXPECT_EQ(free_market.bonus_only, 0);

    world.league.reserve_clause_rules = true;
    world.league.multi_year_contracts_given = 0;
    world.league.guaranteed_contracts_given = 0;
    PLAYER_CONTRACT reserved;
    reserved.make_signing_contract(5, 1, true, false, false);
    EXPECT_EQ(reserved.years, 1);
    EXPECT_EQ(reserved.bonus_only, 1);
    EXPECT_GT(reserved.salary[0], 0);
    EXPECT_EQ(reserved.salary[1], 0);
}

TEST(ExtensionDemand, climbs_through_arbitration_to_a_free_agent_salary) {
    DEMAND_WORLD world;
    world.player.mlb_service_years = 2;
    PLAYER_CONTRACT c;
    c.make_extension_demand(5, 1, true, 6);
    ASSERT_EQ(c.years, 6);
    for (int32_t i = 1; i < 6; ++i)
        EXPECT_GE(c.salary[i], c.salary[i - 1]) << i;
    EXPECT_GT(c.salary[4], c.salary[3]);
    EXPECT_EQ(c.salary[4], c.salary[5]);
    EXPECT_EQ(c.salary[6], 0);

    world.league.reserve_clause_rules = true;
    c.make_extension_demand(5, 1, true, 6);
    EXPECT_EQ(c.years, 0);
    EXPECT_EQ(c.is_major, 1);
}
