// A player is hot or cold for the longest run of his newest games whose rate stays beyond the
// league's mark; the stretch ends at the first older game that moves the rate back by more than
// the give against the last snapshot. The status code takes the first of injury, fatigue,
// suspension, hot and cold that holds.
#include <gtest/gtest.h>

#include <vector>

#include "current_game_fixture.h"
#include "player.h"
#include "scheduled_game.h"

namespace {

// One game line, newest first in a case: its league (1 is the searched one), the game's type
// (0 regular season, 1 exhibition, 3 postseason), at-bats and hits (batters: singles) or innings,
// earned runs and whether it was a start (pitchers).
struct LINE {
    int32_t league = 1;
    int16_t type = 0;
    int32_t a = 0, b = 0;
    int32_t start = 0;
};

struct CASE {
    const char* name;
    int32_t position;
    std::vector<LINE> newest_first;
    int32_t position_ab; // at-bats of the league's totals at his position
    int32_t hot, cold;
    int32_t stretch;   // the working record's at-bats or innings after a mark
    int32_t first_out; // index (newest first) of the line that ended the stretch; -1 none
};

struct STRETCH_WORLD {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(7, 9, 2024)};
    LEAGUE& league = game.add_league(1);
    PLAYER player;

    template <class GAME_LINE, class LIST>
    static GAME_LINE* game_line(LIST& list, int32_t game_id, int32_t league_id) {
        auto* line = new GAME_LINE();
        line->game_id = game_id;
        line->league_id = league_id;
        line->g = 1;
        list.add(line);
        return line;
    }

    // Lines and games are stored oldest first, as the game credits and schedules them; a game's
    // id is its place in the schedule (1 the oldest).
    void load(const CASE& c) {
        player.position = uint8_t(c.position);
        league.engine_batting_totals[3].ab = c.position_ab;
        league.engine_batting_totals[3].ops = 0.700;
        league.season_pitching_totals.era = 4.0;
        const int32_t count = int32_t(c.newest_first.size());
        for (int32_t i = count - 1; i >= 0; --i) {
            const LINE& l = c.newest_first[size_t(i)];
            const int32_t game_id = count - i;
            auto* scheduled = new SCHEDULED_GAME();
            scheduled->game_id = game_id;
            scheduled->day = 1;
            scheduled->month = 8;
            scheduled->year = 2024;
            scheduled->game_type = l.type;
            game.world().schedule.add(scheduled);
            if (c.position != 1) {
                auto* line = game_line<BASIC_BATTING_STATS>(player.game_batting, game_id, l.league);
                line->ab = uint16_t(l.a);
                line->pa = uint16_t(l.a);
                line->h = uint16_t(l.b);
            } else {
                auto* line = game_line<BASIC_PITCHING_STATS>(player.game_pitching, game_id, l.league);
                line->gs = uint8_t(l.start);
                line->ip = uint16_t(l.a);
                line->er = uint16_t(l.b);
                line->r = uint16_t(l.b);
            }
        }
    }
};

std::vector<LINE> repeat(int32_t count, LINE line) {
    return std::vector<LINE>(size_t(count), line);
}

