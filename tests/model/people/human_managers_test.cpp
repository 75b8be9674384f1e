// The human managers' file: a saved game's managers read back and write again byte for byte, a
// damaged file fails the load, older record layouts read into today's fields, and a game
// without managers gets the default one.
#include <gtest/gtest.h>

#include "data_device.h"
#include "game_fixture.h"
#include "human_manager.h"
#include "league_trans.h"
#include "local_user_profile.h"
#include "saved_games.h"
#include "secret_text.h"
#include "store_test_support.h"
#include "team_history.h"

using namespace store_test;

using game_fixture::without_write_time;

namespace {

HUMAN_MANAGER* full_manager(DATABASE& db) {
    auto* m = new HUMAN_MANAGER;
    m->set_password("secret");
    m->use_password = 1;
    m->commissioner_code = 4711;
    m->online_user_name = "ace";
    m->online_user_id = 99;
    m->email_address = "a@b.c";
    m->time_zone = 1.5f;
    m->job_role = 0;
    m->team_control[1] = 2;
    m->team_control[12] = 1;
    m->watch_list = {1, 2};
    m->career.push_back(std::make_unique<TEAM_HISTORY>());
    m->career.back()->year = 2014;
    auto note = std::make_unique<MANAGER_NOTE>();
    note->title = "Call";
    note->player_id = 2;
    m->notes.push_back(std::move(note));
    auto deal = std::make_unique<LEAGUE_TRANS>();
    deal->kind = 1;
    deal->player_id = 2;
    deal->text = "traded";
    m->gm_transactions.push_back(std::move(deal));
    auto prize = std::make_unique<ACHIEVEMENT>();
    prize->achievement_id = 7;
    prize->first_text = "first";
    m->achievements.push_back(std::move(prize));
    m->job_offer_marks.push_back({CALENDAR_DATE(2, 3, 2015), 1});
    m->named_shortlists.push_back({"Bats", {2}});
    m->hall_of_fame_ballot.push_back({1, 0.0});
    m->all_star_ballot[1][14] = 2;
    db.add_human_manager(m);
    return m;
}

class HumanManagers : public ::testing::Test {
protected:
    void SetUp() override { create_saved_games_list(); }
    void TearDown() override { read_local_user_profile = nullptr; }
    VERSION_GUARD versions;
    game_fixture::SCRIPTED_BOXES boxes;
};

} // namespace

TEST_F(HumanManagers, a_saved_file_reads_back_and_writes_again_byte_for_byte) {
    std::string first;
    {
        auto db = make_game("managers_round.lg");
        ASSERT_TRUE(db);
        add_player(*db);
        add_player(*db);
        full_manager(*db);
        db->add_human_manager(new HUMAN_MANAGER);
        db->loaded = 1;
        ASSERT_TRUE(db->save_database(0));
        first = without_write_time(file_bytes(*db->game_folder, "human_managers.dat"));
        db->loaded = 0;
    }
    DATABASE db("managers_round.lg");
    ASSERT_TRUE(db.open_game(1));
    ASSERT_EQ(db.human_managers.get_length(), 2);
    HUMAN_MANAGER* m = db.get_human_manager(1);
    EXPECT_EQ(db.current_human_manager, m);
    EXPECT_TRUE(m->check_password("secret"));
    EXPECT_EQ(m->use_password, 1);
    EXPECT_EQ(m->commissioner_code, 4711);
    EXPECT_STREQ(m->online_user_name.c_str(), "ace");
    EXPECT_EQ(m->online_user_id, 99);
    EXPECT_EQ(m->time_zone, 1.5f);
    EXPECT_EQ(m->job_role, 0);
    EXPECT_EQ(m->team_control[1], 2);
    EXPECT_EQ(m->team_control[12], 1);
    EXPECT_EQ(m->watch_list, (std::vector<int32_t>{1, 2}));
    ASSERT_EQ(m->career.size(), 1u);
    EXPECT_EQ(m->career[0]->year, 2014);
    ASSERT_EQ(m->gm_transactions.size(), 1u);
    EXPECT_STREQ(m->gm_transactions[0]->text.c_str(), "traded");
    ASSERT_EQ(m->achievements.size(), 1u);
    EXPECT_STREQ(m->achievements[0]->first_text.c_str(), "first");
    ASSERT_EQ(m->named_shortlists.size(), 1u);
    EXPECT_EQ(m->named_shortlists[0].player_ids, std::vector<int32_t>{2});
    EXPECT_EQ(m->all_star_ballot[1][14], 2);
    ASSERT_TRUE(db.save_database(0));
    EXPECT_TRUE(without_write_time(file_bytes(*db.game_folder, "human_managers.dat")) == first);

    // A file that lost its last bytes does not load.
    std::string cut = file_bytes(*db.game_folder, "human_managers.dat");
    ASSERT_TRUE(put_file(*db.game_folder, "human_managers.dat", cut.substr(0, cut.size() - 5)));
    EXPECT_FALSE(db.load_human_managers());
    EXPECT_EQ(db.human_managers.get_length(), 0);
    EXPECT_EQ(db.current_human_manager, nullptr);
    db.loaded = 0;
}

