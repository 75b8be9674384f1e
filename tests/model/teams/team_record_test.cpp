#include <gtest/gtest.h>

#include <cstdio>

#include "current_game_fixture.h"
#include "database.h"
#include "database_stores.h"
#include "league.h"
#include "player.h"
#include "player_contract.h"
#include "random.h"
#include "standin_sql_table.h"
#include "team_test_support.h"

using namespace team_test;

TEST(TeamRecord, new_team_has_documented_construction_values) {
    TEAM team("Springfield", "SPR", "Isotopes");
    EXPECT_STREQ(team.name.c_str(), "Springfield");
    EXPECT_EQ(team.team_id, 0);
    const uint32_t colours[] = {
        team.background_color,    team.second_color,           team.text_color,
        team.ballcaps_main_color, team.ballcaps_visor_color,   team.jersey_main_color,
        team.jersey_away_color,   team.jersey_secondary_color, team.jersey_pin_stripes_color};
    for (uint32_t colour : colours)
        EXPECT_EQ(colour, 0u);
    EXPECT_EQ(team.jersey_styles[0], -1);
    EXPECT_EQ(team.jersey_styles[1], -1);
    EXPECT_EQ(team.cap_styles[0], -1);
    EXPECT_EQ(team.cap_styles[1], -1);
    EXPECT_EQ(team.picture_state, 1);
    EXPECT_EQ(team.flag_c, 1);
    EXPECT_EQ(team.defensive_sub_inning, 9);
    EXPECT_EQ(team.defensive_sub_lead, 3);
    EXPECT_TRUE(team.history.empty() && team.results.empty() && team.trading_block.empty());
    for (int32_t seed : {team.seed_a, team.seed_b}) {
        EXPECT_GE(seed, 1);
        EXPECT_LE(seed, 10000000);
    }
}

TEST(TeamRecord, seeds_stay_in_range_at_the_generator_extremes) {
    // The draw reaches its top when the generator gives its maximum; no value may pass 10,000,000.
    for (uint32_t s = 0; s < 3000; ++s) {
        qelm_srand(s);
        const int32_t seed = TEAM::draw_seed();
        ASSERT_GE(seed, 1);
        ASSERT_LE(seed, 10000000);
    }
}

TEST(TeamRecord, counts_playoff_roster_slots_anywhere) {
    TEAM team;
    team.playoff_roster[0] = 5;
    team.playoff_roster[199] = 6;
    EXPECT_EQ(team.count_playoff_roster(), 2);
}

TEST(TeamRecord, filled_team_writes_reads_and_writes_back_identically) {
    TEAM_GUARD guard;
    TEAM team("Springfield", "SPR", "Isotopes");
    fill_team(team);
    const std::string bytes = stream_of(team);
    TEAM copy;
    int32_t left = -1;
    ASSERT_TRUE(read_team(copy, bytes, &left));
    EXPECT_EQ(left, 0);
    EXPECT_EQ(stream_of(copy), bytes);
    EXPECT_EQ(copy.strategy[3][8][22], 122);
    EXPECT_EQ(copy.roster_strategy[4], 14);
    EXPECT_EQ(copy.finances.released_salaries[9], 99);
    EXPECT_EQ(copy.finances_other.released_salaries[0], 98);
    EXPECT_EQ(copy.history[0]->season_roster.size(), 3u);
    EXPECT_EQ(copy.record_book.list(RECORD_HITS, 0).size(), 1u);
    EXPECT_STREQ(copy.custom_lineups[0]->name.c_str(), "Sunday");
    EXPECT_EQ(copy.seed_a, team.seed_a);
}

TEST(TeamRecord, stream_sizes_are_pinned) {
    TEAM_GUARD guard;
    TEAM team("A", "B", "C");
    // The empty team's record and team-file section; a change of layout shows here first.
    EXPECT_EQ(stream_of(team).size(), 13675u);
    EXPECT_EQ(team_file_of(team).size(), 10827u);
}

TEST(TeamRecord, picture_team_name_is_never_stored_empty) {
    TEAM_GUARD guard;
    TEAM team("Springfield", "SPR", "Isotopes");
    const std::string bytes = stream_of(team);
    EXPECT_STREQ(team.picture_team_name.c_str(), "Springfield Isotopes");
    // A file before the text existed gets it on reading.
    TEAM old_source("Shelbyville", "SHE", "Sharks");
    const std::string old_bytes = stream_of(old_source, 47);
    team_data_version = 47;
    TEAM copy;
    ASSERT_TRUE(read_team(copy, old_bytes));
    EXPECT_STREQ(copy.picture_team_name.c_str(), "Shelbyville Sharks");
}

