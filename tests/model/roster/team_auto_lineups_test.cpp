// The computer's depth charts over a club's active fielders.
#include <gtest/gtest.h>

#include <set>

#include "roster_fixture.h"

using roster_test::ORGANISATION;

namespace {

struct AutoLineups : ORGANISATION {
    // An active fielder listed at `position` with these fielding ratings, full experience there,
    // and one value for every hand.
    PLAYER& fielder(int32_t position, int16_t value, FIELDING_RATINGS ratings) {
        PLAYER& p = on_team(top, position, true);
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
    void full_club() {
        fielder(2, 120, catcher(150));
        fielder(3, 120, infielder(90, 90));
        for (int32_t position = 4; position <= 9; ++position)
            fielder(position, int16_t(110 + position), outfielder());
        fielder(3, 118, infielder(80, 80));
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
