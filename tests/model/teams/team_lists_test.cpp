#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder.h"
#include "player.h"
#include "team.h"
#include "test_support.h"

namespace {

// The (player, rank) pairs of one list in entry order.
std::vector<std::pair<int32_t, int32_t>> list_of(const TEAM& team, int32_t list_number) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (const auto& entry : team.draft_lists)
        if (entry->list_number == list_number) out.push_back({entry->player_id, entry->rank});
    return out;
}

using PAIRS = std::vector<std::pair<int32_t, int32_t>>;

} // namespace

TEST(TeamDraftLists, setting_a_rank_replaces_its_holder_and_moves_a_listed_player) {
    TEAM team;
    team.set_draft_list_entry(11, 1, 1, 3);
    team.set_draft_list_entry(12, 1, 2, 3);
    team.set_draft_list_entry(13, 1, 2, 3); // takes rank 2 from 12
    EXPECT_EQ(list_of(team, 1), (PAIRS{{11, 1}, {13, 2}}));
    team.set_draft_list_entry(11, 1, 5, 3); // moves 11
    EXPECT_EQ(list_of(team, 1), (PAIRS{{13, 2}, {11, 5}}));

    team.swap_draft_list_players(13, 11, 1);
    EXPECT_EQ(list_of(team, 1), (PAIRS{{11, 2}, {13, 5}}));
    team.swap_draft_list_players(13, 99, 1); // one of them missing: nothing
    EXPECT_EQ(list_of(team, 1), (PAIRS{{11, 2}, {13, 5}}));

    team.shift_draft_list_ranks(1, 2);
    EXPECT_EQ(list_of(team, 1), (PAIRS{{11, 2}, {13, 6}}));
    ASSERT_NE(team.find_draft_list_entry(1, 6), nullptr);
    EXPECT_EQ(team.find_draft_list_entry(1, 6)->player_id, 13);
    EXPECT_TRUE(team.draft_list_has_rank_from(1, 6));
    EXPECT_FALSE(team.draft_list_has_rank_from(1, 7));
}

TEST(TeamDraftLists, adding_to_all_lists_takes_the_first_free_rank_of_lists_without_him) {
    TEAM team;
    team.set_draft_list_entry(20, 1, 1, 3);
    team.set_draft_list_entry(21, 2, 1, 3);
    team.set_draft_list_entry(22, 2, 3, 3);
    team.set_draft_list_entry(20, 0, 0, 3);
    EXPECT_EQ(list_of(team, 1), (PAIRS{{20, 1}}));
    EXPECT_EQ(list_of(team, 2), (PAIRS{{21, 1}, {22, 3}, {20, 2}}));
    EXPECT_EQ(list_of(team, 3), (PAIRS{{20, 1}}));

    // A full list gets no entry.
    TEAM full;
    for (int32_t rank = 1; rank <= 999; ++rank)
        full.set_draft_list_entry(1000 + rank, 1, rank, 1);
    full.set_draft_list_entry(5, 0, 0, 1);
    EXPECT_EQ(full.draft_lists.size(), 999u);
}

TEST(TeamDraftLists, compact_copy_remove_and_clear) {
    TEAM team;
    team.set_draft_list_entry(1, 1, 2, 2);
    team.set_draft_list_entry(2, 1, 5, 2);
    team.set_draft_list_entry(3, 1, 6, 2);
    team.compact_draft_list(1);
    EXPECT_EQ(list_of(team, 1), (PAIRS{{1, 1}, {2, 2}, {3, 3}}));

    team.copy_draft_list(1, 1);
    EXPECT_EQ(team.draft_lists.size(), 3u);
    team.set_draft_list_entry(9, 2, 1, 2);
    team.draft_lists.back()->flag = 1;
    team.copy_draft_list(2, 1);
    EXPECT_EQ(list_of(team, 1), (PAIRS{{9, 1}}));
    EXPECT_EQ(team.find_draft_list_entry(1, 1)->flag, 1);

    team.remove_draft_list_entry(2, 1);
    EXPECT_TRUE(list_of(team, 2).empty());
    team.set_draft_list_entry(9, 2, 4, 2);
    team.remove_player_from_draft_lists(9);
    EXPECT_TRUE(team.draft_lists.empty());
    team.set_draft_list_entry(9, 1, 1, 2);
    team.set_draft_list_entry(8, 2, 1, 2);
    team.clear_draft_list(1);
    EXPECT_EQ(team.draft_lists.size(), 1u);
    team.clear_draft_list(0);
    EXPECT_TRUE(team.draft_lists.empty());
}

namespace {

// A chart being filled: players 1.. with line-up values by position.
struct CHART {
    DEPTH_CHART_ENTRY entries[13];
    PLAYER* occupants[13] = {};
    PLAYER players[6];

    PLAYER& player(int32_t index, int32_t own_position,
                   std::initializer_list<std::pair<int32_t, int16_t>> values) {
        PLAYER& p = players[index];
        p.id = index + 1;
        p.lineup_position = int16_t(own_position);
        for (auto [position, value] : values)
            p.lineup_values[position - 1] = value;
        return p;
    }
    int32_t at(int32_t position) const { return entries[position].starter; }
};

} // namespace

TEST(DepthChart, a_player_takes_his_own_free_position_first) {
    CHART chart;
    PLAYER& p = chart.player(0, 5, {{2, 50}, {5, 40}});
    TEAM::place_fielder(&p, chart.entries, chart.occupants, 9, false);
    EXPECT_EQ(chart.at(5), 1);
    EXPECT_EQ(chart.at(2), 0);
    EXPECT_EQ(chart.occupants[5], &p);
    // Placing him again changes nothing.
    TEAM::place_fielder(&p, chart.entries, chart.occupants, 9, false);
    EXPECT_EQ(chart.at(2), 0);
}

