// The questions transaction code asks a player: free agency, a club's appeal and his loyalty to
// it, demotions and outright assignments, joining a league and his roster marks. Each is a pure
// function of the records, so a question asked twice on one day gets one answer.
#include <gtest/gtest.h>

#include <memory>

#include "current_game_fixture.h"
#include "player.h"
#include "player_records.h"
#include "team_history.h"

namespace {

struct AGENCY_WORLD {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(10, 6, 2015)};
    LEAGUE& league = game.add_league(1);
    LEAGUE& minors = game.add_league(2);
    TEAM club{"Austin", "AUS", "Owls"};
    TEAM farm{"Round Rock", "RRK", "Hawks"};
    PLAYER player;

    AGENCY_WORLD() {
        league.league_state = LEAGUE_STATE_REGULAR_SEASON;
        league.season_year = 2015;
        minors.parent_league_id = 1;
        club.team_id = 1;
        club.league_id = 1;
        farm.team_id = 2;
        farm.league_id = 2;
        farm.parent_team_id = 1;
        club.affiliate_ids[0] = 2;
        game.lend_team(club);
        game.lend_team(farm);
        player.id = 1;
        player.position = 6;
        player.team_id = 1;
        player.organization_id = 1;
        player.league_id = 1;
        player.age = 33;
        game.lend_player(player);
    }
    // n regular seasons with the club.
    void seasons_with_club(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            auto* line = new BASIC_BATTING_STATS;
            line->year = int16_t(2015 - i);
            line->team_id = 1;
            line->league_id = 1;
            line->level_id = 1;
            line->split_id = 1;
            player.career_batting.add(line);
        }
    }
    void major_contract(int32_t salary) {
        player.contract.is_major = 1;
        player.contract.years = 3;
        player.contract.current_year = 1;
        player.contract.salary[1] = salary;
    }
};

} // namespace

TEST(PlayerFreeAgency, loyalty_grows_from_the_third_season_with_a_club) {
    AGENCY_WORLD w;
    w.player.personality_loyalty = 180;
    EXPECT_EQ(w.player.get_team_loyalty(1), 0);
    w.seasons_with_club(2);
    EXPECT_EQ(w.player.get_team_loyalty(1), 0);
    w.player.career_batting.delete_all<BASIC_BATTING_STATS>();
    w.seasons_with_club(11);
    EXPECT_EQ(w.player.get_team_loyalty(1), 90); // round(180 x 9 / 18)
    w.player.career_batting.delete_all<BASIC_BATTING_STATS>();
    w.seasons_with_club(25);
    EXPECT_EQ(w.player.get_team_loyalty(1), 100);
    EXPECT_EQ(w.player.get_team_loyalty(99), 90); // a missing club: half his loyalty
}

TEST(PlayerFreeAgency, a_champion_appeals_fully_before_the_rebuilding_step) {
    struct CASE {
        int32_t mode, winner_wish, expected;
    } cases[] = {
        {0, 200, 33}, // W = 100: round(100 / 3)
        {2, 200, 20}, // 100 - 40
        {1, 200, 33}, // 100 + 40, cut to 100
        {2, 0, 33},
    };
    for (const CASE& c : cases) {
        AGENCY_WORLD w;
        w.league.league_state = LEAGUE_STATE_PLAYOFFS;
        w.league.winner = 1;
        w.club.mode = uint8_t(c.mode);
        w.player.personality_play_for_winner = uint8_t(c.winner_wish);
        w.player.personality_extra_1 = 0; // no pull of home
        w.major_contract(1000000);
        EXPECT_EQ(w.player.get_team_appeal(1, false), c.expected) << "mode " << c.mode;
        EXPECT_EQ(w.player.get_team_appeal(1, false), c.expected) << "asked again";
    }
    AGENCY_WORLD w;
    EXPECT_EQ(w.player.get_team_appeal(99, true), 0);
}

TEST(PlayerFreeAgency, demotion_refusals_follow_service_loyalty_and_value) {
    struct CASE {
        int32_t service, loyalty, value;
        bool affiliates, major, expected;
    } cases[] = {
        {11, 120, 0, true, true, true},     // 11 > round(120 / 30) + 6: no value test
        {11, 150, 0, true, true, false},    // limit 11: the value test decides, and fails
        {11, 150, 900, true, true, true},   // ... or passes
        {11, 120, 0, false, true, false},   // no farm system
        {4, 0, 900, true, true, false},     // too few years
        {11, 120, 900, true, false, false}, // not a major-league contract
    };
    for (const CASE& c : cases) {
        AGENCY_WORLD w;
        w.league.group_avg_overall[6] = 500;
        if (!c.affiliates) w.club.affiliate_ids[0] = 0;
        w.player.mlb_service_years = uint8_t(c.service);
        w.player.personality_loyalty = uint8_t(c.loyalty);
        w.player.values.overall_value = int16_t(c.value);
        w.major_contract(1000000);
        w.player.contract.is_major = c.major ? 1 : 0;
        EXPECT_EQ(w.player.refuses_demotion(0), c.expected)
            << c.service << "/" << c.loyalty << "/" << c.value;
    }
    AGENCY_WORLD w;
    w.league.refuse_assignment_disabled = 1;
    w.player.mlb_service_years = 15;
    w.major_contract(1000000);
    EXPECT_FALSE(w.player.refuses_demotion(0));
}

