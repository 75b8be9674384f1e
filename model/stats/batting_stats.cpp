#include "batting_stats.h"

#include <climits>
#include <initializer_list>

#include "number_text.h"
#include "stats_versions.h"

namespace {

// Whole-number texts truncate; a value outside the int32 range (a damaged file) is cut to it.
int32_t truncate_to_int(double value) {
    if (!(value > -2147483648.0)) return value != value ? 0 : INT32_MIN;
    if (value >= 2147483647.0) return INT32_MAX;
    return int32_t(value);
}

double ratio(double numerator, double divisor) {
    return divisor != 0 ? numerator / divisor : 0.0;
}

// Sums of counters that may come from a damaged file: wrapped, never undefined.
int32_t wrapped(int64_t value) {
    return int32_t(uint32_t(uint64_t(value)));
}

// Eight bytes that files before the current layout carried and nothing reads.
bool skip_dropped_bytes(DATA_DEVICE& device) {
    double dropped = 0;
    return device.read_double(dropped);
}

} // namespace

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
    ab += other.ab;
    h += other.h;
    k += other.k;
    pa += other.pa;
    pitches_seen += other.pitches_seen;
    r += other.r;
    rbi += other.rbi;
    bb += other.bb;
    sb += other.sb;
    g += other.g;
    gs += other.gs;
    d += other.d;
    t += other.t;
    hr += other.hr;
    cs += other.cs;
    ibb += other.ibb;
    gdp += other.gdp;
    sh += other.sh;
    sf += other.sf;
    hp += other.hp;
    ci += other.ci;
    wpa += other.wpa;
}

bool BASIC_BATTING_STATS::get_from_data_device(DATA_DEVICE& device) {
    const int32_t version = stats_data_versions.batting_stats;
    if (!device.read_short(year) || !device.read_int(team_id) || !device.read_int(game_id) ||
        !device.read_int(league_id) || !device.read_byte(level_id))
        return false;
    level_id = upgrade_stored_level_id(level_id);
    if (!device.read_byte(split_id) || !device.read_byte(position)) return false;
    if (version > 2 && !device.read_byte(stint)) return false;
    if (!device.read_ushort(ab) || !device.read_ushort(h) || !device.read_ushort(k) ||
        !device.read_ushort(pa) || !device.read_ushort(pitches_seen) || !device.read_ushort(g) ||
        !device.read_ushort(gs) || !device.read_byte(d) || !device.read_byte(t) || !device.read_byte(hr) ||
        !device.read_ushort(r) || !device.read_ushort(rbi) || !device.read_ushort(sb) ||
        !device.read_byte(cs) || !device.read_ushort(bb) || !device.read_byte(ibb) ||
        !device.read_byte(gdp) || !device.read_byte(sh) || !device.read_byte(sf) || !device.read_byte(hp) ||
        !device.read_byte(ci))
        return false;
    if (pa == 0) pa = uint16_t(ab + bb + hp + sh + sf + ci);
    if (version < 6 && !skip_dropped_bytes(device)) return false;
    if (version > 3 && !device.read_client(text)) return false;
    if (version >= 5 && !device.read_double(wpa)) return false;
    return true;
}

bool BASIC_BATTING_STATS::put_to_data_device(DATA_DEVICE& device) {
    return device.write_short(year) && device.write_int(team_id) && device.write_int(game_id) &&
           device.write_int(league_id) && device.write_byte(level_id) && device.write_byte(split_id) &&
           device.write_byte(position) && device.write_byte(stint) && device.write_ushort(ab) &&
           device.write_ushort(h) && device.write_ushort(k) && device.write_ushort(pa) &&
           device.write_ushort(pitches_seen) && device.write_ushort(g) && device.write_ushort(gs) &&
           device.write_byte(d) && device.write_byte(t) && device.write_byte(hr) && device.write_ushort(r) &&
           device.write_ushort(rbi) && device.write_ushort(sb) && device.write_byte(cs) &&
           device.write_ushort(bb) && device.write_byte(ibb) && device.write_byte(gdp) &&
           device.write_byte(sh) && device.write_byte(sf) && device.write_byte(hp) && device.write_byte(ci) &&
           device.write_client(text) && device.write_double(wpa);
}

