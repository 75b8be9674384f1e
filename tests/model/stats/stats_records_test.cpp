// Stored layouts of the statistics records: sizes, older versions read from hand-built bytes,
// the level code fix of old files, and write -> read -> write staying byte for byte the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "batting_stats.h"
#include "fielding_stats.h"
#include "pitching_stats.h"
#include "stats_test_support.h"

using namespace stats_test;

namespace {

BASIC_BATTING_STATS sample_batting_line() {
    BASIC_BATTING_STATS line;
    line.year = 2019;
    line.team_id = 17;
    line.game_id = 40001;
    line.league_id = 203;
    line.level_id = 1;
    line.split_id = 2;
    line.position = 6;
    line.stint = 2;
    line.ab = 601;
    line.h = 180;
    line.k = 99;
    line.pa = 688;
    line.pitches_seen = 2711;
    line.r = 101;
    line.rbi = 97;
    line.bb = 70;
    line.sb = 22;
    line.g = 158;
    line.gs = 157;
    line.d = 40;
    line.t = 7;
    line.hr = 255; // counters are not clamped
    line.cs = 6;
    line.ibb = 9;
    line.gdp = 13;
    line.sh = 2;
    line.sf = 8;
    line.hp = 7;
    line.ci = 1;
    line.wpa = 3.125;
    line.text.assign("note");
    return line;
}

BATTING_STATS sample_batting_totals() {
    BATTING_STATS totals;
    totals.year = 2018;
    totals.team_id = 3;
    totals.game_id = 0;
    totals.league_id = 100;
    totals.level_id = 2;
    totals.split_id = 1;
    totals.ab = 5600;
    totals.h = 1450;
    totals.k = 1300;
    totals.pa = 6200;
    totals.pitches_seen = 24000;
    totals.g = 162;
    totals.gs = 162;
    totals.d = 290;
    totals.t = 30;
    totals.hr = 210;
    totals.r = 780;
    totals.rbi = 750;
    totals.sb = 90;
    totals.cs = 30;
    totals.bb = 520;
    totals.ibb = 25;
    totals.gdp = 120;
    totals.sh = 20;
    totals.sf = 45;
    totals.hp = 60;
    totals.ci = 2;
    totals.compute_derived_stats();
    totals.ws = 41.5;
    totals.wpa = -1.75;
    return totals;
}

BASIC_PITCHING_STATS sample_pitching_line() {
    BASIC_PITCHING_STATS line;
    line.text.assign("line");
    line.year = 2019;
    line.team_id = 9;
    line.game_id = 12;
    line.league_id = 100;
    line.level_id = 1;
    line.split_id = 1;
    line.stint = 1;
    uint16_t n = 100;
    for (uint16_t* c : {&line.ip, &line.ab, &line.tb, &line.ha, &line.k, &line.bf, &line.rs, &line.bb,
                        &line.r, &line.er, &line.gb, &line.fb, &line.pi})
        *c = n++;
    uint8_t b = 1;
    line.ipf = 2;
    for (uint8_t* c : {&line.g,  &line.gs, &line.w,   &line.l,   &line.s,  &line.sa, &line.da, &line.sh,
                       &line.sf, &line.ta, &line.hra, &line.bk,  &line.ci, &line.iw, &line.wp, &line.hp,
                       &line.gf, &line.dp, &line.qs,  &line.svo, &line.bs, &line.ra, &line.cg, &line.sho,
                       &line.sb, &line.cs, &line.hld, &line.ir,  &line.irs})
        *c = b++;
    line.wpa = 0.5;
    return line;
}

PITCHING_STATS sample_pitching_totals() {
    PITCHING_STATS totals;
    totals.year = 2017;
    totals.team_id = 4;
    totals.league_id = 100;
    totals.level_id = 1;
    totals.split_id = 1;
    totals.ip = 1450;
    totals.ipf = 1;
    totals.ab = 5500;
    totals.bf = 6200;
    totals.ha = 1400;
    totals.k = 1350;
    totals.bb = 500;
    totals.r = 720;
    totals.er = 660;
    totals.hra = 190;
    totals.g = 162;
    totals.gs = 162;
    totals.w = 90;
    totals.l = 72;
    totals.ir = 150;
    totals.irs = 45;
    totals.compute_derived_stats();
    totals.ws = 12;
    totals.wpa = 2.5;
    return totals;
}

BASIC_FIELDING_STATS sample_fielding_line() {
    BASIC_FIELDING_STATS line;
    line.year = 2016;
    line.team_id = 21;
    line.league_id = 100;
    line.level_id = 1;
    line.split_id = 1;
    line.position = POSITION_CATCHER;
    uint16_t n = 1;
    for (uint16_t* c :
         {&line.tc, &line.a, &line.po, &line.er, &line.ip, &line.g, &line.gs, &line.e, &line.dp, &line.tp,
          &line.pb, &line.sba, &line.rto, &line.ipf, &line.plays, &line.plays_base, &line.roe})
        *c = n++;
    line.text.assign("c");
    return line;
}

FIELDING_STATS sample_fielding_totals() {
    FIELDING_STATS totals;
    BASIC_FIELDING_STATS line = sample_fielding_line();
    totals.add_basic(line);
    totals.zr = -2.5;
    totals.eff = 1.03;
    return totals;
}

} // namespace

