// Generated test games: one seed makes the same files, the players are whole and in range, and
// a generated game survives a resave unchanged.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "database.h"
#include "folder.h"
#include "game_create.h"
#include "game_fixture.h"
#include "game_place.h"
#include "game_resave.h"
#include "geo_places.h"
#include "geo_test_support.h"
#include "geography.h"
#include "names_database.h"
#include "nation.h"
#include "new_game_fixture.h"
#include "player.h"
#include "record_dump.h"
#include "saved_games.h"
#include "test_support.h"
#include "text_file.h"
#include "world.h"
#include "world_geography_file.h"

using game_fixture::without_write_time;

namespace {

struct GeneratedGame : NEW_GAME_TEST {
    // A game of 300 players made once per process: making one takes seconds under the sanitizers
    // and the tests that open or resave a game need not make their own. It lives in a folder of
    // the process and is never opened where it is; a test takes a copy (copy_shared_game).
    static constexpr int32_t shared_players = 300;
    static const std::string& shared_game() {
        static std::string path;
        if (path.empty()) {
            std::string made = zb_test::make_temp_folder("shared_games") + "/shared.lg";
            GAME_GENERATION generation;
            generation.players = shared_players;
            generation.seed = 21;
            QELM_STRING error;
            if (make_new_game(made.c_str(), generation, error))
                path = made;
            else
                ADD_FAILURE() << error.c_str();
        }
        return path;
    }
    bool copy_shared_game(const char* name) {
        const std::string& shared = shared_game();
        if (shared.empty()) return false;
        // Making a game leaves the tools' hooks installed; a copied one needs them all the same.
        install_game_tool_hooks();
        std::error_code error;
        std::filesystem::copy(shared, game(name), std::filesystem::copy_options::recursive, error);
        EXPECT_FALSE(error) << error.message();
        return !error;
    }
    bool make(const char* name, int32_t players, uint32_t seed) {
        GAME_GENERATION generation;
        generation.players = players;
        generation.seed = seed;
        QELM_STRING error;
        bool ok = make_new_game(game(name).c_str(), generation, error);
        EXPECT_TRUE(ok) << error.c_str();
        return ok;
    }
    // The record files without their times of writing; with `without_world_id` also without the
    // world's id, which carries the moment the world was made and so differs between two games.
    std::map<std::string, std::string> files(const char* name, bool without_world_id = false) const {
        FOLDER folder;
        EXPECT_TRUE(goto_absolute_path(game(name).c_str(), folder, false));
        auto bytes = game_fixture::dat_files(folder);
        for (auto& file : bytes)
            file.second = without_write_time(file.second);
        if (without_world_id) bytes["world.dat"] = game_fixture::without_world_id(bytes["world.dat"]);
        return bytes;
    }
};

TEST_F(GeneratedGame, one_seed_makes_the_same_files_and_another_seed_other_players) {
    game_fixture::SCRIPTED_BOXES boxes;
    ASSERT_TRUE(make("first.lg", 120, 7));
    ASSERT_TRUE(make("again.lg", 120, 7));
    ASSERT_TRUE(make("other.lg", 120, 8));
    auto first = files("first.lg", true);
    auto again = files("again.lg", true);
    EXPECT_EQ(first.count("players.dat"), 1u);
    EXPECT_EQ(first.count("retired.dat"), 1u);
    EXPECT_EQ(first.count("names.dat"), 1u);
    EXPECT_EQ(first.count("teams.dat"), 1u); // three teams, one for every 40 players
    EXPECT_EQ(first.count("parks.dat"), 1u);
    ASSERT_EQ(first.size(), again.size());
    for (const auto& file : first) {
        SCOPED_TRACE(file.first);
        EXPECT_TRUE(file.second == again[file.first]);
    }
    EXPECT_FALSE(first["players.dat"] == files("other.lg")["players.dat"]);
}

TEST_F(GeneratedGame, players_are_whole_and_in_range) {
    game_fixture::SCRIPTED_BOXES boxes;
    ASSERT_TRUE(copy_shared_game("range.lg"));
    install_world_geography_hooks();
    FOLDER folder;
    ASSERT_TRUE(goto_absolute_path(parent.c_str(), folder, false));
    set_folder_macro("$SAVEDGAMES", folder);
    DATABASE database("range.lg");
    ASSERT_TRUE(database.open_game(1)) << load_result_code;
    ASSERT_EQ(database.players.length, shared_players);
    GEOGRAPHY& geography = *database.world->geography;
    const NAMES_DATABASE& names = game_names_database();
    int32_t retired = 0, pitchers = 0;
    for (int32_t i = 0; i < database.players.length; ++i) {
        const PLAYER* p = database.players.get_as<PLAYER>(i);
        SCOPED_TRACE(i);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->id, i + 1);
        const PERSON_NAME* first = names.get_name(p->first_name_id);
        const PERSON_NAME* last = names.get_name(p->last_name_id);
        ASSERT_TRUE(first && last);
        EXPECT_TRUE(first->is_first_name);
        EXPECT_FALSE(last->is_first_name);
        EXPECT_FALSE(first->text.is_empty());
        const CITY* city = geography.find_city(p->city_of_birth_id);
        ASSERT_NE(city, nullptr);
        ASSERT_NE(city->nation, nullptr);
        EXPECT_EQ(city->nation->id, p->nation_id);
        EXPECT_GE(p->age, 18);
        EXPECT_LE(p->age, 39);
        EXPECT_EQ(p->age, p->date_of_birth.years_until(database.world->current_date));
        EXPECT_GE(p->bats, 1);
        EXPECT_LE(p->bats, 3);
        EXPECT_GE(p->throws, 1);
        EXPECT_LE(p->throws, 2);
        for (const BATTING_RATINGS* set : {&p->true_batting_ratings_overall, &p->true_batting_ratings_vsl,
                                           &p->true_batting_ratings_vsr, &p->batting_ratings_overall}) {
            EXPECT_GE(set->contact, 1);
            EXPECT_GE(set->power, 1);
            EXPECT_LE(set->power, 350);
        }
        EXPECT_GE(p->true_batting_ratings_talent.contact, p->true_batting_ratings_vsr.contact);
        if (p->position == 1) {
            ++pitchers;
            EXPECT_GT(p->true_pitching_ratings_pitches[PITCH_FASTBALL], 0);
            EXPECT_GT(p->true_pitching_ratings_overall.stuff, 0);
            EXPECT_TRUE(p->role == 11 || p->role == 12);
        } else {
            EXPECT_GE(p->position, 2);
            EXPECT_LE(p->position, 9);
        }
        retired += p->retired;
    }
    // One in ten retired and about half pitchers, far from either end.
    EXPECT_GT(retired, 5);
    EXPECT_LT(retired, 80);
    EXPECT_GT(pitchers, 60);
    EXPECT_LT(pitchers, 240);
    database.loaded = 0;
}

