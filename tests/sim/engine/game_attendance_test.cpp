// Attendance, game revenue and the crowd level: the bounds every crowd keeps (capacity, season
// tickets, a full park's class), the money each kind of game books to each club, and the crowd
// level's limits.
#include <gtest/gtest.h>

#include "../../model/current_game_fixture.h"
#include "game_attendance.h"
#include "random.h"
#include "scheduled_game.h"

namespace {

struct TWO_CLUBS {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(10, 6, 2015)};
    TEAM home{"Harbour", "HAR", "Gulls"};
    TEAM visitors{"Lakeside", "LAK", "Herons"};
    LEAGUE* league = nullptr;

    TWO_CLUBS() {
        league = &game.add_league(1);
        league->rules_average_attendance = 30000;
        league->rules_average_ticket_price = 0; // prices do not move the crowd
        league->merchandising_revenue_baseline = 15000000;
        league->visitor_gate_share_percent = 20;
        for (TEAM* team : {&visitors, &home}) {
            team->team_id = team == &home ? 1 : 2;
            team->league_id = 1;
            team->finances.fan_interest = 50;
            team->finances.fan_loyalty = 5;
            team->finances.market = 5;
            team->finances.ticket_price = 20;
            game.lend_team(*team);
        }
    }
    GAME_ATTENDANCE_INPUT input(int32_t game_type, int32_t capacity) {
        GAME_ATTENDANCE_INPUT in;
        in.home = &home;
        in.visitors = &visitors;
        in.league = league;
        in.world = &game.world();
        in.capacity = capacity;
        in.game_type = game_type;
        in.today = CALENDAR_DATE(10, 6, 2015);
        return in;
    }
};

TEST(GameAttendance, all_star_game_fills_the_park) {
    TWO_CLUBS clubs;
    GAME_ATTENDANCE a = compute_game_attendance(clubs.input(GT_ALLSTAR, 41234));
    EXPECT_EQ(a.attendance, 41234);
    EXPECT_EQ(a.attendance_class, 4);
}

// A playoff crowd fills the park less a draw that shrinks as the rounds go on.
TEST(GameAttendance, playoff_game_nearly_fills_the_park) {
    TWO_CLUBS clubs;
    clubs.league->rules_average_attendance = 200000;
    clubs.league->max_round = 3;
    struct CASE {
        int16_t round;
        int32_t fewest;
    } cases[] = {{0, 40000 - 400 * 3}, {1, 40000 - 400 * 2}, {2, 40000 - 400}};
    for (const CASE& c : cases) {
        clubs.league->round = c.round;
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            qelm_srand(seed);
            GAME_ATTENDANCE a = compute_game_attendance(clubs.input(GT_PLAYOFF, 40000));
            EXPECT_EQ(a.attendance_class, 4);
            EXPECT_LT(a.attendance, 40000);
            EXPECT_GE(a.attendance, c.fewest) << "round " << c.round;
        }
    }
}

// A demand beyond the park gives the full class, yet the crowd still loses 1 to 50 seats against
// the 99 % it is computed from and never passes the capacity.
TEST(GameAttendance, full_park_keeps_class_four_and_stays_within_capacity) {
    TWO_CLUBS clubs;
    clubs.league->rules_average_attendance = 200000;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        qelm_srand(seed);
        for (int32_t type : {GT_REGULAR, GT_EXHIBITION, GT_SPRING}) {
            GAME_ATTENDANCE a = compute_game_attendance(clubs.input(type, 30000));
            EXPECT_EQ(a.attendance_class, 4);
            EXPECT_LE(a.attendance, 30000);
            EXPECT_GE(a.attendance, 29700 + 1 - 50);
        }
    }
}

TEST(GameAttendance, season_ticket_holders_always_come) {
    TWO_CLUBS clubs;
    clubs.league->rules_average_attendance = 12000;
    clubs.home.finances.season_tickets = 20000;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        qelm_srand(seed);
        GAME_ATTENDANCE a = compute_game_attendance(clubs.input(GT_EXHIBITION, 45000));
        EXPECT_GE(a.attendance, 20001);
        EXPECT_LE(a.attendance, 20100);
        a = compute_game_attendance(clubs.input(GT_EXHIBITION, 20050));
        EXPECT_LE(a.attendance, 20050);
    }
}

// A regular-season crowd stays between 10 and the capacity in every race position, and the same
// seed gives the same crowd.
TEST(GameAttendance, regular_season_crowd_is_bounded_and_repeatable) {
    TWO_CLUBS clubs;
    struct RACE {
        int16_t g, w, l;
        double gb;
    } races[] = {{0, 0, 0, 0}, {150, 90, 60, 0}, {150, 60, 90, 30}, {160, 80, 80, 3}, {162, 81, 81, 2}};
    for (const RACE& race : races) {
        clubs.home.record.g = race.g;
        clubs.home.record.w = race.w;
        clubs.home.record.l = race.l;
        clubs.home.record.gb = race.gb;
        clubs.home.record.pct = race.g ? double(race.w) / race.g : 0;
        for (uint32_t seed = 1; seed <= 50; ++seed) {
            qelm_srand(seed);
            GAME_ATTENDANCE first = compute_game_attendance(clubs.input(GT_REGULAR, 40000));
            qelm_srand(seed);
            GAME_ATTENDANCE again = compute_game_attendance(clubs.input(GT_REGULAR, 40000));
            EXPECT_EQ(first.attendance, again.attendance);
            EXPECT_GE(first.attendance, 10);
            EXPECT_LE(first.attendance, 40000);
            EXPECT_GE(first.attendance_class, 0);
            EXPECT_LE(first.attendance_class, 4);
        }
    }
}

