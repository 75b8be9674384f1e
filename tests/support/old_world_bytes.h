#pragma once
// A "world.dat" record of any stored version built byte by byte, apart from the world's own
// reader and writer: every field the version holds (settings at their defaults, empty texts,
// empty lists) with the nested lists given as their stored bytes, count included.
#include <cstdint>
#include <string>

#include "test_bytes.h"

namespace zb_test {

struct OLD_WORLD_PARTS {
    int day = 1, month = 3, year = 2010; // the game date
    std::string leagues = le32(0);
    std::string games = le32(0);
    std::string events = le32(0);
    std::string associations = le32(0);
    int32_t ongoing_stories = 0; // a count other than 0 is followed by no story bytes
    std::string password_key;    // as stored: plain, scrambled or base64 by the version
    std::string password;
};

// Versions #2 to #39 of the table as this program writes them.
inline constexpr int32_t current_record_versions[38] = {2, 10, 2,   14, 32, 5, 2, 7, 5, 8, 59, 7, 50,
                                                        4, 2,  106, 8,  6,  2, 2, 3, 6, 5, 2,  2, 2,
                                                        5, 9,  11,  6,  2,  2, 2, 3, 3, 2, 4,  7};

inline std::string old_world_record(int32_t v, const OLD_WORLD_PARTS& parts = {}) {
    BYTES b;
    auto texts = [&](int n) {
        for (int i = 0; i < n; ++i)
            b.text("");
    };
    b.date(parts.day, parts.month, parts.year).u32(2010).u32(uint32_t(v));
    if (v >= 5) {
        for (int32_t version : current_record_versions)
            b.u32(uint32_t(version));
        b.zeros(12 * 4);
    }
    b.text(parts.password_key.c_str()).text(parts.password.c_str());
    if (v >= 65) texts(5);
    b.u8(1).u8(1);
    for (int i = 0; i < 5; ++i)
        b.f64(1.0);
    if (v <= 25) b.u8(0);
    b.u8(1).u32(0).u32(0).u32(0).u32(0);
    if (v <= 17) texts(3), b.u32(0).u32(0);
    b.u8(0);
    if (v <= 17) texts(1);
    b.u8(0);
    if (v >= 36) b.u8(0), texts(1);
    if (v >= 38) texts(1);
    if (v >= 39) b.u32(0);
    if (v >= 40 && v <= 42) b.u32(0);
    if (v >= 41) texts(2);
    b.u32(2).u8(4).u8(4).u8(2).u8(4).u8(4).u8(1).u8(0);
    if (v <= 17) texts(1);
    b.u8(1).u8(0).u32(0).u8(1).u8(0);
    b.u8(50).u8(15).u8(5).u8(30);
    b.u16(50).u16(250).u16(10).u16(25);
    b.u8(1).u8(1).u8(1).u8(1).u8(1);
    b.u8(2).u8(0).u8(1).u8(1);
    b.zeros(7);
    if (v <= 4) b.zeros(9);
    b.u8(4).u8(0);
    if (v <= 17) texts(1);
    b.u8(0).u8(0).u8(0).u8(1).u8(0);
    if (v >= 61) b.u8(1);
    if (v >= 8) b.u32(0);
    if (v >= 24) b.zeros(8);
    b.u8(0).u8(0).u8(100).u8(0);
    if (v >= 6) {
        for (int step = 0; step < 9; ++step)
            b.u8(1);
        b.u32(3).u32(3).u32(0);
    }
    if (v >= 7) b.u8(1).u8(1);
    if (v >= 9) b.u8(3);
    if (v >= 10) b.u16(0);
    if (v <= 4) b.zeros(13);
    b.u16(30).u32(0);
    if (v >= 35) {
        b.u32(2).u32(0); // ethnicities
        for (uint32_t version : {2u, 7u, 2u, 3u, 3u})
            b.u32(version).u32(0);
    } else {
        b.u32(0); // nations
    }
    b.data += parts.leagues;
    b.data += parts.games;
    b.data += parts.events;
    if (v >= 16) b.zeros(7);
    if (v >= 17) b.u8(1);
    if (v >= 18 && v <= 24) {
        for (int group = 0; group < (v >= 21 ? 2 : 1); ++group)
            texts(6), b.u32(0).u32(0).u8(0).u8(0);
        texts(1);
    }
    if (v >= 19) b.u32(0);
    if (v >= 20) b.u8(0);
    if (v >= 26) b.u8(0).u8(0);
    if (v >= 28) b.u8(0);
    if (v >= 35) b.u32(2);
    if (v >= 29) b.u32(0);
    if (v >= 30) b.u8(0);
    if (v >= 36) texts(1);
    if (v >= 31) texts(v <= 36 ? 3 : 2);
    if (v >= 45) b.u8(0);
    if (v >= 42) b.u16(0).u16(0), texts(2), b.u16(0).u16(0);
    if (v >= 46) b.u8(0);
    if (v >= 32) {
        if (v >= 49) b.u32(0);
        b.u32(6).u32(uint32_t(parts.ongoing_stories));
    }
    if (v >= 33) b.u32(0);
    if (v >= 45) texts(1);
    if (v >= 47) b.u8(1);
    if (v >= 52) b.data += parts.associations;
    if (v >= 58) b.u32(0);
    if (v >= 62) b.u8(0);
    if (v >= 63) b.u8(0).u32(60).u8(1).u8(0);
    if (v >= 64) texts(1);
    if (v >= 67) b.u32(0).u32(1).u8(0);
    if (v >= 68) b.date(1, 1, 1);
    if (v >= 71) b.u8(0);
    if (v >= 72) b.u8(0);
    if (v >= 73) b.u8(1);
    if (v >= 74) b.u32(0);
    if (v >= 75) b.u32(0);
    if (v >= 80) b.u8(1);
    if (v >= 81) b.u8(0);
    return b.data;
}

} // namespace zb_test
