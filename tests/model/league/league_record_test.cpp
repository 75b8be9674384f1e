// What a new league holds before any template, importer or file fills it, and the record's
// small lookups.
#include <gtest/gtest.h>

#include <string>

#include "league.h"
#include "random.h"

namespace {

TEST(LeagueRecord, a_new_league_has_the_defaults_of_a_level_one_league_of_2015) {
    qelm_srand(7);
    const LEAGUE league;
    EXPECT_STREQ(league.name.c_str(), "");
    EXPECT_STREQ(league.abbr.c_str(), "");
    EXPECT_EQ(league.league_level, 1);
    EXPECT_EQ(league.league_reputation, 10);
    EXPECT_EQ(league.season_year, 2015);
    EXPECT_EQ(league.historical_year, 2015);
    EXPECT_EQ(league.draft_date, CALENDAR_DATE(5, 6, 2015));
    EXPECT_EQ(league.international_fa_reveal_date, CALENDAR_DATE(1, 7, 2015));
    EXPECT_EQ(league.roster_expand_date, CALENDAR_DATE(1, 9, 2015));
    EXPECT_EQ(league.rule_5_draft_date, CALENDAR_DATE(1, 12, 2015));
    EXPECT_FALSE(league.start_date.is_valid());
    EXPECT_EQ(league.days_until_deadline, -1);
    EXPECT_EQ(league.stagger_series_start, 1);
    EXPECT_EQ(league.flag_v97, 1);
    EXPECT_EQ(league.picture_flag, 1);
    EXPECT_EQ(league.rules_schedule_auto_adjust_dates, 1);
    EXPECT_EQ(league.rules_schedule_preferred_start_day, 2);
    EXPECT_EQ(league.custom_bracket.size(), size_t(LEAGUE_BRACKET_SLOTS));
    for (int32_t round = 0; round < LEAGUE_PLAYOFF_ROUNDS; ++round) {
        EXPECT_EQ(league.best_of[round], round == 0 ? 5 : 7) << round;
        EXPECT_EQ(league.home_away_format[round], 3) << round;
        EXPECT_EQ(league.round_matchup_mode[round], 0) << round;
        EXPECT_EQ(league.round_names[round].c_str(), "Round " + std::to_string(round + 1));
    }
    for (int32_t value : league.daily_random_values) {
        EXPECT_GE(value, 1);
        EXPECT_LE(value, 10000000);
    }
    int32_t color = 0;
    league.get_background_color(color);
    EXPECT_EQ(color, LEAGUE_DEFAULT_BACKGROUND_COLOR);
    league.get_text_color(color);
    EXPECT_EQ(color, LEAGUE_DEFAULT_TEXT_COLOR);
}

TEST(LeagueRecord, the_daily_random_values_replay_from_one_seed) {
    qelm_srand(11);
    const LEAGUE first;
    qelm_srand(11);
    const LEAGUE second;
    for (int32_t i = 0; i < LEAGUE_DAILY_RANDOM_VALUES; ++i)
        EXPECT_EQ(first.daily_random_values[i], second.daily_random_values[i]);
}

TEST(LeagueRecord, enabling_evolution_leaves_the_schedule_length_off_and_the_years_alone) {
    LEAGUE league;
    league.evolution_options[LEAGUE_EVOLUTION_SCHEDULE_LENGTH].enabled = 1;
    for (int32_t kind = 0; kind < LEAGUE_EVOLUTION_KINDS; ++kind)
        league.evolution_options[kind].year = 1990 + kind;
    league.enable_league_evolution();
    EXPECT_EQ(league.evolution_enabled, 1);
    for (int32_t kind = 0; kind < LEAGUE_EVOLUTION_KINDS; ++kind) {
        EXPECT_EQ(league.evolution_options[kind].enabled, kind == LEAGUE_EVOLUTION_SCHEDULE_LENGTH ? 0 : 1)
            << kind;
        EXPECT_EQ(league.evolution_options[kind].year, 1990 + kind) << kind;
    }
}

} // namespace
