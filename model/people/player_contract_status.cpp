// The one-line contract summary of the player lists.
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "player.h"

QELM_STRING PLAYER::get_contract_summary() const {
    if (!contract.is_major) return "MiLC";
    DATABASE* database = game_database();
    const int32_t salary = current_salary();
    QELM_STRING text(database ? database->format_money(salary, false).c_str() : "");
    const int32_t left = int32_t(contract.years) - int32_t(contract.current_year);
    text.append(" (");
    text.append_int(left);
    text.append(left > 1 ? " yrs left)" : " yr left)");
    if (left > 1) return text;
    const LEAGUE* league = database_find_league(league_id);
    if (league && league->parent_league_id != 0)
        if (const LEAGUE* parent = database_find_league(league->parent_league_id)) league = parent;
    if (!league) return text;
    if (league->is_pre_arbitration(id))
        text.append(", Min.");
    else if (league->is_arbitration_eligible(id) || league->is_early_arbitration_case(id, false))
        text.append(", Arb.");
    return text;
}
