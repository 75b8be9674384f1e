// The stores of players, scouting sets, offers, trades and messages as one saved game: what a
// save writes reads back and writes again byte for byte, a store that cannot be written rolls
// the save back, and one that cannot be read sends the opening through the recovery.
#include <gtest/gtest.h>

#include "database_files.h"
#include "game_fixture.h"
#include "saved_games.h"
#include "store_test_support.h"

using namespace store_test;

using game_fixture::without_write_time;

namespace {

const char* const store_files[] = {"players.dat", "retired.dat", "scouting.dat",
                                   "offers.dat",  "trades.dat",  "messages.dat"};

void fill_stores(DATABASE& db) {
    PLAYER* first = add_player(db);
    first->historical_id = "ruthba01";
    add_player(db);
    add_player(db, 1);
    add_player(db);
    add_player(db, 0, 1);
    for (int32_t i = 0; i < db.players.get_length(); ++i)
        db.players.get_as<PLAYER>(i)->compute_ratings_summary(nullptr, nullptr, false, false);

    SCOUTING_REPORT* seen = report(1, -1);
    seen->batting_overall.contact = 60;
    seen->batting_overall.babip = 9; // not stored
    seen->pitches[9] = 45;
    seen->date = CALENDAR_DATE(3, 5, 2015);
    db.add_scouting_report(seen);
    db.add_scouting_report(report(2, -1, 1));
    db.add_scouting_report(report(5, 44)); // a scout without a team: a set of his own

    auto* offer = new CONTRACT_OFFER;
    offer->player_id = 1;
    offer->salary[0] = 500000;
    offer->date = CALENDAR_DATE(20, 5, 2015);
    db.add_contract_offer(offer);

    auto* trade = new TRADE;
    trade->team_ids[0] = 3;
    trade->team_ids[1] = 4;
    trade->player_ids[1][0] = 2;
    trade->proposed = 1;
    db.add_trade(trade);
    auto* log = new TRADE_LOG;
    log->summary = "A trade of <Bob Smith:player#2>";
    log->ages[0][1] = 31;
    log->batting_snapshots[1][0].hr = 12;
    db.trade_logs.add(log);

    auto* message = new MAIL_MESSAGE;
    message->set_subject("Welcome(nl)aboard");
    message->set_text("First line(nl) second line");
    message->importance = 5;
    message->recipient_id = -1;
    message->date = CALENDAR_DATE(1, 6, 2015);
    auto* manager = new HUMAN_MANAGER;
    db.add_human_manager(manager);
    db.add_message(message, 0);
}

class DatabaseStores : public ::testing::Test {
protected:
    void SetUp() override { create_saved_games_list(); }
    VERSION_GUARD versions;
    game_fixture::SCRIPTED_BOXES boxes;
};

} // namespace

// Opens the game, saves it and gives the store files as written (write time blanked).
std::map<std::string, std::string> open_and_save(const char* name) {
    std::map<std::string, std::string> files;
    DATABASE db(name);
    if (!db.open_game(1) || !db.save_database(0)) return files;
    for (const char* file : store_files)
        files[file] = without_write_time(file_bytes(*db.game_folder, file));
    db.loaded = 0;
    return files;
}

