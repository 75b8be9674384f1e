#include "batting_stats.h"

#include "number_text.h"
#include "stat_categories.h"
#include "stats_versions.h"

namespace {

using T = BATTING_STATS;
using L = BASIC_BATTING_STATS;
using F = BATTING_FIELD;

// The totals' fields in their saved order; the line saves its counters in the same order, its
// WPA after its text.
constexpr BATTING_FIELD batting_field_table[] = {
    F("ab", &T::ab).line(&L::ab).saved().sum().exported(2),
    F("h", &T::h).line(&L::h).saved().sum().exported(3),
    F("k", &T::k).line(&L::k).saved().sum().exported(4),
    F("pa", &T::pa).line(&L::pa).saved().sum().exported(1),
    F("pitches_seen", &T::pitches_seen).line(&L::pitches_seen).saved().sum().exported(24),
    F("g", &T::g).line(&L::g).saved().sum().exported(21),
    F("gs", &T::gs).line(&L::gs).saved().sum().exported(22),
    F("d", &T::d).line(&L::d).saved().sum().exported(7),
    F("t", &T::t).line(&L::t).saved().sum().exported(8),
    F("hr", &T::hr).line(&L::hr).saved().sum().exported(9),
    F("r", &T::r).line(&L::r).saved().sum().exported(13),
    F("rbi", &T::rbi).line(&L::rbi).saved().sum().exported(12),
    F("sb", &T::sb).line(&L::sb).saved().sum().exported(10),
    F("cs", &T::cs).line(&L::cs).saved().sum().exported(11),
    F("bb", &T::bb).line(&L::bb).saved().sum().exported(14),
    F("ibb", &T::ibb).line(&L::ibb).saved().sum().exported(15),
    F("gdp", &T::gdp).line(&L::gdp).saved().sum().exported(20),
    F("sh", &T::sh).line(&L::sh).saved().sum().exported(17),
    F("sf", &T::sf).line(&L::sf).saved().sum().exported(18),
    F("hp", &T::hp).line(&L::hp).saved().sum().exported(16),
    F("ci", &T::ci).line(&L::ci).saved().sum().exported(19),
    F("avg", &T::avg).saved().exported(25),
    F("obp", &T::obp).saved().exported(26),
    F("slg", &T::slg).saved().exported(27),
    F("rc", &T::rc).saved().exported(28),
    F("rc27", &T::rc27).saved().exported(29),
    F("iso", &T::iso).saved().exported(30),
    F("woba", &T::woba).saved().exported(31),
    F("ops", &T::ops).saved().exported(32),
    F("sbp", &T::sbp).saved().exported(33),
    F("ws", &T::ws).saved().exported(34),
    F::dropped(6),
    F("wpa", &T::wpa).line(&L::wpa, STAT_NOT_SAVED).saved(5).sum(),
    F("kp", &T::kp).saved(5),
    F("bbp", &T::bbp).saved(5),
    F("babip", &T::babip).saved(5),
    F("tb", &T::tb).exported(5),
    F("s", &T::s).exported(6),
    F("ebh", &T::ebh).exported(23),
    F("ops_plus", &T::ops_plus),
    F("war", &T::war).sum(),
    F("wrc", &T::wrc).sum(),
    F("wraa", &T::wraa).sum(),
    F("batting_runs", &T::batting_runs).sum(),
    F("stolen_base_runs", &T::stolen_base_runs).sum(),
    F("wrc_plus", &T::wrc_plus),
};

// The line's fields before and after the shared counters; one walk reads and writes.
bool transfer_batting_line(BASIC_BATTING_STATS& line, STAT_FIELD_IO& io) {
    if (!transfer_stat_head(line, io) || !io.io(line.position)) return false;
    if (io.carries(3) && !io.io(line.stint)) return false;
    if (!transfer_line(batting_fields(), line, io)) return false;
    if (io.reading && line.pa == 0)
        line.pa = uint16_t(line.ab + line.bb + line.hp + line.sh + line.sf + line.ci);
    if (!io.dropped(6)) return false;
    if (io.carries(4) && !io.client(line.text)) return false;
    return !io.carries(5) || io.io(line.wpa);
}

bool transfer_batting_totals(BATTING_STATS& record, STAT_FIELD_IO& io) {
    if (!transfer_stat_head(record, io) || !transfer_totals(batting_fields(), record, io)) return false;
    if (io.reading) {
        record.ebh = wrapped_int32(int64_t(record.d) + record.t + record.hr);
        if (record.pa == 0)
            record.pa = wrapped_int32(int64_t(record.ab) + record.bb + record.hp + record.sh + record.sf);
    }
    return true;
}

} // namespace

