#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data_versions.h"
#include "database.h"
#include "file_faults.h"
#include "folder.h"
#include "game_fixture.h"
#include "record_file.h"
#include "saved_games.h"
#include "test_bytes.h"
#include "test_support.h"
#include "world.h"

using namespace game_fixture;

namespace {

struct OPENED {
    bool ok;
    int32_t code;
    int32_t generation;
};

OPENED open_game_named(const char* name, uint8_t check_world = 1) {
    DATABASE database(name);
    OPENED result;
    result.ok = database.open_game(check_world);
    result.code = load_result_code;
    result.generation = result.ok ? loaded_generation(database) : -2;
    if (result.ok) {
        EXPECT_EQ(database.loaded, 1);
    }
    database.loaded = 0;
    return result;
}

// A game with two saves: generation 2 in the game folder, generation 1 in "auto-save".
FOLDER make_two_saves(const char* name) {
    DATABASE database(name);
    EXPECT_TRUE(create_game(database, 1));
    fill_game(database, 2);
    EXPECT_TRUE(database.save_database(0));
    database.loaded = 0;
    return *database.game_folder;
}

FOLDER sub_folder(const FOLDER& folder, const char* name) {
    FOLDER sub = folder;
    sub.enter(name, true);
    return sub;
}

void put(const FOLDER& folder, const char* name, const std::string& bytes) {
    ASSERT_TRUE(zb_test::write_file_bytes(folder.file_path(name), bytes));
}

std::string get(const FOLDER& folder, const char* name) {
    return zb_test::read_file_bytes(folder.file_path(name));
}

using zb_test::le32;

class DatabaseOpen : public ::testing::Test {
protected:
    void SetUp() override {
        gs_dat_file_mode = ODFM_AUTO_SAVE;
        create_saved_games_list();
    }
    void TearDown() override {
        gs_dat_file_mode = ODFM_AUTO_SAVE;
        data_conversion_flag = 0;
    }
    INSTALLED_COLLECTIONS collections;
};

} // namespace

TEST_F(DatabaseOpen, opens_a_saved_game) {
    SCRIPTED_BOXES boxes;
    make_two_saves("open_plain.lg");
    OPENED opened = open_game_named("open_plain.lg");
    EXPECT_TRUE(opened.ok);
    EXPECT_EQ(opened.code, LOAD_RESULT_OPENED);
    EXPECT_EQ(opened.generation, 2);
    EXPECT_STREQ(current_game_folder_name.c_str(), "open_plain.lg");
    EXPECT_TRUE(boxes.titles.empty());
}

TEST_F(DatabaseOpen, refusals_before_any_file_is_read) {
    SCRIPTED_BOXES boxes;
    EXPECT_EQ(open_game_named("").code, LOAD_RESULT_NO_FOLDER_NAME);

    OPENED missing = open_game_named("open_no_world.lg");
    EXPECT_EQ(missing.code, LOAD_RESULT_WORLD_MISSING);
    EXPECT_TRUE(boxes.shown_text("ZANT cannot load this database because the file world.dat is missing!"));

    FOLDER game = make_two_saves("open_old_version.lg");
    std::string world = get(game, "world.dat");
    world.replace(1 + 4, 4, le32(15));
    put(game, "world.dat", world);
    EXPECT_EQ(open_game_named("open_old_version.lg").code, LOAD_RESULT_OLD_VERSION);
}

