// Ids of the game's records: getters, the slot-reusing adders and the look-ups by text.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "league.h"
#include "park.h"
#include "school_weather.h"
#include "standin_associations.h"
#include "store_test_support.h"

using namespace store_test;

namespace {

class DatabaseRegistry : public ::testing::Test {
protected:
    VERSION_GUARD versions;
    game_fixture::SCRIPTED_BOXES boxes;
};

} // namespace

TEST_F(DatabaseRegistry, coaches_reuse_the_first_deleted_slot_and_players_the_last) {
    auto db = make_game("registry_slots.lg");
    ASSERT_TRUE(db);
    for (int32_t i = 0; i < 6; ++i) {
        add_coach(*db, 0);
        add_player(*db);
    }
    for (int32_t id : {2, 5}) {
        db->get_coach(id)->deleted = 1;
        db->get_player(id)->deleted = 1;
    }
    auto* coach = new COACH;
    db->add_coach(coach);
    EXPECT_EQ(coach->id, 2);
    EXPECT_EQ(db->get_coach(2), coach);
    auto* player = new PLAYER;
    db->add_player(player);
    EXPECT_EQ(player->id, 5);
}

TEST_F(DatabaseRegistry, getters_answer_null_outside_the_list_and_keep_deleted_records) {
    auto db = make_game("registry_get.lg");
    ASSERT_TRUE(db);
    add_team(*db);
    TEAM* deleted = add_team(*db);
    deleted->deleted = 1;
    EXPECT_EQ(db->get_team(0), nullptr);
    EXPECT_EQ(db->get_team(-1), nullptr);
    EXPECT_EQ(db->get_team(3), nullptr);
    EXPECT_EQ(db->get_team(2), deleted);
    EXPECT_EQ(db->get_coach(1), nullptr);
    EXPECT_EQ(db->get_trade(1), nullptr);
    EXPECT_EQ(db->get_message(1), nullptr);
    EXPECT_EQ(db->get_contract_offer(1), nullptr);
    EXPECT_EQ(db->get_human_manager(1), nullptr);
}

TEST_F(DatabaseRegistry, the_current_manager_keeps_his_slot) {
    auto db = make_game("registry_managers.lg");
    ASSERT_TRUE(db);
    auto* first = new HUMAN_MANAGER;
    db->add_human_manager(first);
    EXPECT_EQ(db->current_human_manager, first) << "the first one appended becomes current";
    auto* second = new HUMAN_MANAGER;
    db->add_human_manager(second);
    EXPECT_EQ(db->current_human_manager, first);
    first->deleted = 1;
    second->deleted = 1;
    auto* third = new HUMAN_MANAGER;
    db->add_human_manager(third);
    EXPECT_EQ(third->id, 2) << "the current manager's deleted slot is passed over";
    EXPECT_EQ(db->current_human_manager, first);
}

TEST_F(DatabaseRegistry, teams_and_coaches_by_their_texts) {
    auto db = make_game("registry_texts.lg");
    ASSERT_TRUE(db);
    TEAM* older = add_team(*db);
    TEAM* newer = add_team(*db);
    TEAM* elsewhere = add_team(*db);
    for (TEAM* t : {older, newer, elsewhere}) {
        t->name = "Boston";
        t->nickname = "Reds";
        t->abbr = "BOS";
        t->historical_id = "BOS";
        t->league_id = 1;
    }
    elsewhere->league_id = 2;
    newer->deleted = 1;
    EXPECT_EQ(db->find_team_by_historical_id("BOS", 1, false), older);
    EXPECT_EQ(db->find_team_by_historical_id("BOS", 1, true), newer);
    EXPECT_EQ(db->find_team_by_historical_id("BOS", 2, false), elsewhere);
    EXPECT_EQ(db->find_team_by_historical_id("", 1, true), nullptr);
    EXPECT_EQ(db->find_team_by_abbreviation("BOS"), elsewhere) << "from the last, deleted or not";
    EXPECT_EQ(db->find_team_by_abbreviation("bos"), nullptr);
    EXPECT_EQ(db->find_team_by_nickname("Reds"), older) << "from the first, deleted skipped";
    EXPECT_EQ(db->get_team_id("Boston", "Reds"), elsewhere->team_id);

    EXPECT_EQ(db->get_team_id("Boston", "Blues"), 0);
    EXPECT_TRUE(boxes.shown_text("DATABASE::get_team_id - unknown team name (Boston, Blues)"));
    EXPECT_EQ(db->get_team_id(nullptr, "Reds"), 0);

    COACH* gone = add_coach(*db, 0);
    COACH* found = add_coach(*db, 0);
    COACH* blank = add_coach(*db, 0);
    gone->historical_id = "mackco01";
    found->historical_id = "mackco01";
    gone->deleted = 1;
    EXPECT_EQ(db->find_coach_by_historical_id("mackco01"), found);
    EXPECT_EQ(db->find_coach_by_historical_id(nullptr), blank);
}

TEST_F(DatabaseRegistry, loaded_managers_get_their_team_facts_and_a_current_one) {
    auto db = make_game("registry_settle.lg");
    ASSERT_TRUE(db);
    TEAM* parent = add_team(*db);
    TEAM* affiliate = add_team(*db, parent->team_id);
    affiliate->league_id = 4;
    for (int32_t team_id : {affiliate->team_id, 9, 0}) {
        auto* m = new HUMAN_MANAGER;
        m->team_id = team_id;
        db->human_managers.add(m);
        m->id = db->human_managers.get_length();
    }
    db->world->current_manager_index = 5;
    db->settle_loaded_human_managers();
    EXPECT_EQ(db->current_human_manager, db->get_human_manager(1)) << "no fifth manager: the first";
    EXPECT_EQ(db->get_human_manager(1)->league_id, 4);
    EXPECT_EQ(db->get_human_manager(1)->organization_id, parent->team_id);
    EXPECT_EQ(db->get_human_manager(2)->team_id, 0) << "a team that does not exist";
    db->world->current_manager_index = 3;
    db->settle_loaded_human_managers();
    EXPECT_EQ(db->current_human_manager, db->get_human_manager(3));
}

