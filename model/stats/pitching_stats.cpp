#include "pitching_stats.h"

#include <climits>
#include <cmath>
#include <initializer_list>
#include <utility>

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

bool skip_dropped_bytes(DATA_DEVICE& device) {
    double dropped = 0;
    return device.read_double(dropped);
}

} // namespace

BASIC_PITCHING_STATS::BASIC_PITCHING_STATS() {
    text.min_allocation = 4;
}

void BASIC_PITCHING_STATS::clear() {
    *this = BASIC_PITCHING_STATS();
}

void BASIC_PITCHING_STATS::add(const BASIC_PITCHING_STATS& other) {
    ip += other.ip;
    ipf += other.ipf;
    if (ipf > 2) {
        ip += 1;
        ipf -= 3;
    }
    for (auto [into, from] : {std::pair{&ab, other.ab},
                              {&tb, other.tb},
                              {&ha, other.ha},
                              {&k, other.k},
                              {&bf, other.bf},
                              {&rs, other.rs},
                              {&bb, other.bb},
                              {&r, other.r},
                              {&er, other.er},
                              {&gb, other.gb},
                              {&fb, other.fb},
                              {&pi, other.pi}})
        *into = uint16_t(*into + from);
    for (auto [into, from] :
         {std::pair{&g, other.g}, {&gs, other.gs},   {&w, other.w},   {&l, other.l},     {&s, other.s},
          {&sa, other.sa},        {&da, other.da},   {&sh, other.sh}, {&sf, other.sf},   {&ta, other.ta},
          {&hra, other.hra},      {&bk, other.bk},   {&ci, other.ci}, {&iw, other.iw},   {&wp, other.wp},
          {&hp, other.hp},        {&gf, other.gf},   {&dp, other.dp}, {&qs, other.qs},   {&svo, other.svo},
          {&bs, other.bs},        {&ra, other.ra},   {&cg, other.cg}, {&sho, other.sho}, {&sb, other.sb},
          {&cs, other.cs},        {&hld, other.hld}, {&ir, other.ir}, {&irs, other.irs}})
        *into = uint8_t(*into + from);
    wpa += other.wpa;
    if (&other != this) text = other.text;
}

bool BASIC_PITCHING_STATS::get_from_data_device(DATA_DEVICE& device) {
    const int32_t version = stats_data_versions.pitching_stats;
    if (!device.read_short(year) || !device.read_int(team_id) || !device.read_int(game_id) ||
        !device.read_int(league_id) || !device.read_byte(level_id))
        return false;
    level_id = upgrade_stored_level_id(level_id);
    if (!device.read_byte(split_id)) return false;
    if (version > 2 && !device.read_byte(stint)) return false;
    for (uint16_t* counter : {&ip, &ab, &tb, &ha, &k, &bf, &rs, &bb, &r, &er, &gb, &fb, &pi})
        if (!device.read_ushort(*counter)) return false;
    for (uint8_t* counter : {&ipf, &g,  &gs, &w,  &l,  &s,  &sa,  &da, &sh, &sf, &ta,  &hra, &bk, &ci,
                             &iw,  &wp, &hp, &gf, &dp, &qs, &svo, &bs, &ra, &cg, &sho, &sb,  &cs, &hld})
        if (!device.read_byte(*counter)) return false;
    if (version < 6 && !skip_dropped_bytes(device)) return false;
    if (version > 3 && !device.read_client(text)) return false;
    if (version >= 5 && (!device.read_double(wpa) || !device.read_byte(ir) || !device.read_byte(irs)))
        return false;
    return true;
}

