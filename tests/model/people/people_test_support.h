#pragma once
// Helpers of the person and player tests: the shared byte builder for hand-made stored records,
// a guard that restores the program-wide record versions, and a reset of the game's names and the
// face kit's beards.
#include <cstdint>
#include <cstring>
#include <string>

#include "data_device.h"
#include "database.h"
#include "league.h"
#include "names_database.h"
#include "number_text.h"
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

// Makes the player a hitter of true batting ratings 120 in the league whose value grades at
// `tier` (0..7, near the middle of the tier) against the league's average at his position: with
// fewer than six listed values a grade is taken against the average alone, in bands of it.
// Returns his value.
inline int32_t grade_hitter_at_tier(PLAYER& player, LEAGUE& league, int32_t tier) {
    static const double band_middle[8] = {0.35, 0.75, 0.85, 0.93, 1.015, 1.135, 1.26, 1.36};
    for (BATTING_RATINGS* set : {&player.true_batting_ratings_overall, &player.true_batting_ratings_vsl,
                                 &player.true_batting_ratings_vsr, &player.true_batting_ratings_talent}) {
        set->contact = set->gap = set->eye = set->strikeouts = set->babip = 120;
        set->power = 120;
    }
    if (player.league_id == 0) player.league_id = league.league_id;
    player.set_displayed_ratings_from_true();
    VALUE_BLOCK block;
    player.compute_ratings_summary(nullptr, &block, false, false);
    const int32_t group = player.position == 10 ? 3 : player.position;
    league.group_avg_overall[group] = uint16_t(round_to_int(block.overall_value / band_middle[tier]));
    return block.overall_value;
}

// The tier whose middle gives an ability level 1..7 (levels 6 and 7 skip tier 6).
inline int32_t tier_of_level(int32_t level) {
    static const int32_t tiers[8] = {0, 0, 1, 2, 3, 4, 5, 7};
    return tiers[level < 1 ? 1 : (level > 7 ? 7 : level)];
}

} // namespace people_test
