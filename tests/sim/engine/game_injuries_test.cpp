// Injuries during the game: the chance of each situation, the switches that keep a game free of
// them, the trainer's part and what a new injury writes onto the player.
#include <gtest/gtest.h>

#include <cmath>

#include "coach.h"
#include "engine_fixture.h"
#include "injury_catalogue.h"
#include "pitch.h"
#include "play_checks.h"
#include "random.h"
#include "standin_team_staff.h"
#include "team_staff_roles.h"

namespace {

using zb_test::ENGINE_FIXTURE;

// A catalogue of one kind per category covering every length, and one career-ending kind.
void fill_catalogue(DATABASE& database) {
    if (!database.injury_catalogue) {
        database.owned_injury_catalogue = std::make_unique<INJURY_CATALOGUE>();
        database.injury_catalogue = database.owned_injury_catalogue.get();
    }
    INJURY_CATALOGUE& catalogue = *database.injury_catalogue;
    catalogue.clear_injuries();
    for (const char* line :
         {"1,1000,0,0,1,0,0,0,0,1,arm thing,x,10", "1,1000,0,0,0,1,0,0,0,2,leg thing,x,10",
          "1,1000,0,0,0,0,1,0,0,3,back thing,x,10", "1,1000,0,0,0,0,0,1,0,4,other thing,x,10",
          "1,1,0,1,0,0,1,0,0,3,broken neck,x,10"}) {
        INJURY* injury = parse_injury_line(line);
        injury->id = catalogue.injuries.length + 1;
        catalogue.injuries.add(injury);
    }
}

struct INJURY_GAME : ENGINE_FIXTURE {
    INJURY_GAME() {
        fill_catalogue(database);
        database.world->settings.injuries = 1;
        database.world->settings.delayed_diagnosis = 0;
        start_game();
    }
    PLAYER& pitcher() { return *game->pitcher; }
    // Gives the fielding side a trainer with every prevention rating at `rating`.
    void set_trainer(int32_t rating) {
        COACH* trainer = new COACH();
        trainer->prevent_arms = trainer->prevent_legs = trainer->prevent_back = trainer->prevent_other =
            int16_t(rating);
        database.add_coach(trainer);
        *team_staff_slot(*game->teams[game->fielding_side], STAFF_ROLE_TEAM_TRAINER) = trainer->id;
    }
    void heal(PLAYER& player) {
        player.injury_is_injured = 0;
        player.injury_left = 0;
        player.injury_career_ending = 0;
    }
};

} // namespace

TEST(GameInjuries, base_chances_follow_the_situation_rules) {
    INJURY_GAME f;
    PLAYER& p = f.pitcher();
    p.age = 28;
    p.prone_overall = 50, p.prone_back = 50, p.prone_arm = 50, p.prone_leg = 50;
    struct CASE {
        int32_t situation, prone_overall, pitchers, expected_c, expected_n;
    } cases[] = {
        {0, 1, 11, 10, 105000},   // the least prone: 10 whatever else
        {0, 50, 6, 30, 105000},   // six pitchers on the roster
        {0, 5, 6, 7, 105000},     // the same, then the proneness rule divides by 4
        {6, 50, 11, 1000, 12000}, // a collision at home plate
        {8, 50, 11, 120, 4000},   // hit by a pitch
        {1, 50, 11, 118, 10000},  // (50 + 100) / 8 + 100
        {3, 50, 11, 0, 0},        // no such situation
    };
    for (const CASE& c : cases) {
        p.prone_overall = uint8_t(c.prone_overall);
        f.game->pitchers_in_roster[f.game->fielding_side] = int16_t(c.pitchers);
        int32_t n = -1;
        EXPECT_EQ(f.game->injury_chance(c.situation, p, n), c.expected_c) << c.situation;
        EXPECT_EQ(n, c.expected_n) << c.situation;
    }
    // A steal divides by speed / 5 + 1 in whole numbers: 118 / (52 / 5 + 1) = 10.7, rounded 11.
    p.prone_overall = 50;
    p.running_ratings.speed = 52;
    int32_t n = 0;
    EXPECT_EQ(f.game->injury_chance(2, p, n), 11);
}

