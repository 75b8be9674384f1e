// The trade history's row of the database export: what each side gave, numbered by side and slot.
#include <cstdio>
#include <string>

#include "standin_sql_table.h"
#include "trade_log.h"

bool TRADE_LOG::sqldb_copy_values_into_table_object(SQL_TABLE* table) const {
    if (!table) return false;
    auto number = [table](const std::string& column, int32_t value) {
        return table->set_value(column.c_str(), std::to_string(value).c_str());
    };
    bool ok = true;
    if (date.is_valid()) {
        char day[32];
        std::snprintf(day, sizeof day, "%04d-%02d-%02d", int(date.get_year()), int(date.get_month()),
                      int(date.get_day()));
        ok = table->set_text_value("date", day) && ok;
    } else {
        ok = table->set_value("date", "NULL") && ok;
    }
    ok = table->set_text_value("summary", summary.c_str()) && ok;
    ok = number("message_id", message_id) && ok;
    for (int32_t side = 0; side < 2; ++side)
        ok = number("team_id_" + std::to_string(side), team_ids[side]) && ok;
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t slot = 0; slot < 5; ++slot)
            ok = number("player_id_" + std::to_string(side) + "_" + std::to_string(slot),
                        player_ids[side][slot]) &&
                 ok;
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t slot = 0; slot < TRADE_DRAFT_SLOTS; ++slot)
            ok = number("draft_round_" + std::to_string(side) + "_" + std::to_string(slot),
                        draft_rounds[side][slot]) &&
                 ok;
    for (int32_t side = 0; side < 2; ++side)
        ok = number("cash_" + std::to_string(side), cash[side]) && ok;
    return ok;
}
