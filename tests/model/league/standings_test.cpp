#include <gtest/gtest.h>

#include "standings_fixture.h"

using zb_test::STANDINGS_GAME;

// 10-5 and 9-4 are both +5: the percentage order puts 9-4 first as the reference, and the
// 10-5 club is then 0 games behind too, so both lead unless the sort is quick.
TEST(Standings, equal_wins_minus_losses_share_the_lead_unless_quick) {
    for (const bool quick : {false, true}) {
        STANDINGS_GAME fixture;
        fixture.league.league_state = LEAGUE_STATE_REGULAR_SEASON;
        fixture.add_division(0, {{10, 5}, {9, 4}, {3, 12}});
        fixture.league.sort_division_standings(quick);
        const TEAM &ten = fixture.club(1), &nine = fixture.club(2), &last = fixture.club(3);
        EXPECT_EQ(nine.record.pos, 1);
        EXPECT_EQ(ten.record.pos, 2);
        EXPECT_EQ(last.record.pos, 3);
        EXPECT_DOUBLE_EQ(ten.record.gb, 0.0);
        EXPECT_DOUBLE_EQ(last.record.gb, 7.0); // (9 - 3) + (15 - 13) x 0.5
        EXPECT_EQ(nine.standings_mark, 1);
        EXPECT_EQ(ten.standings_mark, quick ? 0 : 1) << "quick " << quick;
        EXPECT_EQ(last.record.magic_number, 1000);
    }
}

TEST(Standings, magic_number_counts_against_the_second_club) {
    STANDINGS_GAME fixture;
    fixture.league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    fixture.add_division(0, {{90, 65}, {95, 60}});
    fixture.league.sort_division_standings(false);
    EXPECT_EQ(fixture.club(2).record.magic_number, 162 - 65 - 95 + 1);
    EXPECT_EQ(fixture.club(1).record.magic_number, 1000);
    EXPECT_DOUBLE_EQ(fixture.club(1).record.gb, 5.0);
}

TEST(Standings, offseason_club_without_games_is_left_out_and_keeps_its_place) {
    STANDINGS_GAME fixture;
    fixture.league.league_state = LEAGUE_STATE_OFFSEASON;
    fixture.add_division(0, {{0, 0}, {80, 82}, {82, 80}});
    fixture.club(1).record.pos = 7;
    fixture.club(1).record.pct = 0.5;
    fixture.league.sort_division_standings(false);
    EXPECT_EQ(fixture.club(1).record.pos, 7);
    EXPECT_EQ(fixture.club(1).record.pct, 0.0);
    EXPECT_EQ(fixture.club(1).record.magic_number, 1000);
    EXPECT_DOUBLE_EQ(fixture.club(1).record.gb, 162.0);
    EXPECT_EQ(fixture.club(3).record.pos, 1);
    EXPECT_EQ(fixture.club(2).record.pos, 2);
}

// One wild card; a division lead tied at 90-72 while the best other club is 88-74: the first
// tied club joins the race, and since the other tied club's +18 is at the cut line a second
// place opens: both tied clubs hold a wild-card place, the 88-74 club none.
TEST(Standings, tied_division_lead_opens_a_second_wild_card_place) {
    STANDINGS_GAME fixture;
    fixture.league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    fixture.league.num_wild_cards = 1;
    fixture.add_division(0, {{90, 72}, {90, 72}, {70, 92}});
    fixture.add_division(0, {{95, 67}, {88, 74}, {60, 102}});
    fixture.league.compute_games_behind();
    EXPECT_EQ(fixture.club(1).standings_mark, 2);
    EXPECT_EQ(fixture.club(2).standings_mark, 2);
    EXPECT_EQ(fixture.club(4).standings_mark, 1) << "the other division's leader";
    EXPECT_EQ(fixture.club(5).standings_mark, 0);
    EXPECT_EQ(fixture.club(5).record.pos, 3);
}

// Clubs 1 and 2 both finish 3-3, but club 2 took the season series 3 to 1: it is placed first
// although club 1 comes first by name.
TEST(Standings, division_place_ties_at_equal_wins_go_by_the_season_series) {
    STANDINGS_GAME fixture;
    fixture.add_division(0, {{3, 3}, {3, 3}});
    fixture.add_division(0, {{2, 2}});
    fixture.add_results(2, 1, 3);
    fixture.add_results(1, 2, 1);
    fixture.add_results(1, 3, 2);
    fixture.add_results(3, 2, 2);
    EXPECT_EQ(fixture.league.get_division_place_team(0, 0, 1, true), &fixture.club(1)) << "stored: by name";
    EXPECT_EQ(fixture.league.get_division_place_team(0, 0, 1, false), &fixture.club(2));
    EXPECT_EQ(fixture.league.get_division_place_team(0, 0, 2, false), &fixture.club(1));
    EXPECT_EQ(fixture.league.get_best_record_team(1, false), &fixture.club(2));
    EXPECT_EQ(fixture.league.get_division_place_team(0, 0, 3, false), nullptr);
    EXPECT_EQ(fixture.league.get_division_place_team(0, 4, 1, false), nullptr);
}

// A wild card at .650 ranks below a division winner at .520 only when wild cards are seeded
// lowest (0.650 against 520 in the seeding key).
TEST(Standings, seeds_put_wild_cards_below_division_winners_when_asked) {
    for (const uint8_t lowest : {uint8_t(0), uint8_t(1)}) {
        STANDINGS_GAME fixture;
        fixture.add_division(0, {{66, 34}, {65, 35}});
        fixture.add_division(0, {{52, 48}, {40, 60}});
        fixture.league.qualification_table[0][0][0] = 1;
        fixture.league.qualification_table[0][1][0] = 1;
        fixture.league.qualification_table[0][2][0] = 1; // wild card 1
        fixture.league.wild_cards_seeded_lowest = lowest;
        fixture.league.sort_division_standings(true);
        EXPECT_EQ(fixture.league.count_playoff_places(), 3);
        EXPECT_EQ(fixture.league.get_seeded_team(0, 1), &fixture.club(1));
        EXPECT_EQ(fixture.league.get_seeded_team(0, 2), &fixture.club(lowest ? 3 : 2)) << int(lowest);
        EXPECT_EQ(fixture.league.get_seeded_team(0, 3), &fixture.club(lowest ? 2 : 3)) << int(lowest);
        EXPECT_EQ(fixture.league.get_seeded_team(0, 255), nullptr);
        EXPECT_EQ(fixture.league.get_seeded_team(5, 1), nullptr);
    }
}

// Marks at clinching: with the standings in progress only a division out of reach is marked;
// a split season's field is never marked from clinching, but the old marks are cleared.
TEST(Standings, playoff_marks_at_clinching_and_in_a_split_season) {
    STANDINGS_GAME fixture;
    fixture.league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    fixture.add_division(0, {{100, 50}, {70, 80}});
    fixture.add_division(1, {{80, 70}, {78, 72}});
    fixture.league.mark_playoff_teams(true, false);
    EXPECT_EQ(fixture.club(1).playoff_mark, 1);
    EXPECT_STREQ(fixture.club(1).clinch_prefix.c_str(), "x-");
    EXPECT_EQ(fixture.club(3).playoff_mark, 0) << "78-72 can still catch 80-70";

    fixture.league.split_season = 1;
    fixture.league.mark_playoff_teams(true, false);
    for (const auto& club : fixture.clubs) {
        EXPECT_EQ(club->playoff_mark, 0);
        EXPECT_STREQ(club->clinch_prefix.c_str(), "");
    }
}
