#include "record_pool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

TEST(RecordPool, blocks_are_aligned_apart_and_slabs_go_when_their_records_do) {
    RECORD_POOL pool(3000, 16);
    std::vector<uint8_t*> blocks;
    for (int32_t i = 0; i < 3000; ++i) {
        auto* block = static_cast<uint8_t*>(pool.take());
        ASSERT_NE(block, nullptr);
        ASSERT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u);
        std::memset(block, uint8_t(i), 3000);
        blocks.push_back(block);
    }
    EXPECT_GT(pool.slab_count(), 3);
    // No block overlaps another: each still holds its own pattern.
    for (int32_t i = 0; i < 3000; ++i)
        ASSERT_TRUE(blocks[size_t(i)][0] == uint8_t(i) && blocks[size_t(i)][2999] == uint8_t(i)) << i;

    // Freed blocks are handed out again before a new slab is taken.
    const int32_t held = pool.slab_count();
    for (int32_t i = 0; i < 3000; i += 2)
        pool.give_back(blocks[size_t(i)]);
    std::set<uint8_t*> again;
    for (int32_t i = 0; i < 1500; ++i)
        again.insert(static_cast<uint8_t*>(pool.take()));
    EXPECT_EQ(pool.slab_count(), held);
    for (int32_t i = 0; i < 3000; i += 2)
        EXPECT_EQ(again.count(blocks[size_t(i)]), 1u);

    // All freed, in any order: one empty slab is kept, the rest are gone.
    for (int32_t i = 1; i < 3000; i += 2)
        pool.give_back(blocks[size_t(i)]);
    for (uint8_t* block : again)
        pool.give_back(block);
    EXPECT_EQ(pool.slab_count(), 1);
    pool.give_back(nullptr);
    void* last = pool.take(); // the kept slab serves again
    EXPECT_NE(last, nullptr);
    EXPECT_EQ(pool.slab_count(), 1);
    pool.give_back(last);
}

TEST(RecordPool, a_block_larger_than_a_slab_is_refused) {
    RECORD_POOL pool(RECORD_POOL::slab_bytes, 8);
    EXPECT_EQ(pool.take(), nullptr);
    EXPECT_EQ(pool.slab_count(), 0);
}
