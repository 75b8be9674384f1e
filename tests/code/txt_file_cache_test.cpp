#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "calendar_date.h"
#include "folder.h"
#include "player_history_text.h"
#include "test_support.h"
#include "trace_log.h"
#include "txt_file_cache.h"

namespace {

struct TEXT_FOLDERS {
    FOLDER leagues, teams, players;
    TEXT_FOLDERS() {
        static int counter = 0;
        FOLDER game("$MYUSERDATA");
        std::string name = "game" + std::to_string(counter++) + "_" + std::to_string(getpid());
        EXPECT_TRUE(game.enter(name.c_str(), true));
        EXPECT_TRUE(game.enter("news", true) && game.enter("txt", true));
        leagues = teams = players = game;
        EXPECT_TRUE(leagues.enter("leagues", true));
        EXPECT_TRUE(teams.enter("teams", true));
        EXPECT_TRUE(players.enter("players", true));
        set_txt_file_folders(leagues, teams, players);
    }
    ~TEXT_FOLDERS() { clear_txt_file_folders(); }
};

std::string read(const FOLDER& folder, const char* name) {
    return zb_test::read_file_bytes(folder.file_path(name));
}

CALENDAR_DATE make_date(int day, int month, int year) {
    CALENDAR_DATE date;
    date.set_date(day, month, year);
    return date;
}

std::vector<std::string> boxes;
void capture_box(SYSTEM_BOX_KIND, const char*, const char* text) {
    boxes.push_back(text);
}

} // namespace

TEST(TxtFileCache, file_name_table) {
    struct CASE {
        int32_t kind;
        int32_t year;
        const char* name;
    };
    const CASE cases[] = {
        {4, 0, "league_12_transactions.txt"},
        {5, 0, "league_12_all_transactions.txt"},
        {6, 0, "league_12_news.txt"},
        {7, 0, "league_12_injuries.txt"},
        {8, 0, "league_12_draft_log.txt"},
        {9, 0, "team_12_transactions.txt"},
        {10, 0, "team_12_all_transactions.txt"},
        {11, 0, "team_12_news.txt"},
        {12, 0, "team_12_injuries.txt"},
        {13, 0, "team_12_development.txt"},
        {14, 0, "player_12_history.txt"},
        {11, 2015, "team_12_news_2015.txt"},
        {5, 1999, "league_12_all_transactions_1999.txt"},
    };
    for (const CASE& c : cases) {
        char name[128];
        ASSERT_TRUE(make_txt_file_name(c.kind, 12, c.year, name, sizeof name)) << c.kind;
        EXPECT_STREQ(name, c.name);
    }
    char name[128];
    EXPECT_FALSE(make_txt_file_name(3, 12, 0, name, sizeof name));
    EXPECT_FALSE(make_txt_file_name(15, 12, 0, name, sizeof name));
    EXPECT_EQ(find_txt_file_type(4)->folder, TXT_FOLDER_LEAGUES);
    EXPECT_EQ(find_txt_file_type(13)->folder, TXT_FOLDER_TEAMS);
    EXPECT_EQ(find_txt_file_type(14)->folder, TXT_FOLDER_PLAYERS);
}

TEST(TxtFileCache, flush_appends_dated_lines_to_each_file_in_order) {
    TEXT_FOLDERS folders;
    ASSERT_TRUE(
        zb_test::write_file_bytes(folders.teams.file_path("team_3_news.txt"), "20150101\tOld line\r\n"));
    TXT_FILE_CACHE cache;
    CALENDAR_DATE april = make_date(5, 4, 2016);
    CALENDAR_DATE may = make_date(17, 5, 2016);
    EXPECT_TRUE(cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 3, &april, "First"));
    EXPECT_TRUE(cache.add_line_to_txt_file(TXT_FILE_LEAGUE_TRANSACTIONS, 1, &april,
                                           "Signed Jos\xE9 Garc\xED"
                                           "a"));
    EXPECT_TRUE(cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 3, &may, "Second"));
    EXPECT_TRUE(cache.add_line_to_txt_file(TXT_FILE_LEAGUE_DRAFT_LOG, 1, nullptr, "Round 1"));
    EXPECT_TRUE(cache.add_line_to_txt_file(TXT_FILE_PLAYER_HISTORY, 77, &may, "[A]Hit for the cycle"));
    EXPECT_EQ(cache.get_length(), 5);
    EXPECT_STREQ(cache.get(0)->line.c_str(), "20160405\tFirst\n");
    EXPECT_FALSE(folders.leagues.file_exists("league_1_transactions.txt")); // nothing written yet

    EXPECT_TRUE(cache.flush_txt_file_cache());
    EXPECT_EQ(cache.get_length(), 0);
    EXPECT_EQ(read(folders.teams, "team_3_news.txt"),
              "20150101\tOld line\r\n20160405\tFirst\r\n20160517\tSecond\r\n");
    EXPECT_EQ(read(folders.leagues, "league_1_transactions.txt"), "20160405\tSigned Jos\xC3\xA9 Garc\xC3\xAD"
                                                                  "a\r\n");
    EXPECT_EQ(read(folders.leagues, "league_1_draft_log.txt"), "\tRound 1\r\n");
    EXPECT_EQ(read(folders.players, "player_77_history.txt"), "20160517\t[A]Hit for the cycle\r\n");
}

