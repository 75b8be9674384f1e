#include <gtest/gtest.h>

#include <string>

#include "data_file.h"
#include "data_versions.h"
#include "database.h"
#include "folder.h"
#include "ptrarray.h"
#include "record_file.h"
#include "saved_games.h"
#include "test_support.h"
#include "world.h"

namespace {

FOLDER fresh_folder(const char* label) {
    FOLDER folder;
    EXPECT_TRUE(goto_absolute_path(zb_test::make_temp_folder(label).c_str(), folder));
    return folder;
}

void make_game_folder(const FOLDER& parent, const char* name, bool with_world) {
    FOLDER game = parent;
    ASSERT_TRUE(game.enter(name, true));
    if (!with_world) return;
    ASSERT_TRUE(zb_test::write_file_bytes(game.file_path("world.dat"), std::string(1, '\0')));
}

SAVED_GAME_FILE* entry_at(int32_t index) {
    return saved_games_list->get_as<SAVED_GAME_FILE>(index);
}

SAVED_GAME_FILE full_entry() {
    SAVED_GAME_FILE entry;
    entry.game_name = "Pennant Race";
    entry.folder_name = "Pennant Race.lg";
    entry.folder_path = "/home/u/saved_games/Pennant Race.lg";
    entry.league_name = "Major League";
    entry.league_logo = "major_league.png";
    entry.logo_folder = "/logos";
    entry.description = "Major League, 04/01/2025";
    entry.game_date = CALENDAR_DATE(1, 4, 2025, 12, 30, 0);
    entry.favourite = 1;
    entry.last_loaded = 1;
    entry.last_loaded_at = CALENDAR_DATE(3, 3, 2024);
    entry.backup_made_at = CALENDAR_DATE(2, 3, 2024);
    entry.backup_game_date = CALENDAR_DATE(1, 3, 2025);
    entry.online_registered = 1;
    entry.online_id = 99;
    return entry;
}

class SavedGames : public ::testing::Test {
protected:
    void SetUp() override {
        create_saved_games_list();
        saved_games_list->free_all();
    }
    void TearDown() override {
        saved_games_list->free_all();
        saved_game_data_version = SAVED_GAMES_DATA_VERSION;
    }
};

} // namespace

TEST_F(SavedGames, an_entry_reads_back_every_field) {
    SAVED_GAME_FILE written = full_entry();
    MEMORY_DEVICE device;
    saved_game_data_version = 5;
    ASSERT_TRUE(written.put_to_data_device(device));
    device.seek(0, false);
    SAVED_GAME_FILE read;
    ASSERT_TRUE(read.get_from_data_device(device));
    EXPECT_EQ(device.remaining(), 0);
    EXPECT_STREQ(read.game_name.c_str(), "Pennant Race");
    EXPECT_STREQ(read.folder_path.c_str(), written.folder_path.c_str());
    EXPECT_STREQ(read.description.c_str(), written.description.c_str());
    EXPECT_EQ(read.game_date, written.game_date);
    EXPECT_EQ(read.backup_game_date, written.backup_game_date);
    EXPECT_EQ(read.favourite, 1);
    EXPECT_EQ(read.online_registered, 1);
    EXPECT_EQ(read.online_id, 99);
    EXPECT_EQ(read.list_id, -1);
}

TEST_F(SavedGames, older_entry_layouts_end_early_or_carry_dropped_fields) {
    SAVED_GAME_FILE full = full_entry();
    MEMORY_DEVICE v5;
    ASSERT_TRUE(full.put_to_data_device(v5));
    std::string bytes(reinterpret_cast<const char*>(v5.data()), size_t(v5.get_size()));
    // Version 3 ends after the backup dates; version 4 has two texts and an int more.
    const size_t v3_size = bytes.size() - 5;
    std::string v4 = bytes.substr(0, v3_size + 1) + std::string(8, '\0') + bytes.substr(v3_size + 1, 4) +
                     std::string(4, '\x07');
    const struct {
        int32_t version;
        std::string data;
        uint8_t online;
        int32_t id;
    } cases[] = {{3, bytes.substr(0, v3_size), 0, 0}, {4, v4, 1, 99}};
    for (const auto& c : cases) {
        saved_game_data_version = c.version;
        MEMORY_DEVICE device(c.data.data(), int32_t(c.data.size()));
        SAVED_GAME_FILE read;
        ASSERT_TRUE(read.get_from_data_device(device)) << c.version;
        EXPECT_EQ(device.remaining(), 0) << c.version;
        EXPECT_EQ(read.backup_made_at, full.backup_made_at);
        EXPECT_EQ(read.online_registered, c.online);
        EXPECT_EQ(read.online_id, c.id);
    }
}