TEST_F(DatabaseOpen, an_unfinished_save_is_restored_when_the_user_agrees) {
    FOLDER game = make_two_saves("open_flag.lg");
    FOLDER settings = sub_folder(game, "settings");
    // The save of generation 2 stopped after writing a damaged world file.
    put(settings, DB_SAVE_FLAG_FILE, "Start saving database files at 2024-01-01 10:00:00\r\n");
    put(game, "world.dat", std::string("\0garbage", 8));
    {
        SCRIPTED_BOXES boxes({MSGBOX_CANCEL});
        EXPECT_EQ(open_game_named("open_flag.lg").code, LOAD_RESULT_RESTORE_CANCELLED);
        EXPECT_TRUE(boxes.asked("db_save_flag_is_set"));
        EXPECT_TRUE(settings.file_exists(DB_SAVE_FLAG_FILE));
    }
    SCRIPTED_BOXES boxes({MSGBOX_OK});
    OPENED opened = open_game_named("open_flag.lg");
    EXPECT_EQ(opened.code, LOAD_RESULT_OPENED);
    EXPECT_EQ(opened.generation, 1);
    EXPECT_TRUE(boxes.asked("last_successful_save_restored"));
    EXPECT_FALSE(settings.file_exists(DB_SAVE_FLAG_FILE));
    // The damaged files were kept in an incident folder first.
    FOLDER_ENTRY* entries = nullptr;
    int32_t count = 0;
    ASSERT_TRUE(game.list_entries(true, false, false, &entries, &count, "incident_", FOLDER_FILTER_BEGINS));
    ASSERT_EQ(count, 1);
    FOLDER incident = game;
    ASSERT_TRUE(incident.enter(entries[0].name, false));
    std::free(entries);
    EXPECT_EQ(get(sub_folder(incident, "dat"), "world.dat"), std::string("\0garbage", 8));
    EXPECT_TRUE(sub_folder(incident, "auto-save").file_exists("names.dat"));
}

TEST_F(DatabaseOpen, restore_keeps_or_removes_the_interrupted_saves_files_by_its_phase) {
    SCRIPTED_BOXES boxes;
    // Stopped while writing: every previous file was in "auto-save", the new one is not.
    FOLDER game = make_two_saves("open_phase_writing.lg");
    FOLDER auto_save = sub_folder(game, AUTO_SAVE_FOLDER);
    FOLDER settings = sub_folder(game, "settings");
    for (const auto& file : dat_files(auto_save))
        auto_save.delete_file(file.first.c_str());
    for (const auto& file : dat_files(game))
        ASSERT_TRUE(game.move_file(file.first.c_str(), auto_save, file.first.c_str()));
    put(game, "new_kind.dat", "new file of the interrupted save");
    put(game, "world.dat", std::string(40, 'w'));
    put(settings, DB_SAVE_FLAG_FILE,
        "Start saving database files at 2024-01-01 10:00:00\r\nAll .dat files moved to folder "
        "'auto-save'\r\n");
    OPENED opened = open_game_named("open_phase_writing.lg");
    EXPECT_EQ(opened.generation, 2);
    EXPECT_FALSE(game.file_exists("new_kind.dat"));

    // Stopped while moving: the files still in the game folder are the previous save's own.
    FOLDER moving = make_two_saves("open_phase_moving.lg");
    FOLDER moving_auto_save = sub_folder(moving, AUTO_SAVE_FOLDER);
    for (const auto& file : dat_files(moving_auto_save))
        moving_auto_save.delete_file(file.first.c_str());
    ASSERT_TRUE(moving.move_file("names.dat", moving_auto_save, "names.dat"));
    put(sub_folder(moving, "settings"), DB_SAVE_FLAG_FILE,
        "Start saving database files at 2024-01-01 10:00:00\r\n");
    opened = open_game_named("open_phase_moving.lg");
    EXPECT_EQ(opened.generation, 2);
    EXPECT_TRUE(moving.file_exists("teams.dat"));
}

TEST_F(DatabaseOpen, flag_without_a_way_to_restore) {
    FOLDER game = make_two_saves("open_flag_no_auto_save.lg");
    ASSERT_TRUE(delete_tree(game, AUTO_SAVE_FOLDER, nullptr));
    put(sub_folder(game, "settings"), DB_SAVE_FLAG_FILE,
        "Start saving database files at 2024-01-01 10:00:00\r\n");
    {
        SCRIPTED_BOXES boxes({MSGBOX_OK});
        EXPECT_EQ(open_game_named("open_flag_no_auto_save.lg").code, LOAD_RESULT_RESTORE_FAILED);
        EXPECT_TRUE(boxes.asked("could_not_open_auto_save"));
        EXPECT_TRUE(boxes.asked("could_not_restore_save_game_files"));
    }
    SCRIPTED_BOXES boxes({MSGBOX_OK, MSGBOX_YES});
    OPENED anyway = open_game_named("open_flag_no_auto_save.lg");
    EXPECT_EQ(anyway.code, LOAD_RESULT_OPENED);
    EXPECT_EQ(anyway.generation, 2);
}

