// The computer's depth charts over a club's active fielders.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "coach.h"
#include "database_records.h"
#include "roster_fixture.h"

using roster_test::ORGANISATION;

namespace {

struct AutoLineups : ORGANISATION {
    // An active fielder listed at `position` with these fielding ratings, full experience there,
    // and one value for every hand.
    PLAYER& fielder(int32_t position, int16_t value, FIELDING_RATINGS ratings) {
        return fielder_of(top, position, value, ratings);
    }
    PLAYER& fielder_of(TEAM& team, int32_t position, int16_t value, FIELDING_RATINGS ratings) {
        PLAYER& p = on_team(team, position, true);
        p.height = 190;
        p.true_fielding_ratings = p.fielding_ratings = ratings;
        p.fielding_experience[position] = 200;
        p.values.overall_value_vsl = p.values.overall_value_vsr = value;
        p.values.offensive_value_vsl = p.values.offensive_value_vsr = value;
        return p;
    }
    static FIELDING_RATINGS catcher(int32_t skill) {
        FIELDING_RATINGS f;
        f.catcher_arm = f.catcher_ability = uint8_t(skill);
        return f;
    }
    // Infield range alone decides a shortstop: rating 1.0185 x (IFR - 80).
    static FIELDING_RATINGS shortstop(int32_t range) {
        FIELDING_RATINGS f;
        f.infield_range = uint8_t(range);
        f.infield_arm = 60;
        f.infield_error = 50;
        f.turn_doubleplay = 60;
        return f;
    }
    static FIELDING_RATINGS infielder(int32_t range, int32_t error) {
        FIELDING_RATINGS f;
        f.infield_range = uint8_t(range);
        f.infield_error = uint8_t(error);
        return f;
    }
    static FIELDING_RATINGS outfielder() {
        FIELDING_RATINGS f;
        f.outfield_range = f.outfield_arm = f.outfield_error = 150;
        f.infield_range = 100;
        f.infield_arm = 100;
        f.infield_error = 100;
        f.turn_doubleplay = 100;
        return f;
    }
    // A club with a starter for every position of a line-up with the designated hitter.
    void full_club(TEAM* team = nullptr) {
        TEAM& t = team ? *team : top;
        fielder_of(t, 2, 120, catcher(150));
        fielder_of(t, 3, 120, infielder(90, 90));
        for (int32_t position = 4; position <= 9; ++position)
            fielder_of(t, position, int16_t(110 + position), outfielder());
        fielder_of(t, 3, 118, infielder(80, 80));
    }
    // The batting order of a type as ids, 0 for an empty slot.
    std::vector<int32_t> order_of(int32_t type) const {
        std::vector<int32_t> ids;
        for (const LINEUP_SLOT& slot : top.lineups[type])
            ids.push_back(slot.player_id);
        return ids;
    }
    COACH& manager(int16_t style, int32_t seed_4, int32_t seed_5) {
        auto* coach = new COACH;
        coach->management_style = style;
        coach->personal_seeds[3] = seed_4;
        coach->personal_seeds[4] = seed_5;
        game.database.coaches.add(coach);
        coach->id = game.database.coaches.get_length();
        return *coach;
    }
};

} // namespace

TEST_F(AutoLineups, every_position_gets_a_different_starter_and_the_best_catcher_catches) {
    full_club();
    const PLAYER& second_catcher = fielder(2, 60, catcher(100));
    for (int32_t type : {0, 2}) {
        top.auto_set_lineups(type, 0);
        std::set<int32_t> starters;
        const int32_t last = type == 0 ? 9 : 10;
        for (int32_t position = 2; position <= last; ++position) {
            EXPECT_NE(top.depth_charts[type][position].starter, 0)
                << "type " << type << " position " << position;
            starters.insert(top.depth_charts[type][position].starter);
        }
        EXPECT_EQ(int32_t(starters.size()), last - 1) << "type " << type;
        EXPECT_EQ(top.depth_charts[type][2].starter, 1) << "the catcher rated best behind the plate";
        EXPECT_NE(top.depth_charts[type][2].starter, second_catcher.id);
    }
}

