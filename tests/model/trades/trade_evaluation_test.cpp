// A club's verdict on a trade: its focus and the world's preference weigh now, the future and
// prospects; a human partner must give more; money counts in the club's favour only when
// received; the score follows the value ratio.
#include <gtest/gtest.h>

#include <string>

#include "trade_evaluation.h"
#include "trade_fixture.h"

TEST(TradeWeights, focus_and_preference_weigh_the_three_values) {
    struct CASE {
        int32_t mode, preference;
        double current, prospects, future;
    };
    const CASE cases[] = {
        {0, 0, 2.25, 2.25, 0.875}, {0, 2, 1.25, 3.25, 0.375}, {0, -2, 3.25, 1.25, 1.375},
        {1, 0, 5.25, 2.25, 0.875}, {2, 0, 2.55, 3.25, 1.175},
    };
    for (const CASE& c : cases) {
        const TRADE_WEIGHTS w = trade_weights(c.mode, c.preference);
        EXPECT_DOUBLE_EQ(w.current, c.current) << c.mode << "/" << c.preference;
        EXPECT_DOUBLE_EQ(w.prospects, c.prospects) << c.mode << "/" << c.preference;
        EXPECT_DOUBLE_EQ(w.future, c.future) << c.mode << "/" << c.preference;
    }
}

TEST(TradeWeights, an_even_trade_scores_by_the_partner_and_the_difficulty) {
    EXPECT_EQ(trade_score_for_ratio(trade_partner_factor(false, 2)), -1) << "a computer partner";
    EXPECT_DOUBLE_EQ(trade_partner_factor(true, 0), 0.995);
    EXPECT_EQ(trade_score_for_ratio(trade_partner_factor(true, 0)), -2) << "a human at Average";
    EXPECT_NEAR(trade_partner_factor(true, 2), 0.981, 1e-12);
    EXPECT_EQ(trade_score_for_ratio(trade_partner_factor(true, 2)), -5) << "a human at Very Hard";
    struct CASE {
        double ratio;
        int32_t score;
    };
    const CASE scale[] = {{1.021, 5},  {1.02, 4},   {1.0101, 4}, {1.008, 3}, {1.004, 2},
                          {1.0015, 1}, {1.001, 0},  {1.0005, 0}, {1.0, -1},  {0.998, -1},
                          {0.996, -2}, {0.993, -3}, {0.99, -4},  {0.984, -5}};
    for (const CASE& c : scale)
        EXPECT_EQ(trade_score_for_ratio(c.ratio), c.score) << c.ratio;
    EXPECT_STREQ(format_trade_ratio(0.995).c_str(), ".9950");
    EXPECT_STREQ(format_trade_ratio(1.0234).c_str(), "1.0234");
}

TEST(TradeMoney, paying_lowers_the_value_and_large_sums_do_not_overflow) {
    EXPECT_DOUBLE_EQ(trade_money_points(1000000, 600, 2000000), 300);
    EXPECT_DOUBLE_EQ(trade_money_points(-1000000, 600, 2000000), -300) << "paying is worth less, not more";
    EXPECT_DOUBLE_EQ(trade_money_points(30000000, 900, 1000000), 27000) << "h x A[5] passes 32 bits";
    EXPECT_DOUBLE_EQ(trade_money_points(5000000, 600, 0), 0) << "no salary step: money left out";
}

namespace {

struct TradeVerdict : ::testing::Test, trade_test::TWO_CLUBS {
    TRADE trade;
    void SetUp() override {
        trade.team_ids[0] = 1;
        trade.team_ids[1] = 2;
    }
};

} // namespace

TEST_F(TradeVerdict, an_even_trade_with_a_human_partner_needs_more_and_says_why) {
    // A pick worth nothing (no league values yet) leaves every value as it was.
    trade.draft_rounds[1][0] = 1;
    EXPECT_EQ(trade.evaluate(0, nullptr), -1);
    clubs[1].human_team = 1;
    QELM_STRING report;
    EXPECT_EQ(trade.evaluate(0, &report), -2);
    const std::string text = report.c_str();
    EXPECT_NE(text.find("Ashford values BEFORE trade: \nTeam total current value = "), std::string::npos)
        << text;
    EXPECT_NE(text.find("Value weights:\nCurrent 2.25 - Prospects 2.25 - Future 0.88\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("Result ( if > 1.0 then trade accepted):\n.9950\n"), std::string::npos) << text;
    game.world().settings.trading_difficulty = 2;
    EXPECT_EQ(trade.evaluate(0, nullptr), -5);
}

TEST_F(TradeVerdict, cash_alone_is_a_gift_received_or_paid) {
    trade.cash[1] = 100000;
    EXPECT_EQ(trade.evaluate(0, nullptr), 5);
    EXPECT_EQ(trade.evaluate(1, nullptr), -5);
    league.rules_financials = 1;
    league.rules_player_salary[0] = 50000;
    league.rules_player_salary[4] = 1000000;
    EXPECT_EQ(trade.evaluate(0, nullptr), 1) << "money with no value lost is accepted at once";
    EXPECT_EQ(trade.evaluate(1, nullptr), -5);
}

TEST_F(TradeVerdict, an_untouchable_goes_only_for_a_clear_gain_and_no_club_is_minus_three) {
    PLAYER& kept = add_player(1);
    kept.trade_status = 1;
    trade.player_ids[0][0] = kept.id;
    trade.cash[1] = 100000;
    EXPECT_EQ(trade.evaluate(0, nullptr), -7);
    trade.team_ids[0] = 55;
    EXPECT_EQ(trade.evaluate(0, nullptr), -3);
}
