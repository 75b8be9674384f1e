// A coach's career: the season entries he gathers and what the personnel and reputation code
// asks of them.
#include <gtest/gtest.h>

#include <memory>

#include "coach.h"
#include "team_history.h"

namespace {

TEAM_HISTORY& add_entry(COACH& coach, int32_t team_id, int32_t year, int32_t league_id, uint8_t role,
                        int16_t wins = 0, int16_t losses = 0) {
    coach.career.push_back(std::make_unique<TEAM_HISTORY>());
    TEAM_HISTORY& entry = *coach.career.back();
    entry.team_id = team_id;
    entry.year = year;
    entry.league_id = league_id;
    entry.manager_role = role;
    entry.standing.w = wins;
    entry.standing.l = losses;
    entry.standing.g = int16_t(wins + losses);
    return entry;
}

} // namespace

TEST(CoachCareer, a_season_adds_experience_once_whatever_the_teams_he_works_for) {
    COACH coach;
    coach.updated = 0;
    TEAM_HISTORY* first = coach.get_or_add_career_entry(5, 2020, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(coach.experience, 1);
    EXPECT_EQ(coach.updated, 1);
    EXPECT_EQ(first->team_id, 5);
    EXPECT_EQ(first->year, 2020);
    EXPECT_EQ(coach.get_or_add_career_entry(5, 2020, true), first) << "found, not made again";
    EXPECT_NE(coach.get_or_add_career_entry(6, 2020, true), nullptr);
    EXPECT_EQ(coach.experience, 1) << "a second team in the same season";
    EXPECT_NE(coach.get_or_add_career_entry(6, 2021, true), nullptr);
    EXPECT_EQ(coach.experience, 2) << "a new season";
    EXPECT_EQ(coach.get_or_add_career_entry(7, 2022, false), nullptr);
    EXPECT_EQ(coach.career.size(), 3u);
    EXPECT_EQ(coach.count_seasons_with_team(6), 2);
}

TEST(CoachCareer, managing_queries_count_only_managing_entries_of_the_league_asked) {
    COACH coach;
    add_entry(coach, 1, 2015, 100, 1, 90, 72); // a coach's season: not managing
    add_entry(coach, 1, 2016, 100, 0, 80, 82);
    add_entry(coach, 2, 2017, 200, 2, 10, 30);
    add_entry(coach, 2, 2018, 200, 2, 50, 50);
    EXPECT_TRUE(coach.has_managed_in_league(0, false));
    EXPECT_TRUE(coach.has_managed_in_league(100, false));
    EXPECT_FALSE(coach.has_managed_in_league(300, false));
    EXPECT_EQ(coach.first_managing_year(100), 2016);
    EXPECT_EQ(coach.first_managing_year(0), 2016);
    EXPECT_EQ(coach.last_managing_year(0), 2018);
    EXPECT_EQ(coach.last_managing_year(300), 0);
    EXPECT_EQ(coach.count_seasons_in_league(100), 2);

    MANAGING_TOTALS totals;
    coach.get_managing_totals(0, true, totals);
    EXPECT_EQ(totals.games, 302);
    EXPECT_EQ(totals.wins, 140);
    EXPECT_EQ(totals.losses, 162);
    EXPECT_DOUBLE_EQ(totals.winning_share, 140.0 / 302);
    coach.get_managing_totals(100, false, totals);
    EXPECT_EQ(totals.wins, 170);
    coach.get_managing_totals(300, false, totals);
    EXPECT_EQ(totals.games, 0);
    EXPECT_EQ(totals.winning_share, 0.0);
}

TEST(CoachCareer, the_job_that_goes_with_each_preferred_position) {
    const struct {
        uint8_t position;
        uint8_t occupation;
    } rows[] = {{1, 2}, {2, 3}, {3, 1}, {4, 4}, {5, 5}, {6, 9}, {7, 6}, {8, 12}, {9, 13}, {0, 9}};
    for (const auto& r : rows) {
        COACH coach;
        coach.occupation = 9; // what he held before: kept where no job goes with the position
        coach.position = r.position;
        coach.set_occupation_from_position();
        EXPECT_EQ(coach.occupation, r.occupation) << "position " << int(r.position);
    }
}
