#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "current_game_fixture.h"
#include "names_database.h"
#include "people_test_support.h"
#include "player.h"
#include "player_records.h"
#include "scheduled_game.h"
#include "txt_file_cache.h"

using namespace people_test;

namespace {

// League 1 ("Pacific League", PL) in 2024 with sub-leagues North (N) and one without an
// abbreviation; club 4 of the league is the player's, whose parent is club 5. The lines the
// player writes are caught in a cache of the test's own.
struct HISTORY_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game{CALENDAR_DATE(7, 9, 2024)};
    LEAGUE& league = game.add_league(1);
    TEAM club{"Austin", "AUS", "Owls"};
    TEAM parent{"Dallas", "DAL", "Hawks"};
    PLAYER player;
    PERSON_NAME first, last;
    TXT_FILE_CACHE cache;
    TXT_FILE_CACHE* saved = txt_file_cache;

    HISTORY_WORLD() {
        txt_file_cache = &cache;
        league.name = "Pacific League";
        league.abbr = "PL";
        league.season_year = 2024;
        league.sub_leagues.resize(2);
        league.sub_leagues[0].abbr = "N";
        league.mvp_award_name = "Most Valuable Player";
        league.defense_award_name = "Gold Glove";
        league.pitcher_award_name = "Pitcher of the Year";
        league.rookie_award_name = "Rookie of the Year";
        league.custom_award_name = "Hustle Award";
        league.offense_award_name = "Silver Bat";
        league.reliever_award_name = "Fireman Award";
        league.max_round = 3;
        league.round_names[0] = "Division Series";
        league.round_names[1] = "Semi Final";
        league.round_names[2] = "Final";
        club.team_id = 4;
        club.league_id = 1;
        club.parent_team_id = 5;
        parent.team_id = 5;
        parent.league_id = 1;
        game.lend_team(club);
        game.lend_team(parent);
        first.text = "Ana";
        last.text = "Ruiz";
        player.first_name = &first;
        player.last_name = &last;
        player.id = 12;
        player.position = 6;
        player.organization_id = 4;
        game.lend_player(player);
        auto* line = new BASIC_BATTING_STATS();
        line->year = 2024;
        line->team_id = 4;
        line->league_id = 1;
        line->split_id = 1;
        player.career_batting.add(line);
    }
    ~HISTORY_WORLD() {
        cache.drop_player_history(-1);
        txt_file_cache = saved;
    }

    // The cached lines as "kind:line" without the date and new line.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (int32_t i = 0; i < cache.get_length(); ++i) {
            std::string line = cache.get(i)->line.c_str();
            out.push_back(std::to_string(cache.get(i)->kind) + ":" + line.substr(9, line.size() - 10));
        }
        return out;
    }
};

} // namespace

TEST(PlayerHistory, history_lines_are_dated_and_tagged_by_kind) {
    HISTORY_WORLD w;
    const struct {
        int32_t kind;
        const char* tag;
    } kinds[] = {{0, "[G]"}, {1, "[A]"}, {2, "[W]"}, {3, "[I]"}, {4, "[S]"}, {7, "[G]"}, {-1, "[G]"}};
    for (const auto& k : kinds)
        EXPECT_TRUE(w.player.add_history_entry(k.kind, "Signed."));
    ASSERT_EQ(w.cache.get_length(), 7);
    for (int32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(w.cache.get(i)->kind, TXT_FILE_PLAYER_HISTORY);
        EXPECT_EQ(w.cache.get(i)->id, 12);
        EXPECT_EQ(std::string(w.cache.get(i)->line.c_str()),
                  std::string("20240907\t") + kinds[i].tag + "Signed.\n");
    }
    // No line for a null text or while his history is off; both still answer true.
    EXPECT_TRUE(w.player.add_history_entry(2, nullptr));
    w.player.no_history = 1;
    EXPECT_TRUE(w.player.add_history_entry(2, "Hidden."));
    EXPECT_EQ(w.cache.get_length(), 7);
}

