#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "current_game_fixture.h"
#include "player.h"
#include "player_contract.h"
#include "team.h"

TEST(PlayerAmateurBonus, bands_of_potential_greed_and_a_clubs_evaluation) {
    // Bonus base 1,000,000. Each band's low and high are rounded up to the money step, and so is
    // the sum: a potential of 80 with greed 100 asks 1.875 of the base before that rounding.
    struct CASE {
        const char* what;
        int32_t potential, greed, seed;
        bool evaluation;
        int32_t want;
    };
    const CASE cases[] = {
        {"top band, greed 100: 1.3M + half of 1.3M", 80, 100, 0, false, 2000000},
        {"top band, greed 0: the low amount", 80, 0, 0, false, 1400000},
        {"just below the top band", 79, 100, 0, false, 1600000},
        {"lowest named band", 30, 0, 0, false, 22000},
        {"below every band", 29, 100, 0, false, 21000},
        {"evaluation with seed remainder 0 divides by 1.5", 80, 100, 0, true, 1400000},
        {"the seed is taken modulo 200", 80, 100, 200, true, 1400000},
        {"evaluation with seed remainder 199 divides by 1.9975", 80, 100, 199, true, 1000000},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(amateur_bonus_for_potential(c.potential, 1000000, c.greed, c.seed, c.evaluation), c.want)
            << c.what;
    const int32_t top = amateur_bonus_for_potential(80, 1000000, 100, 0, false);
    EXPECT_GT(top, 1875000);
    EXPECT_LE(top, 1875000 * 1.1) << "the rounding stays within a step of 1.875 c";
    // A better prospect or a greedier one never asks less.
    for (int32_t greed : {0, 100, 200})
        for (int32_t p = 21; p <= 80; ++p)
            EXPECT_GE(amateur_bonus_for_potential(p, 1000000, greed, 0, false),
                      amateur_bonus_for_potential(p - 1, 1000000, greed, 0, false))
                << "potential " << p << " greed " << greed;
}

namespace {

// League 1 (minimum 500,000, 162 games), its team 1 and a player under contract with it.
struct COST_WORLD {
    zb_test::CURRENT_GAME game;
    LEAGUE& league = game.add_league(1);
    TEAM team;
    PLAYER player;

    COST_WORLD() {
        league.rules_minimum_salary = 500000;
        league.rules_schedule_games_per_team = 162;
        league.rules_salary_arbitration_minimum_years = 3;
        league.rules_fa_minimum_years = 6;
        team.team_id = 1;
        team.league_id = 1;
        game.lend_team(team);
        player.id = 1;
        player.team_id = 1;
        player.league_id = 1;
        game.lend_player(player);
    }
    void sign(const std::vector<int32_t>& salaries, uint8_t current_year = 0) {
        player.contract.is_major = 1;
        player.contract.years = uint8_t(salaries.size());
        player.contract.current_year = current_year;
        int32_t i = 0;
        for (int32_t salary : salaries)
            player.contract.salary[i++] = salary;
    }
};

} // namespace

TEST(PlayerThreeYearCost, contract_extension_and_service_time_above_the_minimum) {
    struct CASE {
        const char* what;
        std::vector<int32_t> salaries;
        uint8_t current_year;
        std::vector<int32_t> extension;
        int32_t service, games_played;
        int32_t want;
    };
    const CASE cases[] = {
        {"three contract years, season not begun", {5000000, 6000000, 7000000}, 0, {}, 7, 0, 5500000},
        {"half a season gone moves half of this year to the third",
         {5000000, 6000000, 7000000},
         0,
         {},
         7,
         81,
         5833333},
        {"the running year is the current one", {1000000, 5000000, 6000000, 7000000}, 1, {}, 7, 0, 5500000},
        {"the extension's paying years follow in order", {5000000}, 0, {0, 8000000, 9000000}, 7, 0, 6833333},
        {"pre-arbitration years cost nothing above the minimum", {5000000}, 0, {}, 0, 0, 1500000},
        {"a salary under the minimum is not lowered", {400000, 400000, 400000}, 0, {}, 0, 0, 400000},
    };
    for (const CASE& c : cases) {
        COST_WORLD w;
        w.sign(c.salaries, c.current_year);
        int32_t i = 0;
        for (int32_t salary : c.extension)
            w.player.change_contract_extension().salary[i++] = salary;
        w.player.mlb_service_years = uint8_t(c.service);
        w.team.record.g = int16_t(c.games_played);
        EXPECT_EQ(w.player.get_three_year_cost(1), c.want) << c.what;
    }
    COST_WORLD w;
    w.sign({5000000, 6000000, 7000000});
    w.player.contract.is_major = 0;
    EXPECT_EQ(w.player.get_three_year_cost(1), 0) << "a minor-league contract costs nothing here";
    w.player.contract.is_major = 1;
    EXPECT_EQ(w.player.get_salary_burden(1), 5500000) << "the trade evaluator's name for it";
}

TEST(PlayerThreeYearCost, arbitration_years_pay_a_growing_share_of_the_standard_contract) {
    COST_WORLD w;
    const int32_t scale[8] = {500000, 600000, 800000, 1000000, 2000000, 4000000, 8000000, 15000000};
    std::copy(scale, scale + 8, w.league.rules_player_salary);
    w.sign({5000000});
    w.player.mlb_service_years = 2;
    PLAYER_CONTRACT standard;
    standard.make_demanded_contract(1, 1, false);
    ASSERT_LT(standard.get_average_salary(), 1000000) << "the estimate then works from twice the minimum";
    // Service 3 and 4 of 3..6: 0.95 x (0.4 x 1/3 + 0.5) and 0.95 x (0.4 x 2/3 + 0.5) of 1,000,000,
    // less the minimum: 101,667 and 228,333 beside this year's 4,500,000.
    EXPECT_EQ(w.player.get_three_year_cost(1), 1610000);
}
