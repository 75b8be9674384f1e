#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "people_test_support.h"
#include "player_contract.h"
#include "standin_player_services.h"

using namespace people_test;

namespace {

// Two teams (10, 11) of an offseason league and a level-3 first baseman (5) courted by both.
struct OFFER_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    PLAYER player;
    TEAM teams[2];
    LEAGUE& league = game.add_league(1);

    OFFER_WORLD() {
        league.season_year = 2024;
        league.league_state = 4;
        league.rules_minimum_salary = 500000;
        for (int32_t i = 0; i < 8; ++i)
            league.rules_player_salary[i] = 1000000 * (i + 1);
        for (int32_t i = 0; i < 2; ++i) {
            teams[i].team_id = 10 + i;
            teams[i].league_id = 1;
            game.lend_team(teams[i]);
        }
        player.id = 5;
        player.position = 3;
        player.age = 27;
        grade_hitter_at_tier(player, league, tier_of_level(3)); // level 3, potential 3
        game.lend_player(player);
    }

    static CONTRACT_OFFER offer(int32_t team_id, int32_t salary, uint8_t major = 1) {
        CONTRACT_OFFER o;
        o.player_id = 5;
        o.contract_team_id = team_id;
        o.is_major = major;
        o.years = 1;
        o.salary[0] = salary;
        return o;
    }
};

OFFER_JUDGEMENT judge(const CONTRACT_OFFER& offer, const CONTRACT_OFFER* best) {
    OFFER_JUDGEMENT result;
    offer.compare_with(best, result);
    return result;
}

} // namespace

TEST(OfferComparison, first_offer_wins_and_a_missing_player_is_not_enough) {
    OFFER_WORLD world;
    CONTRACT_OFFER offer = OFFER_WORLD::offer(10, 1000000);
    EXPECT_EQ(judge(offer, nullptr).response, 1);
    CONTRACT_OFFER stranger = offer;
    stranger.player_id = 99;
    EXPECT_EQ(judge(stranger, &offer).response, 2);
}

TEST(OfferComparison, a_position_player_role_does_not_fit_a_pitcher) {
    OFFER_WORLD world;
    world.player.position = 1;
    world.player.role = 11;
    CONTRACT_OFFER offer = OFFER_WORLD::offer(10, 1000000);
    offer.role = 1;
    CONTRACT_OFFER best = OFFER_WORLD::offer(11, 1000000);
    EXPECT_EQ(judge(offer, &best).response, 12);
}

TEST(OfferComparison, major_league_offers_compare_by_expected_value) {
    OFFER_WORLD world;
    CONTRACT_OFFER low = OFFER_WORLD::offer(10, 1000000);
    CONTRACT_OFFER high = OFFER_WORLD::offer(11, 2000000);
    EXPECT_EQ(judge(high, &low).response, 1);
    OFFER_JUDGEMENT short_of = judge(low, &high);
    EXPECT_EQ(short_of.response, 2);
    EXPECT_EQ(short_of.strength, -3); // half the money
    EXPECT_EQ(short_of.years_hint, 0);
    // The same money from the same team keeps the offer.
    CONTRACT_OFFER again = OFFER_WORLD::offer(10, 1000000);
    EXPECT_EQ(judge(again, &low).response, 1);
}

TEST(OfferComparison, even_the_most_loyal_veteran_takes_an_extension_on_its_merits) {
    OFFER_WORLD world;
    // A settled veteran of level 5 with every loyalty at its top: the retirement preference
    // never holds (its personality sum stays below its bar), so the extension is not refused.
    world.player.age = 34;
    grade_hitter_at_tier(world.player, world.league, tier_of_level(5));
    world.player.personality_loyalty = 200;
    world.player.personality_extra_1 = 200;
    world.player.random_seed_2 = 7;
    ASSERT_FALSE(world.player.prefers_retirement());
    CONTRACT_OFFER extension = OFFER_WORLD::offer(10, 3000000);
    extension.extension_offer = 1;
    CONTRACT_OFFER best = OFFER_WORLD::offer(11, 1000000);
    EXPECT_NE(judge(extension, &best).response, 7);

    // A minor-league extension for a player on a major-league contract is refused.
    CONTRACT_OFFER minor = OFFER_WORLD::offer(10, 3000000, 0);
    minor.extension_offer = 1;
    world.player.contract.is_major = 1;
    EXPECT_EQ(judge(minor, &best).response, 3);
}

TEST(OfferComparison, minor_league_offers_compare_by_value_with_strength_cuts) {
    OFFER_WORLD world;
    struct CASE {
        int32_t offered, best;
        int16_t response, strength;
    } cases[] = {
        {500000, 400000, 1, 0},  {190000, 400000, 2, -3}, // below half
        {300000, 400000, 2, -2},                          // below 0.8
        {350000, 400000, 2, -1}, {400000, 400000, 1, 0},  // equal from the same team
    };
    for (const CASE& each : cases) {
        CONTRACT_OFFER offer = OFFER_WORLD::offer(10, 0, 0);
        offer.signing_bonus = each.offered;
        CONTRACT_OFFER best = OFFER_WORLD::offer(10, 0, 0);
        best.signing_bonus = each.best;
        OFFER_JUDGEMENT result = judge(offer, &best);
        EXPECT_EQ(result.response, each.response) << each.offered;
        EXPECT_EQ(result.strength, each.strength) << each.offered;
    }
}
