#include <gtest/gtest.h>

#include <vector>

#include "current_game_fixture.h"
#include "league.h"
#include "league_event.h"
#include "world.h"

namespace {

struct DAY {
    int32_t type;
    int32_t days; // after today; -1: no such event
};

// The days after today of the league's events of each type.
void expect_days(const WORLD& world, int32_t league_id, const std::vector<DAY>& days, const char* name) {
    for (const DAY& day : days) {
        const LEAGUE_EVENT* event = world.find_last_event(day.type, league_id, true);
        if (day.days < 0) {
            EXPECT_EQ(event, nullptr) << name << " type " << day.type;
            continue;
        }
        ASSERT_NE(event, nullptr) << name << " type " << day.type;
        EXPECT_EQ(event->start_date.days_since(world.current_date), day.days) << name << " type " << day.type;
    }
}

} // namespace

// The calendar from the day after the championship on 1 October: a top league with coaches,
// arbitration and free agency; one without coaches; a league with a parent.
TEST(OffseasonCalendar, events_fall_on_their_days_by_league_kind) {
    struct ROW {
        const char* name;
        int32_t parent;
        uint8_t coaches;
        uint8_t arbitration_years;
        std::vector<DAY> days;
    };
    const ROW rows[] = {
        {"top league",
         0,
         1,
         3,
         {{EVENT_OFFSEASON_STARTS, 1},
          {EVENT_DEFENSE_AWARD, 9},
          {EVENT_RELIEVER_AWARD, 10},
          {EVENT_OFFENSE_AWARD, 11},
          {EVENT_ROOKIE_AWARD, 12},
          {EVENT_MANAGER_AWARD, 13},
          {EVENT_PITCHER_AWARD, 14},
          {EVENT_MVP_AWARD, 15},
          {EVENT_ARBITRATION_HEARINGS, 22},
          {EVENT_FREE_AGENCY_FILINGS, 25},
          {EVENT_WINTER_MEETINGS_START, 45},
          {EVENT_WINTER_MEETINGS_END, 49},
          {EVENT_RULE_5_DRAFT, 61}}},
        {"no coaches",
         0,
         0,
         3,
         {{EVENT_MANAGER_AWARD, -1}, {EVENT_PITCHER_AWARD, 13}, {EVENT_MVP_AWARD, 14}}},
        {"no arbitration",
         0,
         1,
         0,
         {{EVENT_ARBITRATION_HEARINGS, -1},
          {EVENT_FREE_AGENCY_FILINGS, 22},
          {EVENT_WINTER_MEETINGS_START, 42},
          {EVENT_WINTER_MEETINGS_END, 46}}},
        {"with a parent",
         5,
         1,
         3,
         {{EVENT_OFFSEASON_STARTS, 1},
          {EVENT_DEFENSE_AWARD, 9},
          {EVENT_PITCHER_AWARD, 10},
          {EVENT_MVP_AWARD, 11},
          {EVENT_RELIEVER_AWARD, -1},
          {EVENT_MANAGER_AWARD, -1},
          {EVENT_FREE_AGENCY_FILINGS, -1},
          {EVENT_RULE_5_DRAFT, -1},
          {EVENT_WINTER_MEETINGS_START, -1}}},
    };
    for (const ROW& row : rows) {
        zb_test::CURRENT_GAME game(CALENDAR_DATE(1, 10, 2015));
        game.world().settings.use_coaches = row.coaches;
        LEAGUE& league = game.add_league(1);
        league.parent_league_id = row.parent;
        league.rules_salary_arbitration_minimum_years = row.arbitration_years;
        league.rule_5_draft_date = CALENDAR_DATE(1, 12, 2014);
        league.create_offseason_events();
        expect_days(game.world(), 1, row.days, row.name);
        if (row.parent == 0) {
            EXPECT_EQ(league.rule_5_draft_date.year, 2016) << row.name;
        }
        const LEAGUE_EVENT* opening = game.world().find_last_event(EVENT_OPENING_DAY, 1, true);
        ASSERT_NE(opening, nullptr);
        EXPECT_EQ(opening->start_date.year, 2016);
        EXPECT_EQ(opening->start_date.compare_day(league.start_date), 0);
    }
}

// Opening day a week later next season: the all-star game moves a week later with it.
TEST(OffseasonCalendar, allstar_date_keeps_its_distance_to_opening_day) {
    zb_test::CURRENT_GAME game(CALENDAR_DATE(1, 10, 2015));
    LEAGUE& league = game.add_league(1);
    league.rules_schedule_force_start_day = 0;
    league.start_date = CALENDAR_DATE(1, 4, 2015);
    league.preferred_start_date = CALENDAR_DATE(8, 4, 2015);
    league.allstar_date = CALENDAR_DATE(14, 7, 2015);
    league.create_offseason_events();
    EXPECT_EQ(league.start_date.compare_day(CALENDAR_DATE(8, 4, 2016)), 0);
    EXPECT_EQ(league.allstar_date.compare_day(CALENDAR_DATE(21, 7, 2015)), 0);
}

TEST(OffseasonCalendar, expansion_draft_follows_the_free_agency_filings) {
    zb_test::CURRENT_GAME game(CALENDAR_DATE(1, 10, 2015));
    LEAGUE& league = game.add_league(1);
    game.world().add_league_event(CALENDAR_DATE(20, 10, 2015), EVENT_FREE_AGENCY_FILINGS, 1,
                                  "Free Agency Filings");
    league.create_expansion_events();
    expect_days(game.world(), 1, {{EVENT_PROTECTION_LISTS_DEADLINE, 20}, {EVENT_EXPANSION_DRAFT, 21}},
                "expansion");
    EXPECT_EQ(league.next_draft_type, 2);
    EXPECT_EQ(league.inaugural_draft->rounds, 35);
}