TEST(PlayerFreeAgency, free_agency_is_reached_in_a_major_contract_last_year_with_the_service) {
    struct CASE {
        int32_t years, current, service, ahead;
        bool extension, expected;
    } cases[] = {
        {3, 2, 6, 0, false, true}, {3, 1, 6, 0, false, false}, {3, 2, 5, 0, false, false},
        {3, 2, 5, 1, false, true}, {3, 2, 6, 0, true, false},
    };
    for (const CASE& c : cases) {
        AGENCY_WORLD w;
        w.league.rules_fa_minimum_years = 6;
        w.player.contract.is_major = 1;
        w.player.contract.years = uint8_t(c.years);
        w.player.contract.current_year = uint8_t(c.current);
        w.player.mlb_service_years = uint8_t(c.service);
        if (c.extension) w.player.change_contract_extension().years = 2;
        EXPECT_EQ(w.player.will_reach_free_agency(c.ahead), c.expected)
            << c.years << "/" << c.current << "/" << c.service << "/" << c.ahead;
    }
}

TEST(PlayerFreeAgency, no_veteran_prefers_retirement_even_at_the_top_of_every_trait) {
    AGENCY_WORLD w;
    w.player.personality_loyalty = 200;
    w.player.personality_extra_1 = 200;
    w.player.age = 40;
    for (int32_t seed : {0, 1, 699, 1400}) {
        w.player.random_seed_2 = seed;
        EXPECT_FALSE(w.player.prefers_retirement());
    }
}

TEST(PlayerFreeAgency, roster_marks_come_in_their_order_and_need_the_league) {
    AGENCY_WORLD w;
    w.player.is_on_secondary = 1;
    w.player.options_used = 3;
    w.player.mlb_service_years = 5;
    w.player.must_be_active = 1;
    EXPECT_STREQ(w.player.get_roster_marks().c_str(), "*+^!");
    w.player.option_used_this_year = 1;
    w.player.is_on_secondary = 0;
    w.player.years_protected_from_rule_5 = 1;
    EXPECT_STREQ(w.player.get_roster_marks().c_str(), "#^!");
    w.player.league_id = 77;
    EXPECT_STREQ(w.player.get_roster_marks().c_str(), "");
}

TEST(PlayerFreeAgency, joining_a_league_follows_its_free_agent_rules) {
    AGENCY_WORLD w;
    LEAGUE& other = w.game.add_league(3);
    w.player.last_league_id = 1;
    EXPECT_TRUE(w.player.may_join_league(1));
    EXPECT_TRUE(w.player.may_join_league(2)); // parent-resolved: his own league
    EXPECT_TRUE(w.player.may_join_league(3));
    other.rules_free_agents_from_other_leagues = 0;
    EXPECT_FALSE(w.player.may_join_league(3));
    other.rules_free_agents_from_other_leagues = 1;
    w.league.rules_free_agents_leave_other_leagues = 0;
    EXPECT_FALSE(w.player.may_join_league(3));
    EXPECT_FALSE(w.player.may_join_league(99));
    // A draft league that no longer exists is forgotten on the way.
    w.league.rules_free_agents_leave_other_leagues = 1;
    w.player.draft_league_id = 50;
    w.player.may_join_league(3);
    EXPECT_EQ(w.player.draft_league_id, 0);
}

TEST(PlayerFreeAgency, a_home_draft_leaguer_never_declines_a_league_of_his_nation) {
    AGENCY_WORLD w;
    LEAGUE& abroad = w.game.add_league(3);
    abroad.nation_id = 5;
    w.league.nation_id = 4;
    w.player.nation_id = 4;
    w.player.draft_league_id = 1;
    EXPECT_FALSE(w.player.declines_foreign_league(1));
    EXPECT_FALSE(w.player.declines_foreign_league(2)); // a minor league of his nation's league
    // Abroad with nothing in the way but his seeds: the answer holds from call to call.
    w.player.values.talent_value = w.player.values.overall_value = 900;
    const bool first = w.player.declines_foreign_league(3);
    EXPECT_EQ(w.player.declines_foreign_league(3), first);
}
