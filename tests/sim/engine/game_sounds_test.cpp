// The crowd's mood and the sound cues of a play: what each cue operation appends for the
// situations the commentary meets.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "game_pbp.h"

namespace {

using zb_test::ENGINE_FIXTURE;

struct SOUND_GAME : ENGINE_FIXTURE {
    SOUND_GAME() { start_game(); }
    // The situation: inning, half, outs, runs of each side, the visitors' hits, runners.
    void set(int32_t inning, int32_t half, int32_t outs, int32_t visitors, int32_t home,
             int32_t visitor_hits = 5, int32_t runners = 0) {
        scheduled.innings = uint8_t(inning);
        game->half = int16_t(half);
        game->fielding_side = int16_t(1 - half);
        game->outs = int16_t(outs);
        scheduled.runs[0] = uint8_t(visitors);
        scheduled.runs[1] = uint8_t(home);
        scheduled.hits[0] = uint8_t(visitor_hits);
        PLAYER* someone = lineup_player(half, 0);
        game->runner_on_first = runners >= 1 ? someone : nullptr;
        game->runner_on_second = runners >= 2 ? someone : nullptr;
        game->runner_on_third = runners >= 3 ? someone : nullptr;
        game->fielding_reach = 0;
        game->importance[1] = 0;
        game->pending_sounds.clear();
    }
    const GAME_PBP_SOUND& only_cue() {
        EXPECT_EQ(game->pending_sounds.size(), 1u);
        return *game->pending_sounds.front();
    }
};

} // namespace

TEST(GameSounds, volumes_are_capped_in_the_cue_but_not_in_the_last_hit_volume) {
    SOUND_GAME f;
    f.set(3, 0, 0, 0, 0);
    f.game->crowd_base = 100;
    f.game->crowd_excitement = 50;
    f.game->add_bat_sound(true);
    EXPECT_EQ(f.only_cue().kind, SOUND_HIT_HARD);
    EXPECT_EQ(f.only_cue().volume, 99);
    EXPECT_EQ(f.game->last_hit_sound, SOUND_HIT_HARD);
    EXPECT_EQ(f.game->last_hit_volume, 155);
    f.set(3, 0, 0, 0, 0);
    f.game->crowd_base = 10, f.game->crowd_excitement = 0;
    f.game->add_out_call();
    EXPECT_EQ(f.only_cue().volume, 70);
}

TEST(GameSounds, crowd_cues_and_reactions_follow_the_score) {
    SOUND_GAME f;
    struct CASE {
        int32_t half, inning, visitors, home, level, intensity;
    } cues[] = {
        {1, 5, 11, 0, 3, 0},                      // home batting far behind: nothing to rise for
        {0, 5, 0, 0, 3, 15},                      // visitors batting: level x 5 whatever the score
        {0, 9, 9, 0, 3, 15}, {1, 9, 1, 1, 3, 24}, // a tied ninth, bases empty: 3 - 1 + 1
        {1, 5, 7, 0, 5, 8},                       // behind by 7 in the 5th: (5 - 2) / 2 = 1
    };
    for (const CASE& c : cues) {
        f.set(c.inning, c.half, 0, c.visitors, c.home);
        f.game->add_crowd_cue(c.level);
        EXPECT_EQ(f.only_cue().kind, SOUND_CROWD);
        EXPECT_EQ(f.only_cue().volume, 0);
        EXPECT_EQ(f.only_cue().intensity, c.intensity) << c.half << " " << c.inning;
    }
    f.set(3, 0, 0, 0, 0);
    f.game->crowd_base = 10, f.game->crowd_excitement = 0;
    f.game->add_crowd_reaction(0, false);
    EXPECT_EQ(f.only_cue().kind, SOUND_CHEER_LIGHT);
    EXPECT_EQ(f.only_cue().volume, 30);
    f.set(3, 0, 0, 0, 0);
    f.game->crowd_base = 90;
    f.game->add_crowd_reaction(3, true);
    EXPECT_EQ(f.only_cue().kind, SOUND_BOO_HEAVY);
    EXPECT_EQ(f.only_cue().volume, 80);
}

