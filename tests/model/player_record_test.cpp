#include <gtest/gtest.h>

#include "people_test_support.h"
#include "player.h"
#include "random.h"
#include "standin_scouting.h"

using namespace people_test;

namespace {

// The contract record of the newest contract layout: 83 bytes.
void contract_bytes(BYTES& b, int years) {
    b.u8(1).u8(0).u8(0).u8(0).u32(3).u32(17).u32(5);
    for (int i = 0; i < 10; ++i)
        b.u32(i < years ? 1000 * (i + 1) : 0);
    b.u8(years).u8(0).u32(2020).u16(0).u32(0).u16(0).u32(0).u32(0).u32(0).u8(0).u8(0);
    for (int i = 0; i < 2; ++i)
        b.u8(0).u8(0).u8(0).u16(0).u32(0);
    b.u8(0).u32(0).u32(0);
}

void person_bytes(BYTES& b, bool retired) {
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
std::string player_fixture(const FIXTURE_OPTIONS& o) {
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

} // namespace

TEST(PlayerRecord, new_player_has_documented_construction_values) {
    PLAYER player;
    EXPECT_EQ(player.acquired_how, 0xFFFF);
    EXPECT_EQ(player.split_ratio_control, 1.0);
    EXPECT_EQ(player.triples_ratio, 0.0);
    EXPECT_EQ(player.contract.is_major, 1);
    EXPECT_EQ(player.contract_extension.is_major, 1);
    EXPECT_EQ(player.career_batting.get_length(), 0);
    EXPECT_EQ(player.person_type, PERSON_TYPE_PLAYER);
    EXPECT_EQ(player.updated, 1);
}

TEST(PlayerRecord, newest_fixture_reads_whole_and_writes_back_identically) {
    VERSION_GUARD guard;
    std::string stored = player_fixture({});
    PLAYER player;
    int32_t left = -1;
    ASSERT_TRUE(read_bytes(player, stored, &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(player.historical_id, "hist");
    EXPECT_EQ(player.injury_left, 20);
    EXPECT_EQ(player.contract.years, 3);
    EXPECT_EQ(player.contract.player_id, 17);
    EXPECT_EQ(player.pitching_ratings_talent.wild_pitch, 6);
    EXPECT_EQ(player.true_pitching_ratings_talent.wild_pitch, 10);
    EXPECT_EQ(player.pitching_ratings_pitches[PITCH_SLIDER], 31);
    EXPECT_EQ(player.pitching_ratings_pitches[PITCH_CIRCLECHANGE], 39);
    EXPECT_EQ(player.true_pitching_ratings_pitches[PITCH_CUTTER], 81);
    EXPECT_EQ(player.batting_ratings_talent.babip, 94);
    EXPECT_EQ(player.random_seed_1, 12);
    EXPECT_EQ(player.random_seeds[9], 1009);
    EXPECT_EQ(player.salary_history.get_length(), 1);
    EXPECT_EQ(player.game_batting.get_length(), 1);
    EXPECT_EQ(player.leaders.get_length(), 1);
    EXPECT_EQ(player.team_role, 3);
    ASSERT_EQ(player.strategies.get_length(), 1);
    EXPECT_EQ(player.strategies.get_as<PLAYER_STRATEGY>(0)->organization_id, 30);
    EXPECT_EQ(player.strategies.get_as<PLAYER_STRATEGY>(0)->role, 25);
    EXPECT_EQ(player.injury_dl_playoff_round, 2);

    // The batting sets are normalised on reading, so the first write fixes them; from then on
    // write, read and write agree byte for byte.
    std::string first = written(player);
    PLAYER again;
    ASSERT_TRUE(read_bytes(again, first));
    std::string second = written(again);
    EXPECT_EQ(first.size(), stored.size());
    EXPECT_EQ(second, first);
}

TEST(PlayerRecord, every_stored_version_reads_to_its_end) {
    VERSION_GUARD guard;
    for (int version = 1; version <= CURRENT_PLAYER_VERSION; ++version) {
        for (bool retired : {false, true}) {
            player_data_version = version;
            FIXTURE_OPTIONS options;
            options.version = version;
            options.retired = retired;
            std::string stored = player_fixture(options);
            PLAYER player;
            int32_t left = -1;
            ASSERT_TRUE(read_bytes(player, stored, &left)) << version << (retired ? " retired" : "");
            EXPECT_EQ(left, 0) << version << (retired ? " retired" : "");
            EXPECT_EQ(player.leaders.get_length(), 1) << version;
            EXPECT_EQ(player.game_batting.get_length(), retired ? 0 : 1) << version;
            if (retired) {
                EXPECT_EQ(player.injury_is_injured, 0);
                EXPECT_EQ(player.injury_left, 0);
            }
            // Every version writes back in the newest layout, which reads to its end again.
            player_data_version = CURRENT_PLAYER_VERSION;
            std::string newest = written(player);
            PLAYER again;
            ASSERT_TRUE(read_bytes(again, newest, &left)) << version;
            EXPECT_EQ(left, 0) << version;
        }
    }
}

TEST(PlayerRecord, old_strategy_values_become_one_strategy_of_the_organisation) {
    VERSION_GUARD guard;
    player_data_version = 57;
    FIXTURE_OPTIONS options;
    options.version = 57;
    PLAYER player;
    ASSERT_TRUE(read_bytes(player, player_fixture(options)));
    ASSERT_EQ(player.strategies.get_length(), 1);
    const PLAYER_STRATEGY& s = *player.strategies.get_as<PLAYER_STRATEGY>(0);
    EXPECT_EQ(s.organization_id, 30);
    EXPECT_EQ(s.override_team, 1);
    EXPECT_EQ(s.stealing, 2);
    EXPECT_EQ(s.running, 3);
    EXPECT_EQ(s.hit_run, 6);
    EXPECT_EQ(s.bunt_for_hit, 4);
    EXPECT_EQ(s.pitch_around, 11);
    EXPECT_EQ(s.never_defensive_sub_for, 17);
    EXPECT_EQ(s.extra_1, 0x15);
    EXPECT_EQ(s.extra_2, 13);
    EXPECT_EQ(s.extra_3, 14);
    EXPECT_EQ(s.extra_6, 18);
    EXPECT_EQ(s.position, 1);
    EXPECT_EQ(s.role, 11);

    player_data_version = 58;
    options.version = 58;
    options.strategy_count = 0;
    PLAYER none;
    ASSERT_TRUE(read_bytes(none, player_fixture(options)));
    EXPECT_EQ(none.strategies.get_length(), 0);
}

TEST(PlayerRecord, unset_seeds_and_initial_potentials_are_filled_on_reading) {
    VERSION_GUARD guard;
    qelm_srand(7);
    FIXTURE_OPTIONS options;
    options.seed_1 = -1;
    options.initial_contact = 0;
    PLAYER player;
    ASSERT_TRUE(read_bytes(player, player_fixture(options)));
    EXPECT_GE(player.random_seed_1, 1);
    EXPECT_LE(player.random_seed_1, 10000000);
    // The stored true potential (57), taken before the reader normalises the true sets.
    EXPECT_EQ(player.initial_batting_ratings_talent.contact, 57);
    options.initial_contact = 33;
    PLAYER kept;
    ASSERT_TRUE(read_bytes(kept, player_fixture(options)));
    EXPECT_EQ(kept.initial_batting_ratings_talent.contact, 33);

    player_data_version = 47;
    options.version = 47;
    PLAYER old;
    ASSERT_TRUE(read_bytes(old, player_fixture(options)));
    for (int32_t seed : old.random_seeds) {
        EXPECT_GE(seed, 1);
        EXPECT_LE(seed, 10000000);
    }
}

TEST(PlayerRecord, early_layouts_take_cutter_and_split_ratios_their_own_way) {
    VERSION_GUARD guard;
    player_data_version = 7;
    FIXTURE_OPTIONS options;
    options.version = 7;
    PLAYER seven;
    ASSERT_TRUE(read_bytes(seven, player_fixture(options)));
    EXPECT_EQ(seven.true_pitching_ratings_pitches_talent[PITCH_FASTBALL], 60);
    EXPECT_EQ(seven.true_pitching_ratings_pitches_talent[PITCH_CUTTER], 86);
    EXPECT_EQ(seven.pitching_ratings_pitches[PITCH_FASTBALL], 0);

    player_data_version = 5;
    options.version = 5;
    PLAYER five;
    ASSERT_TRUE(read_bytes(five, player_fixture(options)));
    EXPECT_EQ(five.split_ratio_contact, 1.25);

    // Without stored ratios they come from the true splits: vsR 51 over vsL 52.
    player_data_version = 4;
    options.version = 4;
    PLAYER four;
    ASSERT_TRUE(read_bytes(four, player_fixture(options)));
    EXPECT_NEAR(four.split_ratio_contact, 55.0 / 56.0, 0.05);
    EXPECT_NE(four.split_ratio_contact, 1.25);
}

TEST(PlayerRecord, cut_records_fail_at_every_length) {
    VERSION_GUARD guard;
    std::string stored = player_fixture({});
    for (size_t cut = 0; cut < stored.size(); cut += 7) {
        PLAYER player;
        EXPECT_FALSE(read_bytes(player, stored.substr(0, cut))) << cut;
    }
}

TEST(PlayerTeamFile, section_round_trips_and_keeps_contract_years_for_zero) {
    VERSION_GUARD guard;
    PLAYER player;
    player.team_id = 4;
    player.organization_id = 1;
    player.uniform_number = 22;
    player.roster_uniform_number = 23;
    player.contract.years = 4;
    player.draft_signing_offer.pending = 1;
    player.draft_signing_offer_2.salary = 9000;
    player.get_strategy(0)->stealing = 3;
    player.injury_dl_playoff_round = 2;
    std::string section;
    {
        MEMORY_DEVICE device;
        ASSERT_TRUE(player.put_to_team_file(device));
        section.assign(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
    }
    PLAYER copy;
    copy.get_strategy(0)->stealing = 9; // replaced by the section's strategies
    MEMORY_DEVICE in(section.data(), int32_t(section.size()));
    ASSERT_TRUE(copy.get_from_team_file(in));
    EXPECT_EQ(in.remaining(), 0);
    EXPECT_EQ(copy.uniform_number, 22);
    EXPECT_EQ(copy.roster_uniform_number, 23);
    EXPECT_EQ(copy.contract.years, 4);
    EXPECT_EQ(copy.draft_signing_offer.pending, 1);
    EXPECT_EQ(copy.draft_signing_offer_2.salary, 9000);
    ASSERT_EQ(copy.strategies.get_length(), 1);
    EXPECT_EQ(copy.strategies.get_as<PLAYER_STRATEGY>(0)->stealing, 3);

    player.contract.years = 0;
    MEMORY_DEVICE zero_years;
    ASSERT_TRUE(player.put_to_team_file(zero_years));
    zero_years.seek(0, false);
    PLAYER keeps;
    keeps.contract.years = 6;
    ASSERT_TRUE(keeps.get_from_team_file(zero_years));
    EXPECT_EQ(keeps.contract.years, 6);
}