TEST_F(GeneratedGame, a_names_file_cut_short_fails_the_opening_which_restores_the_game) {
    game_fixture::SCRIPTED_BOXES boxes;
    ASSERT_TRUE(make("names_cut.lg", 120, 5));
    install_world_geography_hooks();
    FOLDER folder;
    ASSERT_TRUE(goto_absolute_path(parent.c_str(), folder, false));
    set_folder_macro("$SAVEDGAMES", folder);
    ASSERT_TRUE(folder.enter("names_cut.lg", false));
    const std::string whole = zb_test::read_file_bytes(folder.file_path("names.dat"));
    ASSERT_GT(whole.size(), 2000u);
    const std::string saved = zb_test::read_file_bytes(folder.file_path("auto-save/names.dat"));
    ASSERT_GT(saved.size(), 2000u);
    ASSERT_TRUE(zb_test::write_file_bytes(folder.file_path("names.dat"), whole.substr(0, whole.size() / 2)));

    DATABASE database("names_cut.lg");
    ASSERT_TRUE(database.open_game(1)) << load_result_code;
    EXPECT_TRUE(boxes.asked("problem_occurred_while_loading_league"));
    EXPECT_TRUE(boxes.asked("auto_save_restored"));
    EXPECT_TRUE(zb_test::read_file_bytes(folder.file_path("names.dat")) == saved);
    const NAMES_DATABASE& names = game_names_database();
    for (int32_t i = 0; i < database.players.length; ++i) {
        const PLAYER* p = database.players.get_as<PLAYER>(i);
        ASSERT_NE(names.get_name(p->last_name_id), nullptr) << "player " << p->id;
        EXPECT_STRNE(p->last_name->text.c_str(), "Unknown") << "player " << p->id;
    }
    database.loaded = 0;
}