BATTING_STATS::BATTING_STATS() {
    text.min_allocation = 4;
}

void BATTING_STATS::clear() {
    // The move frees the text and keeps the string's own minimum allocation.
    *this = BATTING_STATS();
}

BATTING_STATS& BATTING_STATS::add(const BATTING_STATS& other) {
    year = other.year;
    team_id = other.team_id;
    game_id = other.game_id;
    league_id = other.league_id;
    level_id = other.level_id;
    split_id = other.split_id;
    if (other.pa > 0) {
        const double own_weight = pa, other_weight = other.pa, sum = own_weight + other_weight;
        woba = (own_weight * woba + other_weight * other.woba) / sum;
        ops_plus = (own_weight * ops_plus + other_weight * other.ops_plus) / sum;
        wrc_plus = (own_weight * wrc_plus + other_weight * other.wrc_plus) / sum;
    }
    pa += other.pa;
    ab += other.ab;
    h += other.h;
    d += other.d;
    t += other.t;
    hr += other.hr;
    sb += other.sb;
    cs += other.cs;
    rbi += other.rbi;
    r += other.r;
    bb += other.bb;
    ibb += other.ibb;
    k += other.k;
    hp += other.hp;
    sh += other.sh;
    sf += other.sf;
    ci += other.ci;
    gdp += other.gdp;
    g += other.g;
    gs += other.gs;
    pitches_seen += other.pitches_seen;
    war += other.war;
    wpa += other.wpa;
    wrc += other.wrc;
    wraa += other.wraa;
    batting_runs += other.batting_runs;
    stolen_base_runs += other.stolen_base_runs;
    if (&other != this) text = other.text;
    compute_derived_stats();
    return *this;
}

void BATTING_STATS::add_basic(const BASIC_BATTING_STATS& line) {
    year = line.year;
    team_id = line.team_id;
    game_id = line.game_id;
    league_id = line.league_id;
    level_id = line.level_id;
    split_id = line.split_id;
    ab += line.ab;
    h += line.h;
    k += line.k;
    pa += line.pa;
    pitches_seen += line.pitches_seen;
    r += line.r;
    rbi += line.rbi;
    bb += line.bb;
    sb += line.sb;
    g += line.g;
    gs += line.gs;
    d += line.d;
    t += line.t;
    hr += line.hr;
    cs += line.cs;
    ibb += line.ibb;
    gdp += line.gdp;
    sh += line.sh;
    sf += line.sf;
    hp += line.hp;
    ci += line.ci;
    wpa += line.wpa;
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
    s = wrapped(int64_t(h) - d - t - hr);
    tb = wrapped(int64_t(h) + d + 2 * int64_t(t) + 3 * int64_t(hr));
    ebh = wrapped(int64_t(d) + t + hr);
    avg = ratio(h, ab);
    slg = ratio(tb, ab);
    rc = ratio((tb + 0.26 * (double(bb) + hp - ibb) + 0.52 * (double(sf) + sh + sb)) *
                   (double(bb) + hp + h - cs - gdp),
               double(sf) + sh + bb + hp + ab);
    rc27 = ratio(rc, double(sf) + sh + gdp + cs + ab - h) * 27;
    obp = ratio(double(bb) + hp + h, double(bb) + sf + hp + ab);
    kp = ratio(k, pa) * 100;
    bbp = ratio(bb, pa) * 100;
    babip = ratio(double(h) - hr, double(sf) + ab - k - hr);
    iso = slg - avg;
    ops = slg + obp;
    sbp = ratio(sb, double(sb) + cs) * 100;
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
    switch (category) {
    case 501:
        return g;
    case 502:
        return gs;
    case 503:
        return pa;
    case 504:
        return ab;
    case 505:
        return h;
    case 506:
        return k;
    case 507:
        return kp;
    case 508:
        return tb;
    case 509:
        return s;
    case 510:
        return d;
    case 511:
        return t;
    case 512:
        return hr;
    case 513:
        return sb;
    case 514:
        return cs;
    case 515:
        return rbi;
    case 516:
        return r;
    case 517:
        return bb;
    case 518:
        return bbp;
    case 519:
        return ibb;
    case 520:
        return hp;
    case 521:
        return sh;
    case 522:
        return sf;
    case 523:
        return ci;
    case 524:
        return gdp;
    case 526:
        return ebh;
    case 527:
        return pitches_seen;
    case 528:
        return avg;
    case 529:
        return obp;
    case 530:
        return slg;
    case 531:
        return rc;
    case 532:
        return rc27;
    case 533:
        return iso;
    case 534:
        return woba;
    case 535:
        return ops;
    case 536:
        return sbp;
    case 537:
        return ws;
    case 538:
        return ops_plus;
    case 539:
        return babip;
    case 540:
        return wpa;
    case 541:
        return war;
    case 542:
        return wrc;
    case 543:
        return wrc_plus;
    case 544:
        return wraa;
    case 545:
        return batting_runs;
    case 546:
        return stolen_base_runs;
    default:
        return gs;
    }
}

