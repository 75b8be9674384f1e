#include <gtest/gtest.h>

#include <string>

#include "current_game_fixture.h"
#include "data_device.h"
#include "folder.h"
#include "geo_versions.h"
#include "geography.h"
#include "park.h"
#include "ptrarray.h"
#include "random.h"
#include "school_weather.h"
#include "standin_sql_table.h"
#include "test_support.h"
#include "world.h"

namespace {

std::string bytes_of(const MEMORY_DEVICE& device) {
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

PARK* filled_park() {
    auto* park = new PARK;
    park->park_id = 4;
    park->name.assign("Harbor Field");
    park->picture.assign("harbor.jpg");
    park->capacity = 41000;
    park->avg = 1.02;
    park->hr_l = 0.97;
    park->temperature[6] = 81;
    park->rain[11] = 12;
    park->distances[3] = 408;
    park->set_default_coordinates(false);
    park->set_default_diagram_coordinates();
    park->night_layout = park->day_layout;
    park->night_layout.ball_locations_x[5] = 77;
    park->latitude = 42.3467;
    park->longitude = -71.0972;
    park->relative_path_3d_model.assign("./harbor/");
    park->file_name_3d_model.assign("harbor.obj");
    park->home_team_dugout_is_at_first_base = 0;
    return park;
}

class Parks : public ::testing::Test {
protected:
    // The parks read the teams, leagues, weather, geography and year of the loaded game.
    zb_test::CURRENT_GAME game;

    void SetUp() override { reset_geography_data_versions(); }
    void TearDown() override { reset_geography_data_versions(); }
    // A team of the game, id N at index N-1.
    TEAM& add_team(int32_t team_id, int32_t league_id, const char* name, const char* nickname) {
        auto* team = new TEAM(name, nullptr, nickname);
        team->team_id = team_id;
        team->league_id = league_id;
        while (game.database.teams.get_length() < team_id - 1)
            game.database.teams.add(nullptr);
        game.database.teams.add(team);
        return *team;
    }
    LEAGUE& add_league(int32_t league_id, uint32_t attendance, int32_t level) {
        LEAGUE& league = game.add_league(league_id);
        league.rules_average_attendance = attendance;
        league.league_level = level;
        return league;
    }
};

TEST_F(Parks, current_record_reads_back_to_the_same_bytes) {
    PARK* park = filled_park();
    MEMORY_DEVICE device;
    ASSERT_TRUE(park->put_to_data_device(device));
    // 4+1+4, 6+6+20 shorts, 8 doubles, 24+2+14 shorts, 3 names, 4+4, 2 shorts, 1, 200 shorts, 8, 92,
    // night layout, 2 doubles, a name, the diagram layout, 2 names, 1.
    EXPECT_EQ(device.get_size(), 9 + 64 + 64 + 80 + (4 + 12) + (4 + 10) + (4 + 0) + 8 + 4 + 1 + 400 + 8 + 92 +
                                     464 + 16 + (4 + 0) + 464 + (4 + 9) + (4 + 10) + 1);
    device.seek(0, false);
    PARK copy;
    ASSERT_TRUE(copy.get_from_data_device(device));
    MEMORY_DEVICE again;
    ASSERT_TRUE(copy.put_to_data_device(again));
    EXPECT_EQ(bytes_of(again), bytes_of(device));
    EXPECT_EQ(copy.night_layout.ball_locations_x[5], 77);
    EXPECT_EQ(copy.home_team_dugout_is_at_first_base, 0);
    delete park;
}

TEST_F(Parks, reserved_bytes_are_written_as_zeros_and_skipped) {
    PARK* park = filled_park();
    MEMORY_DEVICE device;
    ASSERT_TRUE(park->put_to_data_device(device));
    std::string bytes = bytes_of(device);
    size_t reserved = 9 + 64 + 64 + 80 + 16 + 14 + 4 + 8 + 4 + 1 + 400 + 8;
    EXPECT_EQ(bytes.substr(reserved, 92), std::string(92, '\0'));
    bytes.replace(reserved, 92, std::string(92, '\x5A'));
    MEMORY_DEVICE dirty(bytes.data(), int32_t(bytes.size()));
    PARK copy;
    ASSERT_TRUE(copy.get_from_data_device(dirty));
    EXPECT_DOUBLE_EQ(copy.latitude, 42.3467);
    delete park;
}

// An old record: the fields every version has, up to the reserved block.
std::string old_record(int32_t capacity, bool with_ball_locations, int16_t location_86_x) {
    PARK park;
    park.name.assign("Old Park");
    park.capacity = capacity;
    park.day_layout.ball_locations_x[86] = location_86_x;
    MEMORY_DEVICE device;
    park.put_to_data_device(device);
    std::string bytes = bytes_of(device);
    size_t head = 9 + 64 + 64 + 80 + (4 + 8) + 4 + 4 + 8 + 4 + 1;
    std::string record = bytes.substr(0, head);
    if (with_ball_locations) record += bytes.substr(head, 400);
    return record + std::string(8 + 92, '\0');
}

TEST_F(Parks, version_2_record_gets_every_later_default) {
    park_data_version = 2;
    std::string bytes = old_record(0, false, 0);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    PARK park;
    ASSERT_TRUE(park.get_from_data_device(device));
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(park.capacity, 250);
    PARK reference;
    reference.set_default_coordinates(true);
    EXPECT_EQ(park.day_layout.ball_locations_x[40], reference.day_layout.ball_locations_x[40]);
    EXPECT_EQ(park.day_layout.ball_locations_x[86], PARK_BEHIND_PLATE_X);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&park.night_layout), sizeof(PARK_LAYOUT)),
              std::string(reinterpret_cast<char*>(&park.day_layout), sizeof(PARK_LAYOUT)));
    EXPECT_STREQ(park.picture_diagram.c_str(), "default_diagram.png");
    reference.set_default_diagram_coordinates();
    EXPECT_EQ(park.diagram_layout.positions_x[8], reference.diagram_layout.positions_x[8]);
    EXPECT_EQ(park.latitude, 0);
    EXPECT_TRUE(park.file_name_3d_model.is_empty());
    EXPECT_EQ(park.home_team_dugout_is_at_first_base, 1);
}

