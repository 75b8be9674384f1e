// The world's game list: slots reused and purged, membership by a club's league, deleting by
// kind and date, and a postponed game moved into a doubleheader or onto a free day.
#include <gtest/gtest.h>

#include "../league/schedule_test_support.h"
#include "league.h"

using schedule_test::BARE_GAME;

TEST(WorldSchedule, stored_games_reuse_deleted_slots_and_a_purge_renumbers) {
    BARE_GAME bare(1, 1, 4);
    std::vector<SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < 6; ++i)
        games.push_back(bare.add_game(1, 2, CALENDAR_DATE(7 + i, 4, 2015)));
    games[2]->deleted = 1;
    SCHEDULED_GAME* stored = bare.add_game(3, 4, CALENDAR_DATE(20, 4, 2015));
    EXPECT_EQ(stored->game_id, 3);
    EXPECT_EQ(bare.world().schedule.get(2), stored);
    games[1]->deleted = 1;
    games[4]->deleted = 1;
    bare.world().purge_deleted_games();
    ASSERT_EQ(bare.world().schedule.length, 4);
    const std::vector<SCHEDULED_GAME*> kept{games[0], stored, games[3], games[5]};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(bare.world().schedule.get(i), kept[size_t(i)]);
        EXPECT_EQ(kept[size_t(i)]->game_id, i + 1);
    }
}

TEST(WorldSchedule, games_belong_to_a_league_by_their_own_league_or_a_clubs) {
    BARE_GAME bare(1, 1, 4, false, 5);
    SCHEDULED_GAME* exhibition = bare.add_game(9, 2, CALENDAR_DATE(7, 4, 2015), GT_EXHIBITION);
    exhibition->league_id = 0;
    bare.add_game(1, 3, CALENDAR_DATE(7, 4, 2015))->played = 1;
    bare.add_game(1, 4, CALENDAR_DATE(8, 4, 2015));
    PTRARRAY list;
    bare.world().get_games_on_date(list, 5, CALENDAR_DATE(7, 4, 2015));
    EXPECT_EQ(list.length, 2) << "the played game counts, the visitor's league finds the exhibition";
    EXPECT_EQ(bare.world().count_games_on_date(6, CALENDAR_DATE(7, 4, 2015)), 0);
    EXPECT_EQ(bare.world().count_games_on_date(0, CALENDAR_DATE(7, 4, 2015)), 2);
    EXPECT_TRUE(bare.world().team_has_game_on_date(1, CALENDAR_DATE(8, 4, 2015)));
    EXPECT_FALSE(bare.world().team_has_game_on_date(3, CALENDAR_DATE(7, 4, 2015))) << "played";
    EXPECT_EQ(bare.world().count_team_games_before(1, CALENDAR_DATE(9, 4, 2015)), 1);
}

TEST(WorldSchedule, deleting_by_kind_keeps_what_it_should) {
    BARE_GAME bare(1, 1, 4);
    bare.world().current_date = CALENDAR_DATE(10, 4, 2015);
    SCHEDULED_GAME* early = bare.add_game(1, 2, CALENDAR_DATE(9, 4, 2015), GT_SPRING);
    SCHEDULED_GAME* today = bare.add_game(1, 2, CALENDAR_DATE(10, 4, 2015), GT_SPRING);
    SCHEDULED_GAME* regular = bare.add_game(1, 2, CALENDAR_DATE(12, 4, 2015));
    SCHEDULED_GAME* tie_breaker = bare.add_game(1, 2, CALENDAR_DATE(13, 4, 2015));
    tie_breaker->postseason_game = 1;
    bare.world().rescheduled_games.add(new RESCHEDULED_GAME{3, bare.league.league_id, 1, 4, 2015, 0});
    bare.world().delete_spring_training_games(bare.league.league_id);
    EXPECT_FALSE(early->deleted);
    EXPECT_TRUE(today->deleted);
    bare.world().delete_league_games(bare.league.league_id, 1);
    EXPECT_TRUE(early->deleted);
    EXPECT_TRUE(tie_breaker->deleted);
    EXPECT_FALSE(regular->deleted);
    EXPECT_EQ(bare.world().rescheduled_games.length, 1);
    bare.world().delete_league_games(bare.league.league_id, 0);
    EXPECT_TRUE(regular->deleted);
    EXPECT_EQ(bare.world().rescheduled_games.length, 0);
    EXPECT_FALSE(bare.world().league_has_games(bare.league.league_id));
}

TEST(WorldSchedule, a_postponed_game_joins_a_later_meeting_or_finds_a_free_day) {
    BARE_GAME bare(1, 1, 4);
    bare.world().current_date = CALENDAR_DATE(10, 7, 2015);
    auto* league = new LEAGUE;
    league->league_id = bare.league.league_id;
    league->allstar_date = CALENDAR_DATE(14, 7, 2015);
    bare.world().leagues.add(league);
    for (int32_t id = 1; id <= 4; ++id)
        bare.database.get_team(id)->league_id = bare.league.league_id;

    SCHEDULED_GAME* rained_out = bare.add_game(1, 2, CALENDAR_DATE(10, 7, 2015));
    rained_out->innings = 3;
    SCHEDULED_GAME* later = bare.add_game(2, 1, CALENDAR_DATE(13, 7, 2015));
    bare.world().reschedule_postponed_game(*rained_out);
    EXPECT_EQ(rained_out->get_date(), CALENDAR_DATE(13, 7, 2015));
    EXPECT_EQ(rained_out->time, 1305);
    EXPECT_EQ(later->time, 1905);
    EXPECT_EQ(rained_out->played_at_away_park, 1) << "the later meeting is at the visitor's park";
    ASSERT_EQ(bare.world().rescheduled_games.length, 1);
    const auto* note = bare.world().rescheduled_games.get_as<RESCHEDULED_GAME>(0);
    EXPECT_EQ(note->day, 10);
    EXPECT_EQ(note->past_first_inning, 1);

    // Now the only meeting is a doubleheader: the first day both are free, away from the
    // all-star days (13th to 16th), which is the 17th.
    SCHEDULED_GAME* again = bare.add_game(1, 2, CALENDAR_DATE(11, 7, 2015));
    for (int32_t day = 10; day <= 12; ++day)
        bare.add_game(1, 3, CALENDAR_DATE(day, 7, 2015));
    bare.world().reschedule_postponed_game(*again);
    EXPECT_EQ(again->get_date(), CALENDAR_DATE(17, 7, 2015));
    EXPECT_EQ(bare.world().rescheduled_games.get_as<RESCHEDULED_GAME>(1)->past_first_inning, 0);
}
