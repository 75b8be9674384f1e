#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "association.h"
#include "current_game_fixture.h"
#include "league.h"
#include "team.h"

namespace {

// Four clubs in two series of the first of three rounds: Boston (1) - Chicago (2), and the
// partner series Denver (3) - Erie (4).
struct PLAYOFF_GAME {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(5, 10, 2021)};
    TEAM boston{"Boston", "BOS", "Sox"}, chicago{"Chicago", "CHI", "Cubs"}, denver{"Denver", "DEN", "Bears"},
        erie{"Erie", "ERI", "Seawolves"};
    LEAGUE& league = game.add_league(1);

    PLAYOFF_GAME() {
        int32_t id = 1;
        for (TEAM* team : {&boston, &chicago, &denver, &erie}) {
            team->team_id = id++;
            game.lend_team(*team);
        }
        league.max_round = 3;
        league.round = 0;
        league.round_names[0].assign("Division Series");
        league.round_names[1].assign("League Series");
        league.round_names[2].assign("Finals");
        league.stagger_series_start = 0;
        league.best_of[0] = 5;
        league.home_away_format[0] = 3;
    }

    static PLAYOFF_SERIES series(int32_t a, int32_t b, uint8_t result0, uint8_t result1, int32_t winner) {
        PLAYOFF_SERIES s;
        s.team_id0 = a;
        s.team_id1 = b;
        s.result0 = result0;
        s.result1 = result1;
        s.played = uint8_t(result0 + result1);
        s.best_of = 5;
        s.winner = winner;
        s.finished = winner != 0;
        return s;
    }

    std::string text_for(int32_t team_id) {
        QELM_STRING text(
            "The schedule for the next round will be announced once all matchups have been finalized.");
        league.write_playoff_status_text(game.world(), team_id, text);
        return text.c_str();
    }
};

const char* const unchanged =
    "The schedule for the next round will be announced once all matchups have been finalized.";
const char* const announced_later =
    " The League Series schedule will be announced after the Division Series finishes.";

} // namespace

TEST(PlayoffStatusText, the_winning_club_learns_where_its_next_opponents_series_stands) {
    const std::string will_play = "The <Boston Sox:team#1> will play against the ";
    const std::string waits =
        "The <Boston Sox:team#1> don't know who they will face in the next round. They will "
        "play the winner of the <Denver Bears:team#3> - <Erie Seawolves:team#4> series. ";
    struct ROW {
        PLAYOFF_SERIES partner;
        std::string text;
    };
    const ROW rows[] = {
        {PLAYOFF_GAME::series(3, 4, 1, 4, 4),
         will_play +
             "<Erie Seawolves:team#4> in the next round. Erie won their series against the "
             "<Denver Bears:team#3> 4 games to 1." +
             announced_later},
        {PLAYOFF_GAME::series(3, 4, 1, 0, 3),
         will_play +
             "<Denver Bears:team#3> in the next round. Denver won their series against the "
             "<Erie Seawolves:team#4> 1 game to 0." +
             announced_later},
        {PLAYOFF_GAME::series(3, 0, 3, 0, 3),
         will_play + "<Denver Bears:team#3> in the next round. Denver had a bye in the Division Series." +
             announced_later},
        {PLAYOFF_GAME::series(3, 4, 1, 2, 0),
         waits + "Erie leads the series 2 games to 1." + announced_later},
        {PLAYOFF_GAME::series(3, 4, 1, 0, 0),
         waits + "Denver leads the series 1 game to 0." + announced_later},
        {PLAYOFF_GAME::series(3, 4, 0, 0, 0),
         waits + "That series is tied at 0 games apiece." + announced_later},
        {PLAYOFF_GAME::series(3, 4, 1, 1, 0),
         waits + "That series is tied at 1 game apiece." + announced_later},
    };
    for (const ROW& row : rows) {
        for (bool club_first : {true, false}) {
            // The partner is the neighbour in the list: after an even position, before an odd one.
            PLAYOFF_GAME playoffs;
            const PLAYOFF_SERIES own = PLAYOFF_GAME::series(1, 2, 3, 1, 0);
            playoffs.league.playoff_series = club_first ? std::vector<PLAYOFF_SERIES>{own, row.partner}
                                                        : std::vector<PLAYOFF_SERIES>{row.partner, own};
            EXPECT_EQ(playoffs.text_for(1), row.text) << club_first;
            EXPECT_EQ(playoffs.text_for(2), "The <Chicago Cubs:team#2>" + row.text.substr(23))
                << "either club";
        }
    }
}