TEST_F(Parks, ball_location_86_is_repaired_only_when_unset) {
    park_data_version = 3;
    for (int16_t x : {int16_t(0), int16_t(5)}) {
        std::string bytes = old_record(30000, true, x);
        MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
        PARK park;
        ASSERT_TRUE(park.get_from_data_device(device));
        EXPECT_EQ(park.day_layout.ball_locations_x[86], x == 0 ? PARK_BEHIND_PLATE_X : 5);
        EXPECT_EQ(park.capacity, 30000);
    }
}

TEST_F(Parks, truncated_record_fails) {
    PARK* park = filled_park();
    MEMORY_DEVICE device;
    park->put_to_data_device(device);
    std::string bytes = bytes_of(device);
    MEMORY_DEVICE cut(bytes.data(), int32_t(bytes.size() - 1));
    PARK copy;
    EXPECT_FALSE(copy.get_from_data_device(cut));
    EXPECT_STREQ(copy.file_name_3d_model.c_str(), "harbor.obj") << "fields read before the failure stay";
    delete park;
}

TEST_F(Parks, sql_row_has_93_columns_in_order) {
    PARK* park = filled_park();
    SQL_TABLE row;
    ASSERT_TRUE(park->sqldb_copy_values_into_table_object(&row));
    ASSERT_EQ(row.row.size(), 93u);
    auto position = [&row](const char* column) {
        for (size_t i = 0; i < row.row.size(); ++i)
            if (row.row[i].column == column) return int(i);
        return -1;
    };
    EXPECT_EQ(position("bases_y2"), position("bases_x2") + 1);
    EXPECT_EQ(position("rain11"), position("temperature11") + 1);
    EXPECT_EQ(row.row.front().column, "park_id");
    EXPECT_EQ(row.row.back().column, "home_team_dugout_is_at_first_base");
    EXPECT_EQ(row.value_of("avg"), "1.0200");
    EXPECT_EQ(row.value_of("name"), "\"Harbor Field\"");
    EXPECT_FALSE(park->sqldb_copy_values_into_table_object(nullptr));
    delete park;
}

