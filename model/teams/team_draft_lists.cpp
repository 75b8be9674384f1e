// A team's ranked draft lists: one shared entry list in which each entry names its list and its
// rank (1 is the top).
#include <algorithm>

#include "team.h"

namespace {

constexpr int32_t HIGHEST_CHOSEN_RANK = 999;

} // namespace

void TEAM::shift_draft_list_ranks(int32_t list_number, int32_t rank) {
    for (auto& entry : draft_lists)
        if (entry->list_number == list_number && entry->rank > rank) entry->rank += 1;
}

void TEAM::set_draft_list_entry(int32_t player_id, int32_t list_number, int32_t rank, int32_t list_count) {
    if (list_number != 0) {
        std::erase_if(draft_lists, [&](const std::unique_ptr<DRAFT_LIST>& entry) {
            return entry->player_id == player_id && entry->list_number == list_number;
        });
        if (DRAFT_LIST* held = find_draft_list_entry(list_number, rank)) {
            held->player_id = player_id;
            return;
        }
        auto entry = std::make_unique<DRAFT_LIST>();
        entry->player_id = player_id;
        entry->list_number = list_number;
        entry->rank = rank;
        draft_lists.push_back(std::move(entry));
        return;
    }
    for (int32_t list = 1; list <= list_count; ++list) {
        bool taken[HIGHEST_CHOSEN_RANK + 1] = {};
        bool listed = false;
        for (const auto& entry : draft_lists) {
            if (entry->list_number != list) continue;
            if (entry->player_id == player_id) listed = true;
            if (entry->rank >= 1 && entry->rank <= HIGHEST_CHOSEN_RANK) taken[entry->rank] = true;
        }
        if (listed) continue;
        for (int32_t free_rank = 1; free_rank <= HIGHEST_CHOSEN_RANK; ++free_rank) {
            if (taken[free_rank]) continue;
            auto entry = std::make_unique<DRAFT_LIST>();
            entry->player_id = player_id;
            entry->list_number = list;
            entry->rank = free_rank;
            draft_lists.push_back(std::move(entry));
            break;
        }
    }
}

void TEAM::swap_draft_list_players(int32_t player_a, int32_t player_b, int32_t list_number) {
    DRAFT_LIST *a = nullptr, *b = nullptr;
    for (auto& entry : draft_lists) {
        if (entry->list_number != list_number) continue;
        if (!a && entry->player_id == player_a) a = entry.get();
        if (!b && entry->player_id == player_b) b = entry.get();
    }
    if (!a || !b) return;
    std::swap(a->player_id, b->player_id);
}

DRAFT_LIST* TEAM::find_draft_list_entry(int32_t list_number, int32_t rank) {
    for (auto& entry : draft_lists)
        if (entry->list_number == list_number && entry->rank == rank) return entry.get();
    return nullptr;
}

void TEAM::remove_player_from_draft_lists(int32_t player_id) {
    std::erase_if(draft_lists,
                  [&](const std::unique_ptr<DRAFT_LIST>& entry) { return entry->player_id == player_id; });
}

void TEAM::remove_draft_list_entry(int32_t list_number, int32_t rank) {
    std::erase_if(draft_lists, [&](const std::unique_ptr<DRAFT_LIST>& entry) {
        return entry->list_number == list_number && entry->rank == rank;
    });
}

void TEAM::copy_draft_list(int32_t source, int32_t target) {
    if (source == target) return;
    clear_draft_list_only(target);
    const size_t count = draft_lists.size();
    for (size_t i = 0; i < count; ++i) {
        const DRAFT_LIST& from = *draft_lists[i];
        if (from.list_number != source) continue;
        auto copy = std::make_unique<DRAFT_LIST>();
        copy->player_id = from.player_id;
        copy->list_number = target;
        copy->rank = from.rank;
        copy->flag = from.flag;
        draft_lists.push_back(std::move(copy));
    }
}

bool TEAM::draft_list_has_rank_from(int32_t list_number, int32_t rank) const {
    for (const auto& entry : draft_lists)
        if (entry->list_number == list_number && entry->rank >= rank) return true;
    return false;
}

void TEAM::compact_draft_list(int32_t list_number) {
    for (int32_t n = 1; n <= 1000; ++n) {
        bool held = false;
        for (const auto& entry : draft_lists)
            if (entry->list_number == list_number && entry->rank == n) held = true;
        if (held) continue;
        bool moved = false;
        for (auto& entry : draft_lists)
            if (entry->list_number == list_number && entry->rank > n) {
                entry->rank -= 1;
                moved = true;
            }
        // Test the same rank again while entries remain at or beyond it.
        if (moved && draft_list_has_rank_from(list_number, n)) --n;
    }
}

void TEAM::clear_draft_list(int32_t list_number) {
    if (list_number == 0) {
        draft_lists.clear();
        return;
    }
    clear_draft_list_only(list_number);
}

void TEAM::clear_draft_list_only(int32_t list_number) {
    std::erase_if(draft_lists, [&](const std::unique_ptr<DRAFT_LIST>& entry) {
        return entry->list_number == list_number;
    });
}
