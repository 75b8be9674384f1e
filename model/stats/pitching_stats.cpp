#include "pitching_stats.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "number_text.h"
#include "stat_categories.h"
#include "stats_versions.h"

namespace {

using T = PITCHING_STATS;
using L = BASIC_PITCHING_STATS;
using F = PITCHING_FIELD;

// The totals' fields in their saved order; the line saves its counters in the same order, then
// its text, WPA and inherited runners.
constexpr PITCHING_FIELD pitching_field_table[] = {
    F("ip", &T::ip).line(&L::ip).saved().sum().exported(2),
    F("ab", &T::ab).line(&L::ab).saved().sum().exported(1),
    F("tb", &T::tb).line(&L::tb).saved().sum().exported(4),
    F("ha", &T::ha).line(&L::ha).saved().sum().exported(5),
    F("k", &T::k).line(&L::k).saved().sum().exported(6),
    F("bf", &T::bf).line(&L::bf).saved().sum().exported(3),
    F("rs", &T::rs).line(&L::rs).saved().sum().exported(7),
    F("bb", &T::bb).line(&L::bb).saved().sum().exported(8),
    F("r", &T::r).line(&L::r).saved().sum().exported(9),
    F("er", &T::er).line(&L::er).saved().sum().exported(10),
    F("gb", &T::gb).line(&L::gb).saved().sum().exported(11),
    F("fb", &T::fb).line(&L::fb).saved().sum().exported(12),
    F("pi", &T::pi).line(&L::pi).saved().sum().exported(13),
    F("ipf", &T::ipf).line(&L::ipf).saved().sum().exported(14),
    F("g", &T::g).line(&L::g).saved().sum().exported(15),
    F("gs", &T::gs).line(&L::gs).saved().sum().exported(16),
    F("w", &T::w).line(&L::w).saved().sum().exported(17),
    F("l", &T::l).line(&L::l).saved().sum().exported(18),
    F("s", &T::s).line(&L::s).saved().sum().exported(19),
    F("sa", &T::sa).line(&L::sa).saved().sum().exported(20),
    F("da", &T::da).line(&L::da).saved().sum().exported(21),
    F("sh", &T::sh).line(&L::sh).saved().sum().exported(22),
    F("sf", &T::sf).line(&L::sf).saved().sum().exported(23),
    F("ta", &T::ta).line(&L::ta).saved().sum().exported(24),
    F("hra", &T::hra).line(&L::hra).saved().sum().exported(25),
    F("bk", &T::bk).line(&L::bk).saved().sum().exported(26),
    F("ci", &T::ci).line(&L::ci).saved().sum().exported(27),
    F("iw", &T::iw).line(&L::iw).saved().sum().exported(28),
    F("wp", &T::wp).line(&L::wp).saved().sum().exported(29),
    F("hp", &T::hp).line(&L::hp).saved().sum().exported(30),
    F("gf", &T::gf).line(&L::gf).saved().sum().exported(31),
    F("dp", &T::dp).line(&L::dp).saved().sum().exported(32),
    F("qs", &T::qs).line(&L::qs).saved().sum().exported(33),
    F("svo", &T::svo).line(&L::svo).saved().sum().exported(34),
    F("bs", &T::bs).line(&L::bs).saved().sum().exported(35),
    F("ra", &T::ra).line(&L::ra).saved().sum().exported(36),
    F("cg", &T::cg).line(&L::cg).saved().sum().exported(37),
    F("sho", &T::sho).line(&L::sho).saved().sum().exported(38),
    F("sb", &T::sb).line(&L::sb).saved().sum().exported(39),
    F("cs", &T::cs).line(&L::cs).saved().sum().exported(40),
    F("hld", &T::hld).line(&L::hld).saved().sum().exported(41),
    F("r9", &T::r9).saved().exported(42),
    F("avg", &T::avg).saved().exported(43),
    F("obp", &T::obp).saved().exported(44),
    F("slg", &T::slg).saved().exported(45),
    F("ops", &T::ops).saved().exported(46),
    F("h9", &T::h9).saved().exported(47),
    F("k9", &T::k9).saved().exported(48),
    F("hr9", &T::hr9).saved().exported(49),
    F("bb9", &T::bb9).saved().exported(50),
    F("cgp", &T::cgp).saved().exported(51),
    F("fip", &T::fip).saved().exported(52),
    F("qsp", &T::qsp).saved().exported(53),
    F("rsg", &T::rsg).saved().exported(55),
    F("svp", &T::svp).saved().exported(56),
    F("bsvp", &T::bsvp).saved().exported(57),
    F("gfp", &T::gfp).saved().exported(58),
    F("era", &T::era).saved().exported(59),
    F("pig", &T::pig).saved().exported(60),
    F("kbb", &T::kbb).saved().exported(64),
    F("ws", &T::ws).saved().exported(61),
    F("winp", &T::winp).saved().exported(54),
    F("whip", &T::whip).saved().exported(62),
    F("gbfbp", &T::gbfbp).saved().exported(63),
    F("babip", &T::babip).saved().exported(65),
    F::dropped(6),
    F("ir", &T::ir).line(&L::ir, STAT_NOT_SAVED).saved(5).sum(),
    F("irs", &T::irs).line(&L::irs, STAT_NOT_SAVED).saved(5).sum(),
    F("irsp", &T::irsp).saved(5),
    F("wpa", &T::wpa).line(&L::wpa, STAT_NOT_SAVED).saved(5).sum(),
    F("era_plus", &T::era_plus),
    F("war", &T::war).sum(),
    F("fip_minus", &T::fip_minus),
};

bool transfer_pitching_line(BASIC_PITCHING_STATS& line, STAT_FIELD_IO& io) {
    if (!transfer_stat_head(line, io)) return false;
    if (io.carries(3) && !io.io(line.stint)) return false;
    if (!transfer_line(pitching_fields(), line, io) || !io.dropped(6)) return false;
    if (io.carries(4) && !io.client(line.text)) return false;
    return !io.carries(5) || (io.io(line.wpa) && io.io(line.ir) && io.io(line.irs));
}

bool transfer_pitching_totals(PITCHING_STATS& record, STAT_FIELD_IO& io) {
    return transfer_stat_head(record, io) && transfer_totals(pitching_fields(), record, io);
}

} // namespace

