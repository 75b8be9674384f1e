#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "current_game_fixture.h"
#include "league.h"
#include "random.h"

namespace {

// A top league with one season of history whose only allowed change is `kind`, in `state`.
LEAGUE& evolving_league(zb_test::CURRENT_GAME& game, int32_t kind, int32_t state) {
    LEAGUE& league = game.add_league(1);
    league.evolution_enabled = 1;
    league.league_state = state;
    league.history.push_back(std::make_unique<LEAGUE_HISTORY>());
    league.evolution_options[kind].enabled = 1;
    return league;
}

constexpr int32_t kind_schedule = 3, kind_disabled_list = 7, kind_free_agency = 13, kind_offense = 15,
                  kind_pitching = 16;

} // namespace

// Each kind belongs to one of the two yearly calls: the offense kind only at the offseason's
// start, and it records its year and that of the pitching kind once it happens.
TEST(LeagueEvolution, a_kind_applies_only_in_its_state_and_records_its_year) {
    qelm_srand(5);
    zb_test::CURRENT_GAME game;
    LEAGUE& league = evolving_league(game, kind_offense, LEAGUE_STATE_PRESEASON);
    for (int32_t i = 0; i < 300; ++i)
        league.run_league_evolution();
    EXPECT_DOUBLE_EQ(league.league_totals_mod_hr, 1.0) << "never at the new season";
    league.league_state = LEAGUE_STATE_OFFSEASON;
    for (int32_t i = 0; i < 1000 && league.evolution_options[kind_offense].year == 0; ++i)
        league.run_league_evolution();
    EXPECT_EQ(league.evolution_options[kind_offense].year, league.season_year);
    EXPECT_EQ(league.evolution_options[kind_pitching].year, league.season_year);
    EXPECT_NEAR(league.league_totals_mod_hr, 1.08, 1e-12);
    for (int32_t i = 0; i < 300; ++i)
        league.run_league_evolution();
    EXPECT_NEAR(league.league_totals_mod_hr, 1.08, 1e-12) << "15 years must pass first";
    league.season_year += 15;
    for (int32_t i = 0; i < 1000 && league.evolution_options[kind_offense].year != league.season_year; ++i)
        league.run_league_evolution();
    EXPECT_NEAR(league.league_totals_mod_hr, 1.16, 1e-12);
}

TEST(LeagueEvolution, leagues_with_a_parent_a_feeder_or_no_history_never_evolve) {
    for (int32_t variant = 0; variant < 3; ++variant) {
        zb_test::CURRENT_GAME game;
        LEAGUE& league = evolving_league(game, kind_offense, LEAGUE_STATE_OFFSEASON);
        if (variant == 0) league.parent_league_id = 2;
        if (variant == 1) league.feeding_league_id = 2;
        if (variant == 2) league.history.clear();
        for (int32_t i = 0; i < 500; ++i)
            league.run_league_evolution();
        EXPECT_DOUBLE_EQ(league.league_totals_mod_hr, 1.0) << variant;
    }
}

// Each row: the kind, a setup, and every value the changed figure may end at (the start value
// included, for runs where the kind's odds did not come up).
TEST(LeagueEvolution, numeric_changes_stay_within_their_rules) {
    struct ROW {
        const char* name;
        int32_t kind;
        void (*setup)(LEAGUE&);
        int32_t (*value)(const LEAGUE&);
        std::set<int32_t> allowed;
    };
    const ROW rows[] = {
        {"162 games: 4 (3.24 made even) or 6 (doubled) up or down",
         kind_schedule,
         [](LEAGUE& l) {
             l.rules_schedule_balanced = 1;
             l.rules_schedule_games_per_team = 162;
         },
         [](const LEAGUE& l) { return l.rules_schedule_games_per_team; },
         {156, 158, 162, 166, 168}},
        {"40 games never change",
         kind_schedule,
         [](LEAGUE& l) {
             l.rules_schedule_balanced = 1;
             l.rules_schedule_games_per_team = 40;
         },
         [](const LEAGUE& l) { return l.rules_schedule_games_per_team; },
         {40}},
        {"a disabled list of 28 days only reaches 30 going up",
         kind_disabled_list,
         [](LEAGUE& l) { l.disabled_list_days = 28; },
         [](const LEAGUE& l) { return int32_t(l.disabled_list_days); },
         {21, 24, 26, 28, 30}},
        {"free agency at 6 with arbitration at 5 only goes up",
         kind_free_agency,
         [](LEAGUE& l) {
             l.rules_fa_minimum_years = 6;
             l.rules_salary_arbitration_minimum_years = 5;
         },
         [](const LEAGUE& l) { return int32_t(l.rules_fa_minimum_years); },
         {6, 7}},
    };
    qelm_srand(17);
    for (const ROW& row : rows) {
        std::set<int32_t> seen;
        for (int32_t trial = 0; trial < 400; ++trial) {
            zb_test::CURRENT_GAME game;
            const int32_t state =
                row.kind == kind_free_agency ? LEAGUE_STATE_PRESEASON : LEAGUE_STATE_OFFSEASON;
            LEAGUE& league = evolving_league(game, row.kind, state);
            row.setup(league);
            league.run_league_evolution();
            seen.insert(row.value(league));
            if (row.kind == kind_free_agency && league.rules_fa_minimum_years == 7) {
                EXPECT_EQ(league.rules_salary_arbitration_minimum_years, 6);
            }
            if (row.kind == kind_schedule && league.rules_schedule_games_per_team != 162 &&
                league.rules_schedule_games_per_team != 40) {
                EXPECT_EQ(league.schedule_alteration_pending, 1);
            }
        }
        for (int32_t value : seen)
            EXPECT_TRUE(row.allowed.count(value)) << row.name << ": " << value;
        EXPECT_GT(seen.size(), row.allowed.size() > 1 ? 1u : 0u) << row.name << ": some change happened";
    }
}