TEST_F(DatabaseOpen, flag_is_ignored_outside_the_auto_save_mode_and_an_empty_auto_save_restores_nothing) {
    FOLDER game = make_two_saves("open_flag_modes.lg");
    FOLDER settings = sub_folder(game, "settings");
    put(settings, DB_SAVE_FLAG_FILE, "Start saving database files at 2024-01-01 10:00:00\r\n");
    gs_dat_file_mode = ODFM_OVERWRITE;
    {
        SCRIPTED_BOXES boxes;
        EXPECT_EQ(open_game_named("open_flag_modes.lg").generation, 2);
        EXPECT_FALSE(boxes.asked("db_save_flag_is_set"));
    }
    gs_dat_file_mode = ODFM_AUTO_SAVE;
    FOLDER auto_save = sub_folder(game, AUTO_SAVE_FOLDER);
    for (const auto& file : dat_files(auto_save))
        auto_save.delete_file(file.first.c_str());
    SCRIPTED_BOXES boxes({MSGBOX_OK});
    EXPECT_EQ(open_game_named("open_flag_modes.lg").generation, 2);
    EXPECT_TRUE(boxes.asked("last_successful_save_restored"));
}

TEST_F(DatabaseOpen, a_damaged_file_leads_through_the_recovery_questions) {
    const struct {
        std::vector<int32_t> answers;
        int32_t mode;
        int32_t code;
        int32_t generation;
        const char* last_topic;
    } cases[] = {
        {{MSGBOX_CANCEL},
         ODFM_AUTO_SAVE,
         LOAD_RESULT_RECOVERY_CANCELLED,
         -2,
         "problem_occurred_while_loading_league"},
        {{MSGBOX_OK, MSGBOX_CANCEL}, ODFM_AUTO_SAVE, LOAD_RESULT_RESTORE_BY_HAND, -2, "incident_files_saved"},
        {{MSGBOX_OK, MSGBOX_OK}, ODFM_AUTO_SAVE, LOAD_RESULT_OPENED, 1, "auto_save_restored"},
        {{MSGBOX_OK, MSGBOX_OK}, ODFM_OVERWRITE, LOAD_RESULT_NO_AUTO_SAVE, -2, "auto_save_not_active"},
    };
    int number = 0;
    for (const auto& c : cases) {
        std::string name = "open_recovery_" + std::to_string(number++) + ".lg";
        FOLDER game = make_two_saves(name.c_str());
        std::string teams = get(game, "teams.dat");
        put(game, "teams.dat", teams.substr(0, teams.size() - 5));
        gs_dat_file_mode = c.mode;
        SCRIPTED_BOXES boxes(c.answers);
        OPENED opened = open_game_named(name.c_str());
        gs_dat_file_mode = ODFM_AUTO_SAVE;
        EXPECT_EQ(opened.code, c.code) << name;
        EXPECT_EQ(opened.generation, c.generation) << name;
        EXPECT_TRUE(boxes.shown_text("An error occurred while loading the database!")) << name;
        EXPECT_EQ(boxes.help_topics.back(), c.last_topic) << name;
    }
}

