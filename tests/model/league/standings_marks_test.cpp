#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "current_game_fixture.h"
#include "league.h"
#include "team.h"

namespace {

// A club's record and the marks it should end with.
struct CLUB {
    int16_t w, l;
    uint8_t mark;
    const char* prefix;
    int32_t games_out;
};

// One sub-league; its divisions list their clubs in standings order. `custom` holds the
// qualification rows (divisions, then the wild cards) of a custom playoff format; empty for
// the default one.
struct SCENARIO {
    const char* name;
    int32_t games;
    int16_t wild_cards;
    bool in_progress;
    int32_t state;
    std::vector<std::vector<CLUB>> divisions;
    std::vector<std::vector<uint8_t>> custom;
    bool refused = false;
    const char* prefix_before = "";
};

// The standings as the division sort leaves them: percentage, and games behind the division's
// best record in wins minus losses.
void set_standings(std::vector<std::unique_ptr<TEAM>>& clubs) {
    const TEAM* best = nullptr;
    for (const auto& club : clubs)
        if (!best || club->record.w - club->record.l > best->record.w - best->record.l) best = club.get();
    for (const auto& club : clubs) {
        TEAM_STANDING& r = club->record;
        r.g = int16_t(r.w + r.l);
        r.pct = r.g ? double(r.w) / r.g : 0.0;
        r.gb = ((best->record.w - r.w) + (r.l - best->record.l)) / 2.0;
    }
}

} // namespace

TEST(StandingsMarks, clubs_are_marked_by_what_they_can_still_reach) {
    const SCENARIO scenarios[] = {
        {"a one-club division clinches at once", 162, 0, true, 2, {{{10, 10, 1, "x-", 0}}}, {}},
        {"90-60 with 12 left: the second can still reach 92 wins",
         162,
         0,
         true,
         2,
         {{{90, 60, 0, "", 0}, {80, 70, 0, "", 10}}},
         {}},
        {"93-60: the second tops out at 92",
         162,
         0,
         true,
         2,
         {{{93, 60, 1, "x-", 0}, {80, 70, 3, "e-", 11}}},
         {}},
        // The wild-card race is open: the second club of the second division can still reach
        // the leaders and the wild-card holder; the eliminated are half the wins-minus-losses
        // gap behind the wild card, rounded half away from zero.
        {"a race in progress with one wild card",
         162,
         1,
         true,
         2,
         {{{100, 52, 1, "x-", 0}, {88, 64, 0, "", 0}, {70, 81, 3, "e-", 18}},
          {{90, 62, 0, "", 0}, {87, 65, 0, "", 3}, {60, 92, 3, "e-", 28}}},
         {}},
        {"the same standings as the final field",
         162,
         1,
         false,
         2,
         {{{100, 52, 1, "x-", 0}, {88, 64, 2, "z-", 0}, {70, 81, 3, "e-", 18}},
          {{90, 62, 1, "x-", 0}, {87, 65, 0, "", 3}, {60, 92, 3, "e-", 28}}},
         {}},
        {"after the regular season the eliminated keep their text",
         162,
         1,
         false,
         4,
         {{{100, 52, 1, "x-", 0}, {88, 64, 2, "z-", 0}, {70, 81, 3, "old-", 18}},
          {{90, 62, 1, "x-", 0}, {87, 65, 0, "old-", 3}, {60, 92, 3, "old-", 28}}},
         {},
         false,
         "old-"},
        // The second can still catch the leader, but the first club out of the wild card
        // cannot catch either: both have a place, neither the division yet.
        {"places out of reach of the first club out are clinched",
         162,
         1,
         true,
         2,
         {{{100, 52, 2, "z-", 0}, {95, 57, 2, "z-", 0}, {70, 82, 3, "e-", 25}}},
         {}},
        // A division whose clubs all qualify: the first keeps "x-" also in the final field.
        {"every club qualifies, final",
         162,
         0,
         false,
         2,
         {{{90, 72, 1, "x-", 0}, {80, 82, 2, "z-", 0}}},
         {{1, 1}, {}}},
        {"every club qualifies, in progress",
         162,
         0,
         true,
         2,
         {{{90, 60, 2, "z-", 0}, {80, 70, 2, "z-", 0}}},
         {{1, 1}, {}}},
        {"two places of three by the table, the third out of reach",
         162,
         0,
         true,
         2,
         {{{100, 50, 1, "x-", 0}, {80, 70, 2, "z-", 0}, {60, 95, 3, "e-", 22}}},
         {{1, 1, 0}, {}}},
        {"a table of 1, 0, 1 marks nothing",
         162,
         0,
         true,
         2,
         {{{100, 50, 0, "old-", 0}, {95, 55, 0, "old-", 0}, {60, 95, 0, "old-", 0}}},
         {{1, 0, 1}, {}},
         true,
         "old-"},
    };
    for (const SCENARIO& scenario : scenarios) {
        zb_test::CURRENT_GAME game;
        LEAGUE& league = game.add_league(1);
        league.sub_leagues.resize(1);
        league.rules_schedule_games_per_team = scenario.games;
        league.num_wild_cards = scenario.wild_cards;
        league.league_state = scenario.state;
        league.custom_playoffs = scenario.custom.empty() ? 0 : 1;
        for (size_t row = 0; row < scenario.custom.size(); ++row)
            for (size_t place = 0; place < scenario.custom[row].size(); ++place)
                league.qualification_table[0][row][place] = scenario.custom[row][place];
        std::vector<std::vector<std::unique_ptr<TEAM>>> divisions(scenario.divisions.size());
        int32_t next_id = 1;
        for (size_t d = 0; d < scenario.divisions.size(); ++d) {
            league.sub_leagues[0].divisions.emplace_back();
            for (const CLUB& club : scenario.divisions[d]) {
                const std::string name = "Club " + std::to_string(next_id);
                auto team = std::make_unique<TEAM>(name.c_str());
                team->team_id = next_id++;
                team->record.w = club.w;
                team->record.l = club.l;
                team->clinch_prefix.assign(scenario.prefix_before);
                game.lend_team(*team);
                league.sub_leagues[0].divisions.back().team_ids.push_back(team->team_id);
                divisions[d].push_back(std::move(team));
            }
            set_standings(divisions[d]);
        }

        EXPECT_EQ(league.set_clinch_marks(scenario.in_progress), scenario.refused) << scenario.name;
        for (size_t d = 0; d < divisions.size(); ++d)
            for (size_t i = 0; i < divisions[d].size(); ++i) {
                const TEAM& team = *divisions[d][i];
                const CLUB& want = scenario.divisions[d][i];
                const std::string where = std::string(scenario.name) + ", " + team.name.c_str();
                EXPECT_EQ(team.playoff_mark, want.mark) << where;
                EXPECT_STREQ(team.clinch_prefix.c_str(), want.prefix) << where;
                EXPECT_EQ(team.get_games_out(), want.games_out) << where;
            }
    }
}

TEST(StandingsMarks, games_out_keep_their_sign_in_their_byte_and_stop_at_its_ends) {
    TEAM team;
    for (int32_t games : {0, 5, -3, 127, -128}) {
        team.set_games_out(games);
        EXPECT_EQ(team.get_games_out(), games);
    }
    team.set_games_out(300);
    EXPECT_EQ(team.get_games_out(), 127);
    team.set_games_out(-300);
    EXPECT_EQ(team.get_games_out(), -128);
}
