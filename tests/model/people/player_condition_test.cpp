#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "current_game_fixture.h"
#include "player.h"
#include "random.h"
#include "txt_file_cache.h"

namespace {

// League 1 in the regular season with normal pitcher stamina, a five-man rotation and normal
// use of relievers; club 1 plays in it and the player belongs to it.
struct CONDITION_WORLD {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(10, 6, 2015)};
    LEAGUE& league = game.add_league(1);
    TEAM club{"Austin", "AUS", "Owls"};
    PLAYER player;

    CONDITION_WORLD() {
        league.league_state = LEAGUE_STATE_REGULAR_SEASON;
        league.pitcher_stamina_tendency = 0;
        league.rotation_size = 5;
        league.use_of_relievers = 0;
        game.world().settings.use_coaches = 0;
        club.team_id = 1;
        club.league_id = 1;
        game.lend_team(club);
        player.id = 1;
        player.team_id = 1;
        player.organization_id = 1;
        player.league_id = 1;
        game.lend_player(player);
    }
    void pitches(std::vector<int16_t> days) {
        for (int32_t i = 0; i < 6; ++i)
            player.fatigue_pitches[i] = days[size_t(i)];
    }
};

} // namespace

TEST(PlayerFatigue, position_players_tire_past_a_limit_from_age_and_work_ethic) {
    struct CASE {
        int32_t points;
        uint8_t tired;
        double readiness;
    };
    // A 30-year-old with work ethic 100: limit 3 x 30 - 10 + 130 = 210.
    const CASE cases[] = {{210, 0, 100}, {211, 1, 100}, {250, 1, 80}, {500, 1, 0}};
    for (const CASE& c : cases) {
        PLAYER player;
        player.position = 6;
        player.age = 30;
        player.personality_work_ethic = 100;
        player.fatigue_points = int16_t(c.points);
        FATIGUE_STATE state;
        player.get_fatigue(state, false);
        EXPECT_EQ(state.is_tired, c.tired) << c.points;
        EXPECT_EQ(state.readiness, c.readiness) << c.points;
        EXPECT_EQ(state.pitches_left, 50);
        EXPECT_EQ(state.pitch_limit, 0);
    }
}

TEST(PlayerFatigue, pitchers_count_pitches_left_from_the_last_six_days) {
    struct CASE {
        const char* what;
        int32_t role, stamina;
        std::vector<int16_t> days; // oldest first, today last
        int32_t pitches_left, limit;
        uint8_t tired;
    };
    const CASE cases[] = {
        {"a rested starter is fully ready", 11, 50, {0, 0, 0, 0, 0, 0}, 90, 90, 0},
        {"a starter who threw 100 yesterday", 11, 50, {0, 0, 0, 0, 100, 0}, 9, 90, 1},
        {"a rested reliever", 12, 40, {0, 0, 0, 0, 0, 0}, 48, 48, 0},
        {"a reliever who pitched five days running", 12, 40, {0, 10, 10, 10, 10, 10}, 0, 48, 1},
        {"71 pitches send a reliever to the starter model", 12, 40, {71, 0, 0, 0, 0, 0}, 87, 87, 0},
        {"a low-stamina pitcher listed as starter is a reliever", 11, 40, {0, 0, 0, 0, 0, 0}, 48, 48, 0},
    };
    for (const CASE& c : cases) {
        CONDITION_WORLD world;
        world.player.position = 1;
        world.player.role = uint8_t(c.role);
        world.player.true_pitching_ratings_misc.stamina = uint8_t(c.stamina);
        world.pitches(c.days);
        FATIGUE_STATE state;
        world.player.get_fatigue(state, false);
        EXPECT_EQ(state.pitches_left, c.pitches_left) << c.what;
        EXPECT_EQ(state.pitch_limit, c.limit) << c.what;
        EXPECT_EQ(state.is_tired, c.tired) << c.what;
        EXPECT_DOUBLE_EQ(state.readiness, 100.0 * c.pitches_left / c.limit) << c.what;
    }
}

