#include "team_finances.h"

#include <cstdio>

#include "database_records.h"
#include "league.h"
#include "message_boxes.h"
#include "number_text.h"
#include "standin_sql_table.h"
#include "team.h"
#include "world.h"

namespace {

enum FINANCE_VALUE_KIND : int32_t {
    MONEY, // multiplied by the exchange rate, "%d"
    COUNT, // as stored, "%d"
    SMALL, // int16, "%hd"
    PRICE, // double times the exchange rate, "%.4f"
};

struct FINANCE_COLUMN {
    const char* name;
    int32_t sql_type; // 4 int32, 6 int16, 7 double
    FINANCE_VALUE_KIND kind;
    double (*value)(const TEAM_FINANCES& f);
};

// The dump's finance columns in their order.
const FINANCE_COLUMN finance_columns[] = {
    {"gate_revenue", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.gate_revenue); }},
    {"season_ticket_revenue", 4, MONEY,
     [](const TEAM_FINANCES& f) { return double(f.season_ticket_revenue); }},
    {"media_revenue", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.media_revenue); }},
    {"merchandising_revenue", 4, MONEY,
     [](const TEAM_FINANCES& f) { return double(f.merchandising_revenue); }},
    {"other_revenue", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.other_revenue); }},
    {"revenue_sharing", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.revenue_sharing); }},
    {"playoff_revenue", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.playoff_revenue); }},
    {"cash", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.cash); }},
    {"cash_owner", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.cash_owner); }},
    {"cash_trades", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.cash_trades); }},
    {"previous_balance", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.previous_balance); }},
    {"player_expenses", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.player_expenses); }},
    {"staff_expenses", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.staff_expenses); }},
    {"stadium_expenses", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.stadium_expenses); }},
    {"season_tickets", 4, COUNT, [](const TEAM_FINANCES& f) { return double(f.season_tickets); }},
    {"attendance", 4, COUNT, [](const TEAM_FINANCES& f) { return double(f.attendance); }},
    {"fan_interest", 6, SMALL, [](const TEAM_FINANCES& f) { return double(f.fan_interest); }},
    {"fan_loyalty", 6, SMALL, [](const TEAM_FINANCES& f) { return double(f.fan_loyalty); }},
    {"fan_modifier", 6, SMALL, [](const TEAM_FINANCES& f) { return double(f.fan_modifier); }},
    {"ticket_price", 7, PRICE, [](const TEAM_FINANCES& f) { return f.ticket_price; }},
    {"local_media_contract", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.local_media_contract); }},
    {"local_media_contract_expires", 4, COUNT,
     [](const TEAM_FINANCES& f) { return double(f.local_media_contract_expires); }},
    {"national_media_contract", 4, MONEY,
     [](const TEAM_FINANCES& f) { return double(f.national_media_contract); }},
    {"national_media_contract_expires", 4, COUNT,
     [](const TEAM_FINANCES& f) { return double(f.national_media_contract_expires); }},
    {"scouting_budget", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.scouting_budget); }},
    {"development_budget", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.development_budget); }},
    {"draft_budget", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.draft_budget); }},
    {"draft_expenses", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.draft_expenses); }},
    {"budget", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.budget); }},
    {"market", 6, SMALL, [](const TEAM_FINANCES& f) { return double(f.market); }},
    {"owner_expectation", 6, SMALL, [](const TEAM_FINANCES& f) { return double(f.owner_expectation); }},
    {"total_revenue", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.total_revenue()); }},
    {"total_expenses", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.total_expenses()); }},
    {"financial_balance", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.financial_balance()); }},
    {"budget_balance", 4, MONEY, [](const TEAM_FINANCES& f) { return double(f.budget_balance()); }},
};
static_assert(sizeof finance_columns / sizeof finance_columns[0] == 35);

} // namespace

bool TEAM_FINANCES::sqldb_create_fields_list_in_table_object(SQL_TABLE* table) {
    if (!table) {
        error_msgbox("TEAM_FINANCES::sqldb_create_fields_list_in_table_object - empty table object");
        return false;
    }
    for (const FINANCE_COLUMN& column : finance_columns)
        if (!table->add_field(column.name, column.sql_type)) return false;
    return true;
}

bool TEAM_FINANCES::sqldb_copy_values_into_table_object(SQL_TABLE* table) const {
    if (!table) {
        error_msgbox("TEAM_FINANCES::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    const double rate = world_exchange_rate();
    for (const FINANCE_COLUMN& column : finance_columns) {
        char text[64];
        const double value = column.value(*this);
        switch (column.kind) {
        case MONEY:
            std::snprintf(text, sizeof text, "%d", round_to_int(value * rate));
            break;
        case COUNT:
            std::snprintf(text, sizeof text, "%d", int32_t(value));
            break;
        case SMALL:
            std::snprintf(text, sizeof text, "%hd", int16_t(value));
            break;
        case PRICE:
            std::snprintf(text, sizeof text, "%.4f", value * rate);
            break;
        }
        if (!table->set_value(column.name, text)) return false;
    }
    return true;
}