TEST(StatsRecords, newest_layouts_have_the_documented_sizes) {
    VERSIONS_GUARD versions;
    SHORT_BATTING_STATS pa;
    INDIVIDUAL_BATTING_STATS vs;
    BASIC_BATTING_STATS bline;
    BATTING_STATS btot;
    BASIC_PITCHING_STATS pline;
    PITCHING_STATS ptot;
    BASIC_FIELDING_STATS fline;
    FIELDING_STATS ftot;
    EXPECT_EQ(bytes_of(pa).size(), 26u);
    EXPECT_EQ(bytes_of(vs).size(), 7u);
    EXPECT_EQ(bytes_of(bline).size(), 62u);
    EXPECT_EQ(bytes_of(btot).size(), 212u);
    EXPECT_EQ(bytes_of(pline).size(), 85u);
    EXPECT_EQ(bytes_of(ptot).size(), 396u);
    EXPECT_EQ(bytes_of(fline).size(), 52u);
    EXPECT_EQ(bytes_of(ftot).size(), 130u);
    // A text adds its bytes after the int32 length.
    bline.text.assign("abc");
    EXPECT_EQ(bytes_of(bline).size(), 65u);
}

// Writes, reads back under the current versions, writes again: the same bytes and values.
template <typename RECORD>
void expect_round_trip(RECORD record) {
    const std::string first = bytes_of(record);
    RECORD again;
    int64_t left = -1;
    ASSERT_TRUE(read_from(first, again, &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(bytes_of(again), first);
}

TEST(StatsRecords, every_record_writes_reads_and_writes_the_same_bytes) {
    VERSIONS_GUARD versions;
    SHORT_BATTING_STATS pa;
    pa.game_id = 77;
    pa.opponent_player_id = 5150;
    pa.team_id = 12;
    pa.result = PA_DOUBLE;
    pa.base2 = 1;
    pa.inning = 9;
    pa.rbi = 2;
    expect_round_trip(pa);
    INDIVIDUAL_BATTING_STATS vs;
    vs.opponent_id = 99;
    vs.ab = 30;
    vs.h = 11;
    vs.hr = 3;
    expect_round_trip(vs);
    expect_round_trip(sample_batting_line());
    expect_round_trip(sample_batting_totals());
    expect_round_trip(sample_pitching_line());
    expect_round_trip(sample_pitching_totals());
    expect_round_trip(sample_fielding_line());
    expect_round_trip(sample_fielding_totals());
}

TEST(StatsRecords, plate_appearance_layout_is_field_by_field_little_endian) {
    SHORT_BATTING_STATS pa;
    pa.game_id = 0x01020304;
    pa.opponent_player_id = -2;
    pa.team_id = 0x0A0B;
    pa.sac = 1;
    pa.spot = 4;
    pa.r = 1;
    pa.game_value = 1234; // never stored
    BYTES expected;
    expected.u32(0x01020304).u32(0xFFFFFFFE).u16(0x0A0B).u8(1).u8(4).zeros(13).u8(1);
    EXPECT_EQ(bytes_of(pa), expected.data);
}

// The batting line in the layout of an older batting statistics version.
std::string old_batting_line(int32_t version, uint8_t level) {
    BYTES b;
    b.u16(2010).u32(5).u32(0).u32(100).u8(level).u8(1).u8(3);
    if (version > 2) b.u8(2);                                       // stint
    b.u16(500).u16(150).u16(90).u16(0).u16(2000).u16(140).u16(130); // ab h k pa pitches g gs
    b.u8(30).u8(5).u8(25);                                          // d t hr
    b.u16(80).u16(90).u16(10).u8(3).u16(60);                        // r rbi sb cs bb
    b.u8(5).u8(12).u8(1).u8(4).u8(6).u8(1);                         // ibb gdp sh sf hp ci
    if (version < 6) b.f64(123.0);                                  // dropped
    if (version > 3) b.text("old");
    if (version >= 5) b.f64(1.5);
    return b.data;
}

TEST(StatsRecords, batting_lines_of_every_older_version_read_with_defaults) {
    struct CASE {
        int32_t version;
        uint8_t stint;
        const char* text;
        double wpa;
    } cases[] = {{1, 0, "", 0},    {2, 0, "", 0},      {3, 2, "", 0},
                 {4, 2, "old", 0}, {5, 2, "old", 1.5}, {6, 2, "old", 1.5}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.version);
        VERSIONS_GUARD versions(CURRENT_LEAGUE_DATA_VERSION, c.version, 6, 5);
        BASIC_BATTING_STATS line;
        int64_t left = -1;
        ASSERT_TRUE(read_from(old_batting_line(c.version, 1), line, &left));
        EXPECT_EQ(left, 0);
        EXPECT_EQ(line.stint, c.stint);
        EXPECT_STREQ(line.text.c_str(), c.text);
        EXPECT_EQ(line.wpa, c.wpa);
        EXPECT_EQ(line.hr, 25);
        EXPECT_EQ(line.ci, 1);
        EXPECT_EQ(line.pa, 500 + 60 + 6 + 1 + 4 + 1); // filled in, catcher's interference counted

        // Written again it carries the newest layout and reads back the same under it.
        stats_data_versions.set_current();
        const std::string newest = bytes_of(line);
        EXPECT_EQ(newest.size(), size_t(BASIC_BATTING_STATS::stored_size_without_text + line.text.length()));
        BASIC_BATTING_STATS again;
        ASSERT_TRUE(read_from(newest, again));
        EXPECT_EQ(bytes_of(again), newest);
        EXPECT_EQ(again.pa, line.pa);
        EXPECT_EQ(again.stint, line.stint);
    }
}

TEST(StatsRecords, batting_totals_of_older_versions_skip_the_dropped_bytes) {
    for (int32_t version : {4, 5, 6}) {
        SCOPED_TRACE(version);
        VERSIONS_GUARD versions(CURRENT_LEAGUE_DATA_VERSION, version, 6, 5);
        BYTES b;
        b.u16(2000).u32(1).u32(0).u32(100).u8(1).u8(0);
        // ab h k pa pitches g gs d t hr r rbi sb cs bb ibb gdp sh sf hp ci
        for (uint32_t v :
             {10u, 3u, 2u, 0u, 40u, 3u, 3u, 1u, 0u, 1u, 2u, 2u, 0u, 0u, 2u, 0u, 0u, 1u, 1u, 1u, 1u})
            b.u32(v);
        for (int i = 0; i < 10; ++i)
            b.f64(0.25 * i);
        if (version < 6) b.f64(9.0);
        if (version >= 5) b.f64(0.75).f64(20).f64(13).f64(0.3);
        BATTING_STATS totals;
        int64_t left = -1;
        ASSERT_TRUE(read_from(b.data, totals, &left));
        EXPECT_EQ(left, 0);
        EXPECT_EQ(totals.pa, 15); // ab + bb + hp + sh + sf: interference not counted here
        EXPECT_EQ(totals.ebh, 2);
        EXPECT_EQ(totals.ws, 0.25 * 9);
        EXPECT_EQ(totals.wpa, version >= 5 ? 0.75 : 0.0);
        EXPECT_EQ(totals.babip, version >= 5 ? 0.3 : 0.0);
    }
}

TEST(StatsRecords, pitching_and_fielding_older_versions_read_with_defaults) {
    {
        // A pitching line of version 4: the dropped bytes and the text, no wpa, ir or irs.
        VERSIONS_GUARD versions(CURRENT_LEAGUE_DATA_VERSION, 6, 4, 5);
        BYTES b;
        b.u16(2005).u32(2).u32(3).u32(100).u8(1).u8(0).u8(1);
        for (int i = 0; i < 13; ++i)
            b.u16(uint32_t(10 + i));
        for (int i = 0; i < 28; ++i)
            b.u8(uint32_t(i));
        b.f64(0).text("v4");
        BASIC_PITCHING_STATS line;
        line.wpa = 9;
        line.ir = 9;
        int64_t left = -1;
        ASSERT_TRUE(read_from(b.data, line, &left));
        EXPECT_EQ(left, 0);
        EXPECT_EQ(line.ip, 10);
        EXPECT_EQ(line.pi, 22);
        EXPECT_EQ(line.hld, 27);
        EXPECT_STREQ(line.text.c_str(), "v4");
        EXPECT_EQ(line.wpa, 9); // not in the file: the value it had
        EXPECT_EQ(line.ir, 9);
    }
    {
        // Fielding totals of versions 2 and 3.
        for (int32_t version : {2, 3}) {
            SCOPED_TRACE(version);
            VERSIONS_GUARD versions(CURRENT_LEAGUE_DATA_VERSION, 6, 6, version);
            BYTES b;
            b.u16(2001).u16(POSITION_SHORTSTOP).u32(7).u32(100).u8(1).u8(0);
            for (int i = 0; i < 14; ++i)
                b.u32(uint32_t(i + 1));
            b.f64(0.98).f64(4.5).f64(0).f64(0);
            if (version > 2) b.u32(300).u32(320).f64(4.25);
            FIELDING_STATS totals;
            int64_t left = -1;
            ASSERT_TRUE(read_from(b.data, totals, &left));
            EXPECT_EQ(left, 0);
            EXPECT_EQ(totals.position, POSITION_SHORTSTOP);
            EXPECT_EQ(totals.er, 14);
            EXPECT_EQ(totals.plays, version > 2 ? 300 : 0);
            EXPECT_EQ(totals.zr, version > 2 ? 4.25 : 0.0);
            EXPECT_EQ(totals.eff, 0.0);
            EXPECT_EQ(totals.roe, 0);
        }
    }
    {
        // A fielding line of version 3: zone plays, no reached-on-error, no text.
        VERSIONS_GUARD versions(CURRENT_LEAGUE_DATA_VERSION, 6, 6, 3);
        BYTES b;
        b.u16(2001).u16(POSITION_CENTRE_FIELD).u32(7).u32(100).u8(1).u8(0);
        for (int i = 0; i < 14; ++i)
            b.u16(uint32_t(i + 1));
        b.u16(250).u16(260);
        BASIC_FIELDING_STATS line;
        int64_t left = -1;
        ASSERT_TRUE(read_from(b.data, line, &left));
        EXPECT_EQ(left, 0);
        EXPECT_EQ(line.plays_base, 260);
        EXPECT_EQ(line.roe, 0);
        EXPECT_TRUE(line.text.is_empty());
    }
}

TEST(StatsRecords, old_league_files_move_level_codes_above_six_up_by_one) {
    struct CASE {
        int32_t league_version;
        uint8_t stored, read;
    } cases[] = {{76, 7, 8}, {76, 6, 6}, {77, 7, 7}, {76, 255, 255}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.league_version << "/" << int(c.stored));
        VERSIONS_GUARD current;
        BASIC_BATTING_STATS bline;
        BATTING_STATS btot;
        BASIC_PITCHING_STATS pline;
        PITCHING_STATS ptot;
        BASIC_FIELDING_STATS fline;
        FIELDING_STATS ftot;
        bline.level_id = btot.level_id = pline.level_id = ptot.level_id = fline.level_id = ftot.level_id =
            c.stored;
        const std::string bytes[] = {bytes_of(bline), bytes_of(btot),  bytes_of(pline),
                                     bytes_of(ptot),  bytes_of(fline), bytes_of(ftot)};
        stats_data_versions.league_data = c.league_version;
        BASIC_BATTING_STATS bline2;
        BATTING_STATS btot2;
        BASIC_PITCHING_STATS pline2;
        PITCHING_STATS ptot2;
        BASIC_FIELDING_STATS fline2;
        FIELDING_STATS ftot2;
        ASSERT_TRUE(read_from(bytes[0], bline2) && read_from(bytes[1], btot2) &&
                    read_from(bytes[2], pline2) && read_from(bytes[3], ptot2) &&
                    read_from(bytes[4], fline2) && read_from(bytes[5], ftot2));
        for (uint8_t level : {bline2.level_id, btot2.level_id, pline2.level_id, ptot2.level_id,
                              fline2.level_id, ftot2.level_id})
            EXPECT_EQ(level, c.read);
    }
}