bool BASIC_PITCHING_STATS::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_short(year) || !device.write_int(team_id) || !device.write_int(game_id) ||
        !device.write_int(league_id) || !device.write_byte(level_id) || !device.write_byte(split_id) ||
        !device.write_byte(stint))
        return false;
    for (uint16_t counter : {ip, ab, tb, ha, k, bf, rs, bb, r, er, gb, fb, pi})
        if (!device.write_ushort(counter)) return false;
    for (uint8_t counter : {ipf, g,  gs, w,  l,  s,  sa,  da, sh, sf, ta,  hra, bk, ci,
                            iw,  wp, hp, gf, dp, qs, svo, bs, ra, cg, sho, sb,  cs, hld})
        if (!device.write_byte(counter)) return false;
    return device.write_client(text) && device.write_double(wpa) && device.write_byte(ir) &&
           device.write_byte(irs);
}

PITCHING_STATS::PITCHING_STATS() {
    text.min_allocation = 4;
}

void PITCHING_STATS::clear() {
    *this = PITCHING_STATS();
}

PITCHING_STATS& PITCHING_STATS::add(const PITCHING_STATS& other) {
    year = other.year;
    team_id = other.team_id;
    game_id = other.game_id;
    league_id = other.league_id;
    level_id = other.level_id;
    split_id = other.split_id;
    if (&other != this) text = other.text;
    const double own_innings = ip + ipf / 3.0, other_innings = other.ip + other.ipf / 3.0;
    const double innings = own_innings + other_innings;
    if (innings > 0) {
        fip = (own_innings * fip + other_innings * other.fip) / innings;
        era_plus = (own_innings * era_plus + other_innings * other.era_plus) / innings;
        fip_minus = (own_innings * fip_minus + other_innings * other.fip_minus) / innings;
    }
    ip += other.ip;
    ipf += other.ipf;
    if (ipf >= 3) {
        ip += 1;
        ipf -= 3;
    }
    for (auto [into, from] :
         {std::pair{&ab, other.ab}, {&tb, other.tb}, {&ha, other.ha},   {&k, other.k},     {&bf, other.bf},
          {&rs, other.rs},          {&bb, other.bb}, {&r, other.r},     {&er, other.er},   {&g, other.g},
          {&gs, other.gs},          {&w, other.w},   {&l, other.l},     {&s, other.s},     {&sa, other.sa},
          {&da, other.da},          {&sh, other.sh}, {&sf, other.sf},   {&ta, other.ta},   {&hra, other.hra},
          {&bk, other.bk},          {&ci, other.ci}, {&iw, other.iw},   {&wp, other.wp},   {&hp, other.hp},
          {&gf, other.gf},          {&dp, other.dp}, {&qs, other.qs},   {&svo, other.svo}, {&bs, other.bs},
          {&ra, other.ra},          {&cg, other.cg}, {&sho, other.sho}, {&sb, other.sb},   {&cs, other.cs},
          {&hld, other.hld},        {&pi, other.pi}, {&gb, other.gb},   {&fb, other.fb},   {&ir, other.ir},
          {&irs, other.irs}})
        *into += from;
    war += other.war;
    wpa += other.wpa;
    tb = ha + da + 2 * ta + 3 * hra;
    compute_derived_stats();
    return *this;
}

void PITCHING_STATS::add_basic(const BASIC_PITCHING_STATS& line) {
    year = line.year;
    team_id = line.team_id;
    game_id = line.game_id;
    league_id = line.league_id;
    level_id = line.level_id;
    split_id = line.split_id;
    ip += line.ip;
    ipf += line.ipf;
    ip += ipf / 3;
    ipf %= 3;
    for (auto [into, from] : {std::pair{&ab, line.ab},
                              {&tb, line.tb},
                              {&ha, line.ha},
                              {&k, line.k},
                              {&bf, line.bf},
                              {&rs, line.rs},
                              {&bb, line.bb},
                              {&r, line.r},
                              {&er, line.er},
                              {&gb, line.gb},
                              {&fb, line.fb},
                              {&pi, line.pi}})
        *into += from;
    for (auto [into, from] :
         {std::pair{&g, line.g}, {&gs, line.gs},   {&w, line.w},   {&l, line.l},     {&s, line.s},
          {&sa, line.sa},        {&da, line.da},   {&sh, line.sh}, {&sf, line.sf},   {&ta, line.ta},
          {&hra, line.hra},      {&bk, line.bk},   {&ci, line.ci}, {&iw, line.iw},   {&wp, line.wp},
          {&hp, line.hp},        {&gf, line.gf},   {&dp, line.dp}, {&qs, line.qs},   {&svo, line.svo},
          {&bs, line.bs},        {&ra, line.ra},   {&cg, line.cg}, {&sho, line.sho}, {&sb, line.sb},
          {&cs, line.cs},        {&hld, line.hld}, {&ir, line.ir}, {&irs, line.irs}})
        *into += from;
    wpa += line.wpa;
    if (!line.text.is_empty()) text = line.text;
    compute_derived_stats();
}