TEST(GameInjuries, switches_and_marks_keep_a_game_free_of_injuries) {
    INJURY_GAME f;
    PLAYER& p = f.pitcher();
    f.database.world->settings.injuries = 0;
    f.game->force_pitcher_injury = 1;
    EXPECT_FALSE(f.game->check_injury(0, p));
    f.database.world->settings.injuries = 1;
    f.scheduled.game_type = GT_EXHIBITION;
    EXPECT_FALSE(f.game->check_injury(0, p));
    f.scheduled.game_type = GT_REGULAR;
    p.no_history = 1;
    EXPECT_FALSE(f.game->check_injury(0, p));
    EXPECT_EQ(p.injury_is_injured, 0);
    // A diagnosis still pending stops a new injury.
    p.no_history = 0;
    p.injury_left = INJURY_AWAITING_DIAGNOSIS;
    f.game->force_pitcher_injury = 1;
    EXPECT_FALSE(f.game->check_injury(0, p));
}

TEST(GameInjuries, a_forced_pitcher_injury_is_written_onto_him_and_stops_the_step) {
    INJURY_GAME f;
    f.set_trainer(100);
    PLAYER& p = f.pitcher();
    f.game->force_pitcher_injury = 1;
    ASSERT_TRUE(f.game->check_injury(0, p));
    EXPECT_EQ(f.game->force_pitcher_injury, 0);
    EXPECT_EQ(p.injury_is_injured, 1);
    EXPECT_EQ(p.injury_id, 1); // the arm kind
    EXPECT_GE(p.injury_left, 1);
    EXPECT_LE(p.injury_left, 420);
    EXPECT_EQ(p.injury_length, p.injury_left);
    EXPECT_EQ(p.game_state().hurt_in_game, 1);
    EXPECT_EQ(f.game->stop_step, 1);
    EXPECT_NE(f.game->injury_text.find(" was injured while pitching. "), std::string::npos);
    EXPECT_NE(f.game->injury_text.find(" The Diagnosis: arm thing"), std::string::npos);
    EXPECT_EQ(f.game->injury_activity, "throwing a pitch");
}

TEST(GameInjuries, the_trainer_lengthens_or_prevents_by_his_rating) {
    // The same draws under trainers of 100 (no effect), 50 (+10 %) and none (-50: +30 %).
    struct CASE {
        int32_t rating; // -1: no trainer
        int32_t percent;
    } cases[] = {{50, 10}, {-1, 30}};
    for (const CASE& c : cases) {
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            INJURY_GAME f;
            f.set_trainer(100);
            qelm_srand(seed);
            f.game->force_pitcher_injury = 1;
            ASSERT_TRUE(f.game->check_injury(0, f.pitcher()));
            const int32_t plain = f.pitcher().injury_left;
            f.heal(f.pitcher());
            if (c.rating < 0)
                *team_staff_slot(*f.game->teams[f.game->fielding_side], STAFF_ROLE_TEAM_TRAINER) = 0;
            else
                f.set_trainer(c.rating);
            qelm_srand(seed);
            f.game->force_pitcher_injury = 1;
            ASSERT_TRUE(f.game->check_injury(0, f.pitcher()));
            EXPECT_EQ(f.pitcher().injury_left, plain + int32_t(std::lround(plain * c.percent / 100.0)))
                << c.rating << " " << seed;
        }
    }
    // A trainer of 250 prevents an injury when a draw of 1..750 is at most 150: a fifth of them.
    INJURY_GAME f;
    f.set_trainer(250);
    qelm_srand(7);
    int32_t hurt = 0;
    const int32_t tries = 4000;
    for (int32_t i = 0; i < tries; ++i) {
        f.heal(f.pitcher());
        f.game->force_pitcher_injury = 1;
        if (f.game->check_injury(0, f.pitcher())) ++hurt;
    }
    EXPECT_NEAR(double(tries - hurt) / tries, 0.2, 0.025);
}

TEST(GameInjuries, a_shorter_second_injury_adds_the_days_left_and_career_ending_ones_obey_the_league) {
    INJURY_GAME f;
    f.set_trainer(100);
    PLAYER& p = f.pitcher();
    p.injury_is_injured = 1;
    p.injury_left = 900; // longer than any new one
    qelm_srand(3);
    f.game->force_pitcher_injury = 1;
    ASSERT_TRUE(f.game->check_injury(0, p));
    EXPECT_GT(p.injury_left, 900);

    // Home-plate collisions until a career-ending one comes (the top of their length draw).
    f.heal(p);
    int32_t career = 0;
    for (uint32_t seed = 1; seed < 400 && !career; ++seed) {
        qelm_srand(seed);
        f.heal(p);
        p.prone_overall = 50;
        for (int32_t i = 0; i < 200 && !p.injury_is_injured; ++i)
            f.game->check_injury(6, p);
        if (p.injury_career_ending) career = int32_t(seed);
    }
    ASSERT_NE(career, 0);
    EXPECT_EQ(p.injury_left, 500);
    EXPECT_EQ(p.injury_id, 5);
    // The same draws in a league without career-ending injuries hurt nobody at that point.
    f.heal(p);
    f.game->rules.career_ending_injuries = false;
    qelm_srand(uint32_t(career));
    for (int32_t i = 0; i < 200 && !p.injury_is_injured; ++i)
        f.game->check_injury(6, p);
    EXPECT_EQ(p.injury_career_ending, 0);
}

