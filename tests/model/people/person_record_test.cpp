#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "folder.h"
#include "geo_places.h"
#include "geography.h"
#include "nation.h"
#include "people_test_support.h"
#include "person.h"
#include "person_name.h"
#include "random.h"
#include "test_support.h"

using namespace people_test;

namespace {

// A person record of the given version with recognisable values.
std::string person_bytes(int version, int ethnicity = 4) {
    BYTES b;
    b.u32(17).u32(3).u32(2).u32(1).u32(1).u32(5).u32(6); // id, teams, organisations, leagues
    b.u8(0).u8(0).u8(1);                                 // deleted, retired, free agent
    b.u32(0).u32(11).u32(12).u32(0);                     // gender, name ids
    b.date(4, 7, 1990).u16(35).u32(40).u32(41).u32(2).u32(0xFFFFFFFF).u16(uint32_t(ethnicity));
    if (version < 2) b.u16(0xBEEF);
    b.u32(99).u8(1).u8(2).u16(200).u16(188).u8(27).u8(0).u16(5);
    b.bytes(14, 101); // personality in stored order
    if (version >= 3) b.u8(0);
    if (version >= 5) b.u16(0xFFFE); // photo source -2, sign-extended
    if (version >= 6) b.u8(1);
    if (version >= 7) b.u16(777);
    if (version >= 8) b.u32(9);
    return b.data;
}

} // namespace

TEST(PersonRecord, writes_the_newest_layout_and_reads_it_back_byte_for_byte) {
    VERSION_GUARD guard;
    std::string stored = person_bytes(8);
    ASSERT_EQ(stored.size(), 112u);
    PERSON person;
    ASSERT_TRUE(read_bytes(person, stored));
    EXPECT_EQ(person.id, 17);
    EXPECT_EQ(person.league_id, 5);
    EXPECT_EQ(person.city_of_birth_id, 99);
    EXPECT_EQ(person.photo_source, -2);
    EXPECT_EQ(person.primary_league_id, 9);
    EXPECT_EQ(person.language_ids[1], -1);
    // Stored order extra_3, extra_1, greed ... adaptability.
    EXPECT_EQ(person.personality_extra_3, 101);
    EXPECT_EQ(person.personality_greed, 103);
    EXPECT_EQ(person.personality_work_ethic, 112);
    EXPECT_EQ(person.personality_adaptability, 114);
    EXPECT_EQ(written(person), stored);
}

TEST(PersonRecord, older_versions_read_with_defaults_and_skip_obsolete_values) {
    VERSION_GUARD guard;
    struct CASE {
        int version;
        size_t size;
    };
    for (CASE c : {CASE{1, 104}, CASE{2, 102}, CASE{4, 103}, CASE{7, 108}}) {
        person_data_version = c.version;
        std::string stored = person_bytes(c.version);
        ASSERT_EQ(stored.size(), c.size) << c.version;
        PERSON person;
        int32_t left = -1;
        ASSERT_TRUE(read_bytes(person, stored, &left)) << c.version;
        EXPECT_EQ(left, 0) << c.version;
        EXPECT_EQ(person.city_of_birth_id, 99) << c.version;
        EXPECT_EQ(person.updated, c.version >= 3 ? 0 : 1) << c.version;
        EXPECT_EQ(person.photo_source, c.version >= 5 ? -2 : 0) << c.version;
        EXPECT_EQ(person.primary_league_id, 0) << c.version;
        EXPECT_EQ(person.extra_short, c.version >= 7 ? 777 : 0) << c.version;
    }
}

TEST(PersonRecord, out_of_range_ethnicity_reads_as_unset_and_cut_records_fail) {
    VERSION_GUARD guard;
    PERSON person;
    ASSERT_TRUE(read_bytes(person, person_bytes(8, 9)));
    EXPECT_EQ(person.ethnicity, 0);
    PERSON six;
    ASSERT_TRUE(read_bytes(six, person_bytes(8, 6)));
    EXPECT_EQ(six.ethnicity, 6);
    std::string stored = person_bytes(8);
    for (size_t cut : {size_t(0), size_t(30), stored.size() - 1}) {
        PERSON partial;
        EXPECT_FALSE(read_bytes(partial, stored.substr(0, cut))) << cut;
    }
}

