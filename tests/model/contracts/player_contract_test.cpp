#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "people_test_support.h"
#include "player_contract.h"

using namespace people_test;

namespace {

PLAYER_CONTRACT three_seasons() {
    PLAYER_CONTRACT contract;
    contract.years = 3;
    contract.salary[0] = 1000000;
    contract.salary[1] = 2000000;
    contract.salary[2] = 3000000;
    contract.signing_bonus = 500000;
    return contract;
}

} // namespace

TEST(PlayerContract, total_guaranteed_and_maximum_values) {
    PLAYER_CONTRACT contract = three_seasons();
    EXPECT_EQ(contract.get_total_value(), 6500000);
    EXPECT_EQ(contract.get_guaranteed_value(false), 6500000);
    EXPECT_EQ(contract.get_guaranteed_value(true), 500000 + 1000000 + 1940000 + 2820000);
    contract.option_kind[1] = OPTION_TEAM;
    contract.option_buyout[1] = 250000;
    EXPECT_EQ(contract.get_guaranteed_value(false), 3750000);
    contract.allstar_bonus = 10;
    contract.mvp_bonus = 20;
    EXPECT_EQ(contract.get_maximum_value(), 6500000 + 3 * 30);
    contract.is_major = 0;
    EXPECT_EQ(contract.get_guaranteed_value(false), 500000);
    contract.reset_terms();
    EXPECT_EQ(contract.years, 0);
    EXPECT_EQ(contract.is_major, 1);
}

TEST(PlayerContract, round_trip_drops_the_all_star_bonus_and_repairs_year_counts) {
    VERSION_GUARD guard;
    PLAYER_CONTRACT contract = three_seasons();
    contract.contract_team_id = 4;
    contract.option_kind[0] = OPTION_VESTING;
    contract.vesting_amount[0] = 600;
    contract.allstar_bonus = 50000;
    std::string stored = written(contract);
    ASSERT_EQ(stored.size(), 111u);
    PLAYER_CONTRACT copy;
    ASSERT_TRUE(read_bytes(copy, stored));
    EXPECT_EQ(copy.allstar_bonus, 0);
    EXPECT_EQ(copy.vesting_amount[0], 600);
    EXPECT_EQ(copy.signing_bonus, 500000);
    EXPECT_EQ(written(copy), stored);

    std::string twelve = stored;
    twelve[4 + 12 + 40] = 12; // the year count after the ids and the ten salaries
    PLAYER_CONTRACT repaired;
    ASSERT_TRUE(read_bytes(repaired, twelve));
    EXPECT_EQ(repaired.years, 3);

    // Version 4 stored no signing bonus.
    contract_data_version = 4;
    std::string old = stored.substr(0, stored.size() - 8) + stored.substr(stored.size() - 4);
    PLAYER_CONTRACT four;
    int32_t left = -1;
    ASSERT_TRUE(read_bytes(four, old, &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(four.signing_bonus, 0);
}

TEST(ContractOffer, offer_fields_follow_the_contract_and_old_offers_lack_the_last_mark) {
    VERSION_GUARD guard;
    CONTRACT_OFFER offer;
    offer.id = 8;
    offer.offer_round = 1;
    offer.reply_detail_b = 4;
    offer.tentative = 9;
    offer.date.set_date(3, 4, 2021);
    std::string stored = written(offer);
    ASSERT_EQ(stored.size(), 111u + 4 + 4 + 8 + 7 + 1);
    CONTRACT_OFFER copy;
    ASSERT_TRUE(read_bytes(copy, stored));
    EXPECT_EQ(copy.reply_detail_b, 4);
    EXPECT_EQ(copy.tentative, 9);
    EXPECT_EQ(written(copy), stored);
    contract_data_version = 3;
    CONTRACT_OFFER old;
    int32_t left = -1;
    // Version 3 has neither the signing bonus nor the last mark.
    std::string v3 = stored.substr(0, 103) + stored.substr(107, stored.size() - 107 - 1);
    ASSERT_TRUE(read_bytes(old, v3, &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(old.tentative, 0);
    EXPECT_EQ(old.id, 8);
}

TEST(ContractOffer, new_offers_take_the_parent_league_and_next_season_in_the_offseason) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game(CALENDAR_DATE(2, 11, 2022));
    LEAGUE& major = game.add_league(1);
    major.season_year = 2022;
    major.league_state = 4;
    major.rules_minimum_salary = 500000;
    major.contract_season_year = 2022;
    LEAGUE& minor = game.add_league(2);
    minor.parent_league_id = 1;
    TEAM farm;
    farm.team_id = 30;
    farm.league_id = 2;
    game.lend_team(farm);

    CONTRACT_OFFER offer;
    offer.init_offer(17, 30, false, true);
    EXPECT_EQ(offer.contract_league_id, 1);
    EXPECT_EQ(offer.years, 1);
    EXPECT_EQ(offer.salary[0], 500000);
    EXPECT_EQ(offer.season_year, 2023);
    EXPECT_EQ(offer.date.get_day(), 2);

    PLAYER player;
    player.id = 17;
    player.contract.years = 4;
    player.contract.current_year = 1;
    game.lend_player(player);
    CONTRACT_OFFER extension;
    extension.init_offer(17, 30, true, false);
    EXPECT_EQ(extension.extension_offer, 1);
    EXPECT_EQ(extension.season_year, 2025);

    PLAYER_CONTRACT minimum;
    minimum.make_minimum_contract(1);
    EXPECT_EQ(minimum.years, 1);
    EXPECT_EQ(minimum.salary[0], 500000);
    EXPECT_EQ(minimum.get_total_value(), 500000);
}
