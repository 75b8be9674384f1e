// The club's money queries: the organisation's payroll in and out of season, open offers with
// the international cap, and the available budget under a salary cap.
#include <gtest/gtest.h>

#include <deque>

#include "current_game_fixture.h"
#include "database_stores.h"
#include "player_contract.h"

namespace {

struct Payroll : ::testing::Test {
    zb_test::CURRENT_GAME game;
    TEAM team;
    LEAGUE* league = nullptr;
    std::deque<PLAYER> players;
    void SetUp() override {
        league = &game.add_league(1);
        league->rules_minimum_salary = 500000;
        league->rules_active_roster_limit = 0;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        team.team_id = 1;
        team.league_id = 1;
        game.lend_team(team);
    }
    PLAYER& signed_player(int32_t salary, bool major, bool active) {
        PLAYER& p = players.emplace_back();
        p.id = int32_t(players.size());
        p.contract.is_major = major;
        p.contract.years = 1;
        p.contract.salary[0] = salary;
        game.lend_player(p);
        for (int32_t* list : {team.roster, active ? team.active_roster : nullptr})
            if (list) list[p.id - 1] = p.id;
        return p;
    }
    CONTRACT_OFFER& offer_to(PLAYER& player, int32_t salary, int32_t bonus) {
        auto* offer = new CONTRACT_OFFER;
        offer->player_id = player.id;
        offer->contract_team_id = 1;
        offer->salary[0] = salary;
        offer->signing_bonus = bonus;
        offer->is_major = 1;
        offer_visible(*offer) = 1;
        game.database.add_contract_offer(offer);
        player.free_agent = 1;
        return *offer;
    }
};

} // namespace

TEST_F(Payroll, a_minimum_salary_major_leaguer_in_the_minors_costs_16_5_percent_when_reduced) {
    signed_player(2000000, true, true);
    signed_player(500000, true, false);
    EXPECT_EQ(team.get_payroll(false, false), 2500000);
    EXPECT_EQ(team.get_payroll(false, true), 2000000 + 82500);
    signed_player(0, false, true); // a minor-league contract on the active roster: the minimum
    EXPECT_EQ(team.get_payroll(false, false), 3000000);
    league->league_state = LEAGUE_STATE_SPRING_TRAINING;
    EXPECT_EQ(team.get_payroll(false, false), 2500000) << "not before the season";
}

TEST_F(Payroll, empty_places_are_charged_the_minimum_only_with_offers) {
    league->rules_active_roster_limit = 25;
    for (int32_t i = 0; i < 20; ++i)
        signed_player(1000000, true, true);
    EXPECT_EQ(team.get_payroll(false, false), 20000000);
    EXPECT_EQ(team.get_payroll(true, false), 20000000 + 5 * 500000);
}

TEST_F(Payroll, in_the_offseason_an_expiring_player_is_counted_at_nothing) {
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->rules_active_roster_limit = 2;
    league->rules_fa_minimum_years = 6;
    PLAYER& expiring = signed_player(3000000, true, true);
    expiring.mlb_service_years = 8; // neither arbitration nor pre-arbitration
    PLAYER& signed_on = signed_player(1000000, true, true);
    signed_on.contract.years = 2;
    signed_on.contract.salary[1] = 1500000;
    EXPECT_EQ(team.get_payroll(false, false), 1500000);
    EXPECT_EQ(team.get_payroll(true, false), 1500000) << "both fill a place: no minimum is added";
}

TEST_F(Payroll, offers_count_until_another_clubs_offer_is_best_and_money_over_the_cap_twice) {
    PLAYER& free_agent = players.emplace_back();
    free_agent.id = int32_t(players.size());
    game.lend_player(free_agent);
    CONTRACT_OFFER& ours = offer_to(free_agent, 1000000, 200000);
    EXPECT_EQ(team.get_open_offer_salary(), 1000000);
    EXPECT_EQ(team.get_open_offer_total(), 200000);
    ours.tentative = 1; // answered
    free_agent.best_contract_offer_id = ours.id;
    EXPECT_EQ(team.get_open_offer_salary(), 1000000) << "answered but still the best offer";
    auto* theirs = new CONTRACT_OFFER;
    theirs->contract_team_id = 2;
    theirs->player_id = free_agent.id;
    game.database.add_contract_offer(theirs);
    free_agent.best_contract_offer_id = theirs->id;
    EXPECT_EQ(team.get_open_offer_salary(), 0);

    PLAYER& amateur = players.emplace_back();
    amateur.id = int32_t(players.size());
    amateur.international_amateur_free_agent = 1;
    game.lend_player(amateur);
    CONTRACT_OFFER& bonus = offer_to(amateur, 0, 3000000);
    amateur.best_contract_offer_id = bonus.id;
    league->international_fa_signing_cap = 2000000;
    EXPECT_EQ(team.get_open_offer_total(), 4000000);
    EXPECT_EQ(team.get_open_international_bonus_total(), 3000000);
}

TEST_F(Payroll, the_budget_stays_within_the_salary_cap_and_fans_within_1_to_100) {
    team.finances.cash = 10000000;
    team.finances.budget = 50000000;
    signed_player(30000000, true, true);
    // Cash and budget less the season's payroll still to pay (none of it played yet).
    EXPECT_EQ(team.get_available_budget(false, 0, 0), 30000000);
    league->rules_salary_cap = 35000000;
    EXPECT_EQ(team.get_available_budget(false, 0, 0), 5000000);
    league->rules_salary_cap = 20000000;
    EXPECT_EQ(team.get_available_budget(false, 0, 0), 0);
    EXPECT_EQ(team.get_available_budget(true, 0, 0), -10000000);
    team.finances.fan_interest = 95;
    team.finances.fan_modifier = 10;
    EXPECT_EQ(team.get_effective_fan_interest(), 100);
    team.finances.fan_interest = 5;
    team.finances.fan_modifier = -10;
    EXPECT_EQ(team.get_effective_fan_interest(), 1);
}
