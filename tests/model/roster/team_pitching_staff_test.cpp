// The computer's pitching staff over a club's active pitchers.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "coach.h"
#include "database_records.h"
#include "roster_fixture.h"

using roster_test::ORGANISATION;

namespace {

struct PitchingStaff : ORGANISATION {
    // An active pitcher: starter material (three strong pitches, stamina 100) or a reliever
    // (two pitches, stamina 40, or the given stamina), with his values.
    PLAYER& pitcher(bool starter, int16_t pitching, int16_t overall, int16_t relief, int32_t stamina = 40) {
        PLAYER& p = on_team(top, 1, true, starter ? 11 : 12);
        p.true_pitching_ratings_misc.stamina = uint8_t(starter ? 100 : stamina);
        p.true_pitching_ratings_misc.velocity = 10;
        for (int32_t pitch = 0; pitch < (starter ? 3 : 2); ++pitch)
            p.true_pitching_ratings_pitches[pitch] = 100;
        p.values.pitching_value = pitching;
        p.values.overall_value = overall;
        p.values.value_extra_1 = relief;
        return p;
    }
};

} // namespace

TEST_F(PitchingStaff, five_starters_by_value_and_the_best_relief_arm_closes) {
    major->rotation_size = 5;
    std::vector<int32_t> starters;
    for (int16_t i = 0; i < 6; ++i)
        starters.push_back(pitcher(true, int16_t(100 - i), int16_t(100 - i), 10).id);
    const int32_t setup = pitcher(false, 90, 90, 70).id;
    const int32_t closer = pitcher(false, 80, 80, 95).id;
    top.next_starter = 0;
    top.set_pitching_staff(0);
    EXPECT_EQ(top.rotation_size, 5);
    EXPECT_EQ(top.next_starter, 1);
    EXPECT_EQ(top.rotation_mode, 2) << "a five-man rotation from 2005 on";
    for (int32_t place = 0; place < 5; ++place)
        EXPECT_EQ(top.rotation[place], starters[size_t(place)]) << place;
    EXPECT_EQ(top.rotation[5], 0);
    auto role_of = [&](int32_t id) { return int32_t(database_find_player(id)->role); };
    EXPECT_EQ(role_of(starters[0]), 11);
    EXPECT_EQ(role_of(starters[5]), 12) << "a sixth starter goes to the bullpen";
    EXPECT_EQ(role_of(closer), 13);
    EXPECT_EQ(role_of(setup), 12);

    major->use_of_closers = -1;
    top.set_pitching_staff(0);
    EXPECT_EQ(role_of(closer), 12) << "a league that rarely uses closers names none";
}

TEST_F(PitchingStaff, spring_training_adds_a_place_filled_by_the_most_durable_arm) {
    major->rotation_size = 5;
    major->league_state = LEAGUE_STATE_SPRING_TRAINING;
    for (int16_t i = 0; i < 5; ++i)
        pitcher(true, int16_t(100 - i), int16_t(100 - i), 10);
    const int32_t closer = pitcher(false, 90, 90, 95, 120).id;
    const int32_t long_man = pitcher(false, 60, 60, 50, 85).id;
    pitcher(false, 70, 70, 40, 80);
    top.set_pitching_staff(0);
    EXPECT_EQ(top.rotation_size, 6);
    EXPECT_EQ(top.rotation_mode, 1) << "strict order in spring training";
    EXPECT_EQ(top.rotation[5], long_man) << "the closer is passed over and stamina 80 is not above 80";
    EXPECT_NE(top.rotation[5], closer);
}

TEST_F(PitchingStaff, a_short_playoff_series_shortens_the_rotation) {
    struct CASE {
        int32_t best_of, size;
    };
    for (const CASE c : {CASE{5, 3}, CASE{7, 4}}) {
        top.rotation_mode = 2;
        major->rotation_size = 5;
        major->league_state = LEAGUE_STATE_PLAYOFFS;
        major->round = 0;
        major->best_of[0] = int16_t(c.best_of);
        major->playoff_series.clear();
        PLAYOFF_SERIES series;
        series.team_id0 = 1;
        series.team_id1 = 3;
        series.best_of = uint8_t(c.best_of);
        major->playoff_series.push_back(series);
        if (players.empty())
            for (int16_t i = 0; i < 5; ++i)
                pitcher(true, int16_t(100 - i), int16_t(100 - i), 10);
        top.set_pitching_staff(0);
        EXPECT_EQ(top.rotation_size, c.size) << c.best_of;
        EXPECT_EQ(top.rotation_mode, 0) << "the chooser picks the rested arm in a short series";
        EXPECT_EQ(top.rotation[c.size], 0);
        EXPECT_GE(top.next_starter, 1);
    }
}