std::span<const BATTING_FIELD> batting_fields() {
    return batting_field_table;
}

bool SHORT_BATTING_STATS::get_from_data_device(DATA_DEVICE& device) {
    return device.read_int(game_id) && device.read_int(opponent_player_id) && device.read_ushort(team_id) &&
           device.read_byte(sac) && device.read_byte(spot) && device.read_byte(balls) &&
           device.read_byte(strikes) && device.read_byte(result) && device.read_byte(base1) &&
           device.read_byte(base2) && device.read_byte(base3) && device.read_byte(close) &&
           device.read_byte(pinch) && device.read_byte(inning) && device.read_byte(outs) &&
           device.read_byte(sb) && device.read_byte(cs) && device.read_byte(rbi) && device.read_byte(r);
}

bool SHORT_BATTING_STATS::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(game_id) && device.write_int(opponent_player_id) &&
           device.write_ushort(team_id) && device.write_byte(sac) && device.write_byte(spot) &&
           device.write_byte(balls) && device.write_byte(strikes) && device.write_byte(result) &&
           device.write_byte(base1) && device.write_byte(base2) && device.write_byte(base3) &&
           device.write_byte(close) && device.write_byte(pinch) && device.write_byte(inning) &&
           device.write_byte(outs) && device.write_byte(sb) && device.write_byte(cs) &&
           device.write_byte(rbi) && device.write_byte(r);
}

bool INDIVIDUAL_BATTING_STATS::get_from_data_device(DATA_DEVICE& device) {
    return device.read_int(opponent_id) && device.read_byte(ab) && device.read_byte(h) &&
           device.read_byte(hr);
}

bool INDIVIDUAL_BATTING_STATS::put_to_data_device(DATA_DEVICE& device) {
    return device.write_int(opponent_id) && device.write_byte(ab) && device.write_byte(h) &&
           device.write_byte(hr);
}

BASIC_BATTING_STATS::BASIC_BATTING_STATS() {
    text.min_allocation = 4;
}

void BASIC_BATTING_STATS::clear() {
    // The move frees the text and keeps the string's own minimum allocation.
    *this = BASIC_BATTING_STATS();
}

void BASIC_BATTING_STATS::add(const BASIC_BATTING_STATS& other) {
    sum_lines(batting_fields(), *this, other);
}

bool BASIC_BATTING_STATS::get_from_data_device(DATA_DEVICE& device) {
    STAT_FIELD_IO io(device, true, stats_data_versions.batting_stats);
    return transfer_batting_line(*this, io);
}

bool BASIC_BATTING_STATS::put_to_data_device(DATA_DEVICE& device) {
    STAT_FIELD_IO io(device, false, CURRENT_BATTING_STATS_VERSION);
    return transfer_batting_line(*this, io);
}

BATTING_STATS::BATTING_STATS() {
    text.min_allocation = 4;
}

void BATTING_STATS::clear() {
    // The move frees the text and keeps the string's own minimum allocation.
    *this = BATTING_STATS();
}

BATTING_STATS& BATTING_STATS::add(const BATTING_STATS& other) {
    take_identity(*this, other);
    if (other.pa > 0) {
        const double own_weight = pa, other_weight = other.pa, sum = own_weight + other_weight;
        woba = (own_weight * woba + other_weight * other.woba) / sum;
        ops_plus = (own_weight * ops_plus + other_weight * other.ops_plus) / sum;
        wrc_plus = (own_weight * wrc_plus + other_weight * other.wrc_plus) / sum;
    }
    sum_totals(batting_fields(), *this, other);
    if (&other != this) text = other.text;
    compute_derived_stats();
    return *this;
}

