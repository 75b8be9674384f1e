// The stored form of a league inside a world template.
#include "league.h"

#include "data_device.h"

namespace {

// The most teams a stored league may name; more is damage.
constexpr int32_t most_league_teams = 10000;

struct LEAGUE_STREAM {
    DATA_DEVICE& device;
    bool reading;

    bool u8(uint8_t& value) { return reading ? device.read_byte(value) : device.write_byte(value); }
    bool i32(int32_t& value) { return reading ? device.read_int(value) : device.write_int(value); }
    bool client(DATA_DEVICE_CLIENT& value) {
        return reading ? value.get_from_data_device(device) : value.put_to_data_device(device);
    }
};

bool transfer_league(LEAGUE& l, LEAGUE_STREAM s) {
    if (!s.i32(l.league_id) || !s.i32(l.second_id) || !s.client(l.name) || !s.client(l.abbr) ||
        !s.client(l.logo_file_name) || !s.i32(l.league_level) || !s.u8(l.inactive) ||
        !s.i32(l.parent_league_id) || !s.i32(l.nation_id) || !s.i32(l.region_id) || !s.i32(l.season_year) ||
        !s.i32(l.historical_year))
        return false;
    for (CALENDAR_DATE* date :
         {&l.start_date, &l.preferred_start_date, &l.draft_date, &l.rule_5_draft_date, &l.roster_expand_date,
          &l.trade_deadline_date, &l.allstar_date, &l.amateur_reveal_date})
        if (!s.client(*date)) return false;
    int32_t count = int32_t(l.team_ids.size());
    if (!s.i32(count)) return false;
    if (s.reading) {
        if (count < 0 || count > most_league_teams || !s.device.length_fits(int64_t(count) * 4)) {
            s.device.failure = 1;
            return false;
        }
        l.team_ids.assign(size_t(count), 0);
    }
    for (int32_t& team_id : l.team_ids)
        if (!s.i32(team_id)) return false;
    return true;
}

} // namespace

bool put_template_league(LEAGUE& league, DATA_DEVICE& device) {
    return transfer_league(league, LEAGUE_STREAM{device, false});
}

bool get_template_league(LEAGUE& league, DATA_DEVICE& device) {
    return transfer_league(league, LEAGUE_STREAM{device, true});
}
