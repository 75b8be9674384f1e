// Leader lists and team rankings built from hand-made season lines: qualification, the order of
// each statistic (smallest first where less is better, FIP- included), lists of statistics that
// name no field keeping their order, ties by name and id, and the ranks of tied clubs.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "current_game_fixture.h"
#include "league_leaders.h"
#include "people_test_support.h"
#include "player_sort_keys.h"

using namespace people_test;

namespace {

// League 1 in its 2024 season with clubs 1 (sub-league 0) and 2 (sub-league 1) of 10 games.
struct LEADER_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 9, 2024)};
    LEAGUE& league = game.add_league(1);
    TEAM clubs[2] = {TEAM("Austin", "AUS", "Owls"), TEAM("Boston", "BOS", "Bees")};
    std::deque<PLAYER> players;

    LEADER_WORLD() {
        league.season_year = 2024;
        league.rules_schedule_games_per_team = 10;
        league.sub_leagues.resize(2);
        for (int32_t i = 0; i < 2; ++i) {
            clubs[i].team_id = i + 1;
            clubs[i].league_id = 1;
            clubs[i].sub_league_id = i;
            clubs[i].record.g = 10;
            game.lend_team(clubs[i]);
            league.sub_leagues[size_t(i)].sub_league_id = i;
            league.sub_leagues[size_t(i)].divisions.resize(1);
            league.sub_leagues[size_t(i)].divisions[0].team_ids = {i + 1};
        }
    }
    PLAYER& pitcher(const char* last, int32_t outs, int32_t earned, int32_t wins = 0, int32_t club = 1) {
        PLAYER& p = players.emplace_back();
        p.id = int32_t(players.size());
        p.position = 1;
        p.role = 11;
        p.league_id = 1;
        p.team_id = p.organization_id = club;
        p.set_last_name(last);
        p.set_first_name("Al");
        auto* line = new BASIC_PITCHING_STATS();
        line->year = 2024;
        line->league_id = 1;
        line->team_id = club;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 3;
        line->ip = uint16_t(outs / 3);
        line->ipf = uint8_t(outs % 3);
        line->er = uint16_t(earned);
        line->k = uint16_t(earned * 2);
        line->w = uint8_t(wins);
        line->bf = uint16_t(outs + 5);
        p.career_pitching.add(line);
        game.lend_player(p);
        game.database.active_players.add(&p);
        return p;
    }
    std::string names_of(PTRARRAY& list) {
        std::string out;
        for (PLAYER* p : records_of<PLAYER>(list))
            out += std::string(out.empty() ? "" : " ") + p->get_last_name();
        return out;
    }
};

} // namespace

TEST(LeaderLists, era_qualifies_by_a_whole_inning_per_club_game_and_runs_smallest_first) {
    LEADER_WORLD w;
    w.pitcher("Able", 30, 5);       // 10 innings: qualifies, 4.50
    w.pitcher("Baker", 29, 1);      // 9.2 innings: short of 10
    w.pitcher("Cole", 45, 2);       // 15 innings, 1.20
    w.pitcher("Dunn", 33, 5, 0, 2); // 11 innings in the other sub-league, 4.09
    PTRARRAY list;
    w.league.build_leader_list(&list, 634, -1, 0, 0, 0, false, 1);
    EXPECT_EQ(w.names_of(list), "Cole Dunn Able");
    w.league.build_leader_list(&list, 634, 1, 0, 0, 0, false, 1);
    EXPECT_EQ(w.names_of(list), "Dunn");
    // Counting statistics need no qualification: strikeouts list everybody, largest first.
    w.league.build_leader_list(&list, 625, -1, 0, 0, 0, false, 1);
    EXPECT_EQ(w.names_of(list), "Able Dunn Cole Baker");
    // Without qualification (kind 3) the short pitcher is listed too.
    w.league.build_leader_list(&list, 634, -1, 0, 3, 0, false, 1);
    EXPECT_EQ(w.names_of(list), "Baker Cole Dunn Able");
}

TEST(LeaderLists, each_statistic_sorts_its_way_and_fieldless_ones_keep_their_order) {
    // Smallest first where less is better, FIP- with FIP and the clubs' starters' and relievers'
    // ERA with ERA; the lists without a sort step of old are sorted by their fields.
    for (int32_t code : {634, 635, 636, 642, 670, 674, 717})
        EXPECT_TRUE(leader_smallest_first(code)) << code;
    for (int32_t code : {603, 625, 538, 542, 546, 671, 673})
        EXPECT_FALSE(leader_smallest_first(code)) << code;
    for (int32_t code : {525, 621, 660, 718})
        EXPECT_EQ(player_stat_comparator(code), nullptr) << code;

    LEADER_WORLD w;
    w.pitcher("Zeta", 30, 1);
    w.pitcher("Alpha", 30, 9);
    PTRARRAY list;
    w.league.build_leader_list(&list, 621, -1, 0, 3, 0, false, 1);
    EXPECT_EQ(w.names_of(list), "Zeta Alpha") << "no field: the order the players were found in";
    w.league.build_leader_list(&list, 635, -1, 0, 3, 0, false, 1);
    EXPECT_EQ(w.names_of(list), "Zeta Alpha") << "a pitcher's own ERA, smallest first";
    w.league.build_leader_list(&list, 674, -1, 0, 3, 0, false, 1);
    ASSERT_EQ(list.get_length(), 2);
    EXPECT_LE(list.get_as<PLAYER>(0)->work_pitching().fip_minus,
              list.get_as<PLAYER>(1)->work_pitching().fip_minus);
}

