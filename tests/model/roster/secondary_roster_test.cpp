// The 40-man rebuild and the playoff roster's eligibility rules.
#include <gtest/gtest.h>

#include <string>

#include "database.h"
#include "league_playoff_eligibility.h"
#include "people_test_support.h"
#include "roster_fixture.h"
#include "roster_texts.h"

using roster_test::ORGANISATION;

namespace {

struct SecondaryRoster : ORGANISATION {
    void SetUp() override {
        ORGANISATION::SetUp();
        major->rules_secondary_roster_limit = 3;
    }
};

} // namespace

TEST_F(SecondaryRoster, in_spring_training_only_former_40_man_players_return_and_nothing_else_changes) {
    major->league_state = LEAGUE_STATE_SPRING_TRAINING;
    PLAYER& active = on_team(top, 3, true);
    PLAYER& former = on_team(aaa, 4, false);
    former.was_on_secondary = 1;
    PLAYER& other = on_team(aaa, 5, false);
    top.secondary_roster[0] = other.id;
    top.rebuild_secondary_roster();
    EXPECT_TRUE(top.is_on_secondary_roster(former.id));
    EXPECT_FALSE(top.is_on_secondary_roster(active.id));
    EXPECT_FALSE(top.is_on_secondary_roster(other.id));
    EXPECT_TRUE(top.pending_team_all_transactions.is_empty());
}

TEST_F(SecondaryRoster, the_active_roster_first_then_the_most_talented_candidates) {
    PLAYER& a = on_team(top, 3, true);
    PLAYER& b = on_team(top, 4, true);
    PLAYER& prospect = on_team(aaa, 5, false);
    prospect.contract.is_major = 1;
    prospect.contract.years = 1;
    prospect.staff_values().talent_value = 70;
    PLAYER& lesser = on_team(aaa, 6, false);
    lesser.contract.is_major = 1;
    lesser.contract.years = 1;
    lesser.staff_values().talent_value = 40;
    lesser.contract.salary[0] = 500000;     // a paid major leaguer held a place worth keeping
    PLAYER& minor = on_team(aaa, 7, false); // no major contract, never on the 40-man: no candidate
    minor.staff_values().talent_value = 99;
    top.rebuild_secondary_roster();
    EXPECT_TRUE(top.is_on_secondary_roster(a.id));
    EXPECT_TRUE(top.is_on_secondary_roster(b.id));
    EXPECT_TRUE(top.is_on_secondary_roster(prospect.id));
    EXPECT_FALSE(top.is_on_secondary_roster(lesser.id));
    EXPECT_FALSE(top.is_on_secondary_roster(minor.id));
    EXPECT_EQ(top.count_secondary_roster(), 3);
    const std::string texts = top.pending_team_all_transactions.c_str();
    EXPECT_NE(texts.find(std::string("SS ") + lesser.get_html_link() +
                         " was designated for assignment and placed on waivers."),
              std::string::npos)
        << texts;
    EXPECT_EQ(lesser.designated_for_assignment, 1);
    EXPECT_EQ(lesser.irrevocable_waivers, 1);
}

TEST_F(SecondaryRoster, with_log_suppression_the_rebuild_designates_nobody) {
    on_team(top, 3, true);
    PLAYER& lesser = on_team(aaa, 6, false);
    lesser.contract.is_major = 1;
    lesser.contract.years = 1;
    major->rules_secondary_roster_limit = 1;
    game.database.bulk_update = 1;
    top.rebuild_secondary_roster();
    EXPECT_EQ(top.count_secondary_roster(), 1);
    EXPECT_EQ(lesser.designated_for_assignment, 0);
}

TEST_F(SecondaryRoster, a_swap_for_the_active_roster_only_leaves_the_40_man_alone) {
    major->rules_minimum_salary = 1000;
    PLAYER& weak = on_team(top, 6, true);
    top.secondary_roster[0] = weak.id;
    PLAYER& candidate = on_team(aaa, 6, false);
    candidate.was_on_active = 1;
    // He grades well above the average shortstop; the other has no ratings to speak of.
    people_test::grade_hitter_at_tier(candidate, *major, 5);
    EXPECT_EQ(top.find_secondary_swap(candidate, true), &weak);
    EXPECT_TRUE(top.is_on_active_roster(candidate.id));
    EXPECT_FALSE(top.is_on_active_roster(weak.id));
    EXPECT_TRUE(top.is_on_secondary_roster(weak.id));
}

TEST_F(SecondaryRoster, playoff_roster_replacements_are_spent_once) {
    major->rules_active_roster_limit = 26;
    PLAYER& injured_spare = on_team(top, 3, true);
    EXPECT_FALSE(top.add_to_playoff_roster(injured_spare)) << "not eligible and no replacement left";
    replacement_eligible(injured_spare) = 1;
    top.playoff_roster_replacements = 1;
    EXPECT_TRUE(top.add_to_playoff_roster(injured_spare));
    EXPECT_EQ(top.playoff_roster_replacements, 0);
    PLAYER& another = on_team(top, 4, true);
    replacement_eligible(another) = 1;
    EXPECT_FALSE(top.add_to_playoff_roster(another));
    for (int32_t i = 0; i < 25; ++i)
        top.playoff_roster[10 + i] = 500 + i;
    playoff_eligible(another) = 1;
    EXPECT_FALSE(top.add_to_playoff_roster(another)) << "26 of 26";

    // A vacancy at DH is never filled by the wider second pass.
    PLAYER& fielder = on_team(top, 5, true);
    replacement_eligible(fielder) = 1;
    fielder.true_fielding_ratings.infield_range = 90;
    top.playoff_roster_replacements = 1;
    top.fill_playoff_vacancy(10);
    EXPECT_EQ(playoff_eligible(fielder), 0);
    top.fill_playoff_vacancy(5);
    EXPECT_EQ(playoff_eligible(fielder), 1);
    EXPECT_EQ(top.playoff_roster_replacements, 0);

    top.reset_playoff_rosters();
    EXPECT_EQ(playoff_eligible(fielder), 0);
    EXPECT_EQ(top.count_playoff_roster(), 0);
}

TEST_F(SecondaryRoster, roster_expansion_makes_the_league_rostered_players_playoff_eligible) {
    PLAYER& active = on_team(top, 3, true);
    PLAYER& reserve = on_team(top, 4, false);
    PLAYER& elsewhere = on_team(rival, 5, true);
    PLAYER& minor_leaguer = on_team(aaa, 6, true);
    major->postseason_roster_rules = 0;
    league_set_up_playoff_rosters(*major);
    EXPECT_EQ(playoff_eligible(active), 0) << "a league without playoff rosters marks nobody";

    major->postseason_roster_rules = 1;
    league_set_up_playoff_rosters(*major);
    EXPECT_EQ(playoff_eligible(active), 1);
    EXPECT_EQ(playoff_eligible(reserve), 1);
    EXPECT_EQ(playoff_eligible(elsewhere), 1);
    EXPECT_EQ(playoff_eligible(minor_leaguer), 0) << "another league's club";
    // The marked players fill the playoff roster the first playoff game reads.
    EXPECT_TRUE(top.fill_playoff_roster_from_active());
    EXPECT_TRUE(top.is_on_playoff_roster(active.id));
}
