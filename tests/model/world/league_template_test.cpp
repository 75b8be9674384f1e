// The league template recipe with the major league's data and the settings table of all the
// templates.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "league.h"
#include "league_template.h"
#include "new_world_fixture.h"
#include "qelm_string.h"
#include "team.h"
#include "template_settings.h"
#include "world.h"

using new_world_test::NEW_WORLD;

namespace {

LEAGUE* league_with_id(WORLD& world, int32_t id) {
    for (LEAGUE* league : records_of<LEAGUE>(world.leagues))
        if (league->league_id == id) return league;
    return nullptr;
}

} // namespace

TEST(TemplateSettingsTable, rows_follow_the_template_catalogue_and_keep_their_draft_rules) {
    const struct {
        const char* abbr;
        int32_t level;
    } catalogue[] = {{"MLB", 1}, {"IL", 2},   {"PCL", 2}, {"EL", 3},  {"SL", 3},  {"TEX", 3},
                     {"CAL", 4}, {"CAR", 4},  {"FSL", 4}, {"MID", 4}, {"SAL", 4}, {"NYP", 5},
                     {"NWL", 5}, {"APP", 6},  {"AZL", 6}, {"GCL", 6}, {"PIO", 6}, {"ARI", 9},
                     {"DOM", 9}, {"PUE", 9},  {"MXW", 9}, {"VEN", 9}, {"MEX", 8}, {"NPB", 1},
                     {"NGN", 2}, {"TPBL", 8}, {"KBO", 8}, {"CBL", 8}, {"IBL", 8}, {"HH", 8}};
    const auto table = template_settings_table();
    ASSERT_EQ(table.size(), std::size(catalogue));
    for (size_t i = 0; i < table.size(); ++i) {
        const TEMPLATE_SETTINGS& row = table[i];
        SCOPED_TRACE(row.abbr);
        EXPECT_STREQ(row.abbr, catalogue[i].abbr);
        EXPECT_EQ(find_template_settings(row.abbr), &row);
        EXPECT_GE(row.preferred_start.month, 1);
        EXPECT_LE(row.preferred_start.month, 12);
        EXPECT_GE(row.start_weekday, 1);
        EXPECT_LE(row.start_weekday, 7);
        EXPECT_GT(row.games_per_team, 0);
        if (row.rules) {
            EXPECT_EQ(row.rules->draft_pool_rounds, row.rules->amateur_draft_rounds + 1);
            EXPECT_NE(row.head, HEAD_MINOR);
        }
        // The affiliated minor leagues and the fall league draw their crowds by level.
        if (i >= 1 && i <= 17) {
            EXPECT_EQ(row.head, HEAD_MINOR);
            EXPECT_EQ(row.average_attendance, (10 - catalogue[i].level) * 1500);
            EXPECT_EQ(row.finances, nullptr);
        }
        EXPECT_EQ(row.roster_composition, std::strcmp(row.abbr, "NGN") != 0);
        EXPECT_EQ(row.evolution, row.head != HEAD_MINOR);
    }
    EXPECT_EQ(find_template_settings("XYZ"), nullptr);
}

TEST_F(NEW_WORLD, the_major_league_builds_thirty_clubs_with_their_homes_and_colours) {
    ASSERT_TRUE(database.create_major_league_baseball_template());
    LEAGUE* league = league_with_id(world, 1);
    ASSERT_NE(league, nullptr);
    EXPECT_STREQ(league->name.c_str(), "Major League Baseball");
    EXPECT_EQ(league->nation_id, new_world_test::USA);
    ASSERT_EQ(database.teams.length, 30);
    const TEAM* first = database.get_team(1);
    const TEAM* last = database.get_team(30);
    EXPECT_STREQ(first->full_name().c_str(), "Baltimore Orioles");
    EXPECT_STREQ(last->full_name().c_str(), "San Francisco Giants");
    for (const TEAM* team : records_of<TEAM>(database.teams)) {
        SCOPED_TRACE(team->full_name().c_str());
        EXPECT_GT(team->city_id, 0);
        EXPECT_EQ(team->parent_team_id, 0);
        EXPECT_EQ(team->nation_id,
                  team->name.equals("Toronto") ? new_world_test::CANADA : new_world_test::USA);
        EXPECT_NE(team->background_color, 0u); // every club is in the colour table
    }
    auto club = [&](const char* name, const char* nickname) {
        return database.get_team(database.get_team_id(name, nickname));
    };
    EXPECT_EQ(club("New York", "Yankees")->city_id, club("New York", "Mets")->city_id);
    EXPECT_EQ(club("Chicago", "White Sox")->city_id, club("Chicago", "Cubs")->city_id);
    EXPECT_EQ(club("Los Angeles", "Angels")->city_id, club("Los Angeles", "Dodgers")->city_id);
    // A look-up name finds the most populous city of that name.
    EXPECT_EQ(club("Texas", "Rangers")->city_id, arlington_texas);
    const TEAM* toronto = club("Toronto", "Blue Jays");
    EXPECT_EQ(toronto->background_color, 0xFF043EA4u);
    EXPECT_EQ(toronto->text_color, 0xFFFFFFFFu);
    EXPECT_EQ(toronto->jersey_away_color, 0xFFEBEBEBu);
    ASSERT_EQ(league->sub_leagues.size(), 2u);
    EXPECT_STREQ(league->sub_leagues[0].name.c_str(), "American League");
    EXPECT_EQ(league->sub_leagues[0].designated_hitter, 1);
    EXPECT_EQ(league->sub_leagues[1].designated_hitter, 0);
    EXPECT_EQ(league->sub_leagues[1].divisions[2].division_number, 3);
    EXPECT_EQ(league->count_teams(0), 15);
}

