#include <gtest/gtest.h>

#include <cstdio>

#include "folder.h"
#include "image.h"
#include "team.h"
#include "test_support.h"

namespace {

void touch(const FOLDER& folder, const char* name) {
    FILE* file = folder.fopen(name, "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
}

void save_picture(const FOLDER& folder, const char* name, int32_t w = 4, int32_t h = 4) {
    IMAGE image(w, h);
    image.clear(0xFF112233u);
    ASSERT_TRUE(image.save_to_folder(folder, name));
}

} // namespace

TEST(TeamPictures, names_come_from_name_and_nickname_in_lower_case) {
    TEAM team("Los Angeles", "LA", "Angels");
    QELM_STRING out;
    struct CASE {
        const char* expected;
        void (*make)(TEAM&, QELM_STRING&);
    } cases[] = {
        {"los_angeles_angels.png", [](TEAM& t, QELM_STRING& o) { t.get_logo_file_name(o, true); }},
        {"los_angeles_angels", [](TEAM& t, QELM_STRING& o) { t.get_logo_file_name(o, false); }},
        {"los_angeles_angels_small.png", [](TEAM& t, QELM_STRING& o) { t.get_small_logo_file_name(o); }},
        {"caps_logo_los_angeles_angels.png",
         [](TEAM& t, QELM_STRING& o) { t.get_caps_logo_file_name(o, true); }},
        {"jerseys_logo_los_angeles_angels",
         [](TEAM& t, QELM_STRING& o) { t.get_jerseys_logo_file_name(o, false); }},
        {"caps_los_angeles_angels_away.png",
         [](TEAM& t, QELM_STRING& o) { t.get_caps_file_name(o, true, true); }},
        {"jerseys_los_angeles_angels_away.png",
         [](TEAM& t, QELM_STRING& o) { t.get_jersey_file_name(o, true, true); }},
        {"jerseys_los_angeles_angels",
         [](TEAM& t, QELM_STRING& o) { t.get_jersey_file_name(o, false, false); }},
    };
    for (const CASE& each : cases) {
        each.make(team, out);
        EXPECT_STREQ(out.c_str(), each.expected);
    }
    TEAM saints("St. Louis", "STL", "Red Birds");
    saints.get_logo_file_name(out, false);
    EXPECT_STREQ(out.c_str(), "st_louis_red_birds");
}

TEST(TeamPictures, uniform_logo_names_carry_colours) {
    FOLDER folder(zb_test::make_temp_folder("caps").c_str());
    TEAM team("Los Angeles", "LA", "Angels");
    touch(folder, "caps_logo_los_angeles_angels_256000000_00ff00_010020030.png");
    touch(folder, "caps_logo_los_angeles_angels_aaaaaa.gz_raw");
    touch(folder, "other_team.png");
    QELM_STRING found;
    uint32_t c[4] = {1, 2, 3, 4};
    EXPECT_FALSE(find_uniform_logo_file(team, found, c[0], c[1], c[2], c[3], folder, false, false));
    // The gz_raw file comes first.
    ASSERT_TRUE(find_uniform_logo_file(team, found, c[0], c[1], c[2], c[3], folder, true, false));
    EXPECT_STREQ(found.c_str(), "caps_logo_los_angeles_angels_aaaaaa.gz_raw");
    EXPECT_EQ(c[0], 0xFFAAAAAAu);
    EXPECT_EQ(c[1], 2u); // colours not present stay
    folder.delete_file("caps_logo_los_angeles_angels_aaaaaa.gz_raw");
    // A group above 255 makes no colour: the next token fills the first place.
    ASSERT_TRUE(find_uniform_logo_file(team, found, c[0], c[1], c[2], c[3], folder, true, false));
    EXPECT_EQ(c[0], 0xFF00FF00u);
    EXPECT_EQ(c[1], 0xFF0A141Eu);
    EXPECT_FALSE(find_uniform_logo_file(team, found, c[0], c[1], c[2], c[3], folder, false, true));
}

TEST(TeamPictures, loading_a_cap_logo_copies_it_to_its_plain_name_and_takes_its_colours) {
    FOLDER folder(zb_test::make_temp_folder("caps2").c_str());
    TEAM team("Los Angeles", "LA", "Angels");
    save_picture(folder, "caps_logo_los_angeles_angels_ff0000_255255255.png");
    IMAGE image;
    ASSERT_TRUE(team.load_caps_logo(image, &folder));
    EXPECT_TRUE(folder.file_exists("caps_logo_los_angeles_angels.png"));
    EXPECT_EQ(team.ballcaps_main_color, 0xFFFF0000u);
    EXPECT_EQ(team.ballcaps_visor_color, 0xFFFFFFFFu);
    EXPECT_EQ(image.width, 4);
    IMAGE none;
    EXPECT_FALSE(team.load_jerseys_logo(none, &folder));
}

TEST(TeamPictures, logos_are_cached_and_reset_empties_the_picture_state) {
    FOLDER logos(zb_test::make_temp_folder("logos").c_str());
    TEAM team("Harbour", "HB", "Gulls");
    save_picture(logos, "harbour_gulls.png", 8, 8);
    save_picture(logos, "harbour_gulls_small.png", 6, 3);
    IMAGE* full = team.get_logo_image(150, &logos);
    ASSERT_NE(full, nullptr);
    EXPECT_STREQ(team.logo_file_name.c_str(), "harbour_gulls.png");
    EXPECT_EQ(team.get_logo_image(150, &logos), full);
    IMAGE* small = team.get_small_logo_image(&logos);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width, 6);
    EXPECT_EQ(small->height, 6); // made square
    // No pre-scaled file: scaled from the full logo and saved for the next run.
    IMAGE* fifty = team.get_logo_image(50, &logos);
    ASSERT_NE(fifty, nullptr);
    EXPECT_EQ(fifty->width, 50);
    EXPECT_TRUE(logos.file_exists("harbour_gulls_50.png"));
    EXPECT_EQ(team.get_logo_image(50, &logos), fifty);
    team.picture_sources[PICTURE_SOURCE_LOGO] = "x.png";
    team.picture_state = 0;
    team.reset_pictures();
    EXPECT_EQ(team.logo_images.get_length(), 0);
    EXPECT_TRUE(team.logo_file_name.is_empty());
    EXPECT_TRUE(team.picture_sources[PICTURE_SOURCE_LOGO].is_empty());
    EXPECT_EQ(team.picture_state, 1);
}

