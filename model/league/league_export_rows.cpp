// The rows of the database dump for a league and for one league event: the columns in the
// dump's order, each in its text form.
#include <cstdio>

#include "database.h"
#include "league.h"
#include "league_event.h"
#include "message_boxes.h"
#include "standin_sql_table.h"
#include "world.h"

namespace {

struct LEAGUE_ROW {
    SQL_TABLE* table;

    void format(const char* column, const char* pattern, auto value) {
        char text[64];
        std::snprintf(text, sizeof text, pattern, value);
        table->set_value(column, text);
    }
    void number(const char* column, int32_t value) { format(column, "%d", value); }
    // "%hu": an 8- or 16-bit field as unsigned.
    void flag(const char* column, uint32_t value) { format(column, "%u", unsigned(value & 0xFFFFu)); }
    // "%hd": a 16-bit field as signed.
    void short_number(const char* column, int32_t value) { format(column, "%d", int32_t(int16_t(value))); }
    // "%lu": a 32-bit field as unsigned.
    void unsigned_number(const char* column, int64_t value) { format(column, "%u", uint32_t(value)); }
    void real(const char* column, double value) { format(column, "%.4f", value); }
    void text(const char* column, const QELM_STRING& value) { table->set_text_value(column, value.c_str()); }
    void date(const char* column, const CALENDAR_DATE& value) { table->set_date_value(column, value); }
    void colour(const char* column, int32_t value) {
        char text[16];
        std::snprintf(text, sizeof text, "#%06X", uint32_t(value) & 0xFFFFFFu);
        table->set_text_value(column, text);
    }
};

} // namespace

