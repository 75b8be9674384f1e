#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "folder.h"
#include "qelm_string.h"

TEST(PathText, make_valid_file_name_replaces_each_forbidden_character) {
    struct CASE {
        const char* text;
        bool blanks;
        const char* expected;
    };
    const CASE cases[] = {
        {"a\"b'c/d\\e:f*g?h<i>j|k&l,m", false, "a_b_c_d_e_f_g_h_i_j_k_l_m"},
        {"line\rone\ntwo\tthree", false, "line_one_two_three"},
        {"New York Mets", false, "New York Mets"},
        {"New York Mets", true, "New_York_Mets"},
        {"caf\xe9.txt", false, "caf\xe9.txt"}, // Latin-1 letters stay
        {"", true, ""},
    };
    for (const CASE& c : cases) {
        char text[64];
        std::strcpy(text, c.text);
        make_valid_file_name(text, c.blanks);
        EXPECT_STREQ(text, c.expected) << c.text;
    }
    make_valid_file_name(nullptr, true); // no crash
}

TEST(PathText, path_parts_split_at_either_separator) {
    struct CASE {
        const char* path;
        const char* file;
        const char* directory;
    };
    const CASE cases[] = {
        {"/a/b/c.txt", "c.txt", "/a/b/"}, {"a\\b\\c.txt", "c.txt", "a\\b\\"},
        {"a/b\\c.txt", "c.txt", "a/b\\"}, {"c.txt", "c.txt", ""},
        {"folder/", "", "folder/"},
    };
    for (const CASE& c : cases) {
        EXPECT_STREQ(path_file_part(c.path), c.file) << c.path;
        EXPECT_STREQ(path_file_name(c.path), c.file) << c.path;
        EXPECT_STREQ(file_name_part(c.path), c.file) << c.path;
        EXPECT_STREQ(path_directory_part(c.path), c.directory) << c.path;
    }
    EXPECT_EQ(path_file_part(nullptr), nullptr);
    EXPECT_EQ(path_directory_part(nullptr), nullptr);

    QELM_STRING text;
    file_base_name(text, "/x/y/park.model.obj");
    EXPECT_STREQ(text.c_str(), "park.model");
    file_base_name(text, "dir.d\\readme");
    EXPECT_STREQ(text.c_str(), "readme");
    get_file_extension("park.model.obj", text);
    EXPECT_STREQ(text.c_str(), "obj");
    get_file_extension("README", text);
    EXPECT_STREQ(text.c_str(), "");
}

TEST(PathText, shorten_replaces_inner_folders_until_the_path_fits) {
    const char* path = "/home/player/zanthe/saved_games/My League.lg/team_12.zant";
    EXPECT_STREQ(shorten_path_for_display(path, 100), path);
    EXPECT_STREQ(shorten_path_for_display(path, 50), "/.../.../.../saved_games/My League.lg/team_12.zant");
    EXPECT_STREQ(shorten_path_text(path, 40), "/.../.../.../.../.../team_12.zant");
    // Nothing left to shorten: the file name is never cut.
    EXPECT_STREQ(shorten_path_for_display(path, 10), "/.../.../.../.../.../team_12.zant");
    EXPECT_STREQ(shorten_path_for_display("C:\\Games\\Zanthe\\file.txt", 20), "C:\\...\\...\\file.txt");
}

TEST(PathText, join_web_path_tidies_separators_but_keeps_the_scheme) {
    struct CASE {
        const char* text;
        const char* segment;
        bool trailing;
        const char* expected;
    };
    const CASE cases[] = {
        {"http://example.org", "reports", false, "http://example.org/reports"},
        {"  http://example.org/ ", "reports", true, "http://example.org/reports/"},
        {"http://example.org//a", "\\b\\c", false, "http://example.org/a/b/c"},
        {"https:///x", "y/", true, "https://x/y/"},
        {"", "a", false, "/a"},
    };
    for (const CASE& c : cases) {
        QELM_STRING text(c.text);
        join_web_path(text, c.segment, c.trailing);
        EXPECT_STREQ(text.c_str(), c.expected) << c.text << " + " << c.segment;
    }
    QELM_STRING unchanged(" keep ");
    join_web_path(unchanged, nullptr, true);
    EXPECT_STREQ(unchanged.c_str(), " keep ");
}

TEST(PathText, picture_names_by_extension_without_regard_to_case) {
    for (const char* name : {"logo.png", "a.JPG", "photo.jpeg", "x.gif", "old.PCX", "s.bmp"}) {
        EXPECT_TRUE(is_picture_file_name(name)) << name;
        EXPECT_TRUE(is_image_file_name(name)) << name;
    }
    for (const char* name : {"logo.pn", "notes.txt", "png", ""})
        EXPECT_FALSE(is_image_file_name(name)) << name;
    // A bare extension is an image name but not a picture file name.
    EXPECT_TRUE(is_image_file_name(".png"));
    EXPECT_FALSE(is_picture_file_name(".png"));
    EXPECT_FALSE(is_picture_file_name(nullptr));
}

TEST(PathText, names_go_to_disk_as_utf8_and_come_back_as_latin1) {
    char disk[64], text[64];
    ASSERT_TRUE(text_to_disk_name("Montr\xe9"
                                  "al",
                                  disk, sizeof disk));
    EXPECT_STREQ(disk, "Montr\xc3\xa9"
                       "al");
    ASSERT_TRUE(disk_name_to_text(disk, text, sizeof text));
    EXPECT_STREQ(text, "Montr\xe9"
                       "al");

    // Already UTF-8 and beyond Latin-1: left as the disk has it, both ways.
    const char* japanese = "\xe6\x97\xa5\xe6\x9c\xac.txt";
    ASSERT_TRUE(text_to_disk_name(japanese, disk, sizeof disk));
    EXPECT_STREQ(disk, japanese);
    ASSERT_TRUE(disk_name_to_text(japanese, text, sizeof text));
    EXPECT_STREQ(text, japanese);

    EXPECT_FALSE(text_to_disk_name("\xe9\xe9\xe9", disk, 6)); // needs 7 bytes
    EXPECT_FALSE(text_to_disk_name(nullptr, disk, sizeof disk));
}
