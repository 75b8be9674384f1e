#include "trade_log.h"

#include "field_walk.h"

namespace {

bool transfer_trade(TRADE& t, FIELD_WALK s) {
    if (!s.i32(t.trade_id) || !s.u8(t.completed) || !s.u8(t.proposed) || !s.u8(t.answered) ||
        !s.u8(t.accepted) || !s.client(t.date) || !s.i32(t.days_waiting))
        return false;
    for (int32_t side = 0; side < 2; ++side)
        if (!s.i32(t.team_ids[side]) || !s.i32(t.cash[side]) ||
            !s.ints(t.draft_rounds[side], TRADE_DRAFT_SLOTS) ||
            !s.ints(t.player_ids[side], TRADE_PLAYER_SLOTS))
            return false;
    if (!s.u8(t.waiver_trade) || !s.u8(t.computer_proposal)) return false;
    // Layouts before 4 ended with nine bytes no longer kept.
    return s.has(4) || s.zeros(9);
}

bool transfer_log(TRADE_LOG& l, FIELD_WALK s) {
    if (!s.client(l.date) || !s.client(l.summary)) return false;
    if (s.has(4) && !s.i32(l.message_id)) return false;
    for (int32_t side = 0; side < 2; ++side) {
        if (!s.i32(l.team_ids[side]) || !s.i32(l.cash[side]) ||
            !s.ints(l.draft_rounds[side], TRADE_DRAFT_SLOTS) ||
            !s.ints(l.player_ids[side], TRADE_PLAYER_SLOTS) || !s.client(l.club_records[side]) ||
            !s.i32(l.club_modes[side]))
            return false;
        for (int32_t slot = 0; slot < 5; ++slot)
            if (!s.i16(l.prospect_ranks[side][slot]) || !s.i32(l.salaries[side][slot]) ||
                !s.i16(l.service_days[side][slot]) || !s.i16(l.ages[side][slot]) ||
                !s.client(l.batting_snapshots[side][slot]) || !s.client(l.pitching_snapshots[side][slot]))
                return false;
    }
    return true;
}

} // namespace

bool TRADE::holds_player(int32_t player_id) const {
    for (const auto& side : player_ids)
        for (int32_t id : side)
            if (id == player_id) return true;
    return false;
}

bool TRADE::get_from_data_device(DATA_DEVICE& device) {
    if (transfer_trade(*this, FIELD_WALK(device, true, trade_data_version))) return true;
    device.failure = 1;
    return false;
}

bool TRADE::put_to_data_device(DATA_DEVICE& device) {
    return transfer_trade(*this, FIELD_WALK(device, false, CURRENT_TRADE_VERSION));
}

bool TRADE_LOG::get_from_data_device(DATA_DEVICE& device) {
    if (transfer_log(*this, FIELD_WALK(device, true, trade_data_version))) return true;
    device.failure = 1;
    return false;
}

bool TRADE_LOG::put_to_data_device(DATA_DEVICE& device) {
    return transfer_log(*this, FIELD_WALK(device, false, CURRENT_TRADE_VERSION));
}