namespace {

// A staff of five starters and eight relievers (relief values 90 down to 20, the first a
// left-hander strong against left-handed batters), whose bullpen roles a test reads back.
struct Bullpen : PitchingStaff {
    std::vector<int32_t> relief;
    void build() {
        major->rotation_size = 5;
        for (int16_t i = 0; i < 5; ++i)
            pitcher(true, int16_t(300 - i), int16_t(300 - i), 10);
        for (int16_t i = 0; i < 8; ++i) {
            PLAYER& p = pitcher(false, int16_t(200 - i), int16_t(200 - i), int16_t(90 - 10 * i));
            p.throws = i == 0 ? 2 : 1;
            p.values.pitching_value_vsl = int16_t(i == 0 ? 500 : 150);
            p.values.pitching_value_vsr = 150;
            relief.push_back(p.id);
        }
    }
    PLAYER_STRATEGY& settings(int32_t id) { return *database_find_player(id)->get_strategy(top.team_id); }
    int32_t primary(int32_t id) { return settings(id).primary_role(); }
    int32_t usage(int32_t id) { return settings(id).usage_option(); }
    int32_t secondary(int32_t id) { return settings(id).secondary_role(); }
};

} // namespace

TEST_F(Bullpen, the_league_use_of_closers_decides_closer_stopper_and_setup_men) {
    build();
    struct CASE {
        int32_t closers;
        int32_t best_role, best_usage, next_role, next_usage, next_secondary;
    };
    // The best relief arm closes (or stops); the next sets up; without closers he pitches in the
    // middle, as the best arm does.
    const CASE cases[] = {{2, 8, 2, 6, 2, 8}, {0, 8, 0, 6, 1, 8}, {-1, 7, 2, 6, 1, 0}, {-2, 5, 2, 5, 1, 0}};
    for (const CASE& c : cases) {
        major->use_of_closers = int16_t(c.closers);
        major->use_of_relievers = 0;
        top.set_pitching_staff(0);
        EXPECT_EQ(primary(relief[0]), c.best_role) << c.closers;
        EXPECT_EQ(usage(relief[0]), c.best_usage) << c.closers;
        EXPECT_EQ(primary(relief[1]), c.next_role) << c.closers;
        EXPECT_EQ(usage(relief[1]), c.next_usage) << c.closers;
        EXPECT_EQ(secondary(relief[1]), c.next_secondary) << c.closers;
        EXPECT_EQ(primary(relief[6]), 4) << "after four middle men the rest are long men";
        EXPECT_EQ(primary(relief[7]), 4);
        EXPECT_EQ(top.get_pitcher_role_rank(relief[0]), c.best_role >= 7 ? 6 : 4) << c.closers;
        EXPECT_EQ(top.get_pitcher_role_rank(top.rotation[0]), 1);
    }
}

TEST_F(Bullpen, many_relievers_bring_a_second_setup_man_and_a_left_handed_specialist) {
    build();
    major->use_of_closers = 2;
    major->use_of_relievers = 2;
    // The left-hander is the best relief arm: he closes, and so no specialist comes from the
    // bullpen's left side but a middle reliever's second role.
    top.set_pitching_staff(0);
    EXPECT_EQ(primary(relief[0]), 8);
    EXPECT_EQ(primary(relief[1]), 6);
    EXPECT_EQ(primary(relief[2]), 6);
    EXPECT_EQ(usage(relief[2]), 1);
    database_find_player(relief[0])->values.value_extra_1 = 10; // now the worst relief arm
    top.set_pitching_staff(0);
    EXPECT_EQ(primary(relief[0]), 3) << "a left-hander far better against left-handers";
    EXPECT_EQ(top.get_pitcher_role_rank(relief[0]), 5);
    EXPECT_EQ(top.get_nth_pitcher_of_role(6, 1), relief[2]) << "setup men by usage first";
    EXPECT_EQ(top.get_nth_pitcher_of_role(6, 2), relief[3]);
    EXPECT_EQ(top.get_nth_pitcher_of_role(6, 3), 0);
}