std::vector<LINE> operator+(std::vector<LINE> a, const std::vector<LINE>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Position totals: OPS .700, so a batter is hot above 1.100 and cold below .389. League ERA
// 4.00: a starter is hot below 2.50, a reliever below 1.33, both cold above 7.00. A stretch ends
// only on a line after which the rate is still beyond the mark but worse than the snapshot by
// more than the give; a line that takes it back inside the mark ends nothing.
const CASE cases[] = {
    {"batter hot over five games, ended by an 0-for-4", 3,
     repeat(5, {1, 0, 4, 3}) + repeat(1, {1, 0, 4, 0}) + repeat(3, {1, 0, 4, 0}), 500, 1, 0, 20, 5},
    {"batter cold, ended by a 4-for-4", 3, repeat(5, {1, 0, 4, 0}) + repeat(1, {1, 0, 4, 4}), 500, 0, 1, 20,
     5},
    {"a game of another league neither adds nor ends", 3,
     repeat(5, {1, 0, 4, 3}) + repeat(1, {2, 0, 4, 0}) + repeat(1, {1, 0, 4, 0}), 500, 1, 0, 20, 6},
    {"an exhibition inside the stretch is skipped", 3,
     repeat(4, {1, 0, 4, 3}) + repeat(1, {1, 1, 4, 0}) + repeat(1, {1, 0, 4, 3}) + repeat(1, {1, 0, 4, 0}),
     500, 1, 0, 20, 6},
    {"postseason games count", 3, repeat(5, {1, 3, 4, 3}) + repeat(1, {1, 0, 4, 0}), 500, 1, 0, 20, 5},
    {"hot to the oldest line marks nothing", 3, repeat(8, {1, 0, 4, 3}), 500, 0, 0, 0, -1},
    {"100 at-bats at his position are too few", 3, repeat(5, {1, 0, 4, 3}) + repeat(1, {1, 0, 4, 0}), 100, 0,
     0, 0, -1},
    {"starter hot over two shutout starts", 1, repeat(2, {1, 0, 6, 0, 1}) + repeat(1, {1, 0, 6, 1, 1}), 500,
     1, 0, 12, 2},
    {"starter cold", 1, repeat(2, {1, 0, 3, 6, 1}) + repeat(1, {1, 0, 9, 0, 1}), 500, 0, 1, 6, 2},
    {"one start and relief innings are never tested", 1,
     repeat(1, {1, 0, 6, 0, 1}) + repeat(20, {1, 0, 1, 0}) + repeat(1, {1, 0, 3, 12}), 500, 0, 0, 0, -1},
    {"reliever hot only below a third of the league ERA", 1,
     repeat(15, {1, 0, 1, 0}) + repeat(1, {1, 0, 1, 1}), 500, 1, 0, 15, 15},
    {"starter at 1.80 is hot", 1,
     repeat(3, {1, 0, 3, 1, 1}) + repeat(2, {1, 0, 3, 0, 1}) + repeat(1, {1, 0, 6, 2, 1}), 500, 1, 0, 15, 5},
    {"reliever at 1.80 is not", 1,
     repeat(3, {1, 0, 3, 1}) + repeat(2, {1, 0, 3, 0}) + repeat(1, {1, 0, 6, 2}), 500, 0, 0, 0, -1},
};

TEST(PlayerHotCold, stretches_over_crafted_game_lines) {
    for (const CASE& c : cases) {
        STRETCH_WORLD w;
        w.load(c);
        w.player.stats_first_year = -7;
        w.player.find_hot_cold_stretch(1);
        EXPECT_EQ(w.player.hot_streak, c.hot) << c.name;
        EXPECT_EQ(w.player.cold_streak, c.cold) << c.name;
        const int32_t first_out_id = int32_t(c.newest_first.size()) - c.first_out;
        EXPECT_EQ(w.player.stats_first_year, c.first_out < 0 ? -7 : first_out_id) << c.name;
        if (c.hot || c.cold) {
            EXPECT_EQ(c.position == 1 ? w.player.work_pitching().ip : w.player.work_batting().ab, c.stretch)
                << c.name;
        }
    }
}

TEST(PlayerHotCold, league_zero_clears_the_marks_and_leaves_the_working_record) {
    STRETCH_WORLD w;
    w.player.hot_streak = 1;
    w.player.cold_streak = 1;
    w.player.work_batting().ab = 33;
    w.player.find_hot_cold_stretch(0);
    EXPECT_EQ(w.player.hot_streak, 0);
    EXPECT_EQ(w.player.cold_streak, 0);
    EXPECT_EQ(w.player.work_batting().ab, 33);
}

TEST(PlayerStatus, the_first_rule_that_holds_gives_the_code) {
    // A position player of age 0 and no work ethic tires past 130 fatigue points: 200 leaves
    // him 65% ready (tired), 300 15% (exhausted).
    struct ROW {
        uint8_t injured, day_to_day;
        int16_t fatigue;
        uint16_t suspended;
        uint8_t hot, cold;
        int32_t code;
    } rows[] = {
        {1, 1, 0, 0, 1, 0, 6}, {1, 0, 300, 0, 1, 0, 5}, {0, 0, 300, 3, 1, 0, 4}, {0, 0, 200, 3, 1, 0, 3},
        {0, 0, 0, 3, 1, 0, 7}, {0, 0, 0, 0, 1, 0, 1},   {0, 0, 0, 0, 0, 1, 2},   {0, 0, 0, 0, 0, 0, 0},
    };
    for (const ROW& r : rows) {
        PLAYER player;
        player.position = 6;
        player.injury_is_injured = r.injured;
        player.injury_dtd_injury = r.day_to_day;
        player.fatigue_points = r.fatigue;
        player.suspended_games = r.suspended;
        player.hot_streak = r.hot;
        player.cold_streak = r.cold;
        EXPECT_EQ(player.update_status_code(), r.code) << r.code;
        EXPECT_EQ(player.status_icon, r.code);
    }
}

} // namespace