TEST_F(GeneratedGame, a_record_file_of_a_newer_data_version_fails_the_opening) {
    game_fixture::SCRIPTED_BOXES quiet;
    ASSERT_TRUE(make("newer.lg", 120, 9));
    install_world_geography_hooks();
    FOLDER folder;
    ASSERT_TRUE(goto_absolute_path(parent.c_str(), folder, false));
    set_folder_macro("$SAVEDGAMES", folder);
    FOLDER game_folder = folder;
    ASSERT_TRUE(game_folder.enter("newer.lg", false));
    // The header's data version: after the order byte, the magic, five ints, the name and nine ints.
    constexpr size_t version_at = 1 + 4 + 5 * 4 + 50 + 9 * 4;
    for (const char* file : {"teams.dat", "parks.dat", "weather.dat", "players.dat", "retired.dat",
                             "human_managers.dat", "names.dat", "world.dat"}) {
        SCOPED_TRACE(file);
        const std::string path = game_folder.file_path(file);
        const std::string whole = zb_test::read_file_bytes(path);
        ASSERT_GT(whole.size(), version_at + 8);
        std::string newer = whole;
        newer.replace(version_at, 4, std::string("\xff\xff\xff\x7f", 4));
        ASSERT_TRUE(zb_test::write_file_bytes(path, newer));
        {
            game_fixture::SCRIPTED_BOXES boxes({MSGBOX_CANCEL});
            DATABASE database("newer.lg");
            EXPECT_FALSE(database.open_game(1));
            EXPECT_EQ(load_result_code, LOAD_RESULT_RECOVERY_CANCELLED);
            EXPECT_TRUE(boxes.asked("problem_occurred_while_loading_league"));
            database.loaded = 0;
        }
        ASSERT_TRUE(zb_test::write_file_bytes(path, whole));
    }
    DATABASE database("newer.lg");
    EXPECT_TRUE(database.open_game(1)) << load_result_code;
    database.loaded = 0;
}

TEST_F(GeneratedGame, a_generated_game_resaves_byte_for_byte) {
    game_fixture::SCRIPTED_BOXES boxes;
    ASSERT_TRUE(copy_shared_game("big.lg"));
    QELM_STRING error;
    ASSERT_TRUE(resave_game(game("big.lg").c_str(), game("copy.lg").c_str(), error)) << error.c_str();
    auto before = files("big.lg");
    auto after = files("copy.lg");
    ASSERT_EQ(before.size(), after.size());
    for (const auto& file : before) {
        SCOPED_TRACE(file.first);
        ASSERT_EQ(after.count(file.first), 1u);
        EXPECT_TRUE(file.second == after[file.first])
            << file.second.size() << " bytes before, " << after[file.first].size() << " after";
    }
}

TEST_F(GeneratedGame, refuses_a_negative_count_and_makes_a_game_without_players) {
    game_fixture::SCRIPTED_BOXES boxes;
    GAME_GENERATION negative;
    negative.players = -1;
    QELM_STRING error;
    EXPECT_FALSE(make_new_game(game("negative.lg").c_str(), negative, error));
    ASSERT_TRUE(make("empty.lg", 0, 1));
    auto empty = files("empty.lg");
    EXPECT_EQ(empty.count("players.dat"), 1u);
}

// The fields of a CSV row; a quoted field may hold commas and doubled quotes.
std::vector<std::string> split_row(const std::string& row) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted && c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

