// The computer's roster management: the camp and expanded-roster targets, the level weights,
// the affiliate's activation, the daily status of an organisation (service time, options,
// waivers, rehab), the release of expired designations, the clean-up of released players, the
// running instructions and the switch that keeps the computer's hands off a club.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "database.h"
#include "league_event.h"
#include "roster_fixture.h"
#include "roster_pass.h"
#include "team_tasks.h"
#include "world.h"

using roster_test::link_of;
using roster_test::ORGANISATION;

namespace {

using RosterManagement = ORGANISATION;

std::string all_lists(const TEAM& team) {
    std::string out;
    for (const int32_t* list : {team.roster, team.active_roster, team.secondary_roster, team.disabled_list,
                                team.playoff_roster, team.international_complex})
        for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
            out += std::to_string(list[slot]) + ",";
    return out;
}

} // namespace

TEST(RosterTargets, expanded_and_camp_targets) {
    struct ROW {
        int32_t state, spring, secondary, days, short_dl, expected;
    };
    const ROW rows[] = {
        {LEAGUE_STATE_SPRING_TRAINING, 60, 40, 20, 0, 60}, // the camp limit
        {LEAGUE_STATE_SPRING_TRAINING, 60, 40, 14, 0, 50}, // two weeks out
        {LEAGUE_STATE_SPRING_TRAINING, 60, 40, 7, 0, 40},  // one week out
        {LEAGUE_STATE_SPRING_TRAINING, 65, 40, 10, 0, 55}, {LEAGUE_STATE_SPRING_TRAINING, 65, 40, 4, 0, 45},
        {LEAGUE_STATE_SPRING_TRAINING, 60, 40, 1, 2, 38},  // the eve: the 40-man list less the short list
        {LEAGUE_STATE_SPRING_TRAINING, 45, 40, 3, 0, 45},  // below 50: no second cut
        {LEAGUE_STATE_SPRING_TRAINING, 40, 40, 30, 3, 40}, // at the 40-man size
        {LEAGUE_STATE_SPRING_TRAINING, 35, 40, 30, 3, 37}, // never below the 40-man list less the short list
        {LEAGUE_STATE_REGULAR_SEASON, 60, 40, -1, 2, 38},  // September: within the 40-man list
        {LEAGUE_STATE_REGULAR_SEASON, 60, 0, -1, 2, 40},   // no 40-man list: the expanded limit
    };
    for (const ROW& row : rows) {
        LEAGUE league;
        league.league_state = row.state;
        league.spring_training_roster_size = int16_t(row.spring);
        league.rules_secondary_roster_limit = int16_t(row.secondary);
        league.rules_expanded_roster_limit = 40;
        EXPECT_EQ(expanded_roster_target(league, row.days, row.short_dl), row.expected)
            << "spring " << row.spring << ", " << row.days << " days out";
    }
}

TEST(RosterTargets, level_assignment_weights) {
    PLAYER player;
    player.age = 24;
    player.draft_year = 2012;
    // Drafted three years ago, at AA in the regular season, 100 days past his birthday.
    EXPECT_NEAR(level_assignment_weight(player, 3, true, 100, 2015),
                6 * 0.05 - 2 * 0.05 + 6 * 0.05 + 100 / 365.0 * 0.05, 1e-9);
    // Out of season the level counts three times as much; an old draft year costs nothing.
    player.age = 30;
    player.draft_year = 2005;
    EXPECT_NEAR(level_assignment_weight(player, 6, false, 0, 2015), 3 * 0.15 + 12 * 0.05, 1e-9);
    player.draft_year = 0;
    EXPECT_NEAR(level_assignment_weight(player, 6, false, 0, 2015), 3 * 0.15 + 12 * 0.05, 1e-9);
}

TEST_F(RosterManagement, affiliate_activates_its_healthy_roster_up_to_the_limit_in_season) {
    minor->rules_active_roster_limit = 25;
    for (int32_t i = 0; i < 27; ++i)
        on_team(aaa, 2 + i % 8, false);
    const int32_t hurt = aaa.roster[1];
    aaa.disabled_list[0] = hurt;
    aaa.rebuild_active_roster(false);
    EXPECT_EQ(aaa.count_active(), 25);
    EXPECT_FALSE(aaa.is_on_active_roster(hurt));
    EXPECT_TRUE(aaa.is_on_active_roster(aaa.roster[25]));  // the 26th slot, the 25th healthy one
    EXPECT_FALSE(aaa.is_on_active_roster(aaa.roster[26])); // past the limit
    minor->league_state = LEAGUE_STATE_SPRING_TRAINING;
    aaa.rebuild_active_roster(false);
    EXPECT_EQ(aaa.count_active(), 26);
}

