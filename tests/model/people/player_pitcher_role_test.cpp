#include <gtest/gtest.h>

#include <vector>

#include "current_game_fixture.h"
#include "player.h"

namespace {

struct PITCH {
    int32_t index, rating;
};

// League 1 is the main league; its average stuff 62 gives the threshold round(62 x 0.65) = 40.
struct ROLE_WORLD {
    zb_test::CURRENT_GAME game;
    LEAGUE& main = game.add_league(1);
    LEAGUE& minor = game.add_league(2);

    ROLE_WORLD() {
        main.avg_rating_stuff = 62;
        main.league_level = 1;
        minor.league_level = 6;
        minor.parent_league_id = 1;
    }
};

void make_pitcher(PLAYER& player, int32_t league_id, int32_t stamina, const std::vector<PITCH>& pitches) {
    player.position = 1;
    player.league_id = league_id;
    player.true_pitching_ratings_misc.stamina = uint8_t(stamina);
    for (const PITCH& p : pitches) {
        player.true_pitching_ratings_pitches[p.index] = uint8_t(p.rating);
        player.true_pitching_ratings_pitches_talent[p.index] = uint8_t(p.rating);
    }
}

} // namespace

TEST(PitcherRoleClass, stamina_pitch_counts_and_league_thresholds_decide) {
    ROLE_WORLD world;
    // Values: changeup and circle change are their rating; a fastball at velocity 0 is 0.4 x rating.
    const std::vector<PITCH> five = {{PITCH_CHANGEUP, 90},
                                     {PITCH_CIRCLECHANGE, 90},
                                     {PITCH_FASTBALL, 200},
                                     {PITCH_SLIDER, 90},
                                     {PITCH_CURVEBALL, 90}};
    const std::vector<PITCH> two_usable = {{PITCH_CHANGEUP, 50}, {PITCH_CIRCLECHANGE, 45}};
    const std::vector<PITCH> with_weak_third = {
        {PITCH_CHANGEUP, 50}, {PITCH_CIRCLECHANGE, 45}, {PITCH_FASTBALL, 75}};
    const std::vector<PITCH> three_weak = {{PITCH_CHANGEUP, 5}, {PITCH_CIRCLECHANGE, 5}, {PITCH_SLIDER, 5}};
    struct CASE {
        const char* what;
        int32_t league, stamina;
        std::vector<PITCH> pitches;
        bool potentials;
        int32_t expected;
    };
    const CASE cases[] = {
        {"stamina 24 with five pitches", 1, 24, five, false, 0},
        {"stamina 49 with two pitches", 1, 49, two_usable, false, 1},
        {"a single pitch", 1, 120, {{PITCH_CHANGEUP, 200}}, false, 0},
        {"two usable pitches, half 2, near 2, sum 95", 1, 120, two_usable, false, 1},
        {"a third pitch valued 30 lifts half to 3", 1, 120, with_weak_third, false, 2},
        {"five strong pitches", 1, 120, five, false, 4},
        {"three usable pitches are starter material",
         1,
         120,
         {{PITCH_CHANGEUP, 50}, {PITCH_CIRCLECHANGE, 45}, {PITCH_SLIDER, 60}},
         false,
         4},
        {"a knuckleball counts twice", 1, 120, {{PITCH_KNUCKLEBALL, 25}, {PITCH_CHANGEUP, 10}}, false, 1},
        {"a level-6 league makes every pitch usable", 2, 120, three_weak, false, 4},
        {"potentials measure against the main league", 2, 120, three_weak, true, 0},
        {"a player without a league uses the main league", 9, 120, two_usable, false, 1},
    };
    for (const CASE& c : cases) {
        PLAYER player;
        make_pitcher(player, c.league, c.stamina, c.pitches);
        EXPECT_EQ(player.get_pitcher_role_class(0, c.potentials), c.expected) << c.what;
    }
}

TEST(PitcherRoleClass, no_main_league_gives_1) {
    zb_test::CURRENT_GAME game;
    PLAYER player;
    make_pitcher(player, 5, 120, {{PITCH_CHANGEUP, 90}, {PITCH_SLIDER, 90}, {PITCH_CURVEBALL, 90}});
    EXPECT_EQ(player.get_pitcher_role_class(0, false), 1);
}

TEST(PitcherRoleClass, command_lowers_the_threshold_for_a_pitcher_without_stuff) {
    ROLE_WORLD world;
    world.main.avg_rating_movement = 40;
    world.main.avg_rating_control = 40;
    // Values 35, 32 and 20: below T = 40, so no usable pitch and class 0 ...
    PLAYER player;
    make_pitcher(player, 1, 120, {{PITCH_CHANGEUP, 35}, {PITCH_CIRCLECHANGE, 32}, {PITCH_SLIDER, 20}});
    player.true_pitching_ratings_overall.stuff = 50;
    player.true_pitching_ratings_overall.movement = 40;
    player.true_pitching_ratings_overall.control = 40;
    EXPECT_EQ(player.get_pitcher_role_class(0, false), 0);
    // ... until movement and control of 120 against the league's 80 make T = round(40 / 1.5) = 27:
    // two usable pitches (sum 67), the third above half, so class 2.
    player.true_pitching_ratings_overall.movement = 60;
    player.true_pitching_ratings_overall.control = 60;
    EXPECT_EQ(player.get_pitcher_role_class(0, false), 2);
    // A pitcher with stuff at the league's average keeps the full threshold.
    player.true_pitching_ratings_overall.stuff = 62;
    EXPECT_EQ(player.get_pitcher_role_class(0, false), 0);
}

TEST(GameRepertoire, ground_ball_pitchers_lead_with_the_sinker) {
    struct CASE {
        int32_t ground_fly;
        std::vector<PITCH> pitches;
        std::vector<int32_t> kinds;
    };
    const CASE cases[] = {
        {60, {{PITCH_FASTBALL, 80}, {PITCH_SINKER, 70}, {PITCH_CUTTER, 60}}, {7, 1, 10}},
        {59, {{PITCH_FASTBALL, 80}, {PITCH_SINKER, 70}, {PITCH_CUTTER, 60}}, {1, 7, 10}},
        {50, {{PITCH_CUTTER, 60}, {PITCH_SLIDER, 55}}, {10, 2}},
        {50,
         {{PITCH_KNUCKLECURVE, 40},
          {PITCH_KNUCKLEBALL, 90},
          {PITCH_CHANGEUP, 50},
          {PITCH_FORKBALL, 45},
          {PITCH_SCREWBALL, 30}},
         {9, 6, 4, 5, 12}},
    };
    for (const CASE& c : cases) {
        PLAYER player;
        make_pitcher(player, 1, 100, c.pitches);
        player.true_pitching_ratings_misc.ground_fly = uint8_t(c.ground_fly);
        player.build_game_repertoire();
        std::vector<int32_t> kinds;
        for (const GAME_PITCH& pitch : player.game_repertoire)
            kinds.push_back(pitch.kind);
        EXPECT_EQ(kinds, c.kinds) << "ground/fly " << c.ground_fly;
        for (const GAME_PITCH& pitch : player.game_repertoire)
            EXPECT_EQ(pitch.rating, player.true_pitching_ratings_pitches[pitch.kind - 1]);
        player.build_game_repertoire();
        EXPECT_EQ(player.game_repertoire.size(), c.kinds.size()) << "rebuilding starts afresh";
    }
}
