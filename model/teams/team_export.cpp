// The rows of the database dump of a team (identity and colours, season statistics, standings,
// finances with the payrolls, staff) and of one season of its history.
#include <cstdio>

#include "database.h"
#include "database_records.h"
#include "database_stores.h"
#include "league.h"
#include "message_boxes.h"
#include "number_text.h"
#include "player.h"
#include "player_contract.h"
#include "standin_sql_table.h"
#include "team.h"
#include "world.h"

namespace {

struct ROW {
    SQL_TABLE* table;

    void number(const char* column, int32_t value) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", value);
        table->set_value(column, text);
    }
    void real(const char* column, double value) {
        char text[64];
        std::snprintf(text, sizeof text, "%f", value);
        table->set_value(column, text);
    }
    void colour(const char* column, uint32_t argb) {
        char text[16];
        std::snprintf(text, sizeof text, "#%06X", argb & 0xFFFFFFu);
        table->set_text_value(column, text);
    }
    void text(const char* column, const QELM_STRING& value) { table->set_text_value(column, value.c_str()); }
};

void put(ROW& row, const char* column, int32_t value) {
    row.number(column, value);
}
void put(ROW& row, const char* column, double value) {
    row.real(column, value);
}

// The columns of a statistics record: its identity, then its statistics in the order of its
// field list's export columns.
template <class FIELDS, class RECORD>
void statistics_columns(ROW& row, FIELDS fields, const RECORD& record, bool with_year) {
    if (with_year) {
        put(row, "year", int32_t(record.year));
        put(row, "league_id", record.league_id);
    }
    put(row, "level_id", int32_t(record.level_id));
    put(row, "split_id", int32_t(record.split_id));
    if constexpr (requires { record.position; }) put(row, "position", int32_t(record.position));
    walk_export_columns(fields, record, [&row](const char* column, auto value) { put(row, column, value); });
}

void standing_columns(ROW& row, const TEAM_STANDING& record) {
    row.number("g", record.g);
    row.number("w", record.w);
    row.number("l", record.l);
    row.number("pos", record.pos);
    row.real("pct", record.pct);
    row.real("gb", record.gb);
    row.number("streak", record.streak);
    row.number("magic_number", record.magic_number);
}

// The salaries the organisation pays in the season `ahead` seasons from the running one.
int64_t organisation_payroll(const TEAM& team, int32_t ahead) {
    int64_t total = 0;
    for (const PLAYER* player : records_of<PLAYER>(database_players())) {
        if (!player || player->is_deleted() || player->retired || player->organization_id != team.team_id)
            continue;
        const PLAYER_CONTRACT& c = player->contract;
        const int32_t index = c.current_year + ahead;
        if (index < c.years && index < 10) total += c.salary[index];
    }
    return total;
}

} // namespace