TEST_F(AutoLineups, backups_need_a_rating_for_the_position_and_weak_gloves_get_a_replacement) {
    struct CASE {
        const char* what;
        int32_t starter_range, bench_range;
        bool replaced;
    };
    // Shortstops of 95 and 100 against a bench glove of 130.
    const CASE cases[] = {{"behind a 95 shortstop", 173, 208, true},
                          {"behind a 100 shortstop", 178, 208, false}};
    for (const CASE& c : cases) {
        std::fill(std::begin(top.roster), std::end(top.roster), 0);
        std::fill(std::begin(top.active_roster), std::end(top.active_roster), 0);
        fielder(2, 120, catcher(150));
        const PLAYER& first = fielder(3, 150, infielder(90, 90));
        for (int32_t position : {4, 5, 7, 8, 9})
            fielder(position, 120, outfielder());
        const PLAYER& starter = fielder(6, 150, shortstop(c.starter_range));
        ASSERT_EQ(starter.get_position_rating(6, false, false), c.replaced ? 95 : 100);
        const PLAYER& glove = fielder(6, 40, shortstop(c.bench_range));
        ASSERT_EQ(glove.get_position_rating(6, false, false), 130);
        // Rated 20 at first base (above 0.3 x 50), and gated at second.
        const PLAYER& weak = fielder(3, 40, infielder(11, 12));
        ASSERT_EQ(weak.get_position_rating(3, false, false), 20);
        top.auto_set_lineups(0, 0);
        const DEPTH_CHART_ENTRY* chart = top.depth_charts[0];
        ASSERT_EQ(chart[6].starter, starter.id) << c.what;
        ASSERT_EQ(chart[3].starter, first.id) << c.what;
        EXPECT_EQ(chart[6].subs[2].player_id, c.replaced ? glove.id : 0) << c.what;
        bool weak_backs_first = false, weak_backs_second = false;
        for (int32_t b = 0; b < 2; ++b) {
            weak_backs_first = weak_backs_first || chart[3].subs[b].player_id == weak.id;
            weak_backs_second = weak_backs_second || chart[4].subs[b].player_id == weak.id;
        }
        EXPECT_TRUE(weak_backs_first) << c.what;
        EXPECT_FALSE(weak_backs_second) << c.what;
    }
}

TEST_F(AutoLineups, batting_orders_hold_each_starter_once_and_leave_the_pitchers_slot) {
    full_club();
    for (PLAYER& p : players) {
        p.true_batting_ratings_overall.contact = p.true_batting_ratings_vsr.contact =
            p.true_batting_ratings_vsl.contact = uint8_t(60 + p.id * 5);
        p.values.leadoff_value_vsr = p.values.leadoff_value_vsl = int16_t(p.id);
    }
    for (int32_t type : {0, 2}) {
        top.auto_set_lineups(type, 0);
        top.auto_set_batting_order(type, false);
        std::set<int32_t> batters;
        for (const LINEUP_SLOT& slot : top.lineups[type]) {
            if (slot.player_id == 0) continue;
            batters.insert(slot.player_id);
            EXPECT_EQ(top.depth_charts[type][slot.position].starter, slot.player_id) << "type " << type;
        }
        EXPECT_EQ(int32_t(batters.size()), type == 0 ? 8 : 9);
        if (type == 0) {
            EXPECT_EQ(top.lineups[type][8].player_id, 0) << "the pitcher bats ninth";
        }
        EXPECT_EQ(top.lineups[type][0].player_id, *batters.rbegin()) << "the best leadoff value leads off";
    }
    top.auto_set_batting_order(4, false);
}

TEST_F(AutoLineups, a_fixed_position_holds_when_the_club_keeps_its_settings) {
    full_club();
    PLAYER& utility = fielder(7, 300, outfielder());
    // Fixed behind the plate, where he has no rating at all.
    utility.get_strategy(top.team_id)->position = 2;
    top.auto_set_lineups(0, 0);
    EXPECT_NE(top.depth_charts[0][2].starter, utility.id) << "a computer club places him by value";
    top.keep_manual_settings = 1;
    top.auto_set_lineups(0, 0);
    const DEPTH_CHART_ENTRY* chart = top.depth_charts[0];
    EXPECT_EQ(chart[2].starter, utility.id);
    for (int32_t position = 3; position <= 9; ++position)
        EXPECT_NE(chart[position].starter, utility.id) << position;
    EXPECT_EQ(chart[2].subs[0].player_id, 1) << "the catcher backs him up";
    EXPECT_EQ(chart[2].subs[0].value_a, 1) << "a held starter's backup is only an ordinary backup";
}

