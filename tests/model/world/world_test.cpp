#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "data_device.h"
#include "data_versions.h"
#include "geography.h"
#include "secret_text.h"
#include "world.h"

namespace {

std::string bytes_of(MEMORY_DEVICE& device) {
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

std::string written_world(WORLD& world) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(world.put_to_data_device(device));
    return bytes_of(device);
}

// Test hooks: they write a marker and a count, and make and delete an empty geography.
int32_t g_geography_records = 0;
int32_t g_released = 0;

bool write_geography(WORLD&, DATA_DEVICE& device) {
    return device.write_int(0x47454F) && device.write_int(g_geography_records);
}
bool read_geography(WORLD& world, DATA_DEVICE& device) {
    int32_t marker = 0;
    if (!device.read_int(marker) || marker != 0x47454F || !device.read_int(g_geography_records)) return false;
    world.geography = new GEOGRAPHY;
    return true;
}
void release_geography(WORLD& world) {
    delete world.geography;
    world.geography = nullptr;
    ++g_released;
}

} // namespace

TEST(World, language_table_holds_the_39_built_in_languages_sorted_by_name) {
    WORLD world(nullptr);
    ASSERT_EQ(world.languages.get_length(), 39);
    for (int32_t i = 1; i < world.languages.get_length(); ++i)
        EXPECT_LT(std::strcmp(world.languages.get_as<LANGUAGE>(i - 1)->name.c_str(),
                              world.languages.get_as<LANGUAGE>(i)->name.c_str()),
                  0);
    // Every id from 0 to 39 but 33.
    for (int32_t id = 0; id <= 39; ++id)
        EXPECT_EQ(world.find_language(id) == nullptr, id == 33) << id;
    EXPECT_STREQ(world.find_language(0)->name.c_str(), "U.S. (Modern)");
    EXPECT_STREQ(world.find_language(39)->name.c_str(), "U.S. (Historical)");
    EXPECT_STREQ(world.languages.get_as<LANGUAGE>(0)->name.c_str(), "African");
    EXPECT_STREQ(world.languages.get_as<LANGUAGE>(38)->name.c_str(), "Vietnamese");
}

TEST(World, identifier_is_50_characters_after_the_date_and_program_version) {
    WORLD first(nullptr);
    WORLD second(nullptr);
    ASSERT_EQ(first.world_id.length(), WORLD_ID_LENGTH);
    std::string id = first.world_id.c_str();
    EXPECT_NE(id.find("_16_7_36_"), std::string::npos);
    EXPECT_EQ(id[4], '-'); // begins with the creation date "yyyy-mm-dd"
    EXPECT_NE(std::string(first.world_id.c_str()), std::string(second.world_id.c_str()));
}

TEST(World, defaults_of_a_new_world) {
    WORLD world(nullptr);
    EXPECT_EQ(world.start_year, 2015);
    EXPECT_FALSE(world.current_date.is_valid());
    EXPECT_EQ(world.spare_date, CALENDAR_DATE(1, 1, 1));
    EXPECT_EQ(world.geography, nullptr);
    EXPECT_EQ(world_data_version, -1);
    // The options as the settings pages offer them to a new game.
    EXPECT_EQ(world.use_scouts, 1);
    EXPECT_TRUE(world.show_nicknames);
    const int32_t weights[4] = {50, 15, 5, 30};
    EXPECT_TRUE(std::equal(weights, weights + 4, world.stats_weights));
    for (int32_t kept : {world.keep_career_splits, world.keep_career_fielding, world.keep_career_postseason})
        EXPECT_EQ(kept, 1) << "major-league records only";
}