TEST(TeamRecord, record_keeps_166_disabled_slots_team_file_all_200) {
    TEAM_GUARD guard;
    TEAM team;
    for (int32_t i = 0; i < TEAM_ID_SLOTS; ++i)
        team.disabled_list[i] = 100 + i;
    TEAM copy;
    ASSERT_TRUE(read_team(copy, stream_of(team)));
    EXPECT_EQ(copy.disabled_list[165], 265);
    EXPECT_EQ(copy.disabled_list[166], 0);

    const std::string file = team_file_of(team);
    TEAM imported;
    MEMORY_DEVICE device(file.data(), int32_t(file.size()));
    ASSERT_TRUE(imported.get_from_team_file(device));
    EXPECT_EQ(imported.disabled_list[199], 299);
}

TEST(TeamRecord, reading_applies_stored_value_rules) {
    TEAM_GUARD guard;
    TEAM source;
    source.next_starter = 0;
    TEAM copy;
    ASSERT_TRUE(read_team(copy, stream_of(source)));
    EXPECT_EQ(copy.next_starter, 1);

    struct CASE {
        size_t values;
        size_t kept;
    };
    for (CASE c : {CASE{299, 299}, CASE{300, 0}}) {
        TEAM with_values;
        with_values.value_list.assign(c.values, 9);
        TEAM read_back;
        int32_t left = -1;
        ASSERT_TRUE(read_team(read_back, stream_of(with_values), &left));
        EXPECT_EQ(read_back.value_list.size(), c.kept) << c.values;
        EXPECT_EQ(left, 0);
    }
}

TEST(TeamRecord, trading_block_is_capped_on_both_reads) {
    TEAM_GUARD guard;
    TEAM source;
    for (int32_t i = 0; i < 105; ++i)
        source.trading_block.push_back(1000 + i);
    TEAM copy;
    int32_t left = -1;
    ASSERT_TRUE(read_team(copy, stream_of(source), &left));
    EXPECT_EQ(copy.trading_block.size(), 101u);
    EXPECT_EQ(left, 0);

    const std::string file = team_file_of(source);
    TEAM imported;
    imported.trading_block = {1, 2};
    MEMORY_DEVICE device(file.data(), int32_t(file.size()));
    ASSERT_TRUE(imported.get_from_team_file(device));
    ASSERT_EQ(imported.trading_block.size(), 102u);
    EXPECT_EQ(imported.trading_block[2], 1000);
    EXPECT_EQ(imported.trading_block.back(), 1099);
    EXPECT_EQ(device.remaining(), 0);
}

TEST(TeamRecord, older_versions_take_their_defaults) {
    TEAM_GUARD guard;
    TEAM source;
    source.jersey_main_color = 0xFF112233u;
    source.seed_a = 5;
    source.seed_b = 6;

    struct CASE {
        int32_t version;
        int16_t first_style;
        int16_t second_style;
        int16_t cap_style;
    };
    for (CASE c : {CASE{27, 4, 4, 1}, CASE{27, 0, 1, 1}, CASE{27, -3, 1, 1}, CASE{28, 4, -1, 1},
                   CASE{32, 4, -1, -1}}) {
        source.jersey_styles[0] = c.first_style;
        const std::string bytes = stream_of(source, c.version);
        team_data_version = c.version;
        TEAM copy;
        int32_t left = -1;
        ASSERT_TRUE(read_team(copy, bytes, &left)) << c.version;
        EXPECT_EQ(left, 0);
        EXPECT_EQ(copy.jersey_styles[1], c.second_style) << c.version << " " << c.first_style;
        EXPECT_EQ(copy.cap_styles[0], c.cap_style) << c.version;
        EXPECT_EQ(copy.cap_styles[1], c.cap_style) << c.version;
        EXPECT_EQ(copy.jersey_away_color, c.version < 29 ? source.jersey_main_color : 0u) << c.version;
        EXPECT_EQ(copy.seed_a, 5);
    }

    // Before version 26 every load draws fresh seeds.
    const std::string bytes = stream_of(source, 25);
    team_data_version = 25;
    qelm_srand(77);
    TEAM first;
    ASSERT_TRUE(read_team(first, bytes));
    TEAM second;
    ASSERT_TRUE(read_team(second, bytes));
    EXPECT_NE(first.seed_a, 5);
    EXPECT_NE(first.seed_a, second.seed_a);
    EXPECT_EQ(first.defensive_sub_inning, 9);
    EXPECT_EQ(first.defensive_sub_lead, 3);
}

