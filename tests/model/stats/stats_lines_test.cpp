// Adding lines and totals, the counter-derived rates, category codes and their texts, the
// per-162-games line and the career bests.
#include <gtest/gtest.h>

#include <cmath>

#include "batting_stats.h"
#include "fielding_stats.h"
#include "pitching_stats.h"
#include "standin_league_totals.h"

namespace {

SHORT_BATTING_STATS plate_appearance(uint8_t result, bool sacrifice) {
    SHORT_BATTING_STATS pa;
    pa.result = result;
    pa.sac = sacrifice ? 1 : 0;
    return pa;
}

// The counters a plate appearance may move, in one comparable row.
struct COUNTS {
    int32_t pa, ab, h, d, t, hr, k, bb, hp, ci, sf, sh;
    bool operator==(const COUNTS&) const = default;
};

COUNTS counts_of(const BATTING_STATS& b) {
    return {b.pa, b.ab, b.h, b.d, b.t, b.hr, b.k, b.bb, b.hp, b.ci, b.sf, b.sh};
}

std::ostream& operator<<(std::ostream& out, const COUNTS& c) {
    return out << "pa " << c.pa << " ab " << c.ab << " h " << c.h << " d " << c.d << " t " << c.t << " hr "
               << c.hr << " k " << c.k << " bb " << c.bb << " hp " << c.hp << " ci " << c.ci << " sf " << c.sf
               << " sh " << c.sh;
}

} // namespace

