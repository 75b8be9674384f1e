#include "team_history.h"

namespace {

// One walk over the stored fields serves the reader and the writer.
class HISTORY_STREAM {
public:
    HISTORY_STREAM(DATA_DEVICE& device_value, bool reading_value)
        : device(device_value), reading(reading_value) {}
    DATA_DEVICE& device;
    const bool reading;

    bool u8(uint8_t& v) { return reading ? device.read_byte(v) : device.write_byte(v); }
    bool u16(uint16_t& v) { return reading ? device.read_ushort(v) : device.write_ushort(v); }
    bool i16(int16_t& v) { return reading ? device.read_short(v) : device.write_short(v); }
    bool i32(int32_t& v) { return reading ? device.read_int(v) : device.write_int(v); }
    bool client(DATA_DEVICE_CLIENT& v) {
        return reading ? v.get_from_data_device(device) : v.put_to_data_device(device);
    }
    bool ints(std::initializer_list<int32_t*> values) {
        for (int32_t* v : values)
            if (!i32(*v)) return false;
        return true;
    }
};

} // namespace

bool TEAM_HISTORY::stream(DATA_DEVICE& device, bool reading, int32_t version) {
    TEAM_HISTORY& h = *this;
    HISTORY_STREAM s(device, reading);
    TEAM_FINANCES& f = h.finances;
    if (!s.i32(h.team_id) || !s.u8(h.fired) || !s.i32(h.year)) return false;
    if (!s.client(h.batting) || !s.client(h.pitching) || !s.client(h.fielding)) return false;
    if (reading ? !h.standing.get_from_data_device(device) : !h.standing.put_to_data_device(device))
        return false;
    if (!s.ints({&f.gate_revenue, &f.playoff_revenue, &f.media_revenue, &f.merchandising_revenue}))
        return false;
    if (!s.u16(h.season_score) || !s.u8(h.human_manager) || !s.u8(h.full_season)) return false;
    if (!s.ints({&f.revenue_sharing, &f.cash, &f.player_expenses, &f.staff_expenses})) return false;

    int32_t count = int32_t(h.season_roster.size());
    if (!s.i32(count)) return false;
    if (reading) {
        if (count < 0) {
            device.failure = 1;
            return false;
        }
        for (int32_t i = 0; i < count; ++i) {
            int32_t id = 0;
            if (!device.read_int(id)) return false;
            h.season_roster.push_back(id);
        }
    } else {
        for (int32_t& id : h.season_roster)
            if (!device.write_int(id)) return false;
    }

    if (!s.i16(f.fan_interest) || !s.i16(f.fan_loyalty) || !s.i16(f.fan_modifier)) return false;
    if (!s.ints({&f.national_media_contract, &f.national_media_contract_expires})) return false;
    if (!s.i16(f.market) || !s.ints({&f.budget, &f.attendance})) return false;
    if (!s.ints({&h.best_hitter_id, &h.best_pitcher_id, &h.best_rookie_id, &h.manager_id})) return false;
    if (!s.u8(h.made_playoffs) || !s.u8(h.won_playoffs) || !s.u8(h.position_in_division)) return false;
    for (auto& series : h.playoff_series)
        if (!s.i32(series.opponent_team_id) || !s.u16(series.round) || !s.u8(series.wins) ||
            !s.u8(series.opponent_wins))
            return false;
    if (!s.ints({&h.league_id, &h.sub_league_id, &h.division_id})) return false;
    if (!s.client(h.name) || !s.client(h.nickname) || !s.client(h.abbr)) return false;
    if (version >= 11 && !s.ints({&f.cash_owner, &f.cash_trades})) return false;
    if (version >= 12 &&
        !s.ints({&f.local_media_contract, &f.local_media_contract_expires, &f.development_budget}))
        return false;
    if (version >= 13 && !s.i32(f.draft_budget)) return false;
    if (version >= 14 && !s.i32(f.draft_expenses)) return false;
    if (version >= 16 && !s.u8(h.manager_role)) return false;
    if (version >= 35)
        for (int32_t& salary : f.released_salaries)
            if (!s.i32(salary)) return false;
    if (version >= 41 && !s.i32(h.manager_value)) return false;
    if (version >= 44 && !s.ints({&f.season_tickets, &f.season_ticket_revenue})) return false;
    if (version >= 49 && !s.ints({&f.previous_balance, &f.scouting_budget})) return false;
    return true;
}

bool TEAM_HISTORY::get_from_data_device(DATA_DEVICE& device) {
    return stream(device, true, team_data_version);
}

bool TEAM_HISTORY::put_to_data_device(DATA_DEVICE& device) {
    return stream(device, false, CURRENT_TEAM_VERSION);
}
