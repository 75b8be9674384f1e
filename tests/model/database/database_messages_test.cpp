// Mail and news: who receives a filed message, the notices it raises, the news and mail lists,
// the clean-up of old messages, and messages.dat with the message text files.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "people_test_support.h"
#include "processing_status.h"
#include "record_file.h"
#include "store_test_support.h"
#include "test_bytes.h"
#include "test_support.h"

#include <cstdlib>

using namespace store_test;
using zb_test::BYTES;

namespace {

class DatabaseMessages : public ::testing::Test {
protected:
    void SetUp() override {
        db = make_game("messages.lg");
        ASSERT_TRUE(db);
        set_processing_status(false, 0, nullptr);
    }
    void TearDown() override { set_processing_status(false, 0, nullptr); }

    HUMAN_MANAGER* manager(int32_t scope, int32_t league_id = 1, int32_t team_id = 5) {
        auto* m = new HUMAN_MANAGER;
        m->mail_scope = scope;
        m->league_id = league_id;
        m->team_id = team_id;
        m->organization_id = team_id;
        db->add_human_manager(m);
        return m;
    }
    MAIL_MESSAGE* message(int32_t importance, int32_t type, int32_t recipient = -1) {
        auto* m = new MAIL_MESSAGE;
        m->importance = importance;
        m->message_type = type;
        m->recipient_id = recipient;
        m->date = db->world->current_date;
        m->set_subject("s");
        return m;
    }
    int32_t entries_of(const HUMAN_MANAGER* m) const {
        int32_t n = 0;
        for (int32_t i = 0; i < db->message_recipients.get_length(); ++i)
            n += db->message_recipients.get_as<MESSAGE_RECIPIENT>(i)->human_manager_id == m->id;
        return n;
    }

    VERSION_GUARD versions;
    game_fixture::SCRIPTED_BOXES boxes;
    std::unique_ptr<DATABASE> db;
};

} // namespace

TEST_F(DatabaseMessages, a_personal_trade_proposal_notifies_the_current_manager_only) {
    HUMAN_MANAGER* me = manager(1);
    HUMAN_MANAGER* other = manager(1, 1, 6);
    ASSERT_EQ(db->current_human_manager, me);
    TRADE* trade = db->get_or_create_trade(6, 5);

    MAIL_MESSAGE* to_other = message(0, 1, other->id);
    to_other->trade_id = trade->trade_id;
    db->add_message(to_other, 1);
    EXPECT_FALSE(processing_status_set());
    EXPECT_EQ(entries_of(other), 1);
    EXPECT_EQ(entries_of(me), 0);
    EXPECT_EQ(db->message_recipients.get_as<MESSAGE_RECIPIENT>(0)->response_needed, 1);

    MAIL_MESSAGE* to_me = message(0, 1, me->id);
    to_me->trade_id = trade->trade_id;
    db->add_message(to_me, 0);
    EXPECT_EQ(get_processing_status().text, "You have received a trade proposal!");

    set_processing_status(false, 0, nullptr);
    db->add_message(message(0, 0, me->id), 0);
    EXPECT_EQ(get_processing_status().text, "You have received a personal message!");
    EXPECT_EQ(get_processing_status().code, 6);

    set_processing_status(false, 0, nullptr);
    db->world->new_game = 1;
    db->add_message(message(0, 0, me->id), 0);
    EXPECT_FALSE(processing_status_set()) << "no notices while a new game is set up";
}

TEST_F(DatabaseMessages, delivery_by_scope_switches_and_watch_list) {
    HUMAN_MANAGER* team_scope = manager(1, 1, 5);
    HUMAN_MANAGER* league_scope = manager(3, 1, 7);
    HUMAN_MANAGER* other_league = manager(3, 2, 8);
    HUMAN_MANAGER* everything = manager(5, 2, 9);
    for (HUMAN_MANAGER* m : {team_scope, league_scope, other_league, everything})
        std::fill(std::begin(m->receive), std::end(m->receive), 0);
    everything->receive[1] = 1;
    PLAYER* p = add_player(*db);
    p->team_id = 5;
    p->league_id = 1;

    // League-wide news reaches every manager of that league, whatever his switches.
    MAIL_MESSAGE* league_news = message(3, 0);
    league_news->league_id[0] = 1;
    db->add_message(league_news, 0);
    EXPECT_EQ(entries_of(team_scope), 1);
    EXPECT_EQ(entries_of(league_scope), 1);
    EXPECT_EQ(entries_of(other_league), 0);

    // A transaction about his player reaches a team-scope manager with every switch off; the
    // switches hold back the league-scope manager's copy.
    MAIL_MESSAGE* transaction = message(1, 1);
    transaction->player_id[0] = p->id;
    db->add_message(transaction, 0);
    EXPECT_EQ(entries_of(team_scope), 2);
    EXPECT_EQ(entries_of(league_scope), 1);
    EXPECT_EQ(entries_of(everything), 1) << "scope 5 takes every message that is not personal";
    league_scope->receive[1] = 1;
    MAIL_MESSAGE* again = message(1, 1);
    again->player_id[0] = p->id;
    db->add_message(again, 0);
    EXPECT_EQ(entries_of(league_scope), 2);

    // Watched players: one entry per watched player when nothing else delivered it.
    other_league->use_watch_list = 1;
    other_league->watch_list = {p->id, 40};
    MAIL_MESSAGE* watched = message(1, 4);
    watched->player_id[0] = p->id;
    watched->player_id[2] = 40;
    db->add_message(watched, 0);
    EXPECT_EQ(entries_of(other_league), 2);
    // Injury news with the switch off is not delivered, not even through the watch list.
    MAIL_MESSAGE* injury = message(1, 8);
    injury->player_id[0] = p->id;
    injury->league_id[0] = 2;
    db->add_message(injury, 0);
    EXPECT_EQ(entries_of(other_league), 2);
}

