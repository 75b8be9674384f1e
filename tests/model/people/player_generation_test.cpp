// New fictional players: the arguments a caller gives are honoured (a given quality is never
// redrawn, a placeholder stays anonymous), every generated player keeps the rules the steps
// promise whatever the draws, the same seed makes the same bytes, the origin draw follows the
// league's tables, and a date with an unset field no longer holds the age step in a loop.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "batting_stats.h"
#include "current_game_fixture.h"
#include "data_device.h"
#include "geo_places.h"
#include "geography.h"
#include "league.h"
#include "names_database.h"
#include "nation.h"
#include "player.h"
#include "player_generation.h"
#include "random.h"

namespace {

// A world of two nations (a home nation with three cities and a small one with one), and a
// league of the home nation whose default origins are 70 % home, 20 % the other nation.
class PlayerGeneration : public ::testing::Test {
protected:
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 4, 2015)};
    LEAGUE* league = nullptr;
    NATION* home = nullptr;
    NATION* away = nullptr;

    void SetUp() override {
        auto* geography = new GEOGRAPHY;
        game.world().geography = geography;
        home = add_nation("Homeland", 10);
        away = add_nation("Awayland", 5);
        add_city(home, "Big", 900000);
        add_city(home, "Middle", 90000);
        add_city(home, "Small", 10000);
        add_city(away, "Port", 50000);
        league = &game.add_league(1);
        league->nation_id = home->id;
        league->origin_default = {{home->id, 70}, {away->id, 20}};
        league->origin_draft = {{home->id, 100}};
        league->set_default_league_totals();
        qelm_srand(2015);
    }
    void TearDown() override { game_names_database().clear_names(); }

    NATION* add_nation(const char* name, int32_t quality_total) {
        auto* nation = new NATION;
        nation->name.assign(name);
        nation->quality_total = quality_total;
        game.world().geography->add_nation(nation);
        auto* state = new STATE;
        state->name.assign(name);
        game.world().geography->add_state(nation, state);
        return nation;
    }
    void add_city(NATION* nation, const char* name, int32_t population) {
        auto* city = new CITY;
        city->name.assign(name);
        city->population = population;
        STATE* state = game.world().geography->find_state_by_name(nation->name.c_str());
        game.world().geography->add_city(nation, state, city);
    }
    std::unique_ptr<PLAYER> make(int32_t position, int32_t kind, int32_t quality, bool placeholder = false,
                                 int32_t stage = 3, PLAYER_GENERATION* context = nullptr,
                                 LEAGUE* for_league = nullptr) {
        return std::unique_ptr<PLAYER>(
            game.database.create_fictional_player(for_league ? for_league : league, position, kind, 0, stage,
                                                  quality, placeholder, false, 0, context));
    }
};

std::string record_bytes(PLAYER& player) {
    MEMORY_DEVICE device;
    EXPECT_TRUE(player.put_to_data_device(device));
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

} // namespace

