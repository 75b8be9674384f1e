// The player list's columns: every key a strict weak order on random players, and the orders
// the list promises at its edges (names A to Z under equal numbers, ratings equal as shown).
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "current_game_fixture.h"
#include "league.h"
#include "player.h"
#include "player_list_keys.h"
#include "rating_scale.h"
#include "strict_weak_order.h"
#include "team.h"

namespace {

// Players from small pools, so that equal names, values and ids, zero values and the unset
// popularity 7 all occur.
std::deque<PLAYER> random_players(DRAWS& draws, int32_t count) {
    std::deque<PLAYER> players;
    const char* const names[] = {"", "Smith", "smith", "Jones", "Zed"};
    for (int32_t i = 0; i < count; ++i) {
        PLAYER& p = players.emplace_back();
        p.id = draws.pick(3);
        if (draws.pick(4)) p.set_last_name(names[draws.pick(5)]);
        if (draws.pick(4)) p.set_first_name(names[draws.pick(5)]);
        const uint8_t small = uint8_t(draws.pick(3));
        p.age = small;
        p.role = uint8_t(draws.pick(2) * 11);
        p.position = small;
        p.uniform_number = uint8_t(draws.pick(2));
        p.national_pop = uint8_t(5 + draws.pick(3));
        p.local_pop = uint8_t(draws.pick(2) * 7);
        p.date_of_birth = CALENDAR_DATE(1 + draws.pick(2), 5, 1990);
        p.batting_ratings_overall.contact = uint8_t(40 + draws.pick(3) * 5);
        p.batting_ratings_overall.power = int16_t(draws.pick(3) * 150);
        p.pitching_ratings_pitches[0] = uint8_t(draws.pick(2));
        p.pitching_ratings_misc.velocity = uint8_t(draws.pick(2));
        p.prone_overall = small;
        p.fielding_ratings.catcher_arm = uint8_t(draws.pick(3) * 30);
        p.mlb_service_years = small;
        // Clubs and leagues with a name, an empty name and none at all.
        p.team_id = draws.pick(3);
        p.league_id = draws.pick(3);
        p.competition_level = small;
        p.contract.is_major = uint8_t(draws.pick(2));
        p.contract.years = uint8_t(draws.pick(3));
        p.contract.salary[0] = draws.pick(2) * 500;
    }
    return players;
}

std::vector<void*> items_of(std::deque<PLAYER>& players) {
    std::vector<void*> items;
    for (PLAYER& p : players)
        items.push_back(&p);
    return items;
}

// Club 1 "Harbor" of league 1 "Coast" (level 1), club 2 without a name in league 2 without one
// (level 3).
struct CLUBS {
    TEAM harbor, nameless;
    CLUBS(zb_test::CURRENT_GAME& game) {
        LEAGUE& coast = game.add_league(1);
        coast.name.assign("Coast");
        coast.abbr.assign("CST");
        game.add_league(2).league_level = 3;
        harbor.team_id = 1;
        harbor.league_id = 1;
        harbor.name.assign("Harbor");
        harbor.abbr.assign("HAR");
        nameless.team_id = 2;
        nameless.league_id = 2;
        for (TEAM* team : {&harbor, &nameless})
            game.lend_team(*team);
    }
};

TEST(PlayerListKeys, every_column_key_is_a_strict_weak_order) {
    zb_test::CURRENT_GAME game;
    CLUBS clubs(game);
    DRAWS draws;
    std::deque<PLAYER> players = random_players(draws, 18);
    const std::vector<void*> items = items_of(players);
    int32_t keyed = 0;
    for (int32_t code = 1; code <= 1000; ++code) {
        const SORT_COMPARATOR key = player_list_key(code);
        if (!key) continue;
        ++keyed;
        for (int32_t reverse : {0, 1})
            EXPECT_TRUE(is_strict_weak_order(key, items, reverse))
                << "code " << code << " reverse " << reverse;
    }
    EXPECT_GT(keyed, 200);
}

struct ROW {
    const char* last;
    int32_t value;
};

// Players named by a letter with one value set by `set`, sorted through the list dispatch.
template <typename SET>
std::string sorted(const std::vector<ROW>& rows, int32_t code, int32_t ascending, SET set) {
    std::deque<PLAYER> players;
    PTRARRAY list;
    for (const ROW& row : rows) {
        PLAYER& p = players.emplace_back();
        p.id = int32_t(players.size());
        p.set_last_name(row.last);
        p.set_first_name("A");
        set(p, row.value);
        list.add(&p);
    }
    sort_player_list_by_code(list, code, ascending);
    std::string out;
    for (PLAYER* p : records_of<PLAYER>(list))
        out += p->get_last_name();
    return out;
}

TEST(PlayerListKeys, list_orders_at_their_edges) {
    zb_test::CURRENT_GAME game;
    const std::vector<ROW> numbers = {{"C", 7}, {"A", 0}, {"B", 7}, {"D", 9}};
    auto uniform = [](PLAYER& p, int32_t v) { p.uniform_number = uint8_t(v); };
    // Equal numbers run A to Z in both directions; no number is the smallest.
    EXPECT_EQ(sorted(numbers, 31, 0, uniform), "DBCA");
    EXPECT_EQ(sorted(numbers, 31, 1, uniform), "ABCD");
    // Names ascend A to Z, numbers smallest first, both with ascending 1.
    EXPECT_EQ(sorted(numbers, 2, 1, uniform), "ABCD");
    EXPECT_EQ(sorted(numbers, 2, 0, uniform), "DCBA");
    auto age = [](PLAYER& p, int32_t v) { p.age = uint16_t(v); };
    // Equal ages go to the names with the same flag: Z to A when ascending.
    EXPECT_EQ(sorted(numbers, 7, 1, age), "ACBD");
    // A code without a key leaves the list as it was.
    EXPECT_EQ(sorted(numbers, 39, 0, age), "CABD");
    EXPECT_EQ(sorted(numbers, 814, 1, age), "CABD");
    // Equal pitch ratings go to velocity: the value of the row is the velocity here.
    auto fastball = [](PLAYER& p, int32_t v) {
        p.pitching_ratings_pitches[0] = 50;
        p.pitching_ratings_misc.velocity = uint8_t(v);
    };
    EXPECT_EQ(sorted(numbers, 218, 0, fastball), "DBCA");
}

TEST(PlayerListKeys, club_league_and_contract_columns) {
    zb_test::CURRENT_GAME game;
    CLUBS clubs(game);
    // The row's value is the club (and the league with it): a missing or empty name is the
    // empty text, first A to Z; equal texts keep the names A to Z in both directions.
    const std::vector<ROW> clubs_of = {{"D", 1}, {"B", 2}, {"C", 1}, {"A", 0}};
    auto club = [](PLAYER& p, int32_t v) { p.team_id = p.league_id = v; };
    struct CASE {
        int32_t code, ascending;
        const char* order;
    } cases[] = {
        {19, 0, "ABCD"},
        {19, 1, "CDAB"},
        {20, 0, "ABCD"},
        {21, 0, "ABCD"},
        {22, 1, "CDAB"},
        // League level: the nameless league's level 3 first; no club is level 0; equal keep order.
        {23, 0, "BDCA"},
        {24, 1, "ADCB"},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(sorted(clubs_of, c.code, c.ascending, club), c.order) << "code " << c.code;

    // Salary: only a major-league contract's current salary counts; without one a player is 0
    // and two such go by name.
    auto salary = [](PLAYER& p, int32_t v) {
        p.contract.is_major = v >= 0;
        p.contract.salary[0] = v < 0 ? -v : v;
    };
    EXPECT_EQ(sorted({{"C", -900}, {"A", 500}, {"B", -100}, {"D", 700}}, 801, 0, salary), "DABC");
    // Years left: years less the current year, the larger first.
    auto years_left = [](PLAYER& p, int32_t v) {
        p.contract.years = uint8_t(v);
        p.contract.current_year = 1;
    };
    EXPECT_EQ(sorted({{"C", 3}, {"A", 5}, {"B", 3}, {"D", 1}}, 802, 0, years_left), "ABCD");
    EXPECT_EQ(sorted({{"C", 3}, {"A", 5}, {"B", 3}, {"D", 1}}, 802, 1, years_left), "DCBA");
}

TEST(PlayerListKeys, ratings_that_show_the_same_on_the_scale_go_to_names) {
    zb_test::CURRENT_GAME game;
    const RATING_DISPLAY_SCALES saved = rating_display_scales;
    rating_display_scales.actual = RATING_SCALE_1_TO_5;
    // Two stored ratings apart that show one number on the 1 to 5 scale.
    int32_t low = 40;
    while (convert_rating_to_scale(low + 1, RATING_SCALE_1_TO_5) !=
           convert_rating_to_scale(low, RATING_SCALE_1_TO_5))
        ++low;
    const int32_t high = low + 1;
    const std::vector<ROW> rows = {{"Z", high}, {"A", low}, {"M", 250}};
    auto contact = [](PLAYER& p, int32_t v) { p.batting_ratings_overall.contact = uint8_t(v); };
    EXPECT_EQ(sorted(rows, 101, 0, contact), "MAZ");
    EXPECT_EQ(sorted(rows, 101, 1, contact), "ZAM");
    rating_display_scales.actual = RATING_SCALE_1_TO_100;
    if (convert_rating_to_scale(high, RATING_SCALE_1_TO_100) !=
        convert_rating_to_scale(low, RATING_SCALE_1_TO_100)) {
        EXPECT_EQ(sorted(rows, 101, 0, contact), "MZA") << "apart on the finer scale";
    }
    rating_display_scales = saved;
}

} // namespace
