#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league.h"
#include "league_event.h"
#include "scheduled_game.h"
#include "world.h"

namespace {

constexpr int32_t league_id = 3;

// A major league of 2021 whose last regular-season game is on `season_end`, built on 1 January.
struct SeasonCalendar : ::testing::Test {
    WORLD world{nullptr};
    LEAGUE league;
    void SetUp() override {
        world.current_date = CALENDAR_DATE(1, 1, 2021);
        league.league_id = league_id;
        league.name.assign("Test League");
        league.set_default_season_dates(2021);
        league.allstar_game = 0;
        last_game(CALENDAR_DATE(26, 9, 2021));
    }
    void last_game(const CALENDAR_DATE& date) {
        auto* game = new SCHEDULED_GAME;
        game->league_id = league_id;
        game->set_date(date);
        game->time = 1905;
        world.add_scheduled_game(game);
        // Spring training and playoff games do not end the regular season.
        for (int16_t type : {GT_SPRING, GT_PLAYOFF}) {
            auto* other = new SCHEDULED_GAME;
            other->league_id = league_id;
            other->game_type = type;
            other->set_date(CALENDAR_DATE(1, 11, 2021));
            world.add_scheduled_game(other);
        }
    }
    std::vector<const LEAGUE_EVENT*> events(int32_t type) const {
        std::vector<const LEAGUE_EVENT*> found;
        for (int32_t i = 0; i < world.league_events.length; ++i) {
            const auto* event = world.league_events.get_as<LEAGUE_EVENT>(i);
            if (!event->deleted && event->league_id == league_id && event->type == type)
                found.push_back(event);
        }
        return found;
    }
    int32_t live_events() const {
        int32_t count = 0;
        for (int32_t i = 0; i < world.league_events.length; ++i)
            count += !world.league_events.get_as<LEAGUE_EVENT>(i)->deleted;
        return count;
    }
};

} // namespace

// Each row: opening day and the day of the first "Player of the Week" announcement.
TEST_F(SeasonCalendar, the_first_weekly_award_falls_on_the_first_monday_five_days_on) {
    struct ROW {
        const char* opening;
        CALENDAR_DATE start, first_award;
    };
    const ROW rows[] = {
        {"a Wednesday", CALENDAR_DATE(7, 4, 2021), CALENDAR_DATE(12, 4, 2021)},
        {"a Thursday", CALENDAR_DATE(8, 4, 2021), CALENDAR_DATE(19, 4, 2021)},
        {"a Monday", CALENDAR_DATE(5, 4, 2021), CALENDAR_DATE(12, 4, 2021)},
    };
    for (const ROW& row : rows) {
        league.start_date = row.start;
        league.create_season_events(world, 0);
        auto weekly = events(EVENT_PLAYER_OF_THE_WEEK);
        ASSERT_FALSE(weekly.empty()) << row.opening;
        EXPECT_TRUE(weekly[0]->start_date == row.first_award) << row.opening;
        EXPECT_EQ(weekly[0]->name.c_str(), std::string("Player of the Week Award Announcement, Week no. ") +
                                               std::to_string(row.first_award.get_week_of_year()));
    }
}

TEST_F(SeasonCalendar, monthly_awards_wait_sixteen_days_and_the_season_end_gets_its_weekly_award) {
    league.start_date = CALENDAR_DATE(20, 4, 2021);
    last_game(CALENDAR_DATE(27, 9, 2021)); // a Monday
    league.create_season_events(world, 0);
    auto batters = events(EVENT_BATTER_OF_THE_MONTH);
    ASSERT_FALSE(batters.empty());
    EXPECT_TRUE(batters[0]->start_date == CALENDAR_DATE(1, 6, 2021)) << "none on 1 May, 11 days in";
    EXPECT_EQ(events(EVENT_PITCHER_OF_THE_MONTH).size(), batters.size());
    EXPECT_EQ(events(EVENT_ROOKIE_OF_THE_MONTH).size(), batters.size());
    EXPECT_TRUE(events(EVENT_PLAYER_OF_THE_WEEK).back()->start_date == CALENDAR_DATE(27, 9, 2021));
    ASSERT_EQ(events(EVENT_REGULAR_SEASON_ENDS).size(), 1u);
    EXPECT_TRUE(events(EVENT_REGULAR_SEASON_ENDS)[0]->start_date == CALENDAR_DATE(27, 9, 2021));
    EXPECT_TRUE(events(EVENT_PLAYOFFS_BEGIN)[0]->start_date == CALENDAR_DATE(29, 9, 2021));

    const int32_t made = live_events();
    const int32_t slots = world.league_events.length;
    league.create_season_events(world, 1);
    EXPECT_EQ(live_events(), made) << "a rebuild leaves one set";
    EXPECT_EQ(world.league_events.length, slots) << "in the slots of the old one";
}