TEST(TeamRecord, levels_of_old_league_files_move_up_above_six) {
    TEAM_GUARD guard;
    struct CASE {
        int32_t league_version;
        int32_t stored;
        int32_t loaded;
    };
    for (CASE c : {CASE{76, 7, 8}, CASE{76, 6, 6}, CASE{77, 7, 7}}) {
        TEAM source;
        source.level = c.stored;
        const std::string bytes = stream_of(source);
        stats_data_versions.league_data = c.league_version;
        TEAM copy;
        ASSERT_TRUE(read_team(copy, bytes));
        EXPECT_EQ(copy.level, c.loaded) << c.league_version << " " << c.stored;
    }
}

TEST(TeamRecord, every_version_reads_to_its_end) {
    TEAM_GUARD guard;
    TEAM source("Springfield", "SPR", "Isotopes");
    fill_team(source);
    for (int32_t version = 1; version <= CURRENT_TEAM_VERSION; ++version) {
        const std::string bytes = stream_of(source, version);
        team_data_version = version;
        TEAM copy;
        int32_t left = -1;
        EXPECT_TRUE(read_team(copy, bytes, &left)) << version;
        EXPECT_EQ(left, 0) << version;
    }
}

TEST(TeamRecord, world_template_read_stops_after_history) {
    TEAM_GUARD guard;
    TEAM source;
    fill_team(source);
    const std::string bytes = stream_of(source);
    team_legacy_short_load = true;
    TEAM copy;
    int32_t left = 0;
    ASSERT_TRUE(read_team(copy, bytes, &left));
    EXPECT_GT(left, 0);
    EXPECT_EQ(copy.history.size(), 1u);
    EXPECT_TRUE(copy.scouting_reports.empty());
    EXPECT_TRUE(copy.custom_lineups.empty());
}

TEST(TeamRecord, truncated_or_damaged_streams_fail) {
    TEAM_GUARD guard;
    TEAM source;
    fill_team(source);
    const std::string bytes = stream_of(source);
    for (size_t cut : {size_t(0), size_t(1), bytes.size() / 3, bytes.size() / 2, bytes.size() - 1}) {
        TEAM copy;
        MEMORY_DEVICE device(bytes.data(), int32_t(cut));
        EXPECT_FALSE(copy.get_from_data_device(device)) << cut;
        EXPECT_TRUE(device.failure) << cut;
    }
    const std::string file = team_file_of(source);
    TEAM imported;
    MEMORY_DEVICE short_file(file.data(), int32_t(file.size() - 1));
    EXPECT_FALSE(imported.get_from_team_file(short_file));
}

TEST(TeamRecord, team_file_carries_the_managers_settings_only) {
    TEAM_GUARD guard;
    TEAM source;
    fill_team(source);
    source.mode = TEAM_MODE_DYNASTY;
    const std::string file = team_file_of(source);
    TEAM target;
    target.owner = 99;
    target.value_list = {7, 7, 7, 7};
    target.retired_numbers.push_back(std::make_unique<RETIRED_NUMBER>());
    MEMORY_DEVICE device(file.data(), int32_t(file.size()));
    ASSERT_TRUE(target.get_from_team_file(device));
    EXPECT_EQ(target.owner, 99);
    EXPECT_EQ(target.mode, TEAM_MODE_DYNASTY);
    EXPECT_EQ(target.value_list, source.value_list);
    ASSERT_EQ(target.retired_numbers.size(), 1u);
    EXPECT_EQ(target.retired_numbers[0]->number, 42);
    EXPECT_EQ(target.daily_lineups[6][8].player_id, 66);
    EXPECT_EQ(target.finances.ticket_price, 12.5);
    EXPECT_EQ(team_file_of(target), file);
}

