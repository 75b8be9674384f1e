#include <gtest/gtest.h>

#include "record_book.h"
#include "team_test_support.h"

namespace {

CALENDAR_DATE day(int32_t d) {
    CALENDAR_DATE date;
    date.day = uint8_t(d);
    date.month = 5;
    date.year = 2030;
    return date;
}

struct OFFER {
    bool announced = false;
    bool is_record = false;
    bool tie = false;
};

OFFER offer(RECORD_BOOK& book, int32_t player, int32_t statistic, int32_t value, int32_t game, int32_t d = 1,
            int32_t game_type = 0, int32_t innings = 9) {
    OFFER o;
    o.announced = book.update_game_record(player, 3, statistic, value, game, game_type, innings, day(d),
                                          o.is_record, o.tie);
    return o;
}

} // namespace

TEST(RecordBook, first_entry_is_a_record_announced_from_the_minimum) {
    RECORD_BOOK book;
    OFFER four = offer(book, 1, RECORD_HITS, 4, 10);
    EXPECT_FALSE(four.announced);
    EXPECT_TRUE(four.is_record);
    RECORD_BOOK other;
    EXPECT_TRUE(offer(other, 1, RECORD_HITS, 5, 10).announced);
    EXPECT_EQ(book.list(RECORD_HITS, 0).size(), 1u);
}

TEST(RecordBook, ties_set_both_flags_and_at_bats_ties_are_never_announced) {
    RECORD_BOOK book;
    offer(book, 1, RECORD_HITS, 6, 10, 1);
    OFFER tie = offer(book, 2, RECORD_HITS, 6, 11, 2);
    EXPECT_TRUE(tie.is_record && tie.tie && tie.announced);

    RECORD_BOOK at_bats;
    EXPECT_TRUE(offer(at_bats, 1, RECORD_AT_BATS, 9, 10).announced);
    OFFER ab_tie = offer(at_bats, 2, RECORD_AT_BATS, 9, 11, 2);
    EXPECT_TRUE(ab_tie.is_record && ab_tie.tie);
    EXPECT_FALSE(ab_tie.announced);
}

TEST(RecordBook, kinds_follow_game_type_and_innings) {
    struct CASE {
        int32_t game_type, innings, kind;
    };
    for (CASE c : {CASE{0, 9, 0}, CASE{0, 12, 1}, CASE{3, 9, 2}, CASE{3, 10, 3}}) {
        RECORD_BOOK book;
        offer(book, 1, RECORD_RUNS, 4, 1, 1, c.game_type, c.innings);
        EXPECT_EQ(book.list(RECORD_RUNS, c.kind).size(), 1u) << c.game_type << " " << c.innings;
    }
    RECORD_BOOK book;
    EXPECT_FALSE(offer(book, 1, RECORD_RUNS, 9, 1, 1, 1, 9).is_record);
    for (auto& list : book.lists)
        EXPECT_TRUE(list.empty());
}

TEST(RecordBook, full_list_takes_equal_values_and_stays_at_25) {
    RECORD_BOOK book;
    for (int32_t i = 0; i < 25; ++i)
        offer(book, 100 + i, RECORD_DOUBLES, 10 - i / 5, i, 1);
    auto& list = book.list(RECORD_DOUBLES, 0);
    ASSERT_EQ(list.size(), 25u);
    offer(book, 500, RECORD_DOUBLES, 5, 500, 1);
    EXPECT_EQ(list.size(), 25u);
    for (auto& entry : list)
        EXPECT_NE(entry->player_id, 500);
    offer(book, 501, RECORD_DOUBLES, 6, 501, 9);
    EXPECT_EQ(list.size(), 25u);
    EXPECT_EQ(list[20]->player_id, 501); // the later day leads among equal values
}

TEST(RecordBook, same_player_and_game_is_updated_in_place) {
    RECORD_BOOK book;
    offer(book, 1, RECORD_HOME_RUNS, 2, 77);
    offer(book, 1, RECORD_HOME_RUNS, 3, 77);
    ASSERT_EQ(book.list(RECORD_HOME_RUNS, 0).size(), 1u);
    EXPECT_EQ(book.list(RECORD_HOME_RUNS, 0)[0]->value, 3);
}

TEST(RecordBook, stream_round_trips_and_old_streams_hold_the_header_only) {
    RECORD_BOOK book;
    book.header_value = 42;
    offer(book, 1, RECORD_PITCHER_STRIKEOUTS, 14, 5, 3, 3, 11);
    offer(book, 2, RECORD_PITCHER_STRIKEOUTS, 15, 6, 4, 3, 11);
    MEMORY_DEVICE out;
    ASSERT_TRUE(book.put_to_data_device(out));
    EXPECT_EQ(out.get_size(), 4 + 204 * 4 + 2 * 21);
    const std::string bytes(reinterpret_cast<const char*>(out.data()), size_t(out.get_size()));

    RECORD_BOOK copy;
    MEMORY_DEVICE in(bytes.data(), int32_t(bytes.size()));
    ASSERT_TRUE(copy.get_from_data_device(in));
    MEMORY_DEVICE again;
    ASSERT_TRUE(copy.put_to_data_device(again));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(again.data()), size_t(again.get_size())), bytes);

    RECORD_BOOK old;
    old.stream_version = 29;
    MEMORY_DEVICE header(bytes.data(), int32_t(bytes.size()));
    ASSERT_TRUE(old.get_from_data_device(header));
    EXPECT_EQ(old.header_value, 42);
    EXPECT_EQ(header.tell(), 4);
}

TEST(TeamHistory, round_trips_and_leaves_unstored_finances_zero) {
    team_test::TEAM_GUARD guard;
    TEAM_HISTORY season;
    season.year = 2029;
    season.finances.cash = 5;
    season.finances.other_revenue = 9;
    season.finances.released_salaries[9] = 4;
    season.playoff_series[9] = {12, 3, 4, 2};
    season.abbr.assign("SPR");
    MEMORY_DEVICE out;
    ASSERT_TRUE(season.put_to_data_device(out));
    const std::string bytes(reinterpret_cast<const char*>(out.data()), size_t(out.get_size()));
    TEAM_HISTORY copy;
    MEMORY_DEVICE in(bytes.data(), int32_t(bytes.size()));
    ASSERT_TRUE(copy.get_from_data_device(in));
    EXPECT_EQ(in.remaining(), 0);
    EXPECT_EQ(copy.finances.cash, 5);
    EXPECT_EQ(copy.finances.other_revenue, 0);
    EXPECT_EQ(copy.finances.released_salaries[9], 4);
    EXPECT_EQ(copy.playoff_series[9].opponent_wins, 2);
    EXPECT_STREQ(copy.abbr.c_str(), "SPR");
}