TEST_F(SeasonCalendar, rules_decide_which_events_a_league_gets) {
    league.stats_detail = 0;
    league.playoffs_disabled = 1;
    league.create_season_events(world, 0);
    for (int32_t type : {34, 35, 36, 37, 15})
        EXPECT_TRUE(events(type).empty()) << type;

    // A minor league gets its season, weekly and monthly events but no rookie award, draft,
    // roster expansion, international signing or deadline.
    league.stats_detail = 1;
    league.playoffs_disabled = 0;
    league.parent_league_id = 1;
    league.rules_expanded_roster_limit = 40;
    league.rules_spring_training = 1;
    league.create_season_events(world, 0);
    for (int32_t type = 0; type < LEAGUE_EVENT_TYPE_COUNT; ++type) {
        const bool expected =
            type == 11 || type == 12 || type == 13 || type == 15 || type == 34 || type == 35 || type == 37;
        EXPECT_EQ(!events(type).empty(), expected) << type;
    }

    league.parent_league_id = 0;
    league.create_season_events(world, 0);
    for (int32_t type : {2, 3, 5, 9, 27})
        EXPECT_EQ(events(type).size(), 1u) << type;
    EXPECT_EQ(events(EVENT_ROOKIE_OF_THE_MONTH).size(), events(EVENT_BATTER_OF_THE_MONTH).size());
    EXPECT_TRUE(events(EVENT_INTERNATIONAL_SIGNING)[0]->start_date == CALENDAR_DATE(1, 7, 2021));
    EXPECT_TRUE(events(EVENT_AMATEUR_DRAFT)[0]->start_date == CALENDAR_DATE(5, 6, 2021));
    EXPECT_TRUE(events(EVENT_DRAFT_POOL_ANNOUNCEMENT)[0]->start_date == CALENDAR_DATE(6, 5, 2021));
    EXPECT_EQ(events(EVENT_AMATEUR_DRAFT)[0]->needs_human_action, 1);
}

TEST_F(SeasonCalendar, spring_training_starts_five_weeks_ahead_unless_that_is_past) {
    league.rules_spring_training = 1;
    league.create_season_events(world, 0);
    ASSERT_EQ(events(EVENT_SPRING_TRAINING).size(), 1u);
    EXPECT_TRUE(events(EVENT_SPRING_TRAINING)[0]->start_date == CALENDAR_DATE(25, 2, 2021));
    league.spring_training_weeks = 2;
    league.create_season_events(world, 0);
    EXPECT_TRUE(events(EVENT_SPRING_TRAINING)[0]->start_date == CALENDAR_DATE(18, 3, 2021));
    world.current_date = CALENDAR_DATE(18, 3, 2021);
    league.create_season_events(world, 0);
    EXPECT_TRUE(events(EVENT_SPRING_TRAINING).empty()) << "a start today is no start ahead";
}

TEST_F(SeasonCalendar, draft_dates_move_into_this_season_and_a_late_pool_is_announced_tomorrow) {
    league.draft_date = CALENDAR_DATE(5, 6, 2023);
    league.create_season_events(world, 1);
    EXPECT_EQ(league.draft_date.year, 2023) << "kept when asked to";
    league.create_season_events(world, 0);
    EXPECT_EQ(league.draft_date.year, 2021);

    world.current_date = CALENDAR_DATE(20, 5, 2021); // the pool was due on 6 May
    league.create_season_events(world, 0);
    EXPECT_TRUE(events(EVENT_DRAFT_POOL_ANNOUNCEMENT)[0]->start_date == CALENDAR_DATE(21, 5, 2021));
    world.current_date = CALENDAR_DATE(10, 6, 2021); // the draft is past: next year's
    league.create_season_events(world, 0);
    EXPECT_TRUE(league.draft_date == CALENDAR_DATE(5, 6, 2022));
}

