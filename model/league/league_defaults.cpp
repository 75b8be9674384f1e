// The league's defaults that depend on its level, nation and era: roster-composition targets,
// the batting totals that set the engine's output, financial defaults, player-creation
// equivalencies and the nations created players come from. Templates, importers and set-up
// pages call them once a league's level, nation, region and structure are set.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "database.h"
#include "geography.h"
#include "league.h"
#include "league_default_tables.h"
#include "nation.h"
#include "ptrarray.h"
#include "team.h"
#include "world.h"

namespace {

int32_t round_money(double value) {
    return int32_t(std::lround(value));
}

NATION* find_world_nation(const DATABASE* database, int32_t nation_id) {
    if (!database || !database->world || !database->world->geography || nation_id == 0) return nullptr;
    return database->world->geography->find_nation(nation_id);
}

int32_t find_nation_id_by_name(const char* name) {
    return current_database && current_database->world ? current_database->world->find_nation_id_by_name(name)
                                                       : 0;
}

int32_t count_league_teams_of_nation(const LEAGUE& league, int32_t nation_id) {
    PTRARRAY teams;
    league.get_teams(teams, true);
    int32_t count = 0;
    for (int32_t i = 0; i < teams.length; ++i)
        if (const TEAM* team = teams.get_as<TEAM>(i); team && team->nation_id == nation_id) ++count;
    return count;
}

void rescale_and_sort(std::vector<ORIGIN_SHARE>& table, double random_percent) {
    double sum = 0;
    for (const ORIGIN_SHARE& entry : table)
        sum += entry.share;
    if (sum > 0)
        for (ORIGIN_SHARE& entry : table)
            entry.share = (100 - random_percent) * entry.share / sum;
    std::vector<void*> items;
    for (ORIGIN_SHARE& entry : table)
        items.push_back(&entry);
    sort_record_pointers(items.data(), int32_t(items.size()), compare_origin_shares, 0);
    std::vector<ORIGIN_SHARE> sorted;
    sorted.reserve(table.size());
    for (void* item : items)
        sorted.push_back(*static_cast<ORIGIN_SHARE*>(item));
    table = std::move(sorted);
}

} // namespace

int32_t compare_origin_shares(const void* first, const void* second, int32_t reverse) {
    const auto& a = *static_cast<const ORIGIN_SHARE*>(first);
    const auto& b = *static_cast<const ORIGIN_SHARE*>(second);
    int32_t order = 0;
    if (a.share != b.share)
        order = a.share > b.share ? -1 : 1;
    else if (a.nation_id != b.nation_id)
        order = a.nation_id > b.nation_id ? -1 : 1;
    return reverse ? -order : order;
}

void LEAGUE::set_default_roster_composition() {
    const int32_t s = rotation_size;
    int32_t dh = 11 - s;
    if (historical_year >= 2012 || season_year == 0) dh = 12 - s;
    const int32_t roster = rules_active_roster_limit ? rules_active_roster_limit : 25;
    int32_t e = 0;
    if (use_of_relievers <= 1) {
        e = 1 - use_of_relievers;
        if (pitcher_stamina_tendency >= 0) e += pitcher_stamina_tendency + 1;
    }
    if (roster < 24) ++e;
    if (roster < 17) ++e;
    if (s == 1) ++e;
    dh -= e;
    int32_t non_dh = 12 - s - e;
    if (roster + e <= 22) {
        dh += roster - 22;
        non_dh += roster - 22;
    }
    // The rule goes below zero for very small rosters; a target of no relievers is the nearest
    // one that means something, and the position players then fill the roster.
    dh = std::max(dh, 0);
    non_dh = std::max(non_dh, 0);
    relievers_dh = uint16_t(dh);
    relievers_non_dh = uint16_t(non_dh);
    position_players_non_dh = uint16_t(std::max(roster - s - non_dh, 0));
    position_players_dh = uint16_t(std::max(roster - s - dh, 0));
}

void LEAGUE::set_default_league_totals() {
    for (double* modifier :
         {&league_totals_mod_h, &league_totals_mod_d, &league_totals_mod_t, &league_totals_mod_hr,
          &league_totals_mod_bb, &league_totals_mod_hp, &league_totals_mod_k, &league_totals_mod_babip,
          &stat_modifier_sp_stamina, &stat_modifier_rp_stamina, &stat_modifier_groundball,
          &stat_modifier_wild_pitches, &stat_modifier_passed_balls, &stat_modifier_balks,
          &stat_modifier_sac_bunts, &stat_modifier_sac_flies, &stat_modifier_sb_attempts,
          &stat_modifier_sb_success, &stat_modifier_ground_dp})
        *modifier = 1.0;
    const LEAGUE_TOTALS_ROW& row = default_league_totals_for_level(league_level);
    league_totals_babip = row.babip;
    league_totals_ab = row.ab;
    league_totals_h = row.h;
    league_totals_d = row.d;
    league_totals_t = row.t;
    league_totals_hr = row.hr;
    league_totals_bb = row.bb;
    league_totals_hp = row.hp;
    league_totals_k = row.k;
    league_totals_pa = row.ab + row.bb + row.hp;
}

