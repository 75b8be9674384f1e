// The game database's small helpers: the parent league, the checked players, league file names,
// the clubs of the top-level leagues, where a club stands, the game file table and the
// pronunciation order.
#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "game_file_list.h"
#include "league_structure.h"

namespace {

TEST(DatabaseGameHelpers, the_parent_league_is_one_step_up) {
    zb_test::CURRENT_GAME game;
    LEAGUE& major = game.add_league(1);
    LEAGUE& minor = game.add_league(2);
    LEAGUE& lower = game.add_league(3);
    LEAGUE& orphan = game.add_league(4);
    minor.parent_league_id = 1;
    lower.parent_league_id = 2;
    orphan.parent_league_id = 99;
    EXPECT_EQ(game.database.get_parent_league(1), &major);
    EXPECT_EQ(game.database.get_parent_league(2), &major);
    EXPECT_EQ(game.database.get_parent_league(3), &minor) << "one step only";
    EXPECT_EQ(game.database.get_parent_league(4), nullptr);
    EXPECT_EQ(game.database.get_parent_league(77), nullptr);
    DATABASE empty("empty.lg");
    EXPECT_EQ(empty.get_parent_league(1), nullptr);
}

TEST(DatabaseGameHelpers, checked_players_keep_their_order_once_each) {
    DATABASE db("checks.lg");
    PLAYER a, b, c;
    db.check_player(&a);
    db.check_player(&a);
    PTRARRAY more(4, 4);
    more.add(&b);
    more.add(&a);
    more.add(&c);
    db.check_players(more);
    ASSERT_EQ(db.checked_players.get_length(), 3);
    EXPECT_EQ(db.checked_players.get(1), &b);
    db.uncheck_player(&b);
    db.uncheck_player(&b);
    EXPECT_EQ(db.checked_players.get(1), &c);
    EXPECT_FALSE(db.is_player_checked(&b));
    EXPECT_TRUE(db.is_player_checked(&a));
    db.clear_checked_players();
    EXPECT_EQ(db.checked_players.get_length(), 0);
}

TEST(DatabaseGameHelpers, league_file_names) {
    zb_test::CURRENT_GAME game;
    game.database.game_name = "My League";
    QELM_STRING name;
    ASSERT_TRUE(game.database.get_league_archive_name(name, 12));
    EXPECT_STREQ(name.c_str(), "My League.12.tar.gz") << "blanks stay";
    game.world().league_file_names[0] = "a:b/c";
    ASSERT_TRUE(game.database.get_league_file_base_name(name));
    EXPECT_STREQ(name.c_str(), "a_b_c");
    DATABASE empty("empty.lg");
    EXPECT_FALSE(empty.get_league_archive_name(name, 1));
    EXPECT_TRUE(name.is_empty());
}

TEST(DatabaseGameHelpers, top_level_teams_and_where_a_team_stands) {
    zb_test::CURRENT_GAME game;
    LEAGUE& major = game.add_league(1);
    LEAGUE& minor = game.add_league(2);
    minor.parent_league_id = 1;
    SUB_LEAGUE sub;
    DIVISION division;
    division.team_ids = {1, 2, 3, 4};
    sub.divisions.push_back(division);
    major.sub_leagues.push_back(sub);
    SUB_LEAGUE minor_sub;
    DIVISION minor_division;
    minor_division.team_ids = {5};
    minor_sub.divisions.push_back(minor_division);
    minor.sub_leagues.push_back(minor_sub);
    TEAM zeta("Zeta"), alpha("Alpha"), alpha_two("Alpha"), stars("Stars"), farm("Farm");
    TEAM* all[] = {&zeta, &alpha, &alpha_two, &stars, &farm};
    for (int32_t i = 0; i < 5; ++i) {
        all[i]->team_id = i + 1;
        all[i]->league_id = i < 4 ? 1 : 2;
        game.lend_team(*all[i]);
    }
    stars.allstar_team = 1;
    alpha.human_id = 3;
    PTRARRAY teams(8, 8);
    game.database.get_top_level_teams(teams, false);
    ASSERT_EQ(teams.get_length(), 3);
    EXPECT_EQ(teams.get(0), &alpha) << "equal names by id";
    EXPECT_EQ(teams.get(1), &alpha_two);
    EXPECT_EQ(teams.get(2), &zeta);
    EXPECT_EQ(game.database.count_top_level_teams(), 3);
    EXPECT_EQ(game.database.count_open_teams(), 2);
    DIVISION* d = nullptr;
    SUB_LEAGUE* s = nullptr;
    LEAGUE* l = nullptr;
    EXPECT_TRUE(game.database.locate_team(5, &d, &s, &l));
    EXPECT_EQ(l, &minor);
    EXPECT_EQ(d, &minor.sub_leagues[0].divisions[0]);
    l = nullptr;
    EXPECT_FALSE(game.database.locate_team(0, &d, &s, &l));
    EXPECT_FALSE(game.database.locate_team(6, &d, &s, &l));
    EXPECT_EQ(l, nullptr) << "untouched";
}

TEST(DatabaseGameHelpers, the_game_file_table_and_pronunciations) {
    ASSERT_EQ(count_game_files(), 16);
    EXPECT_STREQ(get_game_file(0).name.c_str(), "world.dat");
    EXPECT_EQ(get_game_file(2).is_critical, 0);
    EXPECT_EQ(get_game_file(15).is_league_file, 0);
    EXPECT_EQ(get_game_file(15).crc32, 0u);
    const PRONUNCIATION_ENTRY beta{"beta", "b"}, alpha{"Alpha", "a"}, none{};
    EXPECT_EQ(compare_pronunciation_entries(none, alpha), -1);
    EXPECT_EQ(compare_pronunciation_entries(alpha, beta), -1);
    EXPECT_EQ(compare_pronunciation_entries(beta, alpha), 1);
    EXPECT_EQ(compare_pronunciation_entries(none, none), 0);
}

TEST(DatabaseGameHelpers, off_waivers_a_designation_stays) {
    PLAYER p;
    p.is_on_waivers = 1;
    p.days_on_waivers = 3;
    p.claimed_team_id = 4;
    p.irrevocable_waivers = 1;
    p.designated_for_assignment = 1;
    p.days_on_dfa_left = 5;
    p.clear_waivers();
    EXPECT_EQ(p.is_on_waivers + p.days_on_waivers + p.irrevocable_waivers, 0);
    EXPECT_EQ(p.claimed_team_id, 0);
    EXPECT_EQ(p.designated_for_assignment, 1);
    EXPECT_EQ(p.days_on_dfa_left, 5);
}

} // namespace