TEST(GameInjuries, a_delayed_diagnosis_hides_the_injury_and_long_ones_are_always_delayed) {
    INJURY_GAME f;
    f.set_trainer(100);
    f.database.world->settings.delayed_diagnosis = 1;
    int32_t withheld = 0, shown = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        PLAYER& p = f.pitcher();
        f.heal(p);
        p.injury_detail_days = 0;
        f.game->injury_text.clear();
        qelm_srand(seed);
        f.game->force_pitcher_injury = 1;
        ASSERT_TRUE(f.game->check_injury(0, p));
        if (p.injury_left == INJURY_AWAITING_DIAGNOSIS) {
            ++withheld;
            EXPECT_GT(p.injury_detail_days, 0);
            EXPECT_EQ(p.injury_detail_id, 1);
            EXPECT_EQ(p.injury_id, 0);
            EXPECT_NE(f.game->injury_text.find(" The diagnosis is not yet known. "), std::string::npos);
        } else {
            ++shown;
            EXPECT_LE(p.injury_left, 90);
            EXPECT_NE(f.game->injury_text.find(" The Diagnosis: "), std::string::npos);
        }
    }
    EXPECT_GT(withheld, 0);
    EXPECT_GT(shown, 0);
}

// A player hurt in a play leaves through the in-game replacement of his own side: a runner's
// substitute takes his base, a fielder's takes his slot and position, and a batter hit by a
// pitch is replaced on first base.
TEST(GameInjuries, a_player_hurt_in_a_play_is_replaced_by_his_own_side) {
    struct CASE {
        const char* name;
        int32_t situation;
        bool runner; // a runner of the batting side, else the shortstop of the fielding side
    };
    for (const CASE& c : {CASE{"runner", 1, true}, CASE{"stealer", 2, true}, CASE{"thrower", 7, false},
                          CASE{"collision", 5, false}}) {
        INJURY_GAME f;
        GAME& game = *f.game;
        // Every check hurts: the frequency factor is far above the draw's range.
        game.injury_factor = 10000;
        const int32_t side = c.runner ? game.half : game.fielding_side;
        const int32_t slot = c.runner ? 5 : [&] {
            for (int32_t s = 0; s < 9; ++s)
                if (game.teams[side]->game.game_lineup[s].position == 6) return s;
            return -1;
        }();
        ASSERT_GE(slot, 0) << c.name;
        PLAYER& hurt = *f.lineup_player(side, slot);
        hurt.prone_overall = 50;
        if (c.runner) game.runner_on_first = &hurt;
        ASSERT_TRUE(injury_chain(game, {{c.situation, &hurt}})) << c.name;
        EXPECT_EQ(hurt.injury_is_injured, 1) << c.name;
        EXPECT_EQ(game.last_removed_player, &hurt) << c.name;
        const auto& entry = game.teams[side]->game.game_lineup[slot];
        EXPECT_NE(entry.player_id, hurt.id) << c.name;
        if (c.runner) {
            ASSERT_NE(game.runner_on_first, nullptr) << c.name;
            EXPECT_EQ(game.runner_on_first->id, entry.player_id) << c.name;
        } else {
            EXPECT_EQ(entry.position, 6) << c.name;
        }
    }
}

TEST(GameInjuries, a_batter_hurt_by_a_pitch_is_replaced_on_first_base) {
    INJURY_GAME f;
    GAME& game = *f.game;
    game.injury_factor = 10000;
    PLAYER* batter = game.batter;
    batter->prone_overall = 50;
    game.current_pitch = std::make_unique<PITCH>();
    game.resolve_hit_by_pitch();
    EXPECT_EQ(batter->injury_is_injured, 1);
    ASSERT_NE(game.runner_on_first, nullptr);
    EXPECT_NE(game.runner_on_first, batter);
}