TEST(PlayerFatigue, force_starter_and_a_missing_league_change_the_model) {
    CONDITION_WORLD world;
    world.player.position = 1;
    world.player.role = 12;
    world.player.true_pitching_ratings_misc.stamina = 40;
    FATIGUE_STATE state;
    EXPECT_EQ(world.player.get_fatigue(state, true).pitch_limit, 87);
    // Without a league: stamina setting -1 and factor 0.9, so the reliever limit is
    // round(0.4 x 40 x 0.9) + 30 = 44.
    world.club.league_id = 7;
    EXPECT_EQ(world.player.get_fatigue(state, false).pitch_limit, 44);
}

TEST(PlayerAvailability, line_up_fatigue_injury_and_suspension_decide_in_order) {
    struct CASE {
        const char* what;
        uint8_t in_lineup, injured, day_to_day;
        int32_t effect;
        uint8_t suspended;
        int32_t state;
        bool expected;
    };
    const CASE cases[] = {
        {"a healthy player", 0, 0, 0, 0, 0, LEAGUE_STATE_REGULAR_SEASON, true},
        {"already in the game's line-up", 1, 0, 0, 0, 0, LEAGUE_STATE_REGULAR_SEASON, false},
        {"injured", 0, 1, 0, 0, 0, LEAGUE_STATE_REGULAR_SEASON, false},
        {"day-to-day with effect 20", 0, 1, 1, 20, 0, LEAGUE_STATE_REGULAR_SEASON, true},
        {"day-to-day with effect 21", 0, 1, 1, 21, 0, LEAGUE_STATE_REGULAR_SEASON, false},
        {"suspended in the regular season", 0, 0, 0, 0, 1, LEAGUE_STATE_REGULAR_SEASON, false},
        {"suspended in spring training", 0, 0, 0, 0, 1, LEAGUE_STATE_SPRING_TRAINING, true},
    };
    for (const CASE& c : cases) {
        CONDITION_WORLD world;
        world.league.league_state = c.state;
        world.player.position = 6;
        world.player.in_game_lineup = c.in_lineup;
        world.player.injury_is_injured = c.injured;
        world.player.injury_dtd_injury = c.day_to_day;
        world.player.dtd_injury_effect = uint16_t(c.effect);
        world.player.is_suspended = c.suspended;
        EXPECT_EQ(world.player.is_available(true), c.expected) << c.what;
    }
    CONDITION_WORLD world;
    world.player.position = 1;
    world.player.role = 12;
    world.player.true_pitching_ratings_misc.stamina = 40;
    world.pitches({0, 10, 10, 10, 10, 10});
    EXPECT_FALSE(world.player.is_available(true)) << "a tired reliever";
    EXPECT_TRUE(world.player.is_available(false)) << "tiredness not asked";
}

TEST(PlayerFatigue, the_daily_step_shifts_pitch_counts_and_rests_those_who_did_not_play) {
    PLAYER rested;
    for (int32_t i = 0; i < 6; ++i)
        rested.fatigue_pitches[i] = int16_t(10 + i);
    rested.fatigue_points = 400;
    rested.advance_fatigue_day();
    const int16_t shifted[6] = {11, 12, 13, 14, 15, 0};
    for (int32_t i = 0; i < 6; ++i)
        EXPECT_EQ(rested.fatigue_pitches[i], shifted[i]) << i;
    EXPECT_EQ(rested.fatigue_points, 250);
    rested.advance_fatigue_day();
    rested.advance_fatigue_day();
    EXPECT_EQ(rested.fatigue_points, 0) << "never below 0";

    PLAYER played;
    played.fatigue_points = 400;
    played.fatigue_played_today = 1;
    played.advance_fatigue_day();
    EXPECT_EQ(played.fatigue_points, 400);
    EXPECT_EQ(played.fatigue_played_today, 0);
}