TEST_F(NEW_WORLD, the_major_league_stores_its_settings) {
    ASSERT_TRUE(database.create_major_league_baseball_template());
    const LEAGUE& l = *league_with_id(world, 1);
    const struct {
        const char* field;
        double actual, expected;
    } values[] = {
        {"games per team", double(l.rules_schedule_games_per_team), 162},
        {"typical series", double(l.rules_schedule_typical_series), 3},
        {"balanced", double(l.rules_schedule_balanced), 0},
        {"inter-league", double(l.rules_schedule_inter_league), 1},
        {"start weekday", double(l.rules_schedule_preferred_start_day), 1},
        {"force start day", double(l.rules_schedule_force_start_day), 1},
        {"auto adjust dates", double(l.rules_schedule_auto_adjust_dates), 1},
        {"preferred start day", double(l.preferred_start_date.day), 1},
        {"preferred start month", double(l.preferred_start_date.month), 4},
        {"preferred start year", double(l.preferred_start_date.year), 2015},
        {"draft day", double(l.draft_date.day), 5},
        {"draft month", double(l.draft_date.month), 6},
        {"rule 5 month", double(l.rule_5_draft_date.month), 12},
        {"roster expansion month", double(l.roster_expand_date.month), 9},
        {"amateur draft", double(l.rules_amateur_draft), 1},
        {"FA compensation", double(l.rules_fa_compensation), 1},
        {"fantasy draft", double(l.start_fantasy_draft), 1},
        {"active roster", double(l.rules_active_roster_limit), 25},
        {"secondary roster", double(l.rules_secondary_roster_limit), 40},
        {"expanded roster", double(l.rules_expanded_roster_limit), 40},
        {"waivers", double(l.rules_waiver_period_length), 3},
        {"DFA", double(l.rules_dfa_period_length), 10},
        {"service days", double(l.rules_min_service_days), 172},
        {"FA years", double(l.rules_fa_minimum_years), 6},
        {"arbitration years", double(l.rules_salary_arbitration_minimum_years), 3},
        {"minor FA years", double(l.rules_minor_league_fa_minimum_years), 6},
        {"foreigner limit", double(l.rules_foreigner_limit), 0},
        {"rule 5", double(l.rules_rule_5), 1},
        {"options", double(l.rules_minor_league_options), 1},
        {"financials", double(l.rules_financials), 1},
        {"trading", double(l.rules_trading), 1},
        {"spring training", double(l.rules_spring_training), 1},
        {"draft rounds", double(l.rules_amateur_draft_rounds), 30},
        {"current draft rounds", double(l.amateur_draft->rounds), 30},
        {"pool rounds", double(l.generate_draft_rounds), 31},
        {"use of relievers", double(l.use_of_relievers), 3},
        {"use of closers", double(l.use_of_closers), 2},
        {"pitcher stamina", double(l.pitcher_stamina_tendency), -1},
        {"pinch hit for pitchers", double(l.pinch_hit_for_pitchers), 2},
        {"pinch hit for position players", double(l.pinch_hit_for_position_players), -1},
        {"stealing", double(l.stealing_bases), 0},
        {"hit and run", double(l.hit_and_run), -1},
        {"bunting", double(l.bunting), -1},
        {"rotation", double(l.rotation_size), 5},
        {"2012 rules", double(l.cba_2012_rules), 1},
        {"all-star roster", double(l.allstar_roster_size), 33},
        {"all-star DH", double(l.allstar_force_dh), 1},
        {"evolution", double(l.evolution_enabled), 1},
        {"relievers with DH", double(l.relievers_dh), 7},
        {"relievers without DH", double(l.relievers_non_dh), 7},
        {"playoff mode", double(l.play_off_mode), 1},
        {"custom playoffs", double(l.custom_playoffs), 1},
        {"rounds", double(l.max_round), 4},
        {"wild cards", double(l.num_wild_cards), 2},
        {"round 1 games", double(l.best_of[0]), 1},
        {"round 2 games", double(l.best_of[1]), 5},
        {"round 3 games", double(l.best_of[2]), 7},
        {"round 4 games", double(l.best_of[3]), 7},
        {"round 2 pattern", double(l.home_away_format[1]), 3},
        {"seeding", double(l.round_matchup_mode[0]), 1},
        {"later rounds", double(l.reseed_mode), 0},
        {"wild cards seeded lowest", double(l.wild_cards_seeded_lowest), 1},
        {"all-star home field", double(l.allstar_winner_homefield), 1},
    };
    for (const auto& v : values)
        EXPECT_EQ(v.actual, v.expected) << v.field;
    EXPECT_STREQ(l.pitcher_award_name.c_str(), "Cy Young Award");
    EXPECT_STREQ(l.round_names[3].c_str(), "World Series");
    // Three division winners and two wild cards a sub-league; the wild cards meet first.
    for (int32_t sub = 0; sub < 2; ++sub) {
        EXPECT_EQ(l.qualification_table[sub][0][0] + l.qualification_table[sub][1][0] +
                      l.qualification_table[sub][2][0],
                  3);
        EXPECT_EQ(l.qualification_table[sub][3][0] + l.qualification_table[sub][3][1], 2);
        const BRACKET_SLOT& bye = l.custom_bracket[size_t(4 * sub * 10 * 2)];
        EXPECT_EQ(bye.team_slot, 255);
        EXPECT_EQ(bye.source_d, 1);
        EXPECT_EQ(bye.source_a, sub);
        const BRACKET_SLOT& wild_card = l.custom_bracket[size_t((4 * sub + 1) * 10 * 2)];
        EXPECT_EQ(wild_card.team_slot, 5);
        EXPECT_EQ(l.custom_bracket[size_t((4 * sub + 1) * 10 * 2 + 1)].team_slot, 4);
    }
}