TEST_F(DatabaseStores, a_saved_game_reads_back_and_writes_again_byte_for_byte) {
    std::map<std::string, std::string> first;
    {
        auto db = make_game("stores_round.lg");
        ASSERT_TRUE(db);
        fill_stores(*db);
        db->loaded = 1;
        ASSERT_TRUE(db->save_database(0));
        for (const char* name : store_files)
            first[name] = without_write_time(file_bytes(*db->game_folder, name));
        db->loaded = 0;
    }
    {
        DATABASE db("stores_round.lg");
        ASSERT_TRUE(db.open_game(1));
        EXPECT_EQ(db.players.get_length(), 5);
        EXPECT_EQ(db.active_players.get_length(), 3);
        for (int32_t id = 1; id <= 5; ++id)
            EXPECT_EQ(db.get_player(id)->id, id);
        EXPECT_TRUE(db.get_player(3)->retired);
        EXPECT_TRUE(db.get_player(5)->deleted);
        EXPECT_EQ(db.find_player_by_historical_id("ruthba01"), db.get_player(1));
        ASSERT_EQ(db.scouting_sets.get_length(), 2);
        SCOUTING_REPORT* seen = db.find_scouting_report(1, -1);
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->batting_overall.contact, 60);
        EXPECT_EQ(seen->batting_overall.babip, 0);
        EXPECT_EQ(seen->pitches[9], 45);
        EXPECT_EQ(db.find_scouting_report(2, -1), nullptr) << "the stale report is not kept";
        ASSERT_EQ(db.contract_offers.get_length(), 1);
        EXPECT_EQ(db.get_player(1)->contract_offers.get_length(), 0) << "not a free agent, offer not visible";
        ASSERT_EQ(db.trade_logs.get_length(), 1);
        EXPECT_STREQ(db.trade_logs.get_as<TRADE_LOG>(0)->summary.c_str(), "A trade of <Bob Smith:player#2>");
        EXPECT_EQ(db.trade_logs.get_as<TRADE_LOG>(0)->batting_snapshots[1][0].hr, 12);
        ASSERT_EQ(db.messages.get_length(), 1);
        EXPECT_STREQ(db.get_message(1)->get_subject().c_str(), "Welcome");
        EXPECT_STREQ(db.get_message(1)->get_text().c_str(), "aboard\nFirst line\nsecond line\n");
        EXPECT_EQ(db.message_recipients.get_length(), 1);
        db.loaded = 0;
    }
    // The players were made blank (ratings 0, below the scale) and never loaded: the first load
    // settles their ratings, so the player files match from the second save on; every other
    // store matches the first save.
    std::map<std::string, std::string> second = open_and_save("stores_round.lg");
    std::map<std::string, std::string> third = open_and_save("stores_round.lg");
    for (const char* name : store_files) {
        const bool players = std::string(name) == "players.dat" || std::string(name) == "retired.dat";
        if (!players) {
            EXPECT_TRUE(first[name] == second[name]) << name;
        }
        EXPECT_FALSE(second[name].empty()) << name;
        EXPECT_TRUE(second[name] == third[name]) << name;
    }
}

TEST_F(DatabaseStores, a_store_that_cannot_be_written_rolls_the_save_back) {
    auto db = make_game("stores_rollback.lg");
    ASSERT_TRUE(db);
    fill_stores(*db);
    db->loaded = 1;
    ASSERT_TRUE(db->save_database(0));
    const std::string players = file_bytes(*db->game_folder, "players.dat");
    const std::string offers = file_bytes(*db->game_folder, "offers.dat");

    add_player(*db);
    db->trades.add(nullptr); // a slot without a trade cannot be written
    EXPECT_FALSE(db->save_database(0));
    EXPECT_EQ(file_bytes(*db->game_folder, "players.dat"), players);
    EXPECT_EQ(file_bytes(*db->game_folder, "offers.dat"), offers);
    EXPECT_TRUE(boxes.asked("database_files_restored"));
    db->loaded = 0;
}

TEST_F(DatabaseStores, a_store_that_cannot_be_read_opens_the_previous_save) {
    {
        auto db = make_game("stores_recover.lg");
        ASSERT_TRUE(db);
        fill_stores(*db);
        db->loaded = 1;
        ASSERT_TRUE(db->save_database(0));
        db->get_player(2)->retired = 1;
        ASSERT_TRUE(db->save_database(0));
        // The newest messages file loses its last bytes.
        std::string messages = file_bytes(*db->game_folder, "messages.dat");
        ASSERT_TRUE(put_file(*db->game_folder, "messages.dat", messages.substr(0, messages.size() - 3)));
        db->loaded = 0;
    }
    game_fixture::SCRIPTED_BOXES answers({MSGBOX_OK, MSGBOX_OK, MSGBOX_OK, MSGBOX_OK});
    DATABASE db("stores_recover.lg");
    ASSERT_TRUE(db.open_game(1));
    EXPECT_TRUE(answers.asked("problem_occurred_while_loading_league"));
    EXPECT_EQ(db.active_players.get_length(), 3) << "the save before the damaged one";
    EXPECT_EQ(db.message_recipients.get_length(), 1);
    db.loaded = 0;
}