TEST(TxtFileCache, refuses_empty_text_and_unknown_kinds) {
    TEXT_FOLDERS folders;
    TXT_FILE_CACHE cache;
    CALENDAR_DATE date = make_date(1, 6, 2016);
    boxes.clear();
    set_system_box_handler(capture_box);
    EXPECT_FALSE(cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 3, &date, ""));
    EXPECT_FALSE(cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 3, &date, nullptr));
    set_system_box_handler(nullptr);
    EXPECT_FALSE(cache.add_line_to_txt_file(3, 3, &date, "x"));
    EXPECT_FALSE(cache.add_line_to_txt_file(15, 3, &date, "x"));
    EXPECT_EQ(cache.get_length(), 0);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("TXT_FILE_CACHE::add_line_to_txt_file - empty text"), std::string::npos);
}

TEST(TxtFileCache, writes_out_when_full_and_when_deleted) {
    TEXT_FOLDERS folders;
    int32_t saved = max_txt_file_cache_size;
    max_txt_file_cache_size = 3;
    CALENDAR_DATE date = make_date(2, 7, 2016);
    {
        TXT_FILE_CACHE cache;
        for (int i = 0; i < 3; i++)
            cache.add_line_to_txt_file(TXT_FILE_LEAGUE_NEWS, 2, &date, ("n" + std::to_string(i)).c_str());
        EXPECT_FALSE(folders.leagues.file_exists("league_2_news.txt"));
        cache.add_line_to_txt_file(TXT_FILE_LEAGUE_NEWS, 2, &date, "n3");
        EXPECT_EQ(cache.get_length(), 1);
        EXPECT_EQ(read(folders.leagues, "league_2_news.txt"),
                  "20160702\tn0\r\n20160702\tn1\r\n20160702\tn2\r\n");
    }
    EXPECT_EQ(read(folders.leagues, "league_2_news.txt"),
              "20160702\tn0\r\n20160702\tn1\r\n20160702\tn2\r\n20160702\tn3\r\n");
    max_txt_file_cache_size = saved;
}

TEST(TxtFileCache, drops_pending_history_of_one_or_all_players) {
    TEXT_FOLDERS folders;
    TXT_FILE_CACHE cache;
    CALENDAR_DATE date = make_date(3, 8, 2016);
    cache.add_line_to_txt_file(TXT_FILE_PLAYER_HISTORY, 5, &date, "five");
    cache.add_line_to_txt_file(TXT_FILE_PLAYER_HISTORY, 6, &date, "six");
    cache.add_line_to_txt_file(TXT_FILE_TEAM_NEWS, 5, &date, "team five");
    cache.drop_player_history(5);
    ASSERT_EQ(cache.get_length(), 2);
    EXPECT_EQ(cache.get(0)->id, 6);
    cache.discard_player_history(-1);
    ASSERT_EQ(cache.get_length(), 1);
    EXPECT_EQ(cache.get(0)->kind, TXT_FILE_TEAM_NEWS);
    cache.flush_txt_file_cache();
    EXPECT_FALSE(folders.players.file_exists("player_5_history.txt"));
    EXPECT_FALSE(folders.players.file_exists("player_6_history.txt"));
}

