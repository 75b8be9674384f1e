#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "player_fixture_bytes.h"
#include "random.h"
#include "team_test_support.h"
#include "test_support.h"

// Stored records of older layouts, kept as files so that a change of reader or builder that
// would stop old games from loading shows here. The player files are the hand-built layouts of
// player_fixture_bytes.h; the team files come from the versioned team stream walker. Setting
// ZB_WRITE_RECORD_FIXTURES rewrites the files from the builders (after a deliberate layout
// change only).

using namespace player_fixtures;

namespace {

std::string fixture_path(const char* kind, int32_t version) {
    char name[64];
    std::snprintf(name, sizeof name, "tests/fixtures/records/%s_v%02d.bin", kind, int(version));
    return zb_test::source_path(name);
}

// The stored fixture; when rewriting, the built bytes are stored first.
std::string stored_fixture(const char* kind, int32_t version, const std::string& built) {
    const std::string path = fixture_path(kind, version);
    if (std::getenv("ZB_WRITE_RECORD_FIXTURES")) zb_test::write_file_bytes(path, built);
    return zb_test::read_file_bytes(path);
}

// One version gate of the player record: what a reader of an older layout gives the field, and
// what the fixture stores from the first version that has it.
struct PLAYER_GATE {
    const char* field;
    int32_t first_version;
    std::function<bool(const PLAYER&)> absent;
    std::function<bool(const PLAYER&)> present;
};

const PLAYER_GATE player_gates[] = {
    {"split ratios", 5, [](const PLAYER& p) { return p.split_ratio_contact != 1.25; },
     [](const PLAYER& p) { return p.split_ratio_control == 1.25; }},
    {"stored pitches", 8, [](const PLAYER& p) { return p.pitching_ratings_pitches[0] == 0; },
     [](const PLAYER& p) { return p.pitching_ratings_pitches[0] == 30; }},
    {"true cutter", 11, [](const PLAYER& p) { return p.true_pitching_ratings_pitches[PITCH_CUTTER] == 0; },
     [](const PLAYER& p) { return p.true_pitching_ratings_pitches[PITCH_CUTTER] == 81; }},
    {"random_seed_3", 10, [](const PLAYER& p) { return p.random_seed_3 == 0; },
     [](const PLAYER& p) { return p.random_seed_3 == 56; }},
    {"injury_diagnosis", 19, [](const PLAYER& p) { return p.injury_diagnosis.is_empty(); },
     [](const PLAYER& p) { return std::string(p.injury_diagnosis.c_str()) == "sore"; }},
    {"bbref_id", 30, [](const PLAYER& p) { return p.bbref_id.is_empty(); },
     [](const PLAYER& p) { return std::string(p.bbref_id.c_str()) == "bbref"; }},
    {"triples_ratio", 37, [](const PLAYER& p) { return p.triples_ratio == 0.0; },
     [](const PLAYER& p) { return p.triples_ratio == 0.2; }},
    {"random_seeds", 48, [](const PLAYER& p) { return p.random_seeds[0] != 1000 && p.random_seeds[0] >= 0; },
     [](const PLAYER& p) { return p.random_seeds[9] == 1009; }},
    {"bbref_minor_id", 52, [](const PLAYER& p) { return p.bbref_minor_id.is_empty(); },
     [](const PLAYER& p) { return std::string(p.bbref_minor_id.c_str()) == "minor"; }},
    {"salary_history", 54, [](const PLAYER& p) { return p.salary_history.get_length() == 0; },
     [](const PLAYER& p) { return p.salary_history.get_length() == 1; }},
    {"team_role", 57, [](const PLAYER& p) { return p.team_role == 0; },
     [](const PLAYER& p) { return p.team_role == 3; }},
    {"strategies", 58,
     [](const PLAYER& p) {
         // The old values become one strategy of the player's organisation; the first two
         // layouts end before the strategies and keep none.
         if (p.strategies.get_length() == 0) return player_data_version < 3;
         const auto* s = p.strategies.get_as<PLAYER_STRATEGY>(0);
         return p.strategies.get_length() == 1 && s->override_team == 1 && s->stealing == 2 &&
                s->organization_id == p.organization_id;
     },
     [](const PLAYER& p) {
         return p.strategies.get_length() == 1 &&
                p.strategies.get_as<PLAYER_STRATEGY>(0)->organization_id == 30;
     }},
    {"injury_dl_playoff_round", 59, [](const PLAYER& p) { return p.injury_dl_playoff_round == 0; },
     [](const PLAYER& p) { return p.injury_dl_playoff_round == 2; }},
};

} // namespace