TEST_F(RosterManagement, daily_status_counts_service_time_up_to_the_season_limit) {
    major->rules_min_service_days = 2;
    PLAYER& active = on_team(top, 6, true);
    PLAYER& optioned = on_team(aaa, 1, true, 12);
    top.secondary_roster[0] = optioned.id;
    for (int32_t day = 0; day < 3; ++day)
        top.update_daily_roster_status();
    EXPECT_EQ(active.mlb_service_days_this_year, 3);
    EXPECT_EQ(active.mlb_service_days, 2); // the season counts no more than the limit
    EXPECT_EQ(active.mlb_service_years, 1);
    EXPECT_EQ(active.pro_service_days, 3);
    EXPECT_EQ(optioned.secondary_service_days_this_year, 3);
    EXPECT_EQ(optioned.mlb_service_days_this_year, 0);
    // An optioned 40-man player uses one option a season.
    EXPECT_EQ(optioned.options_used, 1);
    EXPECT_TRUE(optioned.option_used_this_year);
    optioned.option_used_this_year = 0;
    optioned.options_used = 3;
    top.update_daily_roster_status();
    EXPECT_EQ(optioned.options_used, 3); // never more than three
}

TEST_F(RosterManagement, daily_status_counts_waivers_and_designations_down) {
    PLAYER& waived = on_team(top, 4, false);
    waived.is_on_waivers = waived.irrevocable_waivers = 1;
    waived.days_on_waivers_left = 1;
    PLAYER& designated = on_team(top, 5, false);
    designated.designated_for_assignment = 1;
    designated.days_on_dfa_left = 2;
    top.update_daily_roster_status();
    EXPECT_EQ(waived.days_on_waivers_left, 0);
    EXPECT_EQ(waived.days_on_waivers, 1);
    EXPECT_EQ(waived.roster_flag_8, 1); // his irrevocable waivers ran out unclaimed
    EXPECT_EQ(designated.days_on_dfa_left, 1);
}

TEST_F(RosterManagement, rehab_ends_with_the_player_back_on_the_active_roster) {
    PLAYER& rehabber = on_team(aaa, 8, true);
    rehabber.rehab_days_left = 2;
    top.human_team = 1;
    top.update_daily_roster_status();
    top.update_daily_roster_status();
    // A human club's player waits on his last day for the human's recall.
    EXPECT_EQ(rehabber.rehab_days_left, 1);
    EXPECT_EQ(rehabber.team_id, aaa.team_id);
    top.human_team = 0;
    top.pending_team_transactions.assign("");
    top.update_daily_roster_status();
    EXPECT_EQ(rehabber.rehab_days_left, 0);
    EXPECT_TRUE(top.is_on_active_roster(rehabber.id));
    EXPECT_FALSE(aaa.is_on_roster(rehabber.id));
    EXPECT_EQ(rehabber.team_id, top.team_id);
    EXPECT_NE(std::string(top.pending_team_all_transactions.c_str())
                  .find("CF " + link_of(rehabber) + " returns from his rehab assignment."),
              std::string::npos);
}

TEST_F(RosterManagement, expired_designations_are_released_and_others_kept) {
    PLAYER& expired = on_team(top, 3, false);
    expired.designated_for_assignment = 1;
    PLAYER& waiting = on_team(top, 7, false);
    waiting.designated_for_assignment = 1;
    waiting.days_on_dfa_left = 4;
    EXPECT_TRUE(top.release_expired_designations());
    EXPECT_FALSE(top.is_on_roster(expired.id));
    EXPECT_TRUE(expired.free_agent);
    EXPECT_TRUE(top.is_on_roster(waiting.id));
    EXPECT_FALSE(aaa.release_expired_designations()); // only the top club decides
}

