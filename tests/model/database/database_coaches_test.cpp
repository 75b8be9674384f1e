// "coaches.dat": a saved game keeps every coach with his lists, and loading settles each coach
// with the teams of the game; a file that does not read whole loads no coach at all.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "coach.h"
#include "standin_sql_table.h"
#include "store_test_support.h"
#include "team.h"

using namespace store_test;

namespace {

void offer_from(COACH& coach, int32_t team_id) {
    coach.contract_offers.push_back(std::make_unique<COACH_CONTRACT>());
    coach.contract_offers.back()->team_id = team_id;
    coach.contract_offers.back()->coach_id = coach.id;
}

// The coaches as stored, without the file header (which holds the time of writing).
std::string stored_coaches(DATABASE& db) {
    MEMORY_DEVICE device;
    for (int32_t i = 0; i < db.coaches.get_length(); ++i)
        db.coaches.get_as<COACH>(i)->put_to_data_device(device);
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

} // namespace

TEST(CoachesFile, a_saved_game_keeps_its_coaches_and_loading_settles_them_with_the_teams) {
    VERSION_GUARD guard;
    auto db = make_game("coaches_file.lg");
    ASSERT_NE(db, nullptr);
    TEAM* club = add_team(*db);
    TEAM* gone = add_team(*db);
    gone->deleted = 1;

    COACH* manager = add_coach(*db, club->team_id);
    club->manager = manager->id;
    manager->position = COACH_TYPE_MANAGER;
    manager->historical_id = "mgr01";
    manager->task_queue.push_back(std::make_unique<COACH_TASK>());
    offer_from(*manager, club->team_id);
    offer_from(*manager, gone->team_id);
    offer_from(*manager, 9); // no such team
    COACH* stranded = add_coach(*db, gone->team_id);
    gone->hitting_coach = stranded->id;
    COACH* leaving = add_coach(*db, club->team_id);
    leaving->free_agent = 1;
    club->bench_coach = leaving->id;
    COACH* idle = add_coach(*db, 0);
    idle->standing_task.type = TASK_SCOUT_TEAM;
    idle->standing_task.data = club->team_id;
    idle->standing_task.busy = 1;
    idle->last_team_id = 77; // names no team

    const std::string saved = stored_coaches(*db);
    ASSERT_TRUE(db->save_coaches());
    db->clear_coaches();
    ASSERT_TRUE(db->load_coaches());
    ASSERT_EQ(db->coaches.get_length(), 4);

    const COACH* m = db->get_coach(1);
    EXPECT_EQ(m->team_id, club->team_id);
    EXPECT_EQ(m->organization_id, club->team_id) << "taken from the staff slot";
    EXPECT_STREQ(m->historical_id.c_str(), "mgr01");
    EXPECT_EQ(m->task_queue.size(), 1u);
    ASSERT_EQ(m->contract_offers.size(), 1u) << "offers of teams that are gone are dropped";
    EXPECT_EQ(m->contract_offers[0]->team_id, club->team_id);

    const COACH* s = db->get_coach(2);
    EXPECT_EQ(s->team_id, 0);
    EXPECT_EQ(s->last_team_id, gone->team_id);
    EXPECT_EQ(s->free_agent, 1);
    EXPECT_EQ(gone->hitting_coach, 0);

    const COACH* l = db->get_coach(3);
    EXPECT_EQ(l->team_id, 0);
    EXPECT_EQ(l->last_team_id, club->team_id);
    EXPECT_EQ(club->bench_coach, 0);

    const COACH* i = db->get_coach(4);
    EXPECT_EQ(i->standing_task.type, 0);
    EXPECT_EQ(i->standing_task.data, 0);
    EXPECT_EQ(i->standing_task.busy, 0);
    EXPECT_EQ(i->last_team_id, 0);

    // What was settled is written back; a second round changes nothing more.
    const std::string settled = stored_coaches(*db);
    ASSERT_TRUE(db->save_coaches());
    ASSERT_TRUE(db->load_coaches());
    EXPECT_TRUE(stored_coaches(*db) == settled);
    EXPECT_FALSE(saved == settled);
}

TEST(CoachesFile, a_file_cut_inside_a_coach_loads_none) {
    VERSION_GUARD guard;
    auto db = make_game("coaches_cut.lg");
    ASSERT_NE(db, nullptr);
    add_coach(*db, 0);
    add_coach(*db, 0)->task_queue.push_back(std::make_unique<COACH_TASK>());
    ASSERT_TRUE(db->save_coaches());
    const std::string whole = file_bytes(*db->game_folder, "coaches.dat");
    ASSERT_TRUE(put_file(*db->game_folder, "coaches.dat", whole.substr(0, whole.size() - 30)));
    EXPECT_FALSE(db->load_coaches());
    EXPECT_EQ(db->coaches.get_length(), 0);
    ASSERT_TRUE(db->game_folder->delete_file("coaches.dat"));
    EXPECT_FALSE(db->load_coaches()) << "a game has its coaches file";
}

TEST(CoachesFile, the_dump_row_converts_the_salary_and_leaves_the_extension_as_stored) {
    VERSION_GUARD guard;
    auto db = make_game("coaches_row.lg");
    ASSERT_NE(db, nullptr);
    db->world->exchange_rate = 0.8;
    DATABASE* previous = current_database;
    current_database = db.get();
    COACH* coach = add_coach(*db, 3);
    coach->date_of_birth = CALENDAR_DATE(1, 1, 1970);
    coach->contract_salary = 1000000;
    coach->contract_extension_salary = 1000000;
    coach->position = COACH_TYPE_PITCHING_COACH;
    coach->hook_relief = -2;
    coach->current_task.type = TASK_SCOUT_NATION;
    SQL_TABLE table;
    EXPECT_TRUE(coach->sqldb_copy_values_into_table_object(&table));
    EXPECT_FALSE(coach->sqldb_copy_values_into_table_object(nullptr));
    current_database = previous;

    EXPECT_EQ(table.row.size(), 86u);
    EXPECT_EQ(table.value_of("coach_id"), "1");
    EXPECT_EQ(table.value_of("age"), "45");
    EXPECT_EQ(table.value_of("contract_salary"), "800000");
    EXPECT_EQ(table.value_of("contract_extension_salary"), "1000000");
    EXPECT_EQ(table.value_of("position"), "4");
    EXPECT_EQ(table.value_of("hook_relief"), "-2");
    EXPECT_EQ(table.value_of("type"), "5");
    EXPECT_EQ(table.value_of("team_id"), "3");
}