TEST_F(DatabaseOpen, damaged_record_files_give_a_load_code_never_a_crash) {
    FOLDER game = make_two_saves("open_damage_source.lg");
    const auto originals = dat_files(game);
    const std::string world = originals.at("world.dat");
    const std::string names = originals.at("names.dat");
    struct DAMAGE {
        const char* file;
        std::string bytes;
    };
    std::string wrong_name = world;
    wrong_name[1 + 24] = 'W';
    std::string wrong_marker = world;
    wrong_marker[1 + 168] = 0;
    std::string huge_count = names;
    huge_count.replace(1 + 114, 4, le32(0x7FFFFFF0));
    std::string negative_count = names;
    negative_count.replace(1 + 114, 4, le32(-5));
    std::string long_text = names;
    long_text.replace(1 + 172 + 8, 4, le32(0x40000000)); // the first record's payload length
    std::string flipped = world;
    for (size_t i = 1 + 172; i < flipped.size(); i += 7)
        flipped[i] = char(~flipped[i]);
    const DAMAGE damages[] = {
        {"world.dat", world.substr(0, 1)},
        {"world.dat", world.substr(0, 100)},
        {"world.dat", world.substr(0, 1 + 172)},
        {"world.dat", world.substr(0, world.size() - 1)},
        {"world.dat", wrong_name},
        {"world.dat", wrong_marker},
        {"world.dat", flipped},
        {"names.dat", ""},
        {"names.dat", names.substr(0, 1)},
        {"names.dat", names.substr(0, names.size() / 2)},
        {"names.dat", huge_count},
        {"names.dat", negative_count},
        {"names.dat", long_text},
        {"teams.dat", names}, // another file's header
    };
    int number = 0;
    for (const DAMAGE& damage : damages) {
        std::string name = "open_damage_" + std::to_string(number++) + ".lg";
        FOLDER copy;
        ASSERT_TRUE(copy.set("$SAVEDGAMES"));
        ASSERT_TRUE(copy.enter(name.c_str(), true));
        for (const auto& file : originals)
            put(copy, file.first.c_str(), file.first == damage.file ? damage.bytes : file.second);
        SCRIPTED_BOXES boxes({MSGBOX_CANCEL});
        OPENED opened = open_game_named(name.c_str());
        EXPECT_FALSE(opened.ok) << name << " " << damage.file;
        EXPECT_GE(opened.code, LOAD_RESULT_FILES_FAILED) << name;
        EXPECT_LE(opened.code, LOAD_RESULT_NO_AUTO_SAVE) << name;
        EXPECT_FALSE(boxes.titles.empty()) << name;
    }
}

TEST_F(DatabaseOpen, a_missing_or_broken_games_in_progress_file_is_restored_from_auto_save_and_said) {
    FOLDER game = make_two_saves("open_games_in_progress.lg");
    const FOLDER auto_save = sub_folder(game, AUTO_SAVE_FOLDER);
    const std::string saved = get(auto_save, "games_in_progress.dat");
    ASSERT_EQ(games_in_progress_generation(auto_save), 1);
    struct CASE {
        const char* what;
        bool present;
        std::string bytes;
    };
    const CASE cases[] = {
        {"cut inside the header", true, std::string("\0ZANT", 5)},
        {"empty", true, ""},
        {"missing", false, ""},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.present)
            put(game, "games_in_progress.dat", c.bytes);
        else
            game.delete_file("games_in_progress.dat");
        SCRIPTED_BOXES boxes;
        EXPECT_EQ(open_game_named("open_games_in_progress.lg").code, LOAD_RESULT_OPENED);
        EXPECT_EQ(world_data_version, CURRENT_WORLD_DATA_VERSION);
        EXPECT_TRUE(boxes.asked("games_in_progress_restored"));
        EXPECT_EQ(get(game, "games_in_progress.dat"), saved);
    }
    // Without a copy to restore the game still opens, and the user hears of the loss.
    auto_save.delete_file("games_in_progress.dat");
    put(game, "games_in_progress.dat", "");
    SCRIPTED_BOXES boxes;
    EXPECT_EQ(open_game_named("open_games_in_progress.lg").code, LOAD_RESULT_OPENED);
    EXPECT_TRUE(boxes.asked("games_in_progress_lost"));
}

