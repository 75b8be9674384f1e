// The trade history's export row has one column per side and slot, 27 in all.
#include <gtest/gtest.h>

#include "standin_sql_table.h"
#include "trade_log.h"

TEST(TradeLogExport, the_row_names_each_side_and_slot) {
    TRADE_LOG log;
    log.date = CALENDAR_DATE(31, 7, 2015);
    log.summary.assign("The \"Ashford\" trade");
    log.message_id = 12;
    log.team_ids[0] = 3;
    log.team_ids[1] = 8;
    log.player_ids[1][4] = 77;
    log.player_ids[1][7] = 99; // past the five slots a side gives: not exported
    log.draft_rounds[0][2] = 2;
    log.cash[1] = 500000;
    SQL_TABLE table;
    ASSERT_TRUE(log.sqldb_copy_values_into_table_object(&table));
    ASSERT_EQ(table.row.size(), 27u);
    EXPECT_EQ(table.row[0].column, "date");
    EXPECT_EQ(table.value_of("date"), "\"2015-07-31\"");
    EXPECT_EQ(table.value_of("summary"), "\"The \"\"Ashford\"\" trade\"");
    EXPECT_EQ(table.value_of("message_id"), "12");
    EXPECT_EQ(table.value_of("team_id_1"), "8");
    EXPECT_EQ(table.value_of("player_id_1_4"), "77");
    EXPECT_EQ(table.value_of("draft_round_0_2"), "2");
    EXPECT_EQ(table.value_of("cash_1"), "500000");
    EXPECT_FALSE(log.sqldb_copy_values_into_table_object(nullptr));
}
