// The alternative standings views: as of a date from the played games, and the preseason
// prediction's records; each raises its division so that no club stands below 0 games behind.
#include <gtest/gtest.h>

#include "standings_fixture.h"

namespace {

struct VIEW_ROW {
    int32_t club;
    double pct, gb;
};

} // namespace

TEST(StandingsViews, as_of_a_date_counts_the_games_played_by_then_and_raises_a_lead_by_percentage) {
    zb_test::STANDINGS_GAME game;
    game.add_division(0, {{0, 0}, {0, 0}, {0, 0}});
    game.add_results(1, 2, 3); // 1, 2 and 3 June
    game.add_results(3, 1, 1); // 1 June
    // Spring games never count.
    game.add_results(2, 1, 2, GT_SPRING);
    const CALENDAR_DATE second_of_june(2, 6, 2015);
    struct CASE {
        const CALENDAR_DATE* date;
        VIEW_ROW rows[3];
    };
    // By 2 June club 3 leads at 1-0, club 1 is 2-1 level with it; over the whole season club 3
    // still leads at 1-0 but club 1 (3-1) stands half a game ahead, so the division rises by .5.
    const CASE cases[] = {
        {&second_of_june, {{1, 2.0 / 3, 0.0}, {2, 0.0, 1.5}, {3, 1.0, 0.0}}},
        {nullptr, {{1, 0.75, 0.0}, {2, 0.0, 2.5}, {3, 1.0, 0.5}}},
    };
    for (const CASE& c : cases) {
        game.league.compute_standings_as_of(c.date);
        for (const VIEW_ROW& row : c.rows) {
            EXPECT_DOUBLE_EQ(game.club(row.club).view_pct, row.pct) << "club " << row.club;
            EXPECT_DOUBLE_EQ(game.club(row.club).view_gb, row.gb) << "club " << row.club;
        }
    }
}

TEST(StandingsViews, the_predicted_view_puts_its_games_behind_beside_the_other_views) {
    zb_test::STANDINGS_GAME game;
    game.add_division(0, {{0, 0}, {0, 0}, {0, 0}});
    game.add_division(0, {{0, 0}, {0, 0}});
    auto predict = [&game](int32_t club, int16_t w, int16_t l) {
        TEAM& team = game.club(club);
        team.predicted_w = w;
        team.predicted_l = l;
        team.predicted_g = int16_t(w + l);
        team.predicted_pct = double(w) / (w + l);
        team.view_gb = -7; // the other views' figure stays
    };
    predict(1, 81, 81);
    predict(2, 90, 72);
    predict(3, 70, 92);
    // The second division's leader by percentage has played far fewer games: the division is
    // raised so that the club with more wins stands at 0.
    predict(4, 90, 72);
    predict(5, 10, 5);
    game.league.compute_predicted_standings();
    const VIEW_ROW rows[] = {{1, 0.5, 9.0},
                             {2, 90.0 / 162, 0.0},
                             {3, 70.0 / 162, 20.0},
                             {4, 90.0 / 162, 0.0},
                             {5, 10.0 / 15, 6.5}};
    for (const VIEW_ROW& row : rows) {
        EXPECT_DOUBLE_EQ(game.club(row.club).view_pct, row.pct) << "club " << row.club;
        EXPECT_DOUBLE_EQ(game.club(row.club).predicted_gb, row.gb) << "club " << row.club;
        EXPECT_DOUBLE_EQ(game.club(row.club).view_gb, -7) << "club " << row.club;
    }
}
