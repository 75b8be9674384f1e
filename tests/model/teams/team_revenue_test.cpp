// A club's money models: the ticket-price grid and model, the season-ticket sale by day and on
// opening day, the media contracts, the owner's next budget and the close of the finance year.
#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "number_text.h"
#include "park.h"
#include "team_revenue.h"

namespace {

struct Revenue : ::testing::Test {
    zb_test::CURRENT_GAME game;
    TEAM team;
    LEAGUE* league = nullptr;
    void SetUp() override {
        league = &game.add_league(1);
        league->rules_average_ticket_price = 10;
        league->rules_average_attendance = 30000;
        league->rules_active_roster_limit = 0;
        team.team_id = 1;
        team.league_id = 1;
        game.lend_team(team);
    }
    void give_park(int32_t capacity) {
        auto* park = new PARK;
        park->capacity = capacity;
        game.database.parks.add(park);
        team.park_id = game.database.parks.get_length();
    }
};

} // namespace

TEST(TicketPriceGrid, prices_round_to_the_step_of_their_range) {
    const struct {
        double price, shown;
    } rows[] = {{10.25, 10.3}, {41.6, 42.0}, {14.96, 15.0}, {4.97, 4.95},
                {0.994, 0.99}, {39.9, 40.0}, {0.5, 0.5}};
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(ticket_price_on_grid(row.price), row.shown) << row.price;
}

TEST_F(Revenue, the_default_price_of_an_average_club_in_a_large_park_is_10_30) {
    give_park(45000);
    // 30,010 fans expected at fan value 70 (not below 30,000): 10.5, midway to 10 gives 10.25.
    EXPECT_EQ(league->get_attendance_for_interest(70), 30010);
    EXPECT_DOUBLE_EQ(team.compute_ticket_price(*league, true), 10.3);
    league->fixed_ticket_prices = 1;
    EXPECT_DOUBLE_EQ(team.compute_ticket_price(*league, true), 10.0);
}

TEST_F(Revenue, a_new_expansion_club_charges_its_own_low_price_but_never_below_half_the_average) {
    team.expansion_team = 1;
    league->rules_average_ticket_price = 1.0;
    EXPECT_DOUBLE_EQ(team.compute_ticket_price(*league, false), 0.6);
    league->rules_average_ticket_price = 2.0;
    EXPECT_DOUBLE_EQ(team.compute_ticket_price(*league, false), 1.0)
        << "half the average is returned as it is";
}

TEST(SeasonTicketSale, each_day_sells_its_share_and_the_first_day_the_window_already_over) {
    const struct {
        int32_t estimate, window, days_left, sold, sale;
    } rows[] = {
        {20000, 100, 60, 0, 140 + 11600}, // first day: 30 % plus 70 % x 40/100
        {20000, 100, 60, 500, 140},       // later days: the daily share only
        {20000, 100, 100, 0, 140 + 6000}, // first day of a full window: 30 %
        {20000, 0, 0, 0, 14000 + 20000},  // an empty window counts as one day
    };
    for (const auto& row : rows)
        EXPECT_EQ(season_ticket_day_sale(row.estimate, row.window, row.days_left, row.sold), row.sale)
            << row.window << " " << row.days_left << " " << row.sold;
}

TEST(SeasonTicketSale, opening_day_completes_a_sale_short_by_more_than_a_fifth) {
    const struct {
        int32_t estimate, sold, extra;
    } rows[] = {
        {20000, 10000, 6000}, {20000, 17000, 0}, {20000, 16000, 0}, {20000, 0, 20000}, {20000, 15900, 100}};
    for (const auto& row : rows)
        EXPECT_EQ(opening_day_extra_tickets(row.estimate, row.sold), row.extra) << row.sold;
}

TEST_F(Revenue, a_club_without_park_or_league_attendance_still_has_one_seat) {
    league->rules_average_attendance = 0;
    EXPECT_EQ(team.get_capacity(*league), 1);
    EXPECT_GE(team.estimate_attendance(*league), 0);
    league->rules_average_attendance = 30000;
    EXPECT_EQ(team.get_capacity(*league), 60000);
}