void PITCHING_STATS::add_projected_line(const PITCHING_RATES& line) {
    const double whole = std::trunc(line.innings);
    ip += int32_t(whole);
    ipf += round_to_int((line.innings - whole) * 3);
    if (ipf > 2) {
        ip += 1;
        ipf -= 3;
    }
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
    era = ratio(er * 9.0, innings);
    h9 = ratio(ha * 9.0, innings);
    hr9 = ratio(hra * 9.0, innings);
    bb9 = ratio(bb * 9.0, innings);
    k9 = ratio(k * 9.0, innings);
    r9 = ratio((double(bb) + hp + ha) * 9.0, innings);
    whip = ratio(double(ha) + bb, innings);
    kbb = ratio(k, bb);
    pig = ratio(pi, g);
    qsp = ratio(qs, gs);
    gfp = ratio(gf, ra);
    cgp = ratio(cg, gs);
    rsg = ratio(rs, gs);
    gbfbp = ratio(gb, double(gb) + fb);
    avg = ratio(ha, ab);
    slg = ratio(3.0 * hra + 2.0 * ta + da + ha, ab);
    babip = ratio(double(ha) - hra, double(ab) + sf - k - hra);
    obp = ratio(double(hp) + ha + bb, double(ab) + sf + hp + bb);
    ops = obp + slg;
    winp = ratio(w, double(w) + l);
    svp = ratio(s, double(s) + bs);
    bsvp = ratio(bs, svo);
    irsp = ratio(irs, ir) * 100;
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
    switch (category) {
    case 601:
        return g;
    case 602:
        return gs;
    case 603:
        return w;
    case 604:
        return l;
    case 605:
        return winp;
    case 606:
        return svo;
    case 607:
        return s;
    case 608:
        return svp;
    case 609:
        return bs;
    case 610:
        return bsvp;
    case 611:
        return hld;
    case 612:
        return ip + ipf / 10.0;
    case 613:
        return bf;
    case 614:
        return ab;
    case 615:
        return ha;
    case 616:
        return sa;
    case 617:
        return da;
    case 618:
        return ta;
    case 619:
        return hra;
    case 620:
        return tb;
    case 622:
        return r;
    case 623:
        return er;
    case 624:
        return bb;
    case 625:
        return k;
    case 626:
        return iw;
    case 627:
        return hp;
    case 628:
        return sh;
    case 629:
        return sf;
    case 630:
        return wp;
    case 631:
        return bk;
    case 632:
        return ci;
    case 633:
        return dp;
    case 634:
        return era;
    case 637:
        return avg;
    case 638:
        return obp;
    case 639:
        return slg;
    case 640:
        return ops;
    case 641:
        return babip;
    case 642:
        return whip;
    case 643:
        return kbb;
    case 644:
        return r9;
    case 645:
        return hr9;
    case 646:
        return h9;
    case 647:
        return bb9;
    case 648:
        return k9;
    case 649:
        return ra;
    case 650:
        return gf;
    case 651:
        return gfp;
    case 652:
        return ir;
    case 653:
        return irs;
    case 654:
        return irsp;
    case 655:
        return qs;
    case 656:
        return qsp;
    case 657:
        return cg;
    case 658:
        return cgp;
    case 659:
        return sho;
    case 661:
        return rs;
    case 662:
        return rsg;
    case 663:
        return pi;
    case 664:
        return gb;
    case 665:
        return fb;
    case 666:
        return gbfbp;
    case 667:
        return sb;
    case 668:
        return cs;
    case 669:
        return ws;
    case 670:
        return fip;
    case 671:
        return era_plus;
    case 672:
        return wpa;
    case 673:
        return war;
    case 674:
        return fip_minus;
    default:
        return gs;
    }
}

