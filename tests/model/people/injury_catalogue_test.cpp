#include "injury_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "folder.h"
#include "random.h"
#include "test_support.h"

namespace {

FOLDER folder_at(const std::string& path) {
    FOLDER folder;
    EXPECT_TRUE(folder.set_existing_path(path.c_str()));
    return folder;
}

// A seed whose first draw is `value` (the generator is the program's own, so this is fixed).
uint32_t seed_drawing(int32_t value) {
    for (uint32_t seed = 0;; ++seed) {
        qelm_srand(seed);
        if (qelm_rand() == value) return seed;
    }
}

const char* HEADING = "Min,Max,Effect,Career,Arm,Leg,Back,Other,Illness,Body,Name,Text,Weight\n";

} // namespace

TEST(InjuryCatalogue, shipped_files_cover_every_length_the_game_draws) {
    FOLDER data = folder_at(zb_test::source_path("data/database"));
    INJURY_FILE_PLACES places;
    places.game_folder = &data;
    INJURY_CATALOGUE catalogue;
    ASSERT_TRUE(catalogue.load_injuries(places));
    ASSERT_TRUE(catalogue.load_off_field_injuries(places));
    EXPECT_EQ(catalogue.injuries.length, 120);
    EXPECT_EQ(catalogue.off_field.length, 49);
    for (int32_t kind = INJURY_KIND_ARM; kind <= INJURY_KIND_ILLNESS; ++kind) {
        int32_t top = kind == INJURY_KIND_ILLNESS ? 360 : 420;
        for (int32_t days = 1; days <= top; ++days)
            ASSERT_NE(catalogue.pick_random_injury(kind, days, false), nullptr) << kind << " " << days;
    }
    INJURY* career = catalogue.pick_random_injury(INJURY_KIND_BACK, 1, true);
    ASSERT_NE(career, nullptr);
    EXPECT_EQ(career->career_ending, 1);
    EXPECT_NE(catalogue.find_injury_by_name("undisclosed injury"), nullptr);
    EXPECT_EQ(catalogue.find_injury_by_name(""), nullptr);
    EXPECT_EQ(catalogue.get_injury(1)->id, 1);
    EXPECT_EQ(catalogue.get_injury(121), nullptr);
}

TEST(InjuryCatalogue, lines_fill_the_columns_and_skip_what_is_not_an_injury) {
    std::string dir = zb_test::make_temp_folder("injuries");
    zb_test::write_file_bytes(dir + "/injuries.txt",
                              std::string("1,2,3,1,1,0,0,0,0,2,heading data,x,9\n") + // first line: skipped
                                  "/1,2,3,0,1,0,0,0,0,2,commented,x,9\n"
                                  "1,2,3,0,1,0,0,0,0,2,twelve columns,x\n"
                                  ",2,3,0,1,0,0,0,0,2,empty first field,x,9\n"
                                  "5,20,10,01, 1,1,0,0,1,0,\"quoted\ttab\",\"sore\",77\r\n"
                                  "3,9,0,1,0,0,1,0,0,abc,named,second,-3\n");
    FOLDER folder = folder_at(dir);
    INJURY_CATALOGUE catalogue;
    ASSERT_TRUE(catalogue.read_injuries_file(folder));
    ASSERT_EQ(catalogue.injuries.length, 2);

    INJURY* first = catalogue.get_injury(1);
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(first->min_days, 5);
    EXPECT_EQ(first->max_days, 20);
    EXPECT_EQ(first->effect, 10);
    EXPECT_EQ(first->career_ending, 0);                  // "01" is not "1"
    const uint8_t flags[INJURY_KINDS] = {0, 1, 0, 0, 1}; // " 1" is not "1"
    for (int32_t k = 0; k < INJURY_KINDS; ++k)
        EXPECT_EQ(first->kind_flags[k], flags[k]) << k;
    EXPECT_EQ(first->body_part, 4); // 0 becomes 4
    EXPECT_STREQ(first->name.c_str(), "quotedtab");
    EXPECT_STREQ(first->second_text.c_str(), "sore");
    EXPECT_EQ(first->weight, 77);

    INJURY* second = catalogue.get_injury(2);
    EXPECT_EQ(second->career_ending, 1);
    EXPECT_EQ(second->body_part, 4); // not a number
    EXPECT_EQ(second->weight, -3);

    // Reading again replaces the catalogue.
    ASSERT_TRUE(catalogue.read_injuries_file(folder));
    EXPECT_EQ(catalogue.injuries.length, 2);
}

