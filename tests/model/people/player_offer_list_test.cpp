#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "player.h"
#include "player_contract.h"
#include "world.h"

namespace {

// Clubs 1 and 2 of league 1 (minimum salary 500,000) on 1 June 2015; the player has no offers.
struct OFFER_WORLD {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 6, 2015)};
    LEAGUE& league = game.add_league(1);
    TEAM first{"Austin", "AUS", "Owls"};
    TEAM second{"Dallas", "DAL", "Hawks"};
    PLAYER player;

    OFFER_WORLD() {
        league.rules_minimum_salary = 500000;
        first.team_id = 1;
        first.league_id = 1;
        second.team_id = 2;
        second.league_id = 1;
        game.lend_team(first);
        game.lend_team(second);
        player.id = 1;
        player.free_agent = 1;
        game.lend_player(player);
    }
    // A standing offer of the team in the database's list and his, `age` days old.
    CONTRACT_OFFER& offer(int32_t team, int32_t age = 0, bool tentative = false) {
        auto* o = new CONTRACT_OFFER();
        o->contract_team_id = team;
        o->active = 1;
        o->tentative = tentative;
        o->date = game.world().current_date;
        o->date.subtract_days(age);
        game.database.add_contract_offer(o);
        player.contract_offers.add(o);
        return *o;
    }
};

} // namespace

TEST(PlayerOfferList, a_binding_offer_replaces_the_teams_standing_ones_and_a_tentative_one_counts_on) {
    OFFER_WORLD w;
    CONTRACT_OFFER& earlier = w.offer(1);
    earlier.offer_round = 2;
    CONTRACT_OFFER& rival = w.offer(2);
    w.player.best_contract_offer_id = earlier.id;

    CONTRACT_OFFER& trial = w.offer(1, 0, true);
    w.player.register_contract_offer(trial);
    EXPECT_EQ(trial.offer_round, 3);
    EXPECT_FALSE(earlier.deleted);
    EXPECT_EQ(w.player.best_contract_offer_id, earlier.id);

    CONTRACT_OFFER& binding = w.offer(1);
    binding.answered = 1;
    w.player.submit_offer(binding);
    EXPECT_TRUE(earlier.deleted);
    EXPECT_TRUE(trial.deleted);
    EXPECT_FALSE(rival.deleted);
    EXPECT_EQ(w.player.best_contract_offer_id, 0);
    EXPECT_EQ(binding.offer_round, 1);
    EXPECT_EQ(binding.answered, 0);
    EXPECT_EQ(binding.active, 1);
    ASSERT_EQ(w.player.contract_offers.get_length(), 2);

    w.player.clear_contract_offers();
    EXPECT_TRUE(rival.deleted && binding.deleted);
    EXPECT_EQ(w.player.contract_offers.get_length(), 0);
}

TEST(PlayerOfferList, finders_tell_pending_answered_open_recent_and_the_offering_teams) {
    OFFER_WORLD w;
    CONTRACT_OFFER& answered = w.offer(1, 5);
    answered.answered = 1;
    answered.offer_round = 4;
    CONTRACT_OFFER& pending = w.offer(1, 30);
    pending.offer_round = 1;
    CONTRACT_OFFER& old = w.offer(2, 31);
    CONTRACT_OFFER& trial = w.offer(2, 0, true);
    trial.extension_offer = 1;

    EXPECT_EQ(w.player.find_pending_offer(1, false), &pending);
    EXPECT_EQ(w.player.find_answered_offer(1, false), &answered);
    EXPECT_EQ(w.player.find_pending_offer(2, true), &trial);
    EXPECT_EQ(w.player.find_answered_offer(2, false), nullptr);
    int32_t index = -1;
    EXPECT_TRUE(w.player.find_open_offer(1, false, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(w.player.find_open_offer(1, true, index));
    EXPECT_EQ(index, 4);
    EXPECT_TRUE(w.player.has_pending_offer(false));
    EXPECT_FALSE(w.player.has_pending_offer(true)) << "a tentative offer is not pending";
    // Two offers of club 1 count once; the 31-day-old offer of club 2 not at all, its trial does.
    EXPECT_EQ(w.player.count_offering_teams(), 2);
    trial.deleted = 1;
    EXPECT_EQ(w.player.count_offering_teams(), 1);
    EXPECT_TRUE(w.player.has_recent_offer());
    answered.active = pending.active = 0;
    EXPECT_FALSE(w.player.has_recent_offer()) << "only the 31-day-old offer stands";
    (void)old;

    answered.active = pending.active = 1;
    PTRARRAY list;
    w.player.list_team_offers(list, 1, false);
    ASSERT_EQ(list.get_length(), 2);
    EXPECT_EQ(list.get_as<CONTRACT_OFFER>(0), &pending) << "fewest rounds first";
    list.free_all();

    w.player.best_contract_offer_id = answered.id;
    EXPECT_TRUE(w.player.best_offer_is_from(1));
    EXPECT_FALSE(w.player.best_offer_is_from(2));
    answered.tentative = 1;
    EXPECT_FALSE(w.player.best_offer_is_from(1));
}

TEST(PlayerOfferList, a_prepared_offer_is_found_again_or_made_at_the_leagues_minimum) {
    OFFER_WORLD w;
    uint8_t created = 0;
    CONTRACT_OFFER* made = w.player.get_prepared_offer(2, false, created);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(made->contract_team_id, 2);
    EXPECT_EQ(made->years, 1);
    EXPECT_EQ(made->salary[0], 500000);
    EXPECT_EQ(w.game.database.get_contract_offer(made->id), made);
    EXPECT_EQ(w.player.get_pending_offer(2, false, created), made);
    EXPECT_EQ(created, 0);
    made->active = 1;
    CONTRACT_OFFER* next = w.player.get_prepared_offer(2, false, created);
    EXPECT_NE(next, made) << "a standing offer is no longer being prepared";
    EXPECT_EQ(created, 1);
}
