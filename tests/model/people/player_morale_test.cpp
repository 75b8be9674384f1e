// A player's morale: the number computed from his parts and remembered events, what each event
// kind does to the parts, the quiet-day rule of the roster moves, the 60-day memory, and the
// clubhouse types his character gives.
#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "people_test_support.h"
#include "player.h"
#include "player_records.h"

namespace {

struct MORALE_WORLD {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(10, 6, 2015)};
    LEAGUE& league = game.add_league(1);
    PLAYER player;

    MORALE_WORLD() {
        league.league_state = LEAGUE_STATE_REGULAR_SEASON;
        player.id = 1;
        player.league_id = 1;
        player.position = 6;
        player.age = 28;
        player.personality_play_for_winner = 100;
        player.personality_loyalty = 100;
        player.personality_extra_5 = 120; // the third unnamed trait
        player.personality_extra_6 = 80;  // the fourth
        game.lend_player(player);
    }
};

struct PARTS {
    int32_t perf, trans, club, player;
};

PARTS parts_of(const PLAYER& p) {
    return {p.morale_team_performance, p.morale_team_transactions, p.morale_clubhouse,
            p.morale_player_performance};
}

} // namespace

TEST(PlayerMorale, is_fifty_without_events_and_cuts_parts_beyond_their_limits) {
    MORALE_WORLD w;
    EXPECT_EQ(w.player.compute_morale(), 50);

    w.player.morale_team_performance = 900;
    w.player.morale_team_transactions = -700;
    w.player.morale_clubhouse = 501;
    w.player.morale_player_role = 6000;
    // (500 + 500 - 500 + 500 + 500) / 10 = 150, shown as 100.
    EXPECT_EQ(w.player.compute_morale(), 100);
    EXPECT_EQ(w.player.morale_team_performance, 500);
    EXPECT_EQ(w.player.morale_team_transactions, -500);
    EXPECT_EQ(w.player.morale_clubhouse, 500);
    EXPECT_EQ(w.player.morale_player_role, 5000);

    w.player.morale_team_performance = w.player.morale_clubhouse = -500;
    w.player.morale_player_role = -5000;
    EXPECT_EQ(w.player.compute_morale(), 1);
}

TEST(PlayerMorale, remembered_event_values_count_and_keep_their_sign_through_the_record) {
    MORALE_WORLD w;
    w.player.add_event(35); // loyalty 100 to a missing organisation: (50 - 100) x 5
    ASSERT_EQ(w.player.events.get_length(), 1);
    const auto* event = w.player.events.get_as<PLAYER_EVENT>(0);
    EXPECT_EQ(event->value, -250);
    EXPECT_EQ(w.player.compute_morale(), 25);
}