TEST_F(HumanManagers, unknown_shortlist_ids_are_dropped_and_a_high_current_number_falls_back_to_the_first) {
    auto db = make_game("managers_current.lg");
    ASSERT_TRUE(db);
    add_player(*db);
    add_player(*db);
    full_manager(*db)->watch_list = {2, 40};
    db->add_human_manager(new HUMAN_MANAGER);
    db->add_human_manager(new HUMAN_MANAGER);
    ASSERT_TRUE(db->save_human_managers());
    db->world->current_manager_index = 5;
    ASSERT_TRUE(db->load_human_managers());
    ASSERT_EQ(db->human_managers.get_length(), 3);
    EXPECT_EQ(db->current_human_manager, db->get_human_manager(1));
    EXPECT_EQ(db->get_human_manager(1)->watch_list, std::vector<int32_t>{2});
    db->world->current_manager_index = 2;
    ASSERT_TRUE(db->load_human_managers());
    EXPECT_EQ(db->current_human_manager, db->get_human_manager(2));
}

TEST_F(HumanManagers, a_game_without_managers_gets_the_default_one_from_the_profile) {
    auto db = make_game("managers_default.lg", CALENDAR_DATE(1, 6, 2015));
    ASSERT_TRUE(db);
    read_local_user_profile = [](LOCAL_USER_PROFILE& p) {
        p.first_name = "Ann";
        p.last_name = "Lee";
        p.date_of_birth = CALENDAR_DATE(29, 2, 1980);
    };
    ASSERT_TRUE(db->load_human_managers()) << "no file";
    ASSERT_EQ(db->human_managers.get_length(), 1);
    const HUMAN_MANAGER* m = db->current_human_manager;
    ASSERT_EQ(m, db->get_human_manager(1));
    EXPECT_STREQ(m->get_first_name(), "Ann");
    EXPECT_STREQ(m->get_last_name(), "Lee");
    EXPECT_EQ(m->date_of_birth.year, 1987) << "moved by 2015 - 2008 years";
    EXPECT_EQ(m->date_of_birth.day, 0) << "1987 has no 29 February";
    EXPECT_EQ(m->spare_flag, 1);
    EXPECT_EQ(m->setup_pending, 0);
    EXPECT_GT(m->own_key.length(), 0);
}

TEST_F(HumanManagers, older_layouts_read_into_todays_fields) {
    struct CASE {
        int32_t version;
        int32_t lineups, pitching, personnel_13; // team control 2, 9 and 13 after reading
        int32_t role;
        float time_zone;
        bool ballot_league_from_person;
    };
    const CASE cases[] = {
        // Team personnel has a legacy byte only in 24 and 25; setting 13 is stored from 31 on.
        {14, 2, 2, 0, 1, -5.0f, true}, {19, 2, 2, 0, 1, 1.0f, true},  {25, 2, 2, 1, 0, 1.0f, true},
        {30, 2, 0, 1, 0, 1.0f, true},  {32, 2, 0, 0, 0, 1.0f, false},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.version);
        HUMAN_MANAGER written;
        written.league_id = 6;
        written.team_control[1] = 2; // lineups by the field staff
        written.team_control[7] = 1; // team personnel
        written.time_zone = c.version == 14 ? -5.0f : 1.0f;
        written.job_role = 0;
        written.set_password("pw");
        written.use_password = 1;
        written.commissioner_code = 12;
        written.all_star_ballot_league = 3;
        MEMORY_DEVICE device;
        ASSERT_TRUE(written.stream(device, false, c.version));
        device.seek(0, false);
        human_manager_data_version = c.version;
        HUMAN_MANAGER read;
        ASSERT_TRUE(read.get_from_data_device(device));
        EXPECT_EQ(device.remaining(), 0);
        EXPECT_EQ(read.team_control[1], c.lineups);
        EXPECT_EQ(read.team_control[8], c.pitching);
        EXPECT_EQ(read.team_control[12], c.personnel_13);
        EXPECT_EQ(read.job_role, c.role);
        EXPECT_EQ(read.time_zone, c.time_zone);
        EXPECT_EQ(read.password, written.password);
        EXPECT_EQ(read.own_key, written.own_key);
        EXPECT_EQ(read.use_password, 1);
        EXPECT_EQ(read.commissioner_code, 12);
        EXPECT_EQ(read.all_star_ballot_league, c.ballot_league_from_person ? 6 : 3);
    }
}