TEST(GameSounds, the_crowd_cheers_an_out_of_the_visitors_unless_they_are_far_ahead) {
    SOUND_GAME f;
    f.game->crowd_base = 40;
    f.set(3, 0, 1, 0, 0);
    f.game->react_to_out(0);
    EXPECT_EQ(f.only_cue().kind, SOUND_CHEER_LIGHT);
    f.set(3, 0, 1, 8, 0);
    f.game->react_to_out(0);
    EXPECT_TRUE(f.game->pending_sounds.empty());
    // A home out with two down, behind in the ninth: boos, then an "ooh" for the tying runner.
    f.set(9, 1, 2, 2, 1, 5, 1);
    f.game->react_to_out(0);
    ASSERT_EQ(f.game->pending_sounds.size(), 2u);
    EXPECT_EQ(f.game->pending_sounds[0]->kind, SOUND_BOO_HEAVY);
    EXPECT_EQ(f.game->pending_sounds[1]->kind, SOUND_OOH);
    // A walk-off hit cheers twice, after a crowd cue.
    f.set(9, 1, 1, 3, 4, 5, 1);
    f.game->react_to_hit(1);
    ASSERT_EQ(f.game->pending_sounds.size(), 3u);
    EXPECT_EQ(f.game->pending_sounds[0]->kind, SOUND_CROWD);
    EXPECT_EQ(f.game->pending_sounds[1]->kind, SOUND_CHEER_HEAVY);
    EXPECT_EQ(f.game->pending_sounds[2]->kind, SOUND_CHEER_HEAVY);
}

TEST(GameSounds, the_crowd_mood_builds_late_in_close_games) {
    SOUND_GAME f;
    struct CASE {
        int32_t inning, half, outs, visitors, home, visitor_hits, runners, expected;
    } cases[] = {
        {9, 0, 2, 0, 5, 0, 0, 6}, // ninth, home ahead by 5: 2 x outs + 2, no-hitter or not
        {9, 0, 2, 0, 5, 3, 0, 6},    {9, 0, 1, 2, 3, 3, 0, 14}, // close ninth: 4 x outs + 10
        {7, 1, 0, 3, 3, 3, 2, 23},                              // tied in the 7th, two on: 2R + 3(I - 2) + 2R
        {8, 1, 1, 5, 3, 3, 1, 22}, // two behind in the 8th with the tying run at the plate
        {4, 1, 0, 12, 0, 3, 0, -38},
    };
    for (const CASE& c : cases) {
        f.set(c.inning, c.half, c.outs, c.visitors, c.home, c.visitor_hits, c.runners);
        f.game->update_crowd_excitement();
        EXPECT_EQ(f.game->crowd_excitement, c.expected) << c.inning << " " << c.half;
    }
}

TEST(GameSounds, announcing_the_pitcher_is_never_a_big_moment_and_lines_take_the_cues) {
    SOUND_GAME f;
    f.set(9, 1, 0, 1, 1, 5, 3);
    f.game->announce_player(*f.game->pitcher);
    ASSERT_FALSE(f.game->pending_sounds.empty());
    EXPECT_EQ(f.game->pending_sounds[0]->kind, SOUND_INTRO);
    EXPECT_EQ(f.game->pending_sounds[0]->intro, 1);
    EXPECT_EQ(f.game->pending_sounds[0]->big_moment, 0);
    EXPECT_STREQ(f.game->pending_sounds[0]->text.c_str(), f.game->pitcher->get_full_name_buffer());
    // A recorded game's next line takes the waiting cues.
    const size_t cues = f.game->pending_sounds.size();
    f.game->record_details = 1;
    f.game->add_pbp_text("Now batting");
    ASSERT_EQ(f.game->step_pbp.size(), 1u);
    EXPECT_EQ(f.game->step_pbp[0]->sounds.size(), cues);
    EXPECT_TRUE(f.game->pending_sounds.empty());
}
