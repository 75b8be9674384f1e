#include <gtest/gtest.h>

#include "people_test_support.h"
#include "player.h"
#include "player_fixture_bytes.h"
#include "random.h"
#include "scouting_report.h"

using namespace people_test;

using namespace player_fixtures;

TEST(PlayerRecord, new_player_has_documented_construction_values) {
    PLAYER player;
    EXPECT_EQ(player.acquired_how, 0xFFFF);
    EXPECT_EQ(player.split_ratio_control, 1.0);
    EXPECT_EQ(player.triples_ratio, 0.0);
    EXPECT_EQ(player.contract.is_major, 1);
    EXPECT_EQ(player.contract_extension().is_major, 1);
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

// The extension and the lists are kept only once they hold something; reading a record must
// still give back a signed extension whole, and a blank stored extension must clear one the
// player held before, never leave it in place.
TEST(PlayerRecord, extension_and_lists_are_made_only_when_they_hold_something) {
    VERSION_GUARD guard;
    PLAYER signed_player;
    signed_player.change_contract_extension().years = 4;
    signed_player.change_contract_extension().salary[3] = 900000;
    signed_player.change_contract_extension().is_major = 0;
    const std::string with_extension = written(signed_player);

    PLAYER read;
    ASSERT_TRUE(read_bytes(read, with_extension));
    EXPECT_EQ(read.contract_extension(), signed_player.contract_extension());

    PLAYER plain;
    const std::string without = written(plain);
    EXPECT_EQ(without.size(), with_extension.size());
    ASSERT_TRUE(read_bytes(read, without));
    EXPECT_EQ(read.contract_extension(), PLAYER_CONTRACT());
    EXPECT_EQ(read.contract_extension().is_major, 1);

    // A list read empty stays unmade; one emptied gives its block back and reads empty.
    EXPECT_FALSE(read.career_batting.is_made());
    EXPECT_FALSE(read.strategies.is_made());
    read.awards.add(new PLAYER_AWARD());
    EXPECT_TRUE(read.awards.is_made());
    EXPECT_EQ(read.awards.view().get_length(), 1);
    read.awards.delete_all<PLAYER_AWARD>();
    EXPECT_FALSE(read.awards.is_made());
    EXPECT_EQ(read.awards.get(0), nullptr);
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

TEST(PlayerRecord, a_blank_player_settles_on_its_first_load) {
    // The blank made for a lost id: every rating 0, below the rating scale. Its first load puts
    // the true batting sets on the scale and fills the initial potential from them; every later
    // write, read and write is the same record.
    VERSION_GUARD guard;
    PLAYER blank;
    blank.id = 4;
    PLAYER loaded;
    ASSERT_TRUE(read_bytes(loaded, written(blank)));
    EXPECT_GE(loaded.true_batting_ratings_talent.contact, 1);
    EXPECT_EQ(loaded.initial_batting_ratings_talent.contact, loaded.true_batting_ratings_talent.contact);
    EXPECT_EQ(loaded.initial_batting_ratings_talent.babip, loaded.true_batting_ratings_talent.babip);
    const std::string first = written(loaded);
    PLAYER again;
    ASSERT_TRUE(read_bytes(again, first));
    EXPECT_EQ(written(again), first);
}

TEST(PlayerRecord, the_load_derives_true_stuff_from_the_pitches) {
    VERSION_GUARD guard;
    PLAYER stored;
    stored.id = 9;
    stored.throws = 1;
    stored.true_pitching_ratings_misc.velocity = 12;
    stored.true_pitching_ratings_pitches[PITCH_FASTBALL] = 120;
    stored.true_pitching_ratings_pitches[PITCH_SLIDER] = 90;
    stored.true_pitching_ratings_pitches_talent[PITCH_FASTBALL] = 150;
    stored.initial_pitching_ratings_pitches_talent[PITCH_FASTBALL] = 140;
    stored.true_pitching_ratings_overall.stuff = 5; // out of step with the pitches
    stored.true_pitching_ratings_vsl.stuff = 5;
    PLAYER loaded;
    ASSERT_TRUE(read_bytes(loaded, written(stored)));
    const PITCHING_RATINGS& overall = loaded.true_pitching_ratings_overall;
    EXPECT_EQ(overall.stuff, loaded.stuff_from_pitches(loaded.true_pitching_ratings_pitches, false));
    EXPECT_NE(overall.stuff, 5);
    EXPECT_EQ(loaded.true_pitching_ratings_talent.stuff,
              loaded.stuff_from_pitches(loaded.true_pitching_ratings_pitches_talent, false));
    EXPECT_EQ(loaded.initial_pitching_ratings_talent.stuff,
              loaded.stuff_from_pitches(loaded.initial_pitching_ratings_pitches_talent, false));
    EXPECT_NE(loaded.true_pitching_ratings_vsl.stuff, 5);
    const std::string first = written(loaded);
    PLAYER again;
    ASSERT_TRUE(read_bytes(again, first));
    EXPECT_EQ(written(again), first);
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

// A negative count of game lines or of strategies is damage, not an empty list.
TEST(PlayerRecord, a_negative_list_count_fails_the_record) {
    VERSION_GUARD guard;
    for (bool strategies : {false, true}) {
        FIXTURE_OPTIONS options;
        (strategies ? options.strategy_count : options.game_lines) = -1;
        PLAYER player;
        EXPECT_FALSE(read_bytes(player, player_fixture(options)))
            << (strategies ? "strategies" : "game lines");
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