TEST(TeamFinances, dump_columns_are_one_table_and_money_follows_the_exchange_rate) {
    const char* names[] = {"gate_revenue",
                           "season_ticket_revenue",
                           "media_revenue",
                           "merchandising_revenue",
                           "other_revenue",
                           "revenue_sharing",
                           "playoff_revenue",
                           "cash",
                           "cash_owner",
                           "cash_trades",
                           "previous_balance",
                           "player_expenses",
                           "staff_expenses",
                           "stadium_expenses",
                           "season_tickets",
                           "attendance",
                           "fan_interest",
                           "fan_loyalty",
                           "fan_modifier",
                           "ticket_price",
                           "local_media_contract",
                           "local_media_contract_expires",
                           "national_media_contract",
                           "national_media_contract_expires",
                           "scouting_budget",
                           "development_budget",
                           "draft_budget",
                           "draft_expenses",
                           "budget",
                           "market",
                           "owner_expectation",
                           "total_revenue",
                           "total_expenses",
                           "financial_balance",
                           "budget_balance"};
    SQL_TABLE table;
    ASSERT_TRUE(TEAM_FINANCES::sqldb_create_fields_list_in_table_object(&table));
    ASSERT_EQ(table.fields.size(), 35u);
    for (size_t i = 0; i < 35; ++i) {
        EXPECT_EQ(table.fields[i].name, names[i]) << i;
        const int32_t expected_type = i == 19 ? 7 : (i >= 16 && i <= 18) || i == 29 || i == 30 ? 6 : 4;
        EXPECT_EQ(table.fields[i].type, expected_type) << names[i];
    }

    zb_test::CURRENT_GAME game;
    game.world().exchange_rate = 0.5;
    TEAM_FINANCES f;
    f.cash = 1000001;
    f.gate_revenue = 300;
    f.player_expenses = 100;
    f.attendance = 777;
    f.fan_interest = 55;
    f.ticket_price = 10.0;
    SQL_TABLE row;
    ASSERT_TRUE(f.sqldb_copy_values_into_table_object(&row));
    EXPECT_EQ(row.value_of("cash"), "500001");
    EXPECT_EQ(row.value_of("attendance"), "777");
    EXPECT_EQ(row.value_of("fan_interest"), "55");
    EXPECT_EQ(row.value_of("ticket_price"), "5.0000");
    EXPECT_EQ(row.value_of("total_revenue"), "150");
    EXPECT_EQ(row.value_of("financial_balance"), "500101"); // (300 + 1,000,001 - 100) x 0.5
    EXPECT_FALSE(f.sqldb_copy_values_into_table_object(nullptr));
}

TEST(TeamExport, rows_by_table_type) {
    TEAM team("Harbour", "HB", "Gulls");
    team.team_id = 7;
    team.background_color = 0xFF102030u;
    team.scouts[4] = 66;
    team.mode = 2;
    zb_test::CURRENT_GAME game;
    PLAYER player;
    player.id = 1;
    player.organization_id = 7;
    player.contract.years = 2;
    player.contract.salary[0] = 1000;
    player.contract.salary[1] = 3000;
    game.lend_player(player);
    team.roster[0] = 1; // the payroll is the organisation's lists

    SQL_TABLE identity;
    ASSERT_TRUE(team.sqldb_copy_values_into_table_object(&identity, 0));
    EXPECT_EQ(identity.row[0].column, "team_id");
    EXPECT_EQ(identity.value_of("team_id"), "7");
    EXPECT_EQ(identity.value_of("name"), "\"Harbour\"");
    EXPECT_EQ(identity.value_of("background_color_id"), "\"#102030\"");
    EXPECT_EQ(identity.value_of("division_id"), "0"); // no league

    SQL_TABLE money;
    ASSERT_TRUE(team.sqldb_copy_values_into_table_object(&money, 7));
    EXPECT_EQ(money.row.size(), 1u + 35 + 4);
    EXPECT_EQ(money.value_of("player_payroll"), "1000.000000");
    EXPECT_EQ(money.value_of("player_payroll_next_season"), "3000.000000");
    EXPECT_EQ(money.value_of("mode"), "2");

    SQL_TABLE staff;
    ASSERT_TRUE(team.sqldb_copy_values_into_table_object(&staff, 11));
    EXPECT_EQ(staff.value_of("scouts4"), "66");
    for (int32_t unknown : {9, 10, 12}) {
        SQL_TABLE none;
        EXPECT_FALSE(team.sqldb_copy_values_into_table_object(&none, unknown)) << unknown;
    }
    EXPECT_FALSE(team.sqldb_copy_values_into_table_object(nullptr, 0));
}