TEST(TxtFileCache, rename_and_delete_archive_logs) {
    TEXT_FOLDERS folders;
    ASSERT_TRUE(zb_test::write_file_bytes(folders.teams.file_path("team_12_news.txt"), "this season"));
    ASSERT_TRUE(zb_test::write_file_bytes(folders.teams.file_path("team_12_news_2015.txt"), "stale archive"));
    EXPECT_TRUE(rename_txt_file(TXT_FILE_TEAM_NEWS, 12, 2015));
    EXPECT_FALSE(folders.teams.file_exists("team_12_news.txt"));
    EXPECT_EQ(read(folders.teams, "team_12_news_2015.txt"), "this season");
    EXPECT_TRUE(rename_txt_file(TXT_FILE_TEAM_NEWS, 12, 2016)); // no log: nothing to do
    EXPECT_FALSE(folders.teams.file_exists("team_12_news_2016.txt"));
    EXPECT_FALSE(rename_txt_file(3, 12, 2015));

    EXPECT_TRUE(delete_txt_file(TXT_FILE_TEAM_NEWS, 12, 2015));
    EXPECT_FALSE(folders.teams.file_exists("team_12_news_2015.txt"));
    ASSERT_TRUE(zb_test::write_file_bytes(folders.players.file_path("player_4_history.txt"), "x"));
    EXPECT_TRUE(delete_txt_file(TXT_FILE_PLAYER_HISTORY, 4, 2015)); // the history takes no year
    EXPECT_FALSE(folders.players.file_exists("player_4_history.txt"));
    EXPECT_TRUE(delete_txt_file(TXT_FILE_LEAGUE_DRAFT_LOG, 9)); // missing: still true
    EXPECT_FALSE(delete_txt_file(99, 9));
}

TEST(PlayerHistory, history_tabs_pick_lines_by_tag_or_key_words) {
    TEXT_FOLDERS folders;
    const char* file = "20150401\t[G]Called up to the majors\r\n"
                       "20150401\t[A]Hit for the cycle\r\n"
                       "20150510\tWas voted Player of the Week\r\n"
                       "20150611 Placed on the 15-day injured list\r\n"
                       "bad line\r\n"
                       "20150612x no separator\r\n"
                       "20150700\t[Q]Unknown tag\r\n"
                       "20150801\tScouts like the swing\r\n"
                       "20150802\tHit three homers against Boston\r\n"
                       "20150803\tTraded to Boston\r\n";
    ASSERT_TRUE(zb_test::write_file_bytes(folders.players.file_path("player_9_history.txt"), file));

    // A day of 00 reads as an unset date, which formats as nothing.
    struct CASE {
        int32_t category;
        const char* text;
    };
    const CASE cases[] = {
        {0, "04/01/2015: Called up to the majors ... Hit for the cycle\n05/10/2015: Was voted Player of the "
            "Week\n"
            "06/11/2015: Placed on the 15-day injured list\n: Unknown tag\n08/01/2015: Scouts like the "
            "swing\n08/02/2015: Hit three homers against Boston\n08/03/2015: Traded to Boston"},
        {1, "04/01/2015: Called up to the majors\n08/03/2015: Traded to Boston"},
        {2, "04/01/2015: Hit for the cycle\n08/02/2015: Hit three homers against Boston"},
        {3, "05/10/2015: Was voted Player of the Week"},
        {4, "06/11/2015: Placed on the 15-day injured list"},
        {5, "08/01/2015: Scouts like the swing"},
    };
    for (const CASE& c : cases)
        EXPECT_STREQ(get_player_history_text(9, c.category).c_str(), c.text) << c.category;

    EXPECT_STREQ(get_player_history_text(10, 0).c_str(), "No history data found");
    ASSERT_TRUE(
        zb_test::write_file_bytes(folders.players.file_path("player_11_history.txt"), "20150101\t[G]x\n"));
    EXPECT_STREQ(get_player_history_text(11, 4).c_str(), "No history data found");
}

TEST(PlayerHistory, whole_file_reads_and_replaces) {
    TEXT_FOLDERS folders;
    EXPECT_TRUE(load_player_history_file(3).is_empty());
    EXPECT_FALSE(save_player_history_file(3, ""));
    EXPECT_FALSE(folders.players.file_exists("player_3_history.txt"));

    EXPECT_TRUE(save_player_history_file(3, "20160101\t[G]Drafted\tby us\n"));
    EXPECT_TRUE(append_player_history_text(3, "20160202\t[S]Scouted\n"));
    EXPECT_FALSE(append_player_history_text(3, nullptr));
    EXPECT_STREQ(read_player_history_text(3).c_str(), "20160101 [G]Drafted\tby us\n20160202 [S]Scouted\n");
    EXPECT_TRUE(write_player_history_text(3, "20170101\tReplaced\n"));
    EXPECT_STREQ(load_player_history_file(3).c_str(), "20170101 Replaced\n");
}
