#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "beard_frequency.h"
#include "built_in_nation_table.h"
#include "current_game_fixture.h"
#include "data_device.h"
#include "folder.h"
#include "geography.h"
#include "names_and_pictures.h"
#include "ptrarray.h"
#include "school_weather.h"
#include "standin_face_kit.h"
#include "test_support.h"
#include "world.h"

namespace {

std::string bytes_of(const MEMORY_DEVICE& device) {
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

TEST(Schools, distances_use_the_game_haversine) {
    SCHOOL school;
    CITY city;
    city.latitude = 41;
    city.longitude = -80;
    EXPECT_EQ(school.distance_to(&city), 1099) << "a school at 0, 0";
    school.latitude = 40;
    school.longitude = -80;
    EXPECT_EQ(school.distance_to(&city), 69);
    EXPECT_EQ(school.distance_to(nullptr), 1099);
    CITY nowhere;
    EXPECT_EQ(school.distance_to(&nowhere), 1099);
}

TEST(Schools, record_reads_back_to_the_same_bytes) {
    SCHOOL school;
    school.id = 12;
    school.name.assign("State College");
    school.city.assign("Athens");
    school.state.assign("Ohio");
    school.fourth_text.assign("x");
    school.high_school = 1;
    school.latitude = 39.3;
    school.competition_level = 4;
    school.selection_weight = 7;
    school.nation_id = 206;
    school.tenth_text.assign("ten");
    school.distance_scratch = 55;
    MEMORY_DEVICE device;
    ASSERT_TRUE(school.put_to_data_device(device));
    device.seek(0, false);
    SCHOOL copy;
    ASSERT_TRUE(copy.get_from_data_device(device));
    EXPECT_EQ(copy.distance_scratch, 0) << "the scratch value is not stored";
    MEMORY_DEVICE again;
    copy.put_to_data_device(again);
    EXPECT_EQ(bytes_of(again), bytes_of(device));
}

TEST(Weather, record_layout_and_trailing_reserved_bytes) {
    WEATHER weather;
    weather.id = 3;
    weather.temperature[0] = 30;
    weather.rain[0] = 40;
    weather.temperature[11] = -2;
    weather.wind = 9;
    weather.nation_id = 206;
    weather.state_name.assign("Ohio");
    MEMORY_DEVICE device;
    ASSERT_TRUE(weather.put_to_data_device(device));
    std::string bytes = bytes_of(device);
    ASSERT_EQ(bytes.size(), 4u + 1 + 48 + 2 + 4 + 4 + 8 + 4);
    EXPECT_EQ(bytes.substr(5, 4), std::string("\x1E\x00\x28\x00", 4))
        << "January's temperature, then its rain";
    EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string(4, '\0'));
    bytes.replace(bytes.size() - 4, 4, "\x01\x02\x03\x04");
    MEMORY_DEVICE dirty(bytes.data(), int32_t(bytes.size()));
    WEATHER copy;
    ASSERT_TRUE(copy.get_from_data_device(dirty));
    EXPECT_EQ(copy.temperature[11], -2);
    EXPECT_STREQ(copy.state_name.c_str(), "Ohio");
}

TEST(Weather, reloaded_records_take_the_places_of_replaceable_ones) {
    PTRARRAY list(10, 0, ptrarray_delete_item<WEATHER>);
    for (int i = 0; i < 3; ++i)
        place_weather_record(list, new WEATHER);
    EXPECT_EQ(list.get_as<WEATHER>(2)->id, 3);
    mark_weather_replaceable(list);
    list.get_as<WEATHER>(0)->replaceable = 0;
    auto* fresh = new WEATHER;
    fresh->wind = 5;
    place_weather_record(list, fresh);
    EXPECT_EQ(list.get(1), fresh);
    EXPECT_EQ(fresh->id, 2);
    place_weather_record(list, new WEATHER);
    place_weather_record(list, new WEATHER);
    EXPECT_EQ(list.length, 4);
    EXPECT_EQ(list.get_as<WEATHER>(3)->id, 4);
}

class BeardFrequency : public ::testing::Test {
protected:
    FOLDER database;
    void SetUp() override {
        database.set("$MYCUSTDATA", true);
        database.enter("database", true);
        beard_style_list() = {{1, 100}, {2, 200}, {7, 700}};
    }
    void TearDown() override { beard_style_list().clear(); }
    bool import(const std::string& content, BEARD_SETTINGS& settings) {
        zb_test::write_file_bytes(database.file_path("beards.txt"), content);
        return import_beard_frequency(settings, database, "beards.txt");
    }
};

TEST_F(BeardFrequency, import_reads_the_first_line_no_beard_value_and_the_styles) {
    struct CASE {
        const char* content;
        int16_t no_beard;
        uint8_t enabled;
        int16_t style_two;
    } cases[] = {
        {"header\r\n0,98\r\n2,250\r\n", 98, 1, 250},
        {"header\n0,99\n", 99, 0, 200},
        {"header\n0,0\n0,5000\n", 30, 0, 200}, // the zero is skipped, the later line ignored
        {"header\n2,5\n0,5000\n", 30, 0, 5},   // id 0 counts only on the first data line
        {"header\n9,123\n", 30, 0, 200},       // an unknown style changes nothing
    };
    for (const CASE& c : cases) {
        beard_style_list() = {{1, 100}, {2, 200}, {7, 700}};
        BEARD_SETTINGS settings;
        ASSERT_TRUE(import(c.content, settings)) << c.content;
        EXPECT_EQ(settings.no_beard_frequency, c.no_beard) << c.content;
        EXPECT_EQ(settings.beards_enabled, c.enabled) << c.content;
        EXPECT_EQ(beard_style_list()[1].frequency, c.style_two) << c.content;
    }
    BEARD_SETTINGS settings;
    EXPECT_FALSE(import_beard_frequency(settings, database, ""));
    EXPECT_FALSE(import_beard_frequency(settings, database, "missing.txt"));
}

TEST_F(BeardFrequency, export_writes_the_header_and_one_line_per_style) {
    BEARD_SETTINGS settings;
    settings.no_beard_frequency = 7500;
    ASSERT_TRUE(export_beard_frequency(settings, "out.txt"));
    EXPECT_EQ(
        zb_test::read_file_bytes(database.file_path("out.txt")),
        "ID, Frequency (first line contains the no-beard frequency with ID = 0, for example: 0,7500)\r\n"
        "0,7500\r\n1,100\r\n2,200\r\n7,700\r\n");
    EXPECT_FALSE(export_beard_frequency(settings, nullptr));
}

TEST_F(BeardFrequency, load_prefers_the_year_file_then_the_default) {
    zb_test::write_file_bytes(database.file_path("beard_frequency_default.txt"), "h\n0,50\n");
    BEARD_SETTINGS settings;
    ASSERT_TRUE(load_beard_frequency(settings, 1975));
    EXPECT_EQ(settings.no_beard_frequency, 50);
    zb_test::write_file_bytes(database.file_path("beard_frequency_1975.txt"), "h\n0,60\n");
    ASSERT_TRUE(load_beard_frequency(settings, 1975));
    EXPECT_EQ(settings.no_beard_frequency, 60);
}

TEST(NamesAndPictures, default_logo_name_and_dump_rows) {
    QELM_STRING name;
    default_logo_name(name, "St. Louis", "Blues");
    EXPECT_STREQ(name.c_str(), "st_louis_blues");

    {
        zb_test::CURRENT_GAME game;
        game.add_league(1);
        auto* team = new TEAM("Boston", nullptr, "Red Sox");
        team->league_id = 1;
        game.database.teams.add(team);
        team->team_id = 1;
        auto* gone = new TEAM("Gone", nullptr, "Red Sox");
        gone->league_id = 1;
        gone->deleted = 1;
        game.database.teams.add(gone);
        gone->team_id = 2;
        write_debug_info_for_names_and_pictures(true, true);
    }
    FOLDER debug;
    debug.set("$MYCUSTDATA");
    debug.enter("debug");
    std::string text = zb_test::read_file_bytes(debug.file_path("names_and_pictures.txt"));
    EXPECT_EQ(
        text.find("Year\tType\tTeam ID\tName\tNickname\tLeague ID\tDefault logo name\t\tLogo file found"),
        0u);
    EXPECT_NE(text.find("\tteam\t1\tBoston\tRed Sox\t1\tboston_red_sox\t!!X!!\tnot found\t"),
              std::string::npos);
    EXPECT_EQ(text.find("Gone"), std::string::npos) << "inactive teams are left out";
    std::string html = zb_test::read_file_bytes(debug.file_path("names_and_pictures.html"));
    EXPECT_NE(html.find("<table border=\"1\" style=\"border-collapse:collapse;\"><tr><td>Year</td><td>Type"),
              std::string::npos);
}

TEST(BuiltInNationTable, has_its_fixed_shape_and_pinned_rows) {
    std::set<int32_t> language_nations;
    std::map<int32_t, int32_t> sums;
    int rows = 0;
    int32_t previous = 0;
    for (const BUILT_IN_LANGUAGE_ROW* row = built_in_language_rows; row->nation_id; ++row, ++rows) {
        EXPECT_GE(row->nation_id, previous) << "ordered by nation id";
        previous = row->nation_id;
        EXPECT_NE(row->language_id, 33);
        language_nations.insert(row->nation_id);
        sums[row->nation_id] += row->weight;
    }
    EXPECT_EQ(rows, 330);
    EXPECT_EQ(language_nations.size(), 212u);
    for (int32_t nation : {34, 57, 67, 89, 94, 140, 151, 226})
        EXPECT_LT(sums[nation], 100) << nation;
    EXPECT_EQ(sums[206], 2988);
    EXPECT_EQ(sums[2], 100);

    int count = 0;
    int qualities[6] = {};
    std::map<int32_t, BUILT_IN_NATION_ROW> nations;
    for (const BUILT_IN_NATION_ROW* row = built_in_nation_rows; row->nation_id; ++row, ++count) {
        ASSERT_GE(row->baseball_quality, 0);
        ASSERT_LE(row->baseball_quality, 5);
        qualities[row->baseball_quality]++;
        EXPECT_GE(row->continent_id, 1);
        EXPECT_LE(row->continent_id, 6);
        nations[row->nation_id] = *row;
    }
    EXPECT_EQ(count, 244);
    EXPECT_EQ(std::vector<int>(qualities, qualities + 6), (std::vector<int>{133, 66, 18, 11, 8, 8}));
    for (int32_t missing : {52, 87, 113, 127, 159, 170, 201, 224})
        EXPECT_EQ(nations.count(missing), 0u);
    auto same = [&nations](BUILT_IN_NATION_ROW expected) {
        const BUILT_IN_NATION_ROW& row = nations[expected.nation_id];
        return row.population == expected.population && row.baseball_quality == expected.baseball_quality &&
               row.continent_id == expected.continent_id &&
               row.main_language_id == expected.main_language_id && row.capital_id == expected.capital_id;
    };
    EXPECT_TRUE(same({1, 29863010, 0, 2, 17, 36236}));
    EXPECT_TRUE(same({42, 1341780000, 1, 2, 4, 73254}));
    EXPECT_TRUE(same({206, 311900000, 5, 4, 0, 87845}));
    EXPECT_TRUE(same({225, 826, 0, 3, 9, 0}));
    EXPECT_TRUE(same({252, 1400, 0, 5, 30, 89942}));
}

TEST(BuiltInNationTable, repair_applies_only_when_the_usa_has_a_main_language) {
    GEOGRAPHY geography;
    geography.add_default_continents();
    auto add = [&geography](int32_t id, int32_t language) {
        auto* nation = new NATION;
        nation->id = id;
        nation->add_language_share(language, 100);
        geography.add_nation(nation);
        return nation;
    };
    NATION* usa = add(206, 0);
    usa->this_is_the_usa = 1;
    NATION* lonely = add(7, 12);
    auto* state = new STATE;
    geography.add_state(usa, state);
    auto* capital = new CITY;
    capital->id = 87845;
    geography.add_city(usa, state, capital);

    FOLDER addons;
    addons.set("$MYUSERDATA", true);
    addons.enter("addons", true);
    zb_test::write_file_bytes(addons.file_path("addons.xml"), "<ADDONS/>");
    repair_world_data_version_43(geography);
    EXPECT_FALSE(addons.file_exists("addons.xml"));
    EXPECT_EQ(usa->population, 0) << "the USA's main language is 0: no update";

    usa->drop_language_shares();
    usa->add_language_share(1, 100);
    repair_world_data_version_43(geography);
    EXPECT_EQ(usa->language_share_count(), 37);
    EXPECT_EQ(usa->language_shares->total, 2988);
    EXPECT_EQ(usa->own_main_language(), 0);
    EXPECT_EQ(usa->population, 311900000);
    EXPECT_EQ(usa->quality_total, 1000);
    EXPECT_EQ(usa->continent, geography.find_continent(4));
    EXPECT_EQ(usa->capital_id, 87845);
    const BUILT_IN_NATION_ROW* row = built_in_nation_rows;
    while (row->nation_id && row->nation_id != 7)
        ++row;
    EXPECT_EQ(lonely->own_main_language(), row->main_language_id);
    EXPECT_EQ(lonely->population, row->population);
}

} // namespace
