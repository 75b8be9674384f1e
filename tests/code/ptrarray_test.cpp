#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ptrarray.h"

namespace {

// Saves the program-wide bounds and sort state, so each test may change them.
class PtrArray : public ::testing::Test {
protected:
    void SetUp() override {
        saved = {ptrarray_min_grow_step, ptrarray_max_grow_step, ptrarray_min_capacity, ptrarray_max_capacity,
                 ptrarray_default_capacity};
        ptrarray_startup();
    }
    void TearDown() override {
        ptrarray_min_grow_step = saved[0];
        ptrarray_max_grow_step = saved[1];
        ptrarray_min_capacity = saved[2];
        ptrarray_max_capacity = saved[3];
        ptrarray_default_capacity = saved[4];
        current_sort_comparator = nullptr;
        current_sort_reverse = 0;
    }
    std::vector<int32_t> saved;
};

struct RECORD {
    int32_t key;
    int32_t id;
};

// Larger key first with reverse 0, ties by the smaller id.
int32_t compare_keys(const void* first, const void* second, int32_t reverse) {
    const RECORD* a = static_cast<const RECORD*>(first);
    const RECORD* b = static_cast<const RECORD*>(second);
    int32_t result = a->key > b->key ? -1 : a->key < b->key ? 1 : a->id < b->id ? -1 : a->id > b->id ? 1 : 0;
    return reverse ? -result : result;
}

int32_t g_freed = 0;
void count_free(void* item) {
    ++g_freed;
    delete static_cast<RECORD*>(item);
}

std::vector<int32_t> keys_of(const PTRARRAY& list) {
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < list.get_length(); ++i)
        keys.push_back(list.get_as<RECORD>(i)->key);
    return keys;
}

} // namespace

TEST_F(PtrArray, clamps_step_and_capacity_to_the_program_bounds) {
    struct Case {
        bool started;
        int32_t step, capacity, want_step, want_capacity;
    };
    const Case cases[] = {
        {true, 0, 0, 10, 10},
        {true, -5, -5, 10, 10},
        {true, 15, 1000, 15, 1000},
        {true, 5000, 50000, 1024, 32767},
        {false, 0, 0, 10, 0},
        {false, 2000, 300000, 1024, 262144},
        {false, 100, 40000, 100, 40000},
    };
    for (const Case& c : cases) {
        if (c.started)
            ptrarray_startup();
        else {
            ptrarray_min_capacity = 0;
            ptrarray_max_capacity = 262144;
        }
        PTRARRAY list(c.step, c.capacity);
        EXPECT_EQ(list.grow_step, c.want_step) << c.step;
        EXPECT_EQ(list.initial_capacity, c.want_capacity) << c.capacity;
        EXPECT_EQ(list.get_length(), 0);
        EXPECT_EQ(list.capacity, 0);
    }
    ptrarray_startup();
    PTRARRAY plain;
    EXPECT_EQ(plain.grow_step, 10);
    EXPECT_EQ(plain.initial_capacity, 10);
}

TEST_F(PtrArray, grows_first_to_initial_capacity_then_by_step_with_null_slots) {
    PTRARRAY list(10, 12);
    int values[40];
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(list.add(&values[i]));
    EXPECT_EQ(list.capacity, 12);
    ASSERT_TRUE(list.add(nullptr));
    EXPECT_EQ(list.capacity, 22);
    for (int32_t i = 13; i < 22; ++i)
        EXPECT_EQ(list.items[i], nullptr);
    EXPECT_EQ(list.get_length(), 13);
    EXPECT_EQ(list.get(0), &values[0]);
    EXPECT_EQ(list.get(11), &values[11]);
    EXPECT_EQ(list.get(12), nullptr);
    EXPECT_EQ(list.get(13), nullptr);
    EXPECT_EQ(list.get(-1), nullptr);

    ptrarray_min_capacity = 0;
    PTRARRAY lazy(10, 0);
    ASSERT_TRUE(lazy.add(&values[0]));
    EXPECT_EQ(lazy.capacity, 10);
}

int values_for_reserve = 0;

