// What the news texts ask a club: its papers' names, its first places, and its playoff and
// title seasons as streaks, as counts over the last seasons and for a dynasty goal.
#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "scheduled_game.h"

namespace {

struct SeasonCounts : ::testing::Test {
    zb_test::CURRENT_GAME game;
    TEAM team;
    LEAGUE* league = nullptr;
    void SetUp() override {
        league = &game.add_league(1);
        team.team_id = 1;
        team.league_id = 1;
        game.lend_team(team);
    }
    // Seasons oldest first: 'T' a title, 'P' the playoffs, '-' neither, '1' first place only.
    void give_history(const char* seasons) {
        for (int32_t i = 0; seasons[i]; ++i) {
            auto entry = std::make_unique<TEAM_HISTORY>();
            entry->year = 2000 + i;
            entry->won_playoffs = seasons[i] == 'T';
            entry->made_playoffs = seasons[i] == 'T' || seasons[i] == 'P';
            entry->standing.pos = seasons[i] == '1' || seasons[i] == 'T' ? 1 : 2;
            team.history.push_back(std::move(entry));
        }
    }
    void decide_season(int32_t champion) {
        league->league_state = LEAGUE_STATE_OFFSEASON;
        league->winner = champion;
    }
};

} // namespace

TEST_F(SeasonCounts, papers_take_their_names_from_the_clubs_seeds_and_the_year) {
    team.name = "Boston";
    team.seed_a = 24;
    team.seed_b = 30;
    QELM_STRING paper;
    EXPECT_STREQ(team.get_newspaper_name(paper, 0).c_str(), "Boston Gazette");
    EXPECT_STREQ(team.get_newspaper_name(paper, 1).c_str(), "National Herald") << "no nation has a name";
    game.world().current_date = CALENDAR_DATE(1, 1, 1990);
    // Magazine (24 / 1000 + 30 mod 987) mod 4 = 2; news (24 + 30) mod 6 = 0.
    EXPECT_STREQ(team.get_newspaper_name(paper, 2).c_str(), "Baseball World") << "a magazine up to 1995";
    game.world().current_date = CALENDAR_DATE(1, 1, 2015);
    EXPECT_STREQ(team.get_newspaper_name(paper, 2).c_str(), "VEZ");
    EXPECT_STREQ(team.get_newspaper_name(paper, 3).c_str(), "Baseball World");
}

TEST_F(SeasonCounts, first_places_count_this_seasons_clinch_and_every_first_in_history) {
    give_history("1-T-");
    EXPECT_EQ(team.count_first_place_finishes(), 2);
    team.playoff_mark = 1;
    EXPECT_EQ(team.count_first_place_finishes(), 3);
}

TEST_F(SeasonCounts, playoff_and_title_seasons_as_streaks_and_over_the_last_seasons) {
    const struct {
        const char* history;
        int32_t champion, seasons;
        bool titles;
        int32_t count;
    } rows[] = {
        {"-PPP", 1, 3, false, 3}, // this season and the two newest
        {"--TT", 0, 0, true, 2},  // the streak of titles
        {"T-TT", 0, 0, true, 2},  // a season without stops the streak
        {"T-TT", 0, 4, true, 3},  // but not a count over seasons
        {"P--P", 2, 0, false, 1}, // the season not yet counted does not end the streak
        {"PPPP", 1, 0, true, 1},  // this season's title alone
    };
    for (const auto& row : rows) {
        team.history.clear();
        give_history(row.history);
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->winner = 0;
        if (row.champion != 0) decide_season(row.champion);
        EXPECT_EQ(team.count_playoff_seasons(row.seasons, row.titles), row.count)
            << row.history << " " << row.seasons;
    }
}

TEST_F(SeasonCounts, a_dynasty_goal_counts_its_seasons_then_only_stretches_with_half_titles) {
    give_history("-T-TT");
    decide_season(1);
    int32_t seasons = 0, titles = 0;
    // This season's title, then the goal's two seasons (T, T), then "-" and "T" as a pending
    // pair with one title in two seasons; the oldest entry is never read.
    team.count_dynasty_seasons(seasons, titles, 3);
    EXPECT_EQ(seasons, 5);
    EXPECT_EQ(titles, 4);
}

TEST_F(SeasonCounts, a_leader_is_ahead_by_the_nearest_club_and_others_behind_by_their_own_gap) {
    TEAM second, third;
    second.team_id = 2, third.team_id = 3;
    second.league_id = third.league_id = 1;
    game.lend_team(second);
    game.lend_team(third);
    SUB_LEAGUE& sub_league = league->sub_leagues.emplace_back();
    sub_league.divisions.resize(1);
    sub_league.divisions[0].team_ids = {1, 2, 3};
    // The division is sorted from the records: games behind the best wins minus losses.
    const struct {
        int16_t second_w, second_l, third_w, third_l, own_w, own_l;
        double ahead;
    } rows[] = {
        {47, 34, 43, 37, 50, 30, 3.5},  // the nearest club behind
        {50, 30, 43, 37, 50, 30, 7},    // a club tied for first does not count
        {50, 30, 50, 30, 50, 30, 9999}, // nobody behind
        {50, 30, 49, 31, 48, 32, -2},   // a club behind the leader
    };
    auto set = [](TEAM& club, int16_t w, int16_t l) {
        club.record.w = w;
        club.record.l = l;
        club.record.g = int16_t(w + l);
    };
    for (const auto& row : rows) {
        set(second, row.second_w, row.second_l);
        set(third, row.third_w, row.third_l);
        set(team, row.own_w, row.own_l);
        EXPECT_DOUBLE_EQ(team.get_games_ahead(), row.ahead) << row.second_w << " " << row.third_w;
    }
}

TEST_F(SeasonCounts, days_left_run_to_the_last_unplayed_game_and_take_off_half_the_next_round) {
    game.world().current_date = CALENDAR_DATE(1, 6, 2015);
    league->league_state = LEAGUE_STATE_REGULAR_SEASON;
    league->max_round = 2;
    league->best_of[0] = 5;
    league->best_of[1] = 7;
    EXPECT_EQ(team.get_days_left_in_season(false), 0) << "no games left: the phase ends today";
    for (const int32_t day : {28, 10}) {
        auto* scheduled = new SCHEDULED_GAME;
        scheduled->league_id = 1;
        scheduled->home_team = 1;
        scheduled->day = uint8_t(day);
        scheduled->month = 6;
        scheduled->year = 2015;
        game.world().schedule.add(scheduled);
    }
    EXPECT_EQ(team.get_days_left_in_season(false), 27);
    const int32_t next_round = league->get_playoff_round_days(league->round + 1);
    ASSERT_GT(next_round, 1) << "a second round of seven games";
    EXPECT_EQ(team.get_days_left_in_season(true), 27 - next_round / 2)
        << "half the next round comes off even for a club that does not play in it";
}