TEST(World, record_reads_back_what_was_written) {
    // Without geography hooks, whatever an earlier test of the process (a dump, a resave) left.
    set_world_geography_hooks(nullptr);
    WORLD written(nullptr);
    written.current_date = CALENDAR_DATE(12, 7, 2031, 18, 5, 9);
    written.start_year = 2030;
    written.password_key = "k3y";
    written.commissioner_password = "28 2B 2A ";
    written.online_league_mode = 1;
    written.service_registered = 1;
    written.service_league_id = 4711;
    written.current_manager_index = 3;
    written.backup_state = 0xDEADBEEF;
    written.backup_game_date = CALENDAR_DATE(1, 7, 2031);
    written.backup_made_at = CALENDAR_DATE(2, 8, 2024);
    written.new_game = 1;
    std::string bytes = written_world(written);
    EXPECT_EQ(world_data_version, 82);

    world_data_version = -1;
    player_data_version = 0;
    WORLD read(nullptr);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_EQ(read.current_date, written.current_date);
    EXPECT_EQ(read.furthest_date, written.current_date);
    EXPECT_EQ(read.start_year, 2030);
    EXPECT_STREQ(read.password_key.c_str(), "k3y");
    // The scrambled password of an older game is written hashed.
    EXPECT_STREQ(read.commissioner_password.c_str(), written.commissioner_password.c_str());
    EXPECT_TRUE(
        read.check_commissioner_password(UTILITY_FUNCTIONS::get_decrypted_string("28 2B 2A ", "k3y")));
    EXPECT_EQ(read.online_league_mode, 1);
    EXPECT_EQ(read.service_registered, 1);
    EXPECT_EQ(read.service_league_id, 4711);
    EXPECT_EQ(read.current_manager_index, 3);
    EXPECT_EQ(read.backup_state, 0xDEADBEEFu);
    EXPECT_EQ(read.backup_game_date, written.backup_game_date);
    EXPECT_EQ(read.backup_made_at, written.backup_made_at);
    EXPECT_EQ(read.new_game, 1);
    EXPECT_STREQ(read.world_id.c_str(), written.world_id.c_str());
    EXPECT_EQ(world_data_version, 82);
    EXPECT_EQ(player_data_version, 59);
    EXPECT_EQ(world_being_read, nullptr);
    // The same world writes the same bytes again.
    EXPECT_EQ(written_world(read), bytes);
}

TEST(World, starts_with_the_date_the_first_year_and_the_version_table) {
    WORLD world(nullptr);
    world.current_date = CALENDAR_DATE(3, 4, 2022);
    std::string bytes = written_world(world);
    ASSERT_GE(bytes.size(), size_t(7 + 4 + 4 + 38 * 4 + 48));
    EXPECT_EQ(bytes.substr(0, 7), std::string("\x03\x04\xE6\x07\x00\x00\x00", 7));
    EXPECT_EQ(bytes.substr(7, 4), std::string("\xDF\x07\x00\x00", 4));  // 2015
    EXPECT_EQ(bytes.substr(11, 4), std::string("\x52\x00\x00\x00", 4)); // 82
    EXPECT_EQ(bytes.substr(15, 4), std::string("\x02\x00\x00\x00", 4)); // world_minor_version
    EXPECT_EQ(bytes.substr(15 + 37 * 4, 4), std::string("\x07\x00\x00\x00", 4));
    EXPECT_EQ(bytes.substr(15 + 38 * 4, 48), std::string(48, '\0'));
}

TEST(World, every_cut_of_the_record_fails_to_read) {
    WORLD world(nullptr);
    world.current_date = CALENDAR_DATE(3, 4, 2022);
    std::string bytes = written_world(world);
    for (size_t length = 0; length < bytes.size(); ++length) {
        WORLD read(nullptr);
        MEMORY_DEVICE device(bytes.data(), int32_t(length));
        EXPECT_FALSE(read.get_from_data_device(device)) << length;
    }
}

TEST(World, geography_travels_through_the_hooks) {
    // Without hooks the geography block is empty and a stored one that is not cannot be read.
    WORLD plain(nullptr);
    std::string empty_form = written_world(plain);

    const WORLD_GEOGRAPHY_HOOKS hooks{write_geography, read_geography, release_geography};
    set_world_geography_hooks(&hooks);
    g_geography_records = 5;
    g_released = 0;
    std::string with_geography;
    {
        WORLD world(nullptr);
        with_geography = written_world(world);
        g_geography_records = 0;
        MEMORY_DEVICE device(with_geography.data(), int32_t(with_geography.size()));
        ASSERT_TRUE(world.get_from_data_device(device));
        EXPECT_NE(world.geography, nullptr);
        EXPECT_EQ(g_geography_records, 5);
    }
    EXPECT_EQ(g_released, 1); // the world's end deletes its geography
    set_world_geography_hooks(nullptr);

    WORLD without(nullptr);
    MEMORY_DEVICE device(with_geography.data(), int32_t(with_geography.size()));
    EXPECT_FALSE(without.get_from_data_device(device));
    MEMORY_DEVICE empty_device(empty_form.data(), int32_t(empty_form.size()));
    EXPECT_TRUE(without.get_from_data_device(empty_device));
}
