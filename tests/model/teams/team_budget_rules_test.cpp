// The computer's scouting and development budgets with their splits and limits, and the grading
// of a season: the season score early and late, the playoff part of a champion, the rating of a
// rebuilding club and the playoff-success bands.
#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "playoff_series.h"

namespace {

struct BudgetRules : ::testing::Test {
    zb_test::CURRENT_GAME game;
    TEAM team;
    LEAGUE* league = nullptr;
    void SetUp() override {
        league = &game.add_league(1);
        league->rules_active_roster_limit = 0;
        league->league_state = LEAGUE_STATE_PRESEASON;
        league->scouting_budget_baseline = 100000;
        league->player_development_budget_baseline = 100000;
        league->salary_rounding_step = 1000;
        game.world().use_scouts = 1;
        team.team_id = 1;
        team.league_id = 1;
        game.lend_team(team);
    }
    // A budget of `room` and nothing spent: the room the rules share out.
    void give_room(int32_t room) {
        team.finances = TEAM_FINANCES();
        team.finances.budget = room;
    }
    void add_series(int32_t round, int32_t wins, int32_t losses) {
        PLAYOFF_SERIES series;
        series.team_id0 = team.team_id;
        series.team_id1 = 99;
        series.round = uint8_t(round);
        series.result0 = uint8_t(wins);
        series.result1 = uint8_t(losses);
        league->playoff_series.push_back(series);
    }
};

} // namespace

TEST_F(BudgetRules,
       a_win_now_club_splits_its_scouting_48_22_11_19_and_without_international_play_51_25_0_24) {
    team.mode = TEAM_MODE_WIN_NOW;
    team.seed_a = 7;
    team.seed_b = 5;
    const struct {
        bool international;
        int32_t seed_b, major, minor, international_share, amateur;
    } rows[] = {{true, 5, 48, 22, 11, 19}, {false, 5, 51, 25, 0, 24}, {true, -4, 51, 19, 11, 19}};
    for (const auto& row : rows) {
        const uint8_t on = row.international ? 2 : 0;
        league->intl_amateur_fa_generation = league->intl_established_fa_generation =
            league->intl_scouting_discoveries = on;
        team.seed_b = row.seed_b;
        give_room(600000);
        team.set_scouting_budget();
        const TEAM_FINANCES& f = team.finances;
        EXPECT_EQ(f.scouting_major, row.major) << row.seed_b;
        EXPECT_EQ(f.scouting_minor, row.minor) << row.seed_b;
        EXPECT_EQ(f.scouting_international, row.international_share) << row.seed_b;
        EXPECT_EQ(f.scouting_amateur, row.amateur) << row.seed_b;
    }
}

TEST_F(BudgetRules, budgets_keep_within_the_baseline_limits_and_round_down_to_the_money_step) {
    const struct {
        const char* name;
        bool expansion;
        int32_t room, scouting, development;
    } rows[] = {
        // scouting: room / 3 / 2; development: room / 3 / 2 as well with nothing set before.
        {"inside the limits, rounded down", false, 601234, 100000, 100000},
        {"raised to half the baseline", false, 60000, 50000, 50000},
        {"cut to three times the baseline", false, 3000000, 300000, 300000},
        {"a young expansion club is cut to its own cap", true, 1200000, 150000, 100000},
        {"a young expansion club still gets half the baseline", true, 60000, 50000, 50000},
    };
    for (const auto& row : rows) {
        team.expansion_team = row.expansion;
        give_room(row.room);
        team.set_scouting_budget();
        EXPECT_EQ(team.finances.scouting_budget, row.scouting) << row.name;
        give_room(row.room);
        team.set_development_budget();
        EXPECT_EQ(team.finances.development_budget, row.development) << row.name;
    }
}

