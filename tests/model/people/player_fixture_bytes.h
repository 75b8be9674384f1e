#pragma once
// Hand-built player records of every stored version, made from the layout tables item by item
// with the reader's gates (apart from the program's writers); shared by the record tests and the
// on-disk fixtures of tests/fixtures/records.
#include <string>

#include "people_test_support.h"

namespace player_fixtures {

using namespace people_test;

// The contract record of the newest contract layout: 83 bytes.
inline void contract_bytes(BYTES& b, int years) {
    b.u8(1).u8(0).u8(0).u8(0).u32(3).u32(17).u32(5);
    for (int i = 0; i < 10; ++i)
        b.u32(i < years ? 1000 * (i + 1) : 0);
    b.u8(years).u8(0).u32(2020).u16(0).u32(0).u16(0).u32(0).u32(0).u32(0).u8(0).u8(0);
    for (int i = 0; i < 2; ++i)
        b.u8(0).u8(0).u8(0).u16(0).u32(0);
    b.u8(0).u32(0).u32(0);
}

inline void person_bytes(BYTES& b, bool retired) {
    b.u32(17).u32(3).u32(0).u32(30).u32(0).u32(5).u32(0).u8(0).u8(retired ? 1 : 0).u8(0);
    b.u32(0)
        .u32(0)
        .u32(0)
        .u32(0)
        .date(1, 2, 1990)
        .u16(30)
        .u32(1)
        .u32(0)
        .u32(0xFFFFFFFF)
        .u32(0xFFFFFFFF)
        .u16(4);
    b.u32(7).u8(1).u8(1).u16(200).u16(185).u8(12).u8(0).u16(0).zeros(14).u8(1).u16(0).u8(0).u16(0).u32(0);
}

struct FIXTURE_OPTIONS {
    int version = CURRENT_PLAYER_VERSION;
    bool retired = false;
    int32_t seed_1 = 12;
    uint8_t initial_contact = 0; // initial potential byte as stored
    int game_lines = 1;
    int strategy_count = 1;
};

// A player record of any stored version, built from the layout tables item by item with the
// gates of the reader; recognisable values mark the fields the tests look at.
inline std::string player_fixture(const FIXTURE_OPTIONS& o) {
    const int v = o.version;
    BYTES b;
    person_bytes(b, o.retired);
    b.text("hist").text("team").u16(0).u32(0).u8(1).u8(4).u16(20).u32(9).zeros(4).u8(0).u8(0).u16(0);
    b.u16(0).u8(0).u16(0).zeros(12).zeros(9).zeros(3).zeros(14).zeros(5).u32(0).zeros(4).u8(0).u16(0);
    contract_bytes(b, 3);
    contract_bytes(b, 1);
    if (!(o.retired && v <= 3)) {
        if (v <
            58) // old strategy block: override, stealing .. pitch count, single-inning, pitch around, 6 bytes
            b.u8(1).u32(2).u32(3).u32(6).u32(4).u32(5).u32(7).u32(8).u32(9).u8(10).u32(11).bytes(6, 12);
        for (int set = 0; set < 8; ++set) // batting sets: contact, gap, power, eye, strikeouts, hp
            b.u8(50 + set).u8(60).u16(70).u8(80).u8(90).u8(3);
        b.zeros(8);
        for (int set = 0; set < 8; ++set) // pitching sets
            b.u8(100 + set).u8(110).u8(120).u8(1).u8(2).u8(3 + set);
        if (v > 7) b.bytes(11, 30).bytes(11, 40).bytes(11, 50).bytes(11, 60);
        if (v > 8) b.bytes(11, 70);
        if (v > 10) b.u8(81).u8(82).u8(83).u8(84).u8(85);
        b.u8(15);
        if (v <= 7) b.bytes(11, 200);
        b.u8(16).u8(17).u8(18).u8(19);
        if (v <= 7) b.bytes(11, 60);
        b.u8(20).u8(21).u8(22).bytes(18, 1).zeros(10).bytes(6, 1);
    }
    b.u8(1).u8(11).u8(0).u8(0).zeros(20).zeros(20).zeros(14).f64(0.5).u8(0).u16(2008).u8(1).u8(2).u8(0).u32(
        0);
    b.u16(0)
        .u8(0)
        .u32(0)
        .u32(0)
        .zeros(5)
        .u32(0)
        .u32(uint32_t(o.seed_1))
        .u32(34)
        .u32(0)
        .zeros(4)
        .u16(0)
        .u16(0);
    if (v <= 7) b.u8(86);
    b.zeros(6).zeros(4).text("retro");
    if (v > 29) b.text("site").text("bbref");
    if (v > 51) b.text("minor");
    b.zeros(8).u8(0).u16(0).bytes(8, 91).zeros(4).u16(0);
    b.u8(0).u8(0).u8(0).u8(o.initial_contact).u8(0).u16(0).u8(0).u8(0).u8(0);
    if (v < 58) b.u8(13);
    b.u8(0).u32(0);
    if (v > 15)
        b.u16(0);
    else
        b.zeros(5);
    b.u8(0);
    if (v > 4)
        for (int i = 0; i < 9; ++i)
            b.f64(1.25);
    if (v > 5) b.u8(0).u16(0);
    b.u8(0).u8(0).u16(0).u16(0);
    if (v > 6) b.u32(0).u32(0).u8(0);
    if (v > 9) b.u32(56);
    if (v > 11) b.u16(0).u16(0);
    if (v > 12) b.u16(0);
    if (v > 13) b.u16(0).u16(0);
    if (v > 14) b.u16(0);
    if (v > 16) {
        b.u16(0);
        for (int i = 0; i < 2; ++i)
            b.u32(0).date(0, 0, 0).u8(0).u8(0).u8(0).u32(0).u8(0);
    }
    if (v > 17) b.zeros(4).u16(0);
    if (v > 18) b.u8(0).text("sore");
    if (v > 19) b.u8(0);
    if (v > 20) b.u8(0);
    if (v > 21) b.u16(0);
    if (v > 22) b.u32(0);
    if (v > 23) b.u8(0);
    if (v > 24) b.u32(0);
    if (v > 25) b.u8(0);
    if (v > 27) b.u8(0);
    if (v >= 29 && v <= 57) b.u8(14);
    if (v > 30) b.u8(0).u8(0).u32(0);
    if (v > 31) b.u16(0).u16(0);
    if (v > 32) b.u8(0);
    if (v > 33) b.u8(0);
    if (v > 34) b.u32(0).u16(0).u8(0).u16(0).date(0, 0, 0);
    if (v > 35) b.u8(0).u16(0);
    if (v > 36) b.f64(0.2);
    if (v > 37) b.u8(0);
    if (v >= 39 && v <= 57) b.u16(0x0115); // low byte 0x15 goes to extra_1
    if (v > 39) b.u32(0);
    if (v > 40) b.u32(0).u32(0);
    if (v > 41) b.u16(0);
    if (v > 42) b.u8(0);
    if (v > 43) b.u32(0);
    if (v > 44) b.u8(0);
    if (v > 45) b.u16(0);
    if (v > 47) {
        b.u32(0);
        for (int i = 0; i < 10; ++i)
            b.u32(1000 + i);
    }
    if (v > 48) b.u8(0);
    if (v >= 50 && v <= 57) b.u16(16).u16(17).u16(18);
    if (v > 50) b.u16(0);
    if (v > 52) b.text("");
    // Lists.
    if (v > 53) b.u32(0).u32(1).u32(3).u32(500).u32(2019); // no achievements; one salary entry
    if (v > 54) b.u32(0);
    if (v > 55) b.u16(2).date(1, 1, 2020);
    b.u32(0); // scouting reports
    if (v > 46) b.u32(0);
    if (v > 26) b.u32(0);
    b.u32(0).u32(0).u32(0).u32(0).u32(0); // events, real careers, career batting
    b.u32(uint32_t(o.game_lines));        // game batting lines
    for (int i = 0; i < o.game_lines; ++i) {
        BASIC_BATTING_STATS line;
        line.year = 2020;
        line.game_id = 100 + i;
        line.league_id = 5;
        b.data += written(line);
    }
    b.u32(0).u32(0).u32(0).u32(0).u32(0);                                    // at-bats .. career fielding
    b.u32(0).u32(0).u32(1).u32(17).u8(255).u8(4).u16(2019).u8(1).f64(0.350); // awards, streaks, one leader
    if (v >= 3) b.u32(0).u32(0).u32(0);
    if (v > 56) b.u16(3);
    if (v > 57) {
        b.u32(uint32_t(o.strategy_count));
        for (int i = 0; i < o.strategy_count; ++i)
            b.u32(30 + i).bytes(25, 1);
    }
    if (v > 58) b.u8(2);
    return b.data;
}

} // namespace player_fixtures