bool LEAGUE::sqldb_copy_values_into_table_object(SQL_TABLE* table, int32_t table_type) const {
    if (!table) {
        error_msgbox("LEAGUE::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    LEAGUE_ROW row{table};
    row.number("league_id", league_id);
    if (table_type != 0) {
        error_msgbox("LEAGUE::sqldb_copy_values_into_table_object - unknown table type");
        return false;
    }
    row.text("name", name);
    row.text("abbr", abbr);
    row.number("nation_id", nation_id);
    row.number("language_id", language_id);
    row.number("gender", gender);
    row.flag("historical_league", historical_league);
    row.text("logo_file_name", logo_file_name);
    row.text("players_path", players_path);
    row.date("start_date", start_date);
    row.date("preferred_start_date", preferred_start_date);
    row.text("pitcher_award_name", pitcher_award_name);
    row.text("mvp_award_name", mvp_award_name);
    row.text("rookie_award_name", rookie_award_name);
    row.text("defense_award_name", defense_award_name);
    for (const auto& [column, value] : {std::pair{"fictional_players", fictional_players},
                                        {"start_fantasy_draft", start_fantasy_draft},
                                        {"trading_deadline", trading_deadline},
                                        {"winter_meetings", winter_meetings},
                                        {"arbitration_offering", arbitration_offering},
                                        {"show_draft_pool", show_draft_pool},
                                        {"rosters_expanded", rosters_expanded}})
        row.flag(column, value);
    row.date("draft_date", draft_date);
    row.date("rule_5_draft_date", rule_5_draft_date);
    row.date("roster_expand_date", roster_expand_date);
    row.date("trade_deadline_date", trade_deadline_date);
    row.date("allstar_date", allstar_date);
    row.number("days_until_deadline", days_until_deadline);
    row.number("next_draft_type", next_draft_type);
    row.number("parent_league_id", parent_league_id);
    row.flag("league_state", uint32_t(league_state));
    row.number("season_year", season_year);
    row.short_number("historical_year", historical_year);
    row.flag("league_level", uint32_t(league_level));
    row.number("stats_detail", stats_detail);
    row.text("historical_import_path", historical_import_path);
    row.short_number("foreigner_percentage", foreigner_percentage);
    row.flag("was_zant6", was_zant6);
    row.flag("was_65", was_65);
    row.flag("allstar_game", allstar_game);
    row.flag("auto_schedule_allstar", auto_schedule_allstar);
    row.number("allstar_team_id0", allstar_team_id0);
    row.number("allstar_team_id1", allstar_team_id1);
    row.text("schedule_file_1", schedule_file_1);
    row.text("schedule_file_2", schedule_file_2);
    for (const auto& [column, value] :
         {std::pair{"rules_rule_5", rules_rule_5},
          {"rules_minor_league_options", rules_minor_league_options},
          {"rules_trading", rules_trading},
          {"rules_draft_pick_trading", rules_draft_pick_trading},
          {"rules_financials", rules_financials},
          {"rules_amateur_draft", rules_amateur_draft},
          {"rules_fa_compensation", rules_fa_compensation},
          {"rules_schedule_balanced", rules_schedule_balanced},
          {"rules_schedule_inter_league", rules_schedule_inter_league},
          {"rules_schedule_force_start_day", rules_schedule_force_start_day},
          {"rules_trades_other_leagues", rules_trades_other_leagues},
          {"rules_free_agents_from_other_leagues", rules_free_agents_from_other_leagues},
          {"rules_free_agents_leave_other_leagues", rules_free_agents_leave_other_leagues},
          {"rules_allstar_game", allstar_game},
          {"rules_spring_training", rules_spring_training}})
        row.flag(column, value);
    for (const auto& [column, value] :
         {std::pair{"rules_active_roster_limit", rules_active_roster_limit},
          {"rules_secondary_roster_limit", rules_secondary_roster_limit},
          {"rules_expanded_roster_limit", rules_expanded_roster_limit},
          {"rules_min_service_days", rules_min_service_days},
          {"rules_waiver_period_length", rules_waiver_period_length},
          {"rules_dfa_period_length", rules_dfa_period_length},
          {"rules_fa_minimum_years", rules_fa_minimum_years},
          {"rules_salary_arbitration_minimum_years", rules_salary_arbitration_minimum_years},
          {"rules_minor_league_fa_minimum_years", rules_minor_league_fa_minimum_years}})
        row.flag(column, uint16_t(value));
    row.short_number("rules_foreigner_limit", rules_foreigner_limit);
    for (const auto& [column, value] :
         {std::pair{"rules_foreigner_pitcher_limit", int32_t(rules_foreigner_pitcher_limit)},
          {"rules_foreigner_hitter_limit", int32_t(rules_foreigner_hitter_limit)},
          {"rules_schedule_games_per_team", rules_schedule_games_per_team},
          {"rules_schedule_typical_series", int32_t(rules_schedule_typical_series)},
          {"rules_schedule_preferred_start_day", int32_t(rules_schedule_preferred_start_day)},
          {"rules_amateur_draft_rounds", int32_t(rules_amateur_draft_rounds)}})
        row.flag(column, uint16_t(value));
    row.unsigned_number("rules_minimum_salary", rules_minimum_salary);
    row.unsigned_number("rules_salary_cap", rules_salary_cap);
    static const char* const salary_columns[8] = {
        "rules_player_salary0", "rules_player_salary1", "rules_player_salary2", "rules_player_salary3",
        "rules_player_salary4", "rules_player_salary5", "rules_player_salary6", "rules_player_salary7"};
    for (int32_t i = 0; i < 8; ++i)
        row.unsigned_number(salary_columns[i], rules_player_salary[i]);
    row.unsigned_number("rules_average_coach_salary", rules_average_coach_salary);
    row.unsigned_number("rules_average_attendance", rules_average_attendance);
    row.unsigned_number("rules_average_national_media_contract", rules_average_national_media_contract);
    row.unsigned_number("rules_cash_maximum", rules_cash_maximum);
    row.real("rules_average_ticket_price", rules_average_ticket_price);
    row.flag("rules_revenue_sharing", rules_revenue_sharing);
    row.flag("rules_national_media_contract_fixed", rules_national_media_contract_fixed);
    row.flag("rules_owner_decides_budget", rules_owner_decides_budget);
    row.flag("rules_schedule_auto_adjust_dates", rules_schedule_auto_adjust_dates);
    row.flag("rules_historical_import_rookies", rules_historical_import_rookies);
    for (const auto& [column, value] : {std::pair{"avg_rating_contact", avg_rating_contact},
                                        {"avg_rating_gap", avg_rating_gap},
                                        {"avg_rating_power", avg_rating_power},
                                        {"avg_rating_eye", avg_rating_eye},
                                        {"avg_rating_strikeouts", avg_rating_strikeouts},
                                        {"avg_rating_stuff", double(avg_rating_stuff)},
                                        {"avg_rating_movement", avg_rating_movement},
                                        {"avg_rating_control", avg_rating_control}})
        row.number(column, int32_t(value));
    static const char* const fielding_columns[10] = {
        "avg_rating_fielding0", "avg_rating_fielding1", "avg_rating_fielding2", "avg_rating_fielding3",
        "avg_rating_fielding4", "avg_rating_fielding5", "avg_rating_fielding6", "avg_rating_fielding7",
        "avg_rating_fielding8", "avg_rating_fielding9"};
    for (int32_t i = 0; i < 10; ++i)
        row.number(fielding_columns[i], avg_rating_fielding[i]);
    row.number("avg_rating_overall", int32_t(avg_rating_overall));
    row.real("avg_rating_age", avg_rating_age);
    for (const auto& [column, value] : {std::pair{"league_totals_ab", league_totals_ab},
                                        {"league_totals_h", league_totals_h},
                                        {"league_totals_d", league_totals_d},
                                        {"league_totals_t", league_totals_t},
                                        {"league_totals_hr", league_totals_hr},
                                        {"league_totals_bb", league_totals_bb},
                                        {"league_totals_hp", league_totals_hp},
                                        {"league_totals_k", league_totals_k},
                                        {"league_totals_pa", league_totals_pa}})
        row.number(column, value);
    for (const auto& [column, value] :
         {std::pair{"league_totals_babip", league_totals_babip},
          {"league_totals_mod_h", league_totals_mod_h},
          {"league_totals_mod_d", league_totals_mod_d},
          {"league_totals_mod_t", league_totals_mod_t},
          {"league_totals_mod_hr", league_totals_mod_hr},
          {"league_totals_mod_bb", league_totals_mod_bb},
          {"league_totals_mod_hp", league_totals_mod_hp},
          {"league_totals_mod_k", league_totals_mod_k},
          {"league_totals_mod_babip", league_totals_mod_babip},
          {"ml_equivalencies_avg", ml_equivalencies_avg},
          {"ml_equivalencies_hr", ml_equivalencies_hr},
          {"ml_equivalencies_eb", ml_equivalencies_eb},
          {"ml_equivalencies_bb", ml_equivalencies_bb},
          {"ml_equivalencies_k", ml_equivalencies_k},
          {"ml_equivalencies_hp", ml_equivalencies_hp},
          {"player_creation_modifier_contact", player_creation_modifier_contact},
          {"player_creation_modifier_gap", player_creation_modifier_gap},
          {"player_creation_modifier_power", player_creation_modifier_power},
          {"player_creation_modifier_eye", player_creation_modifier_eye},
          {"player_creation_modifier_strikeouts", player_creation_modifier_strikeouts},
          {"player_creation_modifier_stuff", player_creation_modifier_stuff},
          {"player_creation_modifier_movement", player_creation_modifier_movement},
          {"player_creation_modifier_control", player_creation_modifier_control},
          {"player_creation_modifier_speed", player_creation_modifier_speed},
          {"player_creation_modifier_fielding", player_creation_modifier_fielding}})
        row.real(column, value);
    const WORLD* world = game_world();
    row.real("financial_coefficient", world ? world->financial_coefficient : 1.0);
    row.number("world_start_year", world ? world->start_year : 0);
    row.date("current_date", world ? world->current_date : CALENDAR_DATE());
    int32_t colour = 0;
    get_background_color(colour);
    row.colour("background_color_id", colour);
    get_text_color(colour);
    row.colour("text_color_id", colour);
    return true;
}

bool LEAGUE_EVENT::sqldb_copy_values_into_table_object(SQL_TABLE* table, int32_t for_league_id) const {
    if (!table) {
        error_msgbox("LEAGUE_EVENT::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    LEAGUE_ROW row{table};
    row.number("league_id", for_league_id);
    row.date("start_date", start_date);
    row.number("type", type);
    row.flag("event_over", event_over);
    row.flag("deleted", deleted);
    row.text("name", name);
    row.number("gender", gender);
    row.flag("needs_human_action", needs_human_action);
    return true;
}