TEST_F(Parks, real_names_for_known_nicknames_and_generated_ones_otherwise) {
    add_team(1, 3, "San Francisco", "Giants");
    add_team(2, 3, "Springfield", "Isotopes");
    add_league(3, 30000, 1);
    qelm_srand(7);
    PARK park;
    park.init_for_team(1, 3, 3, 3, 3, true);
    EXPECT_STREQ(park.name.c_str(), "AT&T Park");
    EXPECT_EQ(park.capacity % 100, 0);
    EXPECT_GE(park.capacity, int32_t(1.46 * 30000));
    EXPECT_LE(park.capacity, int32_t(1.48 * 30000));

    int ballpark = 0;
    for (int i = 0; i < 400; ++i) {
        PARK generated;
        generated.init_for_team(2, 3, 3, 3, 3, false);
        EXPECT_FALSE(generated.name.is_empty());
        ballpark += generated.name.equals("Isotopes Ballpark");
    }
    EXPECT_NEAR(ballpark / 400.0, 0.5, 0.08);

    PARK dreams;
    dreams.init_for_team(0, 3, 3, 3, 3, false);
    EXPECT_STREQ(dreams.name.c_str(), "Field of Dreams");
    EXPECT_EQ(dreams.capacity, 42000);
}

TEST_F(Parks, generated_factors_and_distances_stay_in_their_ranges) {
    game.world().current_date.year = 1965;
    qelm_srand(99);
    for (int i = 0; i < 300; ++i) {
        PARK park;
        park.init_for_team(0, 3, 3, 5, 3, false);
        EXPECT_NEAR(park.avg, park.avg_r * 0.65 + park.avg_l * 0.35, 1e-12);
        EXPECT_NEAR(park.hr, park.hr_r * 0.65 + park.hr_l * 0.35, 1e-12);
        // Size 5: left line 304 + 35 + 1..10, moved at most 10 feet by the shape.
        EXPECT_GE(park.distances[0], 340 - 10);
        EXPECT_LE(park.distances[0], 349 + 10);
        EXPECT_NE(park.type, PARK_DOME) << "no domes before 1970";
        EXPECT_EQ(park.turf, 0) << "no artificial turf before 1970";
        EXPECT_GE(park.wind_direction, 1);
        EXPECT_LE(park.wind_direction, 8);
    }
    // Hitter 3, size 3, symmetric shape: every side factor within 0.98..1.02 before the
    // one-in-four adjustment, which moves it by at most 0.02. Only the other shapes raise one
    // line's wall by 8 feet.
    int symmetric = 0;
    for (int i = 0; i < 300; ++i) {
        PARK park;
        park.init_for_team(0, 3, 3, 3, 3, false);
        if (park.wall_heights[0] != park.wall_heights[6]) continue;
        ++symmetric;
        for (double factor : {park.avg_l, park.avg_r})
            EXPECT_TRUE(factor >= 0.98 - 1e-9 && factor <= 1.03 + 1e-9) << factor;
        for (double factor : {park.hr_l, park.hr_r})
            EXPECT_TRUE(factor >= 0.96 - 1e-9 && factor <= 1.02 + 1e-9) << factor;
    }
    EXPECT_GT(symmetric, 100);
}

TEST_F(Parks, defaults_for_a_team_use_the_league_attendance) {
    add_team(1, 8, "", "Owls");
    LEAGUE& league = add_league(8, 12345, 2);
    qelm_srand(1);
    PARK park;
    park.set_defaults(1);
    EXPECT_EQ(park.capacity, 18000);
    EXPECT_EQ(park.name.find("Owls "), 0);
    EXPECT_EQ(park.distances[3], 405);
    EXPECT_EQ(park.wall_heights[6], 8);
    EXPECT_EQ(park.avg, 1.0);
    EXPECT_STREQ(park.picture.c_str(), "default_grass.jpg");
    league.rules_average_attendance = 0;
    league.league_level = 10;
    park.set_defaults(1);
    EXPECT_EQ(park.capacity, 1000) << "college level";
    PARK none;
    none.set_defaults(0);
    EXPECT_STREQ(none.name.c_str(), "Field of Dreams");
    EXPECT_EQ(none.capacity, 40000);
}

