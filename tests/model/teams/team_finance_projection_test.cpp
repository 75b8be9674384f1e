// A club's money read ahead: season tickets projected to opening day, the season's shares still
// to play, last season standing in for a season not yet sold, released salaries moved on, and
// the money check of a trade (budget before cap in every season).
#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "team_revenue.h"

namespace {

struct Projection : ::testing::Test {
    zb_test::CURRENT_GAME game;
    TEAM team;
    LEAGUE* league = nullptr;
    void SetUp() override {
        league = &game.add_league(1);
        league->rules_average_ticket_price = 10;
        league->rules_average_attendance = 30000;
        league->rules_active_roster_limit = 0;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->rules_owner_decides_budget = 0; // later seasons keep the running cash
        team.team_id = 1;
        team.league_id = 1;
        game.lend_team(team);
    }
};

} // namespace

TEST(ProjectedSeasonTickets, the_rest_of_the_window_sells_70_percent_of_the_estimate_in_hundreds) {
    EXPECT_EQ(projected_season_tickets(12000, 20000, 40, 100), 17600);
    EXPECT_EQ(projected_season_tickets(12000, 20000, 41, 100), 17700) << "17,740 down to hundreds";
    EXPECT_EQ(projected_season_tickets(12000, 20000, 40, 0), 12000 + 560000) << "an empty window is one day";
}

TEST(SeasonShareLeft, games_and_home_games_still_to_play) {
    EXPECT_DOUBLE_EQ(season_share_left(162, 60), 102.0 / 162);
    EXPECT_DOUBLE_EQ(season_share_left(162 / 2, 40), 41.0 / 81);
    EXPECT_DOUBLE_EQ(season_share_left(0, 0), 1.0) << "a schedule of no games";
}

TEST_F(Projection, a_preseason_without_season_tickets_takes_last_seasons_and_its_gate) {
    league->league_state = LEAGUE_STATE_PRESEASON;
    team.finances_other.season_tickets = 15000;
    team.finances_other.season_ticket_revenue = 9000000;
    team.finances_other.gate_revenue = 30000000;
    team.finances.ticket_price = 10;
    TEAM_FINANCES out;
    team.get_finance_projection(out, 0, 0);
    EXPECT_EQ(out.season_tickets, 15000);
    EXPECT_EQ(out.season_ticket_revenue, 9000000);
    EXPECT_EQ(out.gate_revenue, 30000000);
    EXPECT_EQ(out.attendance, 3900000);
}

TEST_F(Projection, a_ticket_price_of_nothing_leaves_the_attendance_as_it_is) {
    league->league_state = LEAGUE_STATE_PRESEASON;
    team.finances_other.season_tickets = 15000;
    team.finances_other.gate_revenue = 30000000;
    team.finances.attendance = 1234;
    team.finances.ticket_price = 0;
    TEAM_FINANCES out;
    team.get_finance_projection(out, 0, 0);
    EXPECT_EQ(out.attendance, 1234);
}

TEST_F(Projection, extra_salary_is_charged_for_the_share_of_the_season_left_and_fixed_money_whole) {
    team.record.g = 81;
    TEAM_FINANCES out;
    team.get_finance_projection(out, 2000000, 300000);
    EXPECT_EQ(out.player_expenses, 1000000 + 300000);
    team.record.g = 162;
    team.get_finance_projection(out, 2000000, 300000);
    EXPECT_EQ(out.player_expenses, 0) << "a finished season projects nothing more";
}

TEST_F(Projection, three_seasons_ahead_moves_released_salaries_by_three) {
    for (int32_t i = 0; i < 10; ++i)
        team.finances.released_salaries[i] = 10 * (i + 1);
    TEAM_FINANCES out;
    team.get_finance_projection_for(out, league->season_year + 3, false, false);
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(out.released_salaries[i], 10 * (i + 4)) << i;
    for (int32_t i = 7; i < 10; ++i)
        EXPECT_EQ(out.released_salaries[i], 0) << i;
    EXPECT_EQ(team.finances.released_salaries[0], 10) << "the club's own record is untouched";
}

TEST_F(Projection, a_trade_is_checked_for_cash_then_each_season_budget_before_cap) {
    const struct {
        const char* name;
        int32_t cash, cash_paid;
        uint32_t cap;
        int32_t season, salary, code;
    } rows[] = {
        {"paying more cash than there is", 100, -200, 0, 2, 0, 1},
        {"the second season ends below zero", 0, 0, 0, 2, 500000000, 14},
        {"below zero and over the cap: the budget first", 0, 0, 100000000, 2, 500000000, 14},
        {"the second season over the cap", 1000000000, 0, 100000000, 2, 150000000, 4},
        {"within budget and cap", 1000000000, 0, 200000000, 2, 150000000, 0},
    };
    for (const auto& row : rows) {
        team.finances.cash = row.cash;
        league->rules_salary_cap = row.cap;
        int32_t salaries[10] = {};
        salaries[row.season] = row.salary;
        EXPECT_EQ(team.check_trade_finances(salaries, row.cash_paid), row.code) << row.name;
    }
}

TEST_F(Projection, the_draft_budget_follows_the_clubs_focus) {
    league->team_draft_budget_figure = 1000001;
    const struct {
        uint8_t mode;
        int32_t budget;
    } rows[] = {{TEAM_MODE_NEUTRAL, 5000005},
                {TEAM_MODE_WIN_NOW, 3750004},
                {TEAM_MODE_REBUILD, 6250006},
                {TEAM_MODE_DYNASTY, 5000005}};
    for (const auto& row : rows) {
        team.mode = row.mode;
        EXPECT_EQ(team.compute_draft_budget(*league), row.budget) << int(row.mode);
    }
}
