// The season's leader boards: places with ties, the categories where less is better (0 counts
// there), the triple crowns found across the categories, and a rebuild of a past season that
// adds nothing twice and announces nothing.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "current_game_fixture.h"
#include "league.h"
#include "people_test_support.h"
#include "player.h"
#include "player_records.h"

using namespace people_test;

namespace {

constexpr int32_t wins_index = 29, strikeouts_index = 38, era_index = 40, fip_minus_index = 49;

// League 1 in 2024, one club of 10 games in each of two sub-leagues.
struct LEADERS_WORLD {
    VERSION_GUARD guard;
    zb_test::CURRENT_GAME game{CALENDAR_DATE(1, 10, 2024)};
    LEAGUE& league = game.add_league(1);
    TEAM clubs[2] = {TEAM("Austin", "AUS", "Owls"), TEAM("Boston", "BOS", "Bees")};
    std::deque<PLAYER> players;

    LEADERS_WORLD() {
        league.season_year = 2024;
        league.rules_schedule_games_per_team = 10;
        league.sub_leagues.resize(2);
        for (int32_t i = 0; i < 2; ++i) {
            clubs[i].team_id = i + 1;
            clubs[i].league_id = 1;
            clubs[i].sub_league_id = i;
            clubs[i].record.g = 10;
            game.lend_team(clubs[i]);
            league.sub_leagues[size_t(i)].sub_league_id = i;
            league.sub_leagues[size_t(i)].divisions.resize(1);
            league.sub_leagues[size_t(i)].divisions[0].team_ids = {i + 1};
        }
    }
    PLAYER& pitcher(const char* last, int32_t outs, int32_t earned, int32_t wins, int32_t strikeouts) {
        PLAYER& p = players.emplace_back();
        p.id = int32_t(players.size());
        p.position = 1;
        p.role = 11;
        p.league_id = 1;
        p.team_id = p.organization_id = 1;
        p.set_last_name(last);
        p.set_first_name("Al");
        auto* line = new BASIC_PITCHING_STATS();
        line->year = 2024;
        line->league_id = 1;
        line->team_id = 1;
        line->level_id = 1;
        line->split_id = 1;
        line->g = 3;
        line->ip = uint16_t(outs / 3);
        line->er = uint16_t(earned);
        line->r = uint16_t(earned);
        line->k = uint16_t(strikeouts);
        line->w = uint8_t(wins);
        line->bf = uint16_t(outs + 5);
        p.career_pitching.add(line);
        game.lend_player(p);
        game.database.active_players.add(&p);
        return p;
    }
    // "place@year" of the player's entries of a category in sub-league 0, in list order.
    static std::string places(const PLAYER& p, int32_t category) {
        std::string out;
        for (int32_t i = 0; i < p.leaders.get_length(); ++i) {
            const auto* e = p.leaders.get_as<PLAYER_LEAGUE_LEADER>(i);
            if (e->category != category || e->sub_league_id != 0) continue;
            EXPECT_EQ(e->player_id, 1) << "the entry's first field holds the league";
            out += (out.empty() ? "" : " ") + std::to_string(e->place) + "@" + std::to_string(e->year);
        }
        return out;
    }
};

} // namespace

TEST(SeasonLeaders, the_category_table_ends_with_war_and_fip_minus_sits_at_49) {
    EXPECT_EQ(LEAGUE::season_leader_code(0), 502);
    EXPECT_EQ(LEAGUE::season_leader_code(wins_index), 603);
    EXPECT_EQ(LEAGUE::season_leader_code(era_index), 634);
    EXPECT_EQ(LEAGUE::season_leader_code(fip_minus_index), 674);
    EXPECT_EQ(LEAGUE::season_leader_code(59), 673);
    EXPECT_EQ(LEAGUE::season_leader_code(60), 0);
}

TEST(SeasonLeaders, tied_leaders_share_first_place_and_the_crown_goes_to_all_three_categories_leader) {
    LEADERS_WORLD w;
    PLAYER& ace = w.pitcher("Ace", 45, 1, 6, 30); // leads wins (shared), strikeouts and ERA
    PLAYER& bo = w.pitcher("Bo", 30, 5, 6, 10);
    PLAYER& cy = w.pitcher("Cy", 30, 6, 2, 10);
    w.league.compute_season_leaders(0, true);

    EXPECT_EQ(LEADERS_WORLD::places(ace, wins_index), "1@2024");
    EXPECT_EQ(LEADERS_WORLD::places(bo, wins_index), "1@2024") << "equal wins share the place";
    EXPECT_EQ(LEADERS_WORLD::places(cy, wins_index), "3@2024");
    EXPECT_EQ(LEADERS_WORLD::places(ace, strikeouts_index), "1@2024");
    EXPECT_EQ(LEADERS_WORLD::places(bo, strikeouts_index), "2@2024");
    EXPECT_EQ(LEADERS_WORLD::places(cy, strikeouts_index), "2@2024");
    EXPECT_EQ(LEADERS_WORLD::places(ace, era_index), "1@2024");
    EXPECT_EQ(LEADERS_WORLD::places(cy, era_index), "3@2024");

    ASSERT_EQ(w.league.accomplishments.size(), 1u) << "one pitching triple crown";
    const LEAGUE_ACCOMPLISHMENT& crown = w.league.accomplishments[0];
    EXPECT_EQ(crown.kind, 9);
    EXPECT_EQ(crown.player_id, ace.id);
    EXPECT_EQ(crown.team_id, 1);
    EXPECT_EQ(crown.year, 2024);
    EXPECT_EQ(crown.values[0], 1) << "1 marks a pitching crown";
}

TEST(SeasonLeaders, a_past_season_rebuilt_twice_adds_nothing_twice_and_announces_nothing) {
    LEADERS_WORLD w;
    PLAYER& ace = w.pitcher("Ace", 45, 1, 6, 30);
    w.pitcher("Bo", 30, 5, 6, 10);
    w.league.compute_season_leaders(2024, false);
    const int32_t entries = ace.leaders.get_length();
    EXPECT_GT(entries, 3);
    w.league.compute_season_leaders(2024, false);
    EXPECT_EQ(ace.leaders.get_length(), entries);
    EXPECT_TRUE(w.league.accomplishments.empty());
    // The current season's computation (year 0) always adds.
    w.league.compute_season_leaders(0, false);
    EXPECT_EQ(ace.leaders.get_length(), 2 * entries);
}

TEST(SeasonLeaders, zero_counts_where_less_is_better_and_nowhere_else) {
    LEADERS_WORLD w;
    PLAYER& zero = w.pitcher("Zero", 30, 0, 0, 0);
    PLAYER& other = w.pitcher("Other", 30, 3, 1, 4);
    w.league.compute_season_leaders(0, false);
    EXPECT_EQ(LEADERS_WORLD::places(zero, era_index), "1@2024") << "an ERA of 0.00 leads";
    EXPECT_EQ(LEADERS_WORLD::places(zero, wins_index), "") << "no wins, no entry";
    EXPECT_EQ(LEADERS_WORLD::places(other, wins_index), "1@2024");
    EXPECT_EQ(LEADERS_WORLD::places(other, era_index), "2@2024");
}