TEST(RecordFixtures, every_stored_player_layout_reads_with_the_defaults_of_its_version) {
    VERSION_GUARD guard;
    for (int32_t version = 1; version <= CURRENT_PLAYER_VERSION; ++version) {
        FIXTURE_OPTIONS options;
        options.version = version;
        const std::string bytes = stored_fixture("player", version, player_fixture(options));
        ASSERT_FALSE(bytes.empty()) << "missing fixture of version " << version;
        // The files and the hand-built layouts must not drift apart.
        EXPECT_EQ(bytes, player_fixture(options)) << version;
        player_data_version = version;
        PLAYER player;
        int32_t left = -1;
        ASSERT_TRUE(read_bytes(player, bytes, &left)) << version;
        EXPECT_EQ(left, 0) << version;
        for (const PLAYER_GATE& gate : player_gates) {
            const bool has_it = version >= gate.first_version;
            EXPECT_TRUE(has_it ? gate.present(player) : gate.absent(player))
                << gate.field << " at version " << version;
        }
        // Written in the newest layout, the record reads and writes back byte for byte. Layouts 3
        // to 8 load without the overall ratings being derived; the newest layout derives them on
        // reading, so the comparison starts from the first newest-layout read.
        player_data_version = CURRENT_PLAYER_VERSION;
        PLAYER again;
        ASSERT_TRUE(read_bytes(again, written(player), &left)) << version;
        EXPECT_EQ(left, 0);
        const std::string newest = written(again);
        PLAYER third;
        ASSERT_TRUE(read_bytes(third, newest, &left)) << version;
        EXPECT_EQ(written(third), newest) << version;
    }
}

TEST(RecordFixtures, stored_team_layouts_read_with_the_defaults_of_their_version) {
    team_test::TEAM_GUARD guard;
    TEAM source("Springfield", "SPR", "Isotopes");
    team_test::fill_team(source);
    source.jersey_main_color = 0xFF112233u;
    source.jersey_away_color = 0xFF445566u;
    source.jersey_styles[0] = 4;
    source.jersey_styles[1] = 2;
    source.cap_styles[0] = source.cap_styles[1] = 3;
    source.seed_a = 5;
    const int32_t versions[] = {
        1, 3, 9, 17, 25, 26, 27, 28, 29, 31, 32, 35, 40, 44, 47, 49, CURRENT_TEAM_VERSION};
    for (int32_t version : versions) {
        const std::string bytes = stored_fixture("team", version, team_test::stream_of(source, version));
        ASSERT_FALSE(bytes.empty()) << "missing fixture of version " << version;
        team_data_version = version;
        qelm_srand(uint32_t(version));
        TEAM copy;
        int32_t left = -1;
        ASSERT_TRUE(team_test::read_team(copy, bytes, &left)) << version;
        EXPECT_EQ(left, 0) << version;
        EXPECT_STREQ(copy.nickname.c_str(), "Isotopes");
        EXPECT_EQ(copy.jersey_away_color, version < 29 ? 0xFF112233u : 0xFF445566u) << version;
        EXPECT_EQ(copy.jersey_styles[1], version < 28 ? 4 : 2) << version;
        EXPECT_EQ(copy.cap_styles[0], version < 32 ? 1 : 3) << version;
        if (version < 26) {
            EXPECT_NE(copy.seed_a, 5) << version; // drawn afresh
        } else {
            EXPECT_EQ(copy.seed_a, 5) << version;
        }
        team_data_version = CURRENT_TEAM_VERSION;
        if (version == CURRENT_TEAM_VERSION) {
            EXPECT_EQ(team_test::stream_of(copy), bytes);
        }
    }
}
