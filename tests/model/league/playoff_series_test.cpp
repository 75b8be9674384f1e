#include <gtest/gtest.h>

#include <string>

#include "data_device.h"
#include "league.h"
#include "playoff_series.h"
#include "scheduled_game.h"
#include "world.h"

// Each row: series length, wins of each side, the winner (0 undecided).
TEST(PlayoffSeries, a_series_is_decided_by_more_than_half_its_games) {
    struct ROW {
        uint8_t best_of, result0, result1;
        int32_t winner;
    };
    const ROW rows[] = {
        {7, 4, 2, 10}, {7, 3, 3, 0}, {7, 1, 4, 20}, {5, 3, 0, 10}, {5, 2, 2, 0},
        {1, 0, 1, 20}, {1, 0, 0, 0}, {4, 2, 2, 0},  {4, 1, 3, 20}, // an even length needs 3 of 4
    };
    for (const ROW& row : rows) {
        PLAYOFF_SERIES series;
        series.team_id0 = 10;
        series.team_id1 = 20;
        series.best_of = row.best_of;
        series.result0 = row.result0;
        series.result1 = row.result1;
        EXPECT_EQ(series.decide(), row.winner != 0) << int(row.best_of) << " " << int(row.result0);
        EXPECT_EQ(series.winner, row.winner);
        EXPECT_EQ(series.finished, row.winner != 0);
    }
}

TEST(PlayoffSeries, a_decided_series_decides_again_and_pairs_match_in_either_order) {
    PLAYOFF_SERIES series;
    series.team_id0 = 3;
    series.team_id1 = 8;
    series.best_of = 5;
    series.result1 = 3;
    ASSERT_TRUE(series.decide());
    EXPECT_TRUE(series.decide());
    EXPECT_EQ(series.winner, 8);
    EXPECT_TRUE(series.is_between(8, 3));
    EXPECT_TRUE(series.is_between(3, 8));
    EXPECT_FALSE(series.is_between(3, 9));
    EXPECT_TRUE(series.involves(3));
    EXPECT_FALSE(series.involves(0));
}

