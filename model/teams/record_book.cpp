#include "record_book.h"

#include <algorithm>

#include "id_translation.h"

namespace {

int32_t date_key(const CALENDAR_DATE& date) {
    return int32_t(date.year) * 10000 + int32_t(date.month) * 100 + date.day;
}

// Higher value first; among equal values the later day first.
bool entry_before(const std::unique_ptr<RECORD_BOOK_ENTRY>& a, const std::unique_ptr<RECORD_BOOK_ENTRY>& b) {
    if (a->value != b->value) return a->value > b->value;
    return date_key(a->date) > date_key(b->date);
}

bool read_entry(DATA_DEVICE& device, RECORD_BOOK_ENTRY& entry) {
    return entry.date.get_from_data_device(device) && device.read_int(entry.player_id) &&
           device.read_int(entry.team_id) && device.read_int(entry.game_id) && device.read_short(entry.value);
}

bool write_entry(DATA_DEVICE& device, RECORD_BOOK_ENTRY& entry) {
    return entry.date.put_to_data_device(device) && device.write_int(entry.player_id) &&
           device.write_int(entry.team_id) && device.write_int(entry.game_id) &&
           device.write_short(entry.value);
}

} // namespace

void RECORD_BOOK::sort_list(std::vector<std::unique_ptr<RECORD_BOOK_ENTRY>>& entries) {
    std::stable_sort(entries.begin(), entries.end(), entry_before);
}

void RECORD_BOOK::clear() {
    for (auto& entries : lists)
        entries.clear();
}

bool RECORD_BOOK::get_from_data_device(DATA_DEVICE& device) {
    if (!device.read_int(header_value)) return false;
    if (stream_version < lists_from_version) return true;
    for (int32_t index = 0; index < stored_list_count; ++index) {
        int32_t count = 0;
        if (!device.read_int(count)) return false;
        if (count < 0) {
            device.failure = 1;
            return false;
        }
        for (int32_t i = 0; i < count; ++i) {
            auto entry = std::make_unique<RECORD_BOOK_ENTRY>();
            if (!read_entry(device, *entry)) return false;
            if (index < list_count) lists[index].push_back(std::move(entry));
        }
        if (index < list_count && !lists[index].empty()) sort_list(lists[index]);
    }
    return true;
}

bool RECORD_BOOK::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_int(header_value)) return false;
    for (int32_t index = 0; index < stored_list_count; ++index) {
        if (index >= list_count) {
            if (!device.write_int(0)) return false;
            continue;
        }
        if (!device.write_int(int32_t(lists[index].size()))) return false;
        for (auto& entry : lists[index])
            if (!write_entry(device, *entry)) return false;
    }
    return true;
}

int32_t RECORD_BOOK::announce_minimum(int32_t statistic) {
    static constexpr int32_t minimum[statistic_count] = {8, 5, 4, 3, 2, 3, 7, 4, 4, 5, 8, 12};
    if (statistic < 0 || statistic >= statistic_count) return 1 << 30;
    return minimum[statistic];
}

bool RECORD_BOOK::update_game_record(int32_t player_id, int32_t team_id, int32_t statistic, int32_t value,
                                     int32_t game_id, int32_t game_type, int32_t innings,
                                     const CALENDAR_DATE& now, bool& is_record, bool& tie) {
    is_record = false;
    tie = false;
    if (statistic < 0 || statistic >= statistic_count) return false;
    int32_t kind;
    if (game_type == 0)
        kind = innings > 9 ? 1 : 0;
    else if (game_type == 3)
        kind = innings > 9 ? 3 : 2;
    else
        return false;

    auto& entries = list(statistic, kind);
    if (int32_t(entries.size()) >= max_entries && value < entries.back()->value) return false;

    RECORD_BOOK_ENTRY* entry = nullptr;
    for (auto& existing : entries)
        if (existing->player_id == player_id && existing->game_id == game_id) entry = existing.get();
    if (!entry) {
        entries.push_back(std::make_unique<RECORD_BOOK_ENTRY>());
        entry = entries.back().get();
    }
    entry->player_id = player_id;
    entry->value = int16_t(value);
    entry->date = now;
    entry->game_id = game_id;
    entry->team_id = team_id;
    sort_list(entries);

    if (entries.front().get() == entry) {
        is_record = true;
        tie = entries.size() > 1 && entries[1]->value == entry->value;
    } else if (entries.front()->value == entry->value) {
        is_record = true;
        tie = true;
    }
    if (int32_t(entries.size()) > max_entries) entries.erase(entries.begin() + max_entries);

    if (!is_record) return false;
    if (statistic == RECORD_AT_BATS && tie) return false;
    return value >= announce_minimum(statistic);
}

void RECORD_BOOK::translate_ids(const ID_TRANSLATION& translation) {
    // Every entry, the last one included: a list's tail entry is as real as its head.
    for (auto& entries : lists)
        for (auto& entry : entries) {
            entry->player_id = translation.translate_id(entry->player_id, ID_KIND_PLAYER);
            if (entry->team_id) entry->team_id = translation.translate_id(entry->team_id, ID_KIND_TEAM);
        }
}
