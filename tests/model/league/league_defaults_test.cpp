// The league defaults that templates, importers and set-up pages apply once a league's level,
// nation and structure are set. Each rule is a table of cases; the cases are the rule's corners:
// factors that are exactly 1.0, levels that read the nation instead of the parent, roster limits
// small enough to drive the reliever targets below zero.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "current_game_fixture.h"
#include "geography.h"
#include "league_default_tables.h"
#include "nation.h"

namespace {

class LeagueDefaults : public ::testing::Test {
protected:
    zb_test::CURRENT_GAME game;
    GEOGRAPHY* geography = new GEOGRAPHY;
    std::deque<TEAM> teams;

    void SetUp() override { game.world().geography = geography; }

    NATION& add_nation(int32_t id, const char* name, int32_t quality, int32_t population = 1000) {
        auto* nation = new NATION;
        nation->id = id;
        nation->name.assign(name);
        nation->baseball_quality = quality;
        nation->population = population;
        geography->add_nation(nation);
        return *nation;
    }

    // A club of the league from that nation, in the league's first division.
    void add_club(LEAGUE& league, int32_t nation_id) {
        TEAM& team = teams.emplace_back("Club");
        team.team_id = int32_t(teams.size());
        team.nation_id = nation_id;
        game.lend_team(team);
        if (league.sub_leagues.empty()) league.sub_leagues.emplace_back().divisions.emplace_back();
        league.sub_leagues[0].divisions[0].team_ids.push_back(team.team_id);
    }