TEST_F(AutoLineups, a_kept_batting_order_names_the_starters) {
    full_club();
    // Everyone one position round from where he is listed.
    const int32_t first_fielder = 1;
    for (int32_t slot = 0; slot < 8; ++slot)
        top.lineups[0][slot] = {first_fielder + slot, uint8_t(slot == 7 ? 2 : slot + 3)};
    top.auto_set_lineups(0, true, nullptr, nullptr, 0);
    for (int32_t slot = 0; slot < 8; ++slot)
        EXPECT_EQ(top.depth_charts[0][top.lineups[0][slot].position].starter, top.lineups[0][slot].player_id)
            << slot;
    // An evaluation fills its own chart and leaves the club's.
    DEPTH_CHART_ENTRY trial[13];
    const DEPTH_CHART_ENTRY kept = top.depth_charts[0][3];
    top.auto_set_lineups(0, false, trial, nullptr, 0);
    EXPECT_EQ(top.depth_charts[0][3].starter, kept.starter);
    EXPECT_NE(trial[2].starter, 0);
    EXPECT_EQ(trial[2].subs[0].player_id, 0) << "no backups in an evaluation";
}

TEST_F(AutoLineups, an_affiliate_hitter_who_never_fielded_is_its_designated_hitter) {
    full_club(&aaa);
    PLAYER& bat = on_team(aaa, 10, true);
    bat.values.offensive_value_vsl = bat.values.offensive_value_vsr = 900;
    bat.values.overall_value_vsl = bat.values.overall_value_vsr = 50;
    aaa.auto_set_lineups(2, 0);
    EXPECT_EQ(aaa.depth_charts[2][10].starter, bat.id) << "his value at 10 is his bat's";
    for (int32_t position = 2; position <= 9; ++position)
        EXPECT_EQ(bat.lineup_values[position - 1], 0) << "no experience, no value in the field";
}

TEST_F(AutoLineups, the_talent_path_leads_off_with_the_best_leadoff_value_for_the_hand_faced) {
    minor->depth_chart_by_potential = 1;
    full_club(&aaa);
    for (PLAYER& p : players) {
        p.values.offensive_value_talent = int16_t(500 + p.id);
        p.values.leadoff_value_vsr = int16_t(p.id);
        p.values.leadoff_value_vsl = int16_t(100 - p.id);
    }
    for (int32_t type : {0, 1}) {
        aaa.auto_set_lineups(type, 0);
        aaa.auto_set_batting_order(type, false);
        // The first pick by leadoff value comes after the third and fourth slots are taken.
        int32_t best = 0, best_q = -1;
        for (int32_t position = 2; position <= 9; ++position) {
            const PLAYER* p = database_find_player(aaa.depth_charts[type][position].starter);
            if (p->id == aaa.lineups[type][2].player_id || p->id == aaa.lineups[type][3].player_id) continue;
            const int32_t q = type == 0 ? p->values.leadoff_value_vsr : p->values.leadoff_value_vsl;
            if (q > best_q) {
                best_q = q;
                best = p->id;
            }
        }
        EXPECT_EQ(aaa.lineups[type][0].player_id, best) << "type " << type;
    }
}

TEST_F(AutoLineups, manager_styles_shape_the_order) {
    full_club();
    for (PLAYER& p : players) {
        p.values.offensive_value_vsr = int16_t(400 + 10 * p.id);
        p.true_batting_ratings_vsr.contact = uint8_t(60 + p.id * 5);
    }
    players.front().values.leadoff_value_vsr = 5000; // the catcher leads off
    top.auto_set_lineups(0, 0);
    top.auto_set_lineups(2, 0);

    // The statistics style bats the two best hitters second and fourth.
    top.auto_set_batting_order(2, &manager(2, 3, 0), false);
    const std::set<int32_t> best_two = {int32_t(players.size()), int32_t(players.size()) - 1};
    EXPECT_EQ((std::set<int32_t>{top.lineups[2][1].player_id, top.lineups[2][3].player_id}), best_two);

    // A manager who bats the pitcher eighth leaves slot 8 (or, after his last exchange, 9) free.
    const COACH& eighth = manager(4, 0, 8);
    ASSERT_TRUE(eighth.bats_pitcher_eighth());
    top.auto_set_batting_order(0, &eighth, false);
    const std::vector<int32_t> order = order_of(0);
    for (int32_t slot = 0; slot < 7; ++slot)
        EXPECT_NE(order[size_t(slot)], 0) << slot;
    EXPECT_EQ(int32_t(order[7] == 0) + int32_t(order[8] == 0), 1);
    top.auto_set_batting_order(2, &eighth, false);
    for (int32_t id : order_of(2))
        EXPECT_NE(id, 0) << "with the designated hitter nobody bats for the pitcher";
}

TEST_F(AutoLineups, three_starters_fill_the_first_picks_and_leave_the_rest_empty) {
    fielder(2, 120, catcher(150));
    fielder(3, 110, infielder(90, 90));
    fielder(6, 100, shortstop(180));
    top.auto_set_lineups(0, 0);
    top.auto_set_batting_order(0, false);
    const std::vector<int32_t> order = order_of(0);
    EXPECT_NE(order[2], 0);
    EXPECT_NE(order[3], 0);
    EXPECT_NE(order[0], 0);
    for (int32_t slot : {1, 4, 5, 6, 7, 8})
        EXPECT_EQ(order[size_t(slot)], 0) << slot;
}