TEST_F(BudgetRules, a_baseline_of_nothing_or_no_scouting_system_means_no_budget) {
    team.finances.scouting_budget = team.finances.development_budget = 5;
    game.world().use_scouts = 0;
    team.set_scouting_budget();
    EXPECT_EQ(team.finances.scouting_budget, 0);
    league->player_development_budget_baseline = 0;
    team.set_development_budget();
    EXPECT_EQ(team.finances.development_budget, 0);
}

TEST_F(BudgetRules, on_opening_day_the_season_score_is_last_seasons_or_50) {
    EXPECT_EQ(team.compute_season_score(), 50);
    auto entry = std::make_unique<TEAM_HISTORY>();
    entry->season_score = 30;
    team.history.push_back(std::move(entry));
    EXPECT_EQ(team.compute_season_score(), 40) << "last season counts at least 40";
    team.history.back()->season_score = 70;
    EXPECT_EQ(team.compute_season_score(), 70);
    league->rules_schedule_games_per_team = 2; // a quarter season of no games still counts one
    EXPECT_EQ(team.compute_season_score(), 70);
}

TEST_F(BudgetRules, a_four_round_champion_with_11_wins_and_2_losses_scores_its_playoffs_465) {
    league->league_state = LEAGUE_STATE_OFFSEASON;
    league->max_round = 4;
    league->winner = team.team_id;
    add_series(0, 3, 1);
    add_series(1, 3, 0);
    add_series(2, 2, 1);
    add_series(3, 3, 0);
    team.record.g = 162;
    team.record.pct = 0.6;
    // M = 350 + 100 + 0.18 x 2000 = 810; (810 + 465) / 8 = 159.375.
    EXPECT_EQ(team.compute_season_score(), 159);
    league->max_round = 0; // series but no rounds: the rounds term is left out
    EXPECT_EQ(team.compute_season_score(), 150);
    EXPECT_DOUBLE_EQ(team.get_playoff_success(), 5.0);
    EXPECT_EQ(team.get_playoff_rounds_reached(), 1);
    league->winner = 0;
    EXPECT_DOUBLE_EQ(team.get_playoff_success(), 4.0) << "series but no rounds: the playoffs, nothing more";
    league->max_round = 4;
    EXPECT_DOUBLE_EQ(team.get_playoff_success(), 4.75);
    EXPECT_TRUE(team.reached_last_playoff_round());
}

TEST_F(BudgetRules, a_hopeless_season_scores_1_and_a_rebuilding_club_is_rated_up_to_10_more) {
    team.record.g = 162;
    team.record.pct = 0;
    team.finances.owner_expectation = 5;
    EXPECT_EQ(team.compute_season_score(), 1);
    team.mode = TEAM_MODE_REBUILD;
    EXPECT_EQ(team.get_season_rating(false), 11);
    team.record.pct = 0.3;
    team.finances.owner_expectation = 0;
    // M = 150 + (0.3 - 0.42) x 2000 = -90; (-90 + 130) / 8 = 5.
    EXPECT_EQ(team.get_season_rating(false), 15);
}

TEST_F(BudgetRules, playoff_success_follows_the_winning_percentage_bands) {
    const struct {
        int32_t state;
        double pct, success;
    } rows[] = {
        {LEAGUE_STATE_REGULAR_SEASON, 0.600, 4.6}, {LEAGUE_STATE_OFFSEASON, 0.600, 3.5},
        {LEAGUE_STATE_OFFSEASON, 0.300, -1.0},     {LEAGUE_STATE_OFFSEASON, 0.395, -0.5},
        {LEAGUE_STATE_OFFSEASON, 0.440, 0.5},      {LEAGUE_STATE_OFFSEASON, 0.475, 1.5},
        {LEAGUE_STATE_OFFSEASON, 0.505, 2.5},      {LEAGUE_STATE_OFFSEASON, 0.535, 3.25},
    };
    for (const auto& row : rows) {
        league->league_state = row.state;
        team.record.pct = row.pct;
        EXPECT_NEAR(team.get_playoff_success(), row.success, 1e-9) << row.pct;
    }
}