// Every cut of a stored record fails to read, and the fields already read keep their values.
template <typename RECORD>
void expect_every_cut_fails(RECORD record) {
    const std::string full = bytes_of(record);
    for (size_t cut = 0; cut < full.size(); ++cut) {
        RECORD partial;
        ASSERT_FALSE(read_from(full.substr(0, cut), partial)) << "cut at " << cut;
    }
}

TEST(StatsRecords, a_cut_record_fails_to_read) {
    VERSIONS_GUARD versions;
    expect_every_cut_fails(SHORT_BATTING_STATS());
    expect_every_cut_fails(INDIVIDUAL_BATTING_STATS());
    expect_every_cut_fails(sample_batting_line());
    expect_every_cut_fails(sample_batting_totals());
    expect_every_cut_fails(sample_pitching_line());
    expect_every_cut_fails(sample_pitching_totals());
    expect_every_cut_fails(sample_fielding_line());
    expect_every_cut_fails(sample_fielding_totals());

    // A read that stops part-way keeps what it read and leaves the rest as it was.
    BATTING_STATS sample = sample_batting_totals();
    const std::string full = bytes_of(sample);
    BATTING_STATS partial;
    partial.bb = 77;
    ASSERT_FALSE(read_from(full.substr(0, 16 + 4 * 3), partial)); // ids, ab, h, k
    EXPECT_EQ(partial.ab, 5600);
    EXPECT_EQ(partial.k, 1300);
    EXPECT_EQ(partial.bb, 77);
}

