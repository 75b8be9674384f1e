#include <gtest/gtest.h>

#include <vector>

#include "llist.h"

namespace {

std::vector<int> walk(LLIST& list) {
    std::vector<int> values;
    list.reset();
    while (void* data = list.next())
        values.push_back(*static_cast<int*>(data));
    return values;
}

int g_freed = 0;
void free_int(void* data) {
    ++g_freed;
    delete static_cast<int*>(data);
}

} // namespace

TEST(LList, inserts_at_the_cursor_and_appends_past_the_end) {
    int a = 1, b = 2, c = 3, d = 4;
    LLIST list;
    EXPECT_TRUE(list.insert(&a));
    EXPECT_TRUE(list.insert(&b));
    EXPECT_EQ(walk(list), (std::vector<int>{1, 2}));
    EXPECT_EQ(list.next(), nullptr); // walk is past the end: insert appends
    EXPECT_TRUE(list.insert(&c));
    EXPECT_EQ(walk(list), (std::vector<int>{1, 2, 3}));

    list.reset();
    list.next(); // cursor on 2
    EXPECT_TRUE(list.insert(&d));
    EXPECT_EQ(walk(list), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_EQ(list.get_count(), 4);
    EXPECT_EQ(list.head->data, &a);
    EXPECT_EQ(list.tail->data, &c);
}

TEST(LList, remove_unlinks_frees_owned_data_and_keeps_the_walk_going) {
    g_freed = 0;
    LLIST list(free_int);
    int* values[4];
    for (int i = 0; i < 4; ++i) {
        values[i] = new int(i);
        list.insert(values[i]);
    }
    list.reset();
    list.next();                         // cursor on 1
    EXPECT_TRUE(list.remove(values[1])); // the node under the cursor
    EXPECT_EQ(g_freed, 1);
    EXPECT_EQ(*static_cast<int*>(list.next()), 2);
    EXPECT_TRUE(list.remove(values[0])); // head
    EXPECT_TRUE(list.remove(values[3])); // tail
    EXPECT_EQ(list.head, list.tail);
    EXPECT_EQ(walk(list), (std::vector<int>{2}));
    int stranger = 9;
    EXPECT_FALSE(list.remove(&stranger));
    EXPECT_FALSE(list.contains(&stranger));
    EXPECT_TRUE(list.contains(values[2]));

    list.clear();
    EXPECT_EQ(g_freed, 4);
    EXPECT_EQ(list.get_count(), 0);
    EXPECT_EQ(list.head, nullptr);
    EXPECT_EQ(list.tail, nullptr);
    EXPECT_EQ(list.cursor, nullptr);
}

TEST(LList, pointer_list_destruction_frees_payloads_only_with_a_callback) {
    g_freed = 0;
    {
        PTRLLIST owned(free_int);
        owned.insert(new int(1));
        owned.insert(new int(2));
    }
    EXPECT_EQ(g_freed, 2);
    int local = 5;
    {
        PTRLLIST borrowed;
        borrowed.insert(&local);
    }
    EXPECT_EQ(local, 5);
    LLIST* base = new PTRLLIST(free_int);
    base->insert(new int(3));
    delete base;
    EXPECT_EQ(g_freed, 3);
}