TEST(PlayoffStatusText, fixed_dates_announce_the_next_round_and_reseeded_rounds_wait) {
    PLAYOFF_GAME playoffs;
    playoffs.league.playoff_series = {PLAYOFF_GAME::series(1, 2, 3, 0, 1),
                                      PLAYOFF_GAME::series(3, 4, 0, 0, 0)};
    playoffs.league.fixed_series_start = 1;
    playoffs.league.next_round_pending = 1;
    playoffs.league.next_round_date = CALENDAR_DATE(5, 10, 2021);
    // 1 + 7 days of the default best of five, less the day the round began, and one more.
    EXPECT_EQ(playoffs.text_for(1),
              "The <Boston Sox:team#1> don't know who they will face in the next round. They "
              "will play the winner of the <Denver Bears:team#3> - <Erie Seawolves:team#4> "
              "series. That series is tied at 0 games apiece. The League Series is scheduled to "
              "begin on October 13th, 2021. ");

    playoffs.league.custom_playoffs = 1;
    playoffs.league.reseed_mode = 1;
    const std::string reseeded =
        "The League Series matchups and schedule will be announced after the Division Series finishes.";
    EXPECT_EQ(playoffs.text_for(1), reseeded);
    EXPECT_EQ(playoffs.text_for(77), reseeded) << "whatever the club";
    playoffs.league.reseed_mode = 0;
    EXPECT_NE(playoffs.text_for(1), reseeded) << "a fixed bracket pairs the next round at once";
}

TEST(PlayoffStatusText, a_club_without_a_partner_series_this_round_keeps_the_text) {
    PLAYOFF_GAME playoffs;
    // The club's series stands last at an even position: no partner.
    playoffs.league.playoff_series = {PLAYOFF_GAME::series(3, 4, 3, 0, 3),
                                      PLAYOFF_GAME::series(2, 1, 0, 0, 0),
                                      PLAYOFF_GAME::series(1, 2, 3, 1, 1)};
    playoffs.league.playoff_series[2].round = 0;
    playoffs.league.playoff_series[1].round = 1; // an earlier pairing of the two in another round
    EXPECT_EQ(playoffs.text_for(1), unchanged);
    EXPECT_EQ(playoffs.text_for(9), unchanged) << "no series at all";
    playoffs.league.round = 1;
    EXPECT_NE(playoffs.text_for(1), unchanged)
        << "round 1: the series at position 1, whose partner is the first";
}

TEST(PlayoffStatusText, rounds_past_the_leagues_own_take_the_associations_names) {
    PLAYOFF_GAME playoffs;
    LEAGUE& league = playoffs.league;
    EXPECT_STREQ(league.get_playoff_round_name(2).c_str(), "Finals");
    EXPECT_STREQ(league.get_final_round_name().c_str(), "Finals");
    EXPECT_STREQ(league.get_playoff_round_name(3).c_str(), "") << "no association";
    EXPECT_STREQ(league.get_playoff_round_name(-1).c_str(), "");

    auto* association = new ASSOCIATION;
    association->max_round = 5;
    association->round_names[3].assign("World Series");
    playoffs.game.world().associations.add(association);
    league.association_id = 1;
    EXPECT_STREQ(league.get_playoff_round_name(3).c_str(), "World Series");
    EXPECT_STREQ(league.get_playoff_round_name(1).c_str(), "League Series") << "its own rounds stay its own";
    association->deleted = 1;
    EXPECT_STREQ(league.get_playoff_round_name(3).c_str(), "");
    league.association_id = 2;
    EXPECT_STREQ(league.get_playoff_round_name(3).c_str(), "") << "an id naming no association";
}
