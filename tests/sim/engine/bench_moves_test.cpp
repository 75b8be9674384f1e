// The bench moves of the computer manager: pinch hitters, pinch runners and late defensive
// replacements, and the substitute search they share.
#include <gtest/gtest.h>

#include "manager_fixture.h"
#include "pitching_stats.h"

namespace {

using zb_test::MANAGER_FIXTURE;
using SITUATION = MANAGER_FIXTURE::SITUATION;

// A bench bat much better than the line-up's against every pitcher.
PLAYER& add_bat(MANAGER_FIXTURE& fixture, int32_t side, int32_t value) {
    PLAYER& bat = fixture.add_player(side, 7);
    bat.values.offensive_value_vsl = bat.values.offensive_value_vsr = int16_t(value);
    return bat;
}

void set_lineup_values(MANAGER_FIXTURE& fixture, int32_t side, int32_t value) {
    for (int32_t slot = 0; slot < 9; ++slot) {
        PLAYER* p = fixture.lineup_player(side, slot);
        p->values.offensive_value_vsl = p->values.offensive_value_vsr = int16_t(value);
    }
}

TEST(BenchMoves, pinch_hit_decision_for_a_position_player) {
    const struct {
        const char* name;
        int32_t inning, balls, visitors, home, pinchhit_pos, batting_position;
        bool injured, pinch;
    } rows[] = {
        {"tied ninth, much better bat on the bench", 9, 0, 3, 3, 0, 0, false, true},
        {"in the middle of the count", 9, 1, 3, 3, 0, 0, false, false},
        {"hurt in the middle of the count", 9, 1, 3, 3, 0, 0, true, true},
        {"the batter is a pinch hitter already", 9, 0, 3, 3, 0, 11, false, false},
        {"the batter is the DH", 9, 0, 3, 3, 0, 10, false, false},
        {"the club never pinch-hits", 9, 0, 3, 3, -5, 0, false, false},
        {"third inning", 3, 0, 3, 3, 0, 0, false, false},
    };
    for (const auto& row : rows) {
        MANAGER_FIXTURE fixture;
        add_bat(fixture, 0, 300);
        GAME& game = fixture.start_game();
        set_lineup_values(fixture, 0, 100);
        for (auto& by_inning : fixture.harness->team(0).strategy)
            for (auto& cell : by_inning)
                cell[3] = row.pinchhit_pos;
        SITUATION s;
        s.inning = row.inning, s.balls = row.balls, s.visitors = row.visitors, s.home = row.home;
        fixture.set(s);
        game.batting_slot[0] = 5;
        game.batter = fixture.lineup_player(0, 5);
        if (row.batting_position) game.batter->game_position = uint8_t(row.batting_position);
        game.batter->injury_is_injured = row.injured;
        EXPECT_EQ(game.should_pinch_hit(0), row.pinch) << row.name;
        game.pending_substitute = nullptr;
    }
}

TEST(BenchMoves, best_bench_bat_is_saved_in_a_lopsided_sixth_and_used_in_a_tied_eighth) {
    MANAGER_FIXTURE fixture;
    PLAYER& best = add_bat(fixture, 0, 300);
    PLAYER& second = add_bat(fixture, 0, 250);
    GAME& game = fixture.start_game();
    set_lineup_values(fixture, 0, 100);
    SITUATION s;
    s.inning = 6, s.visitors = 0, s.home = 5;
    fixture.set(s);
    EXPECT_EQ(game.choose_pinch_hitter(0), &second);
    s.inning = 8, s.visitors = 2, s.home = 2;
    fixture.set(s);
    EXPECT_EQ(game.choose_pinch_hitter(0), &best);
}

TEST(BenchMoves, pinch_runner_only_for_a_runner_on_first_or_second_who_has_not_stolen) {
    const struct {
        const char* name;
        bool first, second, third, stole;
        int32_t runner_base; // 0 none, 1 first, 2 second
    } rows[] = {
        {"lone runner on first", true, false, false, false, 1},
        {"first and second", true, true, false, false, 2},
        {"bases loaded", true, true, true, false, 0},
        {"second and third", false, true, true, false, 0},
        {"lone runner on third", false, false, true, false, 0},
        {"runner who has stolen", true, false, false, true, 0},
    };
    for (const auto& row : rows) {
        MANAGER_FIXTURE fixture;
        // A day on which the club's pinch-runner gate is open: (day + club) mod 26 below 6.
        fixture.database.world->current_date = CALENDAR_DATE(14, 4, 2015);
        PLAYER& fast = fixture.add_player(0, 8);
        fast.values.stealing_value = fast.values.running_value = 400;
        GAME& game = fixture.start_game();
        for (int32_t slot = 0; slot < 9; ++slot) {
            PLAYER* p = fixture.lineup_player(0, slot);
            p->values.stealing_value = p->values.running_value = 40;
        }
        SITUATION s;
        s.inning = 9, s.visitors = 2, s.home = 2;
        s.first = row.first, s.second = row.second, s.third = row.third;
        fixture.set(s);
        game.batting_slot[0] = 8;
        if (row.stole) game.runner_on_first->game_state().game_batting_line->sb = 1;
        PLAYER* on_first = game.runner_on_first;
        PLAYER* on_second = game.runner_on_second;
        EXPECT_EQ(game.try_pinch_runner(0), row.runner_base != 0) << row.name;
        if (row.runner_base == 1) {
            EXPECT_EQ(game.runner_on_first, &fast) << row.name;
        } else if (row.runner_base == 2) {
            EXPECT_EQ(game.runner_on_second, &fast) << row.name;
        } else {
            EXPECT_EQ(game.runner_on_first, on_first) << row.name;
            EXPECT_EQ(game.runner_on_second, on_second) << row.name;
        }
    }
}

TEST(BenchMoves, late_defensive_replacements_skip_slots_due_up_soon_before_the_defense_inning) {
    MANAGER_FIXTURE fixture;
    PLAYER& glove = fixture.add_player(1, 6);
    GAME& game = fixture.start_game();
    TEAM& team = fixture.harness->team(1);
    int32_t shortstop_slot = -1;
    for (int32_t s = 0; s < 9; ++s)
        if (team.game.game_lineup[s].position == 6) shortstop_slot = s;
    ASSERT_GE(shortstop_slot, 0);
    PLAYER* shortstop = fixture.lineup_player(1, shortstop_slot);
    shortstop->game_state().position_ratings[6] = 50;
    shortstop->game_state().game_batting_line->pa = 3;
    glove.game_state().position_ratings[6] = 150;
    team.depth_charts[game.lineup_context(1)][6].subs[2].player_id = glove.id;
    SITUATION s;
    s.inning = 8, s.visitors = 2, s.home = 4;
    fixture.set(s);
    // The shortstop bats third from now: too soon before the 9th.
    game.batting_slot[1] = int16_t((shortstop_slot + 7) % 9);
    game.late_defensive_replacements(1);
    EXPECT_EQ(team.game.game_lineup[shortstop_slot].player_id, shortstop->id);
    game.batting_slot[1] = int16_t((shortstop_slot + 3) % 9);
    game.late_defensive_replacements(1);
    EXPECT_EQ(team.game.game_lineup[shortstop_slot].player_id, glove.id);
    EXPECT_EQ(team.game.game_lineup[shortstop_slot].position, 6);
}

TEST(BenchMoves, substitute_search_prefers_the_chart_then_the_best_glove_then_widens) {
    MANAGER_FIXTURE fixture;
    PLAYER& chart_backup = fixture.add_player(0, 4);
    PLAYER& better_glove = fixture.add_player(0, 4);
    GAME& game = fixture.start_game();
    TEAM& team = fixture.harness->team(0);
    chart_backup.game_state().position_ratings[4] = 60;
    better_glove.game_state().position_ratings[4] = 120;
    team.depth_charts[game.lineup_context(0)][4].subs[0].player_id = chart_backup.id;
    EXPECT_EQ(game.find_substitute(0, 4, false), &chart_backup);
    team.depth_charts[game.lineup_context(0)][4].subs[0].player_id = 0;
    EXPECT_EQ(game.find_substitute(0, 4, false), &better_glove);
    // Nobody rated there: only the relaxed search finds someone.
    chart_backup.game_state().position_ratings[2] = better_glove.game_state().position_ratings[2] = 0;
    chart_backup.game_state().position_ratings_alt[2] = better_glove.game_state().position_ratings_alt[2] = 0;
    EXPECT_EQ(game.find_substitute(0, 2, false), nullptr);
    EXPECT_NE(game.find_substitute(0, 2, true), nullptr);
}

} // namespace
