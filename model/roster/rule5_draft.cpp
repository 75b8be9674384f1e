#include "rule5_draft.h"

#include "database.h"
#include "field_walk.h"
#include "id_translation.h"
#include "stats_versions.h"

namespace {

// The association id joined the stored Rule 5 draft with league data version 54.
constexpr int32_t ASSOCIATION_VERSION = 54;

bool walk_rule5_draft(RULE5_DRAFT& d, FIELD_WALK& w) {
    if (!w.client(d.reserved_text)) return false;
    for (int16_t* v : {&d.current_round, &d.rounds, &d.reserved_a, &d.reserved_b})
        if (!w.i16(*v)) return false;
    if (!w.u8(d.pick_made_this_round) || !w.i16(d.current_pick)) return false;
    if (!w.u8(d.started) || !w.u8(d.finished) || !w.i32(d.league_id)) return false;
    if (!w.value_list(d.picks, 12,
                      [&](RULE5_PICK& p) { return w.i32(p.round) && w.i32(p.pick) && w.i32(p.team_id); }))
        return false;
    if (!d.reserved_slot_table.walk(w)) return false;
    if (!d.reserved_row_table.walk(w)) return false;
    if (w.has(ASSOCIATION_VERSION) && !w.i32(d.association_id)) return false;
    return true;
}

} // namespace

RULE5_DRAFT::RULE5_DRAFT() = default;

bool RULE5_DRAFT::walk_fields(FIELD_WALK& walk) {
    return walk_rule5_draft(*this, walk);
}

RULE5_DRAFT::~RULE5_DRAFT() = default;

bool RULE5_DRAFT::get_from_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, true, stats_data_versions.league_data);
    return walk_rule5_draft(*this, walk);
}

bool RULE5_DRAFT::put_to_data_device(DATA_DEVICE& device) {
    FIELD_WALK walk(device, false, CURRENT_LEAGUE_DATA_VERSION);
    return walk_rule5_draft(*this, walk);
}

RULE5_PICK* RULE5_DRAFT::get_pick(int32_t pick, int32_t round) {
    for (RULE5_PICK& p : picks)
        if (p.round == round && p.pick == pick) return &p;
    return nullptr;
}

int32_t RULE5_DRAFT::get_current_team_id() const {
    for (const RULE5_PICK& p : picks)
        if (p.round == current_round && p.pick == current_pick) return p.team_id;
    return 0;
}

TEAM* RULE5_DRAFT::get_current_team() const {
    const int32_t id = get_current_team_id();
    return id > 0 && current_database ? current_database->get_team(id) : nullptr;
}

void RULE5_DRAFT::remap_ids(const ID_TRANSLATION& translation) {
    league_id = translation.translate_id(league_id, ID_KIND_LEAGUE);
    for (RULE5_PICK& p : picks)
        p.team_id = translation.translate_id(p.team_id, ID_KIND_TEAM);
}