TEST_F(PlayerGeneration, given_arguments_are_honoured) {
    struct CASE {
        const char* what;
        int32_t position, kind, quality;
        bool placeholder;
        std::function<void(const PLAYER&, const PLAYER_GENERATION&)> check;
    };
    const CASE cases[] = {
        {"a given type 7 at catcher becomes type 4", 2, 0, 7, false,
         [](const PLAYER& p, const PLAYER_GENERATION& g) {
             EXPECT_EQ(p.position, 2);
             EXPECT_EQ(g.quality, 4);
         }},
        {"a given type 7 at shortstop is always a top prospect", 6, 0, 7, false,
         [](const PLAYER&, const PLAYER_GENERATION& g) {
             EXPECT_EQ(g.quality, 7);
             EXPECT_TRUE(g.top_prospect);
         }},
        {"position 10 makes a designated hitter", 10, 0, 0, false,
         [](const PLAYER& p, const PLAYER_GENERATION&) { EXPECT_EQ(p.position, 10); }},
        {"positions 11 to 13 make pitchers of that role", 13, 0, 0, false,
         [](const PLAYER& p, const PLAYER_GENERATION&) {
             EXPECT_EQ(p.position, 1);
             EXPECT_EQ(p.role, ROLE_CLOSER);
         }},
        {"a given quality is kept by the amateur kind's own draw", 4, 1, 6, false,
         [](const PLAYER&, const PLAYER_GENERATION& g) { EXPECT_EQ(g.quality, 6); }},
        {"a placeholder is Jim Unknown without character or past", 0, 0, 0, true,
         [](const PLAYER& p, const PLAYER_GENERATION&) {
             EXPECT_STREQ(p.get_first_name(), "Jim");
             EXPECT_STREQ(p.get_last_name(), "Unknown");
             EXPECT_EQ(p.nick_name, nullptr);
             EXPECT_EQ(p.personality_greed, 0);
             EXPECT_EQ(p.personality_work_ethic, 0);
             EXPECT_EQ(p.mlb_service_days, 0);
             EXPECT_EQ(p.pro_service_years, 0);
         }},
        {"an amateur is draft-eligible and has no experience", 0, 1, 0, false,
         [](const PLAYER& p, const PLAYER_GENERATION&) {
             EXPECT_EQ(p.draft_eligible, 1);
             EXPECT_EQ(p.experience, 0);
         }},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        for (int32_t i = 0; i < 20; ++i) {
            PLAYER_GENERATION g;
            auto player = make(c.position, c.kind, c.quality, c.placeholder, 3, &g);
            ASSERT_TRUE(player);
            c.check(*player, g);
            EXPECT_EQ(player->free_agent, 1);
            EXPECT_EQ(player->last_league_id, league->league_id);
        }
    }
}

TEST_F(PlayerGeneration, every_player_keeps_the_rules_of_the_steps) {
    for (int32_t kind = 0; kind <= 4; ++kind) {
        for (int32_t i = 0; i < 60; ++i) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " player " << i);
            PLAYER_GENERATION g;
            auto p = make(0, kind, 0, false, i % 4, &g);
            ASSERT_TRUE(p);
            const int32_t batting_at = g.two_way ? g.two_way_batting_position : p->position;
            if (batting_at >= 4 && batting_at <= 6) {
                EXPECT_EQ(p->throws, 1) << "middle infielders throw right";
            }
            if (p->throws == 2) {
                EXPECT_LE(p->true_fielding_ratings.turn_doubleplay, 5);
                EXPECT_LE(p->true_fielding_ratings.catcher_ability, 20);
            }
            EXPECT_GE(p->running_ratings.stealing, 1);
            EXPECT_LE(p->running_ratings.stealing, 210);
            EXPECT_GE(p->running_ratings.baserunning, 1);
            EXPECT_LE(p->running_ratings.baserunning, 200);
            if (p->position == 1 && p->role != ROLE_STARTER) {
                EXPECT_GE(p->true_pitching_ratings_misc.stamina, 5);
                EXPECT_LE(p->true_pitching_ratings_misc.stamina, 200);
            }
            const BATTING_RATINGS& now = p->true_batting_ratings_overall;
            const BATTING_RATINGS& talent = p->true_batting_ratings_talent;
            EXPECT_GE(talent.contact, now.contact);
            EXPECT_GE(talent.power, now.power);
            EXPECT_GE(p->true_pitching_ratings_talent.stuff, p->true_pitching_ratings_overall.stuff);
            for (int32_t k = 0; k < PITCH_COUNT; ++k)
                EXPECT_GE(p->true_pitching_ratings_pitches_talent[k], p->true_pitching_ratings_pitches[k]);
            EXPECT_NE(p->date_of_birth.month * 100 + p->date_of_birth.day, 229)
                << "no one is born on 29 February";
            EXPECT_LE(p->options_used, 3);
            EXPECT_GE(p->height, 160);
            EXPECT_TRUE(p->nation_id == home->id || p->nation_id == away->id);
            EXPECT_NE(p->city_of_birth_id, 0);
        }
    }
}

TEST_F(PlayerGeneration, the_same_seed_makes_the_same_players) {
    std::string first;
    for (int32_t run = 0; run < 2; ++run) {
        // Names missing from the names database are added on first use; start both runs alike.
        game_names_database().clear_names();
        qelm_srand(77);
        std::string bytes;
        for (int32_t i = 0; i < 15; ++i)
            bytes += record_bytes(*make(0, i % 5, 0));
        if (run == 0)
            first = bytes;
        else
            EXPECT_TRUE(bytes == first);
    }
}