QELM_STRING BATTING_STATS::format_stat_value(int32_t category) const {
    const double value = get_stat_value(category);
    switch (category) {
    case 528:
    case 529:
    case 530:
    case 535:
        return format_decimal_string(value, 3);
    case 541:
        return format_decimal_string(value, 1);
    case 538:
        return value == 0 ? QELM_STRING("-") : get_int_string(round_to_int(value));
    default:
        return get_int_string(truncate_to_int(value));
    }
}

bool BATTING_STATS::get_from_data_device(DATA_DEVICE& device) {
    const int32_t version = stats_data_versions.batting_stats;
    if (!device.read_short(year) || !device.read_int(team_id) || !device.read_int(game_id) ||
        !device.read_int(league_id) || !device.read_byte(level_id))
        return false;
    level_id = upgrade_stored_level_id(level_id);
    if (!device.read_byte(split_id)) return false;
    for (int32_t* counter : {&ab,  &h,  &k,  &pa, &pitches_seen, &g,   &gs, &d,  &t,  &hr, &r,
                             &rbi, &sb, &cs, &bb, &ibb,          &gdp, &sh, &sf, &hp, &ci})
        if (!device.read_int(*counter)) return false;
    for (double* value : {&avg, &obp, &slg, &rc, &rc27, &iso, &woba, &ops, &sbp, &ws})
        if (!device.read_double(*value)) return false;
    if (version < 6 && !skip_dropped_bytes(device)) return false;
    if (version >= 5)
        for (double* value : {&wpa, &kp, &bbp, &babip})
            if (!device.read_double(*value)) return false;
    ebh = wrapped(int64_t(d) + t + hr);
    if (pa == 0) pa = wrapped(int64_t(ab) + bb + hp + sh + sf);
    return true;
}

bool BATTING_STATS::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_short(year) || !device.write_int(team_id) || !device.write_int(game_id) ||
        !device.write_int(league_id) || !device.write_byte(level_id) || !device.write_byte(split_id))
        return false;
    for (int32_t counter :
         {ab, h, k, pa, pitches_seen, g, gs, d, t, hr, r, rbi, sb, cs, bb, ibb, gdp, sh, sf, hp, ci})
        if (!device.write_int(counter)) return false;
    for (double value : {avg, obp, slg, rc, rc27, iso, woba, ops, sbp, ws, wpa, kp, bbp, babip})
        if (!device.write_double(value)) return false;
    return true;
}