    static double share_of(const std::vector<ORIGIN_SHARE>& table, int32_t nation_id) {
        for (const ORIGIN_SHARE& entry : table)
            if (entry.nation_id == nation_id) return entry.share;
        return -1;
    }
    static double sum_of(const std::vector<ORIGIN_SHARE>& table) {
        double sum = 0;
        for (const ORIGIN_SHARE& entry : table)
            sum += entry.share;
        return sum;
    }
};

TEST_F(LeagueDefaults, roster_composition_follows_rotation_roster_and_tendencies) {
    struct ROW {
        int16_t rotation, roster, relievers, stamina, historical_year;
        int32_t season_year;
        uint16_t relievers_non_dh, position_non_dh, relievers_dh, position_dh;
    };
    const ROW rows[] = {
        {5, 25, 2, -1, 2015, 2015, 7, 13, 7, 13},
        {5, 25, 2, -1, 2005, 2015, 7, 13, 6, 14}, // before 2012 one reliever fewer with the DH
        {5, 25, 2, -1, 2005, 0, 7, 13, 7, 13},    // a league without a season counts as modern
        {5, 0, 2, -1, 2015, 2015, 7, 13, 7, 13},  // no roster limit reads as 25
        {5, 20, 2, -1, 2015, 2015, 4, 11, 4, 11}, // R + e = 21: both lowered by 2
        {5, 22, 2, -1, 2015, 2015, 6, 11, 6, 11}, // R + e = 23: not lowered
        {5, 25, 0, 2, 2015, 2015, 3, 17, 3, 17},  // e = 1 + (2 + 1)
        {1, 25, 2, -1, 2015, 2015, 10, 14, 10, 14},
        // The rule gives -1 relievers here; the targets stop at none.
        {5, 16, 2, -1, 2015, 2015, 0, 11, 0, 11},
        {6, 12, 2, -1, 2015, 2015, 0, 6, 0, 6},
    };
    for (const ROW& row : rows) {
        LEAGUE league;
        league.rotation_size = row.rotation;
        league.rules_active_roster_limit = row.roster;
        league.use_of_relievers = row.relievers;
        league.pitcher_stamina_tendency = row.stamina;
        league.historical_year = row.historical_year;
        league.season_year = row.season_year;
        league.set_default_roster_composition();
        SCOPED_TRACE(testing::Message() << "rotation " << row.rotation << " roster " << row.roster << " year "
                                        << row.historical_year);
        EXPECT_EQ(league.relievers_non_dh, row.relievers_non_dh);
        EXPECT_EQ(league.position_players_non_dh, row.position_non_dh);
        EXPECT_EQ(league.relievers_dh, row.relievers_dh);
        EXPECT_EQ(league.position_players_dh, row.position_dh);
    }
}

TEST_F(LeagueDefaults, league_totals_table_is_consistent_and_resets_the_modifiers) {
    // Plate appearances follow from the row; the minor levels' balls-in-play average is the
    // row's own quotient, the major level's that quotient plus .005.
    for (const LEAGUE_TOTALS_ROW& row : league_totals_rows()) {
        const double quotient = double(row.h - row.hr) / (row.ab - row.k - row.hr);
        EXPECT_NEAR(row.babip, row.level == 0 ? quotient + 0.005 : quotient, 1e-12) << row.level;
    }
    for (int32_t level : {1, 3, 7, 11}) {
        LEAGUE league;
        league.league_level = level;
        league.league_totals_mod_hr = 0.5;
        league.stat_modifier_ground_dp = 0.5;
        league.error_modifier = 0.5; // not one of the reset modifiers
        league.set_default_league_totals();
        const LEAGUE_TOTALS_ROW& row = default_league_totals_for_level(level);
        EXPECT_EQ(league.league_totals_ab, level == 3 ? 100000 : 165000);
        EXPECT_EQ(league.league_totals_t, level == 3 ? 400 : 900);
        EXPECT_EQ(league.league_totals_pa, row.ab + row.bb + row.hp);
        EXPECT_EQ(league.league_totals_mod_hr, 1.0);
        EXPECT_EQ(league.stat_modifier_ground_dp, 1.0);
        EXPECT_EQ(league.error_modifier, 0.5);
    }
}

TEST_F(LeagueDefaults, financials_by_level_and_nation_quality) {
    struct ROW {
        int32_t level, quality; // quality -1: the league has no nation
        uint32_t attendance;
        int32_t minimum_salary;
        double ticket;
        int32_t super_star, games, reputation;
    };
    constexpr int32_t untouched = -7;
    const ROW rows[] = {
        {1, -1, 30000, 507500, 25.0, 20000000, untouched, 10},
        {1, 5, 30000, 507500, 25.0, 20000000, untouched, 10}, // factor 1.0: the fixed minimum
        {1, 4, 22500, 375000, 19.0, 15000000, untouched, 10},
        {9, 1, 300, 5000, 5.0, 200000, 60, 1}, // a winter league's factor is always 0.01
        {9, 4, 300, 5000, 5.0, 200000, 60, 4},
        {9, -1, 30000, 507500, 25.0, 20000000, 60, 1},
        {8, 0, 300, 5000, 5.0, 200000, untouched, 1}, // 2 x 0 - 1 is raised to 1
        {8, 3, 7500, 125000, 6.0, 5000000, untouched, 5},
        {7, 3, 2000, 600, 3.0, 25000, 80, 3},
        {7, -1, 2000, 600, 3.0, 25000, 80, 1},
        {10, 3, 1000, untouched, untouched, untouched, untouched, untouched},
        {11, 3, 250, untouched, untouched, untouched, untouched, untouched},
        {3, 3, uint32_t(untouched), untouched, untouched, untouched, untouched, untouched},
    };
    add_nation(1, "Testland", 0);
    for (const ROW& row : rows) {
        LEAGUE league;
        league.league_level = row.level;
        league.nation_id = row.quality < 0 ? 0 : 1;
        if (row.quality >= 0) geography->find_nation(1)->baseball_quality = row.quality;
        league.rules_average_attendance = uint32_t(untouched);
        league.rules_minimum_salary = untouched;
        league.rules_average_ticket_price = untouched;
        league.rules_player_salary[7] = untouched;
        league.rules_schedule_games_per_team = untouched;
        league.league_reputation = untouched;
        league.reset_service_time_for_foreign_fa = 0;
        league.set_default_financials();
        SCOPED_TRACE(testing::Message() << "level " << row.level << " quality " << row.quality);
        EXPECT_EQ(league.rules_average_attendance, row.attendance);
        EXPECT_EQ(league.rules_minimum_salary, row.minimum_salary);
        EXPECT_EQ(league.rules_average_ticket_price, row.ticket);
        EXPECT_EQ(league.rules_player_salary[7], row.super_star);
        EXPECT_EQ(league.rules_schedule_games_per_team, row.games);
        EXPECT_EQ(league.league_reputation, row.reputation);
        EXPECT_EQ(league.reset_service_time_for_foreign_fa, 1);
    }
}

TEST_F(LeagueDefaults, level_modifiers_scale_the_parent_or_read_the_nation) {
    struct ROW {
        int32_t level, parent_id, quality; // parent 2 has hr 0.9; quality -1: no nation
        double hr, other;
    };
    const ROW rows[] = {
        {3, 2, -1, 0.675, 0.8},
        {3, 0, -1, 0.75, 0.8},
        {3, 99, -1, 0.75, 0.8}, // a parent that is not in the
                                // world: the neutral base
        {11, 2, -1, 0.36, 0.5},
        {7, 2, 3, 0.35, 0.45},
        {9, 2, 1, 0.2, 0.4},
        {8, 0, 2, 0.52, 0.62},
        {7, 0, -1, 0.2, 0.3},   // no nation: quality 0
        {12, 2, 3, 0.33, 0.33}, // an unknown level keeps what it had
    };
    LEAGUE& parent = game.add_league(2);
    parent.ml_equivalencies_hr = 0.9;
    add_nation(1, "Testland", 0);
    for (const ROW& row : rows) {
        LEAGUE league;
        league.league_level = row.level;
        league.parent_league_id = row.parent_id;
        league.nation_id = row.quality < 0 ? 0 : 1;
        if (row.quality >= 0) geography->find_nation(1)->baseball_quality = row.quality;
        league.ml_equivalencies_hr = league.ml_equivalencies_avg = league.ml_equivalencies_k = 0.33;
        league.set_level_modifiers(game.database);
        SCOPED_TRACE(testing::Message() << "level " << row.level << " parent " << row.parent_id);
        EXPECT_NEAR(league.ml_equivalencies_hr, row.hr, 1e-12);
        EXPECT_NEAR(league.ml_equivalencies_avg, row.other, 1e-12);
        EXPECT_NEAR(league.ml_equivalencies_k, row.other, 1e-12);
    }
}

TEST_F(LeagueDefaults, standard_origin_tables_rescale_and_order_equal_shares_by_larger_id) {
    // Nations by the names of the table, ids in the order met; one name is missing, and its
    // entry keeps nation id 0.
    std::set<std::string> added;
    int32_t id = 0;
    for (const STANDARD_ORIGIN_ROW& row : standard_origin_rows())
        if (std::string(row.nation) != "Aruba" && added.insert(row.nation).second)
            add_nation(++id, row.nation, 3);
    LEAGUE& league = game.add_league(1);
    league.set_default_player_origins(true, false);
    ASSERT_EQ(league.origin_default.size(), 20u);
    EXPECT_NEAR(league.origin_default[0].share, 64.771, 5e-4);
    EXPECT_NEAR(league.origin_default[1].share, 15.944, 5e-4);
    EXPECT_NEAR(sum_of(league.origin_default), 99.0, 1e-9);
    EXPECT_NEAR(sum_of(league.origin_draft), 99.0, 1e-9);
    EXPECT_NEAR(sum_of(league.origin_established), 99.0, 1e-9);
    EXPECT_NEAR(league.origin_international[0].share, 54.162, 5e-4);
    EXPECT_EQ(league.origin_table_total_international, 2.0);
    EXPECT_NEAR(share_of(league.origin_default, 0), 0.1 * 99 / 99.35, 1e-9); // "Aruba"
    // Japan and the Netherlands Antilles share 0.35; the larger id comes first.
    for (size_t i = 0; i + 1 < league.origin_default.size(); ++i) {
        const ORIGIN_SHARE& a = league.origin_default[i];
        const ORIGIN_SHARE& b = league.origin_default[i + 1];
        EXPECT_TRUE(a.share > b.share || (a.share == b.share && a.nation_id > b.nation_id)) << i;
    }
}

TEST_F(LeagueDefaults, a_fed_league_draws_from_its_own_nation) {
    add_nation(4, "Testland", 3);
    LEAGUE& league = game.add_league(1);
    league.nation_id = 4;
    league.feeding_league_id = 2;
    league.region_id = 9;
    league.set_default_player_origins(true, true);
    ASSERT_EQ(league.origin_default.size(), 1u);
    EXPECT_EQ(league.origin_default[0].share, 99.0);
    EXPECT_EQ(league.origin_draft[0].nation_id, 4);
    EXPECT_TRUE(league.origin_international.empty());
    // Without its nation in the world a fed league gets no entry at all.
    league.nation_id = 5;
    league.set_default_player_origins(false, false);
    EXPECT_TRUE(league.origin_default.empty());
}

TEST_F(LeagueDefaults, region_nations_share_by_clubs_or_population) {
    add_nation(1, "Big", 3, 3000);
    add_nation(2, "Small", 3, 1000);
    add_nation(3, "Far", 3, 5000);
    auto* region = new REGION;
    region->id = 7;
    region->nations.add(geography->find_nation(1));
    region->nations.add(geography->find_nation(2));
    geography->add_region(region);
    LEAGUE& league = game.add_league(1);
    league.region_id = 7;
    for (int32_t i = 0; i < 4; ++i)
        add_club(league, 1);

    league.set_default_player_origins(false, true);
    EXPECT_NEAR(share_of(league.origin_default, 1), 100 * 100 / 100.1, 1e-9);
    EXPECT_NEAR(share_of(league.origin_draft, 2), 100 * 0.1 / 100.1, 1e-9); // no club: still 0.1
    EXPECT_EQ(share_of(league.origin_default, 3), -1);
    EXPECT_EQ(league.origin_table_total_international, 100);

    league.set_default_player_origins(false, false);
    EXPECT_NEAR(share_of(league.origin_default, 1), 75, 1e-9);
    EXPECT_NEAR(share_of(league.origin_default, 2), 25, 1e-9);
    // Nations without any recorded population share the draws equally.
    geography->find_nation(1)->population = 0;
    geography->find_nation(2)->population = 0;
    league.set_default_player_origins(false, false);
    EXPECT_NEAR(share_of(league.origin_default, 1), 50, 1e-9);
    EXPECT_NEAR(share_of(league.origin_default, 2), 50, 1e-9);
}

TEST_F(LeagueDefaults, club_nations_fill_the_tables_when_nothing_else_applies) {
    add_nation(1, "Home", 2);
    add_nation(2, "Away", 1);
    add_nation(3, "None", 1);
    LEAGUE& league = game.add_league(1);
    league.origin_table_total_default = 5.0;
    for (int32_t nation : {1, 1, 1, 2})
        add_club(league, nation);
    league.set_default_player_origins(false, false);
    // Two nations and no foreigner share: the default and draft tables take every draw.
    EXPECT_EQ(league.origin_table_total_default, 0);
    EXPECT_NEAR(share_of(league.origin_default, 1), 75, 1e-9);
    EXPECT_NEAR(share_of(league.origin_draft, 2), 25, 1e-9);
    EXPECT_EQ(share_of(league.origin_default, 3), -1);
    EXPECT_EQ(geography->find_nation(2)->baseball_quality, 5);
    EXPECT_EQ(geography->find_nation(3)->baseball_quality, 1);
    // With a foreigner share the template's random percentage stays.
    league.origin_table_total_default = 5.0;
    league.foreigner_percentage = 10;
    league.set_default_player_origins(false, false);
    EXPECT_EQ(league.origin_table_total_default, 5.0);
    EXPECT_NEAR(sum_of(league.origin_default), 95, 1e-9);
}

TEST_F(LeagueDefaults, a_table_summing_to_zero_is_only_sorted) {
    LEAGUE league;
    league.origin_table_total_draft = 10;
    league.origin_draft = {{3, 0}, {8, 0}, {5, 0}};
    league.rescale_origin_draft();
    ASSERT_EQ(league.origin_draft.size(), 3u);
    EXPECT_EQ(league.origin_draft[0].nation_id, 8);
    EXPECT_EQ(league.origin_draft[2].nation_id, 3);
    EXPECT_EQ(league.origin_draft[1].share, 0);
}

} // namespace

TEST(LeagueOriginTables, clearing_empties_the_four_tables_and_keeps_their_random_shares) {
    LEAGUE league;
    for (auto* table : {&league.origin_default, &league.origin_draft, &league.origin_established,
                        &league.origin_international})
        *table = {{1, 60.0}, {2, 30.0}};
    league.origin_table_total_default = 1;
    league.origin_table_total_draft = 2;
    league.origin_table_total_established = 3;
    league.origin_table_total_international = 4;
    league.clear_origin_tables();
    EXPECT_TRUE(league.origin_default.empty() && league.origin_draft.empty() &&
                league.origin_established.empty() && league.origin_international.empty());
    EXPECT_EQ(league.origin_table_total_default, 1);
    EXPECT_EQ(league.origin_table_total_draft, 2);
    EXPECT_EQ(league.origin_table_total_established, 3);
    EXPECT_EQ(league.origin_table_total_international, 4);
}
