#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "current_game_fixture.h"
#include "league.h"
#include "playoff_format.h"
#include "scheduled_game.h"
#include "team.h"
#include "world.h"

namespace {

constexpr int32_t club_a = 10, club_b = 20;

// The league's games in list order as "<park><day>" with the day counted from `first`: "B0".
std::vector<std::string> laid_out(const WORLD& world, const CALENDAR_DATE& first) {
    std::vector<std::string> games;
    for (const SCHEDULED_GAME* game : records_of<SCHEDULED_GAME>(world.schedule)) {
        if (game->deleted) continue;
        const char park = game->home_team == club_b && game->away_team == club_a   ? 'B'
                          : game->home_team == club_a && game->away_team == club_b ? 'A'
                                                                                   : '?';
        games.push_back(park + std::to_string(game->get_date().days_since(first)));
    }
    return games;
}

std::vector<std::string> expected_games(const char* parks, std::vector<int32_t> days) {
    std::vector<std::string> games;
    for (size_t i = 0; parks[i]; ++i)
        games.push_back(parks[i] + std::to_string(days.at(i)));
    return games;
}

// A league in its first playoff round of one sub-league, series starting the day after today.
LEAGUE& playoff_league(zb_test::CURRENT_GAME& game, int32_t league_id = 3) {
    LEAGUE& league = game.add_league(league_id);
    league.sub_leagues.resize(1);
    league.max_round = 3;
    league.round = 0;
    league.stagger_series_start = 0;
    return league;
}

} // namespace

// Each row: series length, format code, then the parks and the days of the games counted from
// the first, and the days a round of them counts (with its first day). Codes without a row of
// their own play their length's default layout.
TEST(PlayoffSchedule, every_format_code_lays_out_its_parks_and_gaps_and_counts_its_days) {
    struct ROW {
        int16_t best_of, code;
        const char* parks;
        std::vector<int32_t> days;
        int32_t round_days;
    };
    const ROW rows[] = {
        {1, 0, "B", {0}, 1},
        {1, 6, "B", {0}, 1},
        {3, 0, "BBB", {0, 1, 2}, 3},
        {3, 1, "ABB", {0, 2, 3}, 4},
        {3, 2, "BAB", {0, 2, 4}, 5},
        {3, 7, "ABB", {0, 2, 3}, 4},
        {5, 0, "BBBBB", {0, 1, 2, 4, 5}, 6},
        {5, 1, "ABBBB", {0, 2, 3, 5, 6}, 7},
        {5, 2, "AABBB", {0, 1, 3, 4, 5}, 6},
        {5, 3, "BBAAB", {0, 1, 3, 4, 6}, 8}, // a spare day counted before the fifth game
        {5, 4, "BAABB", {0, 2, 3, 5, 6}, 7},
        {5, 5, "BBAAB", {0, 1, 3, 4, 6}, 7}, // laid out as code 3, counted as the others
        {5, -1, "BBAAB", {0, 1, 3, 4, 6}, 7},
        {7, 0, "BBBBBBB", {0, 1, 2, 4, 5, 6, 8}, 9},
        {7, 1, "AABBBBB", {0, 1, 3, 4, 5, 7, 8}, 9},
        {7, 2, "AAABBBB", {0, 1, 2, 4, 5, 6, 8}, 9},
        {7, 3, "BBAAABB", {0, 1, 3, 4, 5, 7, 8}, 9},
        {7, 4, "BAAABBB", {0, 2, 3, 4, 6, 7, 8}, 9},
        {7, 5, "BBBAAAB", {0, 1, 2, 4, 5, 6, 8}, 9},
        {7, 6, "BBAABAB", {0, 1, 3, 4, 6, 7, 9}, 10},
        {7, 9, "BBAAABB", {0, 1, 3, 4, 5, 7, 8}, 9},
        {9, 0, "BBBBBBBBB", {0, 1, 2, 4, 5, 6, 8, 9, 10}, 11},
        {9, 1, "AABBBBBBB", {0, 1, 3, 4, 5, 7, 8, 9, 11}, 12},
        {9, 2, "AAAABBBBB", {0, 1, 2, 3, 5, 6, 7, 8, 10}, 11},
        {9, 3, "BBBAAAABB", {0, 1, 2, 4, 5, 6, 7, 9, 10}, 11},
        {9, 4, "BBBBAAAAB", {0, 1, 2, 3, 5, 6, 7, 8, 10}, 11},
        {9, 5, "BBAAABBAB", {0, 1, 3, 4, 5, 7, 8, 10, 11}, 12},
        {9, 6, "BBAABBAAB", {0, 1, 3, 4, 6, 7, 9, 10, 12}, 13},
        {9, 7, "BBAAABBAA", {0, 1, 3, 4, 5, 7, 8, 10, 11}, 12},
        {9, -3, "BBAAABBAA", {0, 1, 3, 4, 5, 7, 8, 10, 11}, 12},
        {4, 0, "", {}, 1}, // no other length plays
        {0, 0, "", {}, 1},
    };
    const CALENDAR_DATE today(28, 9, 2021);
    for (const ROW& row : rows) {
        const std::string label = std::to_string(row.best_of) + "/" + std::to_string(row.code);
        zb_test::CURRENT_GAME game(today);
        LEAGUE& league = playoff_league(game);
        league.custom_playoffs = 1;
        league.best_of[0] = row.best_of;
        league.home_away_format[0] = row.code;
        const PLAYOFF_SERIES& series = league.schedule_playoff_series(game.world(), club_a, club_b, nullptr);
        CALENDAR_DATE first = today;
        first.add_days(1);
        EXPECT_EQ(laid_out(game.world(), first), expected_games(row.parks, row.days)) << label;
        EXPECT_EQ(series.best_of, row.best_of) << label;
        EXPECT_EQ(league.home_away_format[0], row.code) << label << ": a set format stays";
        EXPECT_EQ(league.get_playoff_round_days(0), row.round_days) << label;
    }
}

