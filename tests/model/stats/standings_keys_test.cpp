#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ptrarray.h"
#include "standings_keys.h"
#include "team.h"

namespace {

struct CLUB {
    const char* name;
    int16_t g, w, l;
    double pct, gb;
    int64_t sort_points;
};

// Ids 1 to 6 in this order. Austin and Boston differ only by name; Erie and Fargo share their
// percentage and their wins minus losses; Denver leads in wins minus losses with the fourth
// percentage.
const CLUB clubs[] = {
    {"Austin", 10, 6, 4, 0.600, 1.0, 5}, {"Boston", 10, 6, 4, 0.600, 1.0, 7},
    {"Chicago", 9, 6, 3, 0.667, 0.0, 5}, {"Denver", 80, 44, 36, 0.550, 1.5, 0},
    {"Erie", 12, 5, 5, 0.500, 1.0, -1},  {"Fargo", 8, 4, 4, 0.500, 2.0, 7},
};

std::vector<int32_t> sorted_ids(SORT_COMPARATOR key, int32_t reverse) {
    std::vector<std::unique_ptr<TEAM>> teams;
    PTRARRAY list;
    for (const CLUB& club : clubs) {
        teams.push_back(std::make_unique<TEAM>(club.name));
        TEAM& team = *teams.back();
        team.team_id = int32_t(teams.size());
        team.record.g = club.g;
        team.record.w = club.w;
        team.record.l = club.l;
        team.record.pct = club.pct;
        team.record.gb = club.gb;
        team.sort_points = club.sort_points;
        list.add(&team);
    }
    list.sort(key, reverse);
    std::vector<int32_t> ids;
    for (TEAM* team : records_of<TEAM>(list))
        ids.push_back(team->team_id);
    return ids;
}

} // namespace

// Each row: the key, then the order with reverse 0 and with reverse 1.
TEST(StandingsKeys, each_key_orders_clubs_with_its_tie_breaks_in_both_directions) {
    struct ROW {
        const char* name;
        SORT_COMPARATOR key;
        std::vector<int32_t> first, reversed;
    };
    const ROW rows[] = {
        // Ties by name, Z to A first.
        {"games", compare_standings_games, {4, 5, 2, 1, 3, 6}, {6, 3, 1, 2, 5, 4}},
        // Ties by games with the inverted direction: fewer games first with reverse 0.
        {"wins", compare_standings_wins, {4, 3, 1, 2, 5, 6}, {6, 5, 2, 1, 3, 4}},
        // Ties: more wins first either way, then fewer games, names A to Z.
        {"losses", compare_standings_losses, {4, 5, 1, 2, 6, 3}, {3, 1, 2, 6, 5, 4}},
        {"percentage", compare_standings_pct, {3, 1, 2, 4, 5, 6}, {6, 5, 4, 2, 1, 3}},
        {"wins minus losses", compare_standings_wins_minus_losses, {4, 3, 1, 2, 5, 6}, {6, 5, 2, 1, 3, 4}},
        // Equal games behind: the better percentage first in both directions.
        {"games behind", compare_standings_games_behind, {6, 4, 1, 2, 5, 3}, {3, 1, 2, 5, 4, 6}},
        // Equal points keep the list order.
        {"sort points", compare_team_sort_points, {2, 6, 1, 3, 4, 5}, {5, 4, 1, 3, 2, 6}},
    };
    for (const ROW& row : rows) {
        EXPECT_EQ(sorted_ids(row.key, 0), row.first) << row.name;
        EXPECT_EQ(sorted_ids(row.key, 1), row.reversed) << row.name;
    }
}

// The working values: equal values put names A to Z and then the smaller id first in both
// directions; the level key hands equal levels to the working value with the inverted flag.
TEST(StandingsKeys, working_value_and_level_keys) {
    struct WORKING {
        const char* name;
        double value;
        int32_t level;
    } rows[] = {{"Boston", 1, 1}, {"Austin", 2, 1}, {"Austin", 2, 1}, {"Chicago", 5, 2}};
    auto sorted = [&](SORT_COMPARATOR key, int32_t reverse) {
        std::vector<std::unique_ptr<TEAM>> teams;
        PTRARRAY list;
        for (const WORKING& row : rows) {
            teams.push_back(std::make_unique<TEAM>(row.name));
            teams.back()->team_id = int32_t(teams.size());
            teams.back()->sort_value = row.value;
            teams.back()->level = row.level;
            list.add(teams.back().get());
        }
        list.sort(key, reverse);
        std::vector<int32_t> ids;
        for (TEAM* team : records_of<TEAM>(list))
            ids.push_back(team->team_id);
        return ids;
    };
    EXPECT_EQ(sorted(compare_team_working_value, 0), (std::vector<int32_t>{4, 2, 3, 1}));
    EXPECT_EQ(sorted(compare_team_working_value, 1), (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(sorted(compare_team_level, 0), (std::vector<int32_t>{4, 1, 2, 3}));
    EXPECT_EQ(sorted(compare_team_level, 1), (std::vector<int32_t>{2, 3, 1, 4}));
    EXPECT_EQ(sorted(compare_team_level_for_jobs, 0), (std::vector<int32_t>{4, 2, 3, 1}));
    EXPECT_EQ(sorted(compare_team_level_for_jobs, 1), (std::vector<int32_t>{2, 3, 1, 4}));
}