TEST(TeamExport, offered_payroll_sums_the_open_offers_that_bind_money) {
    DATABASE database{"offers.lg"};
    DATABASE* saved = current_database;
    current_database = &database;
    TEAM team("Harbour", "HB", "Gulls");
    team.team_id = 7;
    auto add_player = [&](bool free_agent) {
        auto* player = new PLAYER;
        player->id = database.players.get_length() + 1;
        player->free_agent = free_agent;
        database.players.add(player);
        return player;
    };
    struct OFFER {
        const char* what;
        int32_t team_id, salary, bonus;
        bool major, guaranteed, free_agent, deleted, extension, answered, best;
        int64_t counted; // what the offer adds
    } offers[] = {
        {"major offer", 7, 500, 100, true, false, true, false, false, false, false, 600},
        {"minor, bonus only", 7, 40, 10, false, false, true, false, false, false, false, 50},
        {"minor, guaranteed if promoted", 7, 30, 0, false, true, true, false, false, false, false, 30},
        {"minor, nothing bound", 7, 20, 0, false, false, true, false, false, false, false, 0},
        {"other team's", 8, 1000, 0, true, false, true, false, false, false, false, 0},
        {"player signed already", 7, 1000, 0, true, false, false, false, false, false, false, 0},
        {"deleted", 7, 1000, 0, true, false, true, true, false, false, false, 0},
        {"extension", 7, 1000, 0, true, false, true, false, true, false, false, 0},
        {"answered, not the best", 7, 1000, 0, true, false, true, false, false, true, false, 0},
        {"answered, the best", 7, 2000, 0, true, false, true, false, false, true, true, 2000},
    };
    int64_t expected = 0;
    for (const OFFER& o : offers) {
        PLAYER* player = add_player(o.free_agent);
        auto* offer = new CONTRACT_OFFER;
        offer->player_id = player->id;
        offer->contract_team_id = o.team_id;
        offer->salary[0] = o.salary;
        offer->signing_bonus = o.bonus;
        offer->is_major = o.major;
        offer->guaranteed_flag = o.guaranteed;
        offer->extension_offer = o.extension;
        offer_visible(*offer) = 1;
        offer->tentative = o.answered;
        database.add_contract_offer(offer);
        offer_deleted(*offer) = o.deleted;
        if (o.best) player->best_contract_offer_id = offer->id;
        expected += o.counted;
    }
    // A second bid of the team to the player whose best offer it already holds: only the best counts.
    PLAYER* courted = database.get_player(1);
    courted->best_contract_offer_id = 1;
    auto* second = new CONTRACT_OFFER;
    second->player_id = 1;
    second->contract_team_id = 7;
    second->salary[0] = 9999;
    offer_visible(*second) = 1;
    database.contract_offers.add(second); // not into the deleted offer's slot
    second->id = database.contract_offers.get_length();

    SQL_TABLE money;
    ASSERT_TRUE(team.sqldb_copy_values_into_table_object(&money, 7));
    char text[32];
    std::snprintf(text, sizeof text, "%f", double(expected));
    EXPECT_EQ(money.value_of("player_payroll_offered"), text);
    current_database = saved;
}

TEST(TeamExport, every_table_type_has_its_column_count) {
    TEAM team("Harbour", "HB", "Gulls");
    TEAM_HISTORY season;
    season.finances.other_revenue = 1234;
    season.pitching.babip = 0.25;
    struct CASE {
        bool history;
        int32_t type;
        size_t columns;
        const char* last;
    } cases[] = {
        {false, 0, 27, "historical_id"},
        {false, 1, 39, "ws"},
        {false, 2, 70, "babip"},
        {false, 3, 70, "babip"},
        {false, 4, 70, "babip"},
        {false, 5, 24, "cera"},
        {false, 6, 9, "magic_number"},
        {false, 8, 36, "budget_balance"},
        {false, 11, 14, "doctor"},
        {true, 0, 16, "position_in_division"},
        {true, 1, 41, "ws"},
        {true, 2, 72, "babip"},
        {true, 3, 26, "cera"},
        {true, 4, 13, "magic_number"},
        {true, 5, 40, "scouting_international"},
    };
    for (const CASE& c : cases) {
        SQL_TABLE table;
        const bool ok = c.history ? season.sqldb_copy_values_into_table_object(&table, c.type)
                                  : team.sqldb_copy_values_into_table_object(&table, c.type);
        ASSERT_TRUE(ok) << c.history << " " << c.type;
        EXPECT_EQ(table.row.size(), c.columns) << c.history << " " << c.type;
        EXPECT_EQ(table.row.back().column, c.last) << c.history << " " << c.type;
    }
    SQL_TABLE money;
    ASSERT_TRUE(season.sqldb_copy_values_into_table_object(&money, 5));
    EXPECT_EQ(money.value_of("other_revenue"), "1234");
    SQL_TABLE none;
    EXPECT_FALSE(season.sqldb_copy_values_into_table_object(&none, 6));
    EXPECT_FALSE(season.sqldb_copy_values_into_table_object(nullptr, 0));
}