TEST_F(RosterManagement, released_player_still_listed_at_an_affiliate_is_dropped_everywhere) {
    PLAYER& released = on_team(aaa, 9, true);
    top.secondary_roster[0] = released.id;
    released.free_agent = 1;
    top.drop_flagged_players();
    EXPECT_FALSE(aaa.is_on_roster(released.id));
    EXPECT_FALSE(aaa.is_on_active_roster(released.id));
    EXPECT_FALSE(top.is_on_secondary_roster(released.id));
    EXPECT_EQ(released.team_id, 0);
    EXPECT_EQ(released.last_team_id, aaa.team_id);
    EXPECT_EQ(released.last_organization_id, top.team_id);
}

TEST_F(RosterManagement, running_instructions_follow_the_thresholds) {
    struct ROW {
        bool historical;
        int16_t stealing, running;
        uint8_t level, permission, baserunning; // 9: left as it was
    };
    const ROW rows[] = {
        {true, 45, 170, 9, 0, 9},  {true, 46, 171, 1, 1, 1},  {true, 121, 221, 5, 1, 4},
        {false, 65, 190, 9, 0, 1}, {false, 66, 191, 1, 0, 2}, {false, 81, 201, 2, 0, 3},
    };
    for (const ROW& row : rows) {
        major->historical_league = row.historical;
        PLAYER& runner = on_team(top, 8, true);
        runner.values.stealing_value = row.stealing;
        runner.values.running_value = row.running;
        PLAYER_STRATEGY& settings = *runner.get_strategy(top.team_id);
        settings.stealing = settings.running = 9;
        top.set_running_instructions();
        EXPECT_EQ(settings.stealing, row.level) << row.stealing;
        EXPECT_EQ(settings.extra_1, row.permission) << row.stealing;
        EXPECT_EQ(settings.running, row.baserunning) << row.running;
    }
}

TEST_F(RosterManagement, a_club_that_prevents_moves_is_left_alone_unless_the_user_asks) {
    top.prevent_any_moves = 1;
    PLAYER& released = on_team(top, 6, true);
    released.free_agent = 1;
    const std::string before = all_lists(top) + all_lists(aaa);
    top.manage_roster(1, false, true);
    EXPECT_EQ(all_lists(top) + all_lists(aaa), before);
    {
        USER_REQUESTED_RUN asked;
        top.manage_roster(0, false, false);
    }
    EXPECT_FALSE(top.is_on_roster(released.id));
}

TEST_F(RosterManagement, a_decided_series_leaves_its_clubs_idle_in_the_playoffs) {
    major->league_state = LEAGUE_STATE_PLAYOFFS;
    PLAYOFF_SERIES series;
    series.team_id0 = top.team_id;
    series.team_id1 = rival.team_id;
    series.best_of = 5;
    major->playoff_series.push_back(series);
    EXPECT_TRUE(top.is_not_idle_in_playoffs());
    major->playoff_series[0].played = 3;
    major->playoff_series[0].result0 = 3;
    ASSERT_TRUE(major->playoff_series[0].decide());
    EXPECT_FALSE(top.is_not_idle_in_playoffs());
    EXPECT_TRUE(aaa.is_not_idle_in_playoffs()); // an affiliate never idles
}

TEST_F(RosterManagement, a_player_written_to_the_active_list_first_is_placed_on_the_roster_list_too) {
    // The roster pass writes the new active list before it places each newcomer: the placement
    // must then add the roster place that the player, called up from an affiliate, still lacks.
    PLAYER& called_up = on_team(aaa, 6, true);
    top.active_roster[0] = called_up.id;
    ASSERT_TRUE(top.place_on_active_roster(called_up));
    EXPECT_TRUE(top.is_on_roster(called_up.id));
    EXPECT_TRUE(top.is_on_active_roster(called_up.id));
    EXPECT_FALSE(aaa.is_on_roster(called_up.id));
    EXPECT_EQ(called_up.team_id, top.team_id);
    // With the roster list full the move is refused and the player stays at his club.
    PLAYER& other = on_team(aaa, 4, true);
    for (int32_t slot = 0; slot < TEAM_ID_SLOTS; ++slot)
        if (top.roster[slot] == 0) top.roster[slot] = 100000 + slot;
    top.active_roster[1] = other.id;
    EXPECT_FALSE(top.place_on_active_roster(other));
    EXPECT_EQ(other.team_id, aaa.team_id);
    EXPECT_TRUE(aaa.is_on_roster(other.id));
}
