#include "scouting_report.h"

#include <cstdio>

#include "trace_log.h"

uint8_t scouting_template_loading = 0;

namespace {

// The smallest stored report (version 2, no pitches): a count above what is left is damage.
constexpr int64_t smallest_report_bytes = 80;

// Reads or writes one field list in stored order; `reading` picks the direction.
struct REPORT_STREAM {
    DATA_DEVICE& device;
    bool reading;

    bool u8(uint8_t& value) { return reading ? device.read_byte(value) : device.write_byte(value); }
    bool i16(int16_t& value) { return reading ? device.read_short(value) : device.write_short(value); }
    bool i32(int32_t& value) { return reading ? device.read_int(value) : device.write_int(value); }
    bool date(CALENDAR_DATE& value) {
        return reading ? value.get_from_data_device(device) : value.put_to_data_device(device);
    }
    bool batting(SCOUTED_BATTING& b) {
        return u8(b.contact) && u8(b.gap) && i16(b.power) && u8(b.eye) && u8(b.strikeouts) && u8(b.hp);
    }
    bool pitching(SCOUTED_PITCHING& p, bool with_wild_pitch) {
        return u8(p.stuff) && u8(p.control) && u8(p.movement) && u8(p.balk) && u8(p.hp) &&
               (!with_wild_pitch || u8(p.wild_pitch));
    }
    bool bytes(uint8_t* values, int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            if (!u8(values[i])) return false;
        return true;
    }
};

bool transfer_report(SCOUTING_REPORT& r, REPORT_STREAM s, int32_t version) {
    if (s.reading && version < 5) {
        int32_t discarded = 0;
        if (!s.i32(discarded)) return false;
    }
    if (!s.i32(r.player_id) || !s.i32(r.scout_id) || !s.u8(r.quick_scouted) || !s.i32(r.reserved_value) ||
        !s.date(r.date) || !s.u8(r.deleted) || !s.i32(r.league_id) || !s.i32(r.position) ||
        !s.i32(r.overall_rating) || !s.i32(r.spare_rating) || !s.i32(r.potential_rating))
        return false;
    if (!s.batting(r.batting_overall) || !s.batting(r.batting_vsr) || !s.batting(r.batting_vsl) ||
        !s.batting(r.batting_talent))
        return false;
    if (!s.u8(r.bunt) || !s.u8(r.bunt_for_hit) || !s.u8(r.hitter_type) || !s.u8(r.groundball_pct))
        return false;
    if (!s.pitching(r.pitching_overall, true) || !s.pitching(r.pitching_vsr, true) ||
        !s.pitching(r.pitching_vsl, true) || !s.pitching(r.pitching_talent, false))
        return false;
    if (!s.i32(r.stamina)) return false;
    if (!s.u8(r.infield_range) || !s.u8(r.infield_arm) || !s.u8(r.turn_doubleplay) ||
        !s.u8(r.outfield_range) || !s.u8(r.outfield_arm) || !s.u8(r.catcher_arm) ||
        !s.u8(r.catcher_ability) || !s.u8(r.infield_error) || !s.u8(r.outfield_error) || !s.u8(r.speed) ||
        !s.u8(r.stealing) || !s.u8(r.baserunning))
        return false;
    if (s.reading && scouting_template_loading) return true;
    if (!s.i32(r.update_count) || !s.i32(r.team_id)) return false;
    if (version >= 3) {
        // Fastball .. knuckleball, then circlechange and knucklecurve; the cutter came later.
        if (!s.bytes(r.pitches, 9) || !s.bytes(r.pitches + 10, 2) || !s.bytes(r.pitches_potential, 9) ||
            !s.bytes(r.pitches_potential + 10, 2))
            return false;
    }
    if (version >= 4 && (!s.u8(r.pitches[9]) || !s.u8(r.pitches_potential[9]) || !s.i32(r.velocity)))
        return false;
    if (version >= 6) return s.i32(r.ground_fly);
    if (s.reading) r.ground_fly = 54;
    return true;
}

} // namespace

bool SCOUTING_REPORT::get_from_data_device(DATA_DEVICE& device) {
    if (!transfer_report(*this, REPORT_STREAM{device, true}, scouting_data_version)) {
        device.failure = 1;
        return false;
    }
    return true;
}

bool SCOUTING_REPORT::put_to_data_device(DATA_DEVICE& device) {
    return transfer_report(*this, REPORT_STREAM{device, false}, CURRENT_SCOUTING_VERSION);
}

bool SCOUTING_SET::get_from_data_device(DATA_DEVICE& device) {
    int32_t count = 0;
    if (!device.read_int(author_id) || !device.read_byte(vacant) || !device.read_int(count)) return false;
    if (count < 0 || !device.length_fits(int64_t(count) * smallest_report_bytes)) {
        device.failure = 1;
        return false;
    }
    if (trace_mode) {
        char text[64];
        std::snprintf(text, sizeof text, "Coach ID=%d, scouting reports=%d", int(author_id), int(count));
        trace_log(text, "load scouting set");
    }
    for (int32_t i = 0; i < count; ++i) {
        auto* report = new SCOUTING_REPORT;
        if (!report->get_from_data_device(device)) {
            delete report;
            return false;
        }
        if (report->scout_id == 0 || report->deleted || !reports.add(report)) delete report;
    }
    return true;
}

bool SCOUTING_SET::put_to_data_device(DATA_DEVICE& device) {
    int32_t live = 0;
    for (int32_t i = 0; i < reports.get_length(); ++i) {
        const auto* report = reports.get_as<SCOUTING_REPORT>(i);
        if (report && !report->deleted) ++live;
    }
    if (!device.write_int(author_id) || !device.write_byte(vacant) || !device.write_int(live)) return false;
    for (int32_t i = 0; i < reports.get_length(); ++i) {
        auto* report = reports.get_as<SCOUTING_REPORT>(i);
        if (report && !report->deleted && !report->put_to_data_device(device)) return false;
    }
    return true;
}

namespace {

bool transfer_compressed(COMPRESSED_SCOUTING_REPORT& c, REPORT_STREAM s, int32_t version) {
    if (!s.i32(c.scout_id) || !s.i32(c.team_id) || !s.i32(c.league_id) || !s.date(c.date)) return false;
    uint8_t* fields[] = {&c.overall_rating,    &c.potential_rating, &c.position,        &c.speed,
                         &c.defense,           &c.contact,          &c.power,           &c.eye,
                         &c.potential_contact, &c.potential_power,  &c.potential_eye,   &c.stuff,
                         &c.movement,          &c.control,          &c.potential_stuff, &c.potential_movement,
                         &c.potential_control, &c.stamina,          &c.velocity,        &c.pitch_count,
                         &c.newest_pitch};
    for (uint8_t* field : fields)
        if (!s.u8(*field)) return false;
    return version < 7 || s.u8(c.level);
}

} // namespace

bool COMPRESSED_SCOUTING_REPORT::get_from_data_device(DATA_DEVICE& device) {
    if (!transfer_compressed(*this, REPORT_STREAM{device, true}, scouting_data_version)) {
        device.failure = 1;
        return false;
    }
    return true;
}

bool COMPRESSED_SCOUTING_REPORT::put_to_data_device(DATA_DEVICE& device) {
    return transfer_compressed(*this, REPORT_STREAM{device, false}, CURRENT_SCOUTING_VERSION);
}
