// Game records: the sub-league's book announces a record set or tied from the category's
// minimum, the club's book then takes the value without announcing it again; at bats only from
// 8 and never tied; stolen bases are kept but never announced.
#include <gtest/gtest.h>

#include "game_books_fixture.h"
#include "league.h"
#include "record_book.h"

namespace {

using zb_test::BOOKS_FIXTURE;

size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(RecordNews, game_records_are_announced_once_from_their_minimum) {
    BOOKS_FIXTURE f;
    TEAM& visitors = f.harness->team(0);
    PLAYER& first = *f.lineup_player(0, 0);
    PLAYER& second = *f.lineup_player(0, 1);
    f.batting(first).h = 4;
    f.game.check_game_records(&first, &visitors, 6);
    EXPECT_EQ(f.game.game_notes, "");
    f.batting(first).h = 5;
    f.game.check_game_records(&first, &visitors, 6);
    EXPECT_EQ(count_of(f.game.game_notes, "sets the"), 1u);
    EXPECT_EQ(count_of(f.game.game_notes, " regular season game record for hits with 5. "), 1u);
    // The club's book holds the value though the league's announced it.
    EXPECT_EQ(visitors.record_book.list(RECORD_HITS, 0).size(), 1u);
    f.batting(second).h = 5;
    f.game.check_game_records(&second, &visitors, 6);
    EXPECT_EQ(count_of(f.game.game_notes, "ties the"), 1u);
}

TEST(RecordNews, at_bats_need_eight_and_stolen_bases_are_never_announced) {
    BOOKS_FIXTURE f;
    TEAM& visitors = f.harness->team(0);
    PLAYER& batter = *f.lineup_player(0, 0);
    f.batting(batter).ab = 7;
    f.game.check_game_records(&batter, &visitors, 4);
    EXPECT_EQ(f.game.game_notes, "");
    f.batting(batter).ab = 8;
    f.game.check_game_records(&batter, &visitors, 4);
    EXPECT_EQ(count_of(f.game.game_notes, "game record for at bats with 8."), 1u);
    f.batting(batter).sb = 6;
    f.game.check_game_records(&batter, &visitors, -5);
    EXPECT_EQ(count_of(f.game.game_notes, "stolen bases"), 0u);
    EXPECT_EQ(visitors.record_book.list(RECORD_STOLEN_BASES, 0).size(), 1u);
}

TEST(RecordNews, a_pitchers_strikeouts_are_his_sides_record_under_his_full_name) {
    BOOKS_FIXTURE f;
    TEAM& visitors = f.harness->team(0);
    PLAYER& batter = *f.lineup_player(0, 0);
    PLAYER& pitcher = *f.game.pitcher;
    f.pitching(pitcher).k = 12;
    f.batting(batter).k = 1;
    f.game.check_game_records(&batter, &visitors, 1);
    EXPECT_EQ(f.game.game_notes.find(std::string(pitcher.get_name()) + " sets the"), 0u) << f.game.game_notes;
    EXPECT_EQ(f.harness->team(1).record_book.list(RECORD_PITCHER_STRIKEOUTS, 0).size(), 1u);
    // Exhibition games keep no records.
    f.game.game_notes.clear();
    f.scheduled.game_type = GT_EXHIBITION;
    f.pitching(pitcher).k = 14;
    f.game.check_game_records(&batter, &visitors, 1);
    EXPECT_EQ(f.game.game_notes, "");
}

} // namespace