TEST_F(SavedGames, list_file_round_trip_drops_missing_entries) {
    FOLDER folder = fresh_folder("list");
    auto* kept = new SAVED_GAME_FILE(full_entry());
    auto* gone = new SAVED_GAME_FILE(full_entry());
    gone->game_name = "Gone";
    gone->missing = 1;
    saved_games_list->add(kept);
    saved_games_list->add(gone);
    ASSERT_TRUE(save_saved_games_list(folder));

    std::string disk = zb_test::read_file_bytes(folder.file_path(SAVED_GAMES_FILE));
    MEMORY_DEVICE header(disk.data() + 1, int32_t(disk.size() - 1));
    int32_t version = 0;
    int32_t count = 0;
    ASSERT_TRUE(read_dat_file_header(&header, SAVED_GAMES_FILE, &version, &count, nullptr));
    EXPECT_EQ(version, 5);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(std::string(disk.substr(1 + 74, 12)), std::string(12, '\0')); // no game date

    ASSERT_TRUE(load_saved_games_list(folder));
    ASSERT_EQ(saved_games_list->get_length(), 1);
    EXPECT_STREQ(entry_at(0)->game_name.c_str(), "Pennant Race");

    // A cut-off list keeps the entries read whole; a missing file is no list.
    ASSERT_TRUE(
        zb_test::write_file_bytes(folder.file_path(SAVED_GAMES_FILE), disk.substr(0, disk.size() - 3)));
    ASSERT_TRUE(load_saved_games_list(folder));
    EXPECT_EQ(saved_games_list->get_length(), 1);
    ASSERT_TRUE(zb_test::write_file_bytes(folder.file_path(SAVED_GAMES_FILE), disk.substr(0, 100)));
    EXPECT_FALSE(load_saved_games_list(folder));
    EXPECT_FALSE(load_saved_games_list(fresh_folder("no_list")));
}

TEST_F(SavedGames, scan_adds_game_folders_and_marks_vanished_games) {
    FOLDER folder = fresh_folder("scan");
    make_game_folder(folder, "First.lg", true);
    make_game_folder(folder, "first.LG", true); // the same game by name
    make_game_folder(folder, "Empty.lg", false);
    make_game_folder(folder, "NotAGame", true);
    ASSERT_TRUE(scan_saved_games_folder(folder));
    ASSERT_EQ(count_saved_games(), 1);
    SAVED_GAME_FILE* entry = entry_at(0);
    std::string folder_name = entry->folder_name.c_str();
    EXPECT_TRUE(folder_name == "First.lg" || folder_name == "first.LG");
    EXPECT_EQ(std::string(entry->game_name.c_str()), folder_name.substr(0, 5));
    EXPECT_NE(std::string(entry->folder_path.c_str()).back(), '/');
    ASSERT_TRUE(folder.file_exists(SAVED_GAMES_FILE));

    // Nothing new and nothing gone: the file is not written again.
    ASSERT_TRUE(zb_test::write_file_bytes(folder.file_path(SAVED_GAMES_FILE), "untouched"));
    ASSERT_TRUE(scan_saved_games_folder(folder));
    EXPECT_EQ(zb_test::read_file_bytes(folder.file_path(SAVED_GAMES_FILE)), "untouched");

    // A game whose world file went is marked missing, written so, and gone after the next read.
    // (Its twin folder differing only in case then comes in as a game of its own.)
    FOLDER game = folder;
    ASSERT_TRUE(game.enter(folder_name.c_str(), false));
    ASSERT_TRUE(game.delete_file("world.dat"));
    ASSERT_TRUE(scan_saved_games_folder(folder));
    EXPECT_EQ(entry->missing, 1);
    ASSERT_TRUE(load_saved_games_list(folder));
    ASSERT_EQ(saved_games_list->get_length(), 1);
    EXPECT_EQ(entry_at(0)->missing, 0);
    EXPECT_STRNE(entry_at(0)->folder_name.c_str(), folder_name.c_str());
}

TEST_F(SavedGames, look_ups_skip_missing_entries) {
    auto* first = new SAVED_GAME_FILE;
    first->game_name = "Alpha";
    first->folder_name = "Alpha.lg";
    first->list_id = 4;
    first->favourite = 1;
    auto* gone = new SAVED_GAME_FILE;
    gone->game_name = "Beta";
    gone->list_id = 5;
    gone->missing = 1;
    saved_games_list->add(first);
    saved_games_list->add(gone);
    EXPECT_EQ(find_saved_game_by_id(4), first);
    EXPECT_EQ(find_saved_game_by_id(5), nullptr);
    EXPECT_EQ(count_saved_games(), 1);
    EXPECT_EQ(count_favourite_saved_games(), 1);
    EXPECT_EQ(get_saved_game_file("ALPHA"), first);
    SAVED_GAME_FILE* beta = get_saved_game_file("Beta");
    EXPECT_NE(beta, gone);
    EXPECT_EQ(saved_games_list->get_length(), 3);
    EXPECT_EQ(get_saved_game_file(nullptr), nullptr);

    mark_last_loaded_game("alpha.LG");
    EXPECT_EQ(first->last_loaded, 1);
    EXPECT_TRUE(first->last_loaded_at.is_valid());
    EXPECT_EQ(beta->last_loaded, 0);
}

TEST_F(SavedGames, description_of_a_game_without_a_main_league_starts_with_the_comma) {
    DATABASE database("description.lg");
    QELM_STRING text;
    database.make_saved_game_description(text);
    EXPECT_TRUE(text.is_empty());
    database.world = new WORLD(&database);
    database.world->current_date = CALENDAR_DATE(9, 11, 2026);
    database.make_saved_game_description(text);
    EXPECT_STREQ(text.c_str(), ", 11/09/2026");
}
