// Scouting reports: where the store puts a report (organisation list or a scout's set), how it
// finds and removes them, scouting.dat, and the stored forms of the report records of every
// version.
#include <gtest/gtest.h>

#include "data_file.h"
#include "game_fixture.h"
#include "people_test_support.h"
#include "record_file.h"
#include "store_test_support.h"
#include "test_bytes.h"

using namespace store_test;
using zb_test::BYTES;

namespace {

class DatabaseScouting : public ::testing::Test {
protected:
    VERSION_GUARD versions;
    game_fixture::SCRIPTED_BOXES boxes;
};

// A stored report of a version, by hand: every field a distinct value where the version has it.
// Returns the bytes; `template_cut` ends the record after the running ratings.
std::string report_bytes(int32_t version, bool template_cut = false) {
    BYTES b;
    if (version < 5) b.u32(999); // read and discarded
    b.u32(17).u32(uint32_t(-1)).u8(1).u32(5).date(3, 4, 2014).u8(0).u32(8).u32(6).u32(55).u32(44).u32(70);
    for (int group = 0; group < 4; ++group)
        b.u8(40 + group).u8(41).u16(300 + group).u8(42).u8(43).u8(44); // contact gap power eye k hp
    b.u8(1).u8(2).u8(3).u8(4);                                         // bunt .. groundball_pct
    for (int group = 0; group < 3; ++group)
        b.u8(50 + group).u8(51).u8(52).u8(53).u8(54).u8(55);
    b.u8(60).u8(61).u8(62).u8(63).u8(64); // talent without wild pitch
    b.u32(88);                            // stamina
    b.bytes(12, 100);                     // fielding and running
    if (template_cut) return b.data;
    b.u32(uint32_t(-15)).u32(0);
    if (version >= 3) b.bytes(9, 20).u8(30).u8(31).bytes(9, 120).u8(130).u8(131);
    if (version >= 4) b.u8(29).u8(129).u32(93);
    if (version >= 6) b.u32(61);
    return b.data;
}

} // namespace

TEST_F(DatabaseScouting, an_affiliate_scouts_report_belongs_to_the_organisation) {
    auto db = make_game("scouting_org.lg");
    ASSERT_TRUE(db);
    TEAM* parent = add_team(*db);
    TEAM* affiliate = add_team(*db, parent->team_id);
    COACH* affiliate_scout = add_coach(*db, affiliate->team_id);
    COACH* parent_scout = add_coach(*db, parent->team_id);

    ASSERT_TRUE(db->add_scouting_report(report(9, affiliate_scout->id)));
    ASSERT_EQ(parent->scouting_reports.size(), 1u);
    EXPECT_TRUE(affiliate->scouting_reports.empty());
    SCOUTING_REPORT* found = db->find_scouting_report(9, parent_scout->id);
    ASSERT_NE(found, nullptr) << "any scout of the organisation finds it";
    EXPECT_EQ(found->scout_id, affiliate_scout->id);

    // A stale report's place is taken by the next one.
    found->deleted = 1;
    EXPECT_EQ(db->find_scouting_report(9, parent_scout->id), nullptr);
    ASSERT_TRUE(db->add_scouting_report(report(10, parent_scout->id)));
    EXPECT_EQ(parent->scouting_reports.size(), 1u);
    EXPECT_EQ(parent->scouting_reports[0]->player_id, 10);

    // A parent id that names no team: the report stays with the caller.
    TEAM* orphan = add_team(*db, 77);
    COACH* orphan_scout = add_coach(*db, orphan->team_id);
    std::unique_ptr<SCOUTING_REPORT> unplaced(report(9, orphan_scout->id));
    EXPECT_FALSE(db->add_scouting_report(unplaced.get()));
    EXPECT_EQ(db->find_scouting_report(9, orphan_scout->id), nullptr);
    EXPECT_EQ(db->scouting_sets.get_length(), 0);
}

TEST_F(DatabaseScouting, the_league_service_report_is_the_newest_fresh_one) {
    auto db = make_game("scouting_league.lg");
    ASSERT_TRUE(db);
    SCOUTING_REPORT* older = report(4, -1);
    older->overall_rating = 40;
    SCOUTING_REPORT* newer = report(4, -1, 1);
    ASSERT_TRUE(db->add_scouting_report(older));
    ASSERT_TRUE(db->add_scouting_report(report(5, -1)));
    auto* set = db->scouting_sets.get_as<SCOUTING_SET>(0);
    set->reports.add(newer); // stale, last in the set
    EXPECT_EQ(db->find_scouting_report(4, -1), older);
    newer->deleted = 0;
    EXPECT_EQ(db->find_scouting_report(4, -1), newer);
    EXPECT_EQ(db->find_scouting_report(4, 15), nullptr) << "a scout without a team is not searched";
}

