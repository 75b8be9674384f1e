// Adding lines and totals, the counter-derived rates, category codes and their texts, the
// per-162-games line and the career bests.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <set>
#include <span>

#include "batting_stats.h"
#include "fielding_stats.h"
#include "pitching_stats.h"
#include "standin_league_totals.h"
#include "stat_categories.h"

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

// Totals from a file may hold more outs than an inning has; every sum leaves 0 to 2 outs.
TEST(StatsLines, every_sum_carries_all_whole_innings_out_of_the_outs) {
    struct CASE {
        int32_t ip_a, ipf_a, ip_b, ipf_b, ip, ipf;
    } cases[] = {
        {5, 2, 5, 2, 11, 1}, {0, 0, 0, 2, 0, 2},
        {1, 2, 0, 1, 2, 0},  {10, 5, 3, 4, 16, 0}, // nine outs are three innings, not one
        {0, 8, 0, 8, 5, 1},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ip_a << "." << c.ipf_a << " + " << c.ip_b << "." << c.ipf_b);
        PITCHING_STATS a, b;
        a.ip = c.ip_a, a.ipf = c.ipf_a, b.ip = c.ip_b, b.ipf = c.ipf_b;
        a.add(b);
        EXPECT_EQ(a.ip, c.ip);
        EXPECT_EQ(a.ipf, c.ipf);

        FIELDING_STATS fa, fb;
        fa.ip = c.ip_a, fa.ipf = c.ipf_a, fb.ip = c.ip_b, fb.ipf = c.ipf_b;
        fa.add(fb);
        EXPECT_EQ(fa.ip, c.ip);
        EXPECT_EQ(fa.ipf, c.ipf);

        BASIC_PITCHING_STATS la, lb;
        la.ip = uint16_t(c.ip_a), la.ipf = uint8_t(c.ipf_a), lb.ip = uint16_t(c.ip_b),
        lb.ipf = uint8_t(c.ipf_b);
        PITCHING_STATS from_lines;
        from_lines.add_basic(la);
        from_lines.add_basic(lb);
        EXPECT_EQ(from_lines.ip, c.ip);
        EXPECT_EQ(from_lines.ipf, c.ipf);
        la.add(lb);
        EXPECT_EQ(la.ip, c.ip);
        EXPECT_EQ(la.ipf, c.ipf);
    }
}

// Counters of a damaged file may sum past the int32 range: they wrap, nothing undefined happens.
TEST(StatsLines, sums_past_the_counter_range_wrap) {
    BATTING_STATS a, b;
    a.ab = INT32_MAX;
    b.ab = 2;
    a.add(b);
    EXPECT_EQ(a.ab, INT32_MIN + 1);
    PITCHING_STATS p, q;
    p.k = INT32_MAX;
    BASIC_PITCHING_STATS line;
    line.k = 1;
    p.add_basic(line);
    EXPECT_EQ(p.k, INT32_MIN);
    q.bf = INT32_MIN;
    PITCHING_STATS minus_one;
    minus_one.bf = -1;
    q.add(minus_one);
    EXPECT_EQ(q.bf, INT32_MAX);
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

// Gives every field of the field list its own value (its row number, plus a half for values),
// so a category that reads the wrong field shows.
template <class RECORD, class FIELD>
void fill_distinct(RECORD& record, std::span<const FIELD> fields) {
    int32_t n = 0;
    for (const FIELD& field : fields) {
        ++n;
        if (field.count) record.*field.count = 1000 + n;
        if (field.value) record.*field.value = 1000 + n + 0.5;
    }
}

// The value of the field named `name`, and whether the field list has one.
template <class RECORD, class FIELD>
bool field_named(const RECORD& record, std::span<const FIELD> fields, const char* name, double& value) {
    for (const FIELD& field : fields) {
        if (!field.name || std::strcmp(field.name, name) != 0) continue;
        value = field.count ? double(record.*field.count) : record.*field.value;
        return true;
    }
    return false;
}

// Walks a category table whole: codes ascending, each code's name a field of the record read as
// it stands (the shown innings excepted, which the caller checks), every code of [first, last]
// present unless listed as falling back, and codes outside the table reading games started.
template <class RECORD, class FIELD>
void check_category_table(std::span<const STAT_CATEGORY<RECORD>> table, std::span<const FIELD> fields,
                          const STAT_CATEGORY<RECORD>& (*find)(int32_t), int32_t first, int32_t last,
                          std::set<int32_t> falling_back, std::set<int32_t> derived) {
    RECORD record;
    fill_distinct(record, fields);
    std::set<int32_t> codes;
    int32_t previous = 0;
    for (const STAT_CATEGORY<RECORD>& row : table) {
        SCOPED_TRACE(row.id);
        EXPECT_GT(row.id, previous) << "codes ascend";
        previous = row.id;
        codes.insert(row.id);
        double field_value = 0;
        ASSERT_TRUE(field_named(record, fields, row.name, field_value)) << row.name;
        if (!derived.count(row.id)) {
            EXPECT_EQ(row.value(record), field_value) << row.name;
        }
        EXPECT_EQ(&find(row.id), &row);
    }
    for (int32_t code = first; code <= last; ++code)
        EXPECT_EQ(codes.count(code), falling_back.count(code) ? 0u : 1u) << code;
    double games_started = 0;
    ASSERT_TRUE(field_named(record, fields, "gs", games_started));
    falling_back.insert({first - 1, last + 1, 0, -1});
    for (int32_t code : falling_back)
        EXPECT_EQ(find(code).value(record), games_started) << code;
}

TEST(StatsLines, category_tables_read_the_field_each_code_names) {
    check_category_table(batting_stat_categories(), batting_fields(), batting_stat_category, 501, 546, {525},
                         {});
    check_category_table(pitching_stat_categories(), pitching_fields(), pitching_stat_category, 601, 674,
                         {621, 635, 636, 660}, {612});
    // Innings show their outs as the tenths digit.
    PITCHING_STATS p;
    p.ip = 123;
    p.ipf = 2;
    EXPECT_DOUBLE_EQ(p.get_stat_value(612), 123.2);
    BATTING_STATS b;
    b.gs = 7;
    b.g = 9;
    EXPECT_EQ(b.get_stat_value(525), 7);
    EXPECT_EQ(b.get_stat_value(501), 9);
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
