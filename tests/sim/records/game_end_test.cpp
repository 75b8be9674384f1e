// The end of a game settles exactly one winning and one losing pitcher and at most one save:
// the side with more runs wins (equal runs count for the home side), a starter needs five whole
// innings for the win, a finisher saves a win with three innings, or one with a pending save
// opportunity, and the clubs' totals count the game once.
#include <gtest/gtest.h>

#include "engine_reports.h"
#include "game_books_fixture.h"
#include "league.h"

namespace {

using zb_test::BOOKS_FIXTURE;

enum WHO { NOBODY, STARTER, RELIEVER };

TEST(GameEnd, pitchers_of_record_follow_the_five_inning_and_save_rules) {
    struct CASE {
        const char* name;
        int16_t game_type;
        int32_t visitors, home;
        // The home side's pitching: the starter's innings and outs, then a reliever's when he
        // came in, with his save opportunity and whether the tying run was near.
        int32_t starter_ip, starter_outs;
        bool reliever;
        int32_t reliever_ip, reliever_outs;
        bool opportunity, tying_run_near;
        WHO winner, save;
    } cases[] = {
        {"equal runs win at home", GT_REGULAR, 3, 3, 9, 0, false, 0, 0, false, false, STARTER, NOBODY},
        {"4.2 innings lose the win", GT_REGULAR, 2, 5, 4, 2, true, 4, 1, false, false, RELIEVER, NOBODY},
        {"spring starter keeps it", GT_SPRING, 2, 5, 4, 2, true, 4, 1, false, false, STARTER, RELIEVER},
        {"five innings keep it", GT_REGULAR, 2, 5, 5, 0, true, 4, 0, false, false, STARTER, RELIEVER},
        {"three innings save", GT_REGULAR, 2, 12, 6, 0, true, 3, 0, false, false, STARTER, RELIEVER},
        {"two innings no save", GT_REGULAR, 2, 5, 7, 0, true, 2, 0, false, false, STARTER, NOBODY},
        {"opportunity and an inning", GT_REGULAR, 2, 5, 8, 0, true, 1, 0, true, false, STARTER, RELIEVER},
        {"opportunity, one out", GT_REGULAR, 2, 5, 8, 2, true, 0, 1, true, false, STARTER, NOBODY},
        {"tying run near, one out", GT_REGULAR, 2, 5, 8, 2, true, 0, 1, true, true, STARTER, RELIEVER},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        BOOKS_FIXTURE f;
        f.scheduled.game_type = c.game_type;
        f.final_score(c.visitors, c.home);
        PLAYER& starter = f.starter(1);
        f.pitched(starter, c.starter_ip, c.starter_outs);
        f.pitched(f.starter(0), 8);
        PLAYER* reliever = nullptr;
        if (c.reliever) {
            reliever = &f.relief(1);
            f.pitched(*reliever, c.reliever_ip, c.reliever_outs);
            reliever->game_state().save_situation = c.opportunity;
            reliever->game_state().tying_run_near = c.tying_run_near;
        }
        // The home side took the lead for good with its starter on the mound.
        f.game.potential_winner = &starter;
        f.game.potential_loser = &f.starter(0);
        f.end_game();
        PLAYER* winner = c.winner == STARTER ? &starter : reliever;
        PLAYER* saver = c.save == RELIEVER ? reliever : nullptr;
        EXPECT_EQ(f.scheduled.winning_pitcher, winner->id);
        EXPECT_EQ(f.scheduled.losing_pitcher, f.starter(0).id);
        EXPECT_EQ(f.scheduled.save_pitcher, saver ? saver->id : 0);
        EXPECT_EQ(f.game.save_pitcher, saver);
        EXPECT_EQ(f.pitching(*winner).w, 1);
        EXPECT_EQ(f.pitching(f.starter(0)).l, 1);
        int32_t wins = 0, saves = 0;
        for (PLAYER* p : {&starter, reliever})
            if (p) wins += f.pitching(*p).w, saves += f.pitching(*p).s;
        EXPECT_EQ(wins, 1);
        EXPECT_EQ(saves, saver ? 1 : 0);
        if (reliever) {
            // The finisher finishes the game whether or not he wins or saves it.
            EXPECT_EQ(f.pitching(*reliever).gf, 1);
            if (saver && !c.opportunity) {
                EXPECT_EQ(f.pitching(*reliever).svo, 1);
            }
        } else {
            EXPECT_EQ(f.pitching(starter).cg, 1);
        }
        // The losing side's complete game counts too.
        EXPECT_EQ(f.pitching(f.starter(0)).cg, 1);
    }
}

TEST(GameEnd, a_side_without_a_pitcher_reports_the_fault_and_books_no_decision) {
    BOOKS_FIXTURE f;
    f.final_score(1, 2);
    f.game.appeared[0].clear();
    f.game.potential_winner = f.game.potential_loser = nullptr;
    const int64_t before = engine_fault_count();
    f.game.check_game_achievements();
    EXPECT_EQ(engine_fault_count(), before + 1);
    EXPECT_EQ(f.scheduled.winning_pitcher, 0);
    EXPECT_EQ(f.pitching(f.starter(1)).w, 0);
    EXPECT_EQ(f.harness->team(1).stats.batting.g, 0);
}

TEST(GameEnd, holds_need_an_out_or_a_pitch_from_a_reliever_who_handed_on_the_lead) {
    for (const bool worked : {false, true}) {
        BOOKS_FIXTURE f;
        f.final_score(1, 4);
        f.pitched(f.starter(1), 7);
        // A position player took the mound before the bullpen's man closed.
        PLAYER& setup = f.relief(1, 1);
        PLAYER& closer = f.relief(1);
        f.pitched(closer, 2);
        setup.game_state().hold_situation = 1;
        setup.game_state().pitches_thrown = worked ? 4 : 0;
        f.pitched(f.starter(0), 8);
        f.game.potential_winner = &f.starter(1);
        f.end_game();
        EXPECT_EQ(f.pitching(setup).hld, worked ? 1 : 0);
        EXPECT_EQ(f.pitching(setup).pi, worked ? 4 : 0);
        EXPECT_EQ(f.pitching(closer).hld, 0);
    }
}

TEST(GameEnd, condition_penalties_fall_by_batters_faced_and_stop_at_zero) {
    BOOKS_FIXTURE f;
    f.final_score(0, 1);
    PLAYER& starter = f.starter(1);
    PLAYER& reliever = f.relief(1);
    f.pitching(starter).bf = 26;
    f.pitching(reliever).bf = 4;
    starter.game_state().condition_penalty = 10;
    reliever.game_state().condition_penalty = 3;
    f.game.potential_winner = &starter;
    f.end_game();
    EXPECT_EQ(starter.game_state().condition_penalty, 2);
    EXPECT_EQ(reliever.game_state().condition_penalty, 0);
}

TEST(GameEnd, a_perfect_game_needs_three_batters_for_every_inning_of_the_game) {
    for (const int32_t batters : {27, 30}) {
        BOOKS_FIXTURE f;
        f.scheduled.innings = 10;
        f.final_score(0, 1);
        f.pitched(f.starter(1), 10);
        f.pitching(f.starter(1)).bf = uint16_t(batters);
        f.pitched(f.starter(0), 9, 2);
        f.end_game();
        const PLAYER& pitcher = f.starter(1);
        ASSERT_EQ(pitcher.game_achievements.get_length(), 1);
        const auto* feat = pitcher.game_achievements.get_as<PLAYER_GAME_ACHIEVEMENT>(0);
        EXPECT_EQ(feat->kind, batters == 30 ? 6 : 5) << batters;
        EXPECT_EQ(f.pitching(f.starter(1)).sho, 1);
    }
}

TEST(GameEnd, club_totals_count_the_game_once_and_only_in_their_own_kind_of_game) {
    struct CASE {
        int16_t game_type;
        int32_t season_games, exhibition_games;
    } cases[] = {{GT_REGULAR, 1, 0}, {GT_EXHIBITION, 0, 1}, {GT_SPRING, 0, 0}, {GT_ALLSTAR, 0, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.game_type);
        BOOKS_FIXTURE f;
        f.scheduled.game_type = c.game_type;
        f.final_score(0, 3);
        f.pitched(f.starter(0), 8);
        f.pitched(f.starter(1), 9);
        f.batting(*f.lineup_player(1, 0)).h = 2;
        f.game.double_plays[1] = 2;
        f.end_game();
        for (int32_t side = 0; side < 2; ++side) {
            const TEAM& team = f.harness->team(side);
            EXPECT_EQ(team.stats.batting.g, c.season_games);
            EXPECT_EQ(team.stats.pitching.g, c.season_games);
            // A shutout counts only for the club whose opponents scored none.
            EXPECT_EQ(team.stats.pitching.sho, side == 1 ? c.season_games : 0);
            EXPECT_EQ(team.stats.fielding.dp, side == 1 ? 2 * c.season_games : 0);
            EXPECT_EQ(team.exhibition_stats.batting.h, side == 1 ? 2 * c.exhibition_games : 0);
        }
        EXPECT_EQ(f.harness->team(1).stats.batting.h, 2 * c.season_games);
        EXPECT_EQ(f.harness->team(1).last_game_stats.batting.h, 2 * c.season_games);
        EXPECT_EQ(f.harness->league().regular_games_finished, c.season_games);
    }
}

} // namespace
