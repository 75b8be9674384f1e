// A coach's reputation: his career's seasons weighed by league, share and age, the pull of a
// short career, and the experience and job value of scouts, trainers and newcomers.
#include <gtest/gtest.h>

#include <cmath>

#include "coach.h"
#include "coach_reputation.h"
#include "current_game_fixture.h"
#include "team_history.h"

namespace {

// A world in 2020 with a top league (id 1) and its team (id 1), and a level-3 affiliate (id 2)
// in a league of its own (id 2).
class REPUTATION_GAME {
public:
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 6, 2020)};
    TEAM top, affiliate;
    REPUTATION_GAME() {
        game.add_league(1);
        game.add_league(2).league_level = 3;
        top.team_id = 1;
        top.league_id = 1;
        top.level = 1;
        affiliate.team_id = 2;
        affiliate.league_id = 2;
        affiliate.level = 3;
        affiliate.parent_team_id = 1;
        game.lend_team(top);
        game.lend_team(affiliate);
    }
};

TEAM_HISTORY& season(COACH& coach, int32_t team_id, int32_t year, uint8_t role, int16_t games) {
    coach.career.push_back(std::make_unique<TEAM_HISTORY>());
    TEAM_HISTORY& entry = *coach.career.back();
    entry.team_id = team_id;
    entry.year = year;
    entry.manager_role = role;
    entry.standing.g = games;
    return entry;
}

} // namespace

TEST(CoachReputation, newcomers_scouts_and_trainers) {
    REPUTATION_GAME world;
    COACH manager;
    manager.position = COACH_TYPE_MANAGER;
    manager.experience = 3;
    manager.update_reputation();
    EXPECT_EQ(manager.reputation, 1) << "no career: score 1, which rounds to 0";

    season(manager, 1, 2019, 0, 60);
    manager.update_reputation();
    EXPECT_EQ(manager.reputation, 20) << "one season of 60 games";

    const struct {
        uint8_t position;
        uint16_t experience;
        uint8_t value;
        int32_t team_id;
        uint8_t expected;
    } rows[] = {
        {COACH_TYPE_SCOUT, 12, 100, 0, 100},       // (60 + 300) / 4 = 90, stored 100
        {COACH_TYPE_SCOUT, 30, 100, 1, 120},       // a top league's old hand: d = 140, 110
        {COACH_TYPE_SCOUT, 30, 100, 0, 100},       // without a team d = 120: 105
        {COACH_TYPE_TEAM_TRAINER, 2, 200, 0, 160}, // (10 + 600) / 4 = 152
        {COACH_TYPE_MANAGER, 12, 0, 0, 60},        // no career, experience over 10: d = 60
    };
    for (const auto& row : rows) {
        COACH coach;
        coach.position = row.position;
        coach.experience = row.experience;
        coach.scout_value = row.value;
        coach.doctor_value = row.value;
        if (row.team_id) coach.set_team(row.team_id, row.team_id, 1);
        coach.update_reputation();
        EXPECT_EQ(coach.reputation, row.expected) << int32_t(row.position) << " " << row.experience;
    }
}

TEST(CoachReputation, a_short_career_is_pulled_toward_the_middle) {
    REPUTATION_GAME world;
    COACH manager;
    manager.position = COACH_TYPE_MANAGER;
    manager.occupation = STAFF_ROLE_MANAGER;
    auto fifth_place = [&](double pct) {
        TEAM_HISTORY& entry = season(manager, 1, 2019, 0, 162);
        entry.standing.pct = pct;
        entry.standing.pos = 5;
    };
    for (int32_t n = 0; n < 3; ++n)
        fifth_place(0.69); // 9.5, doubled without a season rating: 19
    CAREER_SCORE terms;
    EXPECT_EQ(career_score(manager.career, 2, false, &terms), 120) << "140, pulled to 120";
    EXPECT_EQ(terms.kept, 3);
    EXPECT_EQ(terms.major_seasons, 3);
    EXPECT_NEAR(terms.sum, 60, 1e-9);
    manager.update_reputation();
    EXPECT_EQ(manager.reputation, 120);

    fifth_place(0.5); // a fourth season ends the pull
    EXPECT_EQ(career_score(manager.career, 2, false, &terms), 140);
}

TEST(CoachReputation, seasons_weigh_by_age_level_and_share_of_the_schedule) {
    REPUTATION_GAME world;
    COACH coach;
    for (int32_t n = 0; n < 4; ++n)     // four seasons, so that no pull applies
        season(coach, 1, 2019, 6, 162); // a scouting director's season scores 10
    CAREER_SCORE terms;
    career_score(coach.career, 6, false, &terms);
    EXPECT_NEAR(terms.sum, 4 * 10 + 4, 1e-9);

    coach.career[0]->year = 2016; // four years ago: 0.75 cubed
    career_score(coach.career, 6, false, &terms);
    EXPECT_NEAR(terms.sum, 3 * 10 + 10 * std::pow(0.75, 3) + 4, 1e-9);

    coach.career[0]->year = 2019;
    coach.career[1]->team_id = 2;     // at a level-3 affiliate: halved, not a major season
    coach.career[2]->standing.g = 81; // half the schedule
    career_score(coach.career, 6, false, &terms);
    EXPECT_NEAR(terms.sum, 10 + 5 + 5 + 10 + 3, 1e-9) << "the affiliate's season is not a major one";
    EXPECT_EQ(terms.major_seasons, 3);
}

TEST(CoachReputation, a_pitching_coach_leans_on_his_coaching_value_while_new) {
    REPUTATION_GAME world;
    COACH coach;
    coach.position = COACH_TYPE_PITCHING_COACH;
    coach.occupation = STAFF_ROLE_PITCHING_COACH;
    coach.experience = 2;
    coach.pitching_coach_value = 150;
    for (int32_t n = 0; n < 3; ++n) // no statistics, each won the title: 10; 30 + 3 gives 120, pulled to 100
        season(coach, 1, 2019, 4, 162).won_playoffs = 1;
    EXPECT_EQ(career_score(coach.career, 4, false), 100);
    coach.update_reputation();
    EXPECT_EQ(coach.reputation, 120) << "(5 x 100 + 150 x 2) / 7 = 114";
    coach.experience = 12;
    coach.update_reputation();
    EXPECT_EQ(coach.reputation, 100) << "an old hand keeps his career's score";
}
