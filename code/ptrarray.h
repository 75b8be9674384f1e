#pragma once
// PTRARRAY is the program's growable array of pointers. It owns its items only when it has a
// free callback: removing, clearing, emptying and destroying then free them through it.
// Sorting goes through one comparator signature and a program-wide sort state (comparator and
// reverse flag) that every sort saves and restores, so a sort may start inside another.
#include <cstdint>
#include <type_traits>

using PTRARRAY_FREE_CALLBACK = void (*)(void* item);

// compare(first record, second record, reverse) -> -1, 0 or 1; the result is read as a signed
// 16-bit value. reverse 0 gives the comparator's first order, 1 the reverse.
using SORT_COMPARATOR = int32_t (*)(const void* first, const void* second, int32_t reverse);

// Bounds every new array clamps its grow step and initial capacity to. Before start-up they
// are 10..1024 and 0..262,144; ptrarray_startup sets the running values.
extern int32_t ptrarray_min_grow_step;
extern int32_t ptrarray_max_grow_step;
extern int32_t ptrarray_min_capacity;
extern int32_t ptrarray_max_capacity;
// The initial capacity of an array made without arguments.
extern int32_t ptrarray_default_capacity;
// Start-up values: grow step 10..1024, initial capacity 10..32767, default capacity 10.
void ptrarray_startup();

// The sort state of the sort in progress.
extern SORT_COMPARATOR current_sort_comparator;
extern int32_t current_sort_reverse;
// The qsort/bsearch function over pointer-sized elements: calls current_sort_comparator with
// the two pointed-to records and current_sort_reverse, the result sign-extended from 16 bits.
int sort_items_compare(const void* first, const void* second);
// The save, set, sort, restore steps for a plain array of record pointers. The sort is a
// stable merge sort: records that compare 0 keep their order, on every platform.
void sort_record_pointers(void** items, int32_t count, SORT_COMPARATOR comparator, int32_t reverse);

class PTRARRAY {
public:
    void** items = nullptr;
    int32_t length = 0;
    int32_t capacity = 0;
    int32_t grow_step = 0;
    int32_t initial_capacity = 0;
    PTRARRAY_FREE_CALLBACK free_callback = nullptr;

    PTRARRAY(); // smallest grow step, default initial capacity
    PTRARRAY(int32_t grow_step, int32_t initial_capacity, PTRARRAY_FREE_CALLBACK free_callback = nullptr);
    PTRARRAY(const PTRARRAY&) = delete;
    PTRARRAY& operator=(const PTRARRAY&) = delete;
    // Frees the items through the free callback when one is set, then the block. Not virtual:
    // every record keeps several lists, and a table of virtual functions would add a pointer to
    // each of them; a class built on a list is never deleted through the list.
    ~PTRARRAY();

    // Runs the free callback on one item; nothing when there is none.
    void free_item(void* item);

    // Appends (null allowed); false when the block cannot grow.
    bool add(void* item);
    // Makes room for `count` items in one step (it never shrinks); false when memory runs out.
    // For readers that know how many items follow: growing by the step would copy the block
    // over and over, a time that grows with the square of the count.
    bool reserve(int32_t count);
    // The item at index, null outside 0..length-1.
    void* get(int32_t index) const;
    template <typename T>
    T* get_as(int32_t index) const {
        return static_cast<T*>(get(index));
    }
    int32_t get_length() const { return length; }

    // Frees the item through the free callback (when set) and closes the gap; false for a bad
    // index.
    bool remove_at(int32_t index);
    // Frees the items through the free callback (when set) and sets the length to 0; the block
    // is kept for reuse.
    void clear();
    // Length 0 without freeing anything, for a list that points at records others own; the
    // block is kept for reuse.
    void forget_items();
    // Frees the items through the free callback (when set), then the block: length and
    // capacity 0, the array stays usable.
    void free_all();
    // Deletes every item as a T (virtual destructors run), then frees the block. The free
    // callback is not run as well: the items are already gone.
    template <typename T>
    void delete_all() {
        for (int32_t i = 0; i < length; ++i)
            delete static_cast<T*>(items[i]);
        release_block();
    }
    template <typename T>
    void delete_all_elements() {
        delete_all<T>();
    }

    // Enlarges the block: the first one to the initial capacity (or one grow step when that
    // is 0), later ones by the grow step or half the capacity, whichever is more; new slots are
    // null. False when memory runs out.
    bool grow();
    // Clamped to the program-wide bounds; an empty array's first block takes it.
    void set_initial_capacity(int32_t value);

    // Stable merge sort of the items with the comparator and reverse flag (sort_record_pointers).
    void sort(SORT_COMPARATOR comparator, int32_t reverse = 0);
    // Binary search of an array sorted with the same comparator and reverse 0: the index of
    // the first item equal to `key`, or -1.
    int32_t find_sorted(const void* key, SORT_COMPARATOR comparator) const;

private:
    void release_block();
};

// A free callback that deletes items of type T.
template <typename T>
void ptrarray_delete_item(void* item) {
    delete static_cast<T*>(item);
}

// The items of a list that are not null, for a range-for loop, as T* (records_of) or as T&
// (each_record): `for (TEAM* team : records_of<TEAM>(database.teams))`. The list's length is
// read at every step, so records appended during the loop are visited too.
template <typename T, bool AS_REFERENCE>
class PTRARRAY_RECORDS {
public:
    using ITEM = std::conditional_t<AS_REFERENCE, T&, T*>;
    class iterator {
    public:
        iterator(const PTRARRAY& list, int32_t index) : list_(&list), index_(index) { skip_empty(); }
        ITEM operator*() const {
            if constexpr (AS_REFERENCE)
                return *list_->get_as<T>(index_);
            else
                return list_->get_as<T>(index_);
        }
        iterator& operator++() {
            ++index_;
            skip_empty();
            return *this;
        }
        // Only the end iterator is compared with: a loop ends once the index passes the length.
        bool operator!=(const iterator&) const { return index_ < list_->get_length(); }

    private:
        void skip_empty() {
            while (index_ < list_->get_length() && !list_->get(index_))
                ++index_;
        }
        const PTRARRAY* list_;
        int32_t index_;
    };
    explicit PTRARRAY_RECORDS(const PTRARRAY& list) : list_(list) {}
    iterator begin() const { return iterator(list_, 0); }
    iterator end() const { return iterator(list_, list_.get_length()); }

private:
    const PTRARRAY& list_;
};

template <typename T>
PTRARRAY_RECORDS<T, false> records_of(const PTRARRAY& list) {
    return PTRARRAY_RECORDS<T, false>(list);
}

template <typename T>
PTRARRAY_RECORDS<T, true> each_record(const PTRARRAY& list) {
    return PTRARRAY_RECORDS<T, true>(list);
}
