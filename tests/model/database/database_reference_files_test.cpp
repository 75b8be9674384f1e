#include <gtest/gtest.h>

#include <string>

#include "database.h"
#include "folder.h"
#include "geography.h"
#include "ptrarray.h"
#include "school_weather.h"
#include "test_support.h"
#include "world.h"

namespace {

const char* const weather_line_a =
    "1,,,10,27,28,34,42,50,56,58,57,51,43,35,29,20,21,23,25,28,29,30,29,28,25,23,21\n";
const char* const weather_line_b =
    "2,Boston,MA,\t12,30,31,38,48,58,68,74,72,65,54,45,35,40,38,41,40,39,37,35,36,36,35,40,41\n";
// Only 27 fields: dropped.
const char* const weather_short_line =
    "3,,,10,27,28,34,42,50,56,58,57,51,43,35,29,20,21,23,25,28,29,30,29,28,25,23\n";

struct ReferenceFiles : ::testing::Test {
    DATABASE database{"reference.lg"};
    std::string folder_path;

    void SetUp() override {
        folder_path = zb_test::make_temp_folder("reference");
        database.custom_database_folder = new FOLDER;
        ASSERT_TRUE(database.custom_database_folder->set_existing_path(folder_path.c_str()));
        database.world = new WORLD(&database);
    }
    void write(const char* name, const std::string& text) {
        ASSERT_TRUE(zb_test::write_file_bytes(folder_path + "/" + name, text));
    }
    WEATHER* weather(int32_t index) { return database.weather.get_as<WEATHER>(index); }
};

TEST_F(ReferenceFiles, schools_take_their_columns_and_line_numbers) {
    write("schools.txt", "College,Name,City,State,Nation ID,Lat,Long,Level,Weight,Id,Extra,Country\n"
                         "1,\"Abilene University\",Abilene,TX,206,32.5,-99.75,3,4,abil,x,USA\n"
                         "2,Short Line,Nowhere\n"
                         "0,Central High,Springfield,IL,206,39.8,-89.6,1,1,chs,,USA\n");
    ASSERT_TRUE(database.load_schools());
    const PTRARRAY& schools = database.world->geography->schools;
    ASSERT_EQ(schools.length, 2);
    const SCHOOL* college = schools.get_as<SCHOOL>(0);
    EXPECT_EQ(college->id, 1);
    EXPECT_EQ(college->high_school, 0);
    EXPECT_STREQ(college->name.c_str(), "Abilene University");
    EXPECT_STREQ(college->city.c_str(), "Abilene");
    EXPECT_STREQ(college->state.c_str(), "TX");
    EXPECT_EQ(college->nation_id, 206);
    EXPECT_DOUBLE_EQ(college->latitude, 32.5);
    EXPECT_DOUBLE_EQ(college->longitude, -99.75);
    EXPECT_EQ(college->competition_level, 3);
    EXPECT_EQ(college->selection_weight, 4);
    EXPECT_STREQ(college->tenth_text.c_str(), "abil");
    EXPECT_STREQ(college->eleventh_text.c_str(), "x");
    EXPECT_STREQ(college->fourth_text.c_str(), "USA");
    // The short line keeps its number: the next school is the third.
    const SCHOOL* high = schools.get_as<SCHOOL>(1);
    EXPECT_EQ(high->id, 3);
    EXPECT_EQ(high->high_school, 1);
}

TEST_F(ReferenceFiles, schools_file_with_only_its_header_gives_none) {
    write("schools.txt", "College,Name,City,State\n");
    EXPECT_TRUE(database.load_schools());
    EXPECT_EQ(database.world->geography->schools.length, 0);
}

TEST_F(ReferenceFiles, the_installation_supplies_the_files_nobody_else_keeps) {
    ASSERT_TRUE(database.load_schools());
    EXPECT_GT(database.world->geography->schools.length, 100);
    ASSERT_TRUE(database.load_weather_text());
    EXPECT_GT(database.weather.get_length(), 10);
}

TEST_F(ReferenceFiles, missing_files_are_reported) {
    zb_test::WITHOUT_INSTALLED_DATA no_installation;
    EXPECT_FALSE(database.load_schools());
    EXPECT_FALSE(database.load_weather_text());
}

TEST_F(ReferenceFiles, weather_skips_comments_and_short_lines) {
    write("weather.txt",
          std::string("/ a comment\n\n") + weather_line_a + weather_short_line + weather_line_b);
    ASSERT_TRUE(database.load_weather_text());
    ASSERT_EQ(database.weather.length, 2);
    EXPECT_EQ(weather(0)->nation_id, 1);
    EXPECT_EQ(weather(0)->wind, 10);
    EXPECT_EQ(weather(0)->temperature[0], 27);
    EXPECT_EQ(weather(0)->temperature[11], 29);
    EXPECT_EQ(weather(0)->rain[0], 20);
    EXPECT_EQ(weather(0)->rain[11], 21);
    EXPECT_STREQ(weather(1)->city_name.c_str(), "Boston");
    EXPECT_STREQ(weather(1)->state_name.c_str(), "MA");
    EXPECT_EQ(weather(1)->wind, 12); // the tab is dropped
    EXPECT_EQ(weather(1)->id, 2);
}

TEST_F(ReferenceFiles, weather_reload_reuses_slots_and_leaves_the_surplus_replaceable) {
    write("weather.txt", std::string(weather_line_a) + weather_line_b + weather_line_a);
    ASSERT_TRUE(database.load_weather_text());
    ASSERT_EQ(database.weather.length, 3);

    write("weather.txt", weather_line_b);
    ASSERT_TRUE(database.load_weather_text());
    ASSERT_EQ(database.weather.length, 3);
    EXPECT_STREQ(weather(0)->city_name.c_str(), "Boston");
    EXPECT_EQ(weather(0)->replaceable, 0);
    EXPECT_EQ(weather(1)->replaceable, 1);
    EXPECT_EQ(weather(2)->replaceable, 1);

    write("weather.txt", std::string(weather_line_a) + weather_line_a + weather_line_a + weather_line_b);
    ASSERT_TRUE(database.load_weather_text());
    ASSERT_EQ(database.weather.length, 4);
    EXPECT_EQ(weather(3)->id, 4);
    EXPECT_STREQ(weather(3)->city_name.c_str(), "Boston");
}

} // namespace
