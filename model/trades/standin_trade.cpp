#include "standin_trade.h"

namespace {

struct TRADE_STREAM {
    DATA_DEVICE& device;
    bool reading;

    bool u8(uint8_t& value) { return reading ? device.read_byte(value) : device.write_byte(value); }
    bool i16(int16_t& value) { return reading ? device.read_short(value) : device.write_short(value); }
    bool i32(int32_t& value) { return reading ? device.read_int(value) : device.write_int(value); }
    bool ints(int32_t* values, int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            if (!i32(values[i])) return false;
        return true;
    }
    bool client(DATA_DEVICE_CLIENT& record) {
        return reading ? record.get_from_data_device(device) : record.put_to_data_device(device);
    }
    bool date(CALENDAR_DATE& value) {
        return reading ? value.get_from_data_device(device) : value.put_to_data_device(device);
    }
    bool standing(TEAM_STANDING& value) {
        return reading ? value.get_from_data_device(device) : value.put_to_data_device(device);
    }
};

bool transfer_trade(TRADE& t, TRADE_STREAM s, int32_t version) {
    if (!s.i32(t.trade_id) || !s.u8(t.completed) || !s.u8(t.proposed) || !s.u8(t.answered) ||
        !s.u8(t.accepted) || !s.date(t.date) || !s.i32(t.days_waiting))
        return false;
    for (int32_t side = 0; side < 2; ++side)
        if (!s.i32(t.team_ids[side]) || !s.i32(t.cash[side]) ||
            !s.ints(t.draft_rounds[side], TRADE_DRAFT_SLOTS) ||
            !s.ints(t.player_ids[side], TRADE_PLAYER_SLOTS))
            return false;
    if (!s.u8(t.waiver_trade) || !s.u8(t.computer_proposal)) return false;
    if (s.reading && version < 4) {
        uint8_t discarded[9];
        return s.device.read_block(discarded, sizeof discarded);
    }
    return true;
}

bool transfer_log(TRADE_LOG& l, TRADE_STREAM s, int32_t version) {
    if (!s.date(l.date) || !s.client(l.summary)) return false;
    if ((!s.reading || version > 3) && !s.i32(l.message_id)) return false;
    for (int32_t side = 0; side < 2; ++side) {
        if (!s.i32(l.team_ids[side]) || !s.i32(l.cash[side]) ||
            !s.ints(l.draft_rounds[side], TRADE_DRAFT_SLOTS) ||
            !s.ints(l.player_ids[side], TRADE_PLAYER_SLOTS) || !s.standing(l.club_records[side]) ||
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
    if (transfer_trade(*this, TRADE_STREAM{device, true}, trade_data_version)) return true;
    device.failure = 1;
    return false;
}

bool TRADE::put_to_data_device(DATA_DEVICE& device) {
    return transfer_trade(*this, TRADE_STREAM{device, false}, CURRENT_TRADE_VERSION);
}

bool TRADE_LOG::get_from_data_device(DATA_DEVICE& device) {
    if (transfer_log(*this, TRADE_STREAM{device, true}, trade_data_version)) return true;
    device.failure = 1;
    return false;
}

bool TRADE_LOG::put_to_data_device(DATA_DEVICE& device) {
    return transfer_log(*this, TRADE_STREAM{device, false}, CURRENT_TRADE_VERSION);
}