TEST_F(SeasonCalendar, dates_after_the_season_are_pulled_back_into_it) {
    league.rules_expanded_roster_limit = 40;
    league.trade_deadline_date = CALENDAR_DATE(1, 12, 2021);
    league.roster_expand_date = CALENDAR_DATE(1, 11, 2021);
    league.create_season_events(world, 0);
    // 1 April to 26 September is 178 days: four fifths and a little, 143 days on.
    EXPECT_TRUE(league.trade_deadline_date == CALENDAR_DATE(22, 8, 2021));
    EXPECT_TRUE(league.roster_expand_date == CALENDAR_DATE(22, 8, 2021));

    // Without games the season ends on opening day.
    world.delete_league_games(league_id, 0);
    league.trade_deadline_date = CALENDAR_DATE(1, 12, 2021);
    league.create_season_events(world, 0);
    EXPECT_TRUE(league.trade_deadline_date == league.start_date);
    EXPECT_TRUE(events(EVENT_REGULAR_SEASON_ENDS)[0]->start_date == league.start_date);
    EXPECT_TRUE(events(EVENT_PLAYER_OF_THE_WEEK).empty());
}

TEST_F(SeasonCalendar, the_start_date_follows_the_preferred_date_and_forced_weekday) {
    struct ROW {
        const char* situation;
        uint8_t force;
        int16_t weekday;
        CALENDAR_DATE start;
    };
    const ROW rows[] = {
        {"no weekday forced", 0, 3, CALENDAR_DATE(7, 4, 2021)},
        {"Tuesday forced from a Wednesday", 1, 3, CALENDAR_DATE(13, 4, 2021)},
        {"the preferred day is that weekday", 1, 4, CALENDAR_DATE(7, 4, 2021)},
        {"a stored weekday of 9 forces none", 1, 9, CALENDAR_DATE(7, 4, 2021)},
        {"nor does 0", 1, 0, CALENDAR_DATE(7, 4, 2021)},
    };
    for (const ROW& row : rows) {
        league.preferred_start_date = CALENDAR_DATE(7, 4, 2021);
        league.rules_schedule_force_start_day = row.force;
        league.rules_schedule_preferred_start_day = row.weekday;
        league.reset_season_start_date(world);
        EXPECT_TRUE(league.start_date == row.start) << row.situation;
    }
}

TEST_F(SeasonCalendar, a_new_start_moves_the_preseason_spring_training_thirty_days_before_it) {
    league.rules_spring_training = 1;
    league.create_season_events(world, 0);
    league.preferred_start_date = CALENDAR_DATE(15, 4, 2021);
    league.reset_season_start_date(world);
    auto spring = events(EVENT_SPRING_TRAINING);
    ASSERT_EQ(spring.size(), 1u);
    EXPECT_TRUE(spring[0]->start_date == CALENDAR_DATE(16, 3, 2021));
    EXPECT_STREQ(spring[0]->name.c_str(), "2021 Spring Training Begins");

    league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    league.preferred_start_date = CALENDAR_DATE(20, 4, 2021);
    league.reset_season_start_date(world);
    EXPECT_TRUE(events(EVENT_SPRING_TRAINING)[0]->start_date == CALENDAR_DATE(16, 3, 2021)) << "in season";
}

// Each row: league level, opening day, all-star date, whether the start weekday is forced.
TEST_F(SeasonCalendar, default_dates_follow_the_league_level) {
    struct ROW {
        int32_t level;
        CALENDAR_DATE start, allstar;
        uint8_t forced;
    };
    const ROW rows[] = {
        {1, CALENDAR_DATE(1, 4, 2022), CALENDAR_DATE(1, 7, 2022), 0},
        {3, CALENDAR_DATE(8, 4, 2022), CALENDAR_DATE(7, 7, 2022), 1},
        {6, CALENDAR_DATE(20, 6, 2022), CALENDAR_DATE(10, 8, 2022), 1},
        {7, CALENDAR_DATE(1, 4, 2022), CALENDAR_DATE(1, 7, 2022), 0},
    };
    for (const ROW& row : rows) {
        LEAGUE fresh;
        fresh.league_level = row.level;
        fresh.set_default_season_dates(2022);
        EXPECT_TRUE(fresh.start_date == row.start) << row.level;
        EXPECT_TRUE(fresh.preferred_start_date == row.start) << row.level;
        EXPECT_TRUE(fresh.allstar_date == row.allstar) << row.level;
        EXPECT_EQ(fresh.rules_schedule_force_start_day, row.forced) << row.level;
        EXPECT_TRUE(fresh.draft_date == CALENDAR_DATE(5, 6, 2022));
        EXPECT_TRUE(fresh.rule_5_draft_date == CALENDAR_DATE(1, 12, 2022));
    }
    LEAGUE historical;
    historical.historical_league = true;
    historical.set_default_season_dates(1950);
    EXPECT_TRUE(historical.draft_date == CALENDAR_DATE(1, 11, 1950));
}