TEST(PlayerMorale, each_event_kind_moves_its_parts) {
    // W = 100, L = 100, third unnamed trait 120, fourth 80, age 28; the player has no team, so
    // a team's appeal counts 0.
    struct CASE {
        int32_t kind;
        PARTS start, expected;
    } cases[] = {
        {7, {0, 0, 0, 0}, {-50, 0, -20, 0}},
        {8, {0, 0, 0, 0}, {150, 0, 20, 0}},
        {9, {0, 0, 0, 0}, {100, 0, 20, 0}},
        {10, {0, 0, 0, 0}, {-150, 0, 0, 0}},
        {11, {0, 0, 0, 0}, {250, 0, 20, 0}},
        {12, {0, 0, 0, 0}, {15, 0, 1, 0}},
        {13, {0, 0, 0, 0}, {-15, 0, -1, 0}},
        {13, {320, 0, 0, 0}, {290, 0, -1, 0}}, // still above 300 after the first step: twice
        {14, {0, 0, 0, 0}, {20, 0, 0, 0}},
        {15, {0, 0, 0, 0}, {-40, 0, 0, 0}},
        {16, {0, 0, 0, 0}, {0, 40, 0, 0}},
        {17, {0, 0, 0, 0}, {0, -40, 0, 0}},
        {18, {0, 0, 300, 0}, {0, -200, -50, 0}},
        {19, {0, 0, -300, 0}, {0, 200, 50, 0}},
        {20, {0, 0, 0, 0}, {0, -45, 0, 0}},
        {21, {0, 0, 0, 0}, {0, 500, 0, 0}},
        {22, {0, 0, 0, 0}, {0, -225, 0, 0}},
        {23, {0, 0, -40, 0}, {0, 150, -20, 0}}, // no season record at his level: club halved
        {25, {0, 0, 0, 0}, {0, 450, 0, 0}},
        {26, {0, 0, 0, 0}, {0, -150, 0, 0}},
        {27, {0, 0, 0, 0}, {0, -30, 0, 0}},
        {28, {0, 0, 0, 0}, {0, -100, 0, 0}},
        {29, {0, 0, 0, 0}, {0, 0, 0, 20}},
        {30, {0, 0, 0, 0}, {0, 0, 0, 70}},
        {31, {0, 0, 0, 0}, {0, 0, 0, 150}},
        {32, {0, 0, 0, 0}, {0, 0, 0, 50}},
        {33, {0, 0, 0, 0}, {0, 0, 50, 0}},
        {34, {0, 0, 0, 0}, {0, 0, -100, 0}},
        {36, {0, 0, 0, 0}, {0, -40, -50, 0}},
        {37, {0, 0, 0, 0}, {0, 40, 50, 0}},
        {39, {0, 0, 60, 0}, {0, 0, 60, 0}},
        {39, {0, 0, -61, 0}, {0, 0, -30, 0}},
        {40, {0, 0, 0, 0}, {0, 0, -50, 0}},
    };
    for (const CASE& c : cases) {
        MORALE_WORLD w;
        w.player.morale_team_performance = int16_t(c.start.perf);
        w.player.morale_team_transactions = int16_t(c.start.trans);
        w.player.morale_clubhouse = int16_t(c.start.club);
        w.player.morale_player_performance = int16_t(c.start.player);
        w.player.add_event(c.kind);
        const PARTS got = parts_of(w.player);
        EXPECT_EQ(got.perf, c.expected.perf) << "kind " << c.kind;
        EXPECT_EQ(got.trans, c.expected.trans) << "kind " << c.kind;
        EXPECT_EQ(got.club, c.expected.club) << "kind " << c.kind;
        EXPECT_EQ(got.player, c.expected.player) << "kind " << c.kind;
        EXPECT_EQ(w.player.events.get_length(), 0) << "kind " << c.kind;
    }
}

TEST(PlayerMorale, the_transaction_events_of_a_busy_league_day_change_nothing) {
    for (int32_t type : {1, 28, 7}) {
        for (int32_t kind = 22; kind <= 26; ++kind) {
            MORALE_WORLD w;
            w.game.world().add_league_event(w.game.world().current_date, type, 1, "busy");
            w.player.add_event(kind);
            EXPECT_EQ(w.player.morale_team_transactions, 0) << "type " << type << " kind " << kind;
        }
    }
    // A player out for other reasons than injury is not moved either.
    MORALE_WORLD w;
    w.player.suspension_days = 3;
    w.player.add_event(25);
    EXPECT_EQ(w.player.morale_team_transactions, 0);
}

TEST(PlayerMorale, a_demotion_costs_less_the_fewer_games_he_played) {
    MORALE_WORLD w;
    w.league.rules_schedule_games_per_team = 150; // position players: a full cost after 30 games
    auto* line = new BASIC_BATTING_STATS;
    line->year = 2015;
    line->league_id = 1;
    line->level_id = 1;
    line->split_id = 1;
    line->g = 10;
    w.player.career_batting.add(line);
    w.player.add_event(24);
    // a = 50: (50 + 400) / 30 = 15 per game.
    EXPECT_EQ(w.player.morale_team_transactions, -150);
    line->g = 31;
    w.player.morale_team_transactions = 0;
    w.player.add_event(24);
    EXPECT_EQ(w.player.morale_team_transactions, -450);
}

