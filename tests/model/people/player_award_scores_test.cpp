// The award votes rank by these scores: value above replacement, raised for regulars by their
// counts, lifted for clubs in the playoffs, and for pitchers scaled by the rotation and lowered
// for a season short of a starter's innings without a closer's saves.
#include <gtest/gtest.h>

#include "current_game_fixture.h"
#include "league.h"
#include "player.h"
#include "team.h"

namespace {

struct AWARD_WORLD {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 9, 2024)};
    LEAGUE& league = game.add_league(1);
    TEAM club{"Austin", "AUS", "Owls"};
    TEAM other{"Boston", "BOS", "Bees"};
    PLAYER player;

    AWARD_WORLD() {
        league.season_year = 2024;
        league.season_pitching_totals.era = 4.0;
        league.rules_schedule_games_per_team = 10;
        club.team_id = 4;
        club.league_id = 1;
        club.record.g = 10;
        other.team_id = 5;
        other.league_id = 1;
        game.lend_team(club);
        game.lend_team(other);
        player.id = 1;
        player.league_id = 1;
        player.team_id = 4;
        game.lend_player(player);
    }
    // A regular-season line of this season with the club.
    template <class LINE, class LIST>
    LINE* season_line(LIST& list) {
        auto* line = new LINE();
        line->year = 2024;
        line->league_id = 1;
        line->team_id = 4;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 10;
        list.add(line);
        return line;
    }
    void bat(int32_t pa, int32_t h, int32_t hr, int32_t rbi, int32_t r, int32_t sb) {
        auto* line = season_line<BASIC_BATTING_STATS>(player.career_batting);
        line->pa = uint16_t(pa);
        line->ab = uint16_t(pa);
        line->h = uint16_t(h);
        line->hr = uint8_t(hr);
        line->rbi = uint16_t(rbi);
        line->r = uint16_t(r);
        line->sb = uint16_t(sb);
    }
    void pitch(int32_t ip, int32_t er, int32_t k, int32_t saves) {
        player.position = 1;
        auto* line = season_line<BASIC_PITCHING_STATS>(player.career_pitching);
        line->ip = uint16_t(ip);
        line->er = uint16_t(er);
        line->r = uint16_t(er);
        line->k = uint16_t(k);
        line->bf = uint16_t(ip * 4);
        line->ab = uint16_t(ip * 4);
        line->w = 3;
        line->s = uint8_t(saves);
    }
};

TEST(AwardScores, a_missing_league_scores_zero) {
    AWARD_WORLD w;
    w.bat(40, 12, 2, 8, 9, 5);
    EXPECT_EQ(w.player.get_batting_award_score(7, -1, true, 0.5), 0.0);
    EXPECT_EQ(w.player.get_pitching_award_score(7, -1, 0.5), 0.0);
}

TEST(AwardScores, batting_score_takes_war_or_wrc_and_a_regulars_counts) {
    {
        AWARD_WORLD w;
        // Eight plate appearances for a club of ten games: no counts term.
        w.bat(8, 3, 1, 2, 2, 0);
        const double by_war = w.player.get_batting_award_score(1, -1, true, 0);
        EXPECT_DOUBLE_EQ(by_war, 10 * w.player.work_batting().war);
        const double by_wrc = w.player.get_batting_award_score(1, -1, false, 0);
        EXPECT_DOUBLE_EQ(by_wrc, w.player.work_batting().wrc);
    }
    AWARD_WORLD regular;
    // 40 PA: 8 RBI x 0.125 + 2 HR + 16 TB / 20 + 9 R / 9 + 5 SB / 5 = 5.8.
    regular.bat(40, 10, 2, 8, 9, 5);
    const double score = regular.player.get_batting_award_score(1, -1, true, 0);
    const BATTING_STATS& s = regular.player.work_batting();
    EXPECT_EQ(s.tb, 16);
    EXPECT_NEAR(score - 10 * s.war, 5.8 * (s.wrc_plus + s.avg + s.ops_plus) / 100 * 0.5, 1e-9);
}

TEST(AwardScores, only_a_club_in_the_playoffs_gets_the_lift) {
    AWARD_WORLD w;
    w.bat(40, 10, 2, 8, 9, 5);
    const double plain = w.player.get_batting_award_score(1, -1, true, 0.5);
    PLAYOFF_SERIES series;
    series.team_id0 = 5;
    series.team_id1 = 6;
    w.league.playoff_series.push_back(series);
    EXPECT_DOUBLE_EQ(w.player.get_batting_award_score(1, -1, true, 0.5), plain) << "his club is not in it";
    w.league.playoff_series[0].team_id1 = 4;
    EXPECT_NEAR(w.player.get_batting_award_score(1, -1, true, 0.5), 1.5 * plain, 1e-9);
}

TEST(AwardScores, pitching_score_scales_by_rotation_and_cuts_a_short_season_without_saves) {
    struct CASE {
        const char* name;
        int16_t rotation;
        int32_t schedule;
        int32_t saves;
        double factor; // against rotation 5, a full season's innings (20 >= 1.1 x 10)
    } cases[] = {
        {"six-man rotation", 6, 10, 0, 1.2},
        {"short of 1.1 x 100 innings", 5, 100, 0, 0.9},
        {"a closer's saves (4 of 20 innings) escape the cut", 5, 100, 4, 1.0},
    };
    auto score = [](int16_t rotation, int32_t schedule, int32_t saves) {
        AWARD_WORLD w;
        w.pitch(20, 4, 20, saves);
        w.league.rotation_size = rotation;
        w.league.rules_schedule_games_per_team = schedule;
        return w.player.get_pitching_award_score(1, -1, 0);
    };
    for (const CASE& c : cases) {
        const double expected = score(5, 10, c.saves);
        EXPECT_NE(expected, 0.0) << c.name;
        EXPECT_NEAR(score(c.rotation, c.schedule, c.saves), c.factor * expected, 1e-9) << c.name;
    }
}

} // namespace