TEST(LeaderLists, statistic_keys_break_ties_by_name_and_larger_id_and_read_innings_then_outs) {
    LEADER_WORLD w;
    PLAYER& a = w.pitcher("Smith", 301, 0);
    PLAYER& b = w.pitcher("Smith", 301, 0);
    PLAYER& c = w.pitcher("Jones", 302, 3);
    PLAYER& d = w.pitcher("Adams", 0, 0);
    for (PLAYER* p : {&a, &b, &c, &d})
        p->collect_pitching_stats(2024, 1, 0, 1, -1, 0);
    const SORT_COMPARATOR innings = player_stat_comparator(612);
    EXPECT_EQ(innings(&c, &a, 0), -1) << "100.2 before 100.1";
    EXPECT_EQ(innings(&b, &a, 0), -1) << "namesakes: the larger id first";
    EXPECT_EQ(innings(&b, &a, 1), -1) << "in both directions";
    const SORT_COMPARATOR era = player_stat_comparator(634);
    EXPECT_EQ(era(&d, &c, 1), -1) << "no innings: ERA 0, first with reverse 1";
    const SORT_COMPARATOR wins = player_stat_comparator(603);
    EXPECT_EQ(wins(&d, &c, 0), -1) << "equal wins: Adams before Jones";
    EXPECT_EQ(wins(&d, &c, 1), 1) << "and after him with reverse 1";
}

TEST(LeaderLists, clubs_rank_by_their_value_with_shared_places_and_names_z_to_a_on_ties) {
    LEADER_WORLD w;
    w.clubs[0].stats.batting.hr = 200;
    w.clubs[1].stats.batting.hr = 200;
    PTRARRAY teams;
    w.league.sort_teams_by_category(&teams, 512, -1);
    ASSERT_EQ(teams.get_length(), 2);
    EXPECT_EQ(teams.get_as<TEAM>(0)->team_id, 2) << "Boston before Austin: Z to A with reverse 0";
    bool tied = false;
    EXPECT_EQ(get_team_category_rank(&teams, 1, 512, &tied), 1);
    EXPECT_TRUE(tied);
    EXPECT_EQ(get_team_category_rank(&teams, 2, 512, &tied), 1);
    EXPECT_TRUE(tied);
    EXPECT_EQ(get_team_category_rank(&teams, 9, 512, &tied), 0);

    w.clubs[0].stats.pitching.era = 3.0;
    w.clubs[1].stats.pitching.era = 4.0;
    w.league.sort_teams_by_category(&teams, 634, -1);
    EXPECT_EQ(teams.get_as<TEAM>(0)->team_id, 1) << "the lower ERA leads";
    EXPECT_EQ(get_team_category_rank(&teams, 2, 634, &tied), 2);
    EXPECT_FALSE(tied);
}

TEST(LeaderLists, single_seasons_and_careers_count_each_season_and_qualify_by_the_schedule) {
    LEADER_WORLD w;
    // His records oldest first, as the season lists keep them: 7 wins in 2023, 5 in 2024.
    PLAYER& ace = w.pitcher("Ace", 30, 3, 7);
    auto* later = new BASIC_PITCHING_STATS(*ace.career_pitching.get_as<BASIC_PITCHING_STATS>(0));
    ace.career_pitching.get_as<BASIC_PITCHING_STATS>(0)->year = 2023;
    later->w = 5;
    ace.career_pitching.add(later);
    w.pitcher("Bolt", 60, 2, 6);
    PTRARRAY seasons;
    w.league.build_single_season_leader_list(&seasons, 603, 0, 1);
    ASSERT_EQ(seasons.get_length(), 3);
    EXPECT_EQ(seasons.get_as<PLAYER_LEAGUE_LEADER>(0)->amount, 7);
    EXPECT_EQ(seasons.get_as<PLAYER_LEAGUE_LEADER>(0)->year, 2023);
    // The same list then holds players it does not own: its season rows are freed, and the
    // players outlive it.
    PTRARRAY& careers = seasons;
    w.league.build_career_leader_list(&careers, 603, 0, false, 1);
    ASSERT_EQ(careers.get_length(), 2);
    EXPECT_EQ(careers.get_as<PLAYER>(0)->work_pitching().w, 12);
    EXPECT_EQ(careers.free_callback, nullptr);
}