TEST_F(DatabaseOpen, an_old_world_layout_is_saved_again_and_opened_once_more) {
    // A world of data version 3: no version table, and collection files without headers.
    auto write_old_game = [](const char* name, bool with_teams) {
        FOLDER game;
        ASSERT_TRUE(game.set("$SAVEDGAMES"));
        ASSERT_TRUE(game.enter(name, true));
        MEMORY_DEVICE world;
        world.write_byte(0); // order byte
        write_dat_file_header(&world, "world.dat", 3, 1, nullptr);
        CALENDAR_DATE date(1, 1, 2020);
        date.add_days(5);
        date.put_to_data_device(world);
        world.write_int(2015);
        world.write_int(3);
        for (int i = 0; i < 2; ++i)
            world.write_int(0);
        for (int i = 0; i < 2; ++i)
            world.write_byte(0);
        for (int i = 0; i < 2; ++i)
            world.write_int(0);
        world.write_uint(0);
        for (int i = 0; i < 2; ++i) {
            world.write_short(0);
            world.write_byte(0);
            world.write_byte(0);
        }
        world.write_byte(0);
        for (int i = 0; i < 5; ++i) {
            world.write_int(1);
            world.write_int(0);
        }
        world.write_int(0);
        put(game, "world.dat",
            std::string(reinterpret_cast<const char*>(world.data()), size_t(world.get_size())));
        // The oldest layout has no header: the players, parks and coaches files are the order byte and a
        // count of 0.
        put(game, "players.dat", std::string("\0\0\0\0\0", 5));
        put(game, "parks.dat", std::string("\0\0\0\0\0", 5));
        put(game, "coaches.dat", std::string("\0\0\0\0\0", 5));
        for (const char* file : {"names.dat", "teams.dat"}) {
            if (!with_teams && std::string(file) == "teams.dat") continue;
            MEMORY_DEVICE records;
            records.write_byte(0);
            records.write_int(2);
            for (int32_t id = 1; id <= 2; ++id) {
                FIXTURE_RECORD record;
                record.id = id;
                record.generation = 5;
                record.payload = "old";
                record.put_to_data_device(records);
            }
            put(game, file,
                std::string(reinterpret_cast<const char*>(records.data()), size_t(records.get_size())));
        }
    };
    SCRIPTED_BOXES boxes;
    write_old_game("open_convert.lg", true);
    OPENED converted = open_game_named("open_convert.lg");
    EXPECT_EQ(converted.code, LOAD_RESULT_OPENED);
    EXPECT_EQ(converted.generation, 5);
    EXPECT_EQ(data_conversion_flag, 0);
    FOLDER game;
    ASSERT_TRUE(game.set("$SAVEDGAMES"));
    ASSERT_TRUE(game.enter("open_convert.lg", false));
    std::string world = get(game, "world.dat");
    MEMORY_DEVICE device(world.data() + 1, int32_t(world.size() - 1));
    int32_t version = 0;
    int32_t count = 0;
    ASSERT_TRUE(read_dat_file_header(&device, "world.dat", &version, &count, nullptr));
    EXPECT_EQ(version, CURRENT_WORLD_DATA_VERSION);

    // A conversion whose load fails asks nothing and does not open itself again and again.
    write_old_game("open_convert_broken.lg", false);
    SCRIPTED_BOXES broken_boxes;
    OPENED failed = open_game_named("open_convert_broken.lg");
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.code, LOAD_RESULT_FILES_FAILED);
    EXPECT_FALSE(broken_boxes.asked("problem_occurred_while_loading_league"));
    EXPECT_EQ(data_conversion_flag, 0);
}

TEST_F(DatabaseOpen, an_incident_keeps_the_newest_five_incident_folders) {
    SCRIPTED_BOXES boxes;
    FOLDER game = make_two_saves("open_incidents.lg");
    // Older incidents, each with a copy of a game in it.
    for (int day = 1; day <= 7; ++day) {
        std::string name = "incident_2020-01-0" + std::to_string(day) + " 10_00_00";
        FOLDER old = sub_folder(sub_folder(game, name.c_str()), "dat");
        put(old, "world.dat", "an old copy");
    }
    DATABASE database("open_incidents.lg");
    ASSERT_TRUE(database.open_game(1));
    ASSERT_TRUE(database.save_db_incident_files());
    database.loaded = 0;

    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(game.path))
        if (entry.is_directory() && entry.path().filename().string().rfind("incident_", 0) == 0)
            kept.push_back(entry.path().filename().string());
    std::sort(kept.begin(), kept.end());
    ASSERT_EQ(kept.size(), 5u);
    // The four newest of the old ones and the new one, which the clock dates after them all.
    EXPECT_EQ(kept.front(), "incident_2020-01-04 10_00_00");
    EXPECT_EQ(kept[3], "incident_2020-01-07 10_00_00");
    EXPECT_TRUE(std::filesystem::exists(std::string(game.path) + "/" + kept.back() + "/dat/world.dat"));
}
