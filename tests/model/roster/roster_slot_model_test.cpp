// The computer's roster slot model and the selection helpers built on the same player lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "roster_fixture.h"
#include "roster_slot_model.h"

using roster_test::ORGANISATION;

namespace {

struct SlotModel : ORGANISATION {
    void SetUp() override {
        ORGANISATION::SetUp();
        major->rotation_size = 5;
        major->relievers_non_dh = 7;
        major->position_players_non_dh = 13;
        major->relievers_dh = 7;
        major->position_players_dh = 15;
    }
    // A candidate with a team-view value; starters get stamina and three strong pitches.
    PLAYER& candidate(int32_t position, int16_t value, bool starter = false) {
        PLAYER& player = make_player(position, position == 1 ? (starter ? 11 : 12) : 0);
        player.staff_values().overall_value = player.staff_values().pitching_value = value;
        player.staff_values().offensive_value = value;
        player.values.overall_value = value;
        if (starter) {
            player.true_pitching_ratings_misc.stamina = 100;
            player.true_pitching_ratings_misc.velocity = 10;
            for (int32_t pitch = 0; pitch < 3; ++pitch)
                player.true_pitching_ratings_pitches[pitch] = 100;
        }
        return player;
    }
};

} // namespace

TEST_F(SlotModel, targets_from_the_roster_composition) {
    ROSTER_SLOTS slots = roster_slot_targets(top, *major);
    EXPECT_EQ(slots.target[2], 2);
    EXPECT_EQ(slots.target[SLOT_DH], 0);
    EXPECT_EQ(slots.target[SLOT_STARTERS], 5);
    EXPECT_EQ(slots.target[SLOT_RELIEVERS], 7);
    EXPECT_EQ(slots.target[SLOT_INFIELD_BENCH], 2);
    EXPECT_EQ(slots.target[SLOT_OUTFIELD_BENCH], 2);
    major->sub_leagues.resize(1);
    major->sub_leagues[0].designated_hitter = 1;
    slots = roster_slot_targets(top, *major);
    EXPECT_EQ(slots.target[SLOT_DH], 1);
    EXPECT_EQ(slots.target[SLOT_INFIELD_BENCH], 3) << "a bench of 5";
    EXPECT_EQ(slots.target[SLOT_OUTFIELD_BENCH], 2);
}

TEST_F(SlotModel, missing_starters_become_reliever_places_and_catchers_skip_the_bench) {
    std::vector<PLAYER*> pool;
    for (int32_t i = 0; i < 3; ++i)
        pool.push_back(&candidate(1, int16_t(90 - i), true));
    for (int32_t i = 0; i < 12; ++i)
        pool.push_back(&candidate(1, int16_t(60 - i)));
    for (int32_t i = 0; i < 4; ++i)
        pool.push_back(&candidate(2, int16_t(70 - i))); // four catchers
    ROSTER_SLOTS slots = roster_slot_targets(top, *major);
    ROSTER_FILL_PLAN plan;
    plan.fill_size = 0;
    const std::vector<PLAYER*> taken = fill_roster_slots(top, *major, pool, plan, slots);
    EXPECT_EQ(slots.filled[SLOT_STARTERS], 3);
    EXPECT_EQ(slots.target[SLOT_RELIEVERS], 9) << "two starter places went to the bullpen";
    EXPECT_EQ(slots.filled[SLOT_RELIEVERS], 9);
    EXPECT_EQ(slots.filled[2], 2) << "two catcher places, and no catcher on the bench";
    EXPECT_EQ(taken.size(), 3u + 9u + 2u);
}

TEST_F(SlotModel, a_second_first_baseman_without_range_stays_off_the_bench) {
    std::vector<PLAYER*> pool;
    for (int32_t position = 3; position <= 9; ++position)
        pool.push_back(&candidate(position, 80));
    pool.push_back(&candidate(2, 80));
    pool.push_back(&candidate(2, 79));
    PLAYER& first_a = candidate(3, 60);
    PLAYER& first_b = candidate(3, 59);
    PLAYER& shortstop = candidate(6, 50);
    for (PLAYER* p : {&first_a, &first_b, &shortstop})
        pool.push_back(p);
    ROSTER_SLOTS slots = roster_slot_targets(top, *major);
    ROSTER_FILL_PLAN plan;
    plan.fill_size = 0;
    const std::vector<PLAYER*> taken = fill_roster_slots(top, *major, pool, plan, slots);
    auto has = [&](const PLAYER& p) { return std::find(taken.begin(), taken.end(), &p) != taken.end(); };
    EXPECT_TRUE(has(first_a));
    EXPECT_FALSE(has(first_b));
    EXPECT_TRUE(has(shortstop));
}

// A club whose computer decides positions lists a fielder at the place he was taken for when he
// rates there; otherwise, and for a player taken at his own best place, the listed position stays.
TEST_F(SlotModel, a_fielder_taken_for_a_place_he_rates_at_is_listed_there_when_the_computer_decides) {
    for (const bool list_at_place : {false, true}) {
        PLAYER& catcher = candidate(2, 80);
        std::vector<PLAYER*> pool{&catcher};
        for (int32_t position = 3; position <= 9; ++position)
            pool.push_back(&candidate(position, 80));
        PLAYER& catching_outfielder = candidate(7, 70);
        catching_outfielder.true_fielding_ratings.catcher_arm = 120;
        catching_outfielder.true_fielding_ratings.catcher_ability = 120;
        ASSERT_EQ(catching_outfielder.get_best_position(false), 7) << "never caught: still an outfielder";
        ASSERT_GE(catching_outfielder.get_position_rating(2, false, false), 26);
        pool.push_back(&catching_outfielder);
        ROSTER_SLOTS slots = roster_slot_targets(top, *major);
        ROSTER_FILL_PLAN plan;
        plan.fill_size = 0;
        plan.list_at_place = list_at_place;
        const std::vector<PLAYER*> taken = fill_roster_slots(top, *major, pool, plan, slots);
        EXPECT_EQ(slots.filled[2], 2);
        EXPECT_NE(std::find(taken.begin(), taken.end(), &catching_outfielder), taken.end());
        EXPECT_EQ(catching_outfielder.position, list_at_place ? 2 : 7) << list_at_place;
        EXPECT_EQ(catcher.position, 2) << "taken at his own place without a rating there: listed as before";
    }
}

