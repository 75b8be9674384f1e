// A league's trading day: more attempts as the deadline nears; proposals to computer-run clubs
// are answered when due, and proposals nobody answers lapse after two weeks.
#include <gtest/gtest.h>

#include "human_manager.h"
#include "league_trade_day.h"
#include "random.h"
#include "trade_fixture.h"

TEST(TradeDayRounds, attempts_grow_toward_the_deadline) {
    struct CASE {
        int32_t days;
        bool winter_meetings;
        int32_t frequency, rounds;
    };
    const CASE cases[] = {{1, false, 0, 25}, {2, false, 0, 15},  {3, false, 0, 10}, {5, false, 0, 10},
                          {6, false, 0, 5},  {7, false, 0, 3},   {8, false, 0, 2},  {29, false, 0, 2},
                          {1, true, 0, 32},  {1, false, -1, 12}, {6, true, -1, 6}};
    for (const CASE& c : cases)
        EXPECT_EQ(ai_trade_rounds(c.days, false, c.winter_meetings, false, c.frequency), c.rounds) << c.days;
    qelm_srand(7);
    int32_t total = 0;
    for (int32_t n = 0; n < 300; ++n)
        total += ai_trade_rounds(-1, false, false, false, -2);
    EXPECT_GT(total, 40) << "one day in four without a deadline ahead";
    EXPECT_LT(total, 110);
}

namespace {

struct TradeDay : ::testing::Test, trade_test::TWO_CLUBS {
    TRADE* proposal = nullptr;
    void SetUp() override {
        league.rules_trading = 1;
        league.league_state = LEAGUE_STATE_PLAYOFFS; // no attempts of its own, only answers
        proposal = game.database.get_or_create_trade(1, 2);
        proposal->proposed = 1;
        proposal->date = game.world().current_date;
    }
};

} // namespace

TEST_F(TradeDay, a_computer_club_refuses_a_trade_that_costs_it_a_player_for_nothing_it_values) {
    PLAYER& theirs = add_player(2);
    proposal->player_ids[1][0] = theirs.id;
    proposal->cash[0] = 1000; // finances are off: the cash is worth nothing to the club
    league.run_ai_trade_day();
    EXPECT_EQ(proposal->days_waiting, 1);
    EXPECT_TRUE(proposal->answered) << "two items: due after one day";
    EXPECT_FALSE(proposal->accepted);
    EXPECT_TRUE(proposal->completed);
    EXPECT_EQ(theirs.organization_id, 2);
}

TEST_F(TradeDay, a_proposal_that_no_longer_stands_is_closed_and_an_unanswered_one_lapses) {
    PLAYER& theirs = add_player(2);
    proposal->player_ids[1][0] = theirs.id;
    proposal->cash[0] = 1000;
    theirs.organization_id = 3; // he left the club meanwhile
    league.run_ai_trade_day();
    EXPECT_TRUE(proposal->completed);
    EXPECT_FALSE(proposal->answered);

    TRADE* to_human = game.database.get_or_create_trade(2, 1);
    to_human->proposed = 1;
    to_human->cash[0] = 1000;
    to_human->player_ids[1][0] = add_player(1).id;
    auto* human = new HUMAN_MANAGER;
    human->team_id = 1;
    human->job_role = 2; // manager and general manager: he answers his trades himself
    game.database.add_human_manager(human);
    clubs[0].human_team = 1;
    clubs[0].human_id = human->id;
    to_human->date = game.world().current_date;
    league.run_ai_trade_day();
    EXPECT_FALSE(to_human->completed) << "the human has two weeks to answer";
    game.world().current_date.add_days(15);
    league.run_ai_trade_day();
    EXPECT_TRUE(to_human->completed);
}
