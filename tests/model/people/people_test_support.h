#pragma once
// Helpers of the person and player tests: a byte builder for hand-made stored records (kept
// apart from the writers under test), a guard that restores the program-wide record versions,
// and a reset of the game's names and the face kit's beards.
#include <cstdint>
#include <cstring>
#include <string>

#include "data_device.h"
#include "database.h"
#include "names_database.h"
#include "person.h"
#include "player.h"
#include "player_contract.h"
#include "player_records.h"
#include "standin_face_kit.h"
#include "stats_versions.h"

namespace people_test {

struct BYTES {
    std::string data;
    BYTES& u8(uint32_t v) {
        data.push_back(char(v & 0xFF));
        return *this;
    }
    BYTES& u16(uint32_t v) { return u8(v).u8(v >> 8); }
    BYTES& u32(uint32_t v) { return u16(v).u16(v >> 16); }
    BYTES& f32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return u32(bits);
    }
    BYTES& f64(double v) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        u32(uint32_t(bits));
        return u32(uint32_t(bits >> 32));
    }
    BYTES& text(const char* t) {
        u32(uint32_t(std::strlen(t)));
        data.append(t);
        return *this;
    }
    BYTES& date(int day, int month, int year) { return u8(day).u8(month).u16(year).u8(0).u8(0).u8(0); }
    BYTES& zeros(int n) {
        data.append(size_t(n), '\0');
        return *this;
    }
    BYTES& bytes(int n, int first) {
        for (int i = 0; i < n; ++i)
            u8(first + i);
        return *this;
    }
};

inline std::string written(DATA_DEVICE_CLIENT& record) {
    MEMORY_DEVICE device;
    if (!record.put_to_data_device(device)) return "<write failed>";
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

inline bool read_bytes(DATA_DEVICE_CLIENT& record, const std::string& bytes, int32_t* left = nullptr) {
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    bool ok = record.get_from_data_device(device);
    if (left) *left = int32_t(device.remaining());
    return ok;
}

// Restores every record version the readers consult, and the game's names, after a test.
struct VERSION_GUARD {
    VERSION_GUARD() { stats_data_versions.set_current(); }
    ~VERSION_GUARD() {
        person_data_version = CURRENT_PERSON_VERSION;
        player_data_version = CURRENT_PLAYER_VERSION;
        face_data_version = CURRENT_FACE_VERSION;
        contract_data_version = CURRENT_CONTRACT_VERSION;
        award_data_version = CURRENT_AWARD_VERSION;
        game_names_database().clear_names();
        beard_style_list().clear();
    }
};

} // namespace people_test