TEST(PlayerInjuryDay, recovery_counts_down_and_leaves_rust_and_proneness) {
    struct CASE {
        int32_t length, rust, proneness;
    };
    // With a neutral doctor the proneness grows by round(round(0.75 x base) x 0.5).
    const CASE cases[] = {{3, 5, 0}, {10, 10, 6}, {45, 15, 12}, {75, 25, 15}, {100, 40, 23}, {150, 40, 30}};
    for (const CASE& c : cases) {
        CONDITION_WORLD world;
        qelm_srand(12345);
        PLAYER& p = world.player;
        p.injury_is_injured = 1;
        p.injury_left = 1;
        p.injury_length = uint16_t(c.length);
        p.injury_date = CALENDAR_DATE(1, 6, 2015);
        p.prone_leg = 190;
        p.prone_overall = 10;
        p.advance_injury_day();
        EXPECT_EQ(p.injury_is_injured, 0) << c.length;
        EXPECT_EQ(p.injury_left, 0) << c.length;
        EXPECT_EQ(p.rust, c.rust) << c.length;
        EXPECT_EQ(p.prone_overall, 10 + c.proneness) << c.length;
        EXPECT_EQ(p.prone_leg, 190) << "no injury of a known body part";
        EXPECT_FALSE(p.injury_date.is_valid());
    }
}

TEST(PlayerInjuryDay, career_ending_injuries_never_heal_and_healthy_players_lose_day_to_day_effects) {
    CONDITION_WORLD world;
    world.player.injury_is_injured = 1;
    world.player.injury_career_ending = 1;
    world.player.injury_left = 20;
    for (int32_t day = 0; day < 30; ++day)
        world.player.advance_injury_day();
    EXPECT_EQ(world.player.injury_left, 20);
    EXPECT_EQ(world.player.injury_is_injured, 1);

    PLAYER healthy;
    healthy.dtd_injury_effect = 12;
    healthy.advance_injury_day();
    EXPECT_EQ(healthy.dtd_injury_effect, 0);
}

TEST(PlayerInjuryDay, a_waiting_diagnosis_is_made_within_five_days_or_at_once_when_dated_ahead) {
    struct CASE {
        const char* what;
        int32_t injured_day; // of June 2015; today is 10 June
        bool diagnosed;
    };
    const CASE cases[] = {
        {"injured today", 10, false}, {"five days ago", 5, true}, {"dated ahead", 12, true}};
    for (const CASE& c : cases) {
        CONDITION_WORLD world;
        qelm_srand(3);
        PLAYER& p = world.player;
        p.no_history = 1;
        p.injury_is_injured = 1;
        p.injury_left = INJURY_AWAITING_DIAGNOSIS;
        p.injury_date = CALENDAR_DATE(c.injured_day, 6, 2015);
        p.injury_detail_days = 30;
        p.injury_detail_id = 4;
        p.injury_detail_flag = 0;
        p.advance_injury_day();
        EXPECT_EQ(p.injury_left != INJURY_AWAITING_DIAGNOSIS, c.diagnosed) << c.what;
        if (!c.diagnosed) continue;
        EXPECT_EQ(p.injury_length, 30) << c.what;
        EXPECT_EQ(p.injury_id, 4) << c.what;
        EXPECT_EQ(p.injury_detail_days, 0) << c.what;
        EXPECT_EQ(p.injury_left, 30) << "the day of the diagnosis costs no day: " << c.what;
    }
}

