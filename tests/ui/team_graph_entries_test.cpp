#include <gtest/gtest.h>

#include "team_graph_entries.h"

TEST(TeamGraphEntries, clearing_deletes_every_entry_and_leaves_a_usable_list) {
    PTRARRAY entries;
    clear_graph_entries(entries); // an empty list is only reset
    EXPECT_EQ(entries.get_length(), 0);
    const char* labels[] = {"Gate", "Concessions", "Broadcast"};
    for (const char* text : labels) {
        auto* entry = new TEAM_GRAPH_ENTRY;
        entry->value = 1000;
        entry->label.assign(text);
        ASSERT_TRUE(entries.add(entry));
    }
    ASSERT_TRUE(entries.add(nullptr)); // a hole is skipped
    clear_graph_entries(entries);      // the leak checker sees any entry or label left behind
    EXPECT_EQ(entries.get_length(), 0);
    EXPECT_EQ(entries.items, nullptr);
    auto* again = new TEAM_GRAPH_ENTRY;
    ASSERT_TRUE(entries.add(again));
    EXPECT_EQ(entries.get_length(), 1);
    clear_graph_entries(entries);
}
