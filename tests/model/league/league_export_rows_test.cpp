// The database dump's rows of a league and of a league event: the columns in the dump's order
// and forms, the colours' low 24 bits, NULL dates, and the errors without a table or for an
// unknown table type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "current_game_fixture.h"
#include "league.h"
#include "league_event.h"
#include "message_boxes.h"
#include "standin_sql_table.h"

namespace {

std::vector<std::string> box_texts;

int32_t catch_box(const char*, const char* text, int32_t, const char*, const char*) {
    box_texts.push_back(text);
    return MSGBOX_OK;
}

struct BOX_GUARD {
    BOX_GUARD() {
        box_texts.clear();
        set_msgbox_handler(catch_box);
    }
    ~BOX_GUARD() { set_msgbox_handler(nullptr); }
};

std::vector<std::string> columns(const SQL_TABLE& table) {
    std::vector<std::string> out;
    for (const SQL_TABLE::CELL& cell : table.row)
        out.push_back(cell.column);
    return out;
}

} // namespace

TEST(LeagueExportRows, the_league_row_sets_its_columns_in_order_and_form) {
    zb_test::CURRENT_GAME game(CALENDAR_DATE(3, 4, 2024));
    LEAGUE& league = game.add_league(7);
    league.name = "The \"Big\" League";
    league.season_year = 2024;
    league.background_color_id = int32_t(0xFF12AB3Cu);
    league.text_color_id = 0x00000A;
    league.rules_active_roster_limit = -1;
    league.rules_foreigner_limit = -1;
    league.rules_average_ticket_price = 12.5;
    league.allstar_game = 0;
    league.start_date = CALENDAR_DATE(5, 4, 2024);
    league.draft_date = CALENDAR_DATE();
    SQL_TABLE table;
    ASSERT_TRUE(league.sqldb_copy_values_into_table_object(&table, 0));

    const std::vector<std::string> names = columns(table);
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names[0], "league_id");
    EXPECT_EQ(names[1], "name");
    EXPECT_EQ(names.back(), "text_color_id");
    EXPECT_EQ(names[names.size() - 2], "background_color_id");
    EXPECT_EQ(names.size(), 155u);

    const struct CASE {
        const char* column;
        const char* value;
    } cases[] = {
        {"league_id", "7"},
        {"name", "\"The \"\"Big\"\" League\""},
        {"logo_file_name", "\"\""},
        {"start_date", "\"2024-04-05\""},
        {"draft_date", "NULL"},
        {"rules_active_roster_limit", "65535"},
        {"rules_foreigner_limit", "-1"},
        {"rules_average_ticket_price", "12.5000"},
        {"allstar_game", "0"},
        {"rules_allstar_game", "0"},
        {"season_year", "2024"},
        {"historical_year", "2015"},
        {"current_date", "\"2024-04-03\""},
        {"background_color_id", "\"#12AB3C\""},
        {"text_color_id", "\"#00000A\""},
    };
    for (const CASE& c : cases)
        EXPECT_EQ(table.value_of(c.column), c.value) << c.column;
}

TEST(LeagueExportRows, the_event_row_exports_deleted_events_and_undated_ones_as_null) {
    LEAGUE_EVENT event;
    event.league_id = 3;
    event.type = 19;
    event.deleted = 1;
    event.name = "Winter Meetings end";
    event.gender = 1;
    SQL_TABLE table;
    ASSERT_TRUE(event.sqldb_copy_values_into_table_object(&table, 3));
    const std::vector<std::string> expected = {"league_id", "start_date", "type",   "event_over",
                                               "deleted",   "name",       "gender", "needs_human_action"};
    EXPECT_EQ(columns(table), expected);
    EXPECT_EQ(table.value_of("start_date"), "NULL");
    EXPECT_EQ(table.value_of("deleted"), "1");
    EXPECT_EQ(table.value_of("type"), "19");
    EXPECT_EQ(table.value_of("name"), "\"Winter Meetings end\"");
}

TEST(LeagueExportRows, a_missing_table_or_an_unknown_type_is_reported_and_fails) {
    BOX_GUARD guard;
    LEAGUE league;
    league.league_id = 7;
    EXPECT_FALSE(league.sqldb_copy_values_into_table_object(nullptr, 0));
    SQL_TABLE table;
    EXPECT_FALSE(league.sqldb_copy_values_into_table_object(&table, 1));
    ASSERT_EQ(table.row.size(), 1u) << "the league id is set before the type is checked";
    EXPECT_EQ(table.value_of("league_id"), "7");
    LEAGUE_EVENT event;
    EXPECT_FALSE(event.sqldb_copy_values_into_table_object(nullptr, 0));
    const std::vector<std::string> expected = {
        "LEAGUE::sqldb_copy_values_into_table_object - empty table object",
        "LEAGUE::sqldb_copy_values_into_table_object - unknown table type",
        "LEAGUE_EVENT::sqldb_copy_values_into_table_object - empty table object"};
    EXPECT_EQ(box_texts, expected);
}
