// The line-up operations every substitution goes through: a player entering a slot, a player
// taking another position, a pitching change with its credits and clock, the double switch, and
// the reads of the situation (the club's strategy record, the save situation).
#include <gtest/gtest.h>

#include "coach.h"
#include "engine_reports.h"
#include "manager_fixture.h"
#include "pitching_stats.h"

namespace {

using zb_test::MANAGER_FIXTURE;
using SITUATION = MANAGER_FIXTURE::SITUATION;

TEST(GameLineupChanges, situation_strategy_is_read_by_inning_class_and_score_class) {
    MANAGER_FIXTURE fixture;
    TEAM& team = fixture.harness->team(0);
    // Mark each cell with its own place so that the chosen one shows.
    for (int32_t c = 1; c <= 3; ++c)
        for (int32_t m = 0; m <= 3; ++m)
            team.strategy[c][m][0] = 10 * c + m;
    GAME& game = fixture.start_game();
    const struct {
        int32_t inning, visitors, home, cell;
    } rows[] = {{7, 1, 4, 21}, {6, 2, 2, 13}, {9, 5, 4, 32}, {12, 0, 9, 30}, {8, 3, 0, 21}};
    for (const auto& row : rows) {
        SITUATION s;
        s.inning = row.inning, s.visitors = row.visitors, s.home = row.home;
        fixture.set(s);
        EXPECT_EQ(game.get_situation_strategy(0).stealing, row.cell) << row.inning;
    }
}

TEST(GameLineupChanges, club_without_strategy_plays_by_its_managers_tendencies) {
    MANAGER_FIXTURE fixture;
    auto* manager = new COACH;
    manager->id = 77;
    manager->hit_run = 3;
    manager->shift_of = -2;
    fixture.database.add_coach(manager);
    fixture.harness->team(0).manager = manager->id;
    GAME& game = fixture.start_game();
    const TEAM_STRATEGY strategy = game.get_situation_strategy(0);
    EXPECT_EQ(strategy.hit_run, 3);
    EXPECT_EQ(strategy.shift_of, -2);
    EXPECT_EQ(game.get_situation_strategy(1).hit_run, 0);
}

TEST(GameLineupChanges, save_situation_by_lead_and_runners) {
    MANAGER_FIXTURE fixture;
    GAME& game = fixture.start_game();
    const struct {
        int32_t lead, runners, n;
        bool save;
    } rows[] = {{3, 0, 3, true},  {4, 0, 3, false}, {4, 2, 3, true},  {5, 2, 3, false},
                {0, 3, 3, false}, {1, 0, 1, true},  {2, 0, 1, false}, {2, 1, 1, false}};
    for (const auto& row : rows) {
        SITUATION s;
        s.inning = 9, s.half = 0, s.home = row.lead;
        s.first = row.runners >= 1, s.second = row.runners >= 2, s.third = row.runners >= 3;
        fixture.set(s);
        EXPECT_EQ(game.is_save_situation(1, row.n), row.save) << row.lead << " " << row.runners;
    }
}

TEST(GameLineupChanges, pinch_hitter_for_the_dh_becomes_the_dh) {
    MANAGER_FIXTURE fixture;
    PLAYER& bench = fixture.add_player(0, 7);
    GAME& game = fixture.start_game();
    int32_t dh_slot = -1;
    for (int32_t s = 0; s < 9; ++s)
        if (fixture.harness->team(0).game.game_lineup[s].position == 10) dh_slot = s;
    ASSERT_GE(dh_slot, 0);
    game.insert_player_lineup(0, dh_slot, bench, 11);
    EXPECT_EQ(fixture.harness->team(0).game.game_lineup[dh_slot].position, 10);
    EXPECT_EQ(fixture.harness->team(0).game.game_fielders[10], &bench);
    EXPECT_EQ(bench.game_state().substitution_number, 1);
    EXPECT_EQ(game.substitution_count[0], 1);
}

TEST(GameLineupChanges, newcomer_takes_the_base_of_the_player_he_replaces_or_of_a_removed_runner) {
    MANAGER_FIXTURE fixture;
    PLAYER& runner_in = fixture.add_player(0, 8);
    PLAYER& second_in = fixture.add_player(0, 8);
    GAME& game = fixture.start_game();
    SITUATION s;
    s.first = true;
    fixture.set(s);
    PLAYER* old = game.runner_on_first;
    PLAYER* charged = fixture.starter(1);
    old->game_state().responsible_pitcher = charged;
    old->game_state().unearned_bases = 2;
    game.insert_player_lineup(0, 5, runner_in, 12);
    EXPECT_EQ(game.runner_on_first, &runner_in);
    EXPECT_EQ(runner_in.game_state().responsible_pitcher, charged);
    EXPECT_EQ(runner_in.game_state().unearned_bases, 2);
    EXPECT_EQ(runner_in.game_state().replaced_player_id, old->id);

    // A runner removed on the play: his slot is emptied, and whoever fills it takes his base.
    runner_in.game_state().removed = 1;
    fixture.harness->team(0).game.game_lineup[5].player_id = 0;
    game.insert_player_lineup(0, 5, second_in, 12);
    EXPECT_EQ(game.runner_on_first, &second_in);
    EXPECT_EQ(second_in.game_state().responsible_pitcher, charged);
}

TEST(GameLineupChanges, inserting_at_a_held_position_clears_the_other_slot_without_removing_him) {
    MANAGER_FIXTURE fixture;
    PLAYER& bench = fixture.add_player(0, 6);
    GAME& game = fixture.start_game();
    TEAM_GAME_STATE& lineup = fixture.harness->team(0).game;
    int32_t shortstop_slot = -1;
    for (int32_t s = 0; s < 9; ++s)
        if (lineup.game_lineup[s].position == 6) shortstop_slot = s;
    ASSERT_GE(shortstop_slot, 0);
    const int32_t target = (shortstop_slot + 1) % 9;
    const int32_t kept_id = lineup.game_lineup[shortstop_slot].player_id;
    game.insert_player_lineup(0, target, bench, 6);
    EXPECT_EQ(lineup.game_lineup[shortstop_slot].position, 0);
    EXPECT_EQ(lineup.game_lineup[shortstop_slot].player_id, kept_id);
    EXPECT_EQ(lineup.game_lineup[target].position, 6);
    EXPECT_TRUE(game.lineup_needs_defense_order(0, false));
}

TEST(GameLineupChanges, dh_moving_into_the_field_puts_the_pitcher_in_the_displaced_fielders_slot) {
    MANAGER_FIXTURE fixture;
    GAME& game = fixture.start_game();
    TEAM_GAME_STATE& lineup = fixture.harness->team(0).game;
    int32_t dh_slot = -1, left_slot = -1;
    for (int32_t s = 0; s < 9; ++s) {
        if (lineup.game_lineup[s].position == 10) dh_slot = s;
        if (lineup.game_lineup[s].position == 7) left_slot = s;
    }
    ASSERT_GE(dh_slot, 0);
    ASSERT_GE(left_slot, 0);
    game.change_lineup_defense(0, dh_slot, 7, false);
    EXPECT_EQ(game.dh_rule[0], 0);
    EXPECT_EQ(lineup.game_fielders[10], nullptr);
    EXPECT_EQ(lineup.game_lineup[left_slot].position, 1);
    EXPECT_EQ(lineup.game_lineup[left_slot].player_id, fixture.starter(0)->id);
    EXPECT_EQ(game.pitcher_slot[0], left_slot);
    EXPECT_EQ(lineup.game_lineup[dh_slot].position, 7);
}

TEST(GameLineupChanges, invalid_slot_or_empty_slot_changes_nothing_and_is_reported) {
    MANAGER_FIXTURE fixture;
    PLAYER& bench = fixture.add_player(0, 6);
    GAME& game = fixture.start_game();
    const int64_t before = engine_fault_count();
    game.insert_player_lineup(0, 9, bench, 6);
    game.change_lineup_defense(0, 12, 6, false);
    fixture.harness->team(0).game.game_lineup[3].player_id = 0;
    game.change_lineup_defense(0, 3, 6, false);
    EXPECT_EQ(engine_fault_count(), before + 3);
    EXPECT_EQ(bench.in_game_lineup, 0);
}

TEST(GameLineupChanges, pitching_change_time_save_chance_and_inherited_runners) {
    const struct {
        const char* name;
        int32_t inning, outs, home_lead;
        bool first, second;
        bool save, tying_run_near, takes_time;
    } rows[] = {
        {"three-run lead, bases empty, ninth", 9, 0, 3, false, false, true, false, false},
        {"four-run lead, two on", 9, 1, 4, true, true, true, true, true},
        {"fourth inning of a season game", 4, 1, 2, false, false, false, false, true},
        {"tied game", 8, 2, 0, true, false, false, false, true},
    };
    for (const auto& row : rows) {
        MANAGER_FIXTURE fixture;
        PLAYER& reliever = fixture.add_player(1, 1, 5);
        GAME& game = fixture.start_game();
        SITUATION s;
        s.inning = row.inning, s.outs = row.outs, s.home = row.home_lead, s.first = row.first,
        s.second = row.second;
        fixture.set(s);
        const int32_t clock = game.game_seconds;
        game.change_pitcher(1, &reliever, true);
        EXPECT_EQ(game.pitcher, &reliever) << row.name;
        PLAYER_GAME_STATE& state = reliever.game_state();
        EXPECT_EQ(state.save_situation, row.save) << row.name;
        EXPECT_EQ(state.tying_run_near, row.tying_run_near) << row.name;
        EXPECT_EQ(state.inherited_runners, int32_t(row.first) + int32_t(row.second)) << row.name;
        ASSERT_NE(state.season_pitching, nullptr);
        EXPECT_EQ(state.season_pitching->svo, row.save ? 1 : 0) << row.name;
        EXPECT_EQ(state.season_pitching->ra, 1) << row.name;
        const int32_t spent = game.game_seconds - clock;
        if (row.takes_time) {
            EXPECT_GE(spent, 141) << row.name;
            EXPECT_LE(spent, 160) << row.name;
        } else {
            EXPECT_EQ(spent, 0) << row.name;
        }
    }
}

TEST(GameLineupChanges, runners_inherited_after_the_errors_third_out_score_unearned) {
    MANAGER_FIXTURE fixture;
    PLAYER& reliever = fixture.add_player(1, 1, 5);
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 5, s.outs = 1, s.first = true, s.third = true;
    fixture.set(s);
    game.outs_given_by_errors = 2;
    game.change_pitcher(1, &reliever, true);
    EXPECT_EQ(game.outs_given_by_errors, 0);
    EXPECT_GT(game.runner_on_first->game_state().unearned_bases, 0);
    EXPECT_GT(game.runner_on_third->game_state().unearned_bases, 0);
}

// Without the designated hitter: a double switch only from the 6th inning in a game within
// three runs, and the new pitcher never bats third to fifth.
TEST(GameLineupChanges, double_switch_rules) {
    const struct {
        const char* name;
        int32_t inning, visitors_lead;
        bool made;
    } rows[] = {
        {"fifth inning", 5, 0, false}, {"four-run difference", 7, 4, false}, {"seventh, close", 7, 1, true}};
    for (const auto& row : rows) {
        MANAGER_FIXTURE fixture;
        fixture.options.uses_dh = 0;
        PLAYER& reliever = fixture.add_player(1, 1, 5);
        fixture.add_player(1, 3);
        fixture.add_player(1, 4);
        fixture.add_player(1, 5);
        fixture.add_player(1, 6);
        fixture.add_player(1, 7);
        GAME& game = fixture.start_game();
        ASSERT_EQ(game.dh_rule[1], 0);
        SITUATION s;
        s.inning = row.inning, s.visitors = row.visitors_lead;
        fixture.set(s);
        // The pitcher's slot is due second: the pitcher's turn is near.
        game.batting_slot[1] = int16_t((game.pitcher_slot[1] + 8) % 9);
        const int32_t old_slot = game.pitcher_slot[1];
        EXPECT_EQ(game.try_double_switch(1, reliever), row.made) << row.name;
        if (row.made) {
            EXPECT_NE(game.pitcher_slot[1], old_slot) << row.name;
            const int32_t new_slot = game.pitcher_slot[1];
            EXPECT_FALSE(new_slot >= 2 && new_slot <= 4) << row.name;
            EXPECT_EQ(fixture.harness->team(1).game.game_lineup[new_slot].player_id, reliever.id) << row.name;
        }
    }
}

} // namespace
