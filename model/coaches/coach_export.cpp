// What other parts of the program take from every coach: his row of the "coaches" dump table,
// and the rewriting of every id he holds when records join a game under other ids.
#include <cstdio>

#include "coach.h"
#include "id_translation.h"
#include "number_text.h"
#include "standin_sql_table.h"
#include "team_history.h"
#include "trace_log.h"
#include "world.h"

namespace {

// One row value in the C format its column is written with.
template <typename T>
void put(SQL_TABLE& table, const char* column, const char* format, T value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    table.set_value(column, text);
}

void put_int(SQL_TABLE& table, const char* column, int32_t value) {
    put(table, column, "%d", int(value));
}
void put_short(SQL_TABLE& table, const char* column, int32_t value) {
    put(table, column, "%hd", short(value));
}
void put_ushort(SQL_TABLE& table, const char* column, uint32_t value) {
    put(table, column, "%hu", static_cast<unsigned short>(value));
}

} // namespace

bool COACH::sqldb_copy_values_into_table_object(SQL_TABLE* table) const {
    if (!table) {
        trace_log("COACH::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    SQL_TABLE& t = *table;
    put_int(t, "coach_id", id);
    t.set_text_value("first_name", get_first_name());
    t.set_text_value("last_name", get_last_name());
    t.set_text_value("nick_name", get_nick_name()); // empty unless the world shows nicknames
    put_short(t, "age", date_of_birth.years_until(world_current_date()));
    t.set_value("date_of_birth", date_of_birth.format(12));
    put_int(t, "city_of_birth_id", city_of_birth_id);
    put_int(t, "nation_id", nation_id);
    put_short(t, "weight", weight);
    put_short(t, "height", height);
    put_ushort(t, "position", position);
    put_ushort(t, "experience", experience);
    put_ushort(t, "occupation", occupation);
    put_int(t, "team_id", team_id);
    put_int(t, "former_player_id", former_player_id);
    put_short(t, "quick_left", quick_left);
    // The dump shows money in the world's currency; the extension salary goes out as stored.
    put_int(t, "contract_salary", round_to_int(contract_salary * world_exchange_rate()));
    put_ushort(t, "contract_years", contract_years);
    put_int(t, "contract_extension_salary", contract_extension_salary);
    put_ushort(t, "contract_extension_years", contract_extension_years);
    const struct {
        const char* column;
        int16_t value;
    } ratings[] = {{"scout_major", scout_major},
                   {"scout_minor", scout_minor},
                   {"scout_international", scout_international},
                   {"scout_amateur", scout_amateur},
                   {"scout_amateur_preference", scout_amateur_preference},
                   {"teach_hitting", teach_hitting},
                   {"teach_pitching", teach_pitching},
                   {"teach_fielding", teach_fielding},
                   {"handle_veterans", handle_veterans},
                   {"handle_rookies", handle_rookies},
                   {"handle_players", handle_players},
                   {"strategy_knowledge", strategy_knowledge},
                   {"heal_legs", heal_legs},
                   {"heal_arms", heal_arms},
                   {"heal_back", heal_back},
                   {"heal_other", heal_other},
                   {"heal_rest", heal_rest},
                   {"management_style", management_style},
                   {"personality", personality},
                   {"hitting_focus", hitting_focus},
                   {"pitching_focus", pitching_focus},
                   {"training_focus", training_focus},
                   {"teach_running", teach_running},
                   {"prevent_legs", prevent_legs},
                   {"prevent_arms", prevent_arms},
                   {"prevent_back", prevent_back},
                   {"prevent_other", prevent_other}};
    for (const auto& cell : ratings)
        put_short(t, cell.column, cell.value);
    const struct {
        const char* column;
        int32_t value;
    } tendencies[] = {{"stealing", stealing},
                      {"running", running},
                      {"pinchrun", pinchrun},
                      {"pinchhit_pos", pinchhit_pos},
                      {"pinchhit_pitch", pinchhit_pitch},
                      {"hook_start", hook_start},
                      {"hook_relief", hook_relief},
                      {"closer", closer},
                      {"lr_matchup", lr_matchup},
                      {"bunt_hit", bunt_hit},
                      {"bunt", bunt},
                      {"hit_run", hit_run},
                      {"run_hit", run_hit},
                      {"squeeze", squeeze},
                      {"pitch_around", pitch_around},
                      {"intentional_walk", intentional_walk},
                      {"hold_runner", hold_runner},
                      {"guard_lines", guard_lines},
                      {"infield_in", infield_in},
                      {"outfield_in", outfield_in},
                      {"corners_in", corners_in},
                      {"shift_if", shift_if},
                      {"shift_of", shift_of}};
    for (const auto& cell : tendencies)
        put_int(t, cell.column, cell.value);
    put_ushort(t, "num_pitchers", num_pitchers);
    put_ushort(t, "num_hitters", num_hitters);
    put_int(t, "favor_speed_to_power", favor_speed_to_power);
    put_int(t, "favor_avg_to_obp", favor_avg_to_obp);
    put_int(t, "favor_defense_to_offense", favor_defense_to_offense);
    put_int(t, "favor_pitching_to_hitting", favor_pitching_to_hitting);
    put_int(t, "favor_veterans_to_prospects", favor_veterans_to_prospects);
    put_ushort(t, "manager_value", manager_value);
    put_ushort(t, "pitching_coach_value", pitching_coach_value);
    put_ushort(t, "hitting_coach_value", hitting_coach_value);
    put_ushort(t, "scout_value", scout_value);
    put_ushort(t, "doctor_value", doctor_value);
    put_ushort(t, "busy", current_task.busy);
    put_int(t, "type", current_task.type);
    put_int(t, "data", current_task.data);
    put_int(t, "days_left", current_task.days_left);
    return true;
}

void COACH::translate_ids(const ID_TRANSLATION& translation) {
    for (int32_t* name_id : {&first_name_id, &last_name_id, &nick_name_id})
        *name_id = translation.translate_id(*name_id, ID_KIND_NAME);
    for (int32_t* team_field : {&team_id, &last_team_id, &organization_id, &last_organization_id})
        *team_field = translation.translate_id(*team_field, ID_KIND_TEAM);
    for (int32_t* league_field : {&league_id, &last_league_id, &primary_league_id})
        *league_field = translation.translate_id(*league_field, ID_KIND_LEAGUE);
    former_player_id = translation.translate_id(former_player_id, ID_KIND_PLAYER);
    nation_id = translation.translate_id(nation_id, ID_KIND_NATION);
    second_nation_id = translation.translate_id(second_nation_id, ID_KIND_NATION);
    city_of_birth_id = translation.translate_id(city_of_birth_id, ID_KIND_CITY);
    current_task.translate_ids(translation);
    standing_task.translate_ids(translation);
    for (auto& task : task_queue)
        task->translate_ids(translation);
    for (auto& entry : career)
        entry->translate_ids(translation);
    for (auto& offer : contract_offers)
        offer->translate_ids(translation);
    for (auto& goal : owner_goals)
        goal->translate_ids(translation);
}