TEST_F(DatabaseMessages, filing_normalises_texts_and_reuses_deleted_slots) {
    MAIL_MESSAGE* first = message(3, 0);
    first->set_subject("Big(nl)(nl)news\\nnow");
    first->set_text("Line one(nl) line two\\nend");
    EXPECT_EQ(db->store_message(first), 1);
    EXPECT_STREQ(first->get_subject().c_str(), "Big\nnews now");
    EXPECT_STREQ(first->get_text().c_str(), "Line one\nline two end");
    EXPECT_TRUE(first->text_is_modified);
    EXPECT_EQ(db->store_message(message(3, 0)), 2);
    first->deleted = 1;
    MAIL_MESSAGE* third = message(3, 0);
    EXPECT_EQ(db->store_message(third), 1);
    EXPECT_EQ(db->get_message(1), third);
}

TEST_F(DatabaseMessages, news_lists_filter_and_sort_newest_first) {
    HUMAN_MANAGER* me = manager(5);
    auto dated = [&](int day, uint8_t hype, int32_t type, int32_t league) {
        MAIL_MESSAGE* m = message(3, type);
        m->date = CALENDAR_DATE(day, 5, 2015);
        m->hype = hype;
        m->league_id[0] = league;
        m->team_id[0] = 5;
        db->add_message(m, 0);
        return m;
    };
    MAIL_MESSAGE* old_news = dated(1, 3, 1, 1);
    MAIL_MESSAGE* low = dated(9, 0, 2, 1);
    MAIL_MESSAGE* high = dated(9, 2, 0, 1);
    MAIL_MESSAGE* same = dated(9, 2, 8, 1);
    MAIL_MESSAGE* no_league = dated(20, 0, 0, 0);
    MAIL_MESSAGE* personal = message(0, 0, me->id);
    personal->league_id[0] = 1;
    db->add_message(personal, 0);

    PTRARRAY list;
    db->get_news_list(list, 0, 2010);
    ASSERT_EQ(list.get_length(), 4) << "no personal messages and none without a league";
    EXPECT_EQ(list.get(0), same);
    EXPECT_EQ(list.get(1), high);
    EXPECT_EQ(list.get(2), low);
    EXPECT_EQ(list.get(3), old_news);
    db->get_news_list(list, 1, 2021);
    EXPECT_EQ(list.get_length(), 2) << "transactions and contracts";
    db->get_team_news_list(list, 5, 2020);
    ASSERT_EQ(list.get_length(), 1);
    EXPECT_EQ(list.get(0), same);

    db->find_message_recipient(high->message_id, me->id)->read = 1;
    db->get_mail_list(list, 2011, false, 0);
    EXPECT_EQ(list.get_length(), 5) << "unread only";
    db->get_mail_list(list, 2010, false, 0);
    EXPECT_EQ(list.get_length(), 6);
    EXPECT_EQ(list.get(0), personal) << "dated today";
    EXPECT_EQ(list.get(1), no_league);
    EXPECT_EQ(db->find_message_recipient(999, me->id), nullptr);
}