void LEAGUE::set_default_financials() {
    reset_service_time_for_foreign_fa = 1;
    const NATION* nation = find_world_nation(current_database, nation_id);
    const int32_t level = league_level;
    if (level == 1 || level == 8 || level == 9) {
        double a = 1.0;
        if (nation) a = level == 9 ? 0.01 : nation_quality_factor(nation->baseball_quality);
        rules_average_attendance = uint32_t(round_money(a * 30000));
        rules_minimum_salary = a == 1.0 ? 507500 : round_money(a * 500000);
        rules_average_coach_salary = uint32_t(round_money(a * 400000));
        scouting_budget_baseline = 20 * rules_average_coach_salary;
        player_development_budget_baseline = 30 * rules_average_coach_salary;
        rules_average_ticket_price = std::max(5.0, double(round_money(a * 25)));
        rules_owner_decides_budget = 1;
        rules_average_national_media_contract = uint32_t(round_money(a * 25000000));
        local_media_contract_baseline = uint32_t(round_money(a * 40000000));
        merchandising_revenue_baseline = uint32_t(round_money(a * 15000000));
        rules_national_media_contract_fixed = 0;
        rules_revenue_sharing = 1;
        rules_cash_maximum = uint32_t(round_money(a * 10000000));
        veteran_trade_veto = 1;
        static constexpr double salaries[8] = {750000,  1500000,  3000000,  5000000,
                                               7500000, 10000000, 15000000, 20000000};
        for (int32_t i = 0; i < 8; ++i)
            rules_player_salary[i] = round_money(a * salaries[i]);
        slot_bonus_baseline = round_money(a * 1500000);
        international_fa_signing_cap = round_money(a * 3000000);
        allstar_roster_size = 33;
        if (level == 1) league_reputation = 10;
        if (level == 9) {
            rules_schedule_games_per_team = 60;
            league_reputation = nation ? nation->baseball_quality : 1;
        }
        if (level == 8) league_reputation = nation ? std::max(2 * nation->baseball_quality - 1, 1) : 1;
    } else if (level == 7) {
        rules_schedule_games_per_team = 80;
        rules_average_attendance = 2000;
        rules_minimum_salary = 600;
        rules_average_coach_salary = 1000;
        scouting_budget_baseline = 20000;
        player_development_budget_baseline = 30000;
        rules_national_media_contract_fixed = 0;
        rules_owner_decides_budget = 1;
        rules_average_national_media_contract = 25000;
        local_media_contract_baseline = 25000;
        merchandising_revenue_baseline = 10000;
        rules_revenue_sharing = 0;
        rules_cash_maximum = 50000;
        purchase_by_other_leagues = 1;
        purchase_price = 250000;
        veteran_trade_veto = 1;
        rules_average_ticket_price = 3.0;
        static constexpr int32_t salaries[8] = {2000, 3000, 5000, 8000, 12000, 15000, 20000, 25000};
        std::copy(std::begin(salaries), std::end(salaries), rules_player_salary);
        slot_bonus_baseline = 0;
        international_fa_signing_cap = 0;
        intl_established_fa_generation = 0;
        intl_amateur_fa_generation = 0;
        independent_league_fa_generation = 0;
        intl_scouting_discoveries = 1;
        contract_years_max = 1;
        league_reputation = nation ? nation->baseball_quality : 1;
    } else if (level == 11) {
        rules_average_attendance = 250;
    } else if (level == 10) {
        rules_average_attendance = 1000;
    }
}

