#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "association.h"
#include "database.h"
#include "folder.h"
#include "game_fixture.h"
#include "game_resave.h"
#include "league.h"
#include "league_event.h"
#include "qelm_string.h"
#include "record_file.h"
#include "saved_games.h"
#include "scheduled_game.h"
#include "team.h"
#include "test_support.h"
#include "world.h"

using namespace game_fixture;

namespace {

// Resaves the game into the target folder and expects every record file the same but for the
// time of writing; the copy's folder.
FOLDER expect_resave_keeps_every_byte(const FOLDER& source, const std::string& target) {
    QELM_STRING error;
    FOLDER copy;
    EXPECT_TRUE(resave_game(source.path, target.c_str(), error)) << error.c_str();
    EXPECT_TRUE(goto_absolute_path(target.c_str(), copy));
    auto before = dat_files(source);
    auto after = dat_files(copy);
    EXPECT_EQ(before.size(), after.size());
    for (const auto& file : before) {
        SCOPED_TRACE(file.first);
        EXPECT_EQ(after.count(file.first), 1u);
        const std::string was = without_write_time(file.second), is = without_write_time(after[file.first]);
        size_t first_difference = 0;
        while (first_difference < was.size() && first_difference < is.size() &&
               was[first_difference] == is[first_difference])
            ++first_difference;
        EXPECT_TRUE(was == is) << "sizes " << was.size() << " and " << is.size() << ", first difference at "
                               << first_difference;
    }
    return copy;
}

// Resaves without comparing: the copy a load and a save make of a game built in memory.
} // namespace

TEST(GameResave, a_game_opened_and_saved_again_is_the_same_byte_for_byte) {
    gs_dat_file_mode = ODFM_AUTO_SAVE;
    create_saved_games_list();
    INSTALLED_COLLECTIONS collections;
    SCRIPTED_BOXES boxes;
    FOLDER source;
    {
        DATABASE database("resave_source.lg");
        ASSERT_TRUE(create_game(database, 7, 50));
        database.loaded = 0;
        source = *database.game_folder;
    }
    const std::string target = zb_test::make_temp_folder("resave") + "/copies/resaved.lg";
    FOLDER copy = expect_resave_keeps_every_byte(source, target);
    QELM_STRING error;
    EXPECT_TRUE(copy.folder_exists("settings"));
    // The program's saved-games folder is its own again.
    FOLDER saved_games;
    ASSERT_TRUE(saved_games.set("$SAVEDGAMES"));
    EXPECT_NE(std::string(saved_games.path).find(zb_test::root_folder()), std::string::npos);
    EXPECT_EQ(std::string(saved_games.path).find("copies"), std::string::npos);

    // A second resave into the same folder is refused, as is a folder that is not a game.
    EXPECT_FALSE(resave_game(source.path, target.c_str(), error));
    EXPECT_FALSE(resave_game(source.path, (zb_test::make_temp_folder("resave") + "/plain").c_str(), error));
    std::string missing = zb_test::make_temp_folder("resave") + "/none.lg";
    EXPECT_FALSE(
        resave_game(missing.c_str(), (zb_test::make_temp_folder("resave") + "/x.lg").c_str(), error));
}

TEST(GameResave, a_world_with_leagues_games_events_and_an_association_keeps_every_byte) {
    gs_dat_file_mode = ODFM_AUTO_SAVE;
    create_saved_games_list();
    INSTALLED_COLLECTIONS collections;
    SCRIPTED_BOXES boxes;
    FOLDER source;
    {
        DATABASE database("resave_world.lg");
        ASSERT_TRUE(create_game(database, 3, 10));
        WORLD& world = *database.world;
        for (int32_t id : {100, 101}) {
            auto* league = new LEAGUE;
            league->league_id = id;
            league->parent_league_id = id == 101 ? 100 : 0;
            league->name.assign(id == 100 ? "Resave League" : "Resave Minors");
            league->association_id = 1;
            if (id == 100) {
                // The top league holds the clubs that play its games; the minor league holds
                // none, and a league without clubs is inactive.
                SUB_LEAGUE sub_league;
                sub_league.sub_league_id = 0;
                sub_league.divisions.emplace_back();
                sub_league.divisions.back().team_ids = {1, 2, 3, 4};
                league->sub_leagues.push_back(std::move(sub_league));
                for (int32_t team_id = 1; team_id <= 4; ++team_id)
                    if (TEAM* team = database.get_team(team_id)) team->league_id = id;
            } else {
                league->inactive = 1;
            }
            world.leagues.add(league);
        }
        for (int32_t day = 1; day <= 3; ++day) {
            auto* game = new SCHEDULED_GAME;
            game->league_id = 100;
            game->home_team = day;
            game->away_team = day + 1;
            game->set_date(CALENDAR_DATE(uint8_t(day), 4, 2020));
            world.add_scheduled_game(game);
        }
        world.add_league_event(CALENDAR_DATE(1, 4, 2020), EVENT_OPENING_DAY, 100, "OPENING DAY");
        world.add_league_event(CALENDAR_DATE(9, 6, 2020), EVENT_AMATEUR_DRAFT, 100, "Amateur Draft");
        auto* association = new ASSOCIATION;
        association->association_id = 1;
        association->name.assign("Pro Baseball Association");
        association->member_league_ids = {100, 101};
        world.associations.add(association);
        // A loaded game always has a current league: the opening takes the main league.
        current_league_id = 100;
        // Every opening rebuilds the leagues' value distributions; a game is saved with them.
        for (LEAGUE* league : records_of<LEAGUE>(world.leagues))
            league->compute_league_values(1);
        ASSERT_TRUE(database.save_database(1));
        database.loaded = 0;
        source = *database.game_folder;
    }
    const std::string folder = zb_test::make_temp_folder("resave");
    const std::string world_bytes = dat_files(source)["world.dat"];
    EXPECT_NE(world_bytes.find("Resave Minors"), std::string::npos);
    EXPECT_NE(world_bytes.find("Pro Baseball Association"), std::string::npos);
    EXPECT_NE(world_bytes.find("Amateur Draft"), std::string::npos);
    expect_resave_keeps_every_byte(source, folder + "/copies/resaved_world.lg");
    current_league_id = 0;
}
