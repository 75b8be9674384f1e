// Thirty fixture clubs of generated players through the computer's pitching staff and line-ups:
// every club gets five starters of starter material and a closer, complete depth charts with its
// best-rated catcher behind the plate (or first behind him when the other catcher is the better
// hitter against the hand faced and the reserve rule keeps the lower-ranked one back), and
// batting orders of nine different players with the designated hitter (eight and the pitcher's
// slot without).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "current_game_fixture.h"
#include "database_records.h"
#include "names_database.h"
#include "random.h"
#include "team_fixture_clubs.h"

namespace {

struct FixtureClubs : ::testing::Test {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 5, 2015)};
    LEAGUE* league = nullptr;

    void SetUp() override {
        NATION* nation = &game.add_one_city_nation("Homeland", "Big", 900000);
        league = &game.add_league(1);
        league->nation_id = nation->id;
        league->league_state = LEAGUE_STATE_REGULAR_SEASON;
        league->origin_default = {{nation->id, 100}};
        league->set_default_league_totals();
        qelm_srand(1);
    }
    void TearDown() override { game_names_database().clear_names(); }
};

} // namespace

TEST_F(FixtureClubs, thirty_clubs_get_complete_staffs_and_lineups) {
    ASSERT_TRUE(build_fixture_clubs(game.database, *league, 30));
    ASSERT_EQ(game.database.teams.get_length(), 30);
    for (int32_t t = 0; t < 30; ++t) {
        TEAM& club = *game.database.teams.get_as<TEAM>(t);
        SCOPED_TRACE(club.name.c_str());
        club.set_pitching_staff(0);
        for (int32_t type = 0; type < 4; ++type)
            club.auto_set_lineups(type, 0);
        club.auto_set_batting_orders(false);

        for (int32_t place = 0; place < 5; ++place) {
            const PLAYER* starter = database_find_player(club.rotation[place]);
            ASSERT_NE(starter, nullptr) << place;
            EXPECT_GE(starter->get_pitcher_role_class(0, false), 3) << place;
        }
        PTRARRAY active;
        club.build_active_roster_list(active, false);
        int32_t closers = 0;
        const PLAYER* best_catcher = nullptr;
        for (int32_t i = 0; i < active.get_length(); ++i) {
            PLAYER* p = active.get_as<PLAYER>(i);
            if (p->position == 1)
                closers += p->get_strategy(club.team_id)->primary_role() == 8 ? 1 : 0;
            else if (!best_catcher || p->get_position_rating(2, false, false) >
                                          best_catcher->get_position_rating(2, false, false))
                best_catcher = p;
        }
        EXPECT_EQ(closers, 1);

        for (int32_t type = 0; type < 4; ++type) {
            for (int32_t position = 2; position <= 9; ++position)
                EXPECT_NE(club.depth_charts[type][position].starter, 0) << type << " " << position;
            // The best-rated catcher catches, unless the better hitter of two catchers (for the
            // hand faced) starts and keeps him back as the reserve, who then backs up first.
            const DEPTH_CHART_ENTRY& catching = club.depth_charts[type][2];
            const PLAYER* catcher = database_find_player(catching.starter);
            ASSERT_NE(catcher, nullptr);
            if (catcher != best_catcher) {
                EXPECT_EQ(catching.subs[0].player_id, best_catcher->id) << type;
                const int32_t hand = type % 2;
                EXPECT_GE(hand ? catcher->staff_values().overall_value_vsl
                               : catcher->staff_values().overall_value_vsr,
                          hand ? best_catcher->staff_values().overall_value_vsl
                               : best_catcher->staff_values().overall_value_vsr)
                    << type;
            }
            std::set<int32_t> batters;
            for (const LINEUP_SLOT& slot : club.lineups[type])
                if (slot.player_id) batters.insert(slot.player_id);
            EXPECT_EQ(int32_t(batters.size()), type < 2 ? 8 : 9) << type;
            if (type < 2) {
                EXPECT_EQ(club.lineups[type][8].player_id, 0) << "the pitcher's slot";
            }
        }
    }
}