TEST_F(DatabaseRegistry, the_current_league_and_team_follow_the_current_manager) {
    auto db = make_game("registry_current.lg");
    ASSERT_TRUE(db);
    LEAGUE league;
    league.league_id = 3;
    league.sub_leagues.resize(1);
    league.sub_leagues[0].divisions.resize(1);
    league.sub_leagues[0].divisions[0].team_ids = {7, 8};
    league.avg_rating_overall = 50;
    (*db).world->leagues.add(new LEAGUE(std::move(league)));
    LEAGUE main;
    main.league_id = 11;
    main.avg_rating_overall = 60;
    (*db).world->leagues.add(new LEAGUE(std::move(main)));

    current_league_id = 0;
    db->update_current_league_and_team();
    EXPECT_EQ(current_league_id, 11) << "without a manager: the main league";
    EXPECT_EQ(start_page_league_id, 0);
    EXPECT_EQ(current_scouting_director_id, -1);

    auto* manager = new HUMAN_MANAGER;
    manager->league_id = 3;
    manager->team_id = 0;
    db->add_human_manager(manager);
    db->update_current_league_and_team();
    EXPECT_EQ(current_league_id, 3);
    EXPECT_EQ(start_page_league_id, 3);
    EXPECT_EQ(current_team_id, 7) << "a manager without a team sees the league's first team";
    current_league_id = 0;
    current_team_id = 0;
}

TEST_F(DatabaseRegistry, parks_weather_associations_and_leagues_by_id) {
    auto db = make_game("registry_parks.lg");
    ASSERT_TRUE(db);
    world_associations().free_all();
    auto* gone = new PARK;
    gone->excluded = 1;
    db->add_park(new PARK);
    (*db).parks.add(gone); // deleted parks are kept in their slots
    EXPECT_EQ(db->get_park(2), gone) << "a deleted park is still returned";
    EXPECT_EQ(db->get_park(0), nullptr);
    EXPECT_EQ(db->get_park(3), nullptr);
    EXPECT_EQ(db->get_spring_ballpark_id(), 0);
    auto* spring = new PARK;
    spring->name = "Spring Ballpark";
    db->add_park(spring);
    EXPECT_EQ(spring->park_id, 2) << "the first deleted slot";
    EXPECT_EQ(db->get_park(2), spring);
    auto* appended = new PARK;
    db->add_park(appended);
    EXPECT_EQ(appended->park_id, 3);
    EXPECT_EQ(db->get_spring_ballpark_id(), 2);
    spring->name = "Spring ballpark";
    EXPECT_EQ(db->get_spring_ballpark_id(), 0) << "the name is matched byte for byte";

    auto* stale = new WEATHER;
    stale->replaceable = 1;
    db->add_weather(new WEATHER);
    (*db).weather.add(stale);
    auto* fresh = new WEATHER;
    db->add_weather(fresh);
    EXPECT_EQ(fresh->id, 2) << "a replaceable record gives up its slot";
    EXPECT_EQ(db->get_weather(2), fresh);
    EXPECT_EQ(db->get_weather(3), nullptr);

    auto* association = new ASSOCIATION;
    world_associations().add(association);
    auto* league = new LEAGUE;
    league->league_id = 7;
    db->world->leagues.add(league);
    EXPECT_EQ(db->get_association(1), association);
    EXPECT_EQ(db->get_association(2), nullptr);
    EXPECT_EQ(db->get_league(7), league);
    EXPECT_EQ(db->get_league(8), nullptr);
    WORLD* world = db->world;
    db->world = nullptr;
    EXPECT_EQ(db->get_association(1), nullptr) << "nothing without a world";
    EXPECT_EQ(db->get_league(7), nullptr);
    db->world = world;
    world_associations().free_all();
}

TEST_F(DatabaseRegistry, a_team_by_its_abbreviation_in_a_season) {
    auto db = make_game("registry_abbr.lg");
    ASSERT_TRUE(db);
    TEAM* moved = add_team(*db);
    moved->abbr = "WSN";
    moved->league_id = 1;
    auto old_line = std::make_unique<TEAM_HISTORY>();
    old_line->year = 2004;
    old_line->abbr = "MON";
    moved->history.push_back(std::move(old_line));
    TEAM* gone = add_team(*db);
    gone->abbr = "MON";
    gone->league_id = 1;
    gone->deleted = 1;
    TEAM* historical = add_team(*db);
    historical->abbr = "XXX";
    historical->historical_id = "SEA";
    historical->league_id = 1;
    EXPECT_EQ(db->find_team_by_abbreviation_in_year("MON", 1, 2004), moved) << "deleted team skipped";
    EXPECT_EQ(db->find_team_by_abbreviation_in_year("WSN", 1, 2015), moved)
        << "no line: today's abbreviation";
    EXPECT_EQ(db->find_team_by_abbreviation_in_year("MON", 1, 2015), nullptr);
    EXPECT_EQ(db->find_team_by_abbreviation_in_year("WSN", 2, 2015), nullptr) << "another league";
    EXPECT_EQ(db->find_team_by_abbreviation_in_year("SEA", 1, 2015), historical) << "by historical id";
    EXPECT_EQ(db->find_team_by_abbreviation_in_year("", 1, 2015), nullptr);
}