TEST(PlayerInjuryDay, disabled_list_time_runs_in_days_or_in_playoff_rounds) {
    struct CASE {
        const char* what;
        int32_t state, round, dl_left, dl_round, dl60;
        int32_t expected;
    };
    const CASE cases[] = {
        {"regular season", LEAGUE_STATE_REGULAR_SEASON, 0, 3, 0, 0, 2},
        {"offseason clears it", LEAGUE_STATE_OFFSEASON, 0, 9, 0, 0, 0},
        {"playoffs before the stored round", LEAGUE_STATE_PLAYOFFS, 1, 1, 2, 0, 1},
        {"playoffs before the stored round, several days left", LEAGUE_STATE_PLAYOFFS, 1, 5, 2, 0, 4},
        {"playoffs at the stored round", LEAGUE_STATE_PLAYOFFS, 2, 5, 2, 0, 0},
        {"the long list counts days in the playoffs", LEAGUE_STATE_PLAYOFFS, 2, 5, 2, 1, 4},
    };
    for (const CASE& c : cases) {
        CONDITION_WORLD world;
        world.league.league_state = c.state;
        world.league.round = int16_t(c.round);
        world.player.injury_dl_left = uint8_t(c.dl_left);
        world.player.injury_dl_playoff_round = uint8_t(c.dl_round);
        world.player.is_on_dl60 = uint8_t(c.dl60);
        world.player.advance_injury_day();
        EXPECT_EQ(world.player.injury_dl_left, c.expected) << c.what;
    }
    PLAYER leagueless;
    leagueless.injury_dl_left = 4;
    leagueless.advance_injury_day();
    EXPECT_EQ(leagueless.injury_dl_left, 0);
}

TEST(PlayerInjuryDay, long_injuries_are_the_same_for_the_same_seed_and_setbacks_add_days) {
    auto run = [](uint32_t seed) {
        CONDITION_WORLD world;
        qelm_srand(seed);
        PLAYER& p = world.player;
        p.no_history = 1;
        p.injury_is_injured = 1;
        p.injury_left = 120;
        p.injury_length = 120;
        std::vector<int32_t> days;
        for (int32_t day = 0; day < 200 && p.injury_is_injured && !p.injury_career_ending; ++day) {
            p.advance_injury_day();
            days.push_back(p.injury_left);
        }
        return days;
    };
    EXPECT_EQ(run(11), run(11));
    int32_t setbacks = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        const std::vector<int32_t> days = run(seed);
        for (size_t i = 1; i < days.size(); ++i) {
            if (days[i] > days[i - 1]) {
                ++setbacks;
                EXPECT_GE(days[i] - days[i - 1], 2) << "a setback adds at least 3 days to the day's one";
            } else {
                EXPECT_EQ(days[i], days[i - 1] - 1) << "with a neutral doctor one day a day";
            }
        }
    }
    EXPECT_GT(setbacks, 0);
}

TEST(PlayerInjuryDay, a_diagnosis_and_a_setback_reach_the_clubs_injury_log) {
    CONDITION_WORLD world;
    TXT_FILE_CACHE cache;
    TXT_FILE_CACHE* saved = txt_file_cache;
    txt_file_cache = &cache;
    PLAYER& p = world.player;
    p.no_history = 1;
    p.injury_is_injured = 1;
    p.injury_left = INJURY_AWAITING_DIAGNOSIS;
    p.injury_date = CALENDAR_DATE(12, 6, 2015); // dated ahead: diagnosed at once
    p.injury_detail_days = 30;
    qelm_srand(3);
    p.advance_injury_day();
    auto injury_lines = [&] {
        std::string out;
        for (int32_t i = 0; i < cache.get_length(); ++i)
            if (cache.get(i)->kind == 12 && cache.get(i)->id == 1) out += cache.get(i)->line.c_str();
        return out;
    };
    EXPECT_NE(injury_lines().find(" diagnosed with %i, will miss "), std::string::npos) << injury_lines();

    // Day after day halfway through a week's injury until a setback comes.
    p.injury_length = 7;
    bool setback = false;
    for (int32_t day = 0; day < 5000 && !setback; ++day) {
        p.injury_left = 3;
        p.advance_injury_day();
        setback = p.injury_left > 3;
    }
    ASSERT_TRUE(setback);
    EXPECT_NE(
        injury_lines().find(" has suffered a setback in his recovery. He is not expected to recover for "
                            "another "),
        std::string::npos);
    txt_file_cache = saved;
}
