// Associations: the stored form in each world data version with its reading rules, membership
// through the loaded world, and the playoff lookups.
#include <gtest/gtest.h>

#include <string>

#include "association.h"
#include "current_game_fixture.h"
#include "data_device.h"
#include "data_versions.h"
#include "draft.h"
#include "id_translation.h"
#include "test_bytes.h"

using zb_test::BYTES;

namespace {

struct Associations : ::testing::Test {
    void TearDown() override { set_current_data_versions(); }
};

std::string written(ASSOCIATION& association) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(association.put_to_data_device(device));
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

// Fields 1 to 4 of the stored form: id 3, "Pro Baseball Association", "PBA", members 100 and 101.
BYTES head() {
    return BYTES().u32(3).text("Pro Baseball Association").text("PBA").u32(2).u32(100).u32(101);
}

// Fields 5 to 28 with a free-agency minimum of 6 years and the arbitration minimum given.
BYTES& rules(BYTES& b, int arbitration_years) {
    b.u8(0).u8(4).u16(10).u8(1).u8(1).u8(1).u8(1).u8(0);
    b.u16(26).u16(40).u16(40).u16(172).u16(3).u16(10).u16(6).u16(uint32_t(arbitration_years)).u16(6).u16(20);
    return b.u8(0).u16(2).u16(3).u16(5).date(10, 6, 2030).date(8, 12, 2030);
}

} // namespace

TEST_F(Associations, a_stored_association_reads_back_and_writes_the_same_bytes) {
    ASSOCIATION association;
    association.association_id = 2;
    association.name.assign("Pacific Rim");
    association.member_league_ids = {100, 105};
    association.playoffs_disabled = 0;
    association.rules_fa_minimum_years = 6;
    association.rules_salary_arbitration_minimum_years = 3;
    association.max_round = 2;
    association.round_names[1].assign("Final");
    association.playoff_series.resize(1);
    association.playoff_series[0].team_id0 = 4;
    association.playoff_series[0].team_id1 = 9;
    association.playoff_entries.push_back({100, 1, 0, 1, 1, 0, 0});
    association.champions.resize(1);
    association.champions[0].winner = 2030;
    association.reseed_each_round = 1;
    association.wild_cards_seeded_lowest = 1;
    const std::string bytes = written(association);

    set_current_data_versions();
    ASSOCIATION read;
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(read.member_league_ids, association.member_league_ids);
    EXPECT_STREQ(read.round_names[1].c_str(), "Final");
    EXPECT_EQ(read.playoff_series[0].team_id1, 9);
    EXPECT_EQ(read.playoff_entries[0].source_c, 1);
    EXPECT_EQ(read.champions[0].winner, 2030);
    EXPECT_TRUE(written(read) == bytes);
}

TEST_F(Associations, older_world_versions_read_the_fields_they_had) {
    // Version 52: the id, names and members, then the deleted mark and the reveal days.
    world_data_version = 52;
    const std::string old = head().u8(1).u8(30).data;
    ASSOCIATION read;
    MEMORY_DEVICE device(old.data(), int32_t(old.size()));
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(read.association_id, 3);
    EXPECT_EQ(read.member_league_ids, (std::vector<int32_t>{100, 101}));
    EXPECT_EQ(read.deleted, 1);
    EXPECT_EQ(read.draft_pool_reveal_days, 30);
    EXPECT_EQ(read.playoffs_disabled, 1) << "the default of what the file lacks";
    EXPECT_EQ(read.best_of[1], 7);
}

TEST_F(Associations, reading_mends_an_arbitration_minimum_past_free_agency_and_bad_winners) {
    const struct {
        int arbitration;
        int32_t winner, allstar_winner;
        int16_t read_arbitration;
        int32_t read_winner, read_allstar;
    } cases[] = {{7, 12, 1, 0, 12, 1}, {6, -4, 2, 6, 0, 0}, {3, 0, -1, 3, 0, 0}};
    world_data_version = 53; // the rules, no later fields
    stats_data_versions.league_data = 53;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arbitration);
        BYTES b = head();
        rules(b, c.arbitration);
        for (int i = 0; i < 50; ++i)
            b.u16(i == 0 ? 5 : 7);
        for (int i = 0; i < 50; ++i)
            b.text("");
        b.u16(2).u16(0).u16(0).u16(0).u8(0).u32(uint32_t(c.winner)).u32(uint32_t(c.allstar_winner)).u8(0);
        b.u32(0).u8(0).u8(30);
        ASSOCIATION read;
        MEMORY_DEVICE device(b.data.data(), int32_t(b.data.size()));
        ASSERT_TRUE(read.get_from_data_device(device));
        EXPECT_EQ(device.remaining(), 0);
        EXPECT_EQ(read.rules_fa_minimum_years, 6);
        EXPECT_EQ(read.rules_salary_arbitration_minimum_years, c.read_arbitration);
        EXPECT_EQ(read.winner, c.read_winner);
        EXPECT_EQ(read.allstar_winner, c.read_allstar);
    }
}

