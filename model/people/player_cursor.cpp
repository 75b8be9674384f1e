#include "player_cursor.h"

#include "database_records.h"

#include <cstdint>

#include "person.h"
#include "player.h"

namespace {

void free_pair(void* item) {
    delete static_cast<PLAYER_YEAR_PAIR*>(item);
}

int32_t id_of(const void* item) {
    return int32_t(reinterpret_cast<intptr_t>(item));
}

} // namespace

PLAYER_CURSOR::PLAYER_CURSOR() : PTRARRAY(100, 500, free_pair) {}

bool PLAYER_CURSOR::add_unique(const PERSON* person, int32_t year) {
    if (!person) return false;
    for (int32_t i = get_length() - 1; i >= 0; --i) {
        const PLAYER_YEAR_PAIR* pair = get_as<PLAYER_YEAR_PAIR>(i);
        if (pair->player_id == person->id && pair->year == int16_t(year)) return true;
    }
    auto* pair = new PLAYER_YEAR_PAIR{person->id, int16_t(year)};
    if (!add(pair)) {
        delete pair;
        return false;
    }
    return true;
}

int32_t PLAYER_CURSOR::count() const {
    int32_t distinct = 0;
    int32_t last = -1;
    bool any = false;
    for (int32_t i = 0; i < get_length(); ++i) {
        int32_t id = get_as<PLAYER_YEAR_PAIR>(i)->player_id;
        if (id < 0) continue;
        if (!any || id != last) {
            ++distinct;
            last = id;
            any = true;
        }
    }
    return distinct;
}

PLAYER* PLAYER_CURSOR::next() {
    while (++position < get_length()) {
        int32_t id = get_as<PLAYER_YEAR_PAIR>(position)->player_id;
        if (last_id != -1 && id == last_id) continue;
        last_id = id;
        return database_find_player(id);
    }
    return nullptr;
}

int32_t compare_player_year_pairs(const void* first, const void* second, int32_t reverse) {
    const auto* a = static_cast<const PLAYER_YEAR_PAIR*>(first);
    const auto* b = static_cast<const PLAYER_YEAR_PAIR*>(second);
    int32_t result = 0;
    if (a->player_id != b->player_id)
        result = a->player_id < b->player_id ? -1 : 1;
    else if (a->year != b->year)
        result = a->year < b->year ? -1 : 1;
    return reverse ? -result : result;
}

void PLAYER_CURSOR::sort_pairs() {
    sort(compare_player_year_pairs);
}

bool contains_player_id(const PTRARRAY& list, const PERSON* person) {
    if (!person) return false;
    int32_t low = 0, high = list.get_length() - 1;
    while (low <= high) {
        int32_t middle = low + (high - low) / 2;
        int32_t id = id_of(list.get(middle));
        if (id == person->id) return true;
        if (id < person->id)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return false;
}

bool find_player_pair(const PTRARRAY& list, const PERSON* person, int32_t value, int32_t& index) {
    index = -1;
    if (!person) return false;
    PLAYER_YEAR_PAIR key{person->id, int16_t(value)};
    int32_t low = 0, high = list.get_length() - 1;
    while (low <= high) {
        int32_t middle = low + (high - low) / 2;
        int32_t order = compare_player_year_pairs(list.get(middle), &key, 0);
        if (order == 0) {
            index = middle;
            return true;
        }
        if (order < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return false;
}
