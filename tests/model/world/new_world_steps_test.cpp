// The finishing steps of a new world (parks, schedules, inaugural drafts, owners) and the empty
// new-game database. Each step makes only what is missing, so it may run again.
#include <gtest/gtest.h>

#include <string>

#include "coach.h"
#include "fictional_league.h"
#include "folder.h"
#include "game_place.h"
#include "league.h"
#include "league_event.h"
#include "new_game_database.h"
#include "new_world_fixture.h"
#include "park.h"
#include "qelm_string.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

using new_world_test::NEW_WORLD;

namespace {

TEAM& add_club(DATABASE& database, int32_t league_id = 0) {
    auto* team = new TEAM("Town", "TWN", "Clippers");
    database.teams.add(team);
    team->team_id = database.teams.length;
    team->league_id = league_id;
    return *team;
}

int32_t count_events(const WORLD& world, int32_t type, int32_t league_id) {
    int32_t count = 0;
    for (const LEAGUE_EVENT* event : records_of<LEAGUE_EVENT>(world.league_events))
        if (!event->deleted && event->type == type && event->league_id == league_id) ++count;
    return count;
}

} // namespace

TEST_F(NEW_WORLD, missing_parks_are_made_for_clubs_without_one_and_the_spring_park_once) {
    add_club(database).allstar_team = 1;
    add_club(database).deleted = 1;
    auto* own = new PARK;
    own->name.assign("Own Field");
    database.add_park(own);
    add_club(database).park_id = own->park_id;
    TEAM& first = add_club(database);
    TEAM& second = add_club(database);
    database.create_missing_parks();
    EXPECT_EQ(first.park_id, 2);
    EXPECT_EQ(second.park_id, 3);
    EXPECT_EQ(database.get_team(1)->park_id, 0);
    EXPECT_EQ(database.get_team(2)->park_id, 0);
    ASSERT_EQ(database.parks.length, 4);
    // The park without dimensions got them on the way.
    EXPECT_TRUE(own->has_dimensions());
    const PARK& spring = *database.get_park(4);
    EXPECT_STREQ(spring.name.c_str(), "Spring Ballpark");
    EXPECT_EQ(spring.capacity, 5000);
    EXPECT_EQ(spring.type, PARK_OPEN);
    for (int16_t wall : spring.wall_heights)
        EXPECT_EQ(wall, 70);

    database.create_missing_parks();
    EXPECT_EQ(database.parks.length, 4);
    // Only the exact name counts as the spring park.
    database.get_park(4)->name.assign("spring ballpark");
    database.create_missing_parks();
    EXPECT_EQ(database.parks.length, 5);
}

TEST_F(NEW_WORLD, schedules_are_made_for_leagues_without_games_only) {
    QELM_STRING message;
    const LEAGUE_STRUCTURE_RECORD structure = LEAGUE_STRUCTURE_RECORD::uniform(1, 1, 4);
    const int32_t made = create_fictional_league(database, structure, 0, 1, 0, message);
    const int32_t kept = create_fictional_league(database, structure, 0, 1, 0, message);
    const int32_t deleted = create_fictional_league(database, structure, 0, 1, 0, message);
    ASSERT_NE(deleted, 0) << message.c_str();
    auto* game = new SCHEDULED_GAME;
    game->league_id = kept;
    game->home_team = 5;
    game->away_team = 6;
    world.add_scheduled_game(game);
    world.get_league_by_id(deleted)->deleted = true;
    database.create_schedules();
    auto games_of = [&](int32_t league_id) {
        int32_t count = 0;
        for (const SCHEDULED_GAME* g : records_of<SCHEDULED_GAME>(world.schedule))
            if (!g->deleted && g->league_id == league_id) ++count;
        return count;
    };
    EXPECT_GT(games_of(made), 0);
    EXPECT_EQ(world.get_league_by_id(made)->schedule_generated, 1);
    EXPECT_EQ(games_of(kept), 1);
    EXPECT_EQ(games_of(deleted), 0);
}