TEST_F(NEW_WORLD, a_second_major_league_is_refused_with_a_message_even_after_a_deletion) {
    ASSERT_TRUE(database.create_major_league_baseball_template());
    QELM_STRING message;
    EXPECT_FALSE(database.create_major_league_baseball_template(&message));
    EXPECT_NE(std::string(message.c_str()).find("id 1"), std::string::npos) << message.c_str();
    EXPECT_EQ(world.leagues.length, 1);
    EXPECT_EQ(database.teams.length, 30);
    league_with_id(world, 1)->deleted = true;
    EXPECT_FALSE(database.create_major_league_baseball_template(&message));
    EXPECT_EQ(world.leagues.length, 1);
}

TEST_F(NEW_WORLD, template_clubs_follow_the_clubs_the_database_holds_and_dates_follow_the_game) {
    for (int32_t i = 0; i < 3; ++i) {
        auto* team = new TEAM("Elsewhere", "ELS", "Others");
        database.teams.add(team);
        team->team_id = database.teams.length;
    }
    // Built as a new game, the template's year is the world's start year.
    world.start_year = 2020;
    DATABASE *loaded = current_database, *building = new_game_database;
    current_database = nullptr;
    new_game_database = &database;
    ASSERT_TRUE(database.create_major_league_baseball_template());
    current_database = loaded;
    new_game_database = building;
    EXPECT_EQ(database.get_team(4)->full_name(), QELM_STRING("Baltimore Orioles"));
    EXPECT_EQ(database.get_team(33)->full_name(), QELM_STRING("San Francisco Giants"));
    const LEAGUE& league = *league_with_id(world, 1);
    EXPECT_EQ(league.draft_date.year, 2020);
    EXPECT_EQ(league.preferred_start_date.year, 2020);
}