TEST(PlayerHistory, award_texts_by_kind_place_and_label) {
    const std::string link = "<a href=\"../players/player_12.html\">Ana Ruiz</a>";
    const struct CASE {
        uint8_t sub_league, kind, detail, place;
        const char* text;
    } cases[] = {
        {0, 0, 0, 1, "Wins the PL N Player of the Week Award."},
        {1, 2, 0, 1, "Wins the PL Batter of the Month Award."}, // the sub-league has no abbreviation
        {9, 3, 0, 1, "Wins the PL Rookie of the Month Award."}, // league-wide
        {0, 5, 0, 1, "Wins the 2024 PL N Most Valuable Player."},
        {0, 5, 0, 2, "Finished 2nd in 2024 PL N Most Valuable Player voting."},
        {0, 5, 0, 3, "Finished 3rd in 2024 PL N Most Valuable Player voting."},
        {0, 4, 0, 1, "Wins the 2024 PL N Pitcher of the Year."},
        {0, 4, 0, 11, "Finished 11th in 2024 PL N Pitcher of the Year voting."},
        {0, 6, 0, 22, "Finished 22nd in 2024 PL N Rookie of the Year voting."},
        {0, 7, 6, 1, "Wins the 2024 PL N Gold Glove at SS."},
        {0, 10, 0, 1, "Wins the 2024 PL N Hustle Award."},
        {0, 11, 3, 1, "Wins the 2024 PL N Silver Bat at 1B."},
        {0, 13, 0, 2, "Finished 2nd in 2024 PL N Fireman Award voting."},
        {0, 9, 0, 1, "Was selected to the 2024 Pacific League All-Star Game."},
        {0, 14, 0, 1, "Wins the 2024 Final with the Austin Owls."},
        {0, 15, 0, 1, "Wins the 2024 Final MVP Award."},
        {0, 15, 1, 1, "Wins the 2024 PL N Semi Final MVP Award."},
    };
    for (const CASE& c : cases) {
        HISTORY_WORLD w;
        w.player.add_award(1, c.sub_league, c.kind, c.detail, c.place);
        ASSERT_EQ(w.player.awards.get_length(), 1);
        const PLAYER_AWARD& award = *w.player.awards.get_as<PLAYER_AWARD>(0);
        EXPECT_EQ(award.team_id, 4);
        EXPECT_EQ(award.season, 2024);
        EXPECT_EQ(award.award_id, c.kind);
        EXPECT_EQ(award.winner, c.place);
        EXPECT_EQ(award.month, 9);
        std::vector<std::string> expected = {"14:[W]" + std::string(c.text)};
        const std::string honoured = "SS " + link + " honored: " + c.text;
        if (c.kind != 9) expected.push_back("11:" + honoured);
        const bool to_parent = c.kind == 4 || c.kind == 5;
        if (to_parent) expected.push_back("11:" + honoured); // the parent club's news
        if (to_parent) expected.push_back("6:<a href=\"../teams/team_5.html\">Dallas Hawks</a>: " + honoured);
        if (c.kind != 9)
            expected.push_back("6:SS " + link +
                               " of the <a href=\"../teams/team_4.html\">Austin Owls</a> honored: " + c.text);
        EXPECT_EQ(w.lines(), expected) << c.text;
    }
}

TEST(PlayerHistory, an_award_without_text_or_history_still_keeps_the_record) {
    HISTORY_WORLD w;
    w.player.add_award(1, 0, 12, 0, 1); // a kind no announcement names
    EXPECT_EQ(w.player.awards.get_length(), 1);
    EXPECT_EQ(w.cache.get_length(), 0);

    w.player.no_history = 1;
    w.player.add_award(1, 0, 0, 0, 1);
    EXPECT_EQ(w.player.awards.get_length(), 2);
    ASSERT_EQ(w.lines().size(), 2u); // team and league news, no history line
    EXPECT_EQ(w.lines()[0].substr(0, 3), "11:");
}

TEST(PlayerHistory, link_ring_keeps_the_last_three_results) {
    HISTORY_WORLD w;
    const char* a = w.player.get_link();
    EXPECT_STREQ(a, "<a href=\"../players/player_12.html\">Ana Ruiz</a>");
    w.player.id = 13;
    const char* b = w.player.get_link();
    w.player.id = 14;
    const char* c = w.player.get_link();
    EXPECT_STREQ(a, "<a href=\"../players/player_12.html\">Ana Ruiz</a>");
    w.player.first_name = nullptr; // a missing part leaves the name out
    const char* d = w.player.get_link();
    EXPECT_EQ(a, d); // the fourth call reuses the first slot
    EXPECT_STREQ(a, "<a href=\"../players/player_14.html\"></a>");
    EXPECT_STREQ(b, "<a href=\"../players/player_13.html\">Ana Ruiz</a>");
    EXPECT_STREQ(c, "<a href=\"../players/player_14.html\">Ana Ruiz</a>");
}

TEST(PlayerStatus, days_of_rest_count_back_from_today) {
    const struct {
        int16_t pitches[6];
        int32_t days;
    } cases[] = {{{0, 0, 0, 0, 0, 0}, 6},
                 {{0, 0, 0, 0, 0, 40}, 0},
                 {{90, 0, 0, 0, 0, 0}, 5},
                 {{0, 0, 25, 0, 0, 0}, 3}};
    for (const auto& c : cases) {
        PLAYER player;
        for (int32_t i = 0; i < 6; ++i)
            player.fatigue_pitches[i] = c.pitches[i];
        EXPECT_EQ(player.get_days_of_rest(), c.days) << c.pitches[5];
    }
}

TEST(PlayerStatus, caught_today_looks_at_todays_regular_season_games_only) {
    HISTORY_WORLD w;
    auto add_game = [&](int32_t day, int16_t type) {
        auto* scheduled = new SCHEDULED_GAME();
        scheduled->game_id = w.game.world().schedule.get_length() + 1;
        scheduled->day = uint8_t(day);
        scheduled->month = 9;
        scheduled->year = 2024;
        scheduled->game_type = type;
        w.game.world().schedule.add(scheduled);
        return scheduled->game_id;
    };
    auto played = [&](int32_t game_id, int32_t at) {
        auto* line = new BASIC_BATTING_STATS();
        line->game_id = game_id;
        line->position = uint8_t(at);
        w.player.game_batting.add(line);
    };
    EXPECT_FALSE(w.player.caught_today());
    played(add_game(7, 0), 2); // caught today
    played(add_game(7, 1), 3); // an exhibition today at first base: passed over
    played(add_game(8, 0), 3); // tomorrow: passed over
    EXPECT_TRUE(w.player.caught_today());
    played(add_game(6, 0), 2); // a game of yesterday ends the search
    EXPECT_FALSE(w.player.caught_today());
}