TEST(TeamPictures, importing_takes_colours_and_logos_but_not_a_missing_small_logo) {
    FOLDER logos(zb_test::make_temp_folder("logos2").c_str());
    FOLDER textures(zb_test::make_temp_folder("textures").c_str());
    TEAM source("Old Town", "OT", "Bears"), target("New Town", "NT", "Cubs");
    source.background_color = 0xFF010203u;
    source.jersey_styles[1] = 4;
    save_picture(logos, "old_town_bears.png");
    save_picture(textures, "jerseys_old_town_bears_away.png");
    target.picture_sources[PICTURE_SOURCE_SMALL_LOGO] = "kept.png";
    EXPECT_FALSE(target.import_pictures_and_colors_from_other_team(nullptr, logos));
    ASSERT_TRUE(target.import_pictures_and_colors_from_other_team(&source, logos, &textures, &textures));
    EXPECT_EQ(target.background_color, 0xFF010203u);
    EXPECT_EQ(target.jersey_styles[1], 4);
    EXPECT_TRUE(logos.file_exists("new_town_cubs.png"));
    EXPECT_STREQ(target.picture_sources[PICTURE_SOURCE_LOGO].c_str(), "old_town_bears.png");
    EXPECT_STREQ(target.picture_sources[PICTURE_SOURCE_SMALL_LOGO].c_str(), "kept.png");
    EXPECT_TRUE(textures.file_exists("jerseys_new_town_cubs_away.png"));
    EXPECT_STREQ(target.picture_sources[PICTURE_SOURCE_AWAY_JERSEY].c_str(),
                 "jerseys_old_town_bears_away.png");
}