TEST(PlayerMorale, recent_events_are_remembered_for_sixty_days) {
    MORALE_WORLD w;
    w.player.add_event(2);
    EXPECT_TRUE(w.player.had_recent_event(2));
    EXPECT_FALSE(w.player.had_recent_event(38));
    w.game.world().current_date.add_days(59);
    EXPECT_TRUE(w.player.had_recent_event(2));
    w.game.world().current_date.add_days(1);
    EXPECT_FALSE(w.player.had_recent_event(2));
}

TEST(PlayerClubhouse, types_follow_the_character_in_their_order) {
    struct CASE {
        int32_t greed, loyalty, winner, work, intelligence, leader;
        int32_t h1, h2, h3, h4, h5, local;
        int32_t expected;
    } cases[] = {
        {100, 100, 100, 120, 100, 150, 100, 100, 100, 100, 100, 3, 1}, // Captain
        {100, 100, 100, 120, 100, 150, 100, 100, 100, 100, 100, 7, 0}, // a disgraced one is none
        {120, 20, 100, 59, 100, 20, 100, 100, 100, 100, 100, 3, 2},    // Cancer
        {150, 59, 100, 100, 100, 59, 100, 100, 100, 100, 100, 3, 3},   // Selfish
        {40, 101, 40, 150, 100, 100, 100, 100, 100, 100, 100, 5, 5},   // Fan Fav before Humble
        {40, 101, 40, 150, 100, 100, 100, 100, 100, 100, 100, 3, 4},   // Humble
        {100, 100, 100, 180, 140, 100, 100, 80, 100, 100, 100, 3, 6},  // Hustler
        {100, 100, 100, 100, 100, 100, 100, 160, 100, 100, 60, 3, 7},  // Outspoken
        {100, 100, 100, 100, 120, 100, 100, 100, 140, 140, 140, 3, 8}, // Prankster
        {100, 100, 100, 50, 100, 100, 50, 100, 100, 100, 100, 3, 9},   // Slacker
        {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 3, 0}, // nobody in particular
    };
    for (const CASE& c : cases) {
        MORALE_WORLD w;
        PLAYER& p = w.player;
        p.personality_greed = uint8_t(c.greed);
        p.personality_loyalty = uint8_t(c.loyalty);
        p.personality_play_for_winner = uint8_t(c.winner);
        p.personality_work_ethic = uint8_t(c.work);
        p.personality_intelligence = uint8_t(c.intelligence);
        p.personality_leader = uint8_t(c.leader);
        p.personality_adaptability = uint8_t(c.h1);
        p.personality_extra_3 = uint8_t(c.h2);
        p.personality_extra_5 = uint8_t(c.h3);
        p.personality_extra_6 = uint8_t(c.h4);
        p.personality_extra_7 = uint8_t(c.h5);
        p.local_pop = uint8_t(c.local);
        EXPECT_EQ(p.get_clubhouse_type(), c.expected) << "expected " << c.expected;
        w.game.world().settings.personality = 0;
        EXPECT_EQ(p.get_clubhouse_type(), 0);
    }
}

TEST(PlayerMorale, negative_parts_and_event_values_keep_their_sign_through_the_stored_record) {
    people_test::VERSION_GUARD guard;
    MORALE_WORLD w;
    w.player.morale_team_transactions = -300;
    w.player.morale_player_role = -4000;
    w.player.morale_clubhouse = -120;
    w.player.local_pop_adjustment = -2;
    w.player.add_event(35); // value -250
    const int32_t before = w.player.compute_morale();
    PLAYER copy;
    ASSERT_TRUE(people_test::read_bytes(copy, people_test::written(w.player)));
    EXPECT_EQ(copy.morale_team_transactions, -300);
    EXPECT_EQ(copy.morale_player_role, -4000);
    EXPECT_EQ(copy.morale_clubhouse, -120);
    EXPECT_EQ(copy.local_pop_adjustment, -2);
    ASSERT_EQ(copy.events.get_length(), 1);
    EXPECT_EQ(copy.events.get_as<PLAYER_EVENT>(0)->value, -250);
    EXPECT_EQ(copy.compute_morale(), before);
}
