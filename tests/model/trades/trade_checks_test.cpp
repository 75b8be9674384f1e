// A trade may be offered only when it is well formed, each side gives something its club may
// give, and no player vetoes it; after the deadline it waits for waivers or is blocked.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "trade_fixture.h"

namespace {

struct TradeChecks : ::testing::Test, trade_test::TWO_CLUBS {};

} // namespace

TEST_F(TradeChecks, malformed_trades_are_refused_with_the_first_failing_check_named) {
    struct CASE {
        const char* expected;
        std::function<void(TRADE&, TradeChecks&)> spoil;
    };
    const CASE cases[] = {
        {nullptr, [](TRADE&, TradeChecks&) {}},
        {"a negative cash amount", [](TRADE& t, TradeChecks&) { t.cash[1] = -5; }},
        {"a draft round outside the draft", [](TRADE& t, TradeChecks&) { t.draft_rounds[0][2] = 6; }},
        {"a draft round outside the draft", [](TRADE& t, TradeChecks&) { t.draft_rounds[1][0] = -1; }},
        {"a player listed twice", [](TRADE& t, TradeChecks&) { t.player_ids[0][1] = t.player_ids[0][0]; }},
        {"a player listed twice", [](TRADE& t, TradeChecks&) { t.player_ids[1][1] = t.player_ids[0][0]; }},
        {"a player who does not exist", [](TRADE& t, TradeChecks&) { t.player_ids[1][7] = 999; }},
        {"a player of neither club",
         [](TRADE& t, TradeChecks& f) { t.player_ids[0][1] = f.add_player(3).id; }},
        {"a club that does not exist", [](TRADE& t, TradeChecks&) { t.team_ids[1] = 77; }},
        {"a side without a club",
         [](TRADE& t, TradeChecks&) {
             t.team_ids[1] = 0;
             t.player_ids[1][0] = 0;
         }},
        {"a side that gives nothing", [](TRADE& t, TradeChecks&) { t.player_ids[1][0] = 0; }},
    };
    for (const CASE& c : cases) {
        TRADE trade = one_for_one();
        c.spoil(trade, *this);
        const char* failure = "untouched";
        const bool valid = trade.is_valid(true, &failure);
        EXPECT_EQ(valid, c.expected == nullptr) << (c.expected ? c.expected : "sound");
        if (c.expected) {
            ASSERT_NE(failure, nullptr);
            EXPECT_STREQ(failure, c.expected);
            if (trade.find_malformation()) {
                EXPECT_FALSE(trade.is_still_valid()) << "a stored malformed trade closes at its next check";
            }
        } else {
            EXPECT_EQ(failure, nullptr);
        }
    }
}

TEST_F(TradeChecks, cash_alone_from_one_side_is_a_gift_the_other_must_answer) {
    TRADE trade = one_for_one();
    trade.player_ids[0][0] = 0;
    trade.cash[0] = 500000;
    EXPECT_TRUE(trade.is_valid(true)) << "cash for a player";
    trade.player_ids[1][0] = 0;
    const char* failure = nullptr;
    EXPECT_FALSE(trade.is_valid(true, &failure));
    EXPECT_STREQ(failure, "a side that gives nothing");
}

TEST_F(TradeChecks, a_side_takes_five_players_and_players_go_to_their_organisations_side) {
    TRADE trade;
    trade.team_ids[0] = 1;
    trade.team_ids[1] = 2;
    for (int32_t n = 0; n < 5; ++n)
        EXPECT_TRUE(trade.add_player_by_id(add_player(1).id));
    EXPECT_FALSE(trade.add_player_by_id(add_player(1).id)) << "a sixth player finds no slot";
    const int32_t theirs = add_player(2).id;
    EXPECT_TRUE(trade.add_player_by_id(theirs));
    EXPECT_EQ(trade.player_ids[1][0], theirs);
    EXPECT_FALSE(trade.add_player_by_id(theirs)) << "already in the trade";
    EXPECT_FALSE(trade.add_player_by_id(add_player(3).id)) << "of neither club";
    EXPECT_FALSE(trade.add_player_by_id(999));
}

TEST_F(TradeChecks, a_no_trade_clause_vetoes_by_the_players_morale) {
    TRADE trade = one_for_one();
    PLAYER& star = *game.database.get_player(trade.player_ids[1][0]);
    star.contract.no_trade = 1;
    // The stored part adds to a base of 500 in tenths: 310 makes a morale of 81, -200 one of 30.
    star.morale = 310;
    EXPECT_EQ(trade.find_vetoing_player(), star.id) << "above 80 he refuses any club";
    const char* failure = nullptr;
    EXPECT_FALSE(trade.is_valid(false, &failure));
    EXPECT_STREQ(failure, "a player who vetoes the trade");
    star.morale = -200;
    EXPECT_EQ(trade.find_vetoing_player(), 0);
    star.contract.is_major = 0;
    star.morale = 310;
    EXPECT_EQ(trade.find_vetoing_player(), 0) << "a minor-league contract has no say";
}

TEST_F(TradeChecks, after_the_deadline_a_trade_waits_for_waivers_or_is_blocked) {
    TRADE trade = one_for_one();
    EXPECT_FALSE(trade.needs_waivers());
    EXPECT_FALSE(trade.is_blocked_by_deadline());
    league.trading_deadline = 1;
    league.rules_waiver_period_length = 0;
    EXPECT_TRUE(trade.is_blocked_by_deadline());
    league.rules_waiver_period_length = 3;
    EXPECT_FALSE(trade.is_blocked_by_deadline());
    EXPECT_FALSE(trade.needs_waivers()) << "nobody on the 40-man roster";
    game.database.get_player(trade.player_ids[0][0])->is_on_secondary = 1;
    EXPECT_TRUE(trade.needs_waivers());
    trade.waiver_trade = 1;
    league.rules_waiver_period_length = 0;
    EXPECT_FALSE(trade.is_blocked_by_deadline()) << "already waiting for waivers";
}

TEST_F(TradeChecks, injured_players_and_recent_draftees_cannot_be_traded) {
    TRADE trade = one_for_one();
    PLAYER& player = *game.database.get_player(trade.player_ids[0][0]);
    player.injury_is_injured = 1;
    player.injury_dtd_injury = 1;
    EXPECT_TRUE(trade.is_valid(false)) << "day-to-day";
    player.injury_left = 40;
    EXPECT_FALSE(trade.is_valid(true)) << "more than 30 days out";
    player.injury_is_injured = player.injury_dtd_injury = 0;
    player.injury_left = 0;
    player.draft_year = 2015;
    league.draft_date = CALENDAR_DATE(5, 6, 2015);
    EXPECT_EQ(trade.find_recent_draftee(), player.id);
    league.trade_recent_draftees = 1;
    EXPECT_EQ(trade.find_recent_draftee(), 0);
}

TEST_F(TradeChecks, a_closed_computer_proposal_keeps_its_place_for_its_mail) {
    DATABASE& db = game.database;
    for (int32_t n = 0; n < 5; ++n)
        db.add_trade(new TRADE);
    db.get_trade(2)->completed = 1;
    db.get_trade(2)->computer_proposal = 1;
    db.get_trade(5)->completed = 1;
    TRADE* made = db.get_or_create_trade(1, 2);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->trade_id, 5) << "place 2 holds a closed computer proposal";
    EXPECT_TRUE(db.get_trade(2)->computer_proposal);

    made->computer_proposal = 1;
    TRADE* next = db.get_or_create_trade(1, 2);
    EXPECT_NE(next, made) << "an open computer proposal is not handed out for composing";
}