TEST_F(GeneratedGame, a_dump_with_the_game_names_what_the_ids_point_at) {
    game_fixture::SCRIPTED_BOXES boxes;
    ASSERT_TRUE(make("named.lg", 12, 5));
    std::string first_name, last_name, nation, city;
    {
        FOLDER folder;
        ASSERT_TRUE(goto_absolute_path(parent.c_str(), folder, false));
        set_folder_macro("$SAVEDGAMES", folder);
        DATABASE database("named.lg");
        ASSERT_TRUE(database.open_game(1)) << load_result_code;
        const PLAYER* p = database.get_player(1);
        ASSERT_NE(p, nullptr);
        ASSERT_FALSE(p->retired); // stays in players.dat, first row
        first_name = game_names_database().get_name(p->first_name_id)->get_text();
        last_name = game_names_database().get_name(p->last_name_id)->get_text();
        nation = database.world->geography->find_nation(p->nation_id)->name.c_str();
        city = database.world->geography->find_city(p->city_of_birth_id)->name.c_str();
        database.loaded = 0;
    }
    std::string out, problems;
    ASSERT_EQ(dump_record_file_with_game((game("named.lg") + "/players.dat").c_str(),
                                         game("named.lg").c_str(), out, problems),
              0)
        << problems;
    std::istringstream listing(out.substr(out.find("\n\n") + 2));
    std::string columns_line, row_line;
    std::getline(listing, columns_line);
    std::getline(listing, row_line);
    auto columns = split_row(columns_line);
    auto row = split_row(row_line);
    ASSERT_EQ(columns.size(), row.size()) << columns_line << "\n" << row_line;
    std::map<std::string, std::string> field;
    for (size_t i = 0; i < columns.size(); ++i)
        field[columns[i]] = row[i];
    EXPECT_EQ(field["id"], "1");
    EXPECT_EQ(field["first_name"], text_to_utf8(first_name.c_str()));
    EXPECT_EQ(field["last_name"], text_to_utf8(last_name.c_str()));
    EXPECT_EQ(field["nation"], text_to_utf8(nation.c_str()));
    EXPECT_EQ(field["city_of_birth"], text_to_utf8(city.c_str()));
    EXPECT_EQ(field["team_id"], "0");
    EXPECT_EQ(field.count("team"), 1u);
    EXPECT_EQ(field["team"], ""); // a free agent: the id names nothing
}

TEST_F(GeneratedGame, a_dump_with_the_game_gives_every_player_his_birthplace_in_the_games_places) {
    // The player's own birthplace reads the opened game's geography: every player born in a
    // city of it is named by that city and his nation (or state), none by "Unknown".
    game_fixture::SCRIPTED_BOXES boxes;
    ASSERT_TRUE(make("born.lg", 40, 9));
    std::string out, problems;
    ASSERT_EQ(dump_record_file_with_game((game("born.lg") + "/players.dat").c_str(), game("born.lg").c_str(),
                                         out, problems),
              0)
        << problems;
    std::istringstream listing(out.substr(out.find("\n\n") + 2));
    std::string columns_line, row_line;
    std::getline(listing, columns_line);
    const auto columns = split_row(columns_line);
    int32_t rows = 0;
    while (std::getline(listing, row_line) && !row_line.empty()) {
        const auto row = split_row(row_line);
        ASSERT_EQ(columns.size(), row.size()) << row_line;
        std::map<std::string, std::string> field;
        for (size_t i = 0; i < columns.size(); ++i)
            field[columns[i]] = row[i];
        ASSERT_FALSE(field["city_of_birth"].empty()) << row_line;
        const std::string& birthplace = field["birthplace"];
        EXPECT_NE(birthplace, "Unknown") << row_line;
        EXPECT_EQ(birthplace.rfind(field["city_of_birth"] + ", ", 0), 0u) << row_line;
        EXPECT_GT(birthplace.size(), field["city_of_birth"].size() + 2) << row_line;
        ++rows;
    }
    EXPECT_GT(rows, 20);
}

} // namespace