TEST(StatsLines, each_plate_appearance_result_moves_its_counters) {
    struct CASE {
        uint8_t result;
        bool sac;
        COUNTS expected;
    } cases[] = {
        {PA_STRIKEOUT, false, {1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
        {PA_STRIKEOUT, true, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}, // only the plate appearance
        {PA_WALK, false, {1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
        {PA_OUT_IN_PLAY, false, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {PA_GROUND_OUT, false, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {PA_GROUND_OUT, true, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}}, // sacrifice hit
        {PA_FLY_OUT, false, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {PA_FLY_OUT, true, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}}, // sacrifice fly: no at-bat
        {PA_SINGLE, false, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {PA_DOUBLE, false, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {PA_TRIPLE, false, {1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {PA_HOME_RUN, false, {1, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        {PA_HIT_BY_PITCH, false, {1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
        {PA_CATCHERS_INTERFERENCE, false, {1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
    };
    for (const CASE& c : cases) {
        BATTING_STATS line;
        line.add_plate_appearance(plate_appearance(c.result, c.sac));
        EXPECT_EQ(counts_of(line), c.expected) << "result " << int(c.result) << " sac " << c.sac;
    }
    // Runs, RBI and steals ride along; the derived values follow the counters.
    BATTING_STATS line;
    SHORT_BATTING_STATS homer = plate_appearance(PA_HOME_RUN, false);
    homer.rbi = 3;
    homer.r = 1;
    homer.sb = 1;
    line.add_plate_appearance(homer);
    line.add_plate_appearance(plate_appearance(PA_STRIKEOUT, false));
    EXPECT_EQ(line.rbi, 3);
    EXPECT_EQ(line.r, 1);
    EXPECT_EQ(line.sb, 1);
    EXPECT_EQ(line.tb, 4);
    EXPECT_EQ(line.ebh, 1);
    EXPECT_DOUBLE_EQ(line.avg, 0.5);
    EXPECT_DOUBLE_EQ(line.slg, 2.0);
    EXPECT_DOUBLE_EQ(line.kp, 50.0);
}

TEST(StatsLines, batting_rates_follow_the_counters_and_are_zero_without_a_divisor) {
    BATTING_STATS empty;
    empty.compute_derived_stats();
    for (double v : {empty.avg, empty.obp, empty.slg, empty.rc, empty.rc27, empty.kp, empty.bbp, empty.babip,
                     empty.iso, empty.ops, empty.sbp})
        EXPECT_EQ(v, 0.0);

    BATTING_STATS b;
    b.ab = 500;
    b.h = 150;
    b.d = 30;
    b.t = 5;
    b.hr = 20;
    b.bb = 60;
    b.ibb = 5;
    b.hp = 5;
    b.sf = 5;
    b.sh = 2;
    b.k = 100;
    b.sb = 20;
    b.cs = 5;
    b.gdp = 10;
    b.pa = 572;
    b.compute_derived_stats();
    EXPECT_EQ(b.s, 95);
    EXPECT_EQ(b.tb, 150 + 30 + 10 + 60);
    EXPECT_DOUBLE_EQ(b.avg, 0.3);
    EXPECT_DOUBLE_EQ(b.slg, 250.0 / 500);
    EXPECT_DOUBLE_EQ(b.obp, 215.0 / 570);
    EXPECT_DOUBLE_EQ(b.babip, 130.0 / 385);
    EXPECT_DOUBLE_EQ(b.sbp, 80.0);
    const double rc = (250 + 0.26 * 60 + 0.52 * 27) * (215 - 15) / 572.0;
    EXPECT_DOUBLE_EQ(b.rc, rc);
    EXPECT_DOUBLE_EQ(b.rc27, rc / (5 + 2 + 10 + 5 + 350) * 27);
    EXPECT_DOUBLE_EQ(b.iso, b.slg - b.avg);
    EXPECT_DOUBLE_EQ(b.ops, b.slg + b.obp);

    // wOBA over the plate appearances, 0 without them.
    b.compute_woba(1, 2, 3, 4, 5, 6);
    EXPECT_DOUBLE_EQ(b.woba, (55 + 10 + 3 * 95 + 4 * 30 + 5 * 5 + 6 * 20) / 572.0);
    BATTING_STATS none;
    none.woba = 0.4;
    none.compute_woba(1, 2, 3, 4, 5, 6);
    EXPECT_EQ(none.woba, 0.0);
}

TEST(StatsLines, adding_batting_totals_weights_rates_by_plate_appearances) {
    BATTING_STATS total;
    total.pa = 100;
    total.woba = 0.3;
    total.ops_plus = 90;
    total.wrc_plus = 80;
    total.war = 1;
    total.ws = 5;
    BATTING_STATS other;
    other.year = 2021;
    other.team_id = 8;
    other.league_id = 100;
    other.level_id = 2;
    other.split_id = 3;
    other.pa = 300;
    other.ab = 270;
    other.h = 81;
    other.woba = 0.4;
    other.ops_plus = 130;
    other.wrc_plus = 120;
    other.war = 2.5;
    other.wpa = 0.5;
    other.wrc = 40;
    other.wraa = 5;
    other.batting_runs = 6;
    other.stolen_base_runs = 1;
    other.ws = 9;
    other.text.assign("t");
    total.add(other);
    EXPECT_EQ(total.year, 2021);
    EXPECT_EQ(total.team_id, 8);
    EXPECT_EQ(total.level_id, 2);
    EXPECT_EQ(total.split_id, 3);
    EXPECT_DOUBLE_EQ(total.woba, 0.375);
    EXPECT_DOUBLE_EQ(total.ops_plus, 120);
    EXPECT_DOUBLE_EQ(total.wrc_plus, 110);
    EXPECT_EQ(total.pa, 400);
    EXPECT_DOUBLE_EQ(total.war, 3.5);
    EXPECT_DOUBLE_EQ(total.wrc, 40);
    EXPECT_DOUBLE_EQ(total.stolen_base_runs, 1);
    EXPECT_EQ(total.ws, 5); // neither summed nor merged
    EXPECT_DOUBLE_EQ(total.avg, 0.3);
    EXPECT_STREQ(total.text.c_str(), "t");

    // A record without plate appearances leaves the merged rates alone.
    BATTING_STATS idle;
    idle.woba = 0.9;
    total.add(idle);
    EXPECT_DOUBLE_EQ(total.woba, 0.375);
    // Into an empty record an add is a copy of the rates.
    BATTING_STATS copy;
    copy.add(other);
    EXPECT_DOUBLE_EQ(copy.woba, 0.4);
    EXPECT_DOUBLE_EQ(copy.wrc_plus, 120);
}

TEST(StatsLines, batting_lines_add_into_totals_and_into_each_other) {
    BASIC_BATTING_STATS line;
    line.year = 2019;
    line.team_id = 4;
    line.league_id = 100;
    line.game_id = 55;
    line.ab = 4;
    line.h = 2;
    line.d = 1;
    line.hr = 1;
    line.bb = 1;
    line.pa = 5;
    line.wpa = 0.25;
    BATTING_STATS totals;
    totals.add_basic(line);
    totals.add_basic(line);
    EXPECT_EQ(totals.year, 2019);
    EXPECT_EQ(totals.game_id, 55);
    EXPECT_EQ(totals.ab, 8);
    EXPECT_EQ(totals.tb, 2 * (2 + 1 + 3));
    EXPECT_EQ(totals.s, 0);
    EXPECT_DOUBLE_EQ(totals.wpa, 0.5);
    EXPECT_DOUBLE_EQ(totals.obp, 6.0 / 10);

    BASIC_BATTING_STATS sum;
    sum.team_id = 9;
    sum.text.assign("keep");
    sum.add(line);
    sum.add(line);
    EXPECT_EQ(sum.team_id, 9); // ids and text stay
    EXPECT_STREQ(sum.text.c_str(), "keep");
    EXPECT_EQ(sum.pa, 10);
    EXPECT_EQ(sum.hr, 2);
    EXPECT_DOUBLE_EQ(sum.wpa, 0.5);
}

TEST(StatsLines, pitching_outs_carry_into_innings) {
    BASIC_PITCHING_STATS line;
    line.ip = 5;
    line.ipf = 2;
    line.er = 3;
    line.ha = 6;
    line.text.assign("a");
    BASIC_PITCHING_STATS other = line;
    other.text.assign("b");
    line.add(other);
    EXPECT_EQ(line.ip, 11);
    EXPECT_EQ(line.ipf, 1);
    EXPECT_STREQ(line.text.c_str(), "b"); // takes over the other line's text

    PITCHING_STATS season;
    season.add_basic(other);
    season.add_basic(other);
    EXPECT_EQ(season.ip, 11);
    EXPECT_EQ(season.ipf, 1);
    EXPECT_DOUBLE_EQ(season.era, 6 * 9 / (11 + 1 / 3.0));

    PITCHING_STATS a, b;
    a.add_basic(other);
    b.add_basic(other);
    a.add(b);
    EXPECT_EQ(a.ip, 11);
    EXPECT_EQ(a.ipf, 1);
}

TEST(StatsLines, adding_pitching_totals_weights_fip_and_era_plus_by_innings) {
    PITCHING_STATS a;
    a.ip = 100;
    a.fip = 3.0;
    a.era_plus = 120;
    a.fip_minus = 80;
    a.war = 2;
    a.ir = 10;
    a.irs = 4;
    PITCHING_STATS b;
    b.year = 2020;
    b.ip = 50;
    b.fip = 6.0;
    b.era_plus = 60;
    b.fip_minus = 140;
    b.war = -0.5;
    b.ha = 40;
    b.da = 8;
    b.ta = 1;
    b.hra = 5;
    b.ir = 10;
    b.irs = 1;
    b.text.assign("b");
    a.add(b);
    EXPECT_EQ(a.year, 2020);
    EXPECT_DOUBLE_EQ(a.fip, 4.0);
    EXPECT_DOUBLE_EQ(a.era_plus, 100);
    EXPECT_DOUBLE_EQ(a.fip_minus, 100);
    EXPECT_DOUBLE_EQ(a.war, 1.5);
    EXPECT_EQ(a.tb, 40 + 8 + 2 + 15);
    EXPECT_DOUBLE_EQ(a.irsp, 25.0);
    EXPECT_STREQ(a.text.c_str(), "b");

    // Without inherited runners the share is 0, as every rate with no divisor.
    PITCHING_STATS c;
    c.irsp = 33;
    c.add(PITCHING_STATS());
    EXPECT_EQ(c.irsp, 0.0);
}

TEST(StatsLines, pitching_rates_follow_the_counters_and_are_zero_without_a_divisor) {
    PITCHING_STATS empty;
    empty.compute_derived_stats();
    for (double v :
         {empty.era,   empty.h9,  empty.hr9, empty.bb9,  empty.k9,  empty.r9,    empty.whip, empty.kbb,
          empty.pig,   empty.qsp, empty.gfp, empty.cgp,  empty.rsg, empty.gbfbp, empty.avg,  empty.slg,
          empty.babip, empty.obp, empty.ops, empty.winp, empty.svp, empty.bsvp,  empty.irsp})
        EXPECT_EQ(v, 0.0);

    PITCHING_STATS p;
    p.ip = 200;
    p.ipf = 1;
    p.er = 67;
    p.ha = 180;
    p.hra = 20;
    p.bb = 50;
    p.k = 220;
    p.hp = 6;
    p.ab = 750;
    p.sf = 4;
    p.da = 35;
    p.ta = 3;
    p.w = 15;
    p.l = 5;
    p.gb = 300;
    p.fb = 200;
    p.compute_derived_stats();
    const double innings = 200 + 1 / 3.0;
    EXPECT_DOUBLE_EQ(p.era, 67 * 9 / innings);
    EXPECT_DOUBLE_EQ(p.whip, 230 / innings);
    EXPECT_DOUBLE_EQ(p.r9, 236 * 9 / innings);
    EXPECT_DOUBLE_EQ(p.kbb, 4.4);
    EXPECT_DOUBLE_EQ(p.slg, (60 + 6 + 35 + 180) / 750.0);
    EXPECT_DOUBLE_EQ(p.babip, 160.0 / (750 + 4 - 220 - 20));
    EXPECT_DOUBLE_EQ(p.obp, 236.0 / 810);
    EXPECT_DOUBLE_EQ(p.winp, 0.75);
    EXPECT_DOUBLE_EQ(p.gbfbp, 0.6);
}

TEST(StatsLines, projected_lines_round_their_counts) {
    PITCHING_RATES projected;
    projected.innings = 6.67;
    projected.hits = 5.5;
    projected.walks = 2.4;
    projected.era = 4.0;
    PITCHING_STATS p;
    p.add_projected_line(projected);
    EXPECT_EQ(p.ip, 6);
    EXPECT_EQ(p.ipf, 2);
    EXPECT_EQ(p.ha, 6);
    EXPECT_EQ(p.bb, 2);
    EXPECT_EQ(p.er, 2); // trunc(4.0 x 6.67 / 9)
    p.add_projected_line(projected);
    EXPECT_EQ(p.ip, 13);
    EXPECT_EQ(p.ipf, 1);

    BATTING_RATES line;
    line.plate_appearances = 600.4;
    line.at_bats = 550;
    line.hits = 150.5;
    line.doubles = 29.5;
    line.home_runs = 20.49;
    BATTING_STATS b;
    b.add_projected_line(line);
    EXPECT_EQ(b.pa, 600);
    EXPECT_EQ(b.h, 151);
    EXPECT_EQ(b.d, 30);
    EXPECT_EQ(b.hr, 20);
    EXPECT_EQ(b.s, 101);
    EXPECT_DOUBLE_EQ(b.avg, 151.0 / 550);
}

TEST(StatsLines, fielding_lines_add_with_their_rates) {
    BASIC_FIELDING_STATS line;
    line.year = 2019;
    line.position = POSITION_CATCHER;
    line.tc = 100;
    line.e = 2;
    line.po = 90;
    line.a = 8;
    line.ip = 80;
    line.ipf = 2;
    line.er = 40;
    line.sba = 50;
    line.rto = 15;
    line.plays = 10;
    line.plays_base = 12;
    FIELDING_STATS totals;
    totals.add_basic(line);
    totals.add_basic(line);
    EXPECT_EQ(totals.position, POSITION_CATCHER);
    EXPECT_EQ(totals.ip, 161);
    EXPECT_EQ(totals.ipf, 1);
    const double innings = 161 + 1 / 3.0;
    EXPECT_DOUBLE_EQ(totals.pct, 196.0 / 200);
    EXPECT_DOUBLE_EQ(totals.range, 9 * 196 / innings);
    EXPECT_DOUBLE_EQ(totals.rtop, 0.3);
    EXPECT_DOUBLE_EQ(totals.cera, 9 * 80 / innings);

    FIELDING_STATS a = totals, b = totals;
    a.zr = 2;
    a.eff = 1.1;
    b.zr = -3;
    b.eff = 0.8;
    b.plays_base = 72; // weighs three times a's 24
    a.add(b);
    EXPECT_DOUBLE_EQ(a.zr, -1);
    EXPECT_DOUBLE_EQ(a.eff, (24 * 1.1 + 72 * 0.8) / 96);
    EXPECT_EQ(a.ip, 322);
    EXPECT_EQ(a.ipf, 2);

    // No chances and no innings: the rates are 0, whatever they were.
    FIELDING_STATS idle;
    idle.pct = 0.9;
    idle.range = 3;
    idle.add_basic(BASIC_FIELDING_STATS());
    EXPECT_EQ(idle.pct, 0.0);
    EXPECT_EQ(idle.range, 0.0);
}

TEST(StatsLines, batting_categories_read_their_fields) {
    BATTING_STATS b;
    // Each field gets its own code as value, so a wrong mapping shows.
    struct FIELD {
        int32_t code;
        double BATTING_STATS::*real;
        int32_t BATTING_STATS::*count;
    } fields[] = {
        {501, nullptr, &BATTING_STATS::g},
        {502, nullptr, &BATTING_STATS::gs},
        {503, nullptr, &BATTING_STATS::pa},
        {504, nullptr, &BATTING_STATS::ab},
        {505, nullptr, &BATTING_STATS::h},
        {506, nullptr, &BATTING_STATS::k},
        {507, &BATTING_STATS::kp, nullptr},
        {508, nullptr, &BATTING_STATS::tb},
        {509, nullptr, &BATTING_STATS::s},
        {510, nullptr, &BATTING_STATS::d},
        {511, nullptr, &BATTING_STATS::t},
        {512, nullptr, &BATTING_STATS::hr},
        {513, nullptr, &BATTING_STATS::sb},
        {514, nullptr, &BATTING_STATS::cs},
        {515, nullptr, &BATTING_STATS::rbi},
        {516, nullptr, &BATTING_STATS::r},
        {517, nullptr, &BATTING_STATS::bb},
        {518, &BATTING_STATS::bbp, nullptr},
        {519, nullptr, &BATTING_STATS::ibb},
        {520, nullptr, &BATTING_STATS::hp},
        {521, nullptr, &BATTING_STATS::sh},
        {522, nullptr, &BATTING_STATS::sf},
        {523, nullptr, &BATTING_STATS::ci},
        {524, nullptr, &BATTING_STATS::gdp},
        {526, nullptr, &BATTING_STATS::ebh},
        {527, nullptr, &BATTING_STATS::pitches_seen},
        {528, &BATTING_STATS::avg, nullptr},
        {529, &BATTING_STATS::obp, nullptr},
        {530, &BATTING_STATS::slg, nullptr},
        {531, &BATTING_STATS::rc, nullptr},
        {532, &BATTING_STATS::rc27, nullptr},
        {533, &BATTING_STATS::iso, nullptr},
        {534, &BATTING_STATS::woba, nullptr},
        {535, &BATTING_STATS::ops, nullptr},
        {536, &BATTING_STATS::sbp, nullptr},
        {537, &BATTING_STATS::ws, nullptr},
        {538, &BATTING_STATS::ops_plus, nullptr},
        {539, &BATTING_STATS::babip, nullptr},
        {540, &BATTING_STATS::wpa, nullptr},
        {541, &BATTING_STATS::war, nullptr},
        {542, &BATTING_STATS::wrc, nullptr},
        {543, &BATTING_STATS::wrc_plus, nullptr},
        {544, &BATTING_STATS::wraa, nullptr},
        {545, &BATTING_STATS::batting_runs, nullptr},
        {546, &BATTING_STATS::stolen_base_runs, nullptr},
    };
    for (const FIELD& f : fields) {
        if (f.real)
            b.*f.real = f.code;
        else
            b.*f.count = f.code;
    }
    for (const FIELD& f : fields)
        EXPECT_EQ(b.get_stat_value(f.code), f.code);
    for (int32_t other : {525, 500, 547, 0, -1})
        EXPECT_EQ(b.get_stat_value(other), 502) << other; // gs
}

TEST(StatsLines, pitching_categories_read_their_fields) {
    PITCHING_STATS p;
    struct FIELD {
        int32_t code;
        double PITCHING_STATS::*real;
        int32_t PITCHING_STATS::*count;
    } fields[] = {
        {601, nullptr, &PITCHING_STATS::g},         {602, nullptr, &PITCHING_STATS::gs},
        {603, nullptr, &PITCHING_STATS::w},         {604, nullptr, &PITCHING_STATS::l},
        {605, &PITCHING_STATS::winp, nullptr},      {606, nullptr, &PITCHING_STATS::svo},
        {607, nullptr, &PITCHING_STATS::s},         {608, &PITCHING_STATS::svp, nullptr},
        {609, nullptr, &PITCHING_STATS::bs},        {610, &PITCHING_STATS::bsvp, nullptr},
        {611, nullptr, &PITCHING_STATS::hld},       {613, nullptr, &PITCHING_STATS::bf},
        {614, nullptr, &PITCHING_STATS::ab},        {615, nullptr, &PITCHING_STATS::ha},
        {616, nullptr, &PITCHING_STATS::sa},        {617, nullptr, &PITCHING_STATS::da},
        {618, nullptr, &PITCHING_STATS::ta},        {619, nullptr, &PITCHING_STATS::hra},
        {620, nullptr, &PITCHING_STATS::tb},        {622, nullptr, &PITCHING_STATS::r},
        {623, nullptr, &PITCHING_STATS::er},        {624, nullptr, &PITCHING_STATS::bb},
        {625, nullptr, &PITCHING_STATS::k},         {626, nullptr, &PITCHING_STATS::iw},
        {627, nullptr, &PITCHING_STATS::hp},        {628, nullptr, &PITCHING_STATS::sh},
        {629, nullptr, &PITCHING_STATS::sf},        {630, nullptr, &PITCHING_STATS::wp},
        {631, nullptr, &PITCHING_STATS::bk},        {632, nullptr, &PITCHING_STATS::ci},
        {633, nullptr, &PITCHING_STATS::dp},        {634, &PITCHING_STATS::era, nullptr},
        {637, &PITCHING_STATS::avg, nullptr},       {638, &PITCHING_STATS::obp, nullptr},
        {639, &PITCHING_STATS::slg, nullptr},       {640, &PITCHING_STATS::ops, nullptr},
        {641, &PITCHING_STATS::babip, nullptr},     {642, &PITCHING_STATS::whip, nullptr},
        {643, &PITCHING_STATS::kbb, nullptr},       {644, &PITCHING_STATS::r9, nullptr},
        {645, &PITCHING_STATS::hr9, nullptr},       {646, &PITCHING_STATS::h9, nullptr},
        {647, &PITCHING_STATS::bb9, nullptr},       {648, &PITCHING_STATS::k9, nullptr},
        {649, nullptr, &PITCHING_STATS::ra},        {650, nullptr, &PITCHING_STATS::gf},
        {651, &PITCHING_STATS::gfp, nullptr},       {652, nullptr, &PITCHING_STATS::ir},
        {653, nullptr, &PITCHING_STATS::irs},       {654, &PITCHING_STATS::irsp, nullptr},
        {655, nullptr, &PITCHING_STATS::qs},        {656, &PITCHING_STATS::qsp, nullptr},
        {657, nullptr, &PITCHING_STATS::cg},        {658, &PITCHING_STATS::cgp, nullptr},
        {659, nullptr, &PITCHING_STATS::sho},       {661, nullptr, &PITCHING_STATS::rs},
        {662, &PITCHING_STATS::rsg, nullptr},       {663, nullptr, &PITCHING_STATS::pi},
        {664, nullptr, &PITCHING_STATS::gb},        {665, nullptr, &PITCHING_STATS::fb},
        {666, &PITCHING_STATS::gbfbp, nullptr},     {667, nullptr, &PITCHING_STATS::sb},
        {668, nullptr, &PITCHING_STATS::cs},        {669, &PITCHING_STATS::ws, nullptr},
        {670, &PITCHING_STATS::fip, nullptr},       {671, &PITCHING_STATS::era_plus, nullptr},
        {672, &PITCHING_STATS::wpa, nullptr},       {673, &PITCHING_STATS::war, nullptr},
        {674, &PITCHING_STATS::fip_minus, nullptr},
    };
    for (const FIELD& f : fields) {
        if (f.real)
            p.*f.real = f.code;
        else
            p.*f.count = f.code;
    }
    for (const FIELD& f : fields)
        EXPECT_EQ(p.get_stat_value(f.code), f.code);
    for (int32_t other : {621, 635, 636, 660, 600, 675})
        EXPECT_EQ(p.get_stat_value(other), 602) << other;
    p.ip = 123;
    p.ipf = 2;
    EXPECT_DOUBLE_EQ(p.get_stat_value(612), 123.2);
}

TEST(StatsLines, category_texts_use_the_category_precision) {
    BATTING_STATS b;
    b.avg = 0.3;
    b.ops = 1.0456;
    b.war = 2.26;
    b.hr = 41;
    b.kp = 22.9;
    PITCHING_STATS p;
    p.ip = 123;
    p.ipf = 2;
    p.era = 3.456;
    p.winp = 0.6;
    p.era_plus = 0;
    p.k9 = 9.96;
    struct CASE {
        const char* expected;
        QELM_STRING text;
    } cases[] = {
        {".300", b.format_stat_value(528)},  {"1.046", b.format_stat_value(535)},
        {"2.3", b.format_stat_value(541)},   {"-", b.format_stat_value(538)},
        {"41", b.format_stat_value(512)},    {"22", b.format_stat_value(507)},
        {"123.2", p.format_stat_value(612)}, {"3.46", p.format_stat_value(634)},
        {".600", p.format_stat_value(605)},  {"-", p.format_stat_value(671)},
        {"10.0", p.format_stat_value(648)},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(c.text.c_str(), c.expected);
    b.ops_plus = 101.5;
    EXPECT_STREQ(b.format_stat_value(538).c_str(), "102");
    p.era_plus = 87.5;
    EXPECT_STREQ(p.format_stat_value(671).c_str(), "88");
}

TEST(StatsLines, a_line_scales_to_162_games) {
    BATTING_STATS b;
    b.g = 81;
    b.ab = 300;
    b.h = 90;
    b.hr = 15;
    b.pa = 330;
    b.war = 2.26;
    b.wrc_plus = 130;
    b.compute_derived_stats();
    BATTING_STATS out;
    out.team_id = 7;
    b.scale_to_162_games(out);
    EXPECT_EQ(out.g, 162);
    EXPECT_EQ(out.ab, 600);
    EXPECT_EQ(out.hr, 30);
    EXPECT_EQ(out.war, 5.0); // 4.52 rounded to a whole number
    EXPECT_EQ(out.wrc_plus, 130);
    EXPECT_EQ(out.team_id, 7);
    EXPECT_DOUBLE_EQ(out.avg, 0.3);

    BATTING_STATS none, untouched;
    untouched.ab = 9;
    none.scale_to_162_games(untouched);
    EXPECT_EQ(untouched.ab, 9);
}

TEST(StatsLines, career_bests_take_rates_only_from_qualified_seasons) {
    STANDIN_WORLD world;
    world.leagues.resize(2);
    world.leagues[0].league_id = 100;
    world.leagues[0].games_per_team = 162;
    world.leagues[1].league_id = 200;
    world.leagues[1].games_per_team = 40;
    standin_world = &world;

    BATTING_STATS best;
    best.avg = 0.25;
    best.hr = 10;
    BATTING_STATS season;
    season.league_id = 100;
    season.pa = 502; // 3.1 x 162 = 502.2 rounds to 502: not above it
    season.hr = 30;
    season.avg = 0.33;
    season.kp = 30;
    season.merge_career_best(best);
    EXPECT_EQ(best.hr, 30);
    EXPECT_EQ(best.avg, 0.25);
    season.pa = 503;
    season.merge_career_best(best);
    EXPECT_EQ(best.avg, 0.33);
    EXPECT_EQ(best.kp, 30); // higher counts as better, strikeout share included

    // A season of a deleted league is counted under the world's first league.
    BATTING_STATS orphan;
    orphan.league_id = 999;
    orphan.pa = 600;
    orphan.avg = 0.4;
    orphan.merge_career_best(best);
    EXPECT_EQ(orphan.league_id, 100);
    EXPECT_EQ(best.avg, 0.4);

    // Pitchers: a reliever qualifies from a quarter of the games, and lower rates are better.
    PITCHING_STATS pbest;
    PITCHING_STATS reliever;
    reliever.league_id = 100;
    reliever.g = 60;
    reliever.gs = 12;
    reliever.ip = 40;
    reliever.era = 2.5;
    reliever.r9 = 11;
    reliever.merge_career_best(pbest);
    EXPECT_EQ(pbest.era, 2.5);
    EXPECT_EQ(pbest.ip, 40);
    PITCHING_STATS starter;
    starter.league_id = 100;
    starter.g = 30;
    starter.gs = 30;
    starter.ip = 161;
    starter.ipf = 2;
    starter.era = 2.0;
    starter.r9 = 12;
    starter.merge_career_best(pbest);
    EXPECT_EQ(pbest.era, 2.5); // 161.2 innings do not qualify a starter
    EXPECT_EQ(pbest.ip, 161);
    EXPECT_EQ(pbest.r9, 11); // lower, and taken without qualifying
    starter.ip = 162;
    starter.merge_career_best(pbest);
    EXPECT_EQ(pbest.era, 2.0);

    standin_world = nullptr;
    BATTING_STATS no_game;
    no_game.pa = 700;
    no_game.avg = 0.5;
    no_game.merge_career_best(best);
    EXPECT_EQ(best.avg, 0.4); // without a game nothing qualifies
}
