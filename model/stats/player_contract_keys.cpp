#include "player_contract_keys.h"

#include "database_records.h"
#include "league.h"
#include "player.h"
#include "sort_comparators.h"

namespace {

const PLAYER& player(const void* record) {
    return *static_cast<const PLAYER*>(record);
}

int32_t larger_first(int64_t a, int64_t b) {
    return a > b ? -1 : a < b ? 1 : 0;
}

int32_t current_salary(const PLAYER& p) {
    const PLAYER_CONTRACT& c = p.contract;
    if (!c.is_major || c.current_year >= 10) return 0;
    return c.salary[c.current_year];
}

// 2 arbitration-eligible, 1 neither, 0 pre-arbitration; -1 when his league is not found.
int32_t contract_status(const PLAYER& p) {
    const LEAGUE* league = p.league_id > 0 ? database_find_league(p.league_id) : nullptr;
    if (!league) return -1;
    if (league->is_arbitration_eligible(p.id)) return 2;
    return league->is_pre_arbitration(p.id) ? 0 : 1;
}

} // namespace

int32_t compare_player_salaries(const void* first, const void* second, int32_t reverse) {
    const int32_t order = larger_first(current_salary(player(first)), current_salary(player(second)));
    if (order != 0) return reverse ? -order : order;
    return compare_person_names(first, second, reverse);
}

int32_t compare_player_years_left(const void* first, const void* second, int32_t reverse) {
    const PLAYER& a = player(first);
    const PLAYER& b = player(second);
    int32_t order = larger_first(int32_t(a.contract.years) - a.contract.current_year,
                                 int32_t(b.contract.years) - b.contract.current_year);
    if (order == 0) {
        const int32_t a_status = contract_status(a), b_status = contract_status(b);
        // A player whose league is missing leaves the status out of it, for both.
        if (a_status >= 0 && b_status >= 0) order = larger_first(a_status, b_status);
    }
    if (order != 0) return reverse ? -order : order;
    return compare_person_names(first, second, reverse);
}
