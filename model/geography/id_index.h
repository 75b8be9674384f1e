#pragma once
// ID_INDEX finds a record of a list by its id without walking the list: the players of a world
// name their cities and nations by id, so a walk per look-up costs players times places. The
// index follows the list by itself: it is rebuilt when the list has another block or length, and
// a hit whose record no longer carries the id (the list was sorted) rebuilds it too. A record's
// id is set before it joins its list; code that changes it there afterwards calls forget(). With
// equal ids the first in the list wins, as a walk would find it.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "ptrarray.h"

template <typename T>
class ID_INDEX {
public:
    T* find(const PTRARRAY& list, int32_t id) const {
        if (built_items != list.items || built_length != list.length) build(list);
        for (int32_t attempt = 0; attempt < 2; ++attempt) {
            auto at = std::lower_bound(entries.begin(), entries.end(), std::make_pair(id, int32_t(-1)));
            if (at == entries.end() || at->first != id) return nullptr;
            T* record = list.get_as<T>(at->second);
            if (record && record->id == id) return record;
            build(list); // an id changed in place
        }
        for (int32_t i = 0; i < list.length; ++i)
            if (T* record = list.get_as<T>(i); record && record->id == id) return record;
        return nullptr;
    }
    // Called by the list's owner after it changed the list or an id in it, so that nothing is
    // taken from a freed block that comes back at the same address, and no id is missed.
    void forget() {
        built_items = nullptr;
        built_length = -1;
    }

private:
    void build(const PTRARRAY& list) const {
        entries.clear();
        entries.reserve(size_t(list.length));
        for (int32_t i = 0; i < list.length; ++i)
            if (const T* record = list.get_as<T>(i)) entries.emplace_back(record->id, i);
        std::sort(entries.begin(), entries.end());
        built_items = list.items;
        built_length = list.length;
    }

    mutable std::vector<std::pair<int32_t, int32_t>> entries; // (id, position), sorted
    mutable void* const* built_items = nullptr;
    mutable int32_t built_length = -1;
};
