#include "draft.h"

#include "association.h"
#include "database.h"
#include "field_walk.h"
#include "id_translation.h"
#include "standin_league_drafts.h"
#include "stats_versions.h"

namespace {

// League data versions at which the stored draft grew.
constexpr int32_t ADDED_PICKS_VERSION = 27;       // the added-picks list
constexpr int32_t COMPENSATION_FLAG_VERSION = 47; // the compensation byte of a pick
constexpr int32_t ASSOCIATION_VERSION = 53;       // the association id at the end

bool walk_draft(DRAFT& d, FIELD_WALK& w) {
    const bool has_flag = w.has(COMPENSATION_FLAG_VERSION);
    if (!w.client(d.reserved_text)) return false;
    for (int16_t* v : {&d.current_round, &d.rounds, &d.reserved_a, &d.reserved_b, &d.current_pick})
        if (!w.i16(*v)) return false;
    if (!w.u8(d.started) || !w.u8(d.finished)) return false;
    if (!w.i32(d.snake_order) || !w.i32(d.kind) || !w.i32(d.league_id)) return false;
    const auto pick_fields = [&](DRAFT_PICK& p) {
        if (!w.i32(p.round) || !w.i32(p.pick) || !w.i32(p.team_id)) return false;
        return !has_flag || w.u8(p.compensation);
    };
    if (!w.value_list(d.picks, has_flag ? 13 : 12, pick_fields)) return false;
    if (!d.reserved_slot_table.walk(w)) return false;
    if (!d.reserved_row_table.walk(w)) return false;
    if (!w.value_list(d.supplemental_picks, 8,
                      [&](SUPPLEMENTAL_PICK& s) { return w.i32(s.team_id) && w.i32(s.order_key); }))
        return false;
    // Seven zero ints and three zero bytes that no reader keeps.
    if (!w.zeros(7 * 4 + 3)) return false;
    if (!w.u8(d.in_supplemental_round) || !w.i32(d.supplemental_index)) return false;
    if (!w.value_list(d.pick_transfers, 12, [&](DRAFT_PICK_TRANSFER& t) {
            return w.i32(t.from_team_id) && w.i32(t.to_team_id) && w.i16(t.round) && w.u8(t.unprotected) &&
                   w.u8(t.reserved);
        }))
        return false;
    if (w.has(ADDED_PICKS_VERSION)) {
        // Added picks store the team first; before the compensation byte was stored, every added
        // pick was a compensation pick.
        if (!w.value_list(d.added_picks, has_flag ? 13 : 12, [&](DRAFT_PICK& p) {
                if (!w.i32(p.team_id) || !w.i32(p.round) || !w.i32(p.pick)) return false;
                if (has_flag) return w.u8(p.compensation);
                p.compensation = 1;
                return true;
            }))
            return false;
    }
    if (w.has(ASSOCIATION_VERSION) && !w.i32(d.association_id)) return false;
    return true;
}

int32_t team_of(const std::vector<DRAFT_PICK>& picks, int32_t round, int32_t pick) {
    for (const DRAFT_PICK& p : picks)
        if (p.round == round && p.pick == pick) return p.team_id;
    return 0;
}

} // namespace

DRAFT::DRAFT() = default;

bool DRAFT::walk_fields(FIELD_WALK& walk) {
    return walk_draft(*this, walk);
}

DRAFT::~DRAFT() = default;

bool DRAFT::get_from_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, true, stats_data_versions.league_data);
    return walk_draft(*this, walk);
}

bool DRAFT::put_to_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, false, CURRENT_LEAGUE_DATA_VERSION);
    return walk_draft(*this, walk);
}

int32_t DRAFT::count_picks_in_round(int32_t round, bool supplemental_aware) const {
    if (supplemental_aware && !supplemental_picks.empty()) {
        if (round == 2) return int32_t(supplemental_picks.size());
        if (round > 2) --round;
    }
    int32_t count = 0;
    for (const DRAFT_PICK& p : picks)
        if (p.round == round) ++count;
    return count;
}

int32_t DRAFT::count_open_team_picks(int32_t round, int32_t team_id) const {
    int32_t count = 0;
    for (const DRAFT_PICK& p : picks)
        if (p.round == round && p.team_id == team_id && !p.compensation) ++count;
    return count;
}

DRAFT_PICK* DRAFT::get_pick(int32_t pick, int32_t round) {
    for (DRAFT_PICK& p : picks)
        if (p.round == round && p.pick == pick) return &p;
    return nullptr;
}

int32_t DRAFT::get_pick_team(int32_t pick, int32_t round, bool supplemental) const {
    if (supplemental && in_supplemental_round == 1) {
        if (pick < 1 || pick > int32_t(supplemental_picks.size())) return 0;
        return supplemental_picks[size_t(pick - 1)].team_id;
    }
    return team_of(picks, round, pick);
}

int32_t DRAFT::get_current_team_id() const {
    if (in_supplemental_round) return get_pick_team(supplemental_index, current_round, true);
    return team_of(picks, current_round, current_pick);
}

TEAM* DRAFT::get_current_team() const {
    const int32_t id = get_current_team_id();
    return id > 0 && current_database ? current_database->get_team(id) : nullptr;
}

int32_t DRAFT::get_current_slot_value() const {
    if (in_supplemental_round) return league_slot_bonus(league_id, 2, supplemental_index);
    const int32_t round =
        current_round > 1 && !supplemental_picks.empty() ? current_round + 1 : current_round;
    return league_slot_bonus(league_id, round, current_pick);
}

DRAFT& DRAFT::pooled_draft() {
    DRAFT* pooled = association_id ? association_pooled_first_year_draft(association_id) : nullptr;
    return pooled ? *pooled : *this;
}

void DRAFT::add_supplemental_pick(int32_t team_id, int32_t order_key) {
    pooled_draft().supplemental_picks.push_back({team_id, order_key});
}

void DRAFT::add_compensation_pick(int32_t team_id, int32_t pick, int32_t round) {
    pooled_draft().added_picks.push_back({round, pick, team_id, 1});
}

void DRAFT::add_pick_transfer(int32_t from_team_id, int32_t to_team_id, int32_t round, bool unprotected) {
    pick_transfers.push_back({from_team_id, to_team_id, int16_t(round), uint8_t(unprotected ? 1 : 0), 0});
}

int32_t DRAFT::count_team_picks_after_transfers(int32_t team_id, int32_t round) const {
    if (round > rounds) return 0;
    int32_t count = 1;
    for (const DRAFT_PICK_TRANSFER& t : pick_transfers) {
        if (t.round != round) continue;
        if (t.from_team_id == team_id) --count;
        if (t.to_team_id == team_id) ++count;
    }
    return count;
}

void DRAFT::remap_ids(const ID_TRANSLATION& translation) {
    league_id = translation.translate_id(league_id, ID_KIND_LEAGUE);
    const auto team = [&](int32_t& id) { id = translation.translate_id(id, ID_KIND_TEAM); };
    for (SUPPLEMENTAL_PICK& s : supplemental_picks)
        team(s.team_id);
    for (DRAFT_PICK& p : picks)
        team(p.team_id);
    for (DRAFT_PICK& p : added_picks)
        team(p.team_id);
    for (DRAFT_PICK_TRANSFER& t : pick_transfers) {
        team(t.from_team_id);
        team(t.to_team_id);
    }
}
