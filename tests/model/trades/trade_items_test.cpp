#include <gtest/gtest.h>

#include "trade.h"

namespace {

TRADE two_teams() {
    TRADE trade;
    trade.team_ids[0] = 3;
    trade.team_ids[1] = 8;
    return trade;
}

TEST(TradeItems, items_are_counted_over_players_picks_and_cash_of_both_sides) {
    TRADE trade = two_teams();
    trade.player_ids[0][0] = 12;
    trade.player_ids[1][0] = 40;
    trade.cash[1] = 250000;
    EXPECT_EQ(trade.count_items(), 3) << "one player for one player and cash";
    for (auto& side : trade.player_ids)
        for (int32_t& slot : side)
            slot = 7; // the slots beyond the five a side offers do not count
    for (auto& side : trade.draft_rounds)
        for (int32_t& round : side)
            round = 1;
    trade.cash[0] = 1;
    EXPECT_EQ(trade.count_items(), 22);
}

TEST(TradeItems, has_items_when_any_side_holds_anything) {
    struct CASE {
        const char* name;
        void (*fill)(TRADE&);
        bool expected;
    };
    const CASE cases[] = {
        {"nothing but teams", [](TRADE&) {}, false},
        {"player side 0", [](TRADE& t) { t.player_ids[0][4] = 12; }, true},
        {"player side 1", [](TRADE& t) { t.player_ids[1][0] = 12; }, true},
        {"pick side 1", [](TRADE& t) { t.draft_rounds[1][4] = 2; }, true},
        {"cash side 0", [](TRADE& t) { t.cash[0] = 500000; }, true},
        {"cash side 1 only", [](TRADE& t) { t.cash[1] = -1; }, true},
        {"state only",
         [](TRADE& t) {
             t.proposed = t.accepted = 1;
             t.days_waiting = 3;
         },
         false},
    };
    for (const CASE& c : cases) {
        TRADE trade = two_teams();
        c.fill(trade);
        EXPECT_EQ(trade.has_items(), c.expected) << c.name;
    }
}

TEST(TradeItems, count_players_counts_filled_slots_not_a_run) {
    TRADE trade = two_teams();
    trade.player_ids[0][1] = 21;
    trade.player_ids[0][4] = 22;
    trade.player_ids[1][0] = 23;
    EXPECT_EQ(trade.count_players(0), 2);
    EXPECT_EQ(trade.count_players(1), 1);
    EXPECT_EQ(trade.count_players(2), 0);
    EXPECT_EQ(trade.count_players(-1), 0);
}

TEST(TradeItems, clear_items_keeps_teams_and_state) {
    TRADE trade = two_teams();
    trade.trade_id = 17;
    trade.proposed = 1;
    trade.date = CALENDAR_DATE(4, 7, 2020);
    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t& id : trade.player_ids[side])
            id = 30 + side;
        for (int32_t& round : trade.draft_rounds[side])
            round = 1;
        trade.cash[side] = 1000;
    }
    trade.clear_items();
    EXPECT_FALSE(trade.has_items());
    EXPECT_FALSE(trade.holds_player(30)); // the slots past the fifth were emptied too
    EXPECT_EQ(trade.team_ids[0], 3);
    EXPECT_EQ(trade.team_ids[1], 8);
    EXPECT_EQ(trade.trade_id, 17);
    EXPECT_EQ(trade.proposed, 1);
    EXPECT_EQ(trade.date.year, 2020);
}

} // namespace
