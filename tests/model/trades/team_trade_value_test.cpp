// A player's trade value by mode, and a club's value as the roster it could field: age takes
// from the future and from prospects, a high prospect value grows, and every empty place is
// charged a replacement.
#include <gtest/gtest.h>

#include "number_text.h"
#include "roster_slot_model.h"
#include "trade_fixture.h"
#include "trade_value.h"

namespace {

struct TradeValue : ::testing::Test, trade_test::TWO_CLUBS {
    PLAYER* player = nullptr;
    void SetUp() override {
        player = &add_player(1);
        player->date_of_birth = CALENDAR_DATE(2, 7, 1990); // his birthday is today
        for (int32_t r = 0; r < LEAGUE::position_value_slots; ++r) {
            league.group_avg_overall[r] = 100;
            league.group_avg_ratings[r] = 100;
        }
    }
    int32_t value(int32_t mode) {
        int32_t role = 2;
        return player_trade_mode_value(*player, league, mode, role);
    }
};

} // namespace

TEST_F(TradeValue, the_future_value_loses_five_percent_a_year_from_thirty_two) {
    player->staff_values().career_value = 100;
    player->age = 31;
    EXPECT_EQ(value(1), 1100);
    player->age = 33;
    EXPECT_EQ(value(1), 990) << "counted as 90 before scaling";
    player->staff_values().career_value = 10;
    EXPECT_EQ(value(1), 517) << "never below 47 % of K";
}

TEST_F(TradeValue, prospects_lose_a_tenth_a_year_past_twenty_four_and_grow_above_1100) {
    struct CASE {
        int32_t age;
        CALENDAR_DATE today;
        int16_t talent, overall;
        int32_t expected;
        const char* why;
    };
    const CASE cases[] = {
        {22, CALENDAR_DATE(2, 7, 2015), 120, 120, 1320, "1200 grows to truncate(1200 x 1.1)"},
        {26, CALENDAR_DATE(2, 7, 2015), 110, 110, 880, "26 exactly: a fifth off"},
        {26, CALENDAR_DATE(31, 12, 2015), 140, 140, 1050, "26 and 182 days: a quarter off"},
        {25, CALENDAR_DATE(2, 7, 2015), 190, 150, 1191, "a 60 % weight on the overall value"},
        {27, CALENDAR_DATE(2, 7, 2015), 1200, 1000, 1000, "the overall value replaces the talent value"},
        {30, CALENDAR_DATE(2, 7, 2015), 50, 50, 825, "never below 75 % of K"},
    };
    league.group_avg_ratings[2] = 110;
    for (const CASE& c : cases) {
        game.world().current_date = c.today;
        player->age = uint16_t(c.age);
        player->staff_values().talent_value = c.talent;
        player->staff_values().overall_value = c.overall;
        EXPECT_EQ(value(2), c.expected) << c.why;
        EXPECT_EQ(player->staff_values().talent_value, c.expected) << "the prospect sorts rank by it";
    }
}

TEST_F(TradeValue, a_role_nobody_plays_takes_the_all_player_average_and_none_gives_the_floor) {
    player->staff_values().ratings_value = 100;
    player->staff_values().overall_value = 100;
    league.group_avg_overall[2] = 0;
    league.group_avg_overall[0] = 50;
    EXPECT_EQ(value(0), 2200);
    league.group_avg_overall[0] = 0;
    EXPECT_EQ(value(0), 682) << "round(0.62 x 1100)";
}

TEST_F(TradeValue, an_empty_club_is_worth_its_replacements_scaled_to_25_players) {
    PTRARRAY nobody;
    const ROSTER_SLOTS slots = roster_slot_targets(clubs[0], league);
    double sum = 0;
    for (int32_t k = 2; k <= 14; ++k) {
        const double each = k == SLOT_RELIEVERS ? 360 : k >= SLOT_INFIELD_BENCH ? 220 : 660;
        sum += slots.target[k] * each;
    }
    const int32_t roster = slots.roster_size + 2;
    ASSERT_EQ(roster, 27);
    EXPECT_EQ(clubs[0].get_trade_value(nobody, 0), round_to_int(sum * 25 / roster));
}