// What each kind of game books: the host's season count, the gate split with the visitors, the
// playoff money both clubs get alike, and nothing for exhibitions.
TEST(GameRevenue, each_kind_of_game_books_its_money) {
    struct CASE {
        const char* name;
        int32_t game_type;
        int32_t visitor_share;
        uint8_t financials;
        int32_t parent_league;
        int32_t host_gate, guest_gate, host_playoff, guest_playoff, host_attendance, host_merchandising;
    } cases[] = {
        // Gate (30000 - 10000 season tickets) x 20 = 400000; merchandising 0.853125 x 15000000 x 2 / 162.
        {"regular season", GT_REGULAR, 20, 1, 0, 320000, 80000, 0, 0, 30000, 157986},
        {"regular season, no visitors' share", GT_REGULAR, 0, 1, 0, 400000, 0, 0, 0, 30000, 157986},
        {"all-star game with a share", GT_ALLSTAR, 20, 1, 0, 320000, 80000, 0, 0, 0, 0},
        {"all-star game, every fan pays", GT_ALLSTAR, 0, 1, 0, 600000, 0, 0, 0, 0, 0},
        {"playoff game", GT_PLAYOFF, 20, 1, 0, 0, 0, 600000, 600000, 0, 0},
        {"exhibition", GT_EXHIBITION, 20, 1, 0, 0, 0, 0, 0, 0, 0},
        {"spring training", GT_SPRING, 20, 1, 0, 0, 0, 0, 0, 0, 0},
        {"no financial model", GT_REGULAR, 20, 0, 0, 0, 0, 0, 0, 30000, 0},
        {"minor league", GT_REGULAR, 20, 1, 7, 0, 0, 0, 0, 30000, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.name);
        TWO_CLUBS clubs;
        clubs.league->visitor_gate_share_percent = uint8_t(c.visitor_share);
        clubs.league->rules_financials = c.financials;
        clubs.league->parent_league_id = c.parent_league;
        clubs.home.finances.season_tickets = 10000;
        GAME_REVENUE_INPUT in;
        in.host = &clubs.home;
        in.guest = &clubs.visitors;
        in.league = clubs.league;
        in.game_type = c.game_type;
        in.attendance = 30000;
        credit_game_revenue(in);
        EXPECT_EQ(clubs.home.finances.gate_revenue, c.host_gate);
        EXPECT_EQ(clubs.visitors.finances.gate_revenue, c.guest_gate);
        EXPECT_EQ(clubs.home.finances.playoff_revenue, c.host_playoff);
        EXPECT_EQ(clubs.visitors.finances.playoff_revenue, c.guest_playoff);
        EXPECT_EQ(clubs.home.finances.attendance, c.host_attendance);
        EXPECT_EQ(clubs.visitors.finances.attendance, 0);
        EXPECT_EQ(clubs.home.finances.merchandising_revenue, c.host_merchandising);
        EXPECT_EQ(clubs.visitors.finances.merchandising_revenue, 0);
    }
}

// A crowd smaller than the season-ticket holders pays no gate rather than a negative one.
TEST(GameRevenue, crowd_below_season_tickets_pays_no_gate) {
    TWO_CLUBS clubs;
    clubs.home.finances.season_tickets = 25000;
    GAME_REVENUE_INPUT in;
    in.host = &clubs.home;
    in.guest = &clubs.visitors;
    in.league = clubs.league;
    in.game_type = GT_REGULAR;
    in.attendance = 20000;
    credit_game_revenue(in);
    EXPECT_EQ(clubs.home.finances.gate_revenue, 0);
    EXPECT_EQ(clubs.visitors.finances.gate_revenue, 0);
}

TEST(GameRevenue, season_amount_spreads_whole_over_the_games) {
    for (double amount : {1000.0, 1000.3, 0.75, 52345.9921875}) {
        int64_t sum = 0;
        for (int32_t g = 0; g < 128; ++g)
            sum += spread_per_game(g, amount);
        const int32_t whole = int32_t(amount);
        EXPECT_EQ(sum, int64_t(whole) * 128 + int32_t((amount - whole) * 128)) << amount;
    }
}

TEST(CrowdLevel, follows_attendance_game_kind_and_season) {
    struct CASE {
        const char* name;
        int32_t game_type;
        int16_t g, w, l;
        int32_t attendance, importance, level;
    } cases[] = {
        {"spring game of 3000 fans is raised to the floor", GT_SPRING, 0, 0, 0, 3000, 0, 35},
        {"playoff crowd is held at the ceiling", GT_PLAYOFF, 100, 60, 40, 50000, 3, 95},
        {"winning club after a third of the season", GT_REGULAR, 60, 39, 21, 30000, 1, 76},
        {"losing club", GT_REGULAR, 60, 21, 39, 30000, 0, 56},
        {"club that has not played", GT_REGULAR, 0, 0, 0, 30000, 0, 71},
        {"all-star game", GT_ALLSTAR, 0, 0, 0, 40000, 0, 86},
    };
    for (const CASE& c : cases) {
        TWO_CLUBS clubs;
        clubs.home.record.g = c.g;
        clubs.home.record.w = c.w;
        clubs.home.record.l = c.l;
        clubs.home.record.pct = c.g ? double(c.w) / c.g : 0;
        EXPECT_EQ(compute_crowd_level(clubs.home, *clubs.league, c.game_type, c.attendance, c.importance),
                  c.level)
            << c.name;
    }
}

} // namespace