TEST_F(NEW_WORLD, an_inaugural_draft_is_announced_once_for_new_top_leagues_that_hold_one) {
    LEAGUE& top = game.add_league(300);
    top.abbr.assign("TOP");
    top.start_fantasy_draft = 1;
    top.rules_active_roster_limit = 0;
    top.sub_leagues.resize(1);
    top.sub_leagues[0].divisions.resize(1);
    // One organisation of a major club and five affiliates.
    TEAM& major = add_club(database, 300);
    top.sub_leagues[0].divisions[0].team_ids = {major.team_id, add_club(database, 300).team_id};
    for (int32_t i = 0; i < 5; ++i)
        major.add_affiliate(add_club(database).team_id, false);
    LEAGUE& lower = game.add_league(301);
    lower.parent_league_id = 300;
    lower.start_fantasy_draft = 1;
    LEAGUE& signed_league = game.add_league(302);
    signed_league.start_fantasy_draft = 0;
    database.announce_inaugural_drafts();
    EXPECT_EQ(top.inaugural_draft->rounds, (25 + 2) * 6);
    EXPECT_EQ(top.inaugural_draft->kind, DRAFT_INAUGURAL);
    EXPECT_EQ(top.inaugural_draft->league_id, 300);
    EXPECT_EQ(top.next_draft_type, 1);
    ASSERT_EQ(top.inaugural_draft->picks.size(), 2u);
    EXPECT_EQ(top.inaugural_draft->picks[0].team_id, major.team_id);
    ASSERT_EQ(count_events(world, EVENT_INAUGURAL_DRAFT, 300), 1);
    const LEAGUE_EVENT* event = world.find_last_event(EVENT_INAUGURAL_DRAFT, 300, true);
    EXPECT_STREQ(event->name.c_str(), "TOP Inaugural Draft");
    EXPECT_TRUE(event->start_date.is_same_day(world.current_date));
    EXPECT_EQ(count_events(world, EVENT_INAUGURAL_DRAFT, 301), 0);
    EXPECT_EQ(count_events(world, EVENT_INAUGURAL_DRAFT, 302), 0);

    database.announce_inaugural_drafts();
    EXPECT_EQ(count_events(world, EVENT_INAUGURAL_DRAFT, 300), 1);
}

TEST_F(NEW_WORLD, owners_go_to_top_clubs_without_one) {
    LEAGUE& top = game.add_league(400);
    LEAGUE& feeder = game.add_league(401);
    feeder.feeding_league_id = 400;
    TEAM& needs = add_club(database, 400);
    TEAM& affiliate = add_club(database, 400);
    affiliate.parent_team_id = needs.team_id;
    TEAM& feeding = add_club(database, 401);
    TEAM& owned = add_club(database, 400);
    owned.owner = 99;
    (void)top;
    create_missing_team_owners(database);
    ASSERT_NE(needs.owner, 0);
    const COACH* owner = database.get_coach(needs.owner);
    EXPECT_EQ(owner->occupation, STAFF_ROLE_TEAM_OWNER);
    EXPECT_EQ(owner->team_id, needs.team_id);
    EXPECT_EQ(owner->free_agent, 0);
    EXPECT_EQ(affiliate.owner, 0);
    EXPECT_EQ(feeding.owner, 0);
    EXPECT_EQ(owned.owner, 99);
    const int32_t coaches = database.coaches.length;
    create_missing_team_owners(database);
    EXPECT_EQ(database.coaches.length, coaches);
}

TEST(NewGameDatabase, takes_the_first_game_name_no_saved_game_uses) {
    const std::string folder = zb_test::make_temp_folder("newgames");
    SAVED_GAMES_PLACE place;
    ASSERT_TRUE(place.point_at(folder, false));
    world_database_complexity = 2;
    DATABASE* database = prepare_new_game_database();
    EXPECT_STREQ(database->game_name.c_str(), "New Game");
    EXPECT_EQ(world_database_complexity, 0);
    EXPECT_NE(database->world, nullptr);
    FOLDER games;
    ASSERT_TRUE(games.set_existing_path(folder.c_str()));
    ASSERT_TRUE(games.enter("New Game.lg", true));
    ASSERT_TRUE(games.set_existing_path(folder.c_str()));
    ASSERT_TRUE(games.enter("New Game 2.lg", true));
    database = prepare_new_game_database();
    EXPECT_EQ(new_game_database, database);
    EXPECT_STREQ(database->game_name.c_str(), "New Game 3");
    delete database;
    EXPECT_EQ(new_game_database, nullptr);
}

TEST_F(NEW_WORLD, the_steps_work_on_their_own_database_and_not_on_the_loaded_game) {
    // The fixture's database is the loaded game; the world is built in another one.
    auto* loaded_park = new PARK;
    database.add_park(loaded_park);
    DATABASE building("building.lg");
    building.world = new WORLD(&building);
    auto* bare = new PARK;
    building.add_park(bare);
    TEAM& club = add_club(building);
    building.create_missing_parks();
    EXPECT_TRUE(bare->has_dimensions());
    EXPECT_FALSE(loaded_park->has_dimensions());
    EXPECT_EQ(database.parks.length, 1);
    ASSERT_NE(building.get_park(club.park_id), nullptr);
    EXPECT_EQ(building.parks.length, 3); // its own park, the club's and the spring park
    create_missing_team_owners(building);
    EXPECT_NE(building.get_coach(club.owner), nullptr);
    EXPECT_EQ(database.coaches.length, 0);
}