TEST_F(Associations, counts_the_bytes_cannot_hold_fail_before_anything_is_made) {
    world_data_version = 52;
    for (uint32_t count : {0x7FFFFFFFu, 0x80000000u, 3u}) {
        const std::string bytes = BYTES().u32(1).text("A").text("B").u32(count).u32(100).data;
        ASSOCIATION read;
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        EXPECT_FALSE(read.get_from_data_device(device)) << count;
        EXPECT_TRUE(device.failure);
    }
}

TEST(AssociationMembers, joining_twice_lists_twice_and_one_removal_drops_both) {
    zb_test::CURRENT_GAME game;
    game.add_league(100);
    game.add_league(101);
    ASSOCIATION association;
    association.association_id = 4;
    association.add_member_league(100);
    association.add_member_league(100);
    association.add_member_league(101);
    association.add_member_league(555); // names no league
    EXPECT_EQ(association.member_league_ids, (std::vector<int32_t>{100, 100, 101}));
    EXPECT_EQ(game.database.get_league(100)->association_id, 4);
    EXPECT_TRUE(association.is_member(101));
    EXPECT_EQ(association.get_first_league(), game.database.get_league(100));
    PTRARRAY members;
    association.get_member_leagues(members);
    EXPECT_EQ(members.length, 3);

    association.playoffs_disabled = 0;
    association.winner = 9;
    association.playoff_series.resize(2);
    association.playoff_entries.resize(4);
    association.remove_member_league(100);
    EXPECT_EQ(association.member_league_ids, (std::vector<int32_t>{101}));
    EXPECT_EQ(game.database.get_league(100)->association_id, 0);
    EXPECT_TRUE(association.playoff_series.empty());
    EXPECT_TRUE(association.playoff_entries.empty());
    EXPECT_EQ(association.winner, 0);
    EXPECT_EQ(association.playoffs_disabled, 1);

    // A league id that names nothing still takes the playoffs down.
    association.playoffs_disabled = 0;
    association.playoff_series.resize(1);
    association.remove_member_league(777);
    EXPECT_EQ(association.member_league_ids, (std::vector<int32_t>{101}));
    EXPECT_TRUE(association.playoff_series.empty());
    EXPECT_EQ(association.playoffs_disabled, 1);
}

TEST(AssociationMembers, members_drafting_together_share_the_first_member_league_draft) {
    zb_test::CURRENT_GAME game;
    game.add_league(100);
    game.add_league(101);
    auto* association = new ASSOCIATION;
    association->association_id = 1;
    association->add_member_league(101);
    association->add_member_league(100);
    game.database.world->associations.add(association);
    EXPECT_EQ(association_pooled_first_year_draft(1), nullptr) << "members draft on their own";
    association->rules_amateur_draft = 1;
    EXPECT_EQ(association_pooled_first_year_draft(1), game.database.get_league(101)->amateur_draft.get());
    EXPECT_EQ(association_pooled_first_year_draft(2), nullptr) << "no such association";
    association->member_league_ids.clear();
    EXPECT_EQ(association_pooled_first_year_draft(1), nullptr) << "no member league";
}

TEST(AssociationPlayoffs, round_names_and_series_lookups) {
    ASSOCIATION association;
    association.round_names[2].assign("Semis");
    const struct {
        int16_t max_round;
        int32_t round;
        const char* name;
    } rounds[] = {{4, 102, "Round 3"}, {4, 2, "Round 3"}, {2, 102, ""}, {4, 4, ""}, {4, 99, ""}, {4, -1, ""}};
    association.round_names[2].assign("Round 3");
    for (const auto& r : rounds) {
        association.max_round = r.max_round;
        EXPECT_STREQ(association.get_round_name(r.round).c_str(), r.name) << r.max_round << " " << r.round;
    }

    association.round = 2;
    association.playoff_series.resize(2);
    association.playoff_series[0].team_id0 = 5;
    association.playoff_series[0].team_id1 = 8;
    association.playoff_series[0].round = 1;
    association.playoff_series[1].team_id0 = 8;
    association.playoff_series[1].team_id1 = 3;
    association.playoff_series[1].round = 2;
    EXPECT_TRUE(association.is_team_in_playoff_series(3));
    EXPECT_FALSE(association.is_team_in_playoff_series(4));
    EXPECT_EQ(association.find_series_between(8, 5), &association.playoff_series[0]);
    EXPECT_EQ(association.find_series_between(5, 3), nullptr);
    EXPECT_EQ(association.find_current_series_of_team(8), &association.playoff_series[1]);
    EXPECT_EQ(association.find_current_series_of_team(5), nullptr);
}
