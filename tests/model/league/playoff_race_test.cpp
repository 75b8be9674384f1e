#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "current_game_fixture.h"
#include "league.h"
#include "scheduled_game.h"
#include "team.h"

// Each row: sub-leagues, divisions each, split season before; then the mode, rounds, wild cards
// and split flag the league takes.
TEST(PlayoffRace, the_default_playoff_format_follows_the_structure) {
    struct ROW {
        size_t sub_leagues, divisions;
        uint8_t split_before;
        int16_t mode, rounds, wild_cards;
        uint8_t split;
    };
    const ROW rows[] = {
        {1, 1, 0, 1, 1, 1, 0},                        // the one division winner meets a wild card
        {2, 3, 0, 1, 3, 1, 0},                        // three division winners and a wild card per sub-league
        {2, 2, 0, 0, 2, 0, 0}, {2, 6, 1, 1, 4, 2, 0}, // six divisions cannot split in halves
        {2, 4, 1, 0, 4, 0, 1},                        // eight half winners per sub-league
    };
    for (const ROW& row : rows) {
        LEAGUE league;
        league.sub_leagues.resize(row.sub_leagues);
        for (SUB_LEAGUE& sub : league.sub_leagues)
            sub.divisions.resize(row.divisions);
        league.split_season = row.split_before;
        league.num_wild_cards = 9;
        league.custom_playoffs = 1;
        league.qualification_table[0][0][0] = 1;
        league.set_default_playoff_format();
        const std::string label = std::to_string(row.sub_leagues) + "x" + std::to_string(row.divisions);
        EXPECT_EQ(league.play_off_mode, row.mode) << label;
        EXPECT_EQ(league.max_round, row.rounds) << label;
        EXPECT_EQ(league.num_wild_cards, row.wild_cards) << label;
        EXPECT_EQ(league.split_season, row.split) << label;
        EXPECT_EQ(league.custom_playoffs, 1) << label << ": the playoff settings stay";
        EXPECT_EQ(league.qualification_table[0][0][0], 1) << label;
    }
}

namespace {

// A league of one sub-league whose divisions hold clubs of the given winning percentages.
struct RACE {
    zb_test::CURRENT_GAME game;
    LEAGUE& league = game.add_league(1);
    std::vector<std::unique_ptr<TEAM>> clubs;

    explicit RACE(const std::vector<std::vector<double>>& divisions) {
        league.sub_leagues.resize(1);
        for (const std::vector<double>& division : divisions) {
            league.sub_leagues[0].divisions.emplace_back();
            for (double pct : division) {
                const std::string name = "Club " + std::to_string(clubs.size() + 1);
                clubs.push_back(std::make_unique<TEAM>(name.c_str()));
                TEAM& club = *clubs.back();
                club.team_id = int32_t(clubs.size());
                club.record.pct = pct;
                game.lend_team(club);
                league.sub_leagues[0].divisions.back().team_ids.push_back(club.team_id);
            }
        }
    }
};

} // namespace

TEST(PlayoffRace, the_wild_card_cutoff_is_the_last_wild_card_places_percentage) {
    // The second division's leader has the first division leader's percentage: neither is a
    // candidate in the other's division.
    RACE race({{0.550, 0.600, 0.500}, {0.600, 0.580, 0.400}});
    struct ROW {
        int16_t wild_cards;
        double cutoff;
    } rows[] = {{0, 1.0}, {1, 0.580}, {2, 0.550}, {4, 0.400}, {5, 1.0}};
    for (const ROW& row : rows) {
        race.league.num_wild_cards = row.wild_cards;
        EXPECT_DOUBLE_EQ(race.league.get_wild_card_cutoff(0), row.cutoff) << row.wild_cards;
    }
    EXPECT_DOUBLE_EQ(race.league.get_wild_card_cutoff(1), 1.0) << "no such sub-league";
}

namespace {

SCHEDULED_GAME* add_game(WORLD& world, int32_t home, int32_t away, uint8_t home_runs, uint8_t away_runs) {
    auto* game = new SCHEDULED_GAME;
    game->league_id = 1;
    game->home_team = home;
    game->away_team = away;
    game->game_type = GT_REGULAR;
    game->played = 1;
    game->runs[1] = home_runs;
    game->runs[0] = away_runs;
    game->set_date(CALENDAR_DATE(1, 5, 2021));
    world.add_scheduled_game(game);
    return game;
}

} // namespace

TEST(PlayoffRace, a_split_seasons_half_winner_has_the_best_record_of_its_half) {
    RACE race({{0.0, 0.0, 0.0}, {}});
    LEAGUE& league = race.league;
    WORLD& world = race.game.world();
    league.rules_schedule_games_per_team = 7; // halves of 3 games, and the rest
    // Games that never count: another league's, not a regular-season one, unplayed, deleted.
    add_game(world, 2, 1, 9, 0)->league_id = 2;
    add_game(world, 2, 1, 9, 0)->game_type = GT_SPRING;
    add_game(world, 2, 1, 9, 0)->played = 0;
    // First half: club 1 wins twice, the tie is a loss for both; club 2 loses all three.
    add_game(world, 1, 2, 5, 3);
    add_game(world, 2, 1, 2, 2);
    add_game(world, 2, 1, 1, 4);
    // Second half: club 2 wins two of three, the fourth game counts as well.
    add_game(world, 2, 1, 6, 0);
    add_game(world, 1, 2, 2, 3);
    add_game(world, 1, 2, 1, 0);
    add_game(world, 2, 1, 3, 0);
    add_game(world, 2, 1, 9, 0)->deleted = 1; // last, so that no later game takes its slot

    EXPECT_EQ(league.get_split_season_half_winner(world, 0, 0, 1), nullptr) << "no split season";
    league.split_season = 1;
    EXPECT_EQ(league.get_split_season_half_winner(world, 0, 0, 1), race.clubs[0].get());
    EXPECT_EQ(race.clubs[0]->sort_points, 667);
    EXPECT_EQ(race.clubs[1]->sort_points, 0);
    EXPECT_EQ(race.clubs[2]->sort_points, 0) << "no games";
    EXPECT_EQ(league.get_split_season_half_winner(world, 0, 0, 2), race.clubs[1].get());
    EXPECT_EQ(race.clubs[0]->sort_points, 250);
    EXPECT_EQ(race.clubs[1]->sort_points, 750);
    EXPECT_EQ(league.get_split_season_half_winner(world, 0, 1, 1), nullptr) << "a division without clubs";
    EXPECT_EQ(league.get_split_season_half_winner(world, 0, 2, 1), nullptr) << "no such division";
}