TEST_F(DatabaseMessages, old_messages_go_by_the_keeping_setting) {
    HUMAN_MANAGER* me = manager(5);
    for (int year : {2005, 2006, 2013, 2014}) {
        MAIL_MESSAGE* m = message(5, 0);
        m->date = CALENDAR_DATE(1, 1, year);
        db->add_message(m, 0);
    }
    ASSERT_EQ(entries_of(me), 4);
    db->purge_old_messages(2);
    EXPECT_TRUE(db->get_message(1)->deleted);
    EXPECT_FALSE(db->get_message(2)->deleted);
    db->purge_old_messages(3);
    EXPECT_FALSE(db->get_message(3)->deleted);
    db->purge_old_messages(0);
    EXPECT_TRUE(db->get_message(3)->deleted);
    EXPECT_FALSE(db->get_message(4)->deleted);
    int32_t live = 0;
    for (int32_t i = 0; i < db->message_recipients.get_length(); ++i)
        live += !db->message_recipients.get_as<MESSAGE_RECIPIENT>(i)->deleted;
    EXPECT_EQ(live, 1);
}

TEST_F(DatabaseMessages, the_file_keeps_empty_slots_and_drops_deliveries_of_missing_messages) {
    for (int32_t i = 0; i < 5; ++i)
        db->store_message(message(3, i));
    delete db->get_message(4);
    db->messages.items[3] = nullptr;
    auto* orphan = new MESSAGE_RECIPIENT;
    orphan->message_id = 9;
    db->add_message_recipient(orphan);
    auto* kept = new MESSAGE_RECIPIENT;
    kept->message_id = 2;
    db->add_message_recipient(kept);
    ASSERT_TRUE(db->save_messages());
    ASSERT_NE(db->get_message(4), nullptr) << "the placeholder stays in the list";
    EXPECT_TRUE(db->get_message(4)->deleted);
    EXPECT_TRUE(db->get_folder(DB_FOLDER_MESSAGES)->file_exists("message2.txt"));

    ASSERT_TRUE(db->load_messages());
    ASSERT_EQ(db->messages.get_length(), 5);
    EXPECT_EQ(db->get_message(4)->message_id, 4);
    EXPECT_TRUE(db->get_message(4)->deleted);
    EXPECT_EQ(db->get_message(5)->message_type, 4);
    ASSERT_EQ(db->message_recipients.get_length(), 1);
    EXPECT_EQ(db->message_recipients.get_as<MESSAGE_RECIPIENT>(0)->message_id, 2);
    EXPECT_STREQ(db->get_message(2)->get_subject().c_str(), "s");

    const std::string whole = file_bytes(*db->game_folder, "messages.dat");
    ASSERT_TRUE(put_file(*db->game_folder, "messages.dat", whole.substr(0, whole.size() - 2)));
    EXPECT_FALSE(db->load_messages()) << "a delivery cut short";
    std::string bad_header = whole;
    bad_header[1 + 168] = 0; // the end marker
    ASSERT_TRUE(put_file(*db->game_folder, "messages.dat", bad_header));
    EXPECT_TRUE(db->load_messages()) << "a header that does not read loads no mail";
    EXPECT_EQ(db->messages.get_length(), 0);
}

TEST_F(DatabaseMessages, a_damaged_file_is_kept_aside_before_the_next_save_replaces_it) {
    db->store_message(message(3, 1));
    ASSERT_TRUE(db->save_messages());
    FOLDER& folder = *db->game_folder;
    for (const char* kept : {"messages.dat.damaged", "messages.dat.damaged-2"})
        folder.delete_file(kept);
    std::string damaged = file_bytes(folder, "messages.dat");
    damaged[1 + 168] = 0; // the header's end marker
    ASSERT_TRUE(put_file(folder, "messages.dat", damaged));

    EXPECT_TRUE(db->load_messages());
    EXPECT_EQ(db->messages.get_length(), 0);
    EXPECT_EQ(file_bytes(folder, "messages.dat.damaged"), damaged);
    ASSERT_TRUE(db->save_messages());
    EXPECT_EQ(file_bytes(folder, "messages.dat.damaged"), damaged) << "the save left the kept copy alone";

    // A second damaged file never replaces the first kept copy.
    std::string again = damaged;
    again[1 + 167] ^= 0x55;
    ASSERT_TRUE(put_file(folder, "messages.dat", again));
    EXPECT_TRUE(db->load_messages());
    EXPECT_EQ(file_bytes(folder, "messages.dat.damaged"), damaged);
    EXPECT_EQ(file_bytes(folder, "messages.dat.damaged-2"), again);
    EXPECT_FALSE(folder.file_exists("messages.dat"));
}

TEST_F(DatabaseMessages, a_closed_game_leaves_no_messages_folder_behind) {
    {
        auto closed = make_game("closed.lg");
        ASSERT_TRUE(closed);
        ASSERT_TRUE(closed->save_messages());
        ASSERT_EQ(mail_message_folder, closed->get_folder(DB_FOLDER_MESSAGES));
    }
    EXPECT_EQ(mail_message_folder, nullptr);
    std::unique_ptr<MAIL_MESSAGE> made(message(3, 1)); // its texts must not reach the closed folder
    EXPECT_STREQ(made->get_subject().c_str(), "s");
}

