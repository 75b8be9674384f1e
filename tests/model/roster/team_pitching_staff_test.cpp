// The computer's pitching staff over a club's active pitchers.
#include <gtest/gtest.h>

#include <vector>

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
