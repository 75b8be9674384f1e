#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "folder.h"
#include "qelm_string.h"
#include "test_support.h"

namespace {

FOLDER folder_with(const char* label, const std::vector<std::string>& files) {
    std::string path = zb_test::make_temp_folder(label);
    for (const std::string& name : files)
        EXPECT_TRUE(zb_test::write_file_bytes(path + "/" + name, name));
    FOLDER folder;
    EXPECT_TRUE(folder.set(path.c_str()));
    return folder;
}

struct CASE {
    int year;
    const char* expected; // null: no file chosen
};

} // namespace

TEST(YearFiles, versioned_file_prefers_year_then_range_then_plain_then_older) {
    FOLDER folder = folder_with("versioned", {"beard_frequency.txt", "beard_frequency_1990.txt",
                                              "beard_frequency_2001-2010.txt", "beard_frequency_2012.TXT",
                                              "beard_frequency_1995.txt", "beard_frequency_default.txt"});
    const CASE cases[] = {
        {2012, "beard_frequency_2012.TXT"},      {2005, "beard_frequency_2001-2010.txt"},
        {2001, "beard_frequency_2001-2010.txt"}, {1980, "beard_frequency.txt"},
        {1995, "beard_frequency_1995.txt"},      {2011, "beard_frequency.txt"},
    };
    for (const CASE& c : cases) {
        QELM_STRING name("beard_frequency");
        EXPECT_TRUE(find_year_versioned_file(folder, name, ".txt", c.year)) << c.year;
        EXPECT_STREQ(name.c_str(), c.expected) << c.year;
    }
    // Without the plain file the latest older year is taken.
    FOLDER older = folder_with("versioned_older", {"stats_1990.txt", "stats_1999.txt", "stats_2005.txt"});
    QELM_STRING name("stats");
    EXPECT_TRUE(find_year_versioned_file(older, name, "txt", 2003));
    EXPECT_STREQ(name.c_str(), "stats_1999.txt");
    name.assign("stats");
    EXPECT_FALSE(find_year_versioned_file(older, name, "txt", 1980));
    EXPECT_STREQ(name.c_str(), "stats"); // unchanged
}

TEST(YearFiles, file_for_year_scores_34_32_30_10_1) {
    FOLDER folder = folder_with("for_year", {"card.xml", "card_2000.xml", "card_1990-1999.xml",
                                             "card_2005-2010_big.xml", "card_1980.xml", "card_abcd.xml",
                                             "card_2020.xml", "cardx.xml", "card_2015.png"});
    const CASE cases[] = {
        {2000, "card_2000.xml"},          // 34
        {1990, "card_1990-1999.xml"},     // 32
        {1995, "card_1990-1999.xml"},     // 30
        {2005, "card_2005-2010_big.xml"}, // 32, with a tail after "_"
        {2012, "card.xml"},               // 10 beats an older year's 1
        {2015, "card.xml"},               // the .png does not count
        {1970, "card.xml"},
    };
    for (const CASE& c : cases) {
        QELM_STRING name("CARD");
        EXPECT_TRUE(find_file_for_year(folder, name, c.year, "xml")) << c.year;
        EXPECT_STREQ(name.c_str(), c.expected) << c.year;
    }
    FOLDER only_old = folder_with("for_year_old", {"t_1980.xml", "t_1985.xml", "t_abcd.xml"});
    QELM_STRING name("t");
    EXPECT_TRUE(find_file_for_year(only_old, name, 2000, "xml"));
    EXPECT_STREQ(name.c_str(), "t_1980.xml"); // equal scores: the first listed stays
    name.assign("t");
    EXPECT_FALSE(find_file_for_year(only_old, name, 1970, "xml"));
    EXPECT_STREQ(name.c_str(), "t");
}

TEST(YearFiles, picture_for_year_scores_and_falls_back_to_the_untagged_picture) {
    FOLDER folder = folder_with("pictures", {"team_1.png", "team_1_2010.png", "team_1_2012-2014.jpg",
                                             "team_1_2005-2011.gz_raw", "team_1_away.png",
                                             "team_1_away_2013.png", "team_1_small.png", "team_1_2013.txt"});
    struct PICTURE_CASE {
        const char* base;
        int year;
        bool away;
        bool exact;
        const char* must;
        const char* must_not;
        const char* expected;
    };
    const PICTURE_CASE cases[] = {
        {"pictures/Team_1.png", 2010, false, false, nullptr, "_small", "team_1_2010.png"},         // 50
        {"pictures/Team_1.png", 2012, false, false, nullptr, "_small", "team_1_2012-2014.jpg"},    // 40
        {"pictures/Team_1.png", 2013, false, false, nullptr, "_small", "team_1_2012-2014.jpg"},    // 30
        {"pictures/Team_1.png", 2008, false, false, nullptr, "_small", "team_1_2005-2011.gz_raw"}, // 30
        {"pictures/Team_1.png", 2000, false, false, nullptr, "_small", "team_1.png"},              // 20
        {"pictures/Team_1.png", 2011, false, false, nullptr, "_small", "team_1_2005-2011.gz_raw"},
        {"pictures/Team_1.png", 2000, false, false, "_small", nullptr, "team_1_small.png"},
        {"pictures/Team_1.png", 2010, false, true, nullptr, "_small", "team_1_2010.png"},
        {"pictures/Team_1.png", 2000, false, true, nullptr, "_small", nullptr}, // no untagged, no older
        // Every tag ends before the season: the untagged picture is the current one.
        {"pictures/Team_1.png", 2020, false, true, nullptr, "_small", "team_1.png"},
        {"Team_1_away", 2013, true, false, nullptr, nullptr, "team_1_away_2013.png"},
        {"Team_1_away", 2000, true, false, nullptr, nullptr, "team_1_away.png"},
        {"Team_1_away", 2013, false, false, nullptr, nullptr, nullptr},
        // "_away" after the base is no tag of a year: the picture is skipped.
        {"Team_1", 2013, true, false, nullptr, nullptr, nullptr},
    };
    for (const PICTURE_CASE& c : cases) {
        QELM_STRING name(c.base);
        bool found =
            find_picture_file_for_year(name, folder, int16_t(c.year), c.away, c.exact, c.must, c.must_not);
        EXPECT_EQ(found, c.expected != nullptr) << c.base << " " << c.year;
        if (c.expected) {
            EXPECT_STREQ(name.c_str(), c.expected) << c.base << " " << c.year;
        }
    }
}
