// The cash and draft picks the computer adds to a proposal: over many draws, cash only evens out
// a salary gap above 500 000 within the payer's means, and a pick only of a round the club holds.
#include <gtest/gtest.h>

#include "draft.h"
#include "random.h"
#include "trade_ai.h"
#include "trade_fixture.h"

namespace {

struct TradeAiExtras : ::testing::Test, trade_test::TWO_CLUBS {
    TRADE_AI ai;
    TradeAiExtras() {
        ai.league = &league;
        league.rules_financials = 1;
        league.rules_draft_pick_trading = 1;
        for (TEAM& club : clubs) {
            club.finances.cash = 10000000;
            club.finances.market = 10;
        }
    }
    // A one-for-one trade whose players earn those salaries this season.
    TRADE paid(int32_t salary_0, int32_t salary_1) {
        TRADE trade = one_for_one();
        const int32_t salaries[2] = {salary_0, salary_1};
        for (int32_t side = 0; side < 2; ++side) {
            PLAYER& p = *game.database.get_player(trade.player_ids[side][0]);
            p.contract.years = 1;
            p.contract.salary[0] = salaries[side];
        }
        return trade;
    }
    // How often, over 400 draws, each side was given cash, and the largest amount.
    struct TALLY {
        int32_t paid[2] = {};
        int32_t largest = 0;
    };
    TALLY draw_cash(int32_t salary_0, int32_t salary_1) {
        TALLY tally;
        qelm_srand(7);
        for (int32_t n = 0; n < 400; ++n) {
            TRADE trade = paid(salary_0, salary_1);
            ai.add_cash_balance(trade);
            for (int32_t side = 0; side < 2; ++side)
                if (trade.cash[side]) {
                    ++tally.paid[side];
                    tally.largest = std::max(tally.largest, trade.cash[side]);
                }
        }
        return tally;
    }
};

} // namespace

TEST_F(TradeAiExtras, cash_evens_out_a_salary_gap_above_half_a_million_up_to_three_million) {
    TALLY t = draw_cash(1500000, 1000000);
    EXPECT_EQ(t.paid[0] + t.paid[1], 0) << "a gap of exactly 500 000 is left as it is";
    t = draw_cash(1600000, 1000000);
    EXPECT_EQ(t.paid[1], 0);
    EXPECT_GT(t.paid[0], 50) << "about one draw in four: a coin for the cash, a coin for the will";
    EXPECT_LT(t.paid[0], 150);
    EXPECT_EQ(t.largest, 600000);
    clubs[0].finances.market = 4; // the receiving club's market is small: the payer always is willing
    t = draw_cash(1000000, 9000000);
    EXPECT_EQ(t.paid[0], 0);
    EXPECT_GT(t.paid[1], 150) << "about every other draw";
    EXPECT_EQ(t.largest, 3000000);
    clubs[1].finances.cash = 3000000; // not more than the amount: he cannot pay it
    t = draw_cash(1000000, 9000000);
    EXPECT_EQ(t.paid[0] + t.paid[1], 0);
    clubs[1].finances.cash = 10000000;
    league.rules_financials = 0;
    t = draw_cash(1000000, 9000000);
    EXPECT_EQ(t.paid[0] + t.paid[1], 0) << "a league without finances trades no cash";
}

TEST_F(TradeAiExtras, a_sweetening_pick_is_mostly_a_later_round_the_club_still_holds) {
    league.amateur_draft->rounds = 5;
    league.amateur_draft->add_pick_transfer(1, 2, 2, false); // club 1 has given its second round away
    int32_t by_round[6] = {};
    qelm_srand(3);
    for (int32_t n = 0; n < 600; ++n) {
        TRADE trade = one_for_one();
        ai.add_draft_pick_sweetener(trade, 0);
        ASSERT_GE(trade.draft_rounds[0][0], 0);
        ASSERT_LE(trade.draft_rounds[0][0], 5);
        ++by_round[trade.draft_rounds[0][0]];
        EXPECT_EQ(trade.draft_rounds[1][0], 0) << "only the side asked for";
    }
    EXPECT_EQ(by_round[2], 0) << "the second round is no longer club 1's";
    EXPECT_GT(by_round[0], 300) << "half the coins fail, and every first round turned second";
    EXPECT_LT(by_round[1], 15) << "a first round one draw in ten of a fifth of the half";
    EXPECT_GT(by_round[3] + by_round[4] + by_round[5], 150);

    const auto never = [&](const char* why) {
        qelm_srand(3);
        for (int32_t n = 0; n < 50; ++n) {
            TRADE trade = one_for_one();
            ai.add_draft_pick_sweetener(trade, 1);
            EXPECT_EQ(trade.draft_rounds[1][0], 0) << why;
        }
    };
    clubs[1].finances.market = 5;
    never("a small-market club keeps its picks");
    clubs[1].finances.market = 10;
    league.rules_draft_pick_trading = 0;
    never("the league trades no picks");
}
