#include <gtest/gtest.h>

#include "config_file.h"
#include "image_cache.h"
#include "image_cache_frame.h"
#include "skin_fixture.h"
#include "skin_records.h"
#include "style_set.h"
#include "test_support.h"

namespace {

struct StyleSetTest : ::testing::Test {
    std::string folder = zb_test::make_temp_folder("ss");
    WM_PTM_APP_INFO app;
    // A skin read from its file earlier in this process leaves the loads cache-only.
    void SetUp() override { style_set_image_load_flags = 1; }

    // Reads `text` as a ".ss" file of the test folder.
    bool read(WM_STYLE_SET& style, const std::string& text) {
        skin_fixture::write_text(folder + "/s.ss", text);
        FOLDER where;
        where.set(folder.c_str());
        config_file config(&where, "s.ss", true);
        return style.read_text(config, where, &app);
    }
};

TEST_F(StyleSetTest, a_file_without_image_filename_or_image_path_fails_before_touching_the_images) {
    WM_STYLE_SET style;
    EXPECT_FALSE(read(style, skin_fixture::style_text("A", "", nullptr)));
    EXPECT_FALSE(read(style, skin_fixture::style_text("A", nullptr, "x")));
    EXPECT_FALSE(style.images_loaded);
    // A file missing a later required key keeps what it had read.
    WM_STYLE_SET partial;
    EXPECT_FALSE(read(partial, "name\n\tP\nimage_filename\n\tx\nimage_path\n\t\nshading_type\n\t4\n"));
    EXPECT_STREQ(partial.get_name(), "P");
    EXPECT_EQ(partial.shading_type, 4);
}

TEST_F(StyleSetTest, reads_every_field_and_leaves_absent_optional_colours_unset) {
    WM_STYLE_SET style;
    ASSERT_TRUE(
        read(style, skin_fixture::style_text("GRID_ENTRY", "", "none", "mouse_over_colour\n\t#FF0000\n")));
    EXPECT_STREQ(style.get_name(), "GRID_ENTRY");
    EXPECT_EQ(style.fg_colour, 0xFF102030u);
    EXPECT_EQ(style.active_colour, 0xFF010203u);
    EXPECT_EQ(style.mouse_over_colour, 0xFFFF0000u);
    EXPECT_EQ(style.active_text_colour, NO_COLOUR);
    EXPECT_EQ(style.underline_colour, NO_COLOUR);
    EXPECT_EQ(style.shading_flags, 7);
    EXPECT_EQ(style.font_x_sz, 12);
    EXPECT_EQ(style.border_left_gap, 1);
    EXPECT_EQ(style.grid_two_tone_value, 14);
    EXPECT_EQ(style.flags, 0u); // cleared before the flag keys
    EXPECT_EQ(style.retain_flags, 238);
}

TEST_F(StyleSetTest, flag_keys_old_and_new) {
    struct CASE {
        const char* extra;
        uint32_t flags;
        uint32_t extended;
    } cases[] = {
        {"drawing_flags\n\t196613\n", 5, 3},
        {"drawing_flags\n\t196613\nssef_left_arrow\n\t1\n", 5, 7},
        {"ssf_left_arrow\n\t1\nssef_left_arrow\n\t0\n", 0, 0},
        {"ssef_left_arrow\n\t0\nssf_left_arrow\n\t1\n", 0, 0},
        {"ssf_left_arrow\n\t1\n", 0, SSEF_LEFT_ARROW},
        {"ssf_blured_background\n\t1\nssf_reflect_text\n\t1\nssef_normal_disabled_text\n\t1\n",
         SSF_BLURED_BACKGROUND | SSF_REFLECT_TEXT, SSEF_NORMAL_DISABLED_TEXT},
    };
    for (const CASE& c : cases) {
        WM_STYLE_SET style;
        ASSERT_TRUE(read(style, skin_fixture::style_text("F", "", "none", c.extra))) << c.extra;
        EXPECT_EQ(style.flags, c.flags) << c.extra;
        EXPECT_EQ(style.extended_flags, c.extended) << c.extra;
    }
    WM_STYLE_SET retain;
    ASSERT_TRUE(read(retain, skin_fixture::style_text(
                                 "R", "", "none", "sssf_retain_width\n\t1\nsssf_retain_left_border\n\t0\n")));
    EXPECT_EQ(retain.retain_flags, 238 - 2 + 1);
}

TEST_F(StyleSetTest, a_font_name_the_skin_lacks_gives_no_font) {
    WM_STYLE_SET style;
    ASSERT_TRUE(read(style, skin_fixture::style_text("F", "", "none", "font_name\n\tnot_there\n")));
    EXPECT_EQ(style.font_id, 255);
    WM_STYLE_SET kept;
    ASSERT_TRUE(read(kept, skin_fixture::style_text("F", "", "none", "font_name\n\t\n")));
    EXPECT_EQ(kept.font_id, 3);
}

TEST_F(StyleSetTest, text_draw_flags_map_the_drawing_bits) {
    WM_STYLE_SET style;
    style.flags = SSF_SHADOW_TEXT | SSF_RIGHT_JUSTIFY_TEXT | SSF_BOTTOM_ALIGN_TEXT | SSF_REFLECT_TEXT;
    EXPECT_EQ(style.text_draw_flags(), 0x01 | 0x40 | 0x10 | 0x80);
    style.flags =
        SSF_INSET_TEXT | SSF_CHISELED_TEXT | SSF_TOP_ALIGN_TEXT | SSF_LEFT_JUSTIFY_TEXT | SSF_DRAW_BORDER;
    EXPECT_EQ(style.text_draw_flags(), 0x02 | 0x04 | 0x08 | 0x20);
}

TEST_F(StyleSetTest, state_images_fill_their_slots_and_alt_stands_in_for_alternate) {
    std::string images = folder + "/img";
    skin_fixture::write_png(images, "b_up.png", 6, 4, 0xFF0000FFu);
    skin_fixture::write_png(images, "b_over_mid_mid.png", 2, 2, 0xFF00FF00u);
    skin_fixture::write_png(images, "b_over_top_left.png", 2, 2, 0xFF00FF00u);
    skin_fixture::write_png(images, "b_alt.png", 3, 3, 0xFFFF0000u);
    skin_fixture::write_png(images, "b_9way.png", 9, 9, 0xFFFFFFFFu);
    WM_STYLE_SET style;
    ASSERT_TRUE(read(style, skin_fixture::style_text("B", "$HERE/img", "b")));
    ASSERT_TRUE(style.images_loaded);
    ASSERT_NE(style.state_image(SS_IMAGE_UP), nullptr);
    EXPECT_EQ(style.state_image(SS_IMAGE_UP)->layout(), WM_FRAME_IMAGE::LAYOUT_SINGLE);
    ASSERT_NE(style.state_image(SS_IMAGE_OVER), nullptr);
    EXPECT_EQ(style.state_image(SS_IMAGE_OVER)->layout(), WM_FRAME_IMAGE::LAYOUT_NINE);
    ASSERT_NE(style.state_image(SS_IMAGE_ALTERNATE), nullptr);
    EXPECT_EQ(style.state_image(SS_IMAGE_ALTERNATE)->piece(WM_FRAME_IMAGE::MID_MID)->width, 3);
    ASSERT_NE(style.state_image(SS_IMAGE_NONE), nullptr); // the base name's own "_9way"
    EXPECT_EQ(style.state_image(SS_IMAGE_DOWN), nullptr);
    // "$HERE" is stored resolved, in folder-macro form.
    EXPECT_EQ(std::string(style.image_path).find("$HERE"), std::string::npos);
}

TEST_F(StyleSetTest, a_copy_shares_pieces_and_its_end_leaves_the_source_intact) {
    std::string images = folder + "/img";
    skin_fixture::write_png(images, "c_up.png", 6, 4, 0xFF0000FFu);
    WM_STYLE_SET source;
    ASSERT_TRUE(read(source, skin_fixture::style_text("C", "$HERE/img", "c")));
    IMAGE* piece = source.state_image(SS_IMAGE_UP)->piece(WM_FRAME_IMAGE::MID_MID);
    int16_t uses = IMAGE_CACHE::entry_of(piece)->use_count;
    {
        WM_STYLE_SET copy;
        copy.working[0] = 7;
        copy.copy_from(source);
        EXPECT_EQ(copy.working[0], 7);
        EXPECT_STREQ(copy.get_name(), "C");
        EXPECT_EQ(copy.state_image(SS_IMAGE_UP)->piece(WM_FRAME_IMAGE::MID_MID), piece);
        EXPECT_EQ(IMAGE_CACHE::entry_of(piece)->use_count, uses + 1);
    }
    EXPECT_EQ(IMAGE_CACHE::entry_of(piece)->use_count, uses);
    EXPECT_EQ(piece->width, 6);
}

TEST_F(StyleSetTest, record_round_trip_and_an_old_version_without_the_later_fields) {
    WM_STYLE_SET style;
    ASSERT_TRUE(read(style, skin_fixture::style_text("REC", "", "none", "underline_colour\n\t#FF123456\n")));
    style.retain_flags = 17;
    MEMORY_DEVICE device;
    ASSERT_TRUE(style.put_to_data_device(device));
    device.seek(0, false);
    WM_STYLE_SET back;
    ASSERT_TRUE(back.get_from_data_device(device));
    EXPECT_STREQ(back.get_name(), "REC");
    EXPECT_EQ(back.underline_colour, 0xFF123456u);
    EXPECT_EQ(back.retain_flags, 17);
    EXPECT_EQ(back.grid_two_tone_value, 14);

    // A version 4 record: no active text colour, disabled pair, underline colour, retain flags.
    MEMORY_DEVICE old;
    old.write_int(4);
    old.write_int(0);
    old.write_int(3);
    old.write_block("OLD", 3);
    FOLDER images;
    images.set("$DATA");
    images.put_to_data_device(old);
    old.write_int(2);
    const uint32_t colours[] = {1, 2, 3, 4, 5, 6, /* shading base */ 8, 9, 10, 11, 12};
    for (uint32_t colour : colours)
        old.write_uint(0xFF000000u | colour);
    old.write_byte(1);
    old.write_uint(5);
    old.write_uint(0);
    old.write_short(255);
    old.write_byte(255);
    for (int i = 0; i < 16; ++i)
        old.write_short(int16_t(i));
    old.seek(0, false);
    WM_STYLE_SET read_old;
    ASSERT_TRUE(read_old.get_from_data_device(old));
    EXPECT_EQ(read_old.active_text_colour, NO_COLOUR);
    EXPECT_EQ(read_old.disabled_colour, NO_COLOUR);
    EXPECT_EQ(read_old.disabled_text_colour, NO_COLOUR);
    EXPECT_EQ(read_old.underline_colour, NO_COLOUR);
    EXPECT_EQ(read_old.retain_flags, 238);
    EXPECT_EQ(read_old.flashing_colour, 0xFF00000Bu);
    EXPECT_EQ(read_old.flashing_text_colour, 0xFF00000Cu);
    EXPECT_EQ(read_old.grid_two_tone_value, 15);
    EXPECT_EQ(old.tell(), old.get_size());
}

TEST_F(StyleSetTest, written_text_reads_back_equal) {
    WM_STYLE_SET style;
    ASSERT_TRUE(read(style, skin_fixture::style_text(
                                "W", "", "none",
                                "ssf_wrap_text\n\t1\nssef_grid_two_tone\n\t1\nsssf_retain_height\n\t1\n")));
    FOLDER where;
    where.set(folder.c_str());
    {
        config_file out(&where, "w.ss", false);
        ASSERT_TRUE(style.write_text(out, where, &app));
    }
    config_file in(&where, "w.ss", true);
    WM_STYLE_SET back;
    ASSERT_TRUE(back.read_text(in, where, &app));
    MEMORY_DEVICE a, b;
    style.put_to_data_device(a);
    back.put_to_data_device(b);
    ASSERT_EQ(a.get_size(), b.get_size());
    EXPECT_EQ(0, memcmp(a.data(), b.data(), size_t(a.get_size())));
}

} // namespace
