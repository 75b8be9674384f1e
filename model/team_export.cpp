// The team's rows of the database dump: identity and colours, standings, finances with the
// payrolls, and staff. The statistics rows follow the statistics records' own column lists.
#include <cstdio>

#include "number_text.h"
#include "player.h"
#include "standin_msgbox.h"
#include "standin_people_world.h"
#include "standin_sql_table.h"
#include "standin_team_world.h"
#include "team.h"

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

// The salaries the organisation pays in the season `ahead` seasons from the running one.
int64_t organisation_payroll(const TEAM& team, int32_t ahead) {
    int64_t total = 0;
    for (const PLAYER* player : team_world().players) {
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
        const TEAM_WORLD_LEAGUE* league = team_world().find_league(league_id);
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
    case 6:
        row.number("g", record.g);
        row.number("w", record.w);
        row.number("l", record.l);
        row.number("pos", record.pos);
        row.real("pct", record.pct);
        row.real("gb", record.gb);
        row.number("streak", record.streak);
        row.number("magic_number", record.magic_number);
        return true;
    case 7: {
        if (!finances.sqldb_copy_values_into_table_object(table)) return false;
        const double rate = people_world().exchange_rate;
        row.real("player_payroll", double(organisation_payroll(*this, 0)) * rate);
        row.real("player_payroll_next_season", double(organisation_payroll(*this, 1)) * rate);
        // Open offers live in the offers store, which sums them when it exists.
        row.real("player_payroll_offered", 0.0);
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