TEST(StatsRecords, a_negative_text_length_fails) {
    VERSIONS_GUARD versions;
    BASIC_FIELDING_STATS empty;
    std::string bytes = bytes_of(empty);
    bytes.replace(48, 4, "\xFF\xFF\xFF\xFF");
    BASIC_FIELDING_STATS line;
    EXPECT_FALSE(read_from(bytes, line));
}

namespace {

// A field list walked whole: every row names one member of the totals (or is a run of dropped
// bytes), names are unique, a line member pairs with a totals member of its kind, and the export
// columns run 1, 2, 3 ... without a gap or a repeat.
template <class FIELD>
void check_field_list(std::span<const FIELD> fields, int32_t export_columns) {
    std::set<std::string> names;
    std::vector<int32_t> columns;
    for (const FIELD& field : fields) {
        if (!field.name) {
            EXPECT_GT(field.dropped_before, 0);
            continue;
        }
        SCOPED_TRACE(field.name);
        EXPECT_TRUE(names.insert(field.name).second) << "named once";
        EXPECT_NE(field.count == nullptr, field.value == nullptr) << "one member of the totals";
        if (field.line_wide || field.line_narrow) {
            EXPECT_TRUE(field.count);
        }
        if (field.line_value) {
            EXPECT_TRUE(field.value);
        }
        if (field.column) columns.push_back(field.column);
    }
    std::sort(columns.begin(), columns.end());
    ASSERT_EQ(int32_t(columns.size()), export_columns);
    for (int32_t i = 0; i < export_columns; ++i)
        EXPECT_EQ(columns[size_t(i)], i + 1);
}

// Every field a line shares with its totals, one at a time: the line saves and reads it back,
// adding the line to totals moves it to the totals' field of its name, and adding a line to
// another sums it. A row whose line member the walks miss shows here.
template <class TOTALS, class LINE>
void check_line_fields(std::span<const STAT_FIELD<TOTALS, LINE>> fields, bool lines_add) {
    for (const STAT_FIELD<TOTALS, LINE>& field : fields) {
        if (!field.has_line()) continue;
        SCOPED_TRACE(field.name);
        LINE line;
        auto line_value = [&field](const LINE& l) {
            double value = 0;
            field.with_line_member([&](auto member) { return (value = double(l.*member), true); });
            return value;
        };
        field.with_line_member([&](auto member) { return (line.*member = 1, true); });
        LINE read;
        ASSERT_TRUE(read_from(bytes_of(line), read));
        EXPECT_EQ(line_value(read), 1);
        TOTALS totals;
        totals.add_basic(line);
        EXPECT_EQ(field.count ? double(totals.*field.count) : totals.*field.value, 1);
        if constexpr (requires { line.add(line); }) {
            if (lines_add) {
                line.add(read);
                EXPECT_EQ(line_value(line), 2);
            }
        }
    }
}

// Every saved field of the totals keeps its own value through a write and a read. Adding totals
// to a copy of themselves doubles every counter a line carries and the run values named in
// `summed_values`, and sums nothing else (rates are worked out anew, some values weighted);
// `recomputed` names a line counter the add works out anew.
template <class TOTALS, class LINE>
void check_totals_fields(std::span<const STAT_FIELD<TOTALS, LINE>> fields,
                         std::set<std::string> summed_values, const char* recomputed) {
    TOTALS totals;
    int32_t n = 0;
    for (const STAT_FIELD<TOTALS, LINE>& field : fields) {
        ++n;
        if (field.count) totals.*field.count = (field.name == std::string("ipf")) ? 0 : 100 + n;
        if (field.value) totals.*field.value = 100 + n + 0.25;
    }
    TOTALS read;
    ASSERT_TRUE(read_from(bytes_of(totals), read));
    TOTALS doubled;
    doubled.add(totals);
    doubled.add(totals);
    for (const STAT_FIELD<TOTALS, LINE>& field : fields) {
        if (!field.name) continue;
        SCOPED_TRACE(field.name);
        auto value = [&field](const TOTALS& t) {
            return field.count ? double(t.*field.count) : t.*field.value;
        };
        if (field.saved_since != STAT_NOT_SAVED) {
            EXPECT_EQ(value(read), value(totals));
        }
        const bool sums = field.has_line() || summed_values.count(field.name);
        EXPECT_EQ(field.summed, sums);
        if (sums && field.name != std::string(recomputed)) {
            EXPECT_EQ(value(doubled), 2 * value(totals));
        }
    }
}

} // namespace

TEST(StatsRecords, field_lists_walk_every_field_into_saves_sums_and_columns) {
    VERSIONS_GUARD versions;
    check_field_list(batting_fields(), 34);
    check_field_list(pitching_fields(), 65);
    check_field_list(fielding_fields(), 18);
    check_line_fields(batting_fields(), true);
    check_line_fields(pitching_fields(), true);
    check_line_fields(fielding_fields(), false);
    check_totals_fields(batting_fields(), {"war", "wrc", "wraa", "batting_runs", "stolen_base_runs"}, "");
    check_totals_fields(pitching_fields(), {"war"}, "tb"); // total bases follow the hits against
    check_totals_fields(fielding_fields(), {"zr"}, "");
}