TEST(DepthChart, a_better_shortstop_displaces_by_the_margin_and_the_chain_goes_on) {
    struct CASE {
        int16_t occupant_value;
        int32_t occupant_own;
        int32_t newcomer_own;
        bool displaced;
    } cases[] = {
        {98, 6, 3, true},  // 98 x 1.02 is below 100
        {99, 6, 3, false}, // 100.98 is not
        {99, 3, 6, true},  // his own position and not the occupant's
        {99, 6, 6, false}, // the occupant's own position too
    };
    for (const CASE& each : cases) {
        CHART chart;
        PLAYER& incumbent = chart.player(0, each.occupant_own, {{6, each.occupant_value}, {4, 60}});
        PLAYER& newcomer = chart.player(1, each.newcomer_own, {{6, 100}});
        // Catcher and first base taken by others so neither player lands there.
        chart.entries[2].starter = 90;
        chart.entries[3].starter = 91;
        chart.entries[6].starter = incumbent.id;
        chart.occupants[6] = &incumbent;
        TEAM::place_fielder(&newcomer, chart.entries, chart.occupants, 9, false);
        if (each.displaced) {
            EXPECT_EQ(chart.at(6), newcomer.id) << each.occupant_value;
            EXPECT_EQ(chart.at(4), incumbent.id) << "the displaced starter moves on";
        } else {
            EXPECT_EQ(chart.at(6), incumbent.id) << each.occupant_value;
        }
    }
}

TEST(DepthChart, locked_starters_stay_and_the_designated_hitter_needs_index_ten) {
    CHART chart;
    PLAYER& locked = chart.player(0, 6, {{6, 10}});
    locked.lineup_locked_position = 6;
    chart.entries[6].starter = locked.id;
    chart.occupants[6] = &locked;
    PLAYER& star = chart.player(1, 6, {{6, 200}, {10, 50}});
    for (int32_t position : {2, 3, 4, 5, 7, 8, 9})
        chart.entries[position].starter = 80 + position;
    TEAM::place_fielder(&star, chart.entries, chart.occupants, 9, false);
    EXPECT_EQ(chart.at(6), locked.id);
    EXPECT_EQ(chart.at(10), 0);
    TEAM::place_fielder(&star, chart.entries, chart.occupants, 10, false);
    EXPECT_EQ(chart.at(10), star.id);
}

TEST(DepthChart, out_of_position_swaps_a_starter_to_make_room) {
    CHART chart;
    // The only free place is left field; the catcher can play it, the newcomer only catch.
    PLAYER& catcher = chart.player(0, 2, {{2, 100}, {7, 30}});
    catcher.lineup_locked_position = 0;
    chart.entries[2].starter = catcher.id;
    chart.occupants[2] = &catcher;
    for (int32_t position : {3, 4, 5, 6, 8, 9})
        chart.entries[position].starter = 80 + position;
    PLAYER& newcomer = chart.player(1, 2, {{2, 90}});
    TEAM::place_fielder(&newcomer, chart.entries, chart.occupants, 9, false);
    EXPECT_EQ(chart.at(2), catcher.id);
    TEAM::place_fielder(&newcomer, chart.entries, chart.occupants, 9, true);
    EXPECT_EQ(chart.at(2), newcomer.id);
    EXPECT_EQ(chart.at(7), catcher.id);
}

TEST(TeamStrategyFile, round_trips_rejects_short_files_and_overwrites) {
    FOLDER folder(zb_test::make_temp_folder("strategy").c_str());
    TEAM team("Harbour City", "HC", "Gulls");
    team.team_id = 3;
    for (int32_t row = 0; row < 4; ++row)
        for (int32_t cell = 0; cell < 9; ++cell)
            for (int32_t value = 0; value < 23; ++value)
                team.strategy[row][cell][value] = row * 1000 + cell * 100 + value;
    QELM_STRING name;
    ASSERT_TRUE(team.export_strategy_file(&folder, &name));
    EXPECT_STREQ(name.c_str(), "Harbour City Gulls.str");
    FILE* file = folder.fopen(name.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::fseek(file, 0, SEEK_END);
    EXPECT_EQ(std::ftell(file), 3312);
    // The first value of the file is value 10 of the first cell.
    std::fseek(file, 0, SEEK_SET);
    unsigned char first[4] = {};
    ASSERT_EQ(std::fread(first, 1, 4, file), 4u);
    std::fclose(file);
    EXPECT_EQ(first[0], 10);

    TEAM copy("Other");
    ASSERT_TRUE(copy.import_strategy_file(folder, name.c_str()));
    EXPECT_EQ(copy.strategy[3][8][22], 3822);
    EXPECT_EQ(copy.strategy[1][2][0], 1200);

    // Exporting again replaces the file.
    team.strategy[0][0][10] = 77;
    ASSERT_TRUE(team.export_strategy_file(&folder, &name));
    ASSERT_TRUE(copy.import_strategy_file(folder, name.c_str()));
    EXPECT_EQ(copy.strategy[0][0][10], 77);

    // A short file fails after the cells it holds.
    FILE* cut = folder.fopen("short.str", "wb");
    const int32_t value = 5;
    std::fwrite(&value, 4, 1, cut);
    std::fclose(cut);
    TEAM partial("Partial");
    EXPECT_FALSE(partial.import_strategy_file(folder, "short.str"));
    EXPECT_EQ(partial.strategy[0][0][10], 5);
    EXPECT_FALSE(partial.import_strategy_file(folder, "missing.str"));

    // A name cannot lead out of the folder.
    TEAM sneaky("../up", "", nullptr);
    ASSERT_TRUE(sneaky.export_strategy_file(&folder, &name));
    EXPECT_STREQ(name.c_str(), ".._up.str");
}
