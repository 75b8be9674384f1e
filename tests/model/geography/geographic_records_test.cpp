#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "data_device.h"
#include "geo_test_support.h"
#include "geo_versions.h"
#include "random.h"
#include "standin_sql_table.h"
#include "test_bytes.h"
#include "trace_log.h"
#include "world.h"

namespace {

std::string bytes_of(const MEMORY_DEVICE& device) {
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

template <typename RECORD>
std::string written(RECORD& record) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(record.put_to_data_device(device));
    return bytes_of(device);
}

using zb_test::le32;

// A stored text, as a piece of a pinned byte string.
std::string text(const char* s) {
    return zb_test::BYTES().text(s).data;
}

class GeographicRecords : public ::testing::Test {
protected:
    GEOGRAPHY geography;
    void SetUp() override {
        reset_geography_data_versions();
        geography_being_loaded = &geography;
    }
    void TearDown() override {
        geography_being_loaded = nullptr;
        reset_geography_data_versions();
    }
    NATION* add_nation(int32_t id, const char* name) {
        auto* nation = new NATION;
        nation->id = id;
        nation->name.assign(name);
        geography.add_nation(nation);
        return nation;
    }
    STATE* add_state(NATION* nation, int32_t id, const char* name) {
        auto* state = new STATE;
        state->id = id;
        state->name.assign(name);
        geography.add_state(nation, state);
        return state;
    }
    CITY* add_city(NATION* nation, STATE* state, int32_t id, double latitude, double longitude,
                   int32_t population = 0) {
        auto* city = new CITY;
        city->id = id;
        city->population = population;
        city->latitude = latitude;
        city->longitude = longitude;
        geography.add_city(nation, state, city);
        return city;
    }
};

TEST_F(GeographicRecords, continent_record_has_the_pinned_byte_layout) {
    CONTINENT continent;
    continent.id = 7;
    continent.name.assign("Asia");
    continent.abbreviation.assign("AS");
    continent.population = 100;
    continent.set_ethnicity_weight(2, 500);
    continent.add_language_share(4, 100);
    continent.demonym.assign("Asian");
    std::string expected = le32(7) + text("Asia") + text("AS") + le32(100) +
                           std::string("\x00\x00\xC6\x42\x00", 5) + le32(1) + le32(2) + le32(500) + le32(1) +
                           le32(4) + le32(100) + le32(4) + text("Asian");
    EXPECT_EQ(written(continent), expected);
}

TEST_F(GeographicRecords, every_place_record_reads_back_to_the_same_bytes) {
    NATION* nation = add_nation(5, "Norland");
    nation->abbreviation.assign("NL");
    nation->short_name.assign("Norland");
    nation->capital_id = 12;
    nation->baseball_quality = 3;
    nation->add_hidden_player(77);
    nation->add_language_share(10, 70);
    nation->add_language_share(12, 30);
    nation->set_time_zone(1.5f);
    STATE* state = add_state(nation, 3, "Westmark");
    state->abbreviation.assign("WM");
    CITY* city = add_city(nation, state, 12, 59.9, 10.75);
    city->name.assign("Oslo");
    city->abbreviation.assign("OS");
    city->altitude = -4;
    auto* continent = new CONTINENT;
    continent->name.assign("Europe");
    continent->abbreviation.assign("EU");
    geography.add_continent(continent);
    nation->continent = continent;
    auto* region = new REGION;
    region->name.assign("North");
    region->abbreviation.assign("N");
    region->states.add(state);
    region->nations.add(nation);

    auto round_trip = [](auto& original, auto& copy) {
        MEMORY_DEVICE device;
        ASSERT_TRUE(original.put_to_data_device(device));
        device.seek(0, false);
        ASSERT_TRUE(copy.get_from_data_device(device));
        EXPECT_EQ(device.remaining(), 0);
        EXPECT_EQ(written(copy), bytes_of(device));
    };
    CONTINENT continent_copy;
    round_trip(*continent, continent_copy);
    nation->cities.clear();
    NATION nation_copy;
    round_trip(*nation, nation_copy);
    EXPECT_EQ(nation_copy.continent, continent);
    EXPECT_EQ(nation_copy.capital_id, 12);
    EXPECT_EQ(nation_copy.hidden_player_at(0), 77);
    EXPECT_EQ(nation_copy.own_main_language(), 10);
    EXPECT_EQ(nation_copy.city_population_total, 0) << "the world rebuilds it as it adds the cities";
    STATE state_copy;
    round_trip(*state, state_copy);
    EXPECT_EQ(state_copy.nation, nation);
    CITY city_copy;
    round_trip(*city, city_copy);
    EXPECT_EQ(city_copy.state, state);
    EXPECT_EQ(city_copy.altitude, -4);
    REGION region_copy;
    round_trip(*region, region_copy);
    EXPECT_EQ(region_copy.nation_at(0), nation);
    delete region;
}

TEST_F(GeographicRecords, older_geographic_versions_read_their_time_zone_forms) {
    std::string head = le32(1) + text("Ohio") + text("") + le32(10);
    std::string lists = le32(0) + le32(0) + le32(0) + text("");
    struct CASE {
        int32_t version;
        std::string zone;
        float time_zone;
        uint8_t dst;
    } cases[] = {
        {3, std::string("\xFB\x02", 2), -5.0f, 0}, // byte -5, daylight byte 2: no daylight saving
        {3, std::string("\x03\x01", 2), 3.0f, 1},
        {4, std::string("\x00\x00\xC0\xC0\x02", 5), -6.0f, 2}, // float and byte kept as stored
        {2, std::string(), 99.0f, 0},                          // no time zone at all
    };
    for (const CASE& c : cases) {
        geographic_data_version = c.version;
        MEMORY_DEVICE device;
        std::string bytes = head + c.zone + lists;
        device.write(bytes.data(), int32_t(bytes.size()));
        device.seek(0, false);
        CONTINENT continent;
        ASSERT_TRUE(continent.get_from_data_device(device)) << c.version;
        EXPECT_EQ(continent.time_zone, c.time_zone) << c.version;
        EXPECT_EQ(continent.observes_dst, c.dst) << c.version;
        EXPECT_STREQ(continent.abbreviation.c_str(), "OHI") << "an empty abbreviation comes from the name";
    }
}

TEST_F(GeographicRecords, reader_drops_empty_pairs_and_two_letter_names_keep_no_abbreviation) {
    std::string bytes = le32(1) + text("Ur") + text("") + le32(0) + std::string("\x00\x00\xC6\x42\x00", 5) +
                        le32(2) + le32(0) + le32(0) + le32(3) + le32(40) + le32(3) + le32(-1u) + le32(50) +
                        le32(0) + le32(0) + le32(2) + le32(60) + le32(999);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    CONTINENT continent;
    ASSERT_FALSE(continent.get_from_data_device(device)) << "the demonym is missing";
    EXPECT_EQ(continent.ethnicity_weights.length, 1);
    EXPECT_EQ(continent.get_ethnicity_weight(3), 40);
    EXPECT_EQ(continent.language_share_count(), 1);
    EXPECT_EQ(continent.own_main_language(), 2) << "999 is not in the list, the largest share stays main";
    EXPECT_TRUE(continent.abbreviation.is_empty());
}

TEST_F(GeographicRecords, language_shares_follow_the_largest_until_fixed) {
    CONTINENT place;
    place.add_language_share(3, 40);
    place.add_language_share(7, 40);
    place.add_language_share(9, 20);
    EXPECT_EQ(place.own_main_language(), 3);
    EXPECT_EQ(place.language_shares->total, 100);
    place.update_language_share(7, 50);
    EXPECT_EQ(place.own_main_language(), 7);
    EXPECT_TRUE(place.set_main_language(9));
    place.update_language_share(3, 90);
    EXPECT_EQ(place.own_main_language(), 9);
    EXPECT_FALSE(place.set_main_language(12));
    EXPECT_EQ(place.own_main_language(), 9);
    EXPECT_TRUE(place.set_main_language(-1));
    EXPECT_EQ(place.own_main_language(), 3);
    place.replace_language(3, 7);
    EXPECT_TRUE(place.has_language(3)) << "7 is taken, so nothing changes";
    place.replace_language(3, 4);
    EXPECT_TRUE(place.has_language(4));
    EXPECT_FALSE(place.has_language(3));

    CONTINENT copy;
    place.copy_language_shares_to(copy);
    EXPECT_EQ(copy.language_share_count(), 3);
    EXPECT_EQ(copy.own_main_language(), place.own_main_language());
}

TEST_F(GeographicRecords, pick_language_follows_the_weights) {
    CONTINENT place;
    EXPECT_EQ(place.pick_language(), 0);
    place.add_language_share(5, 1);
    place.add_language_share(8, 3);
    qelm_srand(11);
    int counts[10] = {};
    for (int i = 0; i < 4000; ++i)
        counts[place.pick_language()]++;
    EXPECT_EQ(counts[5] + counts[8], 4000);
    EXPECT_NEAR(counts[8] / 4000.0, 0.75, 0.04);
}

TEST_F(GeographicRecords, city_distances_follow_the_flat_formula) {
    NATION* nation = add_nation(1, "N");
    STATE* state = add_state(nation, 1, "S");
    CITY* boston = add_city(nation, state, 1, 42.3601, -71.0589);
    CITY* new_york = add_city(nation, state, 2, 40.7128, -74.0060);
    CITY* nowhere = add_city(nation, state, 3, 0, 0);
    CITY* east = add_city(nation, state, 4, 10, 170);
    CITY* west = add_city(nation, state, 5, 10, -170);
    EXPECT_NEAR(boston->distance_to(new_york), 189, 2);
    EXPECT_EQ(boston->distance_to(nullptr), 1099);
    EXPECT_EQ(boston->distance_to(nowhere), 1099);
    EXPECT_EQ(nowhere->distance_to(nowhere), 1099);
    // 20 degrees of longitude at latitude 10, whichever way round.
    int32_t expected = int32_t(std::cos(10 * 3.142 / 180) * 3956.27 * 20 * 3.142 / 180);
    EXPECT_NEAR(east->distance_to(west), expected, 3);
    EXPECT_NEAR(west->distance_to(east), expected, 3);
}

TEST_F(GeographicRecords, time_zones_and_languages_fall_back_up_the_tree) {
    NATION* nation = add_nation(1, "N");
    STATE* state = add_state(nation, 1, "S");
    CITY* city = add_city(nation, state, 1, 1, 1);
    auto* continent = new CONTINENT;
    continent->add_language_share(19, 100);
    geography.add_continent(continent);
    nation->continent = continent;
    nation->time_zone = -5;
    nation->observes_dst = 1;
    EXPECT_EQ(state->get_time_zone(), -5.0f);
    EXPECT_TRUE(state->observes_daylight_saving());
    EXPECT_EQ(city->get_time_zone(), -5.0f);
    nation->set_time_zone(99);
    EXPECT_EQ(state->get_time_zone(), 0.0f);
    EXPECT_FALSE(state->observes_daylight_saving());
    state->set_time_zone(-8);
    EXPECT_EQ(city->get_time_zone(), -8.0f);
    EXPECT_FALSE(city->observes_daylight_saving());

    EXPECT_EQ(city->get_main_language(), 19);
    state->add_language_share(8, 100);
    EXPECT_EQ(city->get_main_language(), 8);
    city->add_language_share(1, 100);
    EXPECT_EQ(city->get_main_language(), 1);

    city->name.assign("Springfield");
    EXPECT_STREQ(city->get_display_name(), "Springfield, S");
    state->name.assign("");
    EXPECT_STREQ(city->get_display_name(), "Springfield");
}

TEST_F(GeographicRecords, region_of_version_2_has_no_nation_list_and_skips_unknown_members) {
    NATION* nation = add_nation(1, "N");
    STATE* state = add_state(nation, 4, "S");
    region_data_version = 2;
    CONTINENT empty;
    std::string base;
    {
        MEMORY_DEVICE device;
        empty.name.assign("Region");
        empty.put_base_to_data_device(device);
        base = bytes_of(device);
    }
    std::string bytes = base + le32(2) + le32(4) + le32(55) + le32(1) + le32(1);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    REGION region;
    ASSERT_TRUE(region.get_from_data_device(device));
    EXPECT_EQ(region.state_count(), 1);
    EXPECT_EQ(region.state_at(0), state);
    EXPECT_EQ(region.nation_count(), 0);
    EXPECT_EQ(device.remaining(), 8) << "the version 2 record ends after its states";
}

TEST_F(GeographicRecords, nation_reader_repairs_languages_short_name_and_quality_weight) {
    NATION source;
    source.id = 3;
    source.name.assign("Plainland");
    source.baseball_quality = 4;
    MEMORY_DEVICE device;
    ASSERT_TRUE(source.put_to_data_device(device));
    device.seek(0, false);
    NATION nation;
    ASSERT_TRUE(nation.get_from_data_device(device));
    EXPECT_EQ(nation.language_share_count(), 1);
    EXPECT_EQ(nation.language_at(0), 0);
    EXPECT_EQ(nation.share_at(0), 100);
    EXPECT_EQ(nation.own_main_language(), 0);
    EXPECT_STREQ(nation.short_name.c_str(), "Plainland");
    EXPECT_EQ(nation.quality_total, 200);
}

TEST_F(GeographicRecords, quality_weight_table) {
    struct {
        int32_t quality, weight;
    } table[] = {{6, 1200}, {5, 1000}, {4, 200}, {3, 60}, {2, 2}, {1, 1}};
    NATION nation;
    for (auto row : table) {
        nation.baseball_quality = row.quality;
        nation.update_quality_weight();
        EXPECT_EQ(nation.quality_total, row.weight) << row.quality;
    }
    nation.baseball_quality = 0;
    qelm_srand(5);
    int ones = 0;
    for (int i = 0; i < 20000; ++i) {
        nation.update_quality_weight();
        ones += nation.quality_total;
    }
    EXPECT_GT(ones, 0);
    EXPECT_LT(ones, 60) << "about 33 in 32768";
}

TEST_F(GeographicRecords, old_nation_form_files_cities_under_found_or_new_states) {
    nation_data_version = 2;
    STATE* existing = add_state(add_nation(50, "Other"), 9, "Bavaria");
    auto city = [](int32_t id, const char* name, const char* state, int32_t population) {
        return le32(uint32_t(id)) + text(name) + text(state) + std::string(16, '\0') +
               le32(uint32_t(population));
    };
    std::string bytes = le32(7) + le32(8) + text("Germania") + text("") + text("GER") + text("German") +
                        le32(0) + le32(0) + le32(2) + le32(8) + le32(60) + le32(7) + le32(40) +
                        std::string(24, '\0') + le32(99) + le32(3) + city(101, "Munich", "bavaria", 1000) +
                        city(102, "Capital", "", 500) + city(103, "Twin", "", 250) + le32(2) + le32(5) +
                        le32(5);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    auto* nation = new NATION;
    ASSERT_TRUE(nation->get_from_data_device(device));
    geography.add_nation(nation);
    EXPECT_EQ(nation->population, 1750);
    EXPECT_EQ(nation->own_main_language(), 8);
    EXPECT_STREQ(nation->short_name.c_str(), "Germania");
    ASSERT_EQ(nation->city_count(), 3);
    EXPECT_EQ(nation->city_at(0)->state, existing) << "found by name in the whole world, ignoring case";
    STATE* named_like_nation = nation->city_at(1)->state;
    ASSERT_NE(named_like_nation, nullptr);
    EXPECT_STREQ(named_like_nation->name.c_str(), "Germania");
    EXPECT_EQ(named_like_nation->nation, nation);
    EXPECT_EQ(named_like_nation->population, 750);
    EXPECT_EQ(nation->city_at(2)->state, named_like_nation);
    EXPECT_STREQ(nation->city_at(0)->abbreviation.c_str(), "MUN");
    EXPECT_EQ(nation->hidden_player_count(), 2);
    EXPECT_TRUE(nation->remove_hidden_player(5));
    EXPECT_EQ(nation->hidden_player_count(), 0);
    EXPECT_FALSE(nation->remove_hidden_player(5));
}

TEST_F(GeographicRecords, old_nation_form_refuses_a_city_without_name) {
    nation_data_version = 1;
    std::string bytes = le32(7) + le32(0) + text("X") + text("") + text("") + text("") + le32(0) + le32(0) +
                        le32(0) + std::string(40, '\0') + le32(0) + le32(1) + le32(44) + text("") + text("") +
                        std::string(16, '\0') + le32(5);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    set_system_box_handler([](SYSTEM_BOX_KIND, const char*, const char* t) { std::printf("box: %s\n", t); });
    NATION nation;
    EXPECT_FALSE(nation.get_from_data_device(device));
    set_system_box_handler(nullptr);
    EXPECT_EQ(geography.cities.length, 0);
}

TEST_F(GeographicRecords, nation_city_queries) {
    NATION* nation = add_nation(1, "N");
    STATE* b = add_state(nation, 1, "Beta");
    STATE* a = add_state(nation, 2, "Alpha");
    int32_t populations[] = {500, 1000, 1500, 999};
    const char* names[] = {"delta", "Alpha", "charlie", "Bravo"};
    for (int i = 0; i < 4; ++i) {
        CITY* city = add_city(nation, i % 2 ? a : b, 10 + i, 1 + i, 4 - i, populations[i]);
        city->name.assign(names[i]);
    }
    EXPECT_EQ(nation->count_cities(1000), 2);
    EXPECT_EQ(nation->count_cities(-1), 4);
    nation->capital_id = 12;
    ASSERT_NE(nation->get_capital(), nullptr);
    EXPECT_STREQ(nation->get_capital()->name.c_str(), "charlie");
    nation->capital_id = 99;
    EXPECT_EQ(nation->get_capital(), nullptr);

    nation->sort_cities_by_name(true);
    EXPECT_STREQ(nation->city_at(0)->name.c_str(), "Alpha");
    EXPECT_STREQ(nation->city_at(3)->name.c_str(), "delta");
    EXPECT_FALSE(nation->cities_sorted_by_population);
    nation->ensure_sorted_by_population();
    EXPECT_EQ(nation->city_at(0)->population, 1500);
    EXPECT_TRUE(nation->cities_sorted_by_population);
    nation->sort_cities_by_state(true);
    EXPECT_EQ(nation->city_at(0)->state, a);
    EXPECT_STREQ(nation->city_at(0)->name.c_str(), "Alpha");
    nation->sort_cities_by_latitude(false);
    EXPECT_EQ(nation->city_at(0)->latitude, 4);
    EXPECT_EQ(nation->city_population_total, 3999);
    qelm_srand(3);
    for (int i = 0; i < 100; ++i) {
        int32_t point = nation->random_population_point();
        EXPECT_GE(point, 1);
        EXPECT_LE(point, 3999);
    }
}

TEST_F(GeographicRecords, sql_rows_list_their_columns_in_order) {
    NATION* nation = add_nation(4, "Brazil");
    STATE* state = add_state(nation, 6, "Bahia");
    CITY* city = add_city(nation, state, 8, -12.97111, -38.51083);
    city->name.assign("Salvador");
    SQL_TABLE row;
    ASSERT_TRUE(city->sqldb_copy_values_into_table_object(&row));
    std::string columns;
    for (const auto& cell : row.row)
        columns += cell.column + " ";
    EXPECT_EQ(columns,
              "city_id nation_id state_id name abbreviation latitude longitude population main_language_id ");
    EXPECT_EQ(row.value_of("latitude"), "-12.9711");
    EXPECT_EQ(row.value_of("name"), "\"Salvador\"");

    SQL_TABLE nation_row;
    ASSERT_TRUE(nation->sqldb_copy_values_into_table_object(&nation_row));
    ASSERT_EQ(nation_row.row.size(), 14u);
    EXPECT_EQ(nation_row.row.front().column, "nation_id");
    EXPECT_EQ(nation_row.row.back().column, "this_is_the_usa");
    SQL_TABLE state_row;
    ASSERT_TRUE(state->sqldb_copy_values_into_table_object(&state_row));
    EXPECT_EQ(state_row.value_of("nation_id"), "4");

    std::string box;
    static std::string* last_box = &box;
    set_system_box_handler([](SYSTEM_BOX_KIND, const char*, const char* t) { *last_box = t; });
    EXPECT_FALSE(city->sqldb_copy_values_into_table_object(nullptr));
    EXPECT_EQ(box, "CITY::sqldb_copy_values_into_table_object - empty table object");
    EXPECT_FALSE(CONTINENT().sqldb_copy_values_into_table_object(nullptr));
    EXPECT_EQ(box, "CONTINENT::sqldb_copy_values_into_table_object - empty table object");
    set_system_box_handler(nullptr);
}

} // namespace

