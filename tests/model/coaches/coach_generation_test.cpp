// New staff persons: the position asked for (a scouting director is made a scout, 0 any job but
// owner), owners with their traits and nothing else, tendencies held within their range, ages by
// kind of person, a retired player who keeps his identity, a player who already turned coach
// made up in full, and an owner's heir named after him.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "coach.h"
#include "coach_generation.h"
#include "current_game_fixture.h"
#include "data_device.h"
#include "league.h"
#include "names_database.h"
#include "player.h"
#include "random.h"

namespace {

class CoachGeneration : public ::testing::Test {
protected:
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 4, 2015)};
    LEAGUE* league = nullptr;

    void SetUp() override {
        league = &game.add_league(1);
        qelm_srand(1999);
    }
    void TearDown() override { game_names_database().clear_names(); }
    std::unique_ptr<COACH> make(int32_t position, bool junior = false, PLAYER* former = nullptr) {
        return std::unique_ptr<COACH>(
            game.database.create_fictional_coach(position, league, false, junior, former));
    }
};

int32_t birth_distance(const COACH& c) {
    return 2015 - c.date_of_birth.year;
}

} // namespace

TEST_F(CoachGeneration, the_position_asked_for_and_what_comes_with_it) {
    struct CASE {
        int32_t asked;
        bool junior;
        int32_t low_position, high_position;
        int32_t born_low, born_high; // years before today
    };
    const CASE cases[] = {
        {6, false, 7, 7, 31, 60},
        {0, false, 1, 8, 31, 60},
        {1, true, 1, 1, 36, 45},
        {9, false, 9, 9, 46, 65},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "asked " << c.asked << (c.junior ? " junior" : ""));
        for (int32_t i = 0; i < 60; ++i) {
            auto coach = make(c.asked, c.junior);
            ASSERT_TRUE(coach);
            EXPECT_GE(coach->position, c.low_position);
            EXPECT_LE(coach->position, c.high_position);
            EXPECT_NE(coach->position, 6) << "scouting directors are hired from among the scouts";
            EXPECT_GE(birth_distance(*coach), c.born_low);
            EXPECT_LE(birth_distance(*coach), c.born_high);
            EXPECT_EQ(coach->free_agent, 1);
            EXPECT_EQ(coach->last_league_id, league->league_id);
            EXPECT_NE(coach->first_name, nullptr) << "a complete person";
        }
    }
    EXPECT_EQ(game.database.create_fictional_coach(1, nullptr, false, false, nullptr), nullptr);
}

TEST_F(CoachGeneration, owners_get_traits_in_range_and_no_staff_ratings) {
    for (int32_t i = 0; i < 200; ++i) {
        auto owner = make(9);
        EXPECT_GE(owner->owner_fiscal, 1);
        EXPECT_LE(owner->owner_fiscal, 10);
        EXPECT_GE(owner->owner_patience, 1);
        EXPECT_LE(owner->owner_patience, 10);
        EXPECT_GE(owner->owner_priority, 1);
        EXPECT_LE(owner->owner_priority, 5);
        EXPECT_GE(owner->owner_involvement, 1);
        EXPECT_LE(owner->owner_involvement, 4);
        EXPECT_EQ(owner->management_style, 0);
        EXPECT_EQ(owner->teach_hitting, 0);
        EXPECT_EQ(owner->scout_major, 0);
        EXPECT_EQ(owner->stealing, 0);
    }
}

TEST_F(CoachGeneration, tendencies_stay_within_their_range) {
    int64_t all = 0, within = 0;
    for (int32_t i = 0; i < 300; ++i) {
        auto manager = make(1);
        const int32_t values[] = {manager->stealing, manager->bunt,       manager->closer,
                                  manager->shift_of, manager->hook_start, manager->squeeze};
        for (int32_t v : values) {
            EXPECT_GE(v, -4);
            EXPECT_LE(v, 5);
            ++all;
            within += v >= -3 && v <= 3;
        }
        EXPECT_GE(manager->favor_speed_to_power, -10);
        EXPECT_LE(manager->favor_speed_to_power, 10);
    }
    EXPECT_GT(double(within) / double(all), 0.9);
}

TEST_F(CoachGeneration, a_retired_player_keeps_his_identity_and_only_once) {
    PLAYER player;
    player.id = 12;
    player.set_first_name("Ray");
    player.set_last_name("Ortiz");
    player.date_of_birth = CALENDAR_DATE(3, 5, 1970);
    player.personality_leader = 177;
    auto coach = make(5, false, &player);
    ASSERT_TRUE(coach);
    EXPECT_STREQ(coach->get_last_name(), "Ortiz");
    EXPECT_EQ(coach->personality_leader, 177);
    EXPECT_EQ(coach->experience, 0);
    EXPECT_EQ(coach->former_player_id, 12);
    EXPECT_EQ(player.turned_coach, 1);

    // A second request for the same player makes up a whole new person instead.
    auto second = make(5, false, &player);
    EXPECT_EQ(second->former_player_id, 0);
    EXPECT_NE(second->first_name, nullptr);
    EXPECT_NE(second->date_of_birth.year, 1970);
}

TEST_F(CoachGeneration, an_owners_heir_takes_his_name) {
    struct CASE {
        const char* old_last;
        const char* heir_last_1; // one of the two outcomes
        const char* heir_last_2;
    };
    const CASE cases[] = {
        {"Stone Jr.", "Stone", "Stone"}, {"Hale", "Hale Jr.", "Hale"}, {" Jr.", " Jr. Jr.", " Jr."}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.old_last);
        COACH old;
        old.set_first_name("Walt");
        old.set_last_name(c.old_last);
        old.age = 70;
        for (int32_t i = 0; i < 20; ++i) {
            std::unique_ptr<COACH> heir(game.database.create_successor_owner(old));
            const std::string last = heir->get_last_name();
            EXPECT_TRUE(last == c.heir_last_1 || last == c.heir_last_2) << last;
            EXPECT_EQ(heir->position, 9);
            EXPECT_GE(heir->date_of_birth.year, 2015 + 21 - 70);
            EXPECT_LE(heir->date_of_birth.year, 2015 + 35 - 70);
        }
    }
}

TEST_F(CoachGeneration, the_same_seed_makes_the_same_staff) {
    std::string first;
    for (int32_t run = 0; run < 2; ++run) {
        game_names_database().clear_names();
        qelm_srand(404);
        MEMORY_DEVICE device;
        for (int32_t position = 0; position <= 9; ++position) {
            auto coach = make(position, position % 2 == 0);
            ASSERT_TRUE(coach->put_to_data_device(device));
        }
        const std::string bytes(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
        if (run == 0)
            first = bytes;
        else
            EXPECT_TRUE(bytes == first);
    }
}
