#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "standings_fixture.h"

using zb_test::STANDINGS_GAME;

namespace {

// The series of the league as "round:first-second" with "bye" for a finished series that has
// no second club, and the wins of the first side when it is a bye.
std::vector<std::string> series_list(const LEAGUE& league) {
    std::vector<std::string> out;
    for (const PLAYOFF_SERIES& series : league.playoff_series) {
        std::string text = std::to_string(series.round) + ":" + std::to_string(series.team_id0) + "-";
        if (series.team_id1 == 0)
            text += "bye" + std::to_string(series.result0);
        else
            text += std::to_string(series.team_id1);
        out.push_back(text);
    }
    return out;
}

// Decides every open series of the round for its first club and drops the games left.
void finish_round(STANDINGS_GAME& fixture, bool first_side_wins) {
    for (PLAYOFF_SERIES& series : fixture.league.playoff_series) {
        if (series.finished) continue;
        series.finished = 1;
        series.winner = first_side_wins ? series.team_id0 : series.team_id1;
    }
    for (SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(fixture.game.world().schedule))
        if (game) game->played = 1;
}

} // namespace

// Each row: a division's clubs tied at 90-72 and the season series; the tie-breakers dated
// today at 19:05, at the club that lost the season series (the second of the pair).
TEST(TieBreakers, ties_of_two_three_and_four_clubs_are_played_off_at_the_loser_of_the_series) {
    struct ROW {
        const char* name;
        int32_t tied;
        std::vector<std::string> games;
    };
    const ROW rows[] = {
        {"two clubs", 2, {"2@1 1905 0"}},
        {"three clubs: only the first two play", 3, {"2@1 1905 0"}},
        {"four clubs: two games", 4, {"2@1 1905 0", "3@4 1905 0"}},
    };
    for (const ROW& row : rows) {
        STANDINGS_GAME fixture;
        std::vector<zb_test::CLUB_RECORD> division(size_t(row.tied), {90, 72});
        division.push_back({60, 102});
        fixture.add_division(0, division);
        // Club 1 lost its season series to club 2, so club 2 is first of the pair and away.
        fixture.add_results(2, 1, 1);
        EXPECT_TRUE(fixture.league.schedule_tie_breakers()) << row.name;
        std::vector<std::string> games = fixture.unplayed_games();
        EXPECT_EQ(games, row.games) << row.name;
        for (const SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(fixture.game.world().schedule))
            if (!game->played) {
                EXPECT_EQ(game->get_date().compare_day(fixture.game.world().current_date), 0);
            }
        EXPECT_EQ(fixture.club(1).standings_mark, 1) << row.name;
        EXPECT_EQ(fixture.club(3).standings_mark, row.tied == 4 ? 1 : 0) << row.name;
        EXPECT_EQ(fixture.club(int32_t(row.tied) + 1).standings_mark, 0) << row.name;
    }
}

TEST(TieBreakers, a_clear_division_plays_no_tie_breaker_and_the_field_is_set_up) {
    STANDINGS_GAME fixture;
    fixture.add_division(0, {{91, 71}, {90, 72}});
    fixture.add_division(1, {{85, 77}, {80, 82}});
    EXPECT_FALSE(fixture.league.schedule_tie_breakers());
    EXPECT_TRUE(fixture.league.setup_playoff_field());
    EXPECT_EQ(fixture.league.max_round, 1);
    // The better record is given second: it has the home field.
    EXPECT_EQ(series_list(fixture.league), (std::vector<std::string>{"0:3-1"}));
}

// A wild card tied between two clubs of a four-game season: the second in the wins order
// (here by name, the series being even) plays at the first.
TEST(TieBreakers, a_wild_card_tie_is_played_off) {
    STANDINGS_GAME fixture;
    fixture.league.rules_schedule_games_per_team = 4;
    fixture.league.num_wild_cards = 1;
    fixture.add_division(0, {{4, 0}, {2, 2}});
    fixture.add_division(0, {{3, 1}, {2, 2}});
    fixture.add_division(1, {{0, 0}});
    fixture.add_results(1, 5, 4);
    fixture.add_results(2, 5, 2);
    fixture.add_results(5, 2, 2);
    fixture.add_results(3, 5, 3);
    fixture.add_results(5, 3, 1);
    fixture.add_results(4, 5, 2);
    fixture.add_results(5, 4, 2);
    EXPECT_TRUE(fixture.league.schedule_tie_breakers());
    EXPECT_EQ(fixture.unplayed_games(), (std::vector<std::string>{"4@2 1905 0"}));
}