TEST_F(Bullpen, fixed_assignments_hold_unless_a_computer_parent_runs_the_club) {
    build();
    major->use_of_closers = 2;
    const int32_t best_starter = 1;
    settings(best_starter).role = 12; // kept in the bullpen
    settings(relief[5]).role = 11;    // must start
    settings(relief[4]).role = 13;    // closes
    top.set_pitching_staff(0);
    auto in_rotation = [&](int32_t id) { return std::count(top.rotation, top.rotation + 6, id) == 1; };
    EXPECT_FALSE(in_rotation(best_starter));
    EXPECT_EQ(database_find_player(best_starter)->role, 12);
    EXPECT_TRUE(in_rotation(relief[5]));
    EXPECT_EQ(database_find_player(relief[5])->role, 11);
    EXPECT_EQ(primary(relief[4]), 8) << "the fixed closer over the best relief arm";
    EXPECT_EQ(database_find_player(relief[4])->role, 13);

    // The same club as a computer club's affiliate: its manager does not ask the owner.
    top.parent_team_id = 3;
    EXPECT_FALSE(top.honours_fixed_pitching_roles());
    rival.human_team = 1;
    EXPECT_TRUE(top.honours_fixed_pitching_roles());
    top.parent_team_id = 0;
}

TEST(ManagerKeepsOwnerSettings, standing_and_temper_against_his_fixed_draw) {
    struct CASE {
        const char* what;
        int32_t reputation, personality, draw;
        bool keeps;
    };
    const CASE cases[] = {
        {"an unknown manager keeps them", 0, 2, 0, true},
        {"a famous one needs a high draw", 200, 2, 6, false},
        {"and keeps them above it", 200, 2, 7, true},
        {"a controlling one almost never", 200, 4, 10, false},
        {"but on the top draw", 200, 4, 11, true},
        {"a personable one more often", 200, 0, 5, true},
        {"though not below his mark", 200, 0, 4, false},
    };
    for (const CASE& c : cases) {
        COACH coach;
        coach.reputation = uint8_t(c.reputation);
        coach.personality = int16_t(c.personality);
        coach.personal_seeds[9] = 24 + c.draw;
        coach.random_seed_1 = 12;
        EXPECT_EQ(TEAM::manager_keeps_owner_settings(coach), c.keeps) << c.what;
    }
}

TEST_F(PitchingStaff, staff_slots_move_a_pitcher_and_swap_two) {
    for (int16_t i = 0; i < 3; ++i)
        pitcher(true, int16_t(100 - i), int16_t(100 - i), 10);
    top.rotation[0] = 1;
    top.rotation[1] = 2;
    top.bullpen_2[0] = 3;
    top.put_in_staff_slot(4, 1, 2);
    EXPECT_EQ(top.rotation[0], 0) << "out of the rotation";
    EXPECT_EQ(top.bullpen_2[2], 1);
    top.put_in_staff_slot(2, 2, 1);
    top.pitcher_pairs[1].position = 60;
    EXPECT_EQ(top.pitcher_pairs[1].player_id, 2);
    top.remove_from_staff_group(2, 2);
    EXPECT_EQ(top.pitcher_pairs[1].player_id, 0);
    EXPECT_EQ(top.pitcher_pairs[1].position, 0) << "the share goes with him";

    // Pitcher 3 (fourth group, place 1) is dragged onto the rotation's first place, whose
    // empty place he leaves.
    top.rotation[0] = 0;
    top.swap_staff_slots(4, 0, 3, 1, 0);
    EXPECT_EQ(top.rotation[0], 3);
    EXPECT_EQ(top.bullpen_2[0], 0);
    top.swap_staff_slots(1, 0, 3, 1, 0);
    EXPECT_EQ(top.rotation[0], 3) << "the same place changes nothing";
    EXPECT_EQ(top.staff_slot(7, 1), nullptr);
    EXPECT_EQ(top.staff_slot(8, 0), nullptr);

    // Leaving the staff clears a paired slot's share and the bullpen role with him.
    top.pitcher_pairs[0] = {3, 40};
    database_find_player(3)->get_strategy(top.team_id)->primary_role() = 5;
    top.remove_from_pitching_staff(3);
    EXPECT_EQ(top.rotation[0], 0);
    EXPECT_EQ(top.pitcher_pairs[0].player_id, 0);
    EXPECT_EQ(top.pitcher_pairs[0].position, 0);
    EXPECT_EQ(database_find_player(3)->get_strategy(top.team_id)->primary_role(), 0);
}