// Look-ups by id go through an index that must follow the lists as they change.
TEST_F(GeographicRecords, places_are_found_by_id_as_the_lists_change) {
    NATION* north = add_nation(5, "North");
    NATION* south = add_nation(3, "South");
    STATE* state = add_state(north, 1, "Upper");
    CITY* first = add_city(north, state, 40, 1, 1);
    CITY* second = add_city(north, state, 41, 2, 2);
    EXPECT_EQ(geography.find_city(40), first);
    EXPECT_EQ(geography.find_city(41), second);
    EXPECT_EQ(geography.find_city(42), nullptr);
    EXPECT_EQ(geography.find_nation(3), south);

    CITY* third = add_city(south, state, 42, 3, 3); // added after the index was built
    EXPECT_EQ(geography.find_city(42), third);
    geography.remove_city(first);
    EXPECT_EQ(geography.find_city(40), nullptr);
    EXPECT_EQ(geography.find_city(41), second);
    EXPECT_EQ(geography.find_city(42), third);

    // An id changed in place: the record no longer answers to its old id, and after the owner's
    // forget() to its new one. Then a list sorted under the index.
    second->id = 50;
    EXPECT_EQ(geography.find_city(41), nullptr);
    geography.city_index.forget();
    EXPECT_EQ(geography.find_city(50), second);
    geography.sort_nations();
    EXPECT_EQ(geography.find_nation(5), north);
    EXPECT_EQ(geography.find_nation(3), south);

    // With two equal ids the first in the list is found, as a walk would find it.
    CITY* twin = add_city(south, state, 42, 4, 4);
    EXPECT_NE(twin, third);
    EXPECT_EQ(geography.find_city(42), third);

    auto* region = new REGION;
    region->id = 9;
    geography.add_region(region);
    EXPECT_EQ(geography.find_region(9), region);
    EXPECT_EQ(geography.find_region(10), nullptr);
}