void BATTING_STATS::add_basic(const BASIC_BATTING_STATS& line) {
    take_identity(*this, line);
    sum_line_into_totals(batting_fields(), *this, line);
    if (!line.text.is_empty()) text = line.text;
    compute_derived_stats();
}

void BATTING_STATS::add_plate_appearance(const SHORT_BATTING_STATS& record) {
    sb += record.sb;
    cs += record.cs;
    rbi += record.rbi;
    r += record.r;
    pa += 1;
    const uint8_t result = record.result;
    if (!record.sac) {
        if (result == PA_STRIKEOUT || result == PA_OUT_IN_PLAY || result == PA_GROUND_OUT ||
            result == PA_FLY_OUT)
            ab += 1;
        if (result == PA_STRIKEOUT) k += 1;
    } else {
        if (result == PA_FLY_OUT) sf += 1;
        if (result == PA_GROUND_OUT) sh += 1;
    }
    switch (result) {
    case PA_HIT_BY_PITCH:
        hp += 1;
        break;
    case PA_WALK:
        bb += 1;
        break;
    case PA_CATCHERS_INTERFERENCE:
        ci += 1;
        break;
    case PA_SINGLE:
    case PA_DOUBLE:
    case PA_TRIPLE:
    case PA_HOME_RUN:
        ab += 1;
        h += 1;
        if (result == PA_DOUBLE) d += 1;
        if (result == PA_TRIPLE) t += 1;
        if (result == PA_HOME_RUN) hr += 1;
        break;
    default:
        break;
    }
    compute_derived_stats();
}

void BATTING_STATS::add_projected_line(const BATTING_RATES& line) {
    pa += round_to_int(line.plate_appearances);
    ab += round_to_int(line.at_bats);
    h += round_to_int(line.hits);
    d += round_to_int(line.doubles);
    t += round_to_int(line.triples);
    hr += round_to_int(line.home_runs);
    bb += round_to_int(line.walks);
    k += round_to_int(line.strikeouts);
    hp += round_to_int(line.hit_by_pitch);
    compute_derived_stats();
}

void BATTING_STATS::compute_derived_stats() {
    s = wrapped_int32(int64_t(h) - d - t - hr);
    tb = wrapped_int32(int64_t(h) + d + 2 * int64_t(t) + 3 * int64_t(hr));
    ebh = wrapped_int32(int64_t(d) + t + hr);
    avg = ratio_or_zero(h, ab);
    slg = ratio_or_zero(tb, ab);
    rc = ratio_or_zero((tb + 0.26 * (double(bb) + hp - ibb) + 0.52 * (double(sf) + sh + sb)) *
                           (double(bb) + hp + h - cs - gdp),
                       double(sf) + sh + bb + hp + ab);
    rc27 = ratio_or_zero(rc, double(sf) + sh + gdp + cs + ab - h) * 27;
    obp = ratio_or_zero(double(bb) + hp + h, double(bb) + sf + hp + ab);
    kp = ratio_or_zero(k, pa) * 100;
    bbp = ratio_or_zero(bb, pa) * 100;
    babip = ratio_or_zero(double(h) - hr, double(sf) + ab - k - hr);
    iso = slg - avg;
    ops = slg + obp;
    sbp = ratio_or_zero(sb, double(sb) + cs) * 100;
}

void BATTING_STATS::compute_woba(double w_bb, double w_hbp, double w_1b, double w_2b, double w_3b,
                                 double w_hr) {
    if (pa <= 0) {
        woba = 0;
        return;
    }
    woba = (w_bb * (double(bb) - ibb) + w_hbp * hp + w_1b * s + w_2b * d + w_3b * t + w_hr * hr) / pa;
}

void BATTING_STATS::apply_park_factors(double park_avg, double park_d, double park_t, double park_hr) {
    d = round_to_int(d * (1 + park_d) * 0.5);
    t = round_to_int(t * (1 + park_t) * 0.5);
    hr = round_to_int(hr * (1 + park_hr) * 0.5);
    h = round_to_int(h * (1 + park_avg) * 0.5);
    compute_derived_stats();
}

