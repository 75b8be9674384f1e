#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "negotiation_mood.h"
#include "player.h"
#include "player_contract.h"
#include "world.h"

namespace {

// Club 1 of league 1 (regular season 2015) and club 2, his organisation; today is 1 June 2015.
// His morale is 50.
struct MOOD_WORLD {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 6, 2015)};
    LEAGUE& league = game.add_league(1);
    TEAM club{"Austin", "AUS", "Owls"};
    TEAM own{"Dallas", "DAL", "Hawks"};
    PLAYER player;

    MOOD_WORLD() {
        league.league_state = LEAGUE_STATE_REGULAR_SEASON;
        league.season_year = 2015;
        club.team_id = 1;
        club.league_id = 1;
        own.team_id = 2;
        own.league_id = 1;
        game.lend_team(club);
        game.lend_team(own);
        player.id = 1;
        player.organization_id = 2;
        player.free_agent = 1;
        player.morale = 0; // morale 50
        game.lend_player(player);
    }
    // An answered offer of club 1, `age` days old; the test keeps it.
    CONTRACT_OFFER& answer(CONTRACT_OFFER& offer, uint16_t status, int32_t age) {
        offer.contract_team_id = 1;
        offer.active = offer.answered = 1;
        offer.status = status;
        offer.date = game.world().current_date;
        offer.date.subtract_days(age);
        player.contract_offers.add(&offer);
        return offer;
    }
    ~MOOD_WORLD() { player.contract_offers.free_all(); }
};

} // namespace

TEST(NegotiationMood, appeal_gaps_become_steps_of_fifteen_moved_away_from_zero) {
    const int32_t cases[][2] = {{14, 0}, {15, 2}, {-14, 0}, {-30, -3}, {44, 3}, {100, 5}, {-100, -5}, {0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(appeal_difference_from_gap(c[0]), c[1]) << c[0];
}

TEST(NegotiationMood, the_base_mood_follows_his_standing_and_morale) {
    struct CASE {
        uint8_t free_agent;
        int32_t morale; // what compute_morale gives: 500 + the stored part, tenths, at least 1
        int32_t want;
    };
    // A player under contract who will not test free agency keeps 100 at morale 50 or more and
    // divides it by 2 - m / 50 below.
    const CASE cases[] = {{1, 50, 100}, {1, 1, 100}, {0, 50, 100}, {0, 80, 100}, {0, 1, 51}, {0, 25, 67}};
    for (const CASE& c : cases) {
        MOOD_WORLD w;
        w.player.free_agent = c.free_agent;
        w.player.morale = int16_t(c.morale * 10 - 500);
        ASSERT_EQ(w.player.compute_morale(), c.morale);
        ASSERT_FALSE(w.player.will_test_free_agency(2));
        EXPECT_EQ(w.player.get_negotiation_mood(1), c.want) << int32_t(c.free_agent) << " " << c.morale;
    }
}

TEST(NegotiationMood, answered_offers_weigh_by_reply_and_fade_after_thirty_days) {
    struct CASE {
        const char* what;
        uint16_t status;
        int16_t detail_a, detail_b;
        int32_t age;
        double weight; // before his outlook (1 - (e + m) / 400) softens it
    };
    const CASE cases[] = {
        {"accepted offers do not count", 1, -3, -3, 0, 0},
        {"lost patience", 11, 0, 0, 0, -30},
        {"an insult 30 days old weighs fully", 4, 0, 0, 30, -40},
        {"an insult 60 days old weighs 1 - 60/365", 4, 0, 0, 60, -40 * (1 - 60 / 365.0)},
        {"a role refusal and a short offer", 12, -1, -2, 0, -5 - 15 - 20},
        {"a generous detail raises the mood", 2, 2, 0, 0, 10},
    };
    for (const CASE& c : cases) {
        MOOD_WORLD w;
        CONTRACT_OFFER offer;
        w.answer(offer, c.status, c.age);
        offer.reply_detail_a = c.detail_a;
        offer.reply_detail_b = c.detail_b;
        const double e = w.player.get_team_appeal(1, false), m = w.player.compute_morale();
        const double want = 100 + c.weight * (1 - (e + m) / 400);
        EXPECT_EQ(w.player.get_negotiation_mood(1), int32_t(want < 0 ? want - 0.5 : want + 0.5)) << c.what;
        EXPECT_EQ(w.player.get_negotiation_mood(2), 100) << "another team's answers: " << c.what;
    }
}

TEST(NegotiationMood, patience_and_a_closed_door) {
    MOOD_WORLD w;
    EXPECT_EQ(w.player.get_negotiation_patience(1), w.player.get_team_appeal(1, false) / 15 + 4);
    // His own organisation at morale 50: round((50 - 40) / 10) + (appeal + loyalty) / 80 + 5.
    EXPECT_EQ(w.player.get_negotiation_patience(2),
              1 + (w.player.get_team_appeal(2, false) + w.player.get_team_loyalty(2)) / 80 + 5);
    w.player.morale = -310; // morale 19
    EXPECT_EQ(w.player.get_negotiation_patience(2), 2);

    int32_t index = -1;
    EXPECT_FALSE(w.player.refuses_to_negotiate(1, index));
    CONTRACT_OFFER first, closed;
    w.answer(first, 2, 0);
    w.answer(closed, 8, 0);
    EXPECT_TRUE(w.player.is_negotiation_closed(1, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(w.player.refuses_to_negotiate(2, index));
}