TEST_F(Revenue, daily_sales_run_only_between_the_winter_meetings_and_opening_day) {
    team.finances.ticket_price = 10;
    team.finances.fan_interest = 70;
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    team.sell_season_tickets();
    EXPECT_EQ(team.finances.season_tickets, 0) << "nothing in the regular season";
    league->league_state = LEAGUE_STATE_PRESEASON;
    league->first_history_year = 2000;
    team.sell_season_tickets();
    EXPECT_GT(team.finances.season_tickets, 0);
    EXPECT_EQ(team.finances.season_ticket_revenue,
              int32_t(team.finances.season_tickets * 10.0 * league->rules_schedule_games_per_team * 0.5));
}

TEST(MediaContracts, the_market_bonus_stops_after_six_steps) {
    EXPECT_EQ(national_media_contract_for(20000000, false, 8), 26000000);
    EXPECT_EQ(national_media_contract_for(20000000, false, 15), 38000000);
    EXPECT_EQ(national_media_contract_for(20000000, false, 12), 38000000);
    EXPECT_EQ(national_media_contract_for(20000000, true, 15), 20000000);
    EXPECT_EQ(national_media_contract_for(20000000, false, 4), 14000000);
}

TEST_F(Revenue, media_contracts_renew_when_they_run_out_for_one_to_three_seasons) {
    league->rules_average_national_media_contract = 20000000;
    league->local_media_contract_baseline = 10000000;
    TEAM_FINANCES record;
    record.market = 8;
    record.national_media_contract = 5;
    record.national_media_contract_expires = 2;
    record.local_media_contract_expires = 1;
    team.renew_media_contracts(*league, record, true);
    EXPECT_EQ(record.national_media_contract, 5) << "one season still to run";
    EXPECT_EQ(record.national_media_contract_expires, 1);
    EXPECT_GT(record.local_media_contract, 10000000);
    EXPECT_GE(record.local_media_contract_expires, 1);
    EXPECT_LE(record.local_media_contract_expires, 3);
    EXPECT_EQ(record.media_revenue, record.local_media_contract + 5);
    team.renew_media_contracts(*league, record, true);
    EXPECT_EQ(record.national_media_contract, 26000000);
    league->historical_league = 1;
    record.national_media_contract_expires = 0;
    team.renew_media_contracts(*league, record, true);
    EXPECT_EQ(record.national_media_contract_expires, 1) << "historical leagues renew for one season";
}

TEST_F(Revenue, a_projected_budget_moves_up_to_the_next_fine_step_but_never_below_national_media) {
    team.projected_budget = 50000000;
    EXPECT_EQ(team.compute_next_budget(team.finances, 1), 50500000);
    league->rules_average_national_media_contract = 60000000;
    EXPECT_EQ(team.compute_next_budget(team.finances, 1), 60000000);
    team.projected_budget = 0;
    league->rules_average_national_media_contract = 0;
    league->rules_owner_decides_budget = 0;
    EXPECT_EQ(team.compute_next_budget(team.finances, 80000000), round_up_to_amount_step(80000000, true))
        << "without an owner's say the budget is the revenue";
}

TEST_F(Revenue, closing_the_year_keeps_cash_fans_price_and_contracts_and_moves_released_salaries_one_season) {
    league->league_state = LEAGUE_STATE_OFFSEASON;
    TEAM_FINANCES& f = team.finances;
    f.cash = 7000000;
    f.fan_interest = 61;
    f.fan_loyalty = 4;
    f.ticket_price = 12.5;
    f.national_media_contract = 3000000;
    f.local_media_contract = 2000000;
    f.previous_balance = 900000;
    f.gate_revenue = f.season_tickets = f.attendance = f.player_expenses = f.draft_expenses = 5;
    for (int32_t i = 0; i < 10; ++i)
        f.released_salaries[i] = 100 * (i + 1);
    team.close_finance_season();
    EXPECT_EQ(f.cash, 7000000);
    EXPECT_EQ(f.fan_interest, 61);
    EXPECT_EQ(f.fan_loyalty, 4);
    EXPECT_DOUBLE_EQ(f.ticket_price, 12.5);
    EXPECT_EQ(f.national_media_contract, 3000000);
    EXPECT_EQ(f.local_media_contract, 2000000);
    EXPECT_EQ(f.previous_balance, 900000);
    EXPECT_EQ(f.gate_revenue + f.season_tickets + f.attendance + f.player_expenses + f.draft_expenses, 0);
    for (int32_t i = 0; i < 9; ++i)
        EXPECT_EQ(f.released_salaries[i], 100 * (i + 2));
    EXPECT_EQ(f.released_salaries[9], 0);
}
