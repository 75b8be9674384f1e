// Which reliever comes in: the closer whose situation applies, the role searches and their
// readiness floor, the spring-training draw, the choice among several candidates and the last
// fall-backs of the role chain.
#include <gtest/gtest.h>

#include <set>

#include "manager_fixture.h"
#include "pitching_stats.h"

namespace {

using zb_test::MANAGER_FIXTURE;
using SITUATION = MANAGER_FIXTURE::SITUATION;

TEST(RelieverChoice, closer_whose_situation_applies_comes_first_marked_as_closer) {
    MANAGER_FIXTURE fixture;
    fixture.add_player(1, 1, 6, 2);
    PLAYER& closer = fixture.add_player(1, 1, 8, 0);
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 9, s.visitors = 2, s.home = 4;
    fixture.set(s);
    EXPECT_EQ(game.needed_relief_role(1), 8);
    PLAYER* chosen = game.choose_reliever(1);
    EXPECT_EQ(chosen, &closer);
    EXPECT_EQ(closer.game_state().entered_as_closer, 1);

    // Not his situation: a four-run lead in the 8th gives the set-up man.
    closer.game_state().entered_as_closer = 0;
    s.inning = 8, s.home = 6;
    fixture.set(s);
    EXPECT_NE(game.choose_reliever(1), &closer);
}

TEST(RelieverChoice, readiness_floor_of_the_heaviest_relief_era) {
    MANAGER_FIXTURE fixture;
    PLAYER& setup = fixture.add_player(1, 1, 6, 0);
    PLAYER& middle = fixture.add_player(1, 1, 5, 1);
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 7, s.visitors = 2, s.home = 2;
    fixture.set(s);
    game.rules.relief_usage_level = 3;
    setup.game_state().readiness = 79;
    EXPECT_EQ(game.find_role_reliever(1, 6), 0);
    // The set-up layers pass him over and the search goes on to the middle relievers.
    EXPECT_EQ(game.select_reliever_for_role(1, 6), &middle);
    game.importance[1] = 1;
    EXPECT_EQ(game.find_role_reliever(1, 6), setup.id);
    game.importance[1] = 0;
    setup.game_state().readiness = 80;
    EXPECT_EQ(game.find_role_reliever(1, 6), setup.id);
}

TEST(RelieverChoice, spring_training_draws_among_the_fully_ready) {
    MANAGER_FIXTURE fixture;
    fixture.scheduled.game_type = GT_SPRING;
    PLAYER& a = fixture.add_player(1, 1, 5);
    PLAYER& b = fixture.add_player(1, 1, 5);
    PLAYER& tired = fixture.add_player(1, 1, 5);
    GAME& game = fixture.start_game();
    SITUATION s;
    s.inning = 5;
    fixture.set(s);
    std::set<PLAYER*> seen;
    for (PLAYER* p : fixture.harness->team(1).game.game_roster)
        if (p->position == 1) p->game_state().readiness = 90;
    a.game_state().readiness = b.game_state().readiness = 100;
    tired.game_state().readiness = 90;
    for (int32_t i = 0; i < 200; ++i)
        seen.insert(game.choose_reliever(1));
    EXPECT_EQ(seen, (std::set<PLAYER*>{&a, &b}));
}

TEST(RelieverChoice, choice_among_several_candidates) {
    // Role 6 in a blow-out with the bases not loaded: the fewest relief appearances this season.
    {
        MANAGER_FIXTURE fixture;
        PLAYER& busy = fixture.add_player(1, 1, 6, 0);
        PLAYER& rested = fixture.add_player(1, 1, 6, 0);
        GAME& game = fixture.start_game();
        SITUATION s;
        s.inning = 8, s.visitors = 1, s.home = 9;
        fixture.set(s);
        // Relief appearances of the season: three for one, one for the other.
        for (int32_t i = 0; i < 3; ++i)
            busy.start_pitching_game(fixture.scheduled, false);
        rested.start_pitching_game(fixture.scheduled, false);
        EXPECT_EQ(game.select_reliever_for_role(1, 6), &rested);
    }
    // Role 4 in an ordinary game: the longest pitch limit.
    {
        MANAGER_FIXTURE fixture;
        PLAYER& short_arm = fixture.add_player(1, 1, 4);
        PLAYER& long_arm = fixture.add_player(1, 1, 4);
        GAME& game = fixture.start_game();
        SITUATION s;
        s.inning = 3;
        fixture.set(s);
        short_arm.game_state().pitch_limit = 30;
        long_arm.game_state().pitch_limit = 70;
        EXPECT_EQ(game.select_reliever_for_role(1, 4), &long_arm);
    }
}

TEST(RelieverChoice, a_tired_pitcher_comes_before_a_position_player) {
    MANAGER_FIXTURE fixture;
    GAME& game = fixture.start_game();
    // Every pitcher but one is gone or worn out; the last is tired.
    PLAYER* last = nullptr;
    for (PLAYER* p : fixture.harness->team(1).game.game_roster) {
        if (p->position != 1 || p == fixture.starter(1)) continue;
        p->fatigue_pitches[4] = 120;
        p->fatigue_pitches[3] = 120;
        last = p;
    }
    ASSERT_NE(last, nullptr);
    ASSERT_FALSE(last->is_available(true));
    SITUATION s;
    s.inning = 6;
    fixture.set(s);
    EXPECT_EQ(game.choose_reliever(1), last);
    last->in_game_lineup = 1;
    // Nobody left who can pitch: a bench player who has not played.
    PLAYER* chosen = game.choose_reliever(1);
    EXPECT_TRUE(chosen == nullptr || chosen->position != 1);
}

} // namespace
