#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "people_test_support.h"
#include "player_cursor.h"
#include "progress_dialog.h"
#include "report_caches.h"
#include "team.h"

using namespace people_test;

TEST(PlayerCursor, a_player_of_three_seasons_is_counted_and_returned_once) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    PLAYER first, second;
    first.id = 4;
    second.id = 9;
    game.lend_player(first);
    game.lend_player(second);
    PLAYER_CURSOR cursor;
    EXPECT_FALSE(cursor.add_unique(nullptr, 2020));
    for (int year : {2019, 2018, 2020, 2019})
        ASSERT_TRUE(cursor.add_unique(&second, year));
    ASSERT_TRUE(cursor.add_unique(&first, 2020));
    EXPECT_EQ(cursor.get_length(), 4); // the repeated pair was not added
    cursor.sort_pairs();
    EXPECT_EQ(cursor.count(), 2);
    EXPECT_EQ(cursor.next(), &first);
    EXPECT_EQ(cursor.next(), &second);
    EXPECT_EQ(cursor.next(), nullptr);
}

TEST(PlayerCursor, sorted_searches_find_ids_and_pairs) {
    PLAYER_CURSOR pairs;
    PERSON a, b, missing;
    a.id = 3;
    b.id = 8;
    missing.id = 5;
    pairs.add_unique(&b, 2001);
    pairs.add_unique(&a, 2003);
    pairs.add_unique(&a, 2002);
    pairs.sort_pairs();
    int32_t index = -1;
    EXPECT_TRUE(find_player_pair(pairs, &a, 2003, index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(find_player_pair(pairs, &missing, 2003, index));
    EXPECT_FALSE(find_player_pair(pairs, nullptr, 2003, index));

    PTRARRAY ids;
    for (intptr_t id : {1, 3, 8, 20})
        ids.add(reinterpret_cast<void*>(id));
    EXPECT_TRUE(contains_player_id(ids, &b));
    EXPECT_FALSE(contains_player_id(ids, &missing));
    EXPECT_FALSE(contains_player_id(ids, nullptr));
}

TEST(PlayerQueries, award_year_and_rule_5_eligibility) {
    PLAYER player;
    auto* placing = new PLAYER_AWARD();
    placing->award_id = 2;
    placing->league_id = 5;
    placing->year = 2021;
    placing->winner = 0;
    auto* won = new PLAYER_AWARD();
    won->award_id = 2;
    won->league_id = 5;
    won->year = 2019;
    player.awards.add(won);
    player.awards.add(placing);
    EXPECT_EQ(player.get_award_year(2, 5), 2019);
    EXPECT_EQ(player.get_award_year(2, 6), 0);

    player.years_protected_from_rule_5 = 3;
    player.pro_service_years = 1;
    EXPECT_FALSE(player.is_rule5_draft_eligible());
    player.pro_service_years = 2;
    EXPECT_TRUE(player.is_rule5_draft_eligible());
    player.designated_for_assignment = 1;
    player.mlb_service_years = 4;
    EXPECT_FALSE(player.is_rule5_draft_eligible());
    player.designated_for_assignment = 0;
    player.is_on_secondary = 1;
    EXPECT_FALSE(player.is_rule5_draft_eligible());
}

TEST(PlayerQueries, award_count_and_missing_league_repair) {
    VERSION_GUARD guard;
    PLAYER player;
    for (int16_t year : {2018, 2019, 2020}) {
        auto* award = new PLAYER_AWARD();
        award->league_id = 5;
        award->award_id = 1;
        award->year = year;
        award->winner = year == 2019 ? 0 : 1;
        player.awards.add(award);
    }
    EXPECT_EQ(player.count_awards(5, 1, 0), 3);
    EXPECT_EQ(player.count_awards(5, 1, 2019), 2);
    EXPECT_EQ(player.count_awards(6, 1, 0), 0);
    // Only a won award counts, of the league, in the year or (year 0) in any.
    EXPECT_TRUE(player.has_won_award(1, 5, 2020));
    EXPECT_FALSE(player.has_won_award(1, 5, 2019)) << "a placing in the vote";
    EXPECT_TRUE(player.has_won_award(1, 5, 0));
    EXPECT_FALSE(player.has_won_award(1, 6, 0));
    EXPECT_FALSE(player.has_won_award(2, 5, 0));

    zb_test::CURRENT_GAME game;
    game.add_league(5);
    auto* gone = new BASIC_BATTING_STATS();
    gone->league_id = 77;
    auto* stays = new BASIC_BATTING_STATS();
    stays->league_id = 5;
    player.career_batting.add(gone);
    player.career_batting.add(stays);
    player.reassign_missing_leagues(9);
    EXPECT_EQ(gone->league_id, 9);
    EXPECT_EQ(stays->league_id, 5);
}

namespace {

bool escape_now() {
    return true;
}

} // namespace

TEST(ReportCaches, a_player_of_three_seasons_is_listed_three_times_and_counted_once) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game;
    game.database.loaded = 1;
    LEAGUE& league = game.add_league(1);
    league.season_year = 2022;
    LEAGUE& minor = game.add_league(2);
    minor.parent_league_id = 1;
    TEAM team, gone;
    team.team_id = 7;
    gone.team_id = 8;
    gone.deleted = 1;
    game.lend_team(team);
    game.lend_team(gone);
    PLAYER player;
    player.id = 4;
    player.team_id = 7;
    player.league_id = 1;
    for (int32_t year : {2019, 2020, 2021}) {
        auto* line = new BASIC_BATTING_STATS();
        line->year = int16_t(year);
        line->league_id = 1;
        line->team_id = 7;
        player.career_batting.add(line);
    }
    auto* minor_line = new BASIC_PITCHING_STATS();
    minor_line->year = 2018;
    minor_line->league_id = 2;
    minor_line->team_id = 8;
    player.career_pitching.add(minor_line);
    game.lend_player(player);

    ASSERT_TRUE(build_report_caches());
    ASSERT_TRUE(team.report_cache);
    EXPECT_EQ(team.report_cache->get_length(), 4); // 2019..2021 and the current 2022
    EXPECT_EQ(team.report_cache->count(), 1);
    EXPECT_EQ(team.report_cache->next(), &player);
    EXPECT_EQ(team.report_cache->next(), nullptr);
    EXPECT_FALSE(gone.report_cache); // deleted teams keep none
    // A league with a parent gets its cache when a line names it.
    ASSERT_TRUE(minor.report_cache);
    EXPECT_EQ(minor.report_cache->get_length(), 1);
    EXPECT_TRUE(add_to_report_caches(&player, 99, 99, 2020)); // names nothing

    // Escape on the progress dialog during the pass leaves no cache behind.
    static const PROGRESS_FRONT_END escape{nullptr, nullptr, nullptr, nullptr, escape_now};
    set_progress_front_end(&escape);
    open_progress_dialog("Generating reports", "Building caches", 10, true);
    EXPECT_FALSE(build_report_caches());
    close_progress_dialog();
    set_progress_front_end(nullptr);
    EXPECT_FALSE(team.report_cache);
    EXPECT_FALSE(league.report_cache);

    game.database.loaded = 0;
    EXPECT_FALSE(build_report_caches());
}
