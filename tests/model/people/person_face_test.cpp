#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "people_test_support.h"
#include "person_face.h"
#include "person_name.h"
#include "random.h"
#include "standin_face_kit.h"

using namespace people_test;

namespace {

// A face record of the given version: owner 2/77, hair colour 4, three model bytes.
std::string face_bytes(int v, int eye = 2, int beard_color = 3) {
    BYTES b;
    if (v < 4) b.u32(0xDEAD);
    b.u8(2).u32(77).u16(30).u32(5);
    if (v < 3)
        b.f32(0.9f);
    else
        b.f64(0.9);
    b.u16(210).u8(1).u16(4).u16(3).u16(2);
    if (v >= 6) b.u16(29).u32(5).u16(205).u16(2);
    if (v >= 7) b.u16(28).u32(4).u16(200).u16(1);
    if (v >= 8) b.u16(1).u16(6);
    if (v >= 3)
        b.u8(0);
    else
        b.zeros(50);
    b.u32(3).u8(7).u8(8).u8(9);
    if (v >= 4) b.u8(1);
    if (v >= 9) b.u8(0);
    if (v >= 10) b.u8(1);
    if (v >= 9) b.u8(0);
    if (v >= 11) b.u16(uint32_t(eye));
    if (v >= 12) b.u16(40);
    if (v >= 13) b.u8(50);
    if (v >= 14) b.u16(uint32_t(beard_color));
    return b.data;
}

} // namespace

TEST(PersonFace, newest_layout_round_trips_byte_for_byte) {
    VERSION_GUARD guard;
    std::string stored = face_bytes(14);
    PERSON_FACE face;
    ASSERT_TRUE(read_bytes(face, stored));
    EXPECT_EQ(face.owner_id, 77);
    EXPECT_EQ(face.model_data.size(), 3u);
    EXPECT_EQ(face.eye_color, 2);
    EXPECT_EQ(face.beard_color, 3);
    EXPECT_EQ(face.gray_age, 50);
    EXPECT_EQ(written(face), stored);
}

TEST(PersonFace, older_versions_take_their_defaults) {
    VERSION_GUARD guard;
    struct CASE {
        int version;
        uint8_t byte_order, away_mark;
        int32_t beard_color;
    } cases[] = {{2, 255, 1, 4}, {3, 0, 1, 4}, {9, 0, 0, 4}, {10, 0, 1, 4}, {13, 0, 1, 4}, {14, 0, 1, 3}};
    for (const CASE& c : cases) {
        face_data_version = c.version;
        PERSON_FACE face;
        int32_t left = -1;
        ASSERT_TRUE(read_bytes(face, face_bytes(c.version), &left)) << c.version;
        EXPECT_EQ(left, 0) << c.version;
        EXPECT_EQ(face.byte_order, c.byte_order) << c.version;
        EXPECT_FLOAT_EQ(float(face.bmi_factor), 0.9f) << c.version;
        EXPECT_EQ(face.away_photo_needs_update, c.away_mark) << c.version;
        EXPECT_EQ(face.beard_color, c.beard_color) << c.version;
        EXPECT_EQ(face.model_data[2], 9) << c.version;
    }
}

TEST(PersonFace, out_of_range_colours_read_as_zero_and_bad_lengths_fail) {
    VERSION_GUARD guard;
    PERSON_FACE face;
    ASSERT_TRUE(read_bytes(face, face_bytes(14, 4, 6)));
    EXPECT_EQ(face.eye_color, 0);
    EXPECT_EQ(face.beard_color, 0);
    std::string stored = face_bytes(14);
    std::string negative = stored;
    // The model-data count comes before its three bytes and 11 bytes of trailing fields.
    size_t count_at = stored.size() - 3 - 11 - 4;
    negative[count_at + 3] = char(0x80);
    PERSON_FACE bad;
    EXPECT_FALSE(read_bytes(bad, negative));
    PERSON_FACE cut;
    EXPECT_FALSE(read_bytes(cut, stored.substr(0, stored.size() - 1)));
}

TEST(PersonFace, colour_edits_cycle_and_beard_style_wraps) {
    VERSION_GUARD guard;
    PERSON person;
    EXPECT_FALSE(person.set_hair_color(0));
    person.face = new PERSON_FACE();
    person.face->profile_needs_update = 0;
    person.face->hair_color = 5;
    person.set_hair_color(0);
    EXPECT_EQ(person.face->hair_color, 1);
    person.face->hair_color = 0;
    person.set_hair_color(0);
    EXPECT_EQ(person.face->hair_color, 1);
    person.set_hair_color(0);
    EXPECT_EQ(person.face->hair_color, 2);
    EXPECT_EQ(person.face->profile_needs_update, 1);
    for (int i = 0; i < 3; ++i)
        beard_style_list().push_back({i, 1});
    person.face->beard = 2;
    person.set_beard_style(3);
    EXPECT_EQ(person.face->beard, 0);
    person.set_beard_style(3);
    EXPECT_EQ(person.face->beard, 1);
    person.set_beard_style(2);
    EXPECT_EQ(person.face->beard, 2);
}

