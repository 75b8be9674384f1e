#include <gtest/gtest.h>

#include <string>

#include "database.h"
#include "folder.h"
#include "game_fixture.h"
#include "human_manager.h"
#include "injury_catalogue.h"
#include "league.h"
#include "message_boxes.h"
#include "names_database.h"
#include "park.h"
#include "person_name.h"
#include "player.h"
#include "saved_games.h"
#include "school_weather.h"
#include "team.h"
#include "test_support.h"
#include "world.h"

using game_fixture::SCRIPTED_BOXES;

namespace {

TEAM* make_team(int32_t id, const char* name, int32_t league_id) {
    auto* team = new TEAM(name, name, "Nine");
    team->team_id = id;
    team->league_id = league_id;
    team->park_id = 1;
    team->background_color = 0x00112233u;
    team->second_color = 0x00445566u;
    team->text_color = 0x00778899u;
    return team;
}

// Points a database at a saved game's folder without opening it, to read single files.
void point_at_game(DATABASE& database) {
    database.game_folder = new FOLDER;
    ASSERT_TRUE(database.game_folder->set("$SAVEDGAMES"));
    ASSERT_TRUE(database.game_folder->enter(database.folder_name.c_str(), false));
}

// The leagues 4, 5 and 6 of levels 1, 2 and 3. The world file does not hold leagues yet, so a
// test gives them to the world it reads.
void add_leagues(WORLD& world) {
    for (int32_t level = 1; level <= 3; ++level) {
        auto* league = new LEAGUE;
        league->league_id = 3 + level;
        league->league_level = level;
        world.leagues.add(league);
    }
}

class DatabaseTeamFiles : public ::testing::Test {
protected:
    void SetUp() override {
        gs_dat_file_mode = ODFM_AUTO_SAVE;
        create_saved_games_list();
    }

    // Saves a game of four teams, one park, one weather record and a player with two names.
    void save_game(const char* name) {
        DATABASE database(name);
        ASSERT_TRUE(database.create_folder_tree());
        database.world = new WORLD(&database);
        database.world->current_date.set_date_time(1, 4, 2021, 0, 0, 0);
        add_leagues(*database.world);
        // The saved game is the game its records reach while it is built and saved.
        DATABASE* previous = current_database;
        current_database = &database;
        auto* player = new PLAYER;
        player->set_first_name("Ada");
        player->set_last_name("Lovelace");
        database.add_player(player);

        TEAM* top = make_team(1, "Top", 4);
        top->affiliate_ids[0] = 2; // level 3 first, level 2 second: read back the other way round
        top->affiliate_ids[1] = 3;
        top->pending_team_transactions.assign("signed a pitcher");
        TEAM* low = make_team(2, "Low", 6);
        low->parent_team_id = 1;
        low->park_id = 12; // a park the parks file does not hold
        TEAM* mid = make_team(3, "Mid", 5);
        mid->parent_team_id = 1;
        TEAM* lost = make_team(4, "Lost", 42); // a league the world does not know
        lost->parent_team_id = 99;
        lost->affiliate_ids[0] = 77;
        lost->second_color = 0; // colours left to the nickname
        for (TEAM* team : {top, low, mid, lost})
            database.teams.add(team);

        auto* park = new PARK;
        park->name.assign("Top Field");
        park->capacity = 31000;
        database.add_park(park);
        auto* weather = new WEATHER;
        weather->city_name.assign("Boston");
        weather->wind = 12;
        database.add_weather(weather);
        database.add_human_manager(new HUMAN_MANAGER);
        database.loaded = 1;
        const bool saved = database.save_database(0);
        database.loaded = 0;
        current_database = previous;
        ASSERT_TRUE(saved);
    }
};

} // namespace

TEST_F(DatabaseTeamFiles, a_saved_game_keeps_its_names_teams_parks_and_weather) {
    SCRIPTED_BOXES boxes;
    save_game("team_files.lg");
    // Closing the game forgets everything of it.
    EXPECT_EQ(game_names_database().count(), 0);

    DATABASE database("team_files.lg");
    ASSERT_TRUE(database.open_game(1)) << load_result_code;
    ASSERT_EQ(game_names_database().count(), 2);
    EXPECT_STREQ(game_names_database().get_name(2)->text.c_str(), "Lovelace");
    ASSERT_NE(database.get_player(1), nullptr);
    EXPECT_STREQ(database.get_player(1)->get_name(), "Ada Lovelace");
    ASSERT_EQ(database.teams.get_length(), 4);
    EXPECT_STREQ(database.get_team(3)->name.c_str(), "Mid");
    ASSERT_NE(database.get_park(1), nullptr);
    EXPECT_EQ(database.get_park(1)->capacity, 31000);
    ASSERT_NE(database.get_weather(1), nullptr);
    EXPECT_STREQ(database.get_weather(1)->city_name.c_str(), "Boston");
    // The injury catalogues come from the installation at every opening.
    EXPECT_NE(database.get_injury(1), nullptr);
    ASSERT_NE(database.injury_catalogue, nullptr);
    EXPECT_GT(database.injury_catalogue->off_field.length, 0);
    database.loaded = 0;
}