void LEAGUE::set_level_modifiers(const DATABASE& database) {
    double* members[6] = {&ml_equivalencies_avg, &ml_equivalencies_hr, &ml_equivalencies_eb,
                          &ml_equivalencies_bb,  &ml_equivalencies_k,  &ml_equivalencies_hp};
    const int32_t level = league_level;
    if (level == 7 || level == 8 || level == 9) {
        // Without a nation the league is taken to play at quality 0, the lowest the rule knows.
        const NATION* nation = find_world_nation(&database, nation_id);
        const int32_t q = nation ? nation->baseball_quality : 0;
        const int32_t t = std::max(level == 9 ? q - 1 : q, 0);
        const double hr = level == 7 ? 0.2 + 0.05 * t : 0.2 + 0.16 * t;
        const double other = level == 7 ? 0.3 + 0.05 * t : 0.4 + 0.11 * t;
        for (double* member : members)
            *member = other;
        ml_equivalencies_hr = hr;
        return;
    }
    const LEVEL_EQUIVALENCY_ROW* row = level_equivalency_row(level);
    if (!row) return;
    // A parent league that is not in the world gives the neutral base, as a top-level league has.
    const LEAGUE* parent =
        parent_league_id > 0 && database.world ? database.world->get_league_by_id(parent_league_id) : nullptr;
    const double base[6] = {
        parent ? parent->ml_equivalencies_avg : 1.0, parent ? parent->ml_equivalencies_hr : 1.0,
        parent ? parent->ml_equivalencies_eb : 1.0,  parent ? parent->ml_equivalencies_bb : 1.0,
        parent ? parent->ml_equivalencies_k : 1.0,   parent ? parent->ml_equivalencies_hp : 1.0};
    for (int32_t i = 0; i < 6; ++i)
        *members[i] = base[i] * (i == 1 ? row->hr : i == 3 ? row->bb : row->other);
}

void LEAGUE::clear_origin_tables() {
    origin_default.clear();
    origin_draft.clear();
    origin_established.clear();
    origin_international.clear();
}

void LEAGUE::set_default_player_origins(bool standard_tables, bool by_team_counts) {
    clear_origin_tables();
    GEOGRAPHY* geography =
        current_database && current_database->world ? current_database->world->geography : nullptr;
    if (feeding_league_id != 0) {
        if (find_world_nation(current_database, nation_id)) {
            origin_default.push_back({nation_id, 99.0});
            origin_draft.push_back({nation_id, 99.0});
            origin_table_total_default = origin_table_total_draft = 1.0;
        }
    } else if (standard_tables) {
        for (const STANDARD_ORIGIN_ROW& row : standard_origin_rows()) {
            std::vector<ORIGIN_SHARE>* tables[4] = {&origin_default, &origin_draft, &origin_established,
                                                    &origin_international};
            tables[row.table]->push_back({find_nation_id_by_name(row.nation), row.share});
        }
        origin_table_total_default = origin_table_total_draft = origin_table_total_established = 1.0;
        origin_table_total_international = 2.0;
    } else if (region_id != 0) {
        PTRARRAY nations;
        if (geography) collect_region_nations(nations, geography->find_region(region_id));
        const int32_t team_count = count_teams(-1);
        int64_t population = 0;
        for (int32_t i = 0; i < nations.length; ++i)
            population += nations.get_as<NATION>(i)->population;
        for (int32_t i = 0; i < nations.length; ++i) {
            const NATION& nation = *nations.get_as<NATION>(i);
            double share = 0;
            if (by_team_counts) {
                if (team_count <= 0) break;
                share = 100.0 * count_league_teams_of_nation(*this, nation.id) / team_count;
            } else if (population > 0) {
                share = 100.0 * nation.population / double(population);
            } else {
                // Nations of no recorded population at all share the draws equally.
                share = 100.0 / nations.length;
            }
            if (share == 0) share = 0.1;
            origin_default.push_back({nation.id, share});
            origin_draft.push_back({nation.id, share});
        }
        origin_table_total_established = origin_table_total_international = 100;
    } else {
        const int32_t team_count = count_teams(-1);
        if (team_count > 0 && geography)
            for (int32_t i = 0; i < geography->count_nations(); ++i) {
                NATION* nation = geography->get_nation_at(i);
                const int32_t count = nation ? count_league_teams_of_nation(*this, nation->id) : 0;
                if (count <= 0) continue;
                const double share = 100.0 * count / team_count;
                origin_default.push_back({nation->id, share});
                origin_draft.push_back({nation->id, share});
                nation->baseball_quality = 5;
                nation->update_quality_total();
            }
        if (origin_default.size() == 1 || foreigner_percentage != 0) {
            origin_table_total_established = origin_table_total_international = 100;
        } else {
            origin_table_total_default = origin_table_total_draft = 0;
            origin_table_total_established = origin_table_total_international = 100;
        }
    }
    rescale_origin_default();
    rescale_origin_draft();
    rescale_origin_international();
    rescale_origin_established();
}

void LEAGUE::rescale_origin_default() {
    rescale_and_sort(origin_default, origin_table_total_default);
}

void LEAGUE::rescale_origin_draft() {
    rescale_and_sort(origin_draft, origin_table_total_draft);
}

void LEAGUE::rescale_origin_established() {
    rescale_and_sort(origin_established, origin_table_total_established);
}

void LEAGUE::rescale_origin_international() {
    rescale_and_sort(origin_international, origin_table_total_international);
}
