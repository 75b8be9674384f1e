// The league's record in the world file: a league written and read back is the same league and
// the same bytes; files of older league data versions read with the defaults and repairs of the
// fields they lack or hold out of range; a template-form league ends after its history; and a
// league whose parent is gone is cut loose with one trace line.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "current_game_fixture.h"
#include "debug_stream.h"
#include "field_walk.h"
#include "folder.h"
#include "league.h"
#include "processing_status.h"
#include "stats_test_support.h"
#include "test_bytes.h"
#include "test_support.h"
#include "trace_log.h"

namespace {

// Reads as a league file of the given data version would (its statistics records in their
// newest layouts); the newest by default.
struct LEAGUE_VERSION {
    STATS_DATA_VERSIONS saved = stats_data_versions;
    explicit LEAGUE_VERSION(int32_t version = CURRENT_LEAGUE_DATA_VERSION) {
        stats_data_versions.set_current();
        stats_data_versions.league_data = version;
    }
    ~LEAGUE_VERSION() { stats_data_versions = saved; }
};

// The league's bytes in the layout of `version` (the writer's own walk, gated as a file of
// that version was).
std::string bytes_at(LEAGUE& league, int32_t version = CURRENT_LEAGUE_DATA_VERSION) {
    MEMORY_DEVICE device;
    FIELD_WALK walk(device, false, version);
    if (!walk_league_record(league, walk)) return "<write failed>";
    return std::string(reinterpret_cast<const char*>(device.data()), size_t(device.get_size()));
}

// Where two stored forms first differ; npos when they are the same.
size_t first_difference(const std::string& a, const std::string& b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return i;
    return a.size() == b.size() ? std::string::npos : n;
}

bool read_league(LEAGUE& league, const std::string& bytes, int32_t version, int64_t* left = nullptr) {
    LEAGUE_VERSION as_version(version);
    MEMORY_DEVICE device(bytes.data(), int32_t(bytes.size()));
    const bool ok = league.get_from_data_device(device);
    if (left) *left = device.remaining();
    return ok;
}

std::unique_ptr<LEAGUE_HISTORY> season(int32_t year) {
    auto entry = std::make_unique<LEAGUE_HISTORY>();
    entry->league_id = 7;
    entry->year = year;
    entry->batting_totals[1].ab = entry->batting_totals[1].pa = 5000 + year; // the reader derives pa
    entry->pitching_totals[0].ip = 1400;
    entry->best_fielder_id[1][9] = 77;
    entry->all_star_ids[0][49] = 88;
    entry->best_hitter_by_position_id[1][10] = 99;
    entry->best_reliever_id[0] = 12;
    entry->fielding_by_position[4].plays = 321;
    entry->round_names[3].assign("Final");
    entry->winner = 5;
    entry->playoff_series.resize(1);
    entry->playoff_series[0].team_id0 = 5;
    entry->sub_leagues.resize(1);
    entry->sub_leagues[0].divisions.resize(1);
    entry->sub_leagues[0].divisions[0].team_ids = {5, 6};
    entry->hof_votes.push_back({41, 0.8});
    return entry;
}

// A league with something other than its default in every kind of field and list.
void fill(LEAGUE& l) {
    l.league_id = 7;
    l.name.assign("Pacific Coast League");
    l.abbr.assign("PCL");
    l.league_level = 2;
    l.parent_league_id = 3;
    l.historical_year = 1999;
    l.custom_award_name.assign("Iron Man");
    l.league_values.push_back({});
    l.league_values.back().position = 4;
    l.league_values.back().value = 4321;
    l.rules_minimum_salary = 60000;
    l.rules_player_salary[7] = 2000000;
    l.rules_foreigner_limit = -1;
    l.league_totals_ab = 5000;
    l.league_totals_bb = 400;
    l.league_totals_hp = 50;
    l.league_totals_pa = 5450;
    l.avg_rating_contact = 52;
    l.avg_rating_fielding[9] = 61;
    l.group_avg_stats[13] = 900;
    l.engine_batting_totals[12].hr = 33;
    l.engine_pitching_totals.k = 1200;
    l.best_of[45] = 9;
    l.round_names[49].assign("Last round");
    l.playoff_series.resize(2);
    l.playoff_series[1].team_id1 = 12;
    l.playoff_series[1].result0 = 3;
    l.sub_leagues.resize(2);
    l.sub_leagues[1].name.assign("National");
    l.sub_leagues[1].designated_hitter = 1;
    l.sub_leagues[1].divisions.resize(3);
    l.sub_leagues[1].divisions[2].team_ids = {10, 11, 12};
    l.amateur_draft->rounds = 40;
    l.amateur_draft->picks.push_back({1, 1, 10, 0});
    l.rule5_draft->rounds = 3;
    l.free_agent_draft->rounds = 5;
    l.accomplishments.resize(1);
    l.accomplishments[0].values[4] = 500;
    l.history.push_back(season(1998));
    l.history.push_back(season(1999));
    l.scouting_budget_baseline = 12345;
    l.qualification_table[1][50][49] = 1;
    l.custom_bracket[LEAGUE_BRACKET_SLOTS - 1].slot_flag = 1;
    l.custom_bracket[3].source_c = 2;
    l.position_error_modifier[9] = 1.25;
    l.engine_fielding_totals[9].e = 17;
    l.record_books[1].list(RECORD_HOME_RUNS, 0).push_back(std::make_unique<RECORD_BOOK_ENTRY>());
    l.record_books[1].list(RECORD_HOME_RUNS, 0).back()->value = 4;
    l.evolution_options[28].year = 1990;
    l.history_notes.push_back({});
    l.history_notes.back().text.assign("Founded");
    l.transactions.push_back(std::make_unique<LEAGUE_TRANS>());
    l.transactions.back()->player_id = 44;
    l.historical_transaction_list.push_back(std::make_unique<LEAGUE_HISTORICAL_TRANSACTION>());
    l.historical_transaction_list.back()->to_team.assign("SEA");
    l.historical_lineup_list.push_back(std::make_unique<LEAGUE_HISTORICAL_LINEUP>());
    l.historical_lineup_list.back()->lineup_1_players[8].assign("ruthba01");
    l.daily_random_values[4] = 99;
    l.career_record_book.lists[21].push_back(std::make_unique<CAREER_RECORD_ENTRY>());
    l.career_record_book.lists[21].back()->value = 714;
    l.association_id = 2;
    l.origin_international.push_back({9, 54.162});
    l.avg_rating_more[12] = 3;
    l.avg_rating_more[8] = 4;
    l.value_stats_doubles[8] = 0.5;
    l.group_sd_stats[13] = 2.5;
    l.relievers_dh = 8;
    l.milestone_career_hits = 3000;
    l.allstar_votes[1][13].push_back({55, 1000});
    l.hof_votes.push_back({66, 0.9});
    l.offense_award_name.assign("Silver Bat");
    l.allstar_force_dh = 0;
}

TEST(LeagueFile, written_and_read_back_is_the_same_league_and_the_same_bytes) {
    LEAGUE league;
    fill(league);
    const std::string first = bytes_at(league);
    LEAGUE back;
    int64_t left = -1;
    ASSERT_TRUE(read_league(back, first, CURRENT_LEAGUE_DATA_VERSION, &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(first_difference(bytes_at(back), first), std::string::npos); // a league is a megabyte

    // A sample of the members, one of each kind of field and list.
    EXPECT_STREQ(back.name.c_str(), "Pacific Coast League");
    EXPECT_EQ(back.rules_foreigner_limit, -1); // stored as uint16, signed in memory
    EXPECT_EQ(back.league_values.at(0).value, 4321);
    EXPECT_EQ(back.best_of[45], 9);
    EXPECT_EQ(back.playoff_series.at(1).result0, 3);
    EXPECT_EQ(back.sub_leagues.at(1).divisions.at(2).team_ids, (std::vector<int32_t>{10, 11, 12}));
    EXPECT_EQ(back.amateur_draft->picks.size(), 1u);
    EXPECT_EQ(back.history.size(), 2u);
    EXPECT_EQ(back.find_by_key(1999)->batting_totals[1].ab, 6999);
    EXPECT_EQ(back.find_by_key(1999)->all_star_ids[0][49], 88);
    EXPECT_EQ(back.custom_bracket[LEAGUE_BRACKET_SLOTS - 1].slot_flag, 1);
    EXPECT_EQ(back.qualification_table[1][50][49], 1);
    EXPECT_EQ(back.record_books[1].list(RECORD_HOME_RUNS, 0).size(), 1u);
    EXPECT_EQ(back.historical_lineup_list.at(0)->lineup_1_players[8], "ruthba01");
    EXPECT_EQ(back.career_record_book.lists[21].at(0)->value, 714);
    EXPECT_EQ(back.allstar_votes[1][13].at(0).votes, 1000);
    EXPECT_EQ(back.avg_rating_more[8], 4);
    EXPECT_EQ(back.group_sd_stats[13], 2.5);
    EXPECT_EQ(back.allstar_force_dh, 0);
    // Every record the league owns names the league.
    for (const DRAFT* draft :
         {back.amateur_draft.get(), back.inaugural_draft.get(), back.free_agent_draft.get()})
        EXPECT_EQ(draft->league_id, 7);
    EXPECT_EQ(back.amateur_draft->kind, DRAFT_FIRST_YEAR);
    EXPECT_EQ(back.inaugural_draft->kind, DRAFT_INAUGURAL);
    EXPECT_EQ(back.free_agent_draft->kind, DRAFT_FREE_AGENT);
    EXPECT_EQ(back.rule5_draft->league_id, 7);
    EXPECT_EQ(back.record_books[0].header_value, 7);
    EXPECT_EQ(back.career_record_book.league_id, 7);
}

TEST(LeagueFile, plate_appearances_follow_from_at_bats_walks_and_hit_batsmen_whatever_was_stored) {
    LEAGUE league;
    fill(league);
    league.league_totals_pa = 1;
    LEAGUE back;
    ASSERT_TRUE(read_league(back, bytes_at(league), CURRENT_LEAGUE_DATA_VERSION));
    EXPECT_EQ(back.league_totals_pa, 5450);
    // Damaged totals wrap as counter sums do instead of overflowing.
    league.league_totals_ab = league.league_totals_bb = league.league_totals_hp = -1768515946;
    ASSERT_TRUE(read_league(back, bytes_at(league), CURRENT_LEAGUE_DATA_VERSION));
    EXPECT_EQ(back.league_totals_pa, int32_t(uint32_t(-1768515946) * 3u));
}

// A value stored out of range, and what the reader makes of it.
struct REPAIR_CASE {
    const char* what;
    std::function<void(LEAGUE&)> store;
    std::function<void(const LEAGUE&)> check;
};

TEST(LeagueFile, values_out_of_range_are_repaired_on_reading) {
    const REPAIR_CASE cases[] = {
        {"minimum salary 250,000 rounds to 5,000", [](LEAGUE& l) { l.rules_minimum_salary = 250000; },
         [](const LEAGUE& l) { EXPECT_EQ(l.salary_rounding_step, 5000); }},
        {"minimum salary 250,001 rounds to 10,000", [](LEAGUE& l) { l.rules_minimum_salary = 250001; },
         [](const LEAGUE& l) { EXPECT_EQ(l.salary_rounding_step, 10000); }},
        {"minimum salary 500 rounds to 1", [](LEAGUE& l) { l.rules_minimum_salary = 500; },
         [](const LEAGUE& l) { EXPECT_EQ(l.salary_rounding_step, 1); }},
        {"minimum salary 501 rounds to 10", [](LEAGUE& l) { l.rules_minimum_salary = 501; },
         [](const LEAGUE& l) { EXPECT_EQ(l.salary_rounding_step, 10); }},
        {"arbitration after free agency is off",
         [](LEAGUE& l) {
             l.rules_salary_arbitration_minimum_years = 7;
             l.rules_fa_minimum_years = 6;
         },
         [](const LEAGUE& l) { EXPECT_EQ(l.rules_salary_arbitration_minimum_years, 0); }},
        {"arbitration at free agency stays",
         [](LEAGUE& l) {
             l.rules_salary_arbitration_minimum_years = 6;
             l.rules_fa_minimum_years = 6;
         },
         [](const LEAGUE& l) { EXPECT_EQ(l.rules_salary_arbitration_minimum_years, 6); }},
        {"stamina modifier 2.0 stays", [](LEAGUE& l) { l.pitching_stamina_modifier = 2.0; },
         [](const LEAGUE& l) { EXPECT_EQ(l.pitching_stamina_modifier, 2.0); }},
        {"stamina modifier 0.1 stays", [](LEAGUE& l) { l.pitching_stamina_modifier = 0.1; },
         [](const LEAGUE& l) { EXPECT_EQ(l.pitching_stamina_modifier, 0.1); }},
        {"stamina modifier 2.01 reads 1.0", [](LEAGUE& l) { l.pitching_stamina_modifier = 2.01; },
         [](const LEAGUE& l) { EXPECT_EQ(l.pitching_stamina_modifier, 1.0); }},
        {"stamina modifier 0.09 reads 1.0", [](LEAGUE& l) { l.pitching_stamina_modifier = 0.09; },
         [](const LEAGUE& l) { EXPECT_EQ(l.pitching_stamina_modifier, 1.0); }},
        {"all-star winner 2 reads 0", [](LEAGUE& l) { l.allstar_winner = 2; },
         [](const LEAGUE& l) { EXPECT_EQ(l.allstar_winner, 0); }},
        {"all-star winner 1 stays", [](LEAGUE& l) { l.allstar_winner = 1; },
         [](const LEAGUE& l) { EXPECT_EQ(l.allstar_winner, 1); }},
        {"champion -5 reads 0", [](LEAGUE& l) { l.winner = -5; },
         [](const LEAGUE& l) { EXPECT_EQ(l.winner, 0); }},
        {"revenue sharing 3 reads 1", [](LEAGUE& l) { l.rules_revenue_sharing = 3; },
         [](const LEAGUE& l) { EXPECT_EQ(l.rules_revenue_sharing, 1); }},
        {"revenue sharing without a share takes 120 and 20",
         [](LEAGUE& l) {
             l.rules_revenue_sharing = 2;
             l.revenue_share_percent = 0;
             l.luxury_tax_threshold_percent = 0;
         },
         [](const LEAGUE& l) {
             EXPECT_EQ(l.luxury_tax_threshold_percent, 120);
             EXPECT_EQ(l.revenue_share_percent, 20);
         }},
        {"service days 0 read 172", [](LEAGUE& l) { l.rules_min_service_days = 0; },
         [](const LEAGUE& l) { EXPECT_EQ(l.rules_min_service_days, 172); }},
        {"salary factor 0 reads 1.0", [](LEAGUE& l) { l.salary_adjustment_factor = 0; },
         [](const LEAGUE& l) { EXPECT_EQ(l.salary_adjustment_factor, 1.0); }},
        {"error modifier 0 reads 1.0", [](LEAGUE& l) { l.error_modifier = 0; },
         [](const LEAGUE& l) { EXPECT_EQ(l.error_modifier, 1.0); }},
        {"reveal days 0 read 30", [](LEAGUE& l) { l.draft_pool_reveal_days = 0; },
         [](const LEAGUE& l) { EXPECT_EQ(l.draft_pool_reveal_days, 30); }},
        {"disabled list 0 reads 15", [](LEAGUE& l) { l.disabled_list_days = 0; },
         [](const LEAGUE& l) { EXPECT_EQ(l.disabled_list_days, 15); }},
        {"contract years 0 read 10", [](LEAGUE& l) { l.contract_years_max = 0; },
         [](const LEAGUE& l) { EXPECT_EQ(l.contract_years_max, 10); }},
        {"import rounds 0 take the draft's rounds' low byte",
         [](LEAGUE& l) {
             l.import_draft_rounds = 0;
             l.rules_amateur_draft_rounds = 0x128;
         },
         [](const LEAGUE& l) { EXPECT_EQ(l.import_draft_rounds, 0x28); }},
    };
    for (const REPAIR_CASE& c : cases) {
        SCOPED_TRACE(c.what);
        LEAGUE league;
        c.store(league);
        LEAGUE back;
        ASSERT_TRUE(read_league(back, bytes_at(league), CURRENT_LEAGUE_DATA_VERSION));
        c.check(back);
    }
}

// What a league of an older file takes for the fields the file lacks.
TEST(LeagueFile, a_version_76_league_takes_the_defaults_of_the_later_fields) {
    LEAGUE league;
    fill(league);
    league.milestone_career_hr = 1;
    league.contract_years_max = 3;
    league.rookie_year_min = 1;
    league.spring_training_roster_size = 5;
    league.reset_service_time_for_foreign_fa = 0;
    league.allstar_roster_size = 20;
    league.postseason_roster_eligibility = 1;
    league.offense_award_name.assign("Silver Bat");
    const std::string v76 = bytes_at(league, 76);
    LEAGUE back;
    int64_t left = -1;
    ASSERT_TRUE(read_league(back, v76, 76, &left));
    EXPECT_EQ(left, 0);
    const uint16_t milestones[] = {back.milestone_career_hr,         back.milestone_season_hr,
                                   back.milestone_career_wins,       back.milestone_season_wins,
                                   back.milestone_career_rbi,        back.milestone_season_rbi,
                                   back.milestone_career_runs,       back.milestone_career_saves,
                                   back.milestone_career_strikeouts, back.milestone_career_hits};
    const uint16_t expected[] = {300, 50, 200, 20, 1000, 150, 1000, 300, 2000, 2000};
    for (int32_t i = 0; i < 10; ++i)
        EXPECT_EQ(milestones[i], expected[i]) << i;
    EXPECT_EQ(back.contract_years_max, 10);
    EXPECT_EQ(back.rookie_year_min, 1); // version 76 holds the rookie years
    EXPECT_EQ(back.spring_training_roster_size, 60);
    EXPECT_EQ(back.reset_service_time_for_foreign_fa, 1);
    EXPECT_EQ(back.allstar_roster_size, 0);
    EXPECT_EQ(back.postseason_roster_eligibility, 0);
    EXPECT_STREQ(back.offense_award_name.c_str(), "Platinum Stick Award");
    EXPECT_STREQ(back.reliever_award_name.c_str(), "Reliever of the Year Award");
    // The history of the league is all there.
    EXPECT_EQ(back.find_by_key(1998)->fielding_by_position[4].plays, 321);
    // Written again, the league has every field of the newest layout.
    LEAGUE again;
    ASSERT_TRUE(read_league(again, bytes_at(back), CURRENT_LEAGUE_DATA_VERSION));
    EXPECT_EQ(first_difference(bytes_at(again), bytes_at(back)), std::string::npos);
}

TEST(LeagueFile, an_older_file_derives_reputation_roster_targets_and_all_star_rule) {
    struct CASE {
        int32_t version, level, historical_year;
        double avg_equivalency;
        int32_t reputation, force_dh;
    } cases[] = {
        {76, 1, 2010, 0.97, 10, 0}, // round of 9.7
        {76, 1, 2011, 1.3, 10, 1},  // capped at 10
        {76, 7, 0, 0.44, 4, 1},     // independent leagues take it too
        {76, 2, 1950, 0.44, 10, 0}, // other levels keep the constructor's
        {105, 1, 1, 0.5, 10, 0},    // the reputation is stored from 77
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << c.version << "/" << c.level << "/" << c.historical_year);
        LEAGUE league;
        league.league_level = c.level;
        league.historical_year = c.historical_year;
        league.ml_equivalencies_avg = c.avg_equivalency;
        league.league_reputation = 10;
        league.allstar_force_dh = 1;
        LEAGUE back;
        ASSERT_TRUE(read_league(back, bytes_at(league, c.version), c.version));
        EXPECT_EQ(back.league_reputation, c.reputation);
        EXPECT_EQ(back.allstar_force_dh, c.force_dh);
    }
}

TEST(LeagueFile, a_version_6_league_fills_eleven_qualification_rows_and_takes_the_early_defaults) {
    LEAGUE league;
    for (auto& table : league.qualification_table)
        for (auto& row : table)
            for (uint8_t& cell : row)
                cell = 1;
    league.error_modifier = 1.5;
    league.historical_league = 1;
    league.historical_year = 1920;
    league.parent_league_id = 3;
    league.disabled_list_days = 60;
    league.foreigner_limit_by_team_nation = 1;
    league.veteran_trade_veto = 0;
    league.international_complex_size = 9;
    league.rotation_size = 4;
    league.rules_active_roster_limit = 25;
    LEAGUE back;
    int64_t left = -1;
    ASSERT_TRUE(read_league(back, bytes_at(league, 6), 6, &left));
    EXPECT_EQ(left, 0);
    for (int32_t sub = 0; sub < 2; ++sub)
        for (int32_t row = 0; row < LEAGUE_QUALIFICATION_ROWS; ++row)
            EXPECT_EQ(back.qualification_table[sub][row][LEAGUE_QUALIFICATION_CELLS - 1], row <= 10 ? 1 : 0)
                << sub << "/" << row;
    EXPECT_EQ(back.disabled_list_days, 15);
    EXPECT_EQ(back.foreigner_limit_by_team_nation, 0);
    EXPECT_EQ(back.veteran_trade_veto, 1);
    EXPECT_EQ(back.international_complex_size, 50);
    EXPECT_EQ(back.starters_in_relief, 1); // historical, up to 1930
    EXPECT_EQ(back.depth_chart_by_potential, 1);
    EXPECT_EQ(back.rookie_year_max, 2014);
    for (double modifier : back.position_error_modifier)
        EXPECT_EQ(modifier, 1.5);
    // The computer managers' targets of a four-man rotation, 25 players, in 1920.
    EXPECT_EQ(back.relievers_non_dh, 8);
    EXPECT_EQ(back.position_players_non_dh, 13);
    EXPECT_EQ(back.relievers_dh, 7);
    EXPECT_EQ(back.position_players_dh, 14);
}

TEST(LeagueFile, files_before_95_hold_nine_dropped_values_and_files_from_95_do_not) {
    LEAGUE league;
    // Version 95 adds two 16-bit Hall of Fame shares after the history and drops 7 x 2 + 2 x 8 bytes.
    EXPECT_EQ(bytes_at(league, 94).size() - bytes_at(league, 95).size(), size_t(7 * 2 + 2 * 8 - 2 * 2));
    league.hof_induction_percent = 60;
    league.custom_award_name.assign("Kept");
    LEAGUE back;
    ASSERT_TRUE(read_league(back, bytes_at(league, 94), 94));
    EXPECT_STREQ(back.custom_award_name.c_str(), "Kept");
    EXPECT_EQ(back.hof_induction_percent, 75);
}

// The head of a version-76 file, built byte by byte: rows 1 to 21, and then nothing.
TEST(LeagueFile, a_short_file_fails_and_keeps_the_shifted_level_and_repaired_factor_it_read) {
    zb_test::BYTES b;
    b.u32(12).u32(1).u32(2).u32(0).text("Liga").text("LG").u32(3);
    b.text("P").text("M").text("R").text("D").u8(0).u32(uint32_t(-1)).zeros(5).u8(2).u32(1998);
    b.u8(7).u32(0).f64(0.0).u8(1).u8(12); // level 7 of the old numbering, no salary factor
    LEAGUE back;
    EXPECT_FALSE(read_league(back, b.data, 76));
    EXPECT_EQ(back.league_id, 12);
    EXPECT_STREQ(back.name.c_str(), "Liga");
    EXPECT_EQ(back.league_state, 2);
    EXPECT_EQ(back.league_level, 8);
    EXPECT_EQ(back.salary_adjustment_factor, 1.0);
    EXPECT_EQ(back.import_draft_rounds, 12);
    LEAGUE newer;
    EXPECT_FALSE(read_league(newer, b.data, 77));
    EXPECT_EQ(newer.league_level, 7);
}

TEST(LeagueFile, in_template_form_a_league_ends_after_its_history) {
    LEAGUE league;
    fill(league);
    league.scouting_budget_baseline = 1;
    league.hof_max_votes = 20;
    const std::string whole = bytes_at(league);
    league_template_form = true;
    const std::string short_form = bytes_at(league);
    LEAGUE back;
    int64_t left = -1;
    const bool read = read_league(back, short_form, CURRENT_LEAGUE_DATA_VERSION, &left);
    league_template_form = false;
    ASSERT_TRUE(read);
    EXPECT_EQ(left, 0);
    EXPECT_LT(short_form.size(), whole.size());
    EXPECT_TRUE(whole.compare(0, short_form.size(), short_form) == 0);
    EXPECT_EQ(back.history.size(), 2u);
    const LEAGUE fresh;
    EXPECT_EQ(back.scouting_budget_baseline, fresh.scouting_budget_baseline);
    EXPECT_EQ(back.hof_max_votes, 10);
}

TEST(LeagueFile, damaged_counts_stop_the_reader_at_the_bytes_the_file_holds) {
    LEAGUE league;
    for (QELM_STRING* name : {&league.pitcher_award_name, &league.mvp_award_name, &league.rookie_award_name,
                              &league.defense_award_name})
        name->assign("");
    std::string bytes = bytes_at(league);
    // The count of league values is the first count of the record: after four ids, two empty
    // names, the detail level, four empty award names, the season flags and state, the level,
    // the parent, the salary factor and the two bytes of rows 20 and 21.
    const size_t at = 16 + 8 + 4 + 16 + 1 + 4 + 5 + 1 + 4 + 1 + 4 + 8 + 2;
    LEAGUE check;
    ASSERT_TRUE(read_league(check, bytes, CURRENT_LEAGUE_DATA_VERSION));
    ASSERT_EQ(bytes.substr(at, 4), zb_test::le32(0));
    for (uint32_t damaged : {0x7FFFFFFFu, 0x80000000u}) {
        bytes.replace(at, 4, zb_test::le32(damaged));
        LEAGUE back;
        EXPECT_FALSE(read_league(back, bytes, CURRENT_LEAGUE_DATA_VERSION));
        EXPECT_TRUE(back.league_values.empty());
    }
}

// Builds the trace log of one block into a file and hands back its text.
std::string traced(const std::function<void()>& work) {
    trace_mode = true;
    auto* stream = new DEBUG_STREAM("league_file_trace");
    set_debug_stream_level(stream, true);
    set_trace_stream(stream);
    work();
    set_trace_stream(nullptr);
    trace_mode = false;
    delete stream;
    std::string path;
    if (!DEBUG_STREAM::debug_folder_path(path, true)) return "";
    return zb_test::read_file_bytes(path + "/league_file_trace.txt");
}

TEST(LeagueFile, a_parent_naming_no_league_is_read_as_zero_with_one_invalid_id_line) {
    zb_test::CURRENT_GAME game;
    LEAGUE& top = game.add_league(1);
    LEAGUE& minor = game.add_league(2);
    minor.parent_league_id = 1;
    LEAGUE& orphan = game.add_league(3);
    orphan.parent_league_id = 9;
    orphan.feeding_league_id = 2;
    const std::string log = traced([&] { check_league_references(game.world()); });
    EXPECT_EQ(top.parent_league_id, 0);
    EXPECT_EQ(minor.parent_league_id, 1);
    EXPECT_EQ(orphan.parent_league_id, 0);
    EXPECT_EQ(orphan.feeding_league_id, 2);
    const std::string line = "Invalid ID: Error, league ID #3 has invalid parent_league_id #9. Set "
                             "parent_league_id to zero to prevent crashes.";
    const size_t found = log.find(line);
    EXPECT_NE(found, std::string::npos) << log;
    EXPECT_EQ(log.find("Invalid ID", found + 1), std::string::npos) << log;
}

TEST(LeagueFile, a_historical_league_whose_import_folder_is_gone_takes_the_stats_folder) {
    FOLDER stats("$MYCUSTDATA");
    ASSERT_TRUE(stats.enter("stats", true));
    stats.delete_file("Master.csv");
    LEAGUE league;
    league.historical_league = 1;
    league.rules_historical_import_rookies = 1;
    league.historical_import_path.assign("/nonexistent/zanthe/historical");
    set_processing_status(false, 0, "");
    check_historical_import_folder(league);
    EXPECT_STREQ(league.historical_import_path.c_str(), stats.file_path());
    ASSERT_TRUE(processing_status_set());
    const PROCESSING_STATUS status = get_processing_status();
    EXPECT_EQ(status.code, 21);
    EXPECT_NE(status.text.find("Unable to open the historical database file Master.csv in '"),
              std::string::npos)
        << status.text;
    set_processing_status(false, 0, "");

    // Leagues that import nothing are not checked.
    LEAGUE plain;
    plain.historical_import_path.assign("/nonexistent/zanthe/historical");
    check_historical_import_folder(plain);
    EXPECT_STREQ(plain.historical_import_path.c_str(), "/nonexistent/zanthe/historical");
    EXPECT_FALSE(processing_status_set());
}

} // namespace