TEST(PersonFace, no_beard_for_women_forbidding_teams_or_a_full_share) {
    VERSION_GUARD guard;
    beard_style_list().push_back({4, 100});
    zb_test::CURRENT_GAME game;
    TEAM strict;
    strict.team_id = 9;
    strict.forbids_beards = 1;
    game.lend_team(strict);
    int32_t bearded = 0;
    qelm_srand(5);
    for (int draw = 1; draw < 30; ++draw) {
        PERSON woman;
        woman.gender = 1;
        EXPECT_EQ(woman.draw_beard_style(), 0);
        PERSON player;
        player.team_id = 9;
        EXPECT_EQ(player.draw_beard_style(), 0);
        game.world().no_beard_share = 100;
        PERSON anyone;
        EXPECT_EQ(anyone.draw_beard_style(), 0);
        game.world().no_beard_share = 0;
        bearded += anyone.draw_beard_style() == 4;
    }
    // With no share left for no beard, only the very top draw (d = all) finds no style.
    EXPECT_GE(bearded, 27);
}

TEST(PersonFace, colour_names_and_draw_ranges) {
    QELM_STRING name;
    get_eye_color_name(3, name);
    EXPECT_EQ(name, "Grey");
    get_eye_color_name(4, name);
    EXPECT_EQ(name, "");
    get_hair_color_name(5, name);
    EXPECT_EQ(name, "Gray");
    get_hair_color_name(0, name);
    EXPECT_EQ(name, "");
    EXPECT_EQ(draw_beard_color(5), 5);
    EXPECT_EQ(draw_beard_color(1), 1);
    EXPECT_EQ(draw_beard_color(7), 1);
    qelm_srand(5);
    for (int draw = 1; draw < 200; ++draw) {
        int32_t gray = draw_gray_age();
        EXPECT_GE(gray, 36);
        EXPECT_LE(gray, 95);
        int32_t squint = draw_squint();
        EXPECT_GE(squint, 0);
        EXPECT_LE(squint, 100);
    }
}

TEST(PersonNameRecord, empty_texts_read_as_jim_or_smith) {
    for (uint8_t first : {uint8_t(1), uint8_t(0)}) {
        BYTES b;
        b.text("").u32(3).u32(4).u16(10).u8(0).u8(0).u8(first);
        PERSON_NAME name;
        ASSERT_TRUE(read_bytes(name, b.data));
        EXPECT_STREQ(name.get_text(), first ? "Jim" : "Smith");
        EXPECT_EQ(name.weight, 10);
    }
}

TEST(PersonEthnicity, draws_by_shares_and_falls_back_to_caucasian) {
    PERSON_ETHNICITY mix;
    mix.shares[0] = 100; // the rest of the draws lie above the sum
    int32_t african = 0, caucasian = 0;
    qelm_srand(11);
    for (int i = 0; i < 400; ++i) {
        int32_t drawn = mix.choose_ethnicity();
        EXPECT_TRUE(drawn == 1 || drawn == 4) << drawn;
        (drawn == 1 ? african : caucasian)++;
    }
    EXPECT_GT(caucasian, african);
    EXPECT_GT(african, 0);
    PERSON_ETHNICITY copy;
    mix.origin_id = 12;
    ASSERT_TRUE(read_bytes(copy, written(mix)));
    EXPECT_EQ(copy.origin_id, 12);
    EXPECT_EQ(copy.shares[0], 100);
}

TEST(PersonFace, draws_follow_age_and_ethnicity) {
    PERSON person;
    person.age = 40;
    EXPECT_EQ(person.draw_hair_color(35), HAIR_GRAY);
    EXPECT_EQ(person.draw_hair_color(0), HAIR_GRAY); // an unset grey age means 35
    person.age = 30;
    person.ethnicity = 2;
    EXPECT_EQ(person.draw_hair_color(60), HAIR_BLACK);
    qelm_srand(9);
    int32_t eyes[4] = {};
    for (int i = 0; i < 2000; ++i)
        eyes[person.draw_eye_color()]++;
    EXPECT_GT(eyes[0], 1700); // brown below 92 of 100
    EXPECT_GT(eyes[1], 0);
}

TEST(PersonFace, copy_keeps_the_owner_and_age_template) {
    PERSON_FACE source(5, 0);
    source.hair_color = 3;
    source.model_data = {1, 2, 3};
    source.age_template_group = 1;
    PERSON_FACE target(9, 1);
    source.copy_to(target);
    EXPECT_EQ(target.owner_id, 9);
    EXPECT_EQ(target.owner_type, 1);
    EXPECT_EQ(target.age_template_group, 0xFFFF);
    EXPECT_EQ(target.hair_color, 3);
    EXPECT_EQ(target.model_data.size(), 3u);
}

TEST(PersonFace, ageing_turns_hair_grey_once_past_the_grey_age) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game(CALENDAR_DATE(1, 6, 2020));
    qelm_srand(3);
    int32_t greyed = 0;
    for (int i = 0; i < 3000; ++i) {
        PERSON person;
        person.date_of_birth.set_date(1, 1, 1970);
        person.face = new PERSON_FACE();
        person.face->gray_age = 45;
        person.face->hair_color = HAIR_BROWN;
        person.update_age();
        EXPECT_EQ(person.age, 50);
        greyed += person.face->hair_color == HAIR_GRAY;
        if (person.face->hair_color == HAIR_GRAY) {
            EXPECT_EQ(person.face->beard_color, HAIR_GRAY);
        }
    }
    // One day in 365 the face ages.
    EXPECT_GT(greyed, 0);
    EXPECT_LT(greyed, 30);
    PERSON custom;
    custom.date_of_birth.set_date(1, 1, 1970);
    custom.face = new PERSON_FACE();
    custom.face->custom = 1;
    custom.face->hair_color = HAIR_BROWN;
    for (int i = 0; i < 2000; ++i)
        custom.update_age();
    EXPECT_EQ(custom.face->hair_color, HAIR_BROWN);
}