TEST_F(PtrArray, long_lists_grow_by_half_and_reserve_takes_the_count_at_once) {
    PTRARRAY list(10, 10);
    int32_t blocks = 0, last = 0;
    for (int32_t i = 0; i < 100000; ++i) {
        ASSERT_TRUE(list.add(nullptr));
        if (list.capacity != last) ++blocks;
        last = list.capacity;
    }
    // Steps of ten would take ten thousand blocks.
    EXPECT_LT(blocks, 40);
    EXPECT_LT(list.capacity, 2 * list.get_length());

    PTRARRAY reserved(10, 10);
    ASSERT_TRUE(reserved.reserve(5000));
    EXPECT_EQ(reserved.capacity, 5000);
    EXPECT_EQ(reserved.get_length(), 0);
    EXPECT_EQ(reserved.items[4999], nullptr);
    void** block = reserved.items;
    for (int32_t i = 0; i < 5000; ++i)
        ASSERT_TRUE(reserved.add(&values_for_reserve));
    EXPECT_EQ(reserved.items, block);   // filled without another block
    EXPECT_TRUE(reserved.reserve(100)); // less than held: nothing changes
    EXPECT_EQ(reserved.capacity, 5000);
}

TEST_F(PtrArray, remove_at_closes_the_gap_and_frees_only_owned_items) {
    g_freed = 0;
    PTRARRAY owned(10, 10, count_free);
    for (int32_t k = 1; k <= 4; ++k)
        owned.add(new RECORD{k, k});
    EXPECT_TRUE(owned.remove_at(1));
    EXPECT_EQ(g_freed, 1);
    EXPECT_EQ(keys_of(owned), (std::vector<int32_t>{1, 3, 4}));
    EXPECT_EQ(owned.items[3], nullptr);
    EXPECT_FALSE(owned.remove_at(3));
    EXPECT_FALSE(owned.remove_at(-1));
    EXPECT_EQ(g_freed, 1);

    RECORD kept[3] = {{1, 1}, {2, 2}, {3, 3}};
    PTRARRAY borrowed(10, 10);
    for (RECORD& record : kept)
        borrowed.add(&record);
    EXPECT_TRUE(borrowed.remove_at(0));
    EXPECT_EQ(keys_of(borrowed), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(kept[0].key, 1); // untouched
}

TEST_F(PtrArray, clear_keeps_block_free_all_releases_it_and_destructor_frees_owned_items) {
    g_freed = 0;
    {
        PTRARRAY list(10, 10, count_free);
        for (int32_t k = 0; k < 15; ++k)
            list.add(new RECORD{k, k});
        list.clear();
        EXPECT_EQ(g_freed, 15);
        EXPECT_EQ(list.get_length(), 0);
        EXPECT_EQ(list.capacity, 20);
        EXPECT_NE(list.items, nullptr);

        list.add(new RECORD{1, 1});
        list.free_all();
        EXPECT_EQ(g_freed, 16);
        EXPECT_EQ(list.capacity, 0);
        EXPECT_EQ(list.items, nullptr);

        EXPECT_TRUE(list.add(new RECORD{2, 2})); // still usable
        list.add(new RECORD{3, 3});
    }
    EXPECT_EQ(g_freed, 18);
}

namespace {
int32_t g_destroyed = 0;
struct BASE_ITEM {
    virtual ~BASE_ITEM() = default;
};
struct DERIVED_ITEM : BASE_ITEM {
    ~DERIVED_ITEM() override { ++g_destroyed; }
};
int32_t g_callback_runs = 0;
void callback_counter(void*) {
    ++g_callback_runs;
}
} // namespace

TEST_F(PtrArray, delete_all_runs_virtual_destructors_once) {
    g_destroyed = g_callback_runs = 0;
    PTRARRAY list(10, 10, callback_counter);
    for (int i = 0; i < 3; ++i)
        list.add(new DERIVED_ITEM);
    list.delete_all<BASE_ITEM>();
    EXPECT_EQ(g_destroyed, 3);
    EXPECT_EQ(g_callback_runs, 0);
    EXPECT_EQ(list.get_length(), 0);
    EXPECT_EQ(list.capacity, 0);

    list.add(new DERIVED_ITEM);
    list.delete_all_elements<BASE_ITEM>();
    EXPECT_EQ(g_destroyed, 4);

    PTRARRAY typed(10, 10, ptrarray_delete_item<BASE_ITEM>);
    typed.add(new DERIVED_ITEM);
    typed.free_all();
    EXPECT_EQ(g_destroyed, 5);
}

TEST_F(PtrArray, set_initial_capacity_clamps_and_presizes_an_empty_array) {
    PTRARRAY list(10, 10);
    list.set_initial_capacity(1000);
    EXPECT_EQ(list.initial_capacity, 1000);
    EXPECT_EQ(list.capacity, 1000);
    PTRARRAY big(10, 10);
    big.set_initial_capacity(100000);
    EXPECT_EQ(big.initial_capacity, 32767);
    PTRARRAY small(10, 10);
    small.set_initial_capacity(0);
    EXPECT_EQ(small.initial_capacity, 10);
}

TEST_F(PtrArray, sorts_both_ways_and_restores_the_sort_state) {
    RECORD records[] = {{5, 1}, {9, 2}, {1, 3}, {5, 0}, {7, 4}};
    PTRARRAY list(10, 10);
    for (RECORD& record : records)
        list.add(&record);

    SORT_COMPARATOR sentinel = [](const void*, const void*, int32_t) -> int32_t { return 0; };
    current_sort_comparator = sentinel;
    current_sort_reverse = 7;

    list.sort(compare_keys, 0);
    EXPECT_EQ(keys_of(list), (std::vector<int32_t>{9, 7, 5, 5, 1}));
    EXPECT_EQ(list.get_as<RECORD>(2)->id, 0); // tie broken by id
    list.sort(compare_keys, 1);
    EXPECT_EQ(keys_of(list), (std::vector<int32_t>{1, 5, 5, 7, 9}));
    EXPECT_EQ(list.get_as<RECORD>(1)->id, 1);

    EXPECT_EQ(current_sort_comparator, sentinel);
    EXPECT_EQ(current_sort_reverse, 7);

    PTRARRAY empty(10, 10);
    empty.sort(compare_keys, 0); // no block: nothing to do
    EXPECT_EQ(empty.get_length(), 0);
}

TEST_F(PtrArray, comparator_result_is_read_as_sixteen_bits) {
    RECORD a{1, 1}, b{2, 2};
    void* pa = &a;
    void* pb = &b;
    struct Case {
        int32_t returned;
        int expected;
    };
    static int32_t g_value;
    for (Case c : {Case{1, 1}, Case{-1, -1}, Case{0x10000, 0}, Case{0x1FFFF, -1}, Case{0x8000, -32768}}) {
        g_value = c.returned;
        current_sort_comparator = [](const void*, const void*, int32_t) { return g_value; };
        EXPECT_EQ(sort_items_compare(&pa, &pb), c.expected) << c.returned;
    }
}

namespace {
PTRARRAY* g_inner = nullptr;
int32_t g_inner_sorts = 0;
// Sorts a second list (descending) before every comparison, as a comparator that prepares a
// key from another sorted list would.
int32_t compare_with_inner_sort(const void* first, const void* second, int32_t reverse) {
    g_inner->sort(compare_keys, g_inner_sorts++ % 2);
    EXPECT_EQ(current_sort_comparator, &compare_with_inner_sort);
    return compare_keys(first, second, reverse);
}
} // namespace

TEST_F(PtrArray, sorts_nest_without_disturbing_the_outer_sort) {
    RECORD inner_records[] = {{3, 0}, {8, 0}, {2, 0}};
    PTRARRAY inner(10, 10);
    for (RECORD& record : inner_records)
        inner.add(&record);
    g_inner = &inner;
    g_inner_sorts = 0;

    std::vector<RECORD> outer_records;
    for (int32_t i = 0; i < 50; ++i)
        outer_records.push_back({(i * 37) % 101, i});
    PTRARRAY outer(10, 10);
    for (RECORD& record : outer_records)
        outer.add(&record);

    outer.sort(compare_with_inner_sort, 1);
    EXPECT_GT(g_inner_sorts, 0);
    std::vector<int32_t> keys = keys_of(outer);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(current_sort_comparator, nullptr);
    EXPECT_EQ(current_sort_reverse, 0);
}

TEST_F(PtrArray, find_sorted_searches_with_reverse_zero) {
    RECORD records[] = {{10, 1}, {40, 2}, {20, 3}, {30, 4}};
    PTRARRAY list(10, 10);
    for (RECORD& record : records)
        list.add(&record);
    list.sort(compare_keys, 0); // 40 30 20 10

    current_sort_reverse = 1; // the search sets its own flag and restores this one
    RECORD key{20, 3};
    EXPECT_EQ(list.find_sorted(&key, compare_keys), 2);
    RECORD missing{25, 9};
    EXPECT_EQ(list.find_sorted(&missing, compare_keys), -1);
    EXPECT_EQ(current_sort_reverse, 1);

    PTRARRAY empty(10, 10);
    EXPECT_EQ(empty.find_sorted(&key, compare_keys), -1);
}

namespace {
// The key alone: records of equal keys compare 0.
int32_t compare_key_only(const void* first, const void* second, int32_t reverse) {
    const int32_t a = static_cast<const RECORD*>(first)->key;
    const int32_t b = static_cast<const RECORD*>(second)->key;
    const int32_t result = a > b ? -1 : a < b ? 1 : 0;
    return reverse ? -result : result;
}

// A comparator that answers without any order at all, from a fixed sequence.
uint32_t g_noise = 1;
int32_t compare_noise(const void*, const void*, int32_t) {
    g_noise = g_noise * 1103515245u + 12345u;
    return int32_t((g_noise >> 16) % 3) - 1;
}
} // namespace

TEST_F(PtrArray, records_that_compare_equal_keep_their_list_order_in_both_directions) {
    // Long enough for the merge passes, with keys that repeat; the id is the input position.
    for (int32_t count : {0, 1, 2, 15, 16, 17, 100, 1000}) {
        std::vector<RECORD> records;
        for (int32_t i = 0; i < count; ++i)
            records.push_back({(i * 7919) % 5, i});
        PTRARRAY list(10, 10);
        for (RECORD& record : records)
            list.add(&record);
        for (int32_t reverse : {0, 1}) {
            list.sort(compare_key_only, reverse);
            for (int32_t i = 1; i < list.get_length(); ++i) {
                const RECORD* a = list.get_as<RECORD>(i - 1);
                const RECORD* b = list.get_as<RECORD>(i);
                ASSERT_LE(compare_key_only(a, b, reverse), 0) << count << " at " << i;
                if (a->key == b->key) {
                    ASSERT_LT(a->id, b->id) << count << " at " << i;
                }
            }
            // Sorting again the other way round starts from this order: put the input back.
            for (int32_t i = 0; i < count; ++i)
                list.items[i] = &records[size_t(i)];
        }
    }
}

TEST_F(PtrArray, plain_pointer_arrays_sort_stably_and_a_comparator_without_order_stays_in_bounds) {
    std::vector<RECORD> records;
    for (int32_t i = 0; i < 300; ++i)
        records.push_back({i % 3, i});
    std::vector<void*> items;
    for (RECORD& record : records)
        items.push_back(&record);
    sort_record_pointers(items.data(), int32_t(items.size()), compare_key_only, 1);
    for (size_t i = 1; i < items.size(); ++i) {
        const RECORD* a = static_cast<const RECORD*>(items[i - 1]);
        const RECORD* b = static_cast<const RECORD*>(items[i]);
        ASSERT_TRUE(a->key < b->key || (a->key == b->key && a->id < b->id)) << i;
    }

    // Every record is still there once, whatever the comparator answered.
    sort_record_pointers(items.data(), int32_t(items.size()), compare_noise, 0);
    std::vector<int32_t> ids;
    for (void* item : items)
        ids.push_back(static_cast<const RECORD*>(item)->id);
    std::sort(ids.begin(), ids.end());
    for (int32_t i = 0; i < 300; ++i)
        ASSERT_EQ(ids[size_t(i)], i);
}

TEST_F(PtrArray, find_sorted_gives_the_first_of_equal_items) {
    std::vector<RECORD> records;
    for (int32_t i = 0; i < 40; ++i)
        records.push_back({i / 10, i});
    PTRARRAY list(10, 10);
    for (RECORD& record : records)
        list.add(&record);
    list.sort(compare_key_only, 0); // 3 x10, 2 x10, 1 x10, 0 x10
    for (int32_t key = 0; key < 4; ++key) {
        RECORD probe{key, -1};
        EXPECT_EQ(list.find_sorted(&probe, compare_key_only), (3 - key) * 10) << key;
    }
}