std::span<const PITCHING_FIELD> pitching_fields() {
    return pitching_field_table;
}

BASIC_PITCHING_STATS::BASIC_PITCHING_STATS() {
    text.min_allocation = 4;
}

void BASIC_PITCHING_STATS::clear() {
    *this = BASIC_PITCHING_STATS();
}

void BASIC_PITCHING_STATS::add(const BASIC_PITCHING_STATS& other) {
    sum_lines(pitching_fields(), *this, other);
    carry_outs(ip, ipf);
    if (&other != this) text = other.text;
}

bool BASIC_PITCHING_STATS::get_from_data_device(DATA_DEVICE& device) {
    STAT_FIELD_IO io(device, true, stats_data_versions.pitching_stats);
    return transfer_pitching_line(*this, io);
}

bool BASIC_PITCHING_STATS::put_to_data_device(DATA_DEVICE& device) {
    STAT_FIELD_IO io(device, false, CURRENT_PITCHING_STATS_VERSION);
    return transfer_pitching_line(*this, io);
}

PITCHING_STATS::PITCHING_STATS() {
    text.min_allocation = 4;
}

void PITCHING_STATS::clear() {
    *this = PITCHING_STATS();
}

PITCHING_STATS& PITCHING_STATS::add(const PITCHING_STATS& other) {
    take_identity(*this, other);
    if (&other != this) text = other.text;
    const double own_innings = ip + ipf / 3.0, other_innings = other.ip + other.ipf / 3.0;
    const double innings = own_innings + other_innings;
    if (innings > 0) {
        fip = (own_innings * fip + other_innings * other.fip) / innings;
        era_plus = (own_innings * era_plus + other_innings * other.era_plus) / innings;
        fip_minus = (own_innings * fip_minus + other_innings * other.fip_minus) / innings;
    }
    sum_totals(pitching_fields(), *this, other);
    carry_outs(ip, ipf);
    tb = ha + da + 2 * ta + 3 * hra;
    compute_derived_stats();
    return *this;
}

void PITCHING_STATS::add_basic(const BASIC_PITCHING_STATS& line) {
    take_identity(*this, line);
    sum_line_into_totals(pitching_fields(), *this, line);
    carry_outs(ip, ipf);
    if (!line.text.is_empty()) text = line.text;
    compute_derived_stats();
}

void PITCHING_STATS::add_projected_line(const PITCHING_RATES& line) {
    const double whole = std::trunc(line.innings);
    ip += int32_t(whole);
    ipf += round_to_int((line.innings - whole) * 3);
    carry_outs(ip, ipf);
    ab += round_to_int(line.at_bats);
    ha += round_to_int(line.hits);
    bf += round_to_int(line.batters_faced);
    bb += round_to_int(line.walks);
    hra += round_to_int(line.home_runs);
    k += round_to_int(line.strikeouts);
    hp += round_to_int(line.hit_by_pitch);
    bk += round_to_int(line.balks);
    wp += round_to_int(line.wild_pitches);
    er += int32_t(line.era * line.innings / 9);
    tb = ha + da + 2 * ta + 3 * hra;
    compute_derived_stats();
}

