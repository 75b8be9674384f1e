#pragma once
// PTRARRAY_ON_USE is a list that most of its owners never fill: eight bytes until the first
// item arrives, then a PTRARRAY of its own. A player carries two dozen lists and in a large
// world most of them stay empty; 32 bytes each would be a quarter of every player.
//
// It answers the PTRARRAY calls its owners make. Reading calls on a list never made see an
// empty list; calls that add make it; calls that empty it give its memory back. Where a whole
// PTRARRAY is wanted, a const one is the list as it stands (an empty one before first use) and
// made() makes it.
#include <cstdint>
#include <memory>

#include "ptrarray.h"

// The empty list every list not yet made reads as.
const PTRARRAY& empty_ptrarray();

template <int32_t GROW_STEP, int32_t INITIAL_CAPACITY>
class PTRARRAY_ON_USE {
public:
    PTRARRAY_ON_USE() = default;
    PTRARRAY_ON_USE(const PTRARRAY_ON_USE&) = delete;
    PTRARRAY_ON_USE& operator=(const PTRARRAY_ON_USE&) = delete;

    // The list, made now when it was not yet.
    PTRARRAY& made() {
        if (!list_) list_ = std::make_unique<PTRARRAY>(GROW_STEP, INITIAL_CAPACITY);
        return *list_;
    }
    const PTRARRAY& view() const { return list_ ? *list_ : empty_ptrarray(); }
    operator const PTRARRAY&() const { return view(); }
    bool is_made() const { return list_ != nullptr; }

    void* get(int32_t index) const { return list_ ? list_->get(index) : nullptr; }
    template <typename T>
    T* get_as(int32_t index) const {
        return static_cast<T*>(get(index));
    }
    int32_t get_length() const { return list_ ? list_->get_length() : 0; }
    int32_t find_sorted(const void* key, SORT_COMPARATOR comparator) const {
        return list_ ? list_->find_sorted(key, comparator) : -1;
    }

    bool add(void* item) { return made().add(item); }
    bool reserve(int32_t count) { return count <= 0 || made().reserve(count); }

    bool remove_at(int32_t index) { return list_ && list_->remove_at(index); }
    void sort(SORT_COMPARATOR comparator, int32_t reverse = 0) {
        if (list_) list_->sort(comparator, reverse);
    }
    // Emptying keeps no block: a list emptied once is as often never filled again.
    void clear() { list_.reset(); }
    void forget_items() { list_.reset(); }
    void free_all() { list_.reset(); }
    template <typename T>
    void delete_all() {
        if (list_) list_->delete_all<T>();
        list_.reset();
    }
    template <typename T>
    void delete_all_elements() {
        delete_all<T>();
    }

private:
    std::unique_ptr<PTRARRAY> list_;
};
