#include <gtest/gtest.h>

#include "roster_fixture.h"
#include "team_records.h"

using roster_test::ORGANISATION;

namespace {

using PlayerLists = ORGANISATION;

} // namespace

TEST_F(PlayerLists, no_id_of_zero_or_below_is_on_a_list_with_free_slots) {
    PLAYER& player = on_team(top, 3, true);
    for (int32_t id : {0, -4}) {
        EXPECT_FALSE(top.is_on_roster(id)) << id;
        EXPECT_FALSE(top.is_on_active_roster(id)) << id;
        EXPECT_FALSE(top.is_on_secondary_roster(id)) << id;
        EXPECT_FALSE(top.is_on_dl60_list(id, false)) << id;
        EXPECT_FALSE(top.is_in_organization(id)) << id;
    }
    // An empty line-up slot never counts as an inactive player.
    EXPECT_TRUE(top.is_active_or_playoff(0));
    EXPECT_TRUE(top.is_on_roster(player.id));
    EXPECT_TRUE(top.is_in_organization(player.id));
}

TEST_F(PlayerLists, reserve_leaves_out_the_active_and_every_disabled_list_of_the_organisation) {
    PLAYER& active = on_team(top, 6, true);
    PLAYER& reserve = on_team(top, 7, false);
    PLAYER& hurt_below = on_team(top, 8, false);
    aaa.disabled_list[5] = hurt_below.id; // on the affiliate's list, still on the parent's roster
    PTRARRAY list;
    top.build_reserve_list(list);
    ASSERT_EQ(list.get_length(), 1);
    EXPECT_EQ(list.get_as<PLAYER>(0), &reserve);
    EXPECT_EQ(top.count_reserve(), 1);
    EXPECT_TRUE(top.is_on_dl60_list(hurt_below.id, false));
    EXPECT_FALSE(top.is_on_dl60_list(hurt_below.id, true));

    PLAYER& farm = on_team(aaa, 9, true);
    top.build_organization_player_list(list, false);
    EXPECT_EQ(list.get_length(), 4);
    EXPECT_EQ(list.get_as<PLAYER>(3), &farm);
    EXPECT_EQ(top.find_organization_team_in_league(2), &aaa);
    (void)active;
}

TEST_F(PlayerLists, a_loop_of_affiliate_links_ends_the_disabled_list_search) {
    aaa.affiliate_ids[0] = 1; // the affiliate names its parent as its own affiliate
    EXPECT_FALSE(top.is_on_dl60_list(99, false));
}

TEST_F(PlayerLists, the_playoff_roster_rules_in_the_playoffs_for_a_team_in_a_series) {
    PLAYER& starter = on_team(top, 2, true);
    PLAYER& extra = on_team(top, 3, false);
    top.playoff_roster[0] = extra.id;
    major->postseason_roster_rules = 1;
    major->league_state = LEAGUE_STATE_PLAYOFFS;
    PTRARRAY list;
    top.build_active_roster_list(list, false);
    EXPECT_EQ(list.get_as<PLAYER>(0), &starter) << "in no series: the active roster";
    major->playoff_series.push_back(PLAYOFF_SERIES{});
    major->playoff_series.back().team_id0 = 1;
    major->playoff_series.back().team_id1 = 3;
    top.build_active_roster_list(list, false);
    EXPECT_EQ(list.get_as<PLAYER>(0), &extra);
    top.build_active_roster_list(list, true);
    EXPECT_EQ(list.get_as<PLAYER>(0), &starter);
}

TEST_F(PlayerLists, foreign_playoff_pitchers_count_only_beside_a_filled_active_slot) {
    major->nation_id = 1;
    PLAYER& foreign = make_player(1, 11);
    foreign.nation_id = 2;
    top.playoff_roster[4] = foreign.id;
    EXPECT_EQ(top.count_foreign_playoff_pitchers(), 0);
    top.active_roster[4] = 77;
    EXPECT_EQ(top.count_foreign_playoff_pitchers(), 1);
    EXPECT_EQ(top.count_foreign_playoff_hitters(), 0);
}

TEST_F(PlayerLists, uniform_numbers_step_upward_and_wrap_once) {
    PLAYER& holder = on_team(top, 3, false);
    holder.uniform_number = 99;
    PLAYER& newcomer = on_team(top, 4, false);
    newcomer.uniform_number = 99;
    top.assign_free_uniform_number(newcomer);
    EXPECT_EQ(newcomer.uniform_number, 1);

    auto retired = std::make_unique<RETIRED_NUMBER>();
    retired->number = 2;
    top.retired_numbers.push_back(std::move(retired));
    newcomer.uniform_number = 1;
    top.assign_free_uniform_number(newcomer);
    EXPECT_EQ(newcomer.uniform_number, 1) << "a free number is kept";
    holder.uniform_number = 1;
    newcomer.uniform_number = 1;
    top.assign_free_uniform_number(newcomer);
    EXPECT_EQ(newcomer.uniform_number, 3) << "the retired 2 is passed over";
}

TEST_F(PlayerLists, counts_at_positions_take_pitchers_by_role) {
    on_team(top, 1, true, 11);
    on_team(top, 1, true, 12);
    on_team(top, 1, true, 12);
    on_team(top, 2, true);
    PTRARRAY list;
    top.build_active_roster_list(list, true);
    EXPECT_EQ(TEAM::count_at_position(list, 11), 1);
    EXPECT_EQ(TEAM::count_at_position(list, 12), 2);
    EXPECT_EQ(TEAM::count_at_position(list, 2), 1);
    EXPECT_EQ(TEAM::count_at_position(list, 1), 0);
}
