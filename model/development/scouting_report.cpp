#include "scouting_report.h"

#include <cstdio>

#include "field_walk.h"
#include "trace_log.h"

uint8_t scouting_template_loading = 0;

namespace {

// The smallest stored report (version 2, no pitches): a count above what is left is damage.
constexpr int64_t smallest_report_bytes = 80;

bool batting(FIELD_WALK& s, SCOUTED_BATTING& b) {
    return s.u8(b.contact) && s.u8(b.gap) && s.i16(b.power) && s.u8(b.eye) && s.u8(b.strikeouts) &&
           s.u8(b.hp);
}

bool pitching(FIELD_WALK& s, SCOUTED_PITCHING& p, bool with_wild_pitch) {
    return s.each_byte(p.stuff, p.control, p.movement, p.balk, p.hp) &&
           (!with_wild_pitch || s.u8(p.wild_pitch));
}

bool transfer_report(SCOUTING_REPORT& r, FIELD_WALK s) {
    // Layouts before 5 began with a value no longer kept.
    if (!s.has(5) && !s.zeros(4)) return false;
    if (!s.i32(r.player_id) || !s.i32(r.scout_id) || !s.u8(r.quick_scouted) || !s.i32(r.reserved_value) ||
        !s.client(r.date) || !s.u8(r.deleted) || !s.i32(r.league_id) || !s.i32(r.position) ||
        !s.i32(r.overall_rating) || !s.i32(r.spare_rating) || !s.i32(r.potential_rating))
        return false;
    if (!batting(s, r.batting_overall) || !batting(s, r.batting_vsr) || !batting(s, r.batting_vsl) ||
        !batting(s, r.batting_talent))
        return false;
    if (!s.u8(r.bunt) || !s.u8(r.bunt_for_hit) || !s.u8(r.hitter_type) || !s.u8(r.groundball_pct))
        return false;
    if (!pitching(s, r.pitching_overall, true) || !pitching(s, r.pitching_vsr, true) ||
        !pitching(s, r.pitching_vsl, true) || !pitching(s, r.pitching_talent, false))
        return false;
    if (!s.i32(r.stamina)) return false;
    if (!s.u8(r.infield_range) || !s.u8(r.infield_arm) || !s.u8(r.turn_doubleplay) ||
        !s.u8(r.outfield_range) || !s.u8(r.outfield_arm) || !s.u8(r.catcher_arm) ||
        !s.u8(r.catcher_ability) || !s.u8(r.infield_error) || !s.u8(r.outfield_error) || !s.u8(r.speed) ||
        !s.u8(r.stealing) || !s.u8(r.baserunning))
        return false;
    if (s.reading && scouting_template_loading) return true;
    if (!s.i32(r.update_count) || !s.i32(r.team_id)) return false;
    if (s.has(3)) {
        // Fastball .. knuckleball, then circlechange and knucklecurve; the cutter came later.
        if (!s.bytes(r.pitches, 9) || !s.bytes(r.pitches + 10, 2) || !s.bytes(r.pitches_potential, 9) ||
            !s.bytes(r.pitches_potential + 10, 2))
            return false;
    }
    if (s.has(4) && (!s.u8(r.pitches[9]) || !s.u8(r.pitches_potential[9]) || !s.i32(r.velocity)))
        return false;
    if (s.has(6)) return s.i32(r.ground_fly);
    if (s.reading) r.ground_fly = 54;
    return true;
}

} // namespace

bool SCOUTING_REPORT::get_from_data_device(DATA_DEVICE& device) {
    if (!transfer_report(*this, FIELD_WALK(device, true, scouting_data_version))) {
        device.failure = 1;
        return false;
    }
    return true;
}

bool SCOUTING_REPORT::put_to_data_device(DATA_DEVICE& device) {
    return transfer_report(*this, FIELD_WALK(device, false, CURRENT_SCOUTING_VERSION));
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

bool transfer_compressed(COMPRESSED_SCOUTING_REPORT& c, FIELD_WALK s) {
    if (!s.i32(c.scout_id) || !s.i32(c.team_id) || !s.i32(c.league_id) || !s.client(c.date)) return false;
    uint8_t* fields[] = {&c.overall_rating,    &c.potential_rating, &c.position,        &c.speed,
                         &c.defense,           &c.contact,          &c.power,           &c.eye,
                         &c.potential_contact, &c.potential_power,  &c.potential_eye,   &c.stuff,
                         &c.movement,          &c.control,          &c.potential_stuff, &c.potential_movement,
                         &c.potential_control, &c.stamina,          &c.velocity,        &c.pitch_count,
                         &c.newest_pitch};
    for (uint8_t* field : fields)
        if (!s.u8(*field)) return false;
    return !s.has(7) || s.u8(c.level);
}

} // namespace

bool COMPRESSED_SCOUTING_REPORT::get_from_data_device(DATA_DEVICE& device) {
    if (!transfer_compressed(*this, FIELD_WALK(device, true, scouting_data_version))) {
        device.failure = 1;
        return false;
    }
    return true;
}

bool COMPRESSED_SCOUTING_REPORT::put_to_data_device(DATA_DEVICE& device) {
    return transfer_compressed(*this, FIELD_WALK(device, false, CURRENT_SCOUTING_VERSION));
}
