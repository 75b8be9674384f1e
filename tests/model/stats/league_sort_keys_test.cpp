// League lists run from the highest level down with reverse 0, level 7 counting as 13; within a
// level the tie steps take the inverted flag. Seeding rows put the larger seed first and, on
// equal seeds, rows without the second value before rows with it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "league.h"
#include "league_sort_keys.h"
#include "ptrarray.h"

namespace {

struct LEAGUE_ROW {
    const char* name;
    int32_t level, rank;
    double bb; // average and home-run equivalencies stay 1.0
};

std::string sorted_leagues(const std::vector<LEAGUE_ROW>& rows, int32_t reverse) {
    std::vector<std::unique_ptr<LEAGUE>> leagues;
    PTRARRAY list;
    for (const LEAGUE_ROW& row : rows) {
        leagues.push_back(std::make_unique<LEAGUE>());
        leagues.back()->name = row.name;
        leagues.back()->league_level = row.level;
        leagues.back()->league_rank_value = row.rank;
        leagues.back()->ml_equivalencies_bb = row.bb;
        list.add(leagues.back().get());
    }
    list.sort(compare_league_order, reverse);
    std::string out;
    for (LEAGUE* l : records_of<LEAGUE>(list))
        out += std::string(out.empty() ? "" : ", ") + l->name.c_str();
    return out;
}

TEST(LeagueSortKeys, league_order_by_level_then_inverted_rank_sum_and_names) {
    const std::vector<LEAGUE_ROW> rows = {
        {"Major", 1, 10, 1.0},    {"Indie", 7, 5, 0.5},     {"Rookie A", 13, 6, 1.0},
        {"Rookie B", 13, 5, 1.0}, {"Rookie C", 13, 5, 0.5}, {"Rookie D", 13, 5, 0.5},
    };
    // Level 7 joins the level-13 leagues; among them the smaller rank value, then the smaller
    // equivalency sum, then names Z to A come first.
    EXPECT_EQ(sorted_leagues(rows, 0), "Rookie D, Rookie C, Indie, Rookie B, Rookie A, Major");
    EXPECT_EQ(sorted_leagues(rows, 1), "Major, Rookie A, Rookie B, Indie, Rookie C, Rookie D");
}

TEST(LeagueSortKeys, seeding_rows_by_seed_then_second_value_presence_then_third) {
    // Labels name each row: s seed, then the second value (or -), then the third.
    struct ROW {
        const char* label;
        PLAYOFF_SEEDING_ROW row;
    };
    std::vector<ROW> rows = {
        {"1/3/0", {1, 1, 3, 0}}, {"1/-/2", {1, 0, 0, 2}}, {"2/-/0", {2, 0, 0, 0}},
        {"1/5/0", {1, 1, 5, 0}}, {"1/-/9", {1, 0, 0, 9}}, {"1/3/7", {1, 1, 3, 7}},
    };
    auto sorted = [&](int32_t reverse) {
        PTRARRAY seeds;
        for (ROW& r : rows)
            seeds.add(&r.row);
        seeds.sort(compare_playoff_seeding_rows, reverse);
        std::string out;
        for (int32_t i = 0; i < seeds.get_length(); ++i)
            for (const ROW& r : rows)
                if (&r.row == seeds.get(i)) out += std::string(out.empty() ? "" : " ") + r.label;
        return out;
    };
    // Equal seeds and equal second values keep their list order (1/3/0 before 1/3/7).
    EXPECT_EQ(sorted(0), "2/-/0 1/-/9 1/-/2 1/5/0 1/3/0 1/3/7");
    EXPECT_EQ(sorted(1), "1/3/0 1/3/7 1/5/0 1/-/2 1/-/9 2/-/0");
}

} // namespace