// Six places in a bracket of eight: two byes, four first-round rows; a bye is a finished series
// won by its club with the wins a best-of-5 needs (3). The byes meet the winners next round.
TEST(PlayoffField, custom_bracket_of_six_places_gives_two_byes) {
    STANDINGS_GAME fixture;
    fixture.add_division(0,
                         {{100, 62}, {95, 67}, {90, 72}, {85, 77}, {80, 82}, {75, 87}, {70, 92}, {65, 97}});
    fixture.league.custom_playoffs = 1;
    fixture.league.max_round = 3;
    for (int32_t place = 0; place < 6; ++place)
        fixture.league.qualification_table[0][0][place] = 1;
    const int32_t rows[4][2] = {{1, 0}, {4, 5}, {2, 0}, {3, 6}}; // 0: an empty slot
    for (int32_t row = 0; row < 4; ++row)
        for (int32_t side = 0; side < 2; ++side) {
            BRACKET_SLOT& slot = fixture.league.custom_bracket[size_t(row) * 20 + size_t(side)];
            slot.source_c = uint8_t(rows[row][side]);
            slot.slot_flag = rows[row][side] == 0;
        }
    ASSERT_TRUE(fixture.league.setup_playoff_field());
    EXPECT_EQ(series_list(fixture.league),
              (std::vector<std::string>{"0:1-bye3", "0:4-5", "0:2-bye3", "0:3-6"}));
    EXPECT_EQ(fixture.league.playoff_series[0].finished, 1);
    EXPECT_EQ(fixture.league.playoff_series[0].winner, 1);
    EXPECT_EQ(fixture.league.next_round_pending, 1);
    EXPECT_EQ(fixture.unplayed_games().size(), 10u) << "two best-of-5 series";

    EXPECT_FALSE(fixture.league.advance_playoff_round()) << "the round still has games";
    finish_round(fixture, false);
    ASSERT_TRUE(fixture.league.advance_playoff_round());
    EXPECT_EQ(fixture.league.round, 1);
    const std::vector<std::string> all = series_list(fixture.league);
    EXPECT_EQ(std::vector<std::string>(all.begin() + 4, all.end()),
              (std::vector<std::string>{"1:1-5", "1:2-6"}));
}

// The fault: an odd field left its middle qualifier without a series, so it never reached the
// next round. It gets a bye series and meets the winner of the other series.
TEST(PlayoffField, odd_number_of_qualifiers_gives_the_middle_one_a_bye) {
    STANDINGS_GAME fixture;
    fixture.league.max_round = 2;
    fixture.add_division(0, {{100, 62}, {60, 102}});
    fixture.add_division(0, {{95, 67}, {61, 101}});
    fixture.add_division(0, {{90, 72}, {62, 100}});
    ASSERT_TRUE(fixture.league.setup_playoff_field());
    // Seeds: club 1 (100 wins), club 3, club 5; the last meets the first, the middle waits.
    EXPECT_EQ(series_list(fixture.league), (std::vector<std::string>{"0:5-1", "0:3-bye3"}));
    finish_round(fixture, false);
    ASSERT_TRUE(fixture.league.advance_playoff_round());
    const std::vector<std::string> all = series_list(fixture.league);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2], "1:3-1") << "the better percentage is given second";
}

TEST(PlayoffField, the_last_series_crowns_the_champion_and_lays_out_the_offseason) {
    STANDINGS_GAME fixture;
    fixture.add_division(0, {{91, 71}, {90, 72}});
    fixture.add_division(1, {{85, 77}, {80, 82}});
    ASSERT_TRUE(fixture.league.setup_playoff_field());
    finish_round(fixture, true);
    ASSERT_TRUE(fixture.league.advance_playoff_round());
    EXPECT_EQ(fixture.league.winner, 3);
    EXPECT_NE(fixture.game.world().find_last_event(EVENT_OFFSEASON_STARTS, 1, true), nullptr);
}

TEST(PlayoffField, a_league_whose_association_decides_sets_up_no_field) {
    STANDINGS_GAME fixture;
    fixture.add_division(0, {{91, 71}, {90, 72}});
    fixture.league.playoffs_disabled = 1;
    fixture.league.playoff_series.emplace_back();
    EXPECT_FALSE(fixture.league.setup_playoff_field());
    EXPECT_EQ(fixture.league.round, fixture.league.season_year);
    EXPECT_TRUE(fixture.league.playoff_series.empty());
}
