#include "standin_coach.h"

#include "id_translation.h"

namespace {

// Reads or writes the fields in stored order; `reading` picks the direction.
struct COACH_STREAM {
    DATA_DEVICE& device;
    bool reading;

    bool u8(uint8_t& value) { return reading ? device.read_byte(value) : device.write_byte(value); }
    bool u16(uint16_t& value) { return reading ? device.read_ushort(value) : device.write_ushort(value); }
    bool i32(int32_t& value) { return reading ? device.read_int(value) : device.write_int(value); }
    bool client(DATA_DEVICE_CLIENT& value) {
        return reading ? value.get_from_data_device(device) : value.put_to_data_device(device);
    }
};

bool transfer(COACH& c, COACH_STREAM s) {
    return s.i32(c.id) && s.i32(c.team_id) && s.i32(c.league_id) && s.i32(c.organization_league_id) &&
           s.u8(c.deleted) && s.client(c.date_of_birth) && s.u16(c.age) && s.client(c.historical_id) &&
           s.i32(c.favor_speed_to_power) && s.i32(c.favor_avg_to_obp) && s.i32(c.favor_defense_to_offense) &&
           s.i32(c.favor_pitching_to_hitting) && s.i32(c.favor_veterans_to_prospects);
}

} // namespace

bool COACH::get_from_data_device(DATA_DEVICE& device) {
    return transfer(*this, COACH_STREAM{device, true});
}

bool COACH::put_to_data_device(DATA_DEVICE& device) {
    return transfer(*this, COACH_STREAM{device, false});
}

void COACH::translate_ids(const ID_TRANSLATION& translation) {
    team_id = translation.translate_id(team_id, ID_KIND_TEAM);
    league_id = translation.translate_id(league_id, ID_KIND_LEAGUE);
    organization_league_id = translation.translate_id(organization_league_id, ID_KIND_LEAGUE);
}