TEST_F(DatabaseScouting, a_scout_without_a_team_reuses_the_first_free_set) {
    auto db = make_game("scouting_free.lg");
    ASSERT_TRUE(db);
    for (int32_t author : {3, 4, 5}) {
        auto* set = new SCOUTING_SET(author);
        set->reports.add(report(1, author));
        db->scouting_sets.add(set);
    }
    auto* second = db->scouting_sets.get_as<SCOUTING_SET>(1);
    second->vacant = 1;
    while (db->coaches.get_length() < 15)
        add_coach(*db, 0);
    SCOUTING_REPORT* fresh = report(8, 15);
    ASSERT_TRUE(db->add_scouting_report(fresh));
    EXPECT_EQ(db->scouting_sets.get_length(), 3);
    EXPECT_EQ(second->author_id, 15);
    EXPECT_FALSE(second->vacant);
    ASSERT_EQ(second->reports.get_length(), 1);
    EXPECT_EQ(second->reports.get(0), fresh);
    ASSERT_TRUE(db->add_scouting_report(report(9, 16)));
    EXPECT_EQ(db->scouting_sets.get_length(), 4) << "no free set left: a new one";
}

TEST_F(DatabaseScouting, deleting_a_players_reports_reaches_every_team_and_set) {
    auto db = make_game("scouting_delete.lg");
    ASSERT_TRUE(db);
    TEAM* team = add_team(*db);
    TEAM* allstars = add_team(*db);
    allstars->allstar_team = 1;
    team->scouting_reports.emplace_back(report(6, 1));
    team->scouting_reports.emplace_back(report(6, 2));
    team->scouting_reports.emplace_back(report(7, 1));
    allstars->scouting_reports.emplace_back(report(6, 1));
    ASSERT_TRUE(db->add_scouting_report(report(6, -1)));
    ASSERT_TRUE(db->add_scouting_report(report(7, -1)));
    auto* free_set = new SCOUTING_SET(20);
    free_set->vacant = 1;
    free_set->reports.add(report(6, 20));
    db->scouting_sets.add(free_set);

    db->delete_scouting_reports_on_player(6);
    ASSERT_EQ(team->scouting_reports.size(), 1u);
    EXPECT_EQ(team->scouting_reports[0]->player_id, 7);
    EXPECT_EQ(allstars->scouting_reports.size(), 1u) << "all-star teams are left alone";
    EXPECT_EQ(free_set->reports.get_length(), 0);
    EXPECT_EQ(db->scouting_sets.get_as<SCOUTING_SET>(0)->reports.get_length(), 1);
}

TEST_F(DatabaseScouting, the_file_holds_the_sets_in_use_and_loading_drops_empty_ones) {
    auto db = make_game("scouting_file.lg");
    ASSERT_TRUE(db);
    for (int32_t author : {-1, 2, 3, 4, 5}) {
        auto* set = new SCOUTING_SET(author);
        set->reports.add(report(author + 10, author));
        set->vacant = author == 2 || author == 4;
        db->scouting_sets.add(set);
    }
    // A set whose every report is stale is written without reports and dropped on loading.
    db->scouting_sets.get_as<SCOUTING_SET>(4)->reports.get_as<SCOUTING_REPORT>(0)->deleted = 1;
    ASSERT_TRUE(db->save_scouting_sets());
    const std::string bytes = file_bytes(*db->game_folder, "scouting.dat");
    MEMORY_DEVICE device(bytes.data() + 1, int32_t(bytes.size() - 1));
    int32_t version = 0, count = 0;
    ASSERT_TRUE(read_dat_file_header(&device, "scouting.dat", &version, &count, nullptr));
    EXPECT_EQ(version, 7);
    EXPECT_EQ(count, 3);
    for (int32_t i = 0; i < 3; ++i) {
        SCOUTING_SET set;
        ASSERT_TRUE(set.get_from_data_device(device));
    }
    EXPECT_EQ(device.remaining(), 0);

    ASSERT_TRUE(db->load_scouting_sets());
    ASSERT_EQ(db->scouting_sets.get_length(), 2);
    EXPECT_EQ(db->scouting_sets.get_as<SCOUTING_SET>(0)->author_id, -1);
    EXPECT_EQ(db->scouting_sets.get_as<SCOUTING_SET>(1)->author_id, 3);

    ASSERT_TRUE(db->game_folder->delete_file("scouting.dat"));
    EXPECT_TRUE(db->load_scouting_sets()) << "a game without the file has no sets";
    EXPECT_EQ(db->scouting_sets.get_length(), 0);
    ASSERT_TRUE(put_file(*db->game_folder, "scouting.dat", bytes.substr(0, bytes.size() - 5)));
    EXPECT_FALSE(db->load_scouting_sets());
}

