#pragma once
// A team's money for one season: revenues, expenses, fan figures, media contracts and budgets.
// A team keeps two (the running season and the last closed one); their stored form belongs to
// the team record and the team history, which store different subsets of the fields.
#include <cstdint>

class SQL_TABLE;

struct TEAM_FINANCES {
    int32_t gate_revenue = 0;
    int32_t season_ticket_revenue = 0;
    int32_t media_revenue = 0;
    int32_t merchandising_revenue = 0;
    int32_t other_revenue = 0;
    int32_t revenue_sharing = 0;
    int32_t playoff_revenue = 0;
    int32_t cash = 0;
    int32_t player_expenses = 0;
    int32_t staff_expenses = 0;
    int32_t stadium_expenses = 0;
    int32_t released_salaries[10] = {}; // element i: the season i years ahead
    int32_t attendance = 0;
    int32_t season_tickets = 0;
    int16_t fan_interest = 0;
    int16_t fan_loyalty = 0;
    int16_t fan_modifier = 0;
    int32_t unsaved_value = 0; // never stored
    double ticket_price = 0.0;
    int32_t national_media_contract = 0;
    int32_t national_media_contract_expires = 0;
    int32_t budget = 0;
    int32_t previous_balance = 0;
    int32_t local_media_contract = 0;
    int32_t local_media_contract_expires = 0;
    int16_t market = 0;
    int16_t owner_expectation = 0;
    int32_t scouting_budget = 0;
    int32_t scouting_amateur = 0;
    int32_t scouting_major = 0;
    int32_t scouting_minor = 0;
    int32_t scouting_international = 0;
    int32_t development_budget = 0;
    int32_t draft_budget = 0;
    int32_t draft_expenses = 0;
    int32_t cash_owner = 0;
    int32_t cash_trades = 0;
    int32_t unsaved_value_2 = 0; // never stored

    int64_t total_revenue() const {
        return int64_t(gate_revenue) + season_ticket_revenue + media_revenue + merchandising_revenue +
               other_revenue + playoff_revenue;
    }
    int64_t total_expenses() const {
        return int64_t(player_expenses) + staff_expenses + stadium_expenses + released_salaries[0] +
               scouting_budget + development_budget + draft_expenses;
    }
    int64_t financial_balance() const { return total_revenue() + cash - total_expenses(); }
    int64_t budget_balance() const { return int64_t(budget) + cash - total_expenses(); }

    // The 35 columns of the database dump and one row of their values; money is multiplied by
    // the world's exchange rate.
    static bool sqldb_create_fields_list_in_table_object(SQL_TABLE* table);
    bool sqldb_copy_values_into_table_object(SQL_TABLE* table) const;
};