TEST(PersonNames, compose_names_short_names_and_link_tags) {
    VERSION_GUARD guard;
    PERSON person;
    person.id = 42;
    EXPECT_STREQ(person.get_name(), "");
    EXPECT_STREQ(person.get_short_name(), "");
    EXPECT_STREQ(person.get_full_name_buffer(), "");
    EXPECT_STREQ(person.get_link_tag(true), "<:player#42>");

    person.set_first_name("Jim");
    person.set_last_name("Smith");
    EXPECT_STREQ(person.get_name(), "Jim Smith");
    EXPECT_STREQ(person.get_short_name(false), "J.Smith");
    EXPECT_STREQ(person.get_short_name(true), "J. Smith");
    EXPECT_STREQ(person.get_link_tag(false), "<J. Smith:player#42>");
    person.person_type = PERSON_TYPE_COACH;
    EXPECT_STREQ(person.get_last_name_link_tag(), "<Smith:coach#42>");
    person.person_type = 3;
    EXPECT_STREQ(person.get_first_name_link_tag(), "<Jim:manager#42>");
    EXPECT_STREQ(person.get_report_file_name(), "42.html");
    EXPECT_STREQ(person.get_html_link(), "<a href=\"../players/42.html\">Jim Smith</a>");
    person.person_type = PERSON_TYPE_MANAGER;
    EXPECT_STREQ(person.get_report_file_name(), "coach_42.html");
    EXPECT_EQ(person.get_picture_file_name(true, true), "manager_42_away.png");
}

TEST(PersonNames, nickname_shows_only_when_asked_and_the_world_option_is_on) {
    VERSION_GUARD guard;
    PERSON person;
    person.set_first_name("Jim");
    person.set_last_name("Smith");
    person.set_nick_name("Ace");
    EXPECT_STREQ(person.get_name(true), "Jim Smith");
    zb_test::CURRENT_GAME game;
    game.world().show_nicknames = true;
    EXPECT_STREQ(person.get_name(false), "Jim Smith");
    EXPECT_STREQ(person.get_name(true), "Jim 'Ace' Smith");
    // A nickname is never a first or last name the generator could draw.
    EXPECT_EQ(game_names_database().find_name("Ace", false, -1)->is_nick_name, 1);
    person.set_nick_name("");
    EXPECT_EQ(person.nick_name_id, 0);
    EXPECT_STREQ(person.get_name(true), "Jim Smith");
}

TEST(PersonNames, text_results_stay_valid_for_five_calls) {
    VERSION_GUARD guard;
    PERSON person;
    person.set_first_name("Al");
    person.set_last_name("Bo");
    const char* first = person.get_name();
    for (int i = 0; i < 4; ++i)
        person.get_name();
    EXPECT_STREQ(first, "Al Bo");
}

TEST(PersonPlaces, birthplace_prefers_the_state_inside_the_usa) {
    VERSION_GUARD guard;
    // The places are the loaded game's geography.
    zb_test::CURRENT_GAME game;
    auto* geography = new GEOGRAPHY;
    game.world().geography = geography;
    auto nation = [&](int32_t id, const char* name, bool usa) {
        auto* record = new NATION;
        record->id = id;
        record->name.assign(name);
        record->this_is_the_usa = usa;
        geography->add_nation(record);
        return record;
    };
    auto city = [&](NATION* in, const char* state_name, const char* state_abbreviation, int32_t id,
                    const char* name) {
        auto* state = new STATE;
        state->name.assign(state_name);
        state->abbreviation.assign(state_abbreviation);
        geography->add_state(in, state);
        auto* record = new CITY;
        record->id = id;
        record->name.assign(name);
        geography->add_city(in, state, record);
    };
    NATION* usa = nation(1, "USA", true);
    NATION* japan = nation(2, "Japan", false);
    city(usa, "Texas", "TX", 10, "Austin");
    city(usa, "New York", "", 11, "New York");
    city(japan, "Kansai", "", 20, "Osaka");

    struct CASE {
        int32_t nation, city;
        const char* birthplace;
        const char* city_with_state;
    } cases[] = {
        {1, 10, "Austin, Texas", "Austin, TX"}, {1, 11, "New York, USA", "New York"},
        {2, 20, "Osaka, Japan", "Osaka"},       {2, 99, "Japan", "Unknown"},
        {7, 99, "Unknown", "Unknown"},
    };
    for (const CASE& c : cases) {
        PERSON person;
        person.nation_id = c.nation;
        person.city_of_birth_id = c.city;
        EXPECT_STREQ(person.get_birthplace(), c.birthplace) << c.city;
        EXPECT_STREQ(person.get_birth_city(true), c.city_with_state) << c.city;
    }
}

