// The stored drafts of a league: a draft written and read back is the same draft, each older
// league data version reads with the defaults of the fields it lacks, a damaged count stops the
// reader at the bytes the file holds, and the small pick-list queries answer as the draft
// order needs.
#include <gtest/gtest.h>

#include <string>

#include "draft.h"
#include "id_translation.h"
#include "rule5_draft.h"
#include "stats_test_support.h"

namespace {

using stats_test::BYTES;
using stats_test::bytes_of;

// Reads as a league file of the given data version would; the newest by default.
struct LEAGUE_VERSION {
    int32_t saved = stats_data_versions.league_data;
    explicit LEAGUE_VERSION(int32_t version = CURRENT_LEAGUE_DATA_VERSION) {
        stats_data_versions.league_data = version;
    }
    ~LEAGUE_VERSION() { stats_data_versions.league_data = saved; }
};

void fill(DRAFT& d) {
    d.current_round = 2;
    d.rounds = 40;
    d.current_pick = 7;
    d.started = 1;
    d.snake_order = 1;
    d.kind = DRAFT_FIRST_YEAR;
    d.league_id = 100;
    d.picks = {{1, 1, 5, 0}, {1, 2, 6, 0}, {2, 1, 6, 1}};
    d.supplemental_picks = {{7, 3}, {8, 1002}};
    d.in_supplemental_round = 1;
    d.supplemental_index = 2;
    d.pick_transfers = {{5, 6, 3, 1, 0}, {6, 0, 4, 0, 0}};
    d.added_picks = {{1, 31, 9, 1}};
    d.association_id = 4;
}

template <typename RECORD>
bool read_bytes(RECORD& record, const std::string& bytes) {
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    return record.get_from_data_device(device);
}

// The bytes of a draft up to its pick list, as every version stores them.
BYTES draft_head(int32_t pick_count) {
    BYTES b;
    b.text("").u16(1).u16(5).u16(0).u16(0).u16(1).u8(0).u8(0).u32(0).u32(0).u32(100).u32(
        uint32_t(pick_count));
    return b;
}

BYTES& tables(BYTES& b, int32_t rows_of_ten) {
    return b.zeros(200 * 300 * 4).zeros(rows_of_ten * 10 * 4);
}

BYTES& middle(BYTES& b) {
    return b.u32(0).zeros(7 * 4 + 3).u8(0).u32(0).u32(0); // no supplemental picks, no transfers
}

TEST(DraftRecord, written_and_read_back_is_the_same_draft_and_the_same_bytes) {
    LEAGUE_VERSION newest;
    DRAFT d;
    fill(d);
    const std::string first = bytes_of(d);
    DRAFT back;
    ASSERT_TRUE(read_bytes(back, first));
    EXPECT_EQ(back.current_round, 2);
    EXPECT_EQ(back.rounds, 40);
    EXPECT_EQ(back.current_pick, 7);
    EXPECT_EQ(back.started, 1);
    EXPECT_EQ(back.picks.size(), 3u);
    EXPECT_EQ(back.picks[2].compensation, 1);
    EXPECT_EQ(back.supplemental_picks[1].order_key, 1002);
    EXPECT_EQ(back.in_supplemental_round, 1);
    EXPECT_EQ(back.supplemental_index, 2);
    EXPECT_EQ(back.pick_transfers[0].unprotected, 1);
    EXPECT_EQ(back.added_picks[0].pick, 31);
    EXPECT_EQ(back.added_picks[0].team_id, 9);
    EXPECT_EQ(back.association_id, 4);
    EXPECT_TRUE(bytes_of(back) == first);
    // Both reserved tables (row 200 of the second one excepted) travel with the draft.
    EXPECT_EQ(first.size(), size_t(4 + 10 + 2 + 12 + 4 + 3 * 13 + 200 * 300 * 4 + 199 * 10 * 4 + 4 + 2 * 8 +
                                   31 + 5 + 4 + 2 * 12 + 4 + 13 + 4));
}

TEST(DraftRecord, values_a_file_keeps_in_the_reserved_tables_are_written_back) {
    LEAGUE_VERSION newest;
    DRAFT d;
    std::string bytes = bytes_of(d);
    const size_t slot_table_at = 4 + 10 + 2 + 12 + 4;
    bytes[slot_table_at + 4 * 301] = 7; // row 1, column 1
    DRAFT back;
    ASSERT_TRUE(read_bytes(back, bytes));
    EXPECT_FALSE(back.reserved_slot_table.all_zero());
    EXPECT_EQ(back.reserved_slot_table.get(1, 1), 7);
    EXPECT_TRUE(back.reserved_row_table.all_zero());
    EXPECT_TRUE(bytes_of(back) == bytes);
}

TEST(DraftRecord, older_league_versions_read_with_the_defaults_of_missing_fields) {
    {
        // Version 46: no compensation bytes; ordinary picks 0, added picks 1.
        LEAGUE_VERSION v(46);
        BYTES b = draft_head(1);
        b.u32(1).u32(3).u32(12);
        tables(b, 199);
        middle(b).u32(1).u32(12).u32(1).u32(31).u32(9);
        DRAFT d;
        ASSERT_TRUE(read_bytes(d, b.data));
        EXPECT_EQ(d.picks[0].team_id, 12);
        EXPECT_EQ(d.picks[0].compensation, 0);
        ASSERT_EQ(d.added_picks.size(), 1u);
        EXPECT_EQ(d.added_picks[0].team_id, 12);
        EXPECT_EQ(d.added_picks[0].pick, 31);
        EXPECT_EQ(d.added_picks[0].compensation, 1);
        EXPECT_EQ(d.association_id, 0);
    }
    {
        // Version 26: no added-picks list at all.
        LEAGUE_VERSION v(26);
        BYTES b = draft_head(0);
        tables(b, 199);
        middle(b);
        DRAFT d;
        ASSERT_TRUE(read_bytes(d, b.data));
        EXPECT_TRUE(d.added_picks.empty());
    }
    {
        // Version 52 ends before the association id; 53 carries it.
        for (int32_t version : {52, 53}) {
            LEAGUE_VERSION v(version);
            BYTES b = draft_head(0);
            tables(b, 199);
            middle(b).u32(0);
            if (version == 53) b.u32(6);
            DRAFT d;
            d.association_id = 0;
            ASSERT_TRUE(read_bytes(d, b.data)) << version;
            EXPECT_EQ(d.association_id, version == 53 ? 6 : 0);
        }
    }
}

TEST(DraftRecord, a_count_beyond_the_bytes_left_fails_before_reading_entries) {
    LEAGUE_VERSION newest;
    for (uint32_t count : {0x7FFFFFF0u, 100000u, 0xFFFFFFFFu}) {
        BYTES b = draft_head(int32_t(count));
        b.u32(1).u32(1).u32(5).u8(0); // one real pick, then the file ends
        DRAFT d;
        EXPECT_FALSE(read_bytes(d, b.data)) << count;
        EXPECT_TRUE(d.picks.empty()) << count;
    }
    // A file cut inside the transfers keeps the records read before the cut.
    DRAFT full;
    fill(full);
    std::string bytes = bytes_of(full);
    DRAFT cut;
    ASSERT_FALSE(read_bytes(cut, bytes.substr(0, bytes.size() - 4 - 4 - 13 - 12 - 6)));
    EXPECT_EQ(cut.picks.size(), 3u);
    EXPECT_EQ(cut.supplemental_picks.size(), 2u);
}

TEST(DraftRecord, pick_list_queries) {
    DRAFT d;
    d.rounds = 5;
    d.picks = {{1, 1, 5, 0}, {1, 2, 6, 0}, {2, 1, 6, 0}, {2, 2, 5, 1}, {3, 1, 5, 0}};
    // Without supplemental picks every round counts its own picks.
    EXPECT_EQ(d.count_picks_in_round(3, true), 1);
    d.supplemental_picks = {{7, 1}, {8, 2}, {9, 3}};
    EXPECT_EQ(d.count_picks_in_round(2, true), 3);
    EXPECT_EQ(d.count_picks_in_round(3, true), 2); // round 2's picks
    EXPECT_EQ(d.count_picks_in_round(2, false), 2);
    EXPECT_EQ(d.count_open_team_picks(2, 5), 0); // a compensation pick is not an open pick
    EXPECT_EQ(d.count_open_team_picks(1, 5), 1);
    EXPECT_EQ(d.get_pick_team(2, 1, false), 6);
    EXPECT_EQ(d.get_pick_team(9, 1, false), 0);
    EXPECT_EQ(d.get_pick(9, 9), nullptr);
    d.current_round = 2;
    d.current_pick = 2;
    EXPECT_EQ(d.get_current_team_id(), 5);
    d.in_supplemental_round = 1;
    d.supplemental_index = 3;
    EXPECT_EQ(d.get_current_team_id(), 9);
    EXPECT_EQ(d.get_pick_team(1, 1, true), 7);
    EXPECT_EQ(d.get_pick_team(4, 1, true), 0);

    // Round 3 traded away by team 5 and another team's round 3 received: still one pick.
    d.add_pick_transfer(5, 6, 3, false);
    d.add_pick_transfer(7, 5, 3, true);
    EXPECT_EQ(d.count_team_picks_after_transfers(5, 3), 1);
    EXPECT_EQ(d.count_team_picks_after_transfers(6, 3), 2);
    EXPECT_EQ(d.count_team_picks_after_transfers(5, 6), 0); // beyond the last round
    // Without an association that drafts together, supplemental and compensation picks stay.
    d.add_supplemental_pick(11, 1001);
    d.add_compensation_pick(12, 31, 1);
    EXPECT_EQ(d.supplemental_picks.back().team_id, 11);
    EXPECT_EQ(d.added_picks.back().compensation, 1);
}

TEST(DraftRecord, remapping_renumbers_the_league_and_every_team_but_unlisted_ids) {
    ID_TRANSLATION t;
    t.add_pair(ID_KIND_LEAGUE, 104, 100);
    t.add_pair(ID_KIND_TEAM, 105, 5);
    t.add_pair(ID_KIND_TEAM, 106, 6);
    DRAFT d;
    fill(d);
    d.remap_ids(t);
    EXPECT_EQ(d.league_id, 104);
    EXPECT_EQ(d.picks[0].team_id, 105);
    EXPECT_EQ(d.picks[1].team_id, 106);
    EXPECT_EQ(d.supplemental_picks[0].team_id, 7); // not listed: unchanged
    EXPECT_EQ(d.pick_transfers[0].from_team_id, 105);
    EXPECT_EQ(d.pick_transfers[1].to_team_id, 0); // a forfeited pick stays forfeited
    EXPECT_EQ(d.added_picks[0].team_id, 9);

    RULE5_DRAFT r;
    r.league_id = 100;
    r.picks = {{1, 1, 6}, {1, 2, 9}};
    r.remap_ids(t);
    EXPECT_EQ(r.league_id, 104);
    EXPECT_EQ(r.picks[0].team_id, 106);
    EXPECT_EQ(r.picks[1].team_id, 9);
}

TEST(Rule5DraftRecord, round_trip_and_the_association_id_after_version_53) {
    LEAGUE_VERSION newest;
    RULE5_DRAFT r;
    EXPECT_EQ(r.rounds, 10);
    r.current_round = 1;
    r.pick_made_this_round = 1;
    r.current_pick = 3;
    r.started = 1;
    r.league_id = 100;
    r.picks = {{1, 1, 5}, {1, 2, 6}, {1, 3, 7}};
    r.association_id = 2;
    const std::string bytes = bytes_of(r);
    EXPECT_EQ(bytes.size(), size_t(4 + 8 + 1 + 2 + 2 + 4 + 4 + 3 * 12 + 200 * 300 * 4 + 200 * 10 * 4 + 4));
    RULE5_DRAFT back;
    ASSERT_TRUE(read_bytes(back, bytes));
    EXPECT_EQ(back.get_current_team_id(), 7);
    EXPECT_EQ(back.pick_made_this_round, 1);
    EXPECT_EQ(back.association_id, 2);
    EXPECT_TRUE(bytes_of(back) == bytes);

    stats_data_versions.league_data = 53;
    RULE5_DRAFT old;
    ASSERT_TRUE(read_bytes(old, bytes.substr(0, bytes.size() - 4)));
    EXPECT_EQ(old.association_id, 0);
    EXPECT_EQ(old.picks.size(), 3u);
}

} // namespace
