// The daily player update: a suspension served by a free agent only while his last league plays
// its season, the drug test's cut-off and lengths, and the caches it empties.
#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "player.h"
#include "random.h"

namespace {

struct DAILY_WORLD {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(10, 6, 2015)};
    LEAGUE& parent = game.add_league(1);
    LEAGUE& minor = game.add_league(2);
    TEAM club{"Austin", "AUS", "Owls"};
    PLAYER player;

    DAILY_WORLD() {
        parent.league_state = LEAGUE_STATE_REGULAR_SEASON;
        parent.rules_schedule_games_per_team = 154;
        minor.parent_league_id = 1;
        minor.league_state = LEAGUE_STATE_REGULAR_SEASON;
        game.world().settings.injuries = 0;
        game.world().settings.suspensions = 1;
        club.team_id = 1;
        club.league_id = 2;
        game.lend_team(club);
        player.id = 1;
        player.position = 6;
        game.lend_player(player);
    }
    void on_club() {
        player.team_id = 1;
        player.league_id = 2;
        player.free_agent = 0;
    }
};

// A seed after which the drug test's pre-roll passes and its draw from 1 to 200000 is at most
// 14: a player with work ethic and leadership of 149 fails there.
uint32_t seed_failing_at_149() {
    for (uint32_t seed = 1;; ++seed) {
        qelm_srand(seed);
        if (int32_t(double(qelm_rand()) / 32767.0 * 20) != 0) continue;
        if (random_1_to_n(200000) <= 14) return seed;
    }
}

} // namespace

TEST(PlayerDailyUpdate, a_suspended_free_agent_serves_only_while_his_last_league_plays_its_season) {
    struct CASE {
        int32_t league_state;
        bool clear_after_ten;
    } cases[] = {{LEAGUE_STATE_REGULAR_SEASON, true},
                 {LEAGUE_STATE_OFFSEASON, false},
                 {LEAGUE_STATE_SPRING_TRAINING, false},
                 {LEAGUE_STATE_PLAYOFFS, false}};
    for (const CASE& c : cases) {
        DAILY_WORLD w;
        w.parent.league_state = c.league_state;
        w.player.free_agent = 1;
        w.player.last_league_id = 1;
        w.player.is_suspended = 1;
        w.player.suspension_days = 10;
        for (int32_t day = 1; day <= 9; ++day)
            w.player.daily_update();
        EXPECT_EQ(w.player.is_suspended, 1) << c.league_state;
        w.player.daily_update();
        EXPECT_EQ(w.player.is_suspended == 0, c.clear_after_ten) << c.league_state;
        EXPECT_EQ(w.player.suspension_days, c.clear_after_ten ? 0 : 10) << c.league_state;
    }
}

TEST(PlayerDailyUpdate,
     the_drug_test_spares_work_ethic_and_leadership_of_150_and_lengthens_a_second_suspension) {
    const uint32_t seed = seed_failing_at_149();
    struct CASE {
        int32_t work_ethic, leader, earlier_suspensions;
        bool suspended;
        uint16_t games;
    } cases[] = {
        {100, 49, 0, true, 80},  // W = 149: the first suspension is always 80 games
        {100, 49, 1, true, 154}, // a second lasts the parent league's schedule
        {100, 50, 0, false, 0},  // W = 150: never
        {150, 0, 0, false, 0},
    };
    for (const CASE& c : cases) {
        DAILY_WORLD w;
        w.on_club();
        w.player.personality_work_ethic = uint8_t(c.work_ethic);
        w.player.personality_leader = uint8_t(c.leader);
        w.player.suspension_count = uint16_t(c.earlier_suspensions);
        w.player.morale_player_performance = 500;
        qelm_srand(seed);
        w.player.roll_for_suspension();
        EXPECT_EQ(w.player.is_suspended == 1, c.suspended) << c.leader;
        EXPECT_EQ(w.player.suspension_days, c.games) << c.leader;
        if (c.suspended) {
            EXPECT_EQ(w.player.suspension_count, c.earlier_suspensions + 1);
            EXPECT_EQ(w.player.national_pop, 7);
            EXPECT_EQ(w.player.morale_player_performance, 500 - 2 * c.games);
        }
    }
    // With the switch off, or already suspended, nobody is tested.
    DAILY_WORLD w;
    w.on_club();
    w.player.personality_work_ethic = 100, w.player.personality_leader = 49;
    w.game.world().settings.suspensions = 0;
    qelm_srand(seed);
    w.player.roll_for_suspension();
    EXPECT_EQ(w.player.is_suspended, 0);
}

TEST(PlayerDailyUpdate,
     every_update_empties_the_best_position_cache_and_makes_a_pitcher_without_role_a_reliever) {
    DAILY_WORLD w;
    w.on_club();
    w.player.position = 1;
    w.player.role = 0;
    for (int32_t day = 0; day < 3; ++day) {
        w.player.best_position_memo[0].answer = 5;
        w.player.best_position_memo[1].answer = 6;
        w.player.daily_update();
        EXPECT_EQ(w.player.best_position_memo[0].answer, 0);
        EXPECT_EQ(w.player.best_position_memo[1].answer, 0);
        EXPECT_EQ(w.player.role, 12);
    }
    // A finished suspension lifts the flag.
    w.player.is_suspended = 1;
    w.player.suspension_days = 0;
    w.player.daily_update();
    EXPECT_EQ(w.player.is_suspended, 0);
}
