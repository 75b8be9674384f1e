// The phrases news texts put around a player's name: the one-in-four gate, the placement each
// kind asks for, and the phrases of awards, on-pace lines and the draft.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "current_game_fixture.h"
#include "player_description_phrases.h"
#include "player_records.h"
#include "random.h"

namespace {

struct PHRASE_WORLD {
    zb_test::CURRENT_GAME game{CALENDAR_DATE(10, 6, 2015)};
    LEAGUE& league = game.add_league(1);
    PLAYER player;

    PHRASE_WORLD() {
        league.season_year = 2015;
        league.league_state = LEAGUE_STATE_REGULAR_SEASON;
        league.mvp_award_name = "MVP";
        player.id = 1;
        player.league_id = 1;
        player.position = 6;
        player.age = 27;
        game.lend_player(player);
    }
    void mvp(int32_t year) {
        auto* a = new PLAYER_AWARD;
        a->league_id = 1;
        a->award_id = 5;
        a->year = int16_t(year);
        player.awards.add(a);
    }
    // Every phrase drawn in `calls` calls of the kind, with how many calls gave one.
    std::set<std::string> phrases(int32_t kind, int32_t calls, int32_t* chosen = nullptr,
                                  bool* prefixes = nullptr) {
        std::set<std::string> seen;
        int32_t n = 0;
        for (int32_t i = 0; i < calls; ++i) {
            DESCRIPTION_PHRASE phrase;
            if (!get_description_phrase(player, kind, phrase)) continue;
            ++n;
            seen.insert(phrase.text);
            if (prefixes) prefixes[phrase.prefix ? 1 : 0] = true;
        }
        if (chosen) *chosen = n;
        return seen;
    }
};

} // namespace

TEST(PlayerDescriptionPhrases, about_one_call_in_four_finds_a_phrase) {
    PHRASE_WORLD w;
    qelm_srand(7);
    int32_t chosen = 0;
    w.phrases(2, 100000, &chosen);
    EXPECT_GE(chosen, 24000);
    EXPECT_LE(chosen, 26000);
}

TEST(PlayerDescriptionPhrases, each_kind_keeps_to_its_placement) {
    PHRASE_WORLD w;
    w.mvp(2013);
    w.mvp(2014);
    qelm_srand(11);
    bool placed[2] = {false, false};
    w.phrases(1, 4000, nullptr, placed);
    EXPECT_TRUE(placed[0]);
    EXPECT_FALSE(placed[1]);
    placed[0] = placed[1] = false;
    w.phrases(2, 4000, nullptr, placed);
    EXPECT_FALSE(placed[0]);
    EXPECT_TRUE(placed[1]);
}

TEST(PlayerDescriptionPhrases, a_two_time_winner_of_last_season_is_reigning_and_two_time) {
    PHRASE_WORLD w;
    w.mvp(2012);
    w.mvp(2014); // the regular season of 2015: last season counts
    qelm_srand(3);
    const std::set<std::string> front = w.phrases(2, 8000);
    EXPECT_TRUE(front.count("reigning MVP winner "));
    EXPECT_TRUE(front.count("2-time MVP winner "));
    EXPECT_TRUE(front.count("27-year old shortstop "));
    const std::set<std::string> behind = w.phrases(1, 8000);
    EXPECT_TRUE(behind.count(", who is the 2014 MVP winner,"));
    EXPECT_TRUE(behind.count(", who is a 2-time MVP winner,"));
    EXPECT_EQ(behind.size(), 2u);
}

TEST(PlayerDescriptionPhrases, a_first_rounder_of_last_year_is_not_yet_a_former_one) {
    PHRASE_WORLD w;
    w.player.draft_round = 1;
    w.player.draft_overall_pick = 7;
    w.player.draft_year = 2014;
    qelm_srand(5);
    EXPECT_FALSE(w.phrases(2, 4000).count("former first round draft pick "));
    w.player.draft_year = 2013;
    EXPECT_TRUE(w.phrases(2, 4000).count("former first round draft pick "));
    w.player.draft_overall_pick = 1;
    EXPECT_TRUE(w.phrases(2, 4000).count("former first overall pick "));
}

TEST(PlayerDescriptionPhrases, exactly_120_plate_appearances_are_no_pace_yet) {
    PHRASE_WORLD w;
    auto* line = new BASIC_BATTING_STATS;
    line->year = 2015;
    line->league_id = 1;
    line->level_id = 1;
    line->split_id = 1;
    line->pa = 120;
    line->ab = 110;
    line->h = 60;
    line->hr = 25;
    line->rbi = 60;
    line->g = 30;
    w.player.career_batting.add(line);
    qelm_srand(9);
    EXPECT_TRUE(w.phrases(1, 4000).empty());
}