TEST_F(DatabaseMessages, older_message_records_keep_their_defaults) {
    BYTES record;
    record.u32(3);
    for (int i = 0; i < 12; ++i)
        record.u32(i + 1);
    record.u32(3).u32(2).u32(0).u32(0).u32(uint32_t(-1)).u32(0).date(2, 3, 2010).u8(0);
    struct CASE {
        int32_t version;
        std::string tail;
        uint8_t modified;
        uint8_t hype;
        int32_t story;
    };
    const CASE cases[] = {
        {2, "", 1, 0, -1},
        {3, BYTES().u8(0).data, 0, 0, -1},
        {4, BYTES().u8(0).u8(2).data, 0, 2, -1},
        {5, BYTES().u8(0).u8(2).u32(12).data, 0, 2, 12},
    };
    for (const CASE& c : cases) {
        message_data_version = c.version;
        MAIL_MESSAGE m;
        m.notify = 0;
        int32_t left = -1;
        ASSERT_TRUE(people_test::read_bytes(m, record.data + c.tail, &left)) << c.version;
        EXPECT_EQ(left, 0);
        EXPECT_EQ(m.message_id, 3);
        EXPECT_EQ(m.league_id[1], 12);
        EXPECT_EQ(m.message_type, 2);
        EXPECT_EQ(m.text_is_modified, c.modified) << c.version;
        EXPECT_EQ(m.hype, c.hype) << c.version;
        EXPECT_EQ(m.ongoing_story_id, c.story) << c.version;
        EXPECT_EQ(m.notify, 0) << "not part of the record";
    }
}

TEST_F(DatabaseMessages, body_files_give_back_lines_of_any_length_and_odd_bytes_harmlessly) {
    mail_message_folder = db->get_folder(DB_FOLDER_MESSAGES);
    const std::string long_subject(1500, 's'), long_line(100000, 'b');
    MAIL_MESSAGE m;
    m.message_id = 7;
    m.set_subject(long_subject.c_str());
    m.set_text(("one\n" + long_line + "\ntwo").c_str());
    ASSERT_TRUE(m.save_text_file());
    EXPECT_FALSE(m.text_is_modified);
    EXPECT_EQ(zb_test::read_file_bytes(std::string(mail_message_folder->file_path("message7.txt"))),
              long_subject + "\r\none\r\n" + long_line + "\r\ntwo")
        << "subject, CR LF, the body with CR LF and no final line end";
    MAIL_MESSAGE back;
    back.message_id = 7;
    EXPECT_STREQ(back.get_subject().c_str(), long_subject.c_str()) << "the subject comes back whole";
    EXPECT_STREQ(back.get_text().c_str(), ("one\n" + long_line + "\ntwo\n").c_str());
    EXPECT_FALSE(back.text_is_modified);

    const struct {
        const char* name;
        std::string bytes;
        const char* subject;
        const char* body;
    } odd[] = {
        {"message8.txt", std::string("su\0bj\r\nbo\0dy", 13), "su", "bo\n"},
        {"message9.txt", "only a subject", "only a subject", ""},
        {"message10.txt", "Ca\xf1on\r\nJos\xe9", "Ca\xf1on", "Jos\xe9\n"},
        // A character beyond Latin-1 stays as its escape run, longer than its two UTF-8 bytes.
        {"message11.txt", "\xc7\xc6\xa4", "\xc7\x01,01A4\x01", ""},
    };
    for (const auto& c : odd) {
        ASSERT_TRUE(zb_test::write_file_bytes(std::string(mail_message_folder->file_path(c.name)), c.bytes));
        MAIL_MESSAGE read;
        read.message_id = std::atoi(c.name + 7);
        EXPECT_STREQ(read.get_subject().c_str(), c.subject) << c.name;
        EXPECT_STREQ(read.get_text().c_str(), c.body) << c.name;
    }
}

// The reader gathers the body and stores it once: many short lines, empty ones among them,
// come back whole and in order.
TEST_F(DatabaseMessages, a_body_of_many_short_lines_comes_back_whole) {
    mail_message_folder = db->get_folder(DB_FOLDER_MESSAGES);
    std::string bytes = "subject\r\n", body;
    for (int32_t i = 0; i < 100000; ++i) {
        bytes += i % 2 ? "x\r\n" : "\n";
        body += i % 2 ? "x\n" : "\n";
    }
    ASSERT_TRUE(
        zb_test::write_file_bytes(std::string(mail_message_folder->file_path("message12.txt")), bytes));
    MAIL_MESSAGE read;
    read.message_id = 12;
    EXPECT_STREQ(read.get_subject().c_str(), "subject");
    EXPECT_EQ(std::string(read.get_text().c_str()), body);
}
