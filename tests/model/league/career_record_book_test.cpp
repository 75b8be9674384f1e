// The career record book's check after a game and its rebuild at the season's opening: which
// totals enter a list, which entry makes way, when a climb is news, and the dates a rebuild
// gives; and the translation that leaves no stale id in any entry.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "career_record_book.h"
#include "current_game_fixture.h"
#include "id_translation.h"
#include "league.h"
#include "people_test_support.h"
#include "player.h"

using namespace people_test;

namespace {

struct BOOK_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    LEAGUE& league;
    CAREER_RECORD_BOOK& book;
    PLAYER player;

    explicit BOOK_WORLD(const CALENDAR_DATE& today = CALENDAR_DATE(1, 9, 2024))
        : game(today), league(game.add_league(1)), book(league.career_record_book) {
        league.season_year = today.year;
        league.rules_schedule_games_per_team = 10;
        book.league_id = 1;
        player.id = 9;
        player.team_id = 4;
        game.lend_player(player);
    }
    void add_seasons(int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            league.history.push_back(std::make_unique<LEAGUE_HISTORY>());
    }
    void add_entry(int32_t row, int32_t player_id, int16_t value, int16_t year) {
        auto entry = std::make_unique<CAREER_RECORD_ENTRY>();
        entry->player_id = player_id;
        entry->value = value;
        entry->date = CALENDAR_DATE(1, 6, year);
        book.lists[row].push_back(std::move(entry));
        CAREER_RECORD_BOOK::sort_list(book.lists[row]);
    }
    // "player:value" of each entry in list order.
    std::string list(int32_t row) const {
        std::string out;
        for (const auto& entry : book.lists[row])
            out += (out.empty() ? "" : " ") + std::to_string(entry->player_id) + ":" +
                   std::to_string(entry->value);
        return out;
    }
    struct RESULT {
        bool news;
        int32_t place, next;
        bool tie, new_record;
    };
    RESULT check(int32_t row, int32_t value) {
        RESULT r{};
        r.news = book.check_record(player, row, value, r.place, r.tie, r.next, r.new_record);
        return r;
    }
};

} // namespace

TEST(CareerRecordBook, a_full_list_takes_an_equal_value_before_older_equals_and_drops_the_oldest) {
    BOOK_WORLD w;
    for (int16_t v = 48; v >= 41; --v)
        w.add_entry(3, 100 + v, v, 2015);
    w.add_entry(3, 200, 40, 2021);
    w.add_entry(3, 201, 40, 2020);
    const std::string before = w.list(3);

    EXPECT_FALSE(w.check(3, 39).news);
    EXPECT_EQ(w.list(3), before) << "below the last entry nothing changes";

    const auto r = w.check(3, 40);
    EXPECT_FALSE(r.news) << "a first entry is no news";
    EXPECT_EQ(r.place, 9);
    EXPECT_TRUE(r.tie);
    EXPECT_EQ(r.next, 200);
    ASSERT_EQ(w.book.lists[3].size(), 10u);
    EXPECT_EQ(w.book.lists[3][8]->player_id, 9);
    EXPECT_EQ(w.book.lists[3][8]->team_id, 4);
    EXPECT_EQ(w.book.lists[3][9]->player_id, 200) << "the oldest 40 made way";
}

TEST(CareerRecordBook, a_season_list_keeps_one_entry_per_season_of_a_player) {
    BOOK_WORLD w;
    w.add_entry(0, 9, 30, 2023);
    w.check(0, 10);
    EXPECT_EQ(w.list(0), "9:30 9:10") << "last season's entry stays; this season's is new";
    w.check(0, 12);
    EXPECT_EQ(w.list(0), "9:30 9:12") << "this season's entry is overwritten";
    // A career list holds one entry per player whatever its date.
    w.add_entry(11, 9, 300, 2023);
    w.check(11, 310);
    EXPECT_EQ(w.list(11), "9:310");
}

