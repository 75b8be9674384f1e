#pragma once
// Helpers of the person and player tests: the shared byte builder for hand-made stored records,
// a guard that restores the program-wide record versions, and a reset of the game's names and the
// face kit's beards.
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
#include "test_bytes.h"

namespace people_test {

using zb_test::BYTES;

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
