// The league's small operations: logo names, the offseason's length, the farm-system points,
// the major-league family, and the figures of past seasons with their fallbacks.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "current_game_fixture.h"
#include "league.h"
#include "league_event.h"
#include "people_test_support.h"
#include "player.h"
#include "ptrarray.h"
#include "team.h"
#include "team_history.h"
#include "world.h"

using namespace people_test;

namespace {

struct SMALL_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 11, 2024)};
    LEAGUE& league = game.add_league(1);

    SMALL_WORLD() { league.season_year = 2024; }
    LEAGUE_HISTORY& add_season(int32_t year) {
        league.history.push_back(std::make_unique<LEAGUE_HISTORY>());
        league.history.back()->year = year;
        return *league.history.back();
    }
};

} // namespace

TEST(LeagueSmallOperations, logo_names_come_from_the_league_name_and_an_empty_name_is_kept_derived) {
    SMALL_WORLD w;
    w.league.name = "St. Louis League";
    QELM_STRING name;
    w.league.make_logo_file_name(name, true);
    EXPECT_STREQ(name.c_str(), "st_louis_league.png");
    w.league.make_logo_file_name(name, false);
    EXPECT_STREQ(name.c_str(), "st_louis_league");
    w.league.make_small_logo_file_name(name);
    EXPECT_STREQ(name.c_str(), "st_louis_league_small.png");

    EXPECT_EQ(w.league.get_logo(50), nullptr) << "no logo file exists";
    EXPECT_STREQ(w.league.logo_file_name.c_str(), "st_louis_league.png");
    w.league.logo_file_name = "own.png";
    w.league.get_logo(50);
    EXPECT_STREQ(w.league.logo_file_name.c_str(), "own.png");
    EXPECT_EQ(w.league.get_small_logo(), nullptr);
}

TEST(LeagueSmallOperations, offseason_days_fold_into_one_year_and_fall_back_without_opening_day) {
    const struct CASE {
        int32_t days, expected;
    } cases[] = {{366, 1}, {365, 365}, {100, 100}, {0, 0}, {-1, 364}, {-365, 0}};
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.days);
        SMALL_WORLD w;
        const CALENDAR_DATE meetings(10, 12, 2024);
        CALENDAR_DATE opening = meetings;
        opening.add_days(c.days);
        w.game.world().add_league_event(meetings, EVENT_WINTER_MEETINGS_END, 1, "Winter Meetings end");
        w.game.world().add_league_event(opening, EVENT_OPENING_DAY, 1, "Opening Day");
        EXPECT_EQ(w.league.get_offseason_days(), c.expected);
    }
    SMALL_WORLD w;
    w.game.world().add_league_event(CALENDAR_DATE(10, 12, 2024), EVENT_WINTER_MEETINGS_END, 1,
                                    "Winter Meetings end");
    w.league.rules_schedule_games_per_team = 162;
    EXPECT_EQ(w.league.get_offseason_days(), 158);
}

TEST(LeagueSmallOperations, farm_systems_earn_points_by_their_prospects_rank) {
    const struct CASE {
        int32_t position, points;
    } cases[] = {{0, 61}, {2, 61}, {3, 55}, {9, 44}, {49, 13}, {50, 11}, {99, 1}, {100, 0}};
    for (const CASE& c : cases)
        EXPECT_EQ(LEAGUE::farm_system_points(c.position), c.points) << c.position;

    SMALL_WORLD w;
    TEAM first("Austin", "AUS", "Owls"), second("Boston", "BOS", "Bees"), elsewhere("Cairo", "CAI", "Cats");
    first.team_id = 1;
    second.team_id = 2;
    elsewhere.team_id = 3;
    first.league_id = second.league_id = 1;
    elsewhere.league_id = 2;
    for (TEAM* club : {&first, &second, &elsewhere})
        w.game.lend_team(*club);
    w.league.sub_leagues.resize(1);
    w.league.sub_leagues[0].divisions.resize(1);
    w.league.sub_leagues[0].divisions[0].team_ids = {1, 2};
    std::deque<PLAYER> players;
    const auto prospect = [&](int32_t organisation, int16_t rank, int16_t born) -> PLAYER& {
        PLAYER& p = players.emplace_back();
        p.id = int32_t(players.size());
        p.organization_id = organisation;
        p.prospect_rank = rank;
        p.date_of_birth = CALENDAR_DATE(1, 1, born);
        w.game.lend_player(p);
        return p;
    };
    prospect(2, 1, 2003);
    prospect(2, 2, 1990); // too old
    prospect(1, 3, 2003).mlb_service_days = 45;
    prospect(3, 4, 2003); // another league's organisation
    prospect(1, 0, 2003); // unranked
    PTRARRAY clubs, ranked;
    w.league.rank_farm_systems(clubs, ranked);
    ASSERT_EQ(ranked.get_length(), 1);
    EXPECT_EQ(ranked.get_as<PLAYER>(0)->id, 1);
    ASSERT_EQ(clubs.get_length(), 2);
    EXPECT_EQ(clubs.get_as<TEAM>(0)->team_id, 2);
    EXPECT_EQ(second.sort_points, 61);
    EXPECT_EQ(first.sort_points, 0);
    clubs.clear();
    ranked.clear();
}

