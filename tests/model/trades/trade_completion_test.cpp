// A completed trade moves its players only when every one of them can be received, and reads
// as a sentence: the last item joined by " and", never at a thousands separator.
#include <gtest/gtest.h>

#include <string>

#include "trade_completion.h"
#include "trade_fixture.h"
#include "trade_log.h"

TEST(TradeTexts, the_last_separating_comma_becomes_and) {
    struct CASE {
        const char* items;
        const char* expected;
    };
    const CASE cases[] = {
        {"a 1st round draft pick", "a 1st round draft pick"},
        {"A, B, a 2nd round draft pick", "A, B and a 2nd round draft pick"},
        {"A, $1,500,000 in cash", "A and $1,500,000 in cash"},
        {"$1,500,000 in cash", "$1,500,000 in cash"},
        {", B", " and B"},
    };
    for (const CASE& c : cases) {
        std::string items = c.items;
        apply_trade_and_rule(items);
        EXPECT_EQ(items, c.expected);
    }
}

namespace {

struct TradeCompletion : ::testing::Test, trade_test::TWO_CLUBS {};

} // namespace

TEST_F(TradeCompletion, a_history_line_names_what_else_the_side_gave) {
    TRADE trade = one_for_one();
    const int32_t traded = trade.player_ids[0][0];
    const std::string plain = trade.build_history_text(traded, 0).c_str();
    EXPECT_EQ(plain.find(", along with"), std::string::npos) << plain;
    EXPECT_NE(plain.find(" in exchange for "), std::string::npos) << plain;
    EXPECT_EQ(plain.find(",  in exchange for "), std::string::npos) << plain;
    EXPECT_EQ(plain.rfind("Was traded by the ", 0), 0u) << plain;
    trade.draft_rounds[0][0] = 1;
    const std::string with_pick = trade.build_history_text(traded, 0).c_str();
    EXPECT_NE(with_pick.find(", along with a 1st draft pick,  in exchange for "), std::string::npos)
        << with_pick;
    EXPECT_EQ(with_pick.back(), '.');
}

TEST_F(TradeCompletion, a_club_without_room_refuses_the_trade_and_nothing_moves) {
    TRADE trade = one_for_one();
    for (int32_t& slot : clubs[1].roster)
        slot = 9999;
    EXPECT_FALSE(trade.complete());
    EXPECT_EQ(game.database.get_player(trade.player_ids[0][0])->organization_id, 1);
    EXPECT_EQ(game.database.get_player(trade.player_ids[1][0])->organization_id, 2);
    EXPECT_FALSE(trade.completed);
    EXPECT_EQ(game.database.trade_logs.get_length(), 0);
}

TEST_F(TradeCompletion, the_players_change_clubs_and_the_trade_is_logged) {
    TRADE trade = one_for_one();
    for (int32_t side = 0; side < 2; ++side) {
        PLAYER* p = game.database.get_player(trade.player_ids[side][0]);
        clubs[side].roster[0] = p->id;
        clubs[side].active_roster[0] = p->id;
        p->is_active = 1;
        p->age = 27;
    }
    ASSERT_TRUE(trade.complete());
    EXPECT_EQ(game.database.get_player(trade.player_ids[0][0])->organization_id, 2);
    EXPECT_EQ(game.database.get_player(trade.player_ids[1][0])->organization_id, 1);
    EXPECT_TRUE(trade.completed);
    ASSERT_EQ(game.database.trade_logs.get_length(), 1);
    const auto* log = game.database.trade_logs.get_as<TRADE_LOG>(0);
    EXPECT_EQ(log->player_ids[0][0], trade.player_ids[0][0]);
    EXPECT_EQ(log->ages[1][0], 27);
    const std::string summary = log->summary.c_str();
    EXPECT_EQ(summary.rfind("The ", 0), 0u) << summary;
    EXPECT_NE(summary.find(" trade 27-year-old catcher "), std::string::npos) << summary;
}
