// The league's accomplishments: every feat is recorded with today's date, lifts the player's
// morale by its weight, and the triple crowns and career milestones write his history line with
// the league's name and the count as an ordinal.
#include <gtest/gtest.h>

#include <string>

#include "current_game_fixture.h"
#include "league.h"
#include "people_test_support.h"
#include "player.h"
#include "txt_file_cache.h"

using namespace people_test;

namespace {

struct FEAT_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game{CALENDAR_DATE(12, 8, 2024)};
    LEAGUE& league = game.add_league(1);
    PLAYER player;
    TXT_FILE_CACHE cache;
    TXT_FILE_CACHE* saved = txt_file_cache;

    FEAT_WORLD() {
        txt_file_cache = &cache;
        league.name = "Pacific League";
        league.season_year = 2024;
        player.id = 7;
        player.set_first_name("Ana");
        player.set_last_name("Ruiz");
        game.lend_player(player);
    }
    ~FEAT_WORLD() {
        cache.drop_player_history(-1);
        txt_file_cache = saved;
    }
    // The history lines written, without the date and the new line.
    std::string last_line() const {
        if (cache.get_length() == 0) return "";
        const std::string line = cache.get(cache.get_length() - 1)->line.c_str();
        return line.substr(9, line.size() - 10);
    }
};

} // namespace

TEST(LeagueAccomplishments, each_kind_records_lifts_morale_and_writes_its_milestone_line) {
    const struct CASE {
        int32_t kind, count;
        int32_t morale_gain;
        const char* line; // null: no history line
    } cases[] = {
        {3, 1, 50, nullptr},
        {4, 1, 150, nullptr},
        {8, 1, 150, nullptr},
        {9, 1, 150, "[A]Wins the Pacific League triple-crown!!"},
        {10, 3000, 150, "[A]Collects his 3000th career Pacific League hit!"},
        {11, 11, 150, "[A]Hits his 11th career Pacific League home run!"},
        {12, 22, 150, "[A]Collects his 22nd career Pacific League RBI!"},
        {13, 103, 150, "[A]Scores his 103rd career Pacific League run!"},
        {14, 2, 150, "[A]Earns his 2nd career Pacific League victory!"},
        {15, 3, 150, "[A]Collects his 3rd career Pacific League strikeout!"},
        {16, 300, 150, "[A]Earns his 300th career Pacific League save!"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.kind);
        FEAT_WORLD w;
        w.league.add_accomplishment(c.kind, 7, 4, 2024, c.count, 0, 0, 0, 0);
        ASSERT_EQ(w.league.accomplishments.size(), 1u);
        const LEAGUE_ACCOMPLISHMENT& feat = w.league.accomplishments[0];
        EXPECT_EQ(feat.kind, c.kind);
        EXPECT_EQ(feat.player_id, 7);
        EXPECT_EQ(feat.team_id, 4);
        EXPECT_EQ(feat.year, 2024);
        EXPECT_EQ(feat.values[0], c.count);
        EXPECT_EQ(feat.date.compare_day(CALENDAR_DATE(12, 8, 2024)), 0);
        EXPECT_EQ(w.player.morale_player_performance, c.morale_gain);
        EXPECT_EQ(w.last_line(), c.line ? c.line : "");
    }
}

TEST(LeagueAccomplishments, player_zero_is_recorded_alone_and_a_placeholder_leaves_no_trace) {
    FEAT_WORLD w;
    w.league.add_accomplishment(10, 0, 0, 2024, 3000, 0, 0, 0, 0);
    ASSERT_EQ(w.league.accomplishments.size(), 1u);
    EXPECT_EQ(w.league.accomplishments[0].player_id, 0);
    EXPECT_EQ(w.cache.get_length(), 0);

    w.player.no_history = 1;
    w.league.add_accomplishment(10, 7, 0, 2024, 3000, 0, 0, 0, 0);
    EXPECT_EQ(w.league.accomplishments.size(), 1u) << "placeholders keep no records";
    EXPECT_EQ(w.player.morale_player_performance, 0);
}