TEST(InjuryCatalogue, weighted_choice_reaches_both_ends) {
    std::string dir = zb_test::make_temp_folder("injuries");
    zb_test::write_file_bytes(dir + "/injuries.txt", std::string(HEADING) + "1,10,0,0,1,0,0,0,0,1,a,x,10\n"
                                                                            "1,10,0,0,1,0,0,0,0,1,b,x,0\n"
                                                                            "1,10,0,0,1,0,0,0,0,1,c,x,30\n"
                                                                            "11,20,0,0,1,0,0,0,0,1,d,x,5\n"
                                                                            "1,10,0,0,0,1,0,0,0,1,e,x,5\n");
    FOLDER folder = folder_at(dir);
    INJURY_CATALOGUE catalogue;
    ASSERT_TRUE(catalogue.read_injuries_file(folder));

    qelm_srand(seed_drawing(QELM_RAND_MAX));
    EXPECT_STREQ(catalogue.pick_random_injury(INJURY_KIND_ARM, 5, false)->name.c_str(), "c");
    qelm_srand(seed_drawing(0));
    EXPECT_STREQ(catalogue.pick_random_injury(INJURY_KIND_ARM, 5, false)->name.c_str(), "a");
    EXPECT_EQ(catalogue.pick_random_injury(INJURY_KIND_ARM, 50, false), nullptr);
    EXPECT_EQ(catalogue.pick_random_injury(INJURY_KIND_ARM, 5, true), nullptr); // none career-ending
    EXPECT_EQ(catalogue.pick_random_injury(6, 5, false), nullptr);
    EXPECT_EQ(catalogue.pick_random_injury(0, 5, false), nullptr);
    for (int32_t i = 0; i < 100; ++i)
        EXPECT_STRNE(catalogue.pick_random_injury(INJURY_KIND_ARM, 5, false)->name.c_str(), "b");
}

TEST(InjuryCatalogue, off_field_stories_respect_year_and_length) {
    std::string dir = zb_test::make_temp_folder("game");
    zb_test::write_file_bytes(dir + "/off_field_injuries.txt", "1,0,2020,in the future\n"
                                                               "2,1,0,short only\n"
                                                               "3,0,0\n"
                                                               "6,0,1990,undisclosed\n");
    FOLDER game = folder_at(dir);
    // Another file in the user's data folder must not be read while the game has its own.
    FOLDER user("$MYCUSTDATA");
    ASSERT_TRUE(user.enter("database", true));
    zb_test::write_file_bytes(std::string(user.file_path("off_field_injuries.txt")),
                              "4,0,0,from the user folder\n");

    INJURY_FILE_PLACES places;
    places.game_folder = &game;
    INJURY_CATALOGUE catalogue;
    ASSERT_TRUE(catalogue.load_off_field_injuries(places));
    ASSERT_EQ(catalogue.off_field.length, 3);
    qelm_srand(3);
    for (int32_t i = 0; i < 50; ++i) {
        OFF_FIELD_INJURY* story = catalogue.pick_random_off_field_injury(false, 2015);
        ASSERT_NE(story, nullptr);
        EXPECT_STREQ(story->text.c_str(), "undisclosed");
        EXPECT_NE(catalogue.pick_random_off_field_injury(true, 2015)->first_year, 2020);
    }
    EXPECT_EQ(catalogue.pick_random_off_field_injury(false, 1980), nullptr);

    INJURY_CATALOGUE from_user;
    ASSERT_TRUE(from_user.load_off_field_injuries(INJURY_FILE_PLACES{}));
    ASSERT_EQ(from_user.off_field.length, 1);
    EXPECT_EQ(from_user.off_field.get_as<OFF_FIELD_INJURY>(0)->type, 4);
    std::filesystem::remove(user.file_path("off_field_injuries.txt"));
    INJURY_CATALOGUE shipped;
    EXPECT_TRUE(shipped.load_injuries(INJURY_FILE_PLACES{})); // the installation's own
    EXPECT_GT(shipped.injuries.length, 50);
    zb_test::WITHOUT_INSTALLED_DATA no_installation;
    INJURY_CATALOGUE none;
    EXPECT_FALSE(none.load_off_field_injuries(INJURY_FILE_PLACES{}));
    EXPECT_FALSE(none.load_injuries(INJURY_FILE_PLACES{}));
}