TEST(PlayoffSchedule, captions_count_home_and_away_games_from_the_second_teams_side) {
    for (const PLAYOFF_FORMAT& row : playoff_format_table()) {
        const std::string label = std::to_string(row.best_of) + "/" + std::to_string(row.code);
        EXPECT_EQ(std::string(row.parks).size(), size_t(row.best_of)) << label;
        EXPECT_EQ(std::string(row.gaps).size(), size_t(row.best_of - 1)) << label;
        // "2 h, 3 a, 2 h" or "2 home, 3 away, 2 home": runs of games at B's park and at A's.
        std::string expanded;
        for (const char* c = row.caption; *c;) {
            const int count = *c++ - '0';
            while (*c == ' ')
                ++c;
            expanded.append(size_t(count), *c == 'h' ? 'B' : 'A');
            while (*c && *c != ',')
                ++c;
            if (*c == ',') ++c;
            while (*c == ' ')
                ++c;
        }
        if (*row.caption) {
            EXPECT_EQ(expanded, row.parks) << label << " \"" << row.caption << "\"";
        }
    }
}

TEST(PlayoffSchedule, a_default_best_of_seven_is_played_on_days_0_1_3_4_5_7_8_at_b_b_a_a_a_b_b) {
    const CALENDAR_DATE today(30, 9, 2021);
    zb_test::CURRENT_GAME game(today);
    LEAGUE& league = playoff_league(game);
    league.round = 1;
    league.best_of[1] = 7;
    league.home_away_format[1] = 5; // not the format in use while none is set
    PLAYOFF_SERIES& series = league.schedule_playoff_series(game.world(), club_a, club_b, nullptr);
    ASSERT_EQ(league.playoff_series.size(), 1u);
    EXPECT_EQ(&series, &league.playoff_series[0]);
    EXPECT_EQ(series.team_id0, club_a);
    EXPECT_EQ(series.team_id1, club_b);
    EXPECT_EQ(series.round, 1);
    EXPECT_EQ(series.best_of, 7);
    EXPECT_EQ(series.played + series.result0 + series.result1 + series.finished + series.winner, 0);
    EXPECT_EQ(league.home_away_format[1], 3) << "the default is stored for the round";
    const CALENDAR_DATE first(1, 10, 2021);
    EXPECT_EQ(laid_out(game.world(), first), expected_games("BBAAABB", {0, 1, 3, 4, 5, 7, 8}));
    for (const SCHEDULED_GAME* played : records_of<SCHEDULED_GAME>(game.world().schedule)) {
        EXPECT_EQ(played->league_id, 3);
        EXPECT_EQ(played->time, 1905);
        EXPECT_EQ(played->game_type, GT_PLAYOFF);
        EXPECT_EQ(played->postseason_game, 1);
        EXPECT_EQ(played->played, 0);
    }

    // A series passed in keeps its teams and its place; its games are scheduled again.
    league.schedule_playoff_series(game.world(), 99, 98, &series);
    EXPECT_EQ(league.playoff_series.size(), 1u);
    EXPECT_EQ(game.world().schedule.get_length(), 14);

    // Without a set format a best of five is "2 home, 2 away, 1 home", and the round keeps code 3.
    LEAGUE& five = playoff_league(game, 4);
    five.best_of[0] = 5;
    five.home_away_format[0] = 0;
    five.schedule_playoff_series(game.world(), club_a, club_b, nullptr);
    EXPECT_EQ(five.home_away_format[0], 3);
    EXPECT_EQ(five.get_playoff_round_days(0), 8);
}