TEST_F(DatabaseTeamFiles, teams_are_settled_as_they_are_read) {
    SCRIPTED_BOXES boxes;
    save_game("team_settle.lg");
    DATABASE database("team_settle.lg");
    point_at_game(database);
    ASSERT_TRUE(database.load_world());
    add_leagues(*database.world);
    ASSERT_TRUE(database.load_teams());
    // The save's consistency pass gave the club without a park of the file one of its own; a
    // park id beyond the file's count moves to the first park when the parks are read.
    EXPECT_EQ(database.get_team(2)->park_id, 2);
    database.get_team(2)->park_id = 12;
    ASSERT_TRUE(database.load_parks());

    const TEAM* top = database.get_team(1);
    EXPECT_TRUE(top->pending_team_transactions.is_empty()); // the daily lines are not kept
    EXPECT_EQ(top->get_background_color(), 0xFF112233u);
    EXPECT_EQ(top->get_text_color(), 0xFF778899u);
    EXPECT_EQ(top->jersey_secondary_color, 0xFF778899u); // unset: the text colour, opaque
    EXPECT_EQ(top->level, 1);
    EXPECT_EQ(top->affiliate_ids[0], 3);
    EXPECT_EQ(top->affiliate_ids[1], 2);
    EXPECT_EQ(database.get_team(2)->level, 3);
    EXPECT_EQ(database.get_team(2)->park_id, 1);
    EXPECT_EQ(database.get_team(2)->parent_team_id, 1);

    const TEAM* lost = database.get_team(4);
    EXPECT_EQ(lost->league_id, 0);
    EXPECT_EQ(lost->parent_team_id, 0);
    EXPECT_EQ(lost->affiliate_ids[0], 0);
    EXPECT_EQ(lost->get_background_color(), 0x00112233u); // unset colours are not made opaque
    EXPECT_EQ(database.lowest_team_id, 1);
    EXPECT_EQ(database.highest_team_id, 4);
    database.clear_database();
}

TEST_F(DatabaseTeamFiles, missing_and_damaged_files) {
    SCRIPTED_BOXES boxes;
    save_game("team_damage.lg");
    DATABASE database("team_damage.lg");
    point_at_game(database);
    ASSERT_TRUE(database.load_world());
    FOLDER& game = *database.game_folder;

    // A game saved without weather takes the installation's climate table.
    ASSERT_TRUE(game.delete_file("weather.dat"));
    ASSERT_TRUE(database.load_weather());
    EXPECT_GT(database.weather.get_length(), 10);

    std::string teams = zb_test::read_file_bytes(game.file_path("teams.dat"));
    ASSERT_TRUE(zb_test::write_file_bytes(game.file_path("teams.dat"), teams.substr(0, teams.size() - 9)));
    EXPECT_FALSE(database.load_teams());
    ASSERT_TRUE(game.delete_file("teams.dat"));
    EXPECT_FALSE(database.load_teams());
    ASSERT_TRUE(game.delete_file("parks.dat"));
    EXPECT_FALSE(database.load_parks());
    database.clear_database();
}

TEST_F(DatabaseTeamFiles, the_checks_of_an_opening_see_the_teams_it_read) {
    SCRIPTED_BOXES boxes;
    {
        DATABASE database("team_checked.lg");
        ASSERT_TRUE(database.create_folder_tree());
        database.world = new WORLD(&database);
        add_leagues(*database.world);
        DATABASE* previous = current_database;
        current_database = &database;
        TEAM* club = make_team(1, "Club", 4);
        club->park_id = 0;
        database.teams.add(club);
        database.add_human_manager(new HUMAN_MANAGER);
        database.loaded = 1;
        const bool saved = database.save_database(0);
        database.loaded = 0;
        current_database = previous;
        ASSERT_TRUE(saved);
    }
    DATABASE opened("team_checked.lg");
    ASSERT_TRUE(opened.open_game(1)) << load_result_code;
    // A club without a park is given one by the checks that run after the files are read.
    const PARK* park = opened.get_park(opened.get_team(1)->park_id);
    ASSERT_NE(park, nullptr);
    // Its name comes from the club the opening read.
    const TEAM& club = *opened.get_team(1);
    const std::string name = park->name.c_str();
    EXPECT_TRUE(name.find(club.name.c_str()) != std::string::npos ||
                name.find(club.nickname.c_str()) != std::string::npos)
        << name;
    EXPECT_NE(opened.get_spring_ballpark_id(), 0);
    opened.loaded = 0;
}