TEST_F(AutoLineups, saved_and_extra_lineups_keep_their_rules) {
    full_club();
    top.auto_set_lineups(0, 0);
    top.auto_set_batting_order(0, false);
    ASSERT_TRUE(top.save_custom_lineup(0, "Sunday"));
    EXPECT_FALSE(top.save_custom_lineup(5, "none"));
    const int32_t gone = top.lineups[0][0].player_id;
    std::replace(std::begin(top.active_roster), std::end(top.active_roster), gone, 0);
    std::fill(std::begin(top.lineups[1]), std::end(top.lineups[1]), LINEUP_SLOT{});
    ASSERT_TRUE(top.apply_custom_lineup(0, 1));
    EXPECT_EQ(top.lineups[1][0].player_id, 0) << "a player who may not play is dropped";
    EXPECT_EQ(top.lineups[1][1].player_id, top.lineups[0][1].player_id);
    EXPECT_FALSE(top.apply_custom_lineup(1, 1));
    top.clear_custom_lineups();
    EXPECT_TRUE(top.custom_lineups.empty());

    // An extra list without the designated hitter keeps its last free slot for the pitcher.
    for (int32_t slot = 1; slot <= 8; ++slot)
        ASSERT_TRUE(top.set_extra_lineup_entry(0, slot, slot)) << slot;
    EXPECT_EQ(top.daily_lineups[0][1].position, 3) << "his place in the depth chart";
    EXPECT_FALSE(top.set_extra_lineup_entry(0, 9, 9));
    top.daily_lineup_days[0] = 1;
    EXPECT_TRUE(top.set_extra_lineup_entry(0, 9, 9));
    top.swap_extra_lineup_entries(0, 9, 1);
    EXPECT_EQ(top.daily_lineups[0][0].player_id, 9);
    EXPECT_EQ(top.daily_lineups[0][8].player_id, 1);
    top.set_extra_lineup_position(0, 9, 2);
    EXPECT_EQ(top.daily_lineups[0][0].position, 2);
    EXPECT_EQ(top.daily_lineups[0][8].position, 0) << "one entry per position";
    top.remove_from_extra_lineup(0, 9);
    EXPECT_EQ(top.daily_lineups[0][0].player_id, 0);
}

TEST_F(AutoLineups, a_starter_with_no_value_where_he_stands_moves_in_a_round_of_three) {
    fielder(2, 110, catcher(150));
    for (int32_t position = 3; position <= 6; ++position)
        fielder(position, 110, outfielder());
    // J plays centre field only, D centre and right, E right and left: with J kept in left field,
    // no pair of them can exchange, three can.
    PLAYER& j = fielder(8, 110, outfielder());
    PLAYER& d = fielder(8, 110, outfielder());
    d.fielding_experience[9] = 200;
    PLAYER& e = fielder(9, 110, outfielder());
    e.fielding_experience[7] = 200;
    for (int32_t slot = 0; slot < 5; ++slot)
        top.lineups[0][slot] = {slot + 1, uint8_t(slot + 2)};
    top.lineups[0][5] = {j.id, 7};
    top.lineups[0][6] = {d.id, 8};
    top.lineups[0][7] = {e.id, 9};
    top.auto_set_lineups(0, true, nullptr, nullptr, 0);
    const DEPTH_CHART_ENTRY* chart = top.depth_charts[0];
    EXPECT_EQ(chart[8].starter, j.id);
    EXPECT_EQ(chart[9].starter, d.id);
    EXPECT_EQ(chart[7].starter, e.id);
}

TEST_F(AutoLineups, an_evaluation_weighs_a_candidate_from_outside_the_club) {
    full_club();
    PLAYER& candidate = make_player(6);
    candidate.height = 190;
    candidate.free_agent = 1;
    candidate.true_fielding_ratings = candidate.fielding_ratings = shortstop(220);
    candidate.fielding_experience[6] = 200;
    candidate.values.overall_value_vsl = candidate.values.overall_value_vsr = 400;
    const int32_t shortstop_before = (top.auto_set_lineups(0, 0), top.depth_charts[0][6].starter);
    DEPTH_CHART_ENTRY trial[13];
    top.auto_set_lineups(0, false, trial, &candidate, 0);
    EXPECT_EQ(trial[6].starter, candidate.id);
    EXPECT_EQ(top.depth_charts[0][6].starter, shortstop_before) << "the club's own chart stays";
}
