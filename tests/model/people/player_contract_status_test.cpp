#include <gtest/gtest.h>

#include <string>

#include "batting_stats.h"
#include "current_game_fixture.h"
#include "league_event.h"
#include "player.h"
#include "world.h"

namespace {

// Minor league 2 below league 1 (season 2015, 172 days make a year); today is 1 August 2015 and
// the regular season ends on 30 September. The player of the minor league has 3 service years.
struct SERVICE_WORLD {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 8, 2015)};
    LEAGUE& league = game.add_league(1);
    LEAGUE& minor = game.add_league(2);
    PLAYER player;

    SERVICE_WORLD() {
        league.season_year = 2015;
        league.rules_min_service_days = 172;
        minor.parent_league_id = 1;
        player.id = 1;
        player.league_id = 2;
        player.mlb_service_years = 3;
        game.lend_player(player);
        game.world().add_league_event(CALENDAR_DATE(30, 9, 2015), EVENT_REGULAR_SEASON_ENDS, 1, nullptr);
    }
};

} // namespace

TEST(PlayerServiceYears, years_count_by_the_parent_leagues_season_and_state) {
    struct CASE {
        const char* what;
        int32_t state;
        int32_t days_this_year; // 60 days are left until the season's end
        bool filings_ahead;
        int32_t year;
        int32_t want;
    };
    const CASE cases[] = {
        {"before the season a year is on its way", LEAGUE_STATE_SPRING_TRAINING, 0, false, 2015, 4},
        {"in season with the days still in reach", LEAGUE_STATE_REGULAR_SEASON, 120, false, 2015, 4},
        {"in season with exactly the days left", LEAGUE_STATE_REGULAR_SEASON, 112, false, 2015, 4},
        {"in season one day short", LEAGUE_STATE_REGULAR_SEASON, 111, false, 2015, 3},
        {"a later season adds the years between", LEAGUE_STATE_PLAYOFFS, 0, false, 2018, 6},
        {"year 0 in the offseason is next season", LEAGUE_STATE_OFFSEASON, 0, false, 0, 4},
        {"year 0 while the filings are ahead is this season", LEAGUE_STATE_OFFSEASON, 0, true, 0, 3},
    };
    for (const CASE& c : cases) {
        SERVICE_WORLD w;
        w.league.league_state = c.state;
        w.player.mlb_service_days_this_year = uint16_t(c.days_this_year);
        if (c.filings_ahead)
            w.game.world().add_league_event(CALENDAR_DATE(1, 11, 2015), EVENT_FREE_AGENCY_FILINGS, 1,
                                            nullptr);
        EXPECT_EQ(w.player.get_service_years(c.year), c.want) << c.what;
    }
    SERVICE_WORLD w;
    w.league.league_state = LEAGUE_STATE_REGULAR_SEASON;
    w.league.rules_min_service_days = 0;
    EXPECT_EQ(w.player.get_service_years(2015), 3) << "no partial year without a day rule";
    w.player.league_id = 9;
    EXPECT_EQ(w.player.get_service_years(2020), 3) << "without a league his stored years";
}

TEST(PlayerContractSummary, minor_deals_read_MiLC_and_a_last_season_tells_its_status) {
    struct CASE {
        uint8_t is_major;
        uint8_t years, current_year;
        uint8_t service;
        const char* want;
    };
    const CASE cases[] = {
        {0, 1, 0, 1, "MiLC"},
        {1, 1, 0, 1, "$600,000 (1 yr left), Min."},
        {1, 3, 1, 1, "$600,000 (2 yrs left)"},
        {1, 2, 1, 4, "$600,000 (1 yr left), Arb."},
        {1, 1, 0, 7, "$600,000 (1 yr left)"},
    };
    for (const CASE& c : cases) {
        SERVICE_WORLD w;
        w.league.rules_salary_arbitration_minimum_years = 3;
        w.league.rules_fa_minimum_years = 6;
        w.league.league_state = LEAGUE_STATE_OFFSEASON;
        auto* line = new BASIC_BATTING_STATS;
        line->year = 2015;
        line->league_id = 1;
        w.player.career_batting.add(line);
        w.player.mlb_service_years = c.service;
        w.player.mlb_service_days_this_year = 1;
        w.player.contract.is_major = c.is_major;
        w.player.contract.years = c.years;
        w.player.contract.current_year = c.current_year;
        for (int32_t i = 0; i < 10; ++i)
            w.player.contract.salary[i] = 600000;
        EXPECT_EQ(std::string(w.player.get_contract_summary().c_str()), c.want) << c.want;
    }
}