TEST(LeagueSmallOperations, the_major_league_family_reaches_through_a_grandparent) {
    SMALL_WORLD w;
    LEAGUE& parent = w.game.add_league(2);
    LEAGUE& top = w.game.add_league(3);
    top.abbr = "MLB";
    parent.parent_league_id = 3;
    w.league.parent_league_id = 2;
    EXPECT_TRUE(w.league.is_mlb_family());
    EXPECT_TRUE(top.is_mlb_family());
    top.inactive = 1;
    EXPECT_FALSE(top.is_mlb_family());
    EXPECT_FALSE(w.league.is_mlb_family());
}

TEST(LeagueSmallOperations, past_seasons_answer_from_history_with_the_fallbacks) {
    SMALL_WORLD w;
    w.league.rules_schedule_games_per_team = 162;
    EXPECT_EQ(w.league.get_first_history_year(), 2024) << "no history: this season";
    w.league.season_pitching_totals.ip = 400;
    w.league.season_pitching_totals.era = 3.5;
    EXPECT_DOUBLE_EQ(w.league.get_league_era(2020), 4.2) << "too few innings and no history";

    LEAGUE_HISTORY& season = w.add_season(2020);
    season.pitching_totals[0].era = 4.0;
    EXPECT_DOUBLE_EQ(w.league.get_league_era(2020), 4.0) << "the first sub-league's alone";
    season.pitching_totals[1].era = 5.0;
    EXPECT_DOUBLE_EQ(w.league.get_league_era(2020), 4.5);
    EXPECT_DOUBLE_EQ(w.league.get_league_era(2021), 4.5) << "the season before";
    EXPECT_DOUBLE_EQ(w.league.get_league_era(2023), 4.2);
    w.league.season_pitching_totals.ip = 600;
    EXPECT_DOUBLE_EQ(w.league.get_league_era(2024), 3.5) << "this season's with enough innings";
    EXPECT_EQ(w.league.get_first_history_year(), 2020);

    // Games per club: the sum over the season's clubs, divided by all of them.
    TEAM one("Austin", "AUS", "Owls"), two("Boston", "BOS", "Bees");
    one.team_id = 1;
    two.team_id = 2;
    w.game.lend_team(one);
    w.game.lend_team(two);
    season.sub_leagues.resize(2);
    season.sub_leagues[0].divisions.resize(1);
    season.sub_leagues[0].divisions[0].team_ids = {1, 2};
    auto line = std::make_unique<TEAM_HISTORY>();
    line->year = 2020;
    line->standing.g = 120;
    one.history.push_back(std::move(line));
    EXPECT_EQ(w.league.get_games_per_team(2020), 60);
    EXPECT_EQ(w.league.get_games_per_team(2019), 162);

    // The champion and the pennants of the final round's fixture.
    w.league.sub_leagues.resize(2);
    season.winner = 2;
    season.max_round = 2;
    two.sub_league_id = 1;
    PLAYOFF_SERIES final;
    final.round = 1;
    final.team_id0 = 2;
    final.team_id1 = 1;
    season.playoff_series.push_back(final);
    EXPECT_EQ(w.league.get_champion_of_year(2020), 2);
    EXPECT_EQ(w.league.get_champion_of_year(2019), 0);
    EXPECT_EQ(w.league.get_pennant_winner(2020, 0), 1);
    EXPECT_EQ(w.league.get_pennant_winner(2020, 1), 2);
    EXPECT_EQ(w.league.get_pennant_winner(2019, 1), 0);
    w.league.sub_leagues.resize(1);
    EXPECT_EQ(w.league.get_pennant_winner(2020, 1), 2) << "one sub-league: the champion";
}
