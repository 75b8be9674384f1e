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

TEST(LeagueValues, a_major_league_sized_world_counts_forty_a_position_and_rates_evenly_by_percentile) {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 6, 2024)};
    game.world().use_scouts = 0;
    LEAGUE& league = game.add_league(1);
    league.rotation_size = 5;
    league.relievers_non_dh = 7;
    league.sub_leagues.resize(2);
    std::deque<TEAM> clubs;
    for (int32_t i = 0; i < 30; ++i) {
        TEAM& club = clubs.emplace_back();
        club.team_id = i + 1;
        club.league_id = 1;
        game.lend_team(club);
        league.sub_leagues[size_t(i / 15)].divisions.resize(3);
        league.sub_leagues[size_t(i / 15)].divisions[size_t(i % 15 / 5)].team_ids.push_back(i + 1);
    }
    uint32_t state = 2024;
    auto draw = [&state](int32_t low, int32_t high) {
        state = state * 1103515245u + 12345u;
        return low + int32_t((state >> 16) % uint32_t(high - low + 1));
    };
    std::deque<PLAYER> players;
    for (int32_t i = 0; i < 1800; ++i) {
        PLAYER& p = players.emplace_back();
        p.id = i + 1;
        p.league_id = 1;
        p.date_of_birth = CALENDAR_DATE(1, 3, 1990 + i % 12);
        const bool pitcher = i % 2 == 0;
        p.position = uint8_t(pitcher ? 1 : 2 + i / 2 % 8);
        p.role = uint8_t(pitcher ? (i % 6 == 0 ? 11 : 12) : 0);
        for (BATTING_RATINGS* set : {&p.true_batting_ratings_overall, &p.true_batting_ratings_vsl,
                                     &p.true_batting_ratings_vsr, &p.true_batting_ratings_talent}) {
            set->contact = uint8_t(draw(30, 200));
            set->gap = set->eye = set->strikeouts = set->babip = uint8_t(draw(30, 200));
            set->power = int16_t(draw(30, 200));
        }
        for (PITCHING_RATINGS* set : {&p.true_pitching_ratings_overall, &p.true_pitching_ratings_vsl,
                                      &p.true_pitching_ratings_vsr, &p.true_pitching_ratings_talent})
            set->stuff = set->control = set->movement = uint8_t(draw(30, 200));
        p.true_pitching_ratings_misc.stamina = uint8_t(p.role == 11 ? 160 : 40);
        game.lend_player(p);
        game.database.active_players.add(&p);
    }
    league.compute_league_values(1);

    std::map<int32_t, int32_t> counted;
    for (const LEAGUE_VALUE& v : league.league_values)
        ++counted[v.position];
    for (int32_t group = 2; group <= 9; ++group)
        EXPECT_EQ(counted[group], 40) << "30 clubs: 30 + 30 / 3";

    // The counted position players rated against the league: near uniform percentiles give
    // each ten-point band from 20 to 79 an even share.
    int32_t bands[6] = {}, total = 0;
    bool levels[8] = {};
    for (PLAYER& p : players) {
        if (p.position == 1) continue;
        const int32_t rating = p.get_rating_vs_league(1, 1, 1);
        int32_t value = p.values.overall_value;
        bool listed = false;
        for (const LEAGUE_VALUE& v : league.league_values)
            listed = listed || (v.position == p.position && v.value == value);
        if (!listed) continue;
        ++total;
        if (rating >= 20 && rating < 80) ++bands[(rating - 20) / 10];
        levels[p.get_ability_level()] = true;
    }
    ASSERT_GT(total, 300);
    for (int32_t band = 0; band < 6; ++band) {
        EXPECT_GE(bands[band] * 100, 12 * total) << "band " << 20 + 10 * band;
        EXPECT_LE(bands[band] * 100, 22 * total) << "band " << 20 + 10 * band;
    }
    for (int32_t level = 1; level <= 7; ++level)
        EXPECT_TRUE(levels[level]) << "level " << level;
}
