#include "career_record_book.h"

#include <algorithm>

#include "field_walk.h"

namespace {

int32_t date_key(const CALENDAR_DATE& date) {
    return int32_t(date.year) * 10000 + int32_t(date.month) * 100 + date.day;
}

// The stored entry carries a reserved value after the team: written as 0, read and dropped.
bool walk_entry(FIELD_WALK& walk, CAREER_RECORD_ENTRY& entry) {
    return walk.client(entry.date) && walk.i32(entry.player_id) && walk.i32(entry.team_id) && walk.zeros(4) &&
           walk.i16(entry.value);
}

bool walk_book(FIELD_WALK& walk, CAREER_RECORD_BOOK& book) {
    for (auto& entries : book.lists) {
        int32_t n = int32_t(entries.size());
        if (!walk.count(n, CAREER_RECORD_BOOK::stored_entry_size)) return false;
        if (!walk.reading) {
            for (auto& entry : entries)
                if (!walk_entry(walk, *entry)) return false;
            continue;
        }
        entries.clear();
        for (int32_t i = 0; i < n; ++i) {
            auto entry = std::make_unique<CAREER_RECORD_ENTRY>();
            if (!walk_entry(walk, *entry)) return false;
            entries.push_back(std::move(entry));
        }
        CAREER_RECORD_BOOK::sort_list(entries);
    }
    return true;
}

} // namespace

void CAREER_RECORD_BOOK::clear() {
    for (auto& entries : lists)
        entries.clear();
}

void CAREER_RECORD_BOOK::sort_list(std::vector<std::unique_ptr<CAREER_RECORD_ENTRY>>& entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        if (a->value != b->value) return a->value > b->value;
        return date_key(a->date) > date_key(b->date);
    });
}

bool CAREER_RECORD_BOOK::get_from_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, true);
    return walk_book(walk, *this);
}

bool CAREER_RECORD_BOOK::put_to_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, false);
    return walk_book(walk, *this);
}