QELM_STRING PITCHING_STATS::format_stat_value(int32_t category) const {
    const double value = get_stat_value(category);
    switch (category) {
    case 605:
    case 608:
    case 610:
    case 637:
    case 638:
    case 639:
    case 640:
    case 641:
    case 651:
    case 654:
    case 656:
    case 658:
        return format_decimal_string(value, 3);
    case 634:
    case 642:
    case 666:
    case 670:
        return format_decimal_string(value, 2);
    case 612:
    case 643:
    case 644:
    case 645:
    case 646:
    case 647:
    case 648:
    case 662:
    case 672:
    case 673:
        return format_decimal_string(value, 1);
    case 671:
        return value == 0 ? QELM_STRING("-") : get_int_string(round_to_int(value));
    default:
        return get_int_string(truncate_to_int(value));
    }
}

bool PITCHING_STATS::get_from_data_device(DATA_DEVICE& device) {
    const int32_t version = stats_data_versions.pitching_stats;
    if (!device.read_short(year) || !device.read_int(team_id) || !device.read_int(game_id) ||
        !device.read_int(league_id) || !device.read_byte(level_id))
        return false;
    level_id = upgrade_stored_level_id(level_id);
    if (!device.read_byte(split_id)) return false;
    for (int32_t* counter : {&ip, &ab, &tb, &ha, &k,  &bf,  &rs, &bb, &r,  &er,  &gb,  &fb, &pi, &ipf,
                             &g,  &gs, &w,  &l,  &s,  &sa,  &da, &sh, &sf, &ta,  &hra, &bk, &ci, &iw,
                             &wp, &hp, &gf, &dp, &qs, &svo, &bs, &ra, &cg, &sho, &sb,  &cs, &hld})
        if (!device.read_int(*counter)) return false;
    for (double* value : {&r9,  &avg, &obp,  &slg, &ops, &h9,  &k9,  &hr9, &bb9,  &cgp,  &fip,   &qsp,
                          &rsg, &svp, &bsvp, &gfp, &era, &pig, &kbb, &ws,  &winp, &whip, &gbfbp, &babip})
        if (!device.read_double(*value)) return false;
    if (version < 6 && !skip_dropped_bytes(device)) return false;
    if (version >= 5 && (!device.read_int(ir) || !device.read_int(irs) || !device.read_double(irsp) ||
                         !device.read_double(wpa)))
        return false;
    return true;
}

bool PITCHING_STATS::put_to_data_device(DATA_DEVICE& device) {
    if (!device.write_short(year) || !device.write_int(team_id) || !device.write_int(game_id) ||
        !device.write_int(league_id) || !device.write_byte(level_id) || !device.write_byte(split_id))
        return false;
    for (int32_t counter :
         {ip, ab, tb, ha,  k,  bf, rs, bb, r,  er, gb, fb, pi,  ipf, g,  gs, w,   l,  s,  sa, da,
          sh, sf, ta, hra, bk, ci, iw, wp, hp, gf, dp, qs, svo, bs,  ra, cg, sho, sb, cs, hld})
        if (!device.write_int(counter)) return false;
    for (double value : {r9,  avg, obp,  slg, ops, h9,  k9,  hr9, bb9,  cgp,  fip,   qsp,
                         rsg, svp, bsvp, gfp, era, pig, kbb, ws,  winp, whip, gbfbp, babip})
        if (!device.write_double(value)) return false;
    return device.write_int(ir) && device.write_int(irs) && device.write_double(irsp) &&
           device.write_double(wpa);
}
