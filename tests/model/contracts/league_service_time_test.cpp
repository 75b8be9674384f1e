#include <gtest/gtest.h>

#include <deque>

#include "batting_stats.h"
#include "current_game_fixture.h"

namespace {

struct ServiceTime : ::testing::Test {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 10, 2015)};
    LEAGUE* league = nullptr;
    std::deque<PLAYER> players;
    void SetUp() override {
        league = &game.add_league(1);
        league->rules_salary_arbitration_minimum_years = 3;
        league->rules_fa_minimum_years = 6;
        league->season_year = 2015;
    }
    // A player with that service who played in the league this season.
    PLAYER& player(int32_t years, int32_t days) {
        PLAYER& p = players.emplace_back();
        p.id = int32_t(players.size());
        p.mlb_service_years = uint8_t(years);
        p.mlb_service_days = uint16_t(days);
        p.mlb_service_days_this_year = 1;
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2015;
        line->league_id = 1;
        p.career_batting.add(line);
        game.lend_player(p);
        return p;
    }
};

} // namespace

TEST_F(ServiceTime, classes_by_service_years) {
    struct ROW {
        int16_t arbitration, free_agency;
        int32_t years;
        bool pre, arb, fa;
    };
    const ROW rows[] = {
        {3, 6, 2, true, false, false},  {3, 6, 3, false, true, false},  {3, 6, 6, false, false, true},
        {0, 6, 5, true, false, false}, // no arbitration: pre-arbitration up to free agency
        {0, 6, 6, false, false, true},  {3, 0, 2, false, false, false}, // no free agency by service
        {3, 0, 4, false, false, false},
    };
    for (const ROW& row : rows) {
        league->rules_salary_arbitration_minimum_years = row.arbitration;
        league->rules_fa_minimum_years = row.free_agency;
        const PLAYER& p = player(row.years, 0);
        EXPECT_EQ(league->is_pre_arbitration(p.id), row.pre)
            << row.arbitration << "/" << row.free_agency << " " << row.years;
        EXPECT_EQ(league->is_arbitration_eligible(p.id), row.arb) << row.years;
        EXPECT_EQ(league->is_free_agency_eligible(p.id), row.fa) << row.years;
    }
    EXPECT_FALSE(league->is_pre_arbitration(999)) << "an unknown id";
}

TEST_F(ServiceTime, early_arbitration_takes_the_top_share_with_ties_at_the_cut) {
    // 20 candidates: 0.17 gives cut 3, so places 0 to 3 qualify, and a tie with place 3 too.
    const int32_t days[20] = {150, 140, 130, 120, 120, 110, 100, 90, 80, 70,
                              60,  50,  40,  30,  20,  10,  9,   8,  7,  6};
    for (int32_t d : days)
        player(2, d);
    EXPECT_TRUE(league->is_early_arbitration_case(1, true));
    EXPECT_TRUE(league->is_early_arbitration_case(4, true));
    EXPECT_TRUE(league->is_early_arbitration_case(5, true)) << "tied with place 3";
    EXPECT_FALSE(league->is_early_arbitration_case(6, true));
    EXPECT_FALSE(league->is_early_arbitration_case(1, false)) << "not during the season";
    PLAYER& elder = player(3, 200);
    EXPECT_FALSE(league->is_early_arbitration_case(elder.id, true)) << "not one year short";
}

TEST_F(ServiceTime, the_newer_agreement_takes_a_larger_share) {
    for (int32_t i = 0; i < 20; ++i)
        player(2, 200 - i);
    EXPECT_FALSE(league->is_early_arbitration_case(5, true)) << "17 % of 20: places 0 to 3";
    league->cba_2012_rules = true;
    EXPECT_TRUE(league->is_early_arbitration_case(5, true)) << "22 % of 20: places 0 to 4";
    EXPECT_FALSE(league->is_early_arbitration_case(6, true));
}

TEST_F(ServiceTime, no_candidates_means_no_early_case) {
    EXPECT_FALSE(league->is_early_arbitration_case(0, true));
}

TEST_F(ServiceTime, origin_rules_count_foreigners_per_25_places) {
    league->nation_id = 1;
    league->foreigner_limit_by_team_nation = 0; // foreign to the league's nation
    league->rules_foreigner_limit = 4;
    TEAM team;
    team.team_id = 1;
    team.league_id = 1;
    game.lend_team(team);
    PLAYER& candidate = player(0, 0);
    candidate.nation_id = 2;
    // 49 players, 8 of them foreign: k = 2, so 8 reach the limit.
    for (int32_t i = 0; i < 49; ++i) {
        PLAYER& p = player(0, 0);
        p.nation_id = i < 8 ? 2 : 1;
        team.roster[i] = p.id;
    }
    EXPECT_FALSE(league->player_meets_origin_rules(candidate.id, 1, true, false));
    EXPECT_TRUE(league->player_meets_origin_rules(candidate.id, 1, false, false)) << "team not counted";
    // A 50th native player makes k = 3: room for 12.
    PLAYER& native = player(0, 0);
    native.nation_id = 1;
    team.roster[49] = native.id;
    EXPECT_TRUE(league->player_meets_origin_rules(candidate.id, 1, true, false));

    league->rules_foreigner_limit = -1;
    EXPECT_FALSE(league->player_meets_origin_rules(candidate.id, 0, false, false));
    EXPECT_TRUE(league->player_meets_origin_rules(native.id, 0, false, false));
    league->active_roster_age_min = 18;
    native.age = 17;
    EXPECT_FALSE(league->player_meets_origin_rules(native.id, 0, false, false));
    EXPECT_TRUE(league->player_meets_origin_rules(native.id, 0, false, true));
}

TEST_F(ServiceTime, an_active_roster_keeps_absolute_foreigner_limits) {
    league->nation_id = 1;
    league->rules_foreigner_limit = 3;
    league->rules_foreigner_pitcher_limit = 1;
    TEAM team;
    team.team_id = 1;
    team.league_id = 1;
    game.lend_team(team);
    EXPECT_TRUE(league->team_meets_foreigner_limits(1)) << "an empty roster";
    for (int32_t i = 0; i < 2; ++i) {
        PLAYER& hitter = player(0, 0);
        hitter.nation_id = 2;
        hitter.position = 3;
        team.active_roster[i] = hitter.id;
    }
    PLAYER& pitcher = player(0, 0);
    pitcher.nation_id = 2;
    pitcher.position = 1;
    team.active_roster[2] = pitcher.id;
    EXPECT_TRUE(league->team_meets_foreigner_limits(1));
    PLAYER& second_pitcher = player(0, 0);
    second_pitcher.nation_id = 2;
    second_pitcher.position = 1;
    team.active_roster[3] = second_pitcher.id;
    EXPECT_FALSE(league->team_meets_foreigner_limits(1)) << "two foreign pitchers against a limit of one";
    league->rules_foreigner_pitcher_limit = 0;
    EXPECT_FALSE(league->team_meets_foreigner_limits(1)) << "four foreigners against three";
    league->rules_foreigner_limit = 0;
    EXPECT_TRUE(league->team_meets_foreigner_limits(1));
    league->rules_foreigner_limit = -1;
    EXPECT_TRUE(league->team_meets_foreigner_limits(1))
        << "below 1 the limits are the origin rules' business";
    league->rules_foreigner_limit = 3;
    league->foreigner_limit_by_team_nation = true;
    team.nation_id = 2;
    EXPECT_TRUE(league->team_meets_foreigner_limits(1)) << "by the team's nation none of them is foreign";
}