TEST(PlayoffSeries, stored_form_is_six_bytes_then_three_team_ids) {
    PLAYOFF_SERIES series;
    series.best_of = 7;
    series.finished = 1;
    series.played = 6;
    series.result0 = 4;
    series.result1 = 2;
    series.round = 3;
    series.team_id0 = 0x01020304;
    series.team_id1 = 5;
    series.winner = 0x01020304;
    MEMORY_DEVICE device;
    ASSERT_TRUE(series.put_to_data_device(device));
    const std::string bytes(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
    EXPECT_EQ(bytes, std::string("\x07\x01\x06\x04\x02\x03"
                                 "\x04\x03\x02\x01\x05\x00\x00\x00\x04\x03\x02\x01",
                                 PLAYOFF_SERIES::stored_size));
    MEMORY_DEVICE input(bytes.data(), int32_t(bytes.size()));
    PLAYOFF_SERIES read;
    ASSERT_TRUE(read.get_from_data_device(input));
    EXPECT_EQ(read.round, 3);
    EXPECT_EQ(read.team_id1, 5);
    EXPECT_EQ(read.winner, 0x01020304);
    MEMORY_DEVICE cut(bytes.data(), 17);
    EXPECT_FALSE(read.get_from_data_device(cut));
}

// Each row: sub-leagues, divisions of the first, the mode and split flag before, then the mode,
// rounds, wild cards and split flag after.
TEST(PlayoffSeries, the_structure_gives_the_playoff_mode_rounds_and_wild_cards) {
    struct ROW {
        int32_t sub_leagues, divisions;
        int16_t mode_before;
        uint8_t split_before;
        int16_t mode, rounds, wild_cards;
        uint8_t split;
    };
    const ROW rows[] = {
        {2, 3, 0, 0, 1, 3, 1, 0}, // three divisions take a wild card to make four
        {2, 2, 0, 0, 0, 2, 0, 0}, {1, 1, 0, 0, 1, 1, 1, 0}, {2, 4, 0, 0, 0, 3, 0, 0},
        {1, 5, 0, 0, 1, 3, 3, 0}, {2, 3, 1, 0, 1, 3, 1, 0}, {2, 4, 1, 0, 1, 4, 4, 0},
        {2, 6, 0, 1, 1, 4, 2, 0}, // six divisions cannot split: 6 / 2 is odd
        {2, 4, 0, 1, 0, 4, 0, 1}, {1, 2, 1, 1, 0, 2, 0, 1},
    };
    for (const ROW& row : rows) {
        PLAYOFF_SETUP before;
        before.play_off_mode = row.mode_before;
        before.split_season = row.split_before;
        before.max_round = 99;
        before.num_wild_cards = 99;
        const PLAYOFF_SETUP after = derive_playoff_setup(before, row.sub_leagues, row.divisions);
        const std::string label = std::to_string(row.sub_leagues) + "x" + std::to_string(row.divisions) +
                                  " mode " + std::to_string(row.mode_before) + " split " +
                                  std::to_string(row.split_before);
        EXPECT_EQ(after.play_off_mode, row.mode) << label;
        EXPECT_EQ(after.max_round, row.rounds) << label;
        EXPECT_EQ(after.num_wild_cards, row.wild_cards) << label;
        EXPECT_EQ(after.split_season, row.split) << label;
    }
    PLAYOFF_SETUP kept;
    kept.max_round = 7;
    EXPECT_EQ(derive_playoff_setup(kept, 0, 0).max_round, 7) << "no sub-league: nothing changes";
}

TEST(PlayoffSetup, a_league_reset_clears_the_qualifiers_and_derives_its_playoffs_from_its_structure) {
    LEAGUE league;
    league.sub_leagues.resize(2);
    for (SUB_LEAGUE& sub_league : league.sub_leagues)
        sub_league.divisions.resize(3);
    league.custom_playoffs = 1;
    league.qualification_table[1][50][49] = 7;
    // Rows keep their pairings beyond the first matchup of the first two rounds.
    for (BRACKET_SLOT& slot : league.custom_bracket)
        slot.team_slot = 9;
    league.reset_playoff_setup();
    EXPECT_EQ(league.custom_playoffs, 0);
    EXPECT_EQ(league.qualification_table[1][50][49], 0);
    EXPECT_EQ(league.play_off_mode, 1);
    EXPECT_EQ(league.max_round, 3);
    EXPECT_EQ(league.num_wild_cards, 1);
    const int32_t last_row = (LEAGUE_BRACKET_SLOTS / 20 - 1) * 20;
    for (int32_t row : {0, last_row}) {
        EXPECT_EQ(league.custom_bracket[size_t(row + 0)].team_slot, 0) << "round 1, first slot";
        EXPECT_EQ(league.custom_bracket[size_t(row + 1)].team_slot, 9) << "round 1, second slot";
        EXPECT_EQ(league.custom_bracket[size_t(row + 2)].team_slot, 0) << "round 2, first slot";
        EXPECT_EQ(league.custom_bracket[size_t(row + 3)].team_slot, 9) << "round 2, second slot";
        EXPECT_EQ(league.custom_bracket[size_t(row + 4)].team_slot, 9) << "round 3";
    }
    LEAGUE bare;
    bare.max_round = 7;
    bare.reset_playoff_setup();
    EXPECT_EQ(bare.max_round, 7) << "no sub-league: the playoffs stay as they are";
}

namespace {

SCHEDULED_GAME* playoff_game(WORLD& world, int32_t league_id, int32_t home, int32_t away, int16_t type,
                             uint8_t played) {
    auto* game = new SCHEDULED_GAME;
    game->league_id = league_id;
    game->home_team = home;
    game->away_team = away;
    game->game_type = type;
    game->played = played;
    game->set_date(CALENDAR_DATE(1, 10, 2021));
    world.add_scheduled_game(game);
    return game;
}

} // namespace

TEST(PlayoffSeries, a_decided_series_drops_the_leagues_unplayed_playoff_games_of_its_teams) {
    WORLD world(nullptr);
    LEAGUE league;
    league.league_id = 4;
    PLAYOFF_SERIES series;
    series.team_id0 = 10;
    series.team_id1 = 20;
    series.best_of = 5;
    series.result0 = 2;
    league.playoff_series.push_back(series);
    EXPECT_EQ(league.find_series_between(20, 10), &league.playoff_series[0]);
    EXPECT_EQ(league.find_series_between(10, 30), nullptr);
    EXPECT_TRUE(league.is_team_in_playoff_series(20));
    EXPECT_FALSE(league.is_team_in_playoff_series(30));

    SCHEDULED_GAME* next = playoff_game(world, 4, 20, 10, GT_PLAYOFF, 0);
    SCHEDULED_GAME* played = playoff_game(world, 4, 10, 20, GT_PLAYOFF, 1);
    SCHEDULED_GAME* other_pair = playoff_game(world, 4, 10, 30, GT_PLAYOFF, 0);
    SCHEDULED_GAME* regular = playoff_game(world, 4, 10, 20, GT_REGULAR, 0);
    SCHEDULED_GAME* other_league = playoff_game(world, 5, 10, 20, GT_PLAYOFF, 0);
    PLAYOFF_SERIES& kept = league.playoff_series[0];
    EXPECT_FALSE(league.decide_playoff_series(world, kept));
    EXPECT_EQ(next->deleted, 0) << "undecided: nothing goes";
    kept.result0 = 3;
    EXPECT_TRUE(league.decide_playoff_series(world, kept));
    EXPECT_EQ(kept.winner, 10);
    EXPECT_EQ(next->deleted, 1);
    for (const SCHEDULED_GAME* game : {played, other_pair, regular, other_league})
        EXPECT_EQ(game->deleted, 0);

    // An open slot matches every game of the other team.
    kept.team_id1 = 0;
    EXPECT_TRUE(league.decide_playoff_series(world, kept));
    EXPECT_EQ(other_pair->deleted, 1);
    EXPECT_EQ(other_league->deleted, 0);
}
