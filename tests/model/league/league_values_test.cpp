// The league's value distributions: quotas by clubs, the groups players count in, and the
// averages and lists built from the best of each group.
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "current_game_fixture.h"
#include "people_test_support.h"

using namespace people_test;

namespace {

// A league of three clubs (quota 3 + 1 = 4 a group, rotation 2: 3 x 2 + 1 = 7 starters).
struct VALUE_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 6, 2024)};
    LEAGUE& league = game.add_league(1);
    TEAM clubs[3];
    std::deque<PLAYER> players;

    VALUE_WORLD() {
        league.rotation_size = 2;
        league.relievers_non_dh = 2;
        league.sub_leagues.resize(1);
        league.sub_leagues[0].divisions.resize(1);
        for (int32_t i = 0; i < 3; ++i) {
            clubs[i].team_id = i + 1;
            clubs[i].league_id = 1;
            game.lend_team(clubs[i]);
            league.sub_leagues[0].divisions[0].team_ids.push_back(i + 1);
        }
    }
    // A player of the league whose ratings give values growing with `strength`.
    PLAYER& add(int32_t position, int32_t strength, int32_t role = 0) {
        PLAYER& p = players.emplace_back();
        p.id = int32_t(players.size());
        p.position = uint8_t(position);
        p.role = uint8_t(role);
        p.league_id = 1;
        p.date_of_birth = CALENDAR_DATE(1, 6, 1994);
        for (BATTING_RATINGS* set : {&p.true_batting_ratings_overall, &p.true_batting_ratings_vsl,
                                     &p.true_batting_ratings_vsr, &p.true_batting_ratings_talent}) {
            set->contact = set->gap = set->eye = set->strikeouts = set->babip = uint8_t(40 + strength);
            set->power = int16_t(40 + strength);
        }
        for (PITCHING_RATINGS* set : {&p.true_pitching_ratings_overall, &p.true_pitching_ratings_vsl,
                                      &p.true_pitching_ratings_vsr, &p.true_pitching_ratings_talent}) {
            set->stuff = set->control = set->movement = uint8_t(40 + strength);
        }
        p.true_pitching_ratings_misc.stamina = uint8_t(role == 11 ? 150 : 40);
        game.lend_player(p);
        game.database.active_players.add(&p);
        return p;
    }
    std::map<int32_t, int32_t> counts(const std::vector<LEAGUE_VALUE>& list) {
        std::map<int32_t, int32_t> by_group;
        for (const LEAGUE_VALUE& v : list)
            ++by_group[v.position];
        return by_group;
    }
};

} // namespace

TEST(LeagueValues, each_group_counts_its_best_up_to_the_clubs_quota) {
    VALUE_WORLD w;
    for (int32_t i = 0; i < 6; ++i)
        w.add(6, 10 * i); // six shortstops: four count
    w.add(10, 30);        // a designated hitter counts among the first basemen
    for (int32_t i = 0; i < 9; ++i)
        w.add(1, 5 * i, 11); // nine starters: seven count
    PLAYER& other = w.add(6, 100);
    other.league_id = 2; // another league's player counts nowhere
    w.league.compute_league_values(1);

    const auto values = w.counts(w.league.league_values);
    EXPECT_EQ(values.at(6), 4);
    EXPECT_EQ(values.at(3), 1);
    EXPECT_EQ(values.at(10), 5) << "every counted position player again";
    EXPECT_EQ(values.at(11), 7);
    EXPECT_EQ(values.at(1), 7) << "every counted pitcher again";
    EXPECT_EQ(w.counts(w.league.league_rating_values), values);
    EXPECT_EQ(values.count(12), 0u);

    // The shortstops' average is over the four best of them; group 10 holds statistics and
    // ratings averages like every other group.
    int32_t best_four = 0;
    for (const LEAGUE_VALUE& v : w.league.league_values)
        if (v.position == 6) best_four += v.value;
    EXPECT_EQ(w.league.group_avg_overall[6], round_to_int(best_four / 4.0));
    EXPECT_GT(w.league.group_avg_ratings[10], 0);
    EXPECT_NEAR(w.league.avg_rating_age, 30.0, 0.01);
    EXPECT_GE(w.league.group_sd_overall[6], 0.0);
    EXPECT_EQ(w.league.league_values_date, CALENDAR_DATE(1, 6, 2024));
}

TEST(LeagueValues, relievers_count_twice_and_a_league_without_clubs_counts_nobody) {
    VALUE_WORLD w;
    w.add(1, 20, 12);
    w.league.compute_league_values(0);
    const auto values = w.counts(w.league.league_values);
    EXPECT_EQ(values.at(12), 1);
    EXPECT_EQ(values.at(13), 1);
    EXPECT_EQ(values.at(1), 1);
    EXPECT_EQ(w.league.group_avg_overall[13], w.league.group_avg_overall[12]);

    const uint16_t kept = w.league.group_avg_overall[12];
    w.league.sub_leagues.clear();
    w.league.compute_league_values(1);
    EXPECT_TRUE(w.league.league_values.empty());
    EXPECT_EQ(w.league.group_avg_overall[12], kept) << "groups without players keep their averages";
}