TEST_F(SlotModel, foreigner_gates_and_the_protection_split) {
    major->nation_id = 1;
    major->foreigner_limit_by_team_nation = 0; // foreign to the league's nation
    PLAYER& foreign_pitcher = candidate(1, 50);
    foreign_pitcher.nation_id = 2;
    major->rules_foreigner_limit = 4;
    major->rules_foreigner_pitcher_limit = 2;
    EXPECT_FALSE(TEAM::foreigner_limit_allows(foreign_pitcher, *major, top, 2, 0));
    EXPECT_TRUE(TEAM::foreigner_limit_allows(foreign_pitcher, *major, top, 1, 3));
    major->rules_foreigner_limit = -1;
    EXPECT_FALSE(TEAM::foreigner_limit_allows(foreign_pitcher, *major, top, 0, 0));
    foreign_pitcher.nation_id = 1;
    EXPECT_TRUE(TEAM::foreigner_limit_allows(foreign_pitcher, *major, top, 0, 0));

    int32_t quarter = 0, hitters = 0, relievers = 0, starters = 0;
    TEAM::split_protection_count(15, 5, quarter, hitters, relievers, starters);
    EXPECT_EQ(quarter, 3);
    EXPECT_EQ(hitters, 6);
    EXPECT_EQ(relievers, 3);
    EXPECT_EQ(starters, 3);
}

TEST_F(SlotModel, the_nth_starter_or_none) {
    PTRARRAY list;
    for (int32_t i = 0; i < 3; ++i)
        list.add(&candidate(1, int16_t(80 - i), true));
    // The rank is drawn from 1 to 3: a starter always comes back with three on the list.
    for (int32_t draw = 0; draw < 20; ++draw)
        EXPECT_NE(top.pick_player_for_role_random_rank(list, 11), nullptr);
    // A prime starter is the third or fourth: with three, only the third (when 25 or older).
    for (int32_t i = 0; i < list.get_length(); ++i)
        list.get_as<PLAYER>(i)->age = 30;
    int32_t found = 0;
    for (int32_t draw = 0; draw < 40; ++draw)
        if (PLAYER* p = top.pick_prime_player_for_role(list, 11)) {
            EXPECT_EQ(p->staff_values().pitching_value, 78);
            ++found;
        }
    EXPECT_GT(found, 0);
    EXPECT_LT(found, 40);
}

TEST_F(SlotModel, roster_weight_of_salary_service_and_a_rule5_pick) {
    major->rules_financials = 1;
    for (int32_t level = 0; level < 8; ++level)
        major->rules_player_salary[level] = 100000 * (level + 1);
    major->season_year = 2015;
    PLAYER& star = candidate(3, 80);
    star.contract.is_major = 1;
    star.contract.years = 1;
    star.contract.salary[0] = 800000; // the top band
    star.mlb_service_years = 9;
    // (1 + 0.02 + 0.05 + 0.02 + 0.02) / 2
    EXPECT_NEAR(get_roster_weight(star, *major), 0.555, 1e-9);
    PLAYER& pick = candidate(3, 40);
    pick.must_be_active = 1;
    pick.draft_year = 2014; // three years short of four: -0.03
    EXPECT_NEAR(get_roster_weight(pick, *major), 0.15 - 0.03, 1e-9);
}

TEST_F(SlotModel, expansion_protection_takes_hitters_starters_relievers_then_youth) {
    major->expansion_protected_players = 4;  // quarter 1, hitters 1, relievers 1, starters 1
    major->expansion_auto_protect_years = 0; // no one exempt by short service
    PLAYER& hitter = on_team(top, 3, true);
    hitter.values.overall_value = 70;
    PLAYER& weak_hitter = on_team(top, 4, true);
    weak_hitter.values.overall_value = 20;
    weak_hitter.age = 30;
    PLAYER& starter = on_team(top, 1, true, 11);
    starter.values.pitching_value = 60;
    PLAYER& reliever = on_team(aaa, 1, true, 12);
    reliever.values.pitching_value = 50;
    PLAYER& youngster = on_team(aaa, 7, true);
    youngster.age = 21;
    youngster.values.talent_value = 90;
    top.mark_protected_players(true);
    EXPECT_EQ(hitter.draft_protected, 1);
    EXPECT_EQ(starter.draft_protected, 1);
    EXPECT_EQ(reliever.draft_protected, 1);
    EXPECT_EQ(youngster.draft_protected, 1);
    EXPECT_EQ(weak_hitter.draft_protected, 0);
    EXPECT_EQ(top.count_protected_players(), 4);
    weak_hitter.draft_protected = 1;
    top.mark_protected_players(true);
    EXPECT_EQ(weak_hitter.draft_protected, 1) << "done once: the marks stay";
}