TEST(ScoutingRecords, reports_of_every_version_read_their_fields) {
    VERSION_GUARD versions;
    struct CASE {
        int32_t version;
        uint8_t cutter;
        uint8_t knucklecurve;
        int32_t velocity;
        int32_t ground_fly;
    };
    const CASE cases[] = {
        {7, 29, 31, 93, 61}, {6, 29, 31, 93, 61}, {5, 29, 31, 93, 54},
        {4, 29, 31, 93, 54}, {3, 0, 31, 0, 54},   {2, 0, 0, 0, 54},
    };
    for (const CASE& c : cases) {
        scouting_data_version = c.version;
        SCOUTING_REPORT r;
        int32_t left = -1;
        ASSERT_TRUE(people_test::read_bytes(r, report_bytes(c.version), &left)) << c.version;
        EXPECT_EQ(left, 0) << c.version;
        EXPECT_EQ(r.player_id, 17) << c.version;
        EXPECT_EQ(r.scout_id, -1);
        EXPECT_EQ(r.potential_rating, 70);
        EXPECT_EQ(r.batting_vsl.power, 302);
        EXPECT_EQ(r.pitching_talent.hp, 64);
        EXPECT_EQ(r.pitching_talent.wild_pitch, 0);
        EXPECT_EQ(r.baserunning, 111);
        EXPECT_EQ(r.update_count, -15);
        EXPECT_EQ(r.pitches[PITCH_CUTTER], c.cutter) << c.version;
        EXPECT_EQ(r.pitches[PITCH_KNUCKLECURVE], c.knucklecurve) << c.version;
        EXPECT_EQ(r.velocity, c.velocity) << c.version;
        EXPECT_EQ(r.ground_fly, c.ground_fly) << c.version;
    }
}

TEST(ScoutingRecords, writing_always_gives_the_current_layout_without_babip) {
    VERSION_GUARD versions;
    SCOUTING_REPORT r;
    ASSERT_TRUE(people_test::read_bytes(r, report_bytes(7)));
    r.batting_overall.babip = 5;
    r.pitching_talent.wild_pitch = 6;
    const std::string written = people_test::written(r);
    EXPECT_EQ(written, report_bytes(7));
    scouting_data_version = 2;
    EXPECT_EQ(people_test::written(r), written) << "the writer ignores the version being read";

    // While a world template loads, a report ends after the running ratings.
    scouting_data_version = 7;
    scouting_template_loading = 1;
    SCOUTING_REPORT cut;
    int32_t left = -1;
    ASSERT_TRUE(people_test::read_bytes(cut, report_bytes(7, true) + "tail", &left));
    EXPECT_EQ(left, 4);
    EXPECT_EQ(cut.update_count, 0);
    scouting_template_loading = 0;
}

TEST(ScoutingRecords, a_set_drops_stale_reports_and_reports_without_a_scout) {
    VERSION_GUARD versions;
    SCOUTING_SET set(12);
    set.reports.add(report(1, 12));
    set.reports.add(report(2, 12, 1));
    set.reports.add(report(3, 12));
    const std::string bytes = people_test::written(set);
    SCOUTING_SET back;
    ASSERT_TRUE(people_test::read_bytes(back, bytes));
    EXPECT_EQ(back.author_id, 12);
    EXPECT_EQ(back.reports.get_length(), 2);

    std::string without_scout = report_bytes(7);
    without_scout.replace(4, 4, std::string(4, '\0'));
    BYTES stored;
    stored.u32(12).u8(0).u32(2);
    SCOUTING_SET read;
    ASSERT_TRUE(people_test::read_bytes(read, stored.data + report_bytes(7) + without_scout));
    EXPECT_EQ(read.reports.get_length(), 1);

    BYTES huge;
    huge.u32(12).u8(0).u32(0x7fffffff);
    EXPECT_FALSE(people_test::read_bytes(read, huge.data)) << "a count beyond the bytes left";
}

TEST(ScoutingRecords, a_compressed_report_has_its_level_from_version_7_on) {
    VERSION_GUARD versions;
    COMPRESSED_SCOUTING_REPORT c;
    c.scout_id = -1;
    c.level = 4;
    c.newest_pitch = 12;
    c.overall_rating = 55;
    const std::string written = people_test::written(c);
    EXPECT_EQ(written.size(), 4u * 3 + 7 + 21 + 1);
    COMPRESSED_SCOUTING_REPORT back;
    ASSERT_TRUE(people_test::read_bytes(back, written));
    EXPECT_EQ(back.level, 4);
    EXPECT_EQ(back.newest_pitch, 12);
    scouting_data_version = 6;
    COMPRESSED_SCOUTING_REPORT old;
    int32_t left = -1;
    ASSERT_TRUE(people_test::read_bytes(old, written.substr(0, written.size() - 1), &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(old.level, 0);
    EXPECT_EQ(old.overall_rating, 55);
}