TEST_F(Parks, weather_comes_from_the_best_matching_record) {
    auto* places = new GEOGRAPHY;
    game.world().geography = places;
    GEOGRAPHY& geography = *places;
    auto* nation = new NATION;
    nation->id = 5;
    geography.add_nation(nation);
    auto* state = new STATE;
    state->name.assign("Ohio");
    geography.add_state(nation, state);
    auto* city = new CITY;
    city->id = 70;
    city->name.assign("Columbus");
    geography.add_city(nation, state, city);
    TEAM& team = add_team(1, 0, "", "");
    team.park_id = 9;
    team.city_id = 70;
    team.nation_id = 5;
    auto weather = [](int32_t nation_id, const char* city_name, const char* state_name, int16_t july) {
        auto* record = new WEATHER;
        record->nation_id = nation_id;
        record->city_name.assign(city_name);
        record->state_name.assign(state_name);
        record->temperature[6] = july;
        record->wind = july / 10;
        return record;
    };
    PTRARRAY& table = game.database.weather;
    table.add(weather(5, "", "", 70));
    table.add(weather(5, "Columbus", "Georgia", 90));
    table.add(weather(6, "", "", 60));
    PARK park;
    park.park_id = 9;
    park.set_weather();
    EXPECT_EQ(park.temperature[6], 90) << "same city, other state";
    table.add(weather(5, "", "OHIO", 85));
    park.set_weather();
    EXPECT_EQ(park.temperature[6], 85) << "the state's record";
    table.add(weather(5, "COLUMBUS", "ohio", 80));
    park.set_weather();
    EXPECT_EQ(park.temperature[6], 85) << "the walk stopped at the state's record";
    park.type = PARK_DOME;
    park.set_weather();
    EXPECT_EQ(park.temperature[0], 75);
    EXPECT_EQ(park.rain[6], 0);
    EXPECT_EQ(park.wind, 0);
}

TEST_F(Parks, hitter_friendliness_bands) {
    struct {
        double mean;
        int32_t expected;
    } table[] = {{1.16, 3}, {1.15, 2},  {1.09, 2},  {1.08, 1},  {1.031, 1}, {1.0, 0},
                 {0.98, 0}, {0.97, -1}, {0.93, -1}, {0.92, -2}, {0.88, -2}, {0.87, -3}};
    for (auto row : table) {
        PARK park;
        park.hr = park.avg = row.mean;
        EXPECT_EQ(park.get_hitter_friendliness(), row.expected) << row.mean;
    }
}

TEST_F(Parks, model_path_is_found_in_the_folder_named_after_the_park) {
    FOLDER models;
    models.set("$MYCUSTDATA", true);
    models.enter("ballparks", true);
    models.enter("models", true);
    models.enter("st_louis_park", true);
    zb_test::write_file_bytes(models.file_path("st_louis_park.dae"), "model");
    PARK park;
    park.name.assign("St. Louis Park");
    park.check_3d_park_path();
    EXPECT_STREQ(park.file_name_3d_model.c_str(), "st_louis_park.dae");
    EXPECT_NE(std::string(park.relative_path_3d_model.c_str()).find("st_louis_park"), std::string::npos);
    EXPECT_EQ(std::string(park.relative_path_3d_model.c_str()).find("$HERE"), std::string::npos);
    PARK missing;
    missing.name.assign("Nowhere Field");
    missing.check_3d_park_path();
    EXPECT_TRUE(missing.file_name_3d_model.is_empty());
}

TEST_F(Parks, pictures_fall_back_to_the_defaults) {
    FOLDER ballparks;
    ballparks.set("$MYCUSTDATA", true);
    ballparks.enter("ballparks", true);
    IMAGE image;
    image.setup(8, 6);
    ASSERT_TRUE(image.save_to_folder(ballparks, "default_grass.jpg"));
    image.setup(4, 4);
    ASSERT_TRUE(image.save_to_folder(ballparks, "default_diagram.png"));
    PARK park;
    park.picture.assign("missing.jpg");
    park.picture_diagram.assign("also_missing.png");
    EXPECT_TRUE(park.load_pictures(false));
    EXPECT_EQ(park.picture_image.width, 8);
    EXPECT_EQ(park.diagram_image.width, 4);
}

} // namespace