TEST_F(PlayerGeneration, a_minor_league_below_triple_a_gives_no_experience) {
    LEAGUE& minor = game.add_league(2);
    minor.parent_league_id = league->league_id;
    minor.league_level = 4;
    minor.nation_id = home->id;
    for (int32_t i = 0; i < 30; ++i) {
        auto p = make(0, 0, 0, false, 3, nullptr, &minor);
        EXPECT_EQ(p->experience, 0);
        EXPECT_EQ(p->mlb_service_days, 0);
        EXPECT_LE(p->age, 24 + 1) << "a too old Single A player is made younger";
        EXPECT_EQ(p->draft_league_id, league->league_id);
    }
}

TEST_F(PlayerGeneration, a_feeder_league_for_a_college_level_makes_college_players) {
    LEAGUE& college = game.add_league(3);
    college.feeding_league_id = int16_t(league->league_id);
    college.league_level = 10;
    college.nation_id = home->id;
    college.origin_default = {{home->id, 100}};
    for (int32_t i = 0; i < 20; ++i) {
        auto p = make(0, 1, 0, false, 0, nullptr, &college);
        EXPECT_EQ(p->college, 1);
        EXPECT_EQ(p->nation_id, home->id) << "a feeder league draws from the general table";
    }
}

// The age step moves the birth year until the age lies within the bounds; with an unset field in
// today's date every age is 0 and a minimum could never be met.
TEST_F(PlayerGeneration, the_age_bounds_give_up_when_today_has_an_unset_field) {
    game.world().current_date.day = 0;
    for (int32_t kind : {1, 2}) {
        auto p = make(0, kind, 0);
        ASSERT_TRUE(p) << "the step ends";
        EXPECT_EQ(p->age, 0);
    }
}

TEST_F(PlayerGeneration, an_amateur_in_a_college_is_at_least_twenty_after_the_bounds) {
    for (int32_t i = 0; i < 40; ++i) {
        auto p = make(0, 1, 0);
        if (p->college) {
            EXPECT_GE(p->age, 20);
        }
        EXPECT_GE(p->age, 16);
    }
}

TEST_F(PlayerGeneration, the_son_of_a_former_player_needs_eleven_fathers) {
    auto father_of = [&](int32_t n) {
        game.database.players.free_all();
        for (int32_t i = 0; i < n; ++i) {
            auto* father = new PLAYER;
            father->date_of_birth = CALENDAR_DATE(1, 1, 1965);
            father->set_first_name("Ken");
            father->set_last_name("Senior Jr.");
            father->language_ids[0] = 3;
            auto* line = new BASIC_BATTING_STATS();
            line->league_id = league->league_id;
            father->career_batting.add(line);
            game.database.add_player(father);
        }
        PLAYER son;
        son.date_of_birth = CALENDAR_DATE(1, 1, 1995);
        const bool made = game.database.make_son_of_former_player(son, *league);
        return std::make_pair(made, std::string(made ? son.get_last_name() : ""));
    };
    EXPECT_FALSE(father_of(10).first);
    const auto [made, name] = father_of(11);
    EXPECT_TRUE(made);
    EXPECT_EQ(name, "Senior Jr. Jr.") << "a second \" Jr.\" follows the first";
    game.database.players.free_all();
}

TEST(RawRatingFactor, stays_within_its_bounds) {
    struct CASE {
        double x, base, slope, low, high;
    };
    const CASE cases[] = {
        {0, 0.72, 0.03, 0.15, 0.15},    // an incomplete date: exact age 0
        {16, 0.60, 0.05, 0.15, 0.15},   // young with high stuff: clamped at the floor
        {32, 0.90, 0.03, 0.95, 0.95},   // old: the ceiling
        {23, 0.72, 0.03, 0.705, 0.735}, // about the base at 23, within half a slope
    };
    qelm_srand(5);
    for (const CASE& c : cases)
        for (int32_t i = 0; i < 50; ++i) {
            const double f = raw_rating_factor(c.x, c.base, c.slope);
            EXPECT_GE(f, c.low) << c.x;
            EXPECT_LE(f, c.high) << c.x;
        }
}
