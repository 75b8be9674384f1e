// When the side in the field takes its pitcher out: the tests before a plate appearance, the
// hook's run thresholds, the depth of the bullpen, the closer's time and the matchups.
#include <gtest/gtest.h>

#include "manager_fixture.h"
#include "pitching_stats.h"

namespace {

using zb_test::MANAGER_FIXTURE;
using SITUATION = MANAGER_FIXTURE::SITUATION;

// The pitcher's game so far.
void pitched(PLAYER& p, int32_t pitches, int32_t limit, int32_t batters, int32_t hits, int32_t runs,
             int32_t innings) {
    PLAYER_GAME_STATE& state = p.game_state();
    state.pitches_thrown = int16_t(pitches);
    state.pitch_limit = int16_t(limit);
    state.game_pitching_line->bf = uint16_t(batters);
    state.game_pitching_line->ha = uint16_t(hits);
    state.game_pitching_line->r = uint16_t(runs);
    state.game_pitching_line->er = uint16_t(runs);
    state.game_pitching_line->ip = uint16_t(innings);
}

struct STARTER_CASE {
    const char* name;
    int32_t inning, balls, home_lead, pitches, limit, batters, hits, runs, innings;
    bool runners, injured, slot_taken;
    int32_t game_type, season_year;
    bool change;
};

TEST(PitchingChanges, starter_leaves_or_stays_before_the_plate_appearance) {
    const STARTER_CASE cases[] = {
        {"mid count with 200 pitches", 6, 1, 0, 200, 100, 25, 9, 6, 5, false, false, false, GT_REGULAR, 2015,
         false},
        {"mid count but hurt", 6, 1, 0, 40, 100, 10, 1, 0, 3, false, true, false, GT_REGULAR, 2015, true},
        {"mid count, his slot taken by a pinch hitter", 6, 1, 0, 40, 100, 10, 1, 0, 3, false, false, true,
         GT_REGULAR, 2015, true},
        {"50 pitches before facing a batter", 1, 0, 0, 50, 20, 0, 0, 0, 0, false, false, false, GT_REGULAR,
         2015, false},
        {"61 pitches on a limit of 30", 3, 0, 0, 61, 30, 12, 2, 1, 2, false, false, false, GT_REGULAR, 2015,
         true},
        {"no-hitter 19 past his limit, runners on, tied ninth", 9, 0, 0, 119, 100, 30, 0, 0, 8, true, false,
         false, GT_REGULAR, 2015, false},
        {"no-hitter 20 past his limit, runners on, tied ninth", 9, 0, 0, 120, 100, 30, 0, 0, 8, true, false,
         false, GT_REGULAR, 2015, true},
        {"no-hitter 30 past his limit while leading", 9, 0, 2, 130, 100, 30, 0, 0, 8, true, false, false,
         GT_REGULAR, 2015, false},
        {"All-Star starter after two innings", 3, 0, 0, 25, 100, 6, 0, 0, 2, false, false, false, GT_ALLSTAR,
         2010, true},
        {"All-Star starter after one inning before 2014", 2, 0, 0, 12, 100, 3, 0, 0, 1, false, false, false,
         GT_ALLSTAR, 2010, false},
        {"All-Star starter after one inning from 2014", 2, 0, 0, 12, 100, 3, 0, 0, 1, false, false, false,
         GT_ALLSTAR, 2014, true},
        {"fresh starter cruising", 4, 0, 1, 45, 100, 14, 2, 1, 3, false, false, false, GT_REGULAR, 2015,
         false},
    };
    for (const STARTER_CASE& c : cases) {
        MANAGER_FIXTURE fixture;
        fixture.scheduled.game_type = int16_t(c.game_type);
        fixture.add_player(1, 1, 5);
        GAME& game = fixture.start_game();
        game.rules.season_year = c.season_year;
        SITUATION s;
        s.inning = c.inning, s.balls = c.balls, s.home = c.home_lead + 1, s.visitors = 1;
        s.first = c.runners;
        fixture.set(s);
        PLAYER& starter = *fixture.starter(1);
        pitched(starter, c.pitches, c.limit, c.batters, c.hits, c.runs, c.innings);
        starter.injury_is_injured = c.injured;
        game.pitcher_slot_taken[1] = c.slot_taken;
        EXPECT_EQ(game.should_change_pitcher(1), c.change) << c.name;
    }
}

TEST(PitchingChanges, closer_who_came_in_as_closer_stays_until_ten_past_his_limit) {
    MANAGER_FIXTURE fixture;
    PLAYER& closer = fixture.add_player(1, 1, 8, 2);
    fixture.add_player(1, 1, 5);
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 9, s.home = 3, s.visitors = 2, s.first = true;
    fixture.set(s);
    game.change_pitcher(1, &closer, true);
    ASSERT_EQ(closer.game_state().entered_as_closer, 1);
    for (const auto& [pitches, change] : {std::pair{29, false}, std::pair{30, true}}) {
        pitched(closer, pitches, 20, 6, 1, 0, 0);
        EXPECT_EQ(game.should_change_pitcher(1), change) << pitches;
    }
}

TEST(PitchingChanges, starters_hook_never_falls_below_five_runs_or_four_earned) {
    MANAGER_FIXTURE fixture;
    for (int32_t i = 0; i < 4; ++i)
        fixture.add_player(1, 1, 5);
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 8, s.half = 1, s.visitors = 9, s.home = 4;
    fixture.set(s);
    PLAYER& starter = *fixture.starter(1);
    PLAYER_STRATEGY& own = *starter.get_strategy(fixture.harness->team(1).team_id);
    own.override_team = 1;
    own.hook_start = uint8_t(int8_t(-5));
    const struct {
        int32_t runs, earned;
        bool done;
    } rows[] = {{4, 3, false}, {4, 4, true}, {5, 0, true}};
    for (const auto& row : rows) {
        pitched(starter, 50, 100, 20, 5, row.runs, 7);
        starter.game_state().game_pitching_line->er = uint16_t(row.earned);
        EXPECT_EQ(game.pitcher_is_done(1, starter, true), row.done) << row.runs << " " << row.earned;
    }
}

TEST(PitchingChanges, bullpen_depth_class_by_relievers_left) {
    MANAGER_FIXTURE fixture;
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 5;
    fixture.set(s);
    EXPECT_EQ(game.bullpen_depth_class(1), 3);
    s.inning = 7;
    fixture.set(s);
    EXPECT_EQ(game.bullpen_depth_class(1), 2);
}

TEST(PitchingChanges, closer_time_by_the_eras_closer_rule) {
    const struct {
        const char* name;
        int32_t era, inning, visitors, home;
        bool closer_time;
    } rows[] = {
        {"modern, home side tied in the ninth", 2, 9, 3, 3, true},
        {"modern, home side three up in the ninth", 2, 9, 1, 4, true},
        {"modern, home side four up in the ninth", 2, 9, 0, 4, false},
        {"earliest era, save situation in the ninth", -2, 9, 3, 4, false},
        {"earliest era, tied in the ninth", -2, 9, 3, 3, false},
    };
    for (const auto& row : rows) {
        MANAGER_FIXTURE fixture;
        PLAYER& closer = fixture.add_player(1, 1, 8, 2);
        closer.fatigue_pitches[4] = 20; // pitched yesterday: neither rested nor fresh
        GAME& game = fixture.start_game();
        game.rules.era_closer_rule = row.era;
        SITUATION s;
        s.inning = row.inning, s.visitors = row.visitors, s.home = row.home, s.first = true;
        fixture.set(s);
        EXPECT_EQ(game.closer_time(1, false), row.closer_time) << row.name;
    }
}

TEST(PitchingChanges, switch_hitter_never_brings_in_a_specialist) {
    MANAGER_FIXTURE fixture;
    PLAYER& lefty = fixture.add_player(1, 1, 3, 0);
    lefty.throws = 2;
    lefty.values.pitching_value_vsl = 200;
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 8, s.visitors = 2, s.home = 2;
    fixture.set(s);
    game.batter->bats = 2;
    EXPECT_TRUE(game.matchup_change(1));
    EXPECT_EQ(game.pending_substitute, &lefty);
    game.pending_substitute = nullptr;
    lefty.game_state().matchup_specialist = 0;
    game.batter->bats = 3;
    EXPECT_FALSE(game.matchup_change(1));
    EXPECT_EQ(game.pending_substitute, nullptr);
}

TEST(PitchingChanges, batter_hands_of_the_coming_batters) {
    MANAGER_FIXTURE fixture;
    GAME& game = fixture.start_game();
    for (int32_t slot = 0; slot < 9; ++slot)
        fixture.lineup_player(0, slot)->bats = 1;
    game.batting_slot[0] = 8;
    fixture.lineup_player(0, 8)->bats = 2;
    fixture.lineup_player(0, 0)->bats = 3;
    fixture.lineup_player(0, 0)->values.offensive_value_vsl = 50;
    fixture.lineup_player(0, 0)->values.offensive_value_vsr = 90;
    EXPECT_EQ(game.batter_hand(0), 2);
    EXPECT_EQ(game.batter_effective_hand(0), 2);
    // Left, a switch hitter better against right-handers (counted left), right: left-handed.
    EXPECT_EQ(game.next_batters_hand(0), 2);
    fixture.lineup_player(0, 0)->values.offensive_value_vsr = 40;
    EXPECT_EQ(game.next_batters_hand(0), 1);
}

} // namespace
