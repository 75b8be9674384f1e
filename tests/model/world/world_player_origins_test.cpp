#include <gtest/gtest.h>

#include <set>

#include "geography.h"
#include "league.h"
#include "nation.h"
#include "random.h"
#include "world.h"

namespace {

enum : int32_t { USA = 1, CANADA = 2, MEXICO = 3, JAPAN = 4 };

// Four nations of equal weight; league 10 is a Canadian top league whose default table covers
// only 60 percent of its draws.
struct PlayerOrigins : ::testing::Test {
    WORLD world{nullptr};
    void SetUp() override {
        world.geography = new GEOGRAPHY;
        for (const char* name : {"The United States", "Canada", "Mexico", "Japan"}) {
            auto* nation = new NATION;
            nation->name.assign(name);
            nation->quality_total = 100;
            world.geography->add_nation(nation);
        }
        world.geography->find_nation(USA)->this_is_the_usa = 1;
        LEAGUE& top = add(10, CANADA);
        top.origin_default = {{MEXICO, 60}};
        top.origin_draft = {{USA, 100}};
        top.origin_established = {{JAPAN, 100}};
        top.origin_international = {{MEXICO, 100}};
        qelm_srand(11);
    }
    LEAGUE& add(int32_t id, int32_t nation_id, int32_t parent = 0, int16_t feeding = 0) {
        auto* league = new LEAGUE;
        league->league_id = id;
        league->nation_id = nation_id;
        league->parent_league_id = parent;
        league->feeding_league_id = feeding;
        world.leagues.add(league);
        return *league;
    }
    std::set<int32_t> draws(int32_t league_id, int32_t kind, int32_t times = 200) {
        std::set<int32_t> seen;
        for (int32_t i = 0; i < times; ++i)
            seen.insert(world.pick_origin_nation(league_id, kind));
        return seen;
    }
};

} // namespace

// Each row: the league asked for (added by the row when it has a nation), its parent and fed
// draft pool, the origin kind and every nation the draws may give.
TEST_F(PlayerOrigins, the_table_follows_the_league_its_parent_and_the_kind) {
    struct ROW {
        const char* what;
        int32_t league_id, nation_id, parent;
        int16_t feeding;
        int32_t kind;
        std::set<int32_t> nations;
    };
    const ROW rows[] = {
        {"unknown league: the United States", 99, 0, 0, 0, 0, {USA}},
        {"affiliate draws from its parent's draft table", 20, JAPAN, 10, 0, 1, {USA}},
        {"affiliate of an unknown parent", 21, JAPAN, 98, 0, 1, {USA}},
        {"established players", 10, 0, 0, 0, 3, {JAPAN}},
        {"international players", 10, 0, 0, 0, 2, {MEXICO}},
        {"an unknown kind: the league's nation", 10, 0, 0, 0, 9, {CANADA}},
        {"kind 4 without a region: own nation or the default table only", 10, 0, 0, 0, 4, {CANADA, MEXICO}},
    };
    for (const ROW& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.nation_id) add(row.league_id, row.nation_id, row.parent, row.feeding);
        EXPECT_EQ(draws(row.league_id, row.kind), row.nations);
    }
}

TEST_F(PlayerOrigins, a_league_feeding_a_draft_pool_draws_every_kind_from_its_default_table) {
    LEAGUE& fed = add(30, JAPAN, 10, 10);
    fed.origin_default = {{JAPAN, 100}};
    fed.origin_draft = {{USA, 100}};
    for (int32_t kind = 0; kind <= 5; ++kind)
        EXPECT_EQ(draws(30, kind, 20), std::set<int32_t>{JAPAN}) << kind;
}

TEST_F(PlayerOrigins, shares_below_100_leave_the_rest_to_nations_outside_the_table) {
    int32_t counts[5] = {};
    const int32_t times = 4000;
    for (int32_t i = 0; i < times; ++i)
        ++counts[world.pick_origin_nation(10, 0)];
    EXPECT_NEAR(counts[MEXICO] / double(times), 0.6, 0.03);
    EXPECT_EQ(counts[CANADA], 0) << "never the league's own nation through the fallback";
    EXPECT_GT(counts[USA], 0);
    EXPECT_GT(counts[JAPAN], 0);

    LEAGUE& full = add(40, CANADA);
    full.origin_default = {{USA, 10}, {MEXICO, 10}, {JAPAN, 10}};
    const std::set<int32_t> seen = draws(40, 0);
    EXPECT_TRUE(seen.count(CANADA)) << "every other nation in the table: the league's own";
    EXPECT_FALSE(seen.count(0));
}

TEST_F(PlayerOrigins, nations_with_top_leagues_leave_the_established_tables) {
    LEAGUE& top = *world.get_league_by_id(10);
    top.origin_established = {{JAPAN, 40}, {MEXICO, 30}, {CANADA, 29}};
    top.origin_table_total_established = 1;
    add(50, JAPAN);               // a top league of its own
    add(51, MEXICO).inactive = 1; // inactive: Mexico stays
    add(52, MEXICO, 10);          // an affiliate is no top league
    world.remove_league_nations_from_origins();
    ASSERT_EQ(top.origin_established.size(), 1u) << "Japan and the league's own Canada go";
    EXPECT_EQ(top.origin_established[0].nation_id, MEXICO);
    EXPECT_DOUBLE_EQ(top.origin_established[0].share, 99.0) << "rescaled to 100 less the random share";
}