TEST(CareerRecordBook, a_climb_is_news_after_a_season_for_seasons_and_five_for_careers) {
    const struct CASE {
        int32_t seasons, row;
        bool news;
    } cases[] = {{0, 0, false}, {0, 11, false}, {1, 0, true}, {4, 0, true}, {4, 11, false}, {5, 11, true}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.seasons) + " seasons, list " + std::to_string(c.row));
        BOOK_WORLD w;
        w.add_seasons(c.seasons);
        w.add_entry(c.row, 1, 40, 2010);
        w.add_entry(c.row, 2, 35, 2011);
        w.add_entry(c.row, 9, 20, 2024);
        const auto r = w.check(c.row, 38);
        EXPECT_EQ(r.news, c.news);
        EXPECT_EQ(r.place, 2);
        EXPECT_EQ(r.next, 2);
        EXPECT_FALSE(r.new_record);
        // A value below 5 is never news, whatever the place.
        BOOK_WORLD low;
        low.add_seasons(c.seasons);
        low.add_entry(c.row, 1, 3, 2010);
        low.add_entry(c.row, 9, 2, 2024);
        const auto small = low.check(c.row, 4);
        EXPECT_EQ(small.place, 1);
        EXPECT_FALSE(small.news);
    }
}

TEST(CareerRecordBook, breaking_a_shared_record_of_another_season_takes_it_newly) {
    BOOK_WORLD w;
    w.add_seasons(1);
    w.add_entry(8, 9, 30, 2024);
    w.add_entry(8, 3, 30, 2019);
    const auto r = w.check(8, 31);
    EXPECT_TRUE(r.news);
    EXPECT_TRUE(r.new_record);
    EXPECT_EQ(r.place, 1);
    EXPECT_EQ(r.next, 3);
    EXPECT_FALSE(r.tie);
}

TEST(CareerRecordBook, a_rebuild_dates_its_entries_a_year_back_and_a_minor_league_keeps_its_book) {
    BOOK_WORLD w(CALENDAR_DATE(29, 2, 2024));
    PLAYER batter;
    batter.id = 5;
    batter.league_id = 1;
    batter.set_last_name("Hill");
    for (int16_t year : {2022, 2023}) {
        auto* line = new BASIC_BATTING_STATS();
        line->year = year;
        line->league_id = 1;
        line->team_id = 4;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 10;
        line->pa = line->ab = 40;
        line->h = uint16_t(year == 2022 ? 12 : 15);
        line->hr = 3;
        batter.career_batting.add(line);
    }
    w.game.lend_player(batter);
    w.add_entry(5, 77, 99, 2000);
    w.book.rebuild();
    EXPECT_EQ(w.list(0), "5:15 5:12");
    EXPECT_EQ(w.list(3), "5:3 5:3");
    EXPECT_EQ(w.list(11), "5:27");
    EXPECT_EQ(w.list(5), "5:0 5:0") << "the old entry went; the rebuilt rows take no value filter";
    const CAREER_RECORD_ENTRY& first = *w.book.lists[0][0];
    EXPECT_EQ(first.team_id, 0);
    EXPECT_EQ(first.date.year, 2023);
    EXPECT_EQ(first.date.month, 2);
    EXPECT_EQ(first.date.day, 0) << "2023 has no 29 February";

    w.league.parent_league_id = 2;
    w.book.lists[5].clear();
    w.add_entry(5, 77, 99, 2000);
    w.book.rebuild();
    EXPECT_EQ(w.list(5), "77:99") << "a minor league's book stays as it is";
}

TEST(CareerRecordBook, translation_reaches_the_last_entry_of_every_list) {
    BOOK_WORLD w;
    for (int32_t row : {0, 10, 11, 21}) {
        w.add_entry(row, 30, 50, 2020);
        w.add_entry(row, 31, 40, 2020);
        w.book.lists[row].back()->team_id = 6;
    }
    ID_TRANSLATION translation;
    translation.deletion_mode = 1;
    translation.add_pair(ID_KIND_PLAYER, 3, 30);
    translation.add_pair(ID_KIND_TEAM, 2, 6);
    w.book.translate_ids(translation);
    for (int32_t row : {0, 10, 11, 21}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(w.list(row), "3:50 0:40") << "a purged holder of the last entry becomes 0";
        EXPECT_EQ(w.book.lists[row].back()->team_id, 2);
    }
}