void BATTING_STATS::merge_career_best(BATTING_STATS& best, bool qualifies) const {
    auto higher = [](auto& into, auto value) {
        if (value > into) into = value;
    };
    higher(best.pa, pa);
    higher(best.ab, ab);
    higher(best.h, h);
    higher(best.k, k);
    higher(best.tb, tb);
    higher(best.s, s);
    higher(best.d, d);
    higher(best.t, t);
    higher(best.hr, hr);
    higher(best.sb, sb);
    higher(best.cs, cs);
    higher(best.rbi, rbi);
    higher(best.r, r);
    higher(best.bb, bb);
    higher(best.ibb, ibb);
    higher(best.hp, hp);
    higher(best.sh, sh);
    higher(best.sf, sf);
    higher(best.ci, ci);
    higher(best.gdp, gdp);
    higher(best.g, g);
    higher(best.gs, gs);
    higher(best.ebh, ebh);
    higher(best.pitches_seen, pitches_seen);
    higher(best.war, war);
    higher(best.wpa, wpa);
    higher(best.rc, rc);
    higher(best.ws, ws);
    higher(best.ops_plus, ops_plus);
    higher(best.wrc, wrc);
    higher(best.stolen_base_runs, stolen_base_runs);
    higher(best.wrc_plus, wrc_plus);
    higher(best.wraa, wraa);
    higher(best.batting_runs, batting_runs);
    if (!qualifies) return;
    higher(best.avg, avg);
    higher(best.obp, obp);
    higher(best.slg, slg);
    higher(best.kp, kp);
    higher(best.bbp, bbp);
    higher(best.rc27, rc27);
    higher(best.iso, iso);
    higher(best.woba, woba);
    higher(best.ops, ops);
    higher(best.sbp, sbp);
    higher(best.babip, babip);
}

void BATTING_STATS::scale_to_162_games(BATTING_STATS& out) const {
    if (g <= 0) return;
    const double f = 162.0 / g;
    auto scaled = [f](int32_t value) { return round_to_int(f * value); };
    out.ab = scaled(ab);
    out.pa = scaled(pa);
    out.h = scaled(h);
    out.k = scaled(k);
    out.tb = scaled(tb);
    out.s = scaled(s);
    out.d = scaled(d);
    out.t = scaled(t);
    out.hr = scaled(hr);
    out.sb = scaled(sb);
    out.cs = scaled(cs);
    out.rbi = scaled(rbi);
    out.r = scaled(r);
    out.bb = scaled(bb);
    out.ibb = scaled(ibb);
    out.hp = scaled(hp);
    out.sh = scaled(sh);
    out.sf = scaled(sf);
    out.ci = scaled(ci);
    out.gdp = scaled(gdp);
    out.gs = scaled(gs);
    out.ebh = scaled(ebh);
    out.pitches_seen = scaled(pitches_seen);
    out.g = round_to_int(g * (162.0 / g));
    out.war = round_to_int(f * war);
    out.wpa = round_to_int(f * wpa);
    out.wrc = round_to_int(f * wrc);
    out.wraa = round_to_int(f * wraa);
    out.batting_runs = round_to_int(f * batting_runs);
    out.stolen_base_runs = round_to_int(f * stolen_base_runs);
    out.wrc_plus = wrc_plus;
    out.ops_plus = ops_plus;
    out.woba = woba;
    out.compute_derived_stats();
}

double BATTING_STATS::get_stat_value(int32_t category) const {
    return batting_stat_category(category).value(*this);
}

QELM_STRING BATTING_STATS::format_stat_value(int32_t category) const {
    const STAT_CATEGORY<BATTING_STATS>& row = batting_stat_category(category);
    return ::format_stat_value(row.value(*this), row.format);
}

bool BATTING_STATS::get_from_data_device(DATA_DEVICE& device) {
    STAT_FIELD_IO io(device, true, stats_data_versions.batting_stats);
    return transfer_batting_totals(*this, io);
}

bool BATTING_STATS::put_to_data_device(DATA_DEVICE& device) {
    STAT_FIELD_IO io(device, false, CURRENT_BATTING_STATS_VERSION);
    return transfer_batting_totals(*this, io);
}