bool TEAM::sqldb_copy_values_into_table_object(SQL_TABLE* table, int32_t table_type) {
    if (!table) {
        error_msgbox("TEAM::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    ROW row{table};
    row.number("team_id", team_id);
    switch (table_type) {
    case 0: {
        row.text("name", name);
        row.text("abbr", abbr);
        row.text("nickname", nickname);
        row.text("logo_file_name", logo_file_name);
        row.number("city_id", city_id);
        row.number("park_id", park_id);
        row.number("league_id", league_id);
        row.number("sub_league_id", sub_league_id);
        const LEAGUE* league = database_find_league(league_id);
        row.number("division_id", league ? league->find_team_division(team_id, sub_league_id) : 0);
        row.number("nation_id", nation_id);
        row.number("parent_team_id", parent_team_id);
        row.number("level", level);
        row.number("prevent_any_moves", prevent_any_moves);
        row.number("human_team", human_team);
        row.number("human_id", human_id);
        row.number("gender", gender);
        row.colour("background_color_id", get_background_color());
        row.colour("text_color_id", get_text_color());
        row.colour("ballcaps_main_color_id", get_ballcaps_main_color());
        row.colour("ballcaps_visor_color_id", get_ballcaps_visor_color());
        row.colour("jersey_main_color_id", get_jersey_main_color());
        row.colour("jersey_away_color_id", get_jersey_away_color());
        row.colour("jersey_secondary_color_id", get_jersey_secondary_color());
        row.colour("jersey_pin_stripes_color_id", get_jersey_pin_stripes_color());
        row.number("allstar_team", allstar_team);
        row.text("historical_id", historical_id);
        return true;
    }
    case 1:
        statistics_columns(row, batting_fields(), stats.batting, true);
        return true;
    case 2:
        statistics_columns(row, pitching_fields(), stats.pitching, true);
        return true;
    case 3:
        statistics_columns(row, pitching_fields(), stats.bullpen_pitching, true);
        return true;
    case 4:
        statistics_columns(row, pitching_fields(), stats.starting_pitching, true);
        return true;
    case 5:
        statistics_columns(row, fielding_fields(), stats.fielding, true);
        return true;
    case 6:
        standing_columns(row, record);
        return true;
    case 7: {
        if (!finances.sqldb_copy_values_into_table_object(table)) return false;
        const double rate = world_exchange_rate();
        row.real("player_payroll", double(get_payroll(true, false)) * rate);
        row.real("player_payroll_next_season", double(organisation_payroll(*this, 1)) * rate);
        const int64_t offered =
            int64_t(get_open_offer_total()) + get_open_offer_salary() + get_extra_salary_total();
        row.real("player_payroll_offered", double(offered) * rate);
        row.number("mode", mode);
        return true;
    }
    case 8:
        return finances_other.sqldb_copy_values_into_table_object(table);
    case 11: {
        row.number("head_scout", head_scout);
        static const char* const scout_columns[5] = {"scouts0", "scouts1", "scouts2", "scouts3", "scouts4"};
        for (int32_t i = 0; i < 5; ++i)
            row.number(scout_columns[i], scouts[i]);
        row.number("manager", manager);
        row.number("general_manager", general_manager);
        row.number("pitching_coach", pitching_coach);
        row.number("hitting_coach", hitting_coach);
        row.number("bench_coach", bench_coach);
        row.number("owner", owner);
        row.number("doctor", doctor);
        return true;
    }
    default:
        error_msgbox("TEAM::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
}

bool TEAM_HISTORY::sqldb_copy_values_into_table_object(SQL_TABLE* table, int32_t table_type) const {
    if (!table) {
        error_msgbox("TEAM::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    ROW row{table};
    row.number("team_id", team_id);
    row.number("year", year);
    row.number("league_id", league_id);
    row.number("sub_league_id", sub_league_id);
    row.number("division_id", division_id);
    switch (table_type) {
    case 0:
        row.text("name", name);
        row.text("abbr", abbr);
        row.text("nickname", nickname);
        row.number("best_hitter_id", best_hitter_id);
        row.number("best_pitcher_id", best_pitcher_id);
        row.number("best_rookie_id", best_rookie_id);
        row.number("manager_id", manager_id);
        row.number("made_playoffs", made_playoffs);
        row.number("won_playoffs", won_playoffs);
        row.number("fired", fired);
        row.number("position_in_division", position_in_division);
        return true;
    case 1:
        statistics_columns(row, batting_fields(), batting, false);
        return true;
    case 2:
        statistics_columns(row, pitching_fields(), pitching, false);
        return true;
    case 3:
        statistics_columns(row, fielding_fields(), fielding, false);
        return true;
    case 4:
        standing_columns(row, standing);
        return true;
    case 5: {
        // Money as stored: a past season keeps its own currency figures.
        const TEAM_FINANCES& f = finances;
        const int32_t amounts[] = {
            f.gate_revenue,   f.season_ticket_revenue, f.media_revenue,    f.merchandising_revenue,
            f.other_revenue,  f.revenue_sharing,       f.playoff_revenue,  f.cash,
            f.cash_owner,     f.cash_trades,           f.previous_balance, f.player_expenses,
            f.staff_expenses, f.stadium_expenses,      f.season_tickets,   f.attendance};
        static const char* const amount_columns[] = {
            "gate_revenue",   "season_ticket_revenue", "media_revenue",    "merchandising_revenue",
            "other_revenue",  "revenue_sharing",       "playoff_revenue",  "cash",
            "cash_owner",     "cash_trades",           "previous_balance", "player_expenses",
            "staff_expenses", "stadium_expenses",      "season_tickets",   "attendance"};
        for (size_t i = 0; i < sizeof amounts / sizeof amounts[0]; ++i)
            row.number(amount_columns[i], amounts[i]);
        row.number("fan_interest", f.fan_interest);
        row.number("fan_loyalty", f.fan_loyalty);
        row.number("fan_modifier", f.fan_modifier);
        row.real("ticket_price", f.ticket_price);
        row.number("local_media_contract", f.local_media_contract);
        row.number("local_media_contract_expires", f.local_media_contract_expires);
        row.number("national_media_contract", f.national_media_contract);
        row.number("national_media_contract_expires", f.national_media_contract_expires);
        row.number("development_budget", f.development_budget);
        row.number("draft_budget", f.draft_budget);
        row.number("draft_expenses", f.draft_expenses);
        row.number("budget", f.budget);
        row.number("market", f.market);
        row.number("owner_expectation", f.owner_expectation);
        row.number("scouting_budget", f.scouting_budget);
        row.number("scouting_amateur", f.scouting_amateur);
        row.number("scouting_major", f.scouting_major);
        row.number("scouting_minor", f.scouting_minor);
        row.number("scouting_international", f.scouting_international);
        return true;
    }
    default:
        error_msgbox("TEAM::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
}