TEST(PersonTeams, set_team_and_leave_team_keep_the_previous_team) {
    VERSION_GUARD guard;
    PERSON person;
    person.set_team(5, 1, 100);
    EXPECT_EQ(person.organization_id, 1);
    person.set_team(6, 1, 101); // inside the organisation
    EXPECT_EQ(person.last_team_id, 5);
    EXPECT_EQ(person.last_league_id, 100);
    person.set_team(7, 2, 102); // another organisation
    EXPECT_EQ(person.last_team_id, 5);
    person.leave_team();
    EXPECT_EQ(person.last_team_id, 7);
    EXPECT_EQ(person.last_organization_id, 2);
    EXPECT_EQ(person.free_agent, 1);
    EXPECT_EQ(person.team_id, 0);
    person.face = new PERSON_FACE();
    person.face->home_photo_needs_update = person.face->away_photo_needs_update = 0;
    person.face->profile_needs_update = 0;
    person.set_team(8, 0, 103);
    EXPECT_EQ(person.organization_id, 8);
    EXPECT_EQ(person.face->profile_needs_update, 1);
    EXPECT_EQ(person.free_agent, 0);
}

TEST(PersonLanguages, two_slots_and_no_language_minus_one) {
    PERSON person;
    EXPECT_FALSE(person.speaks_language(-1));
    person.add_language(3);
    person.add_language(3);
    person.add_language(4);
    person.add_language(5);
    EXPECT_EQ(person.language_ids[0], 3);
    EXPECT_EQ(person.language_ids[1], 4);
    EXPECT_FALSE(person.speaks_language(5));
}

TEST(PersonBody, missing_measures_are_drawn_once_and_weight_is_a_multiple_of_five) {
    qelm_srand(5);
    for (int draw = 1; draw < 40; ++draw) {
        PERSON person;
        float bmi = person.get_bmi();
        EXPECT_GT(person.height, 160);
        EXPECT_LT(person.height, 205);
        EXPECT_EQ(person.weight % 5, 0);
        uint16_t height = person.height, weight = person.weight;
        EXPECT_FLOAT_EQ(person.get_bmi(), bmi);
        EXPECT_EQ(person.height, height);
        EXPECT_EQ(person.weight, weight);
    }
    PERSON known;
    known.height = 200;
    known.weight = 220;
    EXPECT_NEAR(known.get_bmi(), 220 * 0.45359236 / 4.0, 1e-4);
}

TEST(PersonBody, bmi_equivalent_steps_by_half_units) {
    PERSON person;
    person.height = 100;
    struct CASE {
        uint16_t weight; // pounds on one metre: bmi = weight x 0.4536
        float expected;
    } cases[] = {{30, 5.0f}, {34, 4.757f}, {55, 0.14f}, {100, -4.234f}};
    for (const CASE& c : cases) {
        person.weight = c.weight;
        EXPECT_NEAR(person.get_bmi_equivalent(1.0f), c.expected, 1e-4) << c.weight;
    }
    person.weight = 56; // a bmi of 25.4
    person.personality_work_ethic = 50;
    float factor = person.get_bmi_factor();
    EXPECT_TRUE(factor == 0.85f + 0.1f || factor == 0.9f + 0.1f || factor == 0.95f + 0.1f) << factor;
}

TEST(PersonPictures, update_rules_follow_marks_age_team_weight_and_beard) {
    VERSION_GUARD guard;
    std::string root = zb_test::make_temp_folder("pictures");
    zb_test::CURRENT_GAME game;
    game.database.folders[DB_FOLDER_PERSON_PICTURES] = new FOLDER(root.c_str());
    game.database.folders[DB_FOLDER_PROFILE_PICTURES] = new FOLDER(root.c_str());
    const FOLDER& photos = *game.database.folders[DB_FOLDER_PERSON_PICTURES];
    PERSON person;
    person.id = 5;
    EXPECT_TRUE(person.photo_needs_update(false)); // no face
    person.face = new PERSON_FACE(5, 0);
    PERSON_FACE& face = *person.face;
    face.home_photo_needs_update = face.away_photo_needs_update = face.profile_needs_update = 0;
    person.age = 30;
    person.weight = 200;
    face.photo_age = 30;
    face.photo_team_id = 0;
    face.photo_weight = 200;
    EXPECT_TRUE(person.photo_needs_update(false)); // the file is missing
    ASSERT_TRUE(zb_test::write_file_bytes(photos.file_path("player_5.png"), "x"));
    EXPECT_FALSE(person.photo_needs_update(false));
    person.age = 33;
    EXPECT_TRUE(person.photo_needs_update(false));
    person.age = 32;
    person.weight = 224; // 200 is below 224 x 0.9
    EXPECT_TRUE(person.photo_needs_update(false));
    person.weight = 200;
    face.beard = 2;
    face.photo_beard = 2;
    game.world().beard_option = false;
    EXPECT_TRUE(person.photo_needs_update(false));
    EXPECT_EQ(face.beard, 0);
    person.retired = 1;
    face.photo_beard = 9;
    EXPECT_FALSE(person.photo_needs_update(false));
}