void PITCHING_STATS::compute_derived_stats() {
    const double innings = ip + ipf / 3.0;
    era = ratio_or_zero(er * 9.0, innings);
    h9 = ratio_or_zero(ha * 9.0, innings);
    hr9 = ratio_or_zero(hra * 9.0, innings);
    bb9 = ratio_or_zero(bb * 9.0, innings);
    k9 = ratio_or_zero(k * 9.0, innings);
    r9 = ratio_or_zero((double(bb) + hp + ha) * 9.0, innings);
    whip = ratio_or_zero(double(ha) + bb, innings);
    kbb = ratio_or_zero(k, bb);
    pig = ratio_or_zero(pi, g);
    qsp = ratio_or_zero(qs, gs);
    gfp = ratio_or_zero(gf, ra);
    cgp = ratio_or_zero(cg, gs);
    rsg = ratio_or_zero(rs, gs);
    gbfbp = ratio_or_zero(gb, double(gb) + fb);
    avg = ratio_or_zero(ha, ab);
    slg = ratio_or_zero(3.0 * hra + 2.0 * ta + da + ha, ab);
    babip = ratio_or_zero(double(ha) - hra, double(ab) + sf - k - hra);
    obp = ratio_or_zero(double(hp) + ha + bb, double(ab) + sf + hp + bb);
    ops = obp + slg;
    winp = ratio_or_zero(w, double(w) + l);
    svp = ratio_or_zero(s, double(s) + bs);
    bsvp = ratio_or_zero(bs, svo);
    irsp = ratio_or_zero(irs, ir) * 100;
}

int32_t PITCHING_STATS::qualifying_innings(int32_t games_per_team) const {
    int32_t threshold = games_per_team;
    if (int64_t(g) - gs > g / 2) threshold /= 4;
    return threshold;
}

void PITCHING_STATS::merge_career_best(PITCHING_STATS& best, bool qualifies) const {
    if (best.ip + 0.3 * best.ipf < ip + 0.3 * ipf) {
        best.ip = ip;
        best.ipf = ipf;
    }
    auto higher = [](auto& into, auto value) {
        if (value > into) into = value;
    };
    auto lower = [](double& into, double value) {
        if (into == 0 || into > value) into = value;
    };
    for (auto [into, from] : {std::pair{&best.ab, ab},
                              {&best.bf, bf},
                              {&best.tb, tb},
                              {&best.ha, ha},
                              {&best.k, k},
                              {&best.rs, rs},
                              {&best.bb, bb},
                              {&best.r, r},
                              {&best.er, er},
                              {&best.gb, gb},
                              {&best.fb, fb},
                              {&best.pi, pi},
                              {&best.g, g},
                              {&best.gs, gs},
                              {&best.w, w},
                              {&best.l, l},
                              {&best.s, s},
                              {&best.sa, sa},
                              {&best.da, da},
                              {&best.sh, sh},
                              {&best.sf, sf},
                              {&best.ta, ta},
                              {&best.hra, hra},
                              {&best.bk, bk},
                              {&best.ci, ci},
                              {&best.iw, iw},
                              {&best.wp, wp},
                              {&best.hp, hp},
                              {&best.gf, gf},
                              {&best.dp, dp},
                              {&best.qs, qs},
                              {&best.svo, svo},
                              {&best.bs, bs},
                              {&best.ra, ra},
                              {&best.cg, cg},
                              {&best.sho, sho},
                              {&best.sb, sb},
                              {&best.cs, cs},
                              {&best.hld, hld},
                              {&best.ir, ir},
                              {&best.irs, irs}})
        higher(*into, from);
    for (auto [into, from] : {std::pair{&best.war, war},
                              {&best.wpa, wpa},
                              {&best.qsp, qsp},
                              {&best.rsg, rsg},
                              {&best.svp, svp},
                              {&best.bsvp, bsvp},
                              {&best.gfp, gfp},
                              {&best.pig, pig},
                              {&best.ws, ws},
                              {&best.gbfbp, gbfbp}})
        higher(*into, from);
    lower(best.r9, r9);
    if (!qualifies) return;
    for (auto [into, from] : {std::pair{&best.avg, avg},
                              {&best.irsp, irsp},
                              {&best.obp, obp},
                              {&best.slg, slg},
                              {&best.ops, ops},
                              {&best.babip, babip},
                              {&best.h9, h9},
                              {&best.hr9, hr9},
                              {&best.bb9, bb9},
                              {&best.fip, fip},
                              {&best.era, era},
                              {&best.whip, whip},
                              {&best.fip_minus, fip_minus}})
        lower(*into, from);
    for (auto [into, from] : {std::pair{&best.k9, k9},
                              {&best.cgp, cgp},
                              {&best.kbb, kbb},
                              {&best.winp, winp},
                              {&best.era_plus, era_plus}})
        higher(*into, from);
}

double PITCHING_STATS::get_stat_value(int32_t category) const {
    return pitching_stat_category(category).value(*this);
}

QELM_STRING PITCHING_STATS::format_stat_value(int32_t category) const {
    const STAT_CATEGORY<PITCHING_STATS>& row = pitching_stat_category(category);
    return ::format_stat_value(row.value(*this), row.format);
}

bool PITCHING_STATS::get_from_data_device(DATA_DEVICE& device) {
    STAT_FIELD_IO io(device, true, stats_data_versions.pitching_stats);
    return transfer_pitching_totals(*this, io);
}

bool PITCHING_STATS::put_to_data_device(DATA_DEVICE& device) {
    STAT_FIELD_IO io(device, false, CURRENT_PITCHING_STATS_VERSION);
    return transfer_pitching_totals(*this, io);
}