// Each row: stagger flag, sub-leagues, rounds; then the days of rounds 0 .. 3 (best of 5 with
// code 4, then best of 7 with code 3).
TEST(PlayoffSchedule, staggered_starts_in_two_sub_leagues_add_a_day_to_every_round_but_the_last) {
    struct ROW {
        uint8_t stagger;
        size_t sub_leagues;
        int16_t rounds;
        std::vector<int32_t> days;
    };
    const ROW rows[] = {
        {1, 2, 3, {8, 10, 9, 0}},
        {0, 2, 3, {7, 9, 9, 0}},
        {1, 1, 3, {7, 9, 9, 0}},
        {1, 2, 1, {7, 0, 0, 0}},
    };
    for (const ROW& row : rows) {
        LEAGUE league;
        league.stagger_series_start = row.stagger;
        league.sub_leagues.resize(row.sub_leagues);
        league.max_round = row.rounds;
        league.best_of[0] = 5;
        league.home_away_format[0] = 4;
        for (int32_t r = 1; r < 4; ++r) {
            league.best_of[r] = 7;
            league.home_away_format[r] = 3;
        }
        std::vector<int32_t> days;
        for (int32_t r = 0; r < 4; ++r)
            days.push_back(league.get_playoff_round_days(r));
        EXPECT_EQ(days, row.days) << int(row.stagger) << " " << row.sub_leagues << " " << row.rounds;
        EXPECT_EQ(league.get_playoff_round_days(-1), 0);
    }
}

TEST(PlayoffSchedule, a_series_starts_after_the_longest_rest_of_the_round_before_and_its_extra_days) {
    const CALENDAR_DATE today(4, 10, 2022); // an even year
    zb_test::CURRENT_GAME game(today);
    TEAM first_league_club("North"), second_league_club("South");
    first_league_club.team_id = 1;
    first_league_club.sub_league_id = 0;
    second_league_club.team_id = 2;
    second_league_club.sub_league_id = 1;
    game.lend_team(first_league_club);
    game.lend_team(second_league_club);
    LEAGUE& league = game.add_league(3);
    league.sub_leagues.resize(2);
    league.max_round = 4;
    league.round = 1;
    for (int32_t r = 0; r < 4; ++r) {
        league.best_of[r] = 7;
        league.home_away_format[r] = 3; // 1 + 8 days, 1 more while staggered
    }
    auto days_from_today = [&](int32_t team_id) {
        return league.get_series_start_date(game.world(), team_id).days_since(today);
    };

    // This round's series: no series of round 0 is open.
    league.stagger_series_start = 0;
    EXPECT_EQ(days_from_today(1), 1) << "at least tomorrow";
    league.stagger_series_start = 1;
    EXPECT_EQ(days_from_today(1), 1) << "even year: the first sub-league starts a day later";
    EXPECT_EQ(days_from_today(2), 0);
    EXPECT_EQ(days_from_today(77), 0) << "a club the game does not have";
    game.world().current_date = CALENDAR_DATE(4, 10, 2023);
    EXPECT_EQ(league.get_series_start_date(game.world(), 2).days_since(game.world().current_date), 1)
        << "odd year: the second sub-league does";
    game.world().current_date = today;

    // The next round (team 0, round 2) waits for the longest rest of an open series of round 1:
    // 10 days x (7 - 2) / 7 = 7; 10 x (7 - 6) / 7 = 1; finished series do not count.
    PLAYOFF_SERIES open_long, open_short, done, other_round;
    open_long.round = open_short.round = done.round = 1;
    other_round.round = 0;
    open_long.best_of = open_short.best_of = done.best_of = other_round.best_of = 7;
    open_long.played = 2;
    open_short.played = 6;
    done.finished = 1;
    league.playoff_series = {open_short, open_long, done, other_round};
    EXPECT_EQ(days_from_today(0), 7);
    league.playoff_series[1].best_of = 0; // a series without a length has no rest
    EXPECT_EQ(days_from_today(0), 1);

    // On fixed dates the round waits for the days left of the round before since the schedule
    // was made: 10 - 3 - 1 = 6; never less than today.
    league.fixed_series_start = 1;
    league.next_round_pending = 1;
    league.next_round_date = CALENDAR_DATE(1, 10, 2022);
    EXPECT_EQ(days_from_today(0), 6);
    league.next_round_date = CALENDAR_DATE(1, 9, 2022);
    EXPECT_EQ(days_from_today(0), 0);

    // The last round and the first each take a day of their own.
    league.round = 3;
    EXPECT_EQ(days_from_today(2), 1) << "the final: one day, whatever the club";
    league.round = 0;
    league.fixed_series_start = 0;
    EXPECT_EQ(days_from_today(2), 1) << "round 0 in the second sub-league in an even year";
    EXPECT_EQ(days_from_today(1), 2);
}

TEST(PlayoffSchedule, a_round_past_the_stored_ones_has_no_length_and_plays_no_games) {
    zb_test::CURRENT_GAME game(CALENDAR_DATE(1, 10, 2021));
    LEAGUE& league = playoff_league(game);
    league.max_round = 60;
    league.round = LEAGUE_PLAYOFF_ROUNDS;
    const PLAYOFF_SERIES& series = league.schedule_playoff_series(game.world(), club_a, club_b, nullptr);
    EXPECT_EQ(series.best_of, 0);
    EXPECT_EQ(game.world().schedule.get_length(), 0);
    EXPECT_EQ(league.get_playoff_round_days(LEAGUE_PLAYOFF_ROUNDS), 0);
}