TEST_F(PitchingStaff, only_affiliates_and_attached_leagues_rank_by_talent) {
    major->depth_chart_by_potential = minor->depth_chart_by_potential = 1;
    EXPECT_FALSE(top.ranks_by_talent()) << "a major-league club of a league of its own";
    EXPECT_TRUE(aaa.ranks_by_talent());
    minor->depth_chart_by_potential = 0;
    EXPECT_FALSE(aaa.ranks_by_talent());
}

TEST_F(Bullpen, a_closer_who_converts_his_saves_keeps_the_job) {
    build();
    major->use_of_closers = 2;
    major->season_year = 2015;
    PLAYER& incumbent = *database_find_player(relief[0]);
    incumbent.role = 13;
    database_find_player(relief[1])->values.value_extra_1 = 91; // a shade better on his ratings
    struct CASE {
        int32_t saves, blown;
        bool keeps;
    };
    for (const CASE c : {CASE{3, 1, true}, CASE{3, 2, false}, CASE{2, 0, false}}) {
        incumbent.career_pitching.delete_all<BASIC_PITCHING_STATS>();
        auto* line = new BASIC_PITCHING_STATS();
        line->year = 2015;
        line->league_id = 1;
        line->split_id = 1;
        line->g = 20;
        line->s = uint8_t(c.saves);
        line->bs = uint8_t(c.blown);
        incumbent.career_pitching.add(line);
        incumbent.role = 13;
        top.set_pitching_staff(0);
        EXPECT_EQ(primary(relief[0]) == 8, c.keeps) << c.saves << " saves, " << c.blown << " blown";
    }
}

TEST_F(PitchingStaff, a_historical_league_ranks_starters_by_their_starts) {
    major->historical_league = 1;
    major->player_roles_from_stats = 1;
    major->season_year = 2015;
    major->rotation_size = 1;
    PLAYER& worker = pitcher(true, 100, 100, 10);
    const PLAYER& idle = pitcher(true, 110, 110, 10);
    auto* line = new BASIC_PITCHING_STATS();
    line->year = 2015;
    line->league_id = 1;
    line->split_id = 1;
    line->g = line->gs = 30; // 100 x (0.6 + 0.02 x 30) = 120
    worker.career_pitching.add(line);
    top.set_pitching_staff(0);
    EXPECT_EQ(worker.role, 11);
    EXPECT_NE(idle.role, 11) << "a pitcher without games keeps his value";
}

TEST_F(PitchingStaff, an_affiliate_that_may_play_short_handed_leaves_missing_starters_out) {
    minor->rotation_size = 5;
    for (bool allowed : {false, true}) {
        major->allow_ghost_players = uint8_t(allowed);
        std::fill(std::begin(aaa.active_roster), std::end(aaa.active_roster), 0);
        for (int32_t n = 0; n < 2; ++n) {
            PLAYER& p = on_team(aaa, 1, true, 11);
            p.true_pitching_ratings_misc.stamina = 100;
            for (int32_t pitch = 0; pitch < 3; ++pitch)
                p.true_pitching_ratings_pitches[pitch] = 100;
        }
        PLAYER& durable = on_team(aaa, 1, true, 12);
        durable.true_pitching_ratings_misc.stamina = 120;
        aaa.set_pitching_staff(0);
        EXPECT_EQ(aaa.rotation[2], allowed ? 0 : durable.id) << allowed;
    }
}
