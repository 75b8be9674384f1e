#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "text_ring.h"

TEST(TextRing, fixed_slots_come_round_after_32) {
    TEXT_RING ring;
    std::set<char*> seen;
    char* first = nullptr;
    for (int i = 0; i < TEXT_RING::slot_count; ++i) {
        int32_t granted = 0;
        char* buffer = ring.next_buffer(20, &granted);
        EXPECT_EQ(granted, 256);
        EXPECT_EQ(buffer[0], 0);
        std::memset(buffer, 'x', 255);
        buffer[255] = 0;
        seen.insert(buffer);
        if (!first) first = buffer;
    }
    EXPECT_EQ(seen.size(), size_t(TEXT_RING::slot_count));
    char* again = ring.next_buffer(256);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again[0], 0) << "handed out empty";
}

TEST(TextRing, large_requests_use_grown_heap_slots) {
    TEXT_RING ring;
    int32_t granted = 0;
    char* big = ring.next_buffer(5000, &granted);
    EXPECT_GE(granted, 5000);
    std::memset(big, 'y', 4999);
    big[4999] = 0;
    char* fixed = ring.next_buffer(10);
    EXPECT_NE(big, fixed);
    for (int i = 1; i < TEXT_RING::slot_count; ++i)
        ring.next_buffer(300);
    char* round = ring.next_buffer(6000, &granted);
    EXPECT_GE(granted, 6000);
    std::memset(round, 'z', 5999);
    round[5999] = 0;
}

TEST(TextRing, failed_growth_falls_back_to_an_empty_fixed_slot) {
    TEXT_RING ring;
    TEXT_RING::RESIZE saved = TEXT_RING::resize_block;
    TEXT_RING::resize_block = [](void*, size_t) -> void* { return nullptr; };
    int32_t granted = 0;
    char* buffer = ring.next_buffer(100000, &granted);
    TEXT_RING::resize_block = saved;
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(granted, 256);
    EXPECT_EQ(buffer[0], 0);
    std::memset(buffer, 'q', size_t(granted));

    // The heap slot that could not grow is tried again next time.
    char* grown = ring.next_buffer(100000, &granted);
    EXPECT_GE(granted, 100000);
    grown[99999] = 0;
}

TEST(TextRing, program_ring_is_one_object) {
    EXPECT_EQ(&program_text_ring(), &program_text_ring());
    EXPECT_EQ(sizeof shared_text_buffer, 32768u);
}

TEST(QelmStringRing, a_result_lasts_until_the_ring_comes_round) {
    QELM_STRING_RING<3> ring;
    const QELM_STRING& first = ring.give("one", "-");
    const QELM_STRING& second = ring.give("", "-"); // empty or null text gives the fallback
    const char* third = ring.keep(QELM_STRING("three"));
    EXPECT_STREQ(first.c_str(), "one");
    EXPECT_STREQ(second.c_str(), "-");
    EXPECT_STREQ(third, "three");
    EXPECT_STREQ(ring.give(nullptr, "fourth").c_str(), "fourth");
    EXPECT_STREQ(first.c_str(), "fourth") << "the fourth call reuses the first slot";
    EXPECT_STREQ(second.c_str(), "-");
}

TEST(SharedBuffer, first_reference_allocates_and_last_frees) {
    ASSERT_EQ(shared_scratch_buffer.references, 0);
    EXPECT_EQ(acquire_shared_buffer(42), 42);
    EXPECT_NE(shared_scratch_buffer.block, nullptr);
    EXPECT_EQ(shared_scratch_buffer.capacity, 10);
    EXPECT_EQ(shared_scratch_buffer.length, -1);
    char* block = shared_scratch_buffer.block;
    acquire_shared_buffer();
    EXPECT_EQ(shared_scratch_buffer.block, block);
    EXPECT_EQ(shared_scratch_buffer.references, 2);

    release_shared_buffer();
    EXPECT_EQ(shared_scratch_buffer.block, block);
    release_shared_buffer();
    EXPECT_EQ(shared_scratch_buffer.block, nullptr);
    EXPECT_EQ(shared_scratch_buffer.capacity, 0);
    release_shared_buffer(); // unbalanced: nothing happens
    EXPECT_EQ(shared_scratch_buffer.references, 0);
}
