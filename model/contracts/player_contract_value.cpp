// What a contract is worth to the player: option seasons weighed by the chance that they are
// played, incentives by the player's level, and the export row of the contract's terms.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "database_records.h"
#include "league.h"
#include "message_boxes.h"
#include "number_text.h"
#include "player.h"
#include "player_contract.h"
#include "standin_sql_table.h"
#include "team.h"
#include "world.h"

namespace {

// The contract's player, team league and the facts its options and incentives are judged by.
struct CONTRACT_VIEW {
    PLAYER* player = nullptr;
    const LEAGUE* league = nullptr;
    int32_t level = 3;
    double percent_played = 0; // share of the league's season already played
    bool partial = false;      // a one-season contract well into the season
};

bool view_contract(const PLAYER_CONTRACT& contract, CONTRACT_VIEW& view) {
    view.player = database_find_player(contract.player_id);
    const TEAM* team = database_find_team(contract.contract_team_id);
    if (!view.player || !team) return false;
    view.league = database_contract_league(team->league_id);
    if (!view.league) return false;
    view.level = view.player->get_ability_level();
    if (view.league->rules_schedule_games_per_team > 0)
        view.percent_played = 100.0 * view.league->games_played / view.league->rules_schedule_games_per_team;
    view.partial = contract.years == 1 &&
                   (view.league->league_state == 2 || view.league->league_state == 3) &&
                   view.percent_played >= 20;
    return true;
}

// The expected value added by the option seasons and the chance of each being played.
struct OPTION_OUTCOME {
    int64_t value = 0;
    double extra_years = 0;
};

double vesting_chance(const PLAYER_CONTRACT& contract, const CONTRACT_VIEW& view, int32_t index,
                      bool& known) {
    const double g = view.league->rules_schedule_games_per_team;
    const double starters = view.league->rotation_size > 0 ? view.league->rotation_size : 5;
    const int32_t judged = view.player->get_season_position(view.league->league_id);
    const int32_t type = contract.vesting_type[index];
    int32_t u = 0, t = 0;
    known = true;
    if (judged == 11 && type == 2) {
        u = round_to_int(g / starters);
        t = round_to_int(0.2 * g / starters);
    } else if (judged == 11 && type == 3) {
        u = round_to_int(6 * g / starters);
        t = round_to_int(3 * g / starters);
    } else if ((judged == 12 || judged == 13) && type == 4) {
        u = round_to_int(g / 3);
        t = round_to_int(g / 6);
    } else if ((judged == 12 || judged == 13) && type == 3) {
        u = round_to_int(0.45 * g);
        t = round_to_int(0.2 * g);
    } else if (judged <= 10 && type == 1) {
        u = round_to_int((judged == 2 ? 0.8 : 0.9) * g);
        t = round_to_int(0.2 * g);
    } else if (judged <= 10 && type == 0) {
        u = round_to_int((judged == 2 ? 500 : 600) * g / 162);
        t = round_to_int((judged == 2 ? 120 : 150) * g / 162);
    } else {
        known = false;
        return 0;
    }
    if (view.partial) u = round_to_int((100 - view.percent_played) * u / 100);
    const int32_t w = contract.vesting_amount[index];
    if (round_to_int(1.2 * u) < w) return 0;
    if (round_to_int(1.1 * u) < w) return 0.1;
    if (u < w) return 0.2;
    if (w < t) return 1;
    // A high mark no higher than the low mark leaves no range to scale across: the amount is
    // within reach.
    if (u <= t) return 1;
    return std::min(1.0, 0.5 + 0.5 * (1.0 - double(w - t) / double(u - t)));
}

OPTION_OUTCOME weigh_options(const PLAYER_CONTRACT& contract, const CONTRACT_VIEW& view, int64_t value) {
    OPTION_OUTCOME outcome;
    outcome.value = value;
    double carry = 1.0;
    const int32_t age = view.player->age;
    for (int32_t index = 0; index < 2; ++index) {
        const int32_t season = contract.years - 2 + index;
        if (season < 0 || season >= 10) continue;
        const int32_t salary = contract.salary[season];
        const uint8_t kind = contract.option_kind[index];
        if (kind == OPTION_NONE || salary == 0) continue;
        if (kind == OPTION_PLAYER) {
            outcome.value = int64_t(carry * salary + double(outcome.value));
            outcome.extra_years += carry;
        } else if (kind == OPTION_TEAM) {
            int32_t projected = view.level;
            if (age > 30)
                projected = view.level - (contract.years - 1 + index) / 2;
            else if (age + contract.years + index - 1 > 30)
                projected = view.level - (age + contract.years + index - 32) / 2;
            projected = std::clamp(projected, 1, 7);
            double p = 0.5 * view.league->rules_player_salary[projected] / salary;
            p = std::clamp(p, 0.01, 1.0);
            if (round_to_int(salary * p) > contract.option_buyout[index])
                outcome.value += round_to_int(salary * p - contract.option_buyout[index]);
            carry = p;
            outcome.extra_years += p;
        } else if (kind == OPTION_VESTING) {
            bool known = false;
            double p = vesting_chance(contract, view, index, known);
            if (!known) continue;
            outcome.value += round_to_int(p * salary);
            carry = p;
            outcome.extra_years += p;
        }
    }
    return outcome;
}

// The expected worth of an innings or plate-appearance bonus over the contract's seasons.
int64_t playing_bonus_value(const PLAYER_CONTRACT& contract, const CONTRACT_VIEW& view, double hi_share,
                            double lo_share, int32_t minimum, int32_t bonus) {
    const double g = view.league->rules_schedule_games_per_team;
    int32_t hi = round_to_int(hi_share * g / 162);
    int32_t lo = round_to_int(lo_share * g / 162);
    if (view.partial) {
        hi -= round_to_int(hi * view.percent_played / 100);
        lo -= round_to_int(lo * view.percent_played / 100);
    }
    int32_t chance = 0;
    if (minimum > hi)
        chance = 0;
    else if (minimum < lo || hi <= lo)
        chance = 100;
    else
        chance = round_to_int(100.0 * (hi - minimum) / (hi - lo));
    const int64_t base = int64_t(std::min(bonus, view.league->rules_player_salary[2])) * chance / 100;
    int64_t total = 0;
    for (int32_t i = 0; i < contract.years; ++i) {
        int32_t k = std::clamp(int32_t(view.player->age) - 32 + i, 0, 9);
        total += round_to_int(double(base) - double(base) * k / 5);
    }
    return total;
}

} // namespace

int32_t PLAYER_CONTRACT::get_average_salary() const {
    if (years == 0) return 0;
    return round_to_int(double(get_total_value()) / years);
}

int32_t PLAYER_CONTRACT::get_expected_value() const {
    int64_t value = get_guaranteed_value(true);
    if (!is_major && !guaranteed_flag) return int32_t(value);
    if (value == 0 && (guaranteed_flag || bonus_only)) value = get_total_value();
    CONTRACT_VIEW view;
    if (!view_contract(*this, view)) return int32_t(value);
    PLAYER& player = *view.player;
    const int32_t level = view.level;
    const LEAGUE& league = *view.league;

    value = weigh_options(*this, view, value).value;

    if (!view.partial) {
        if (level >= 4)
            value += int64_t(round_to_int(std::min(league.rules_player_salary[0] / 2, allstar_bonus) *
                                          (level - 3) * 2 / 10.0)) *
                     years / 2;
        const bool starter = player.position == 1 && player.get_season_position(league.league_id) == 11;
        if (player.position != 1 && level > 5)
            value += int64_t(round_to_int(std::min(league.rules_player_salary[2], mvp_bonus) * (level - 3) *
                                          2 / 10.0)) *
                     years / 5;
        if (starter && level > 5)
            value += int64_t(round_to_int(std::min(league.rules_player_salary[2], cyyoung_bonus) *
                                          (level - 3) * 2 / 10.0)) *
                     years / 5;
    }

    if (player.position == 1 && minimum_ip > 0) {
        if (player.role == 11)
            value += playing_bonus_value(*this, view, 220, 150, minimum_ip, minimum_ip_bonus);
        else
            value += playing_bonus_value(*this, view, 80, 20, minimum_ip, minimum_ip_bonus);
    } else if (player.position != 1 && minimum_pa > 0) {
        value += playing_bonus_value(*this, view, 600, 200, minimum_pa, minimum_pa_bonus);
    }

    const int64_t guaranteed = get_guaranteed_value(false);
    if (guaranteed > 0) {
        if (value > 2000000 && round_to_int(1.5 * double(guaranteed)) < value)
            value = round_to_int(1.5 * double(guaranteed));
        if (value > 2 * guaranteed) value = 2 * guaranteed;
    }

    if (is_major && !bonus_only) {
        value += signing_bonus;
    } else if (is_major) {
        static const double divisors[8] = {6, 4, 3, 2, 1.8, 1.6, 1.4, 1.2};
        const int32_t at = std::clamp(level, 0, 7);
        value = at <= 2 ? value / int64_t(divisors[at]) : round_to_int(double(value) / divisors[at]);
        value += signing_bonus;
    } else {
        if (level <= 0)
            value /= 4;
        else if (level == 1)
            value /= 3;
        else if (level == 2)
            value /= 2;
        else if (level == 3)
            value = round_to_int(double(value) / 1.5);
        value += signing_bonus;
    }
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

double PLAYER_CONTRACT::get_expected_years() const {
    if (!is_major && !guaranteed_flag) return years;
    CONTRACT_VIEW view;
    if (!view_contract(*this, view)) return years;
    return years + weigh_options(*this, view, 0).extra_years;
}

bool PLAYER_CONTRACT::sqldb_copy_values_into_table_object(SQL_TABLE* table) const {
    if (!table) {
        error_msgbox("PLAYER_CONTRACT::sqldb_copy_values_into_table_object - empty table object");
        return false;
    }
    const double rate = world_exchange_rate();
    char text[32];
    auto number = [&text](int32_t value) {
        std::snprintf(text, sizeof text, "%d", value);
        return text;
    };
    auto money = [&](int32_t value) { return number(round_to_int(value * rate)); };
    table->set_value("contract_team_id", number(contract_team_id));
    table->set_value("contract_league_id", number(contract_league_id));
    table->set_value("is_major", number(is_major));
    table->set_value("no_trade", number(no_trade));
    table->set_value("last_year_team_option", number(option_kind[1] == OPTION_TEAM));
    table->set_value("last_year_player_option", number(option_kind[1] == OPTION_PLAYER));
    table->set_value("last_year_vesting_option", number(option_kind[1] == OPTION_VESTING));
    table->set_value("next_last_year_team_option", number(option_kind[0] == OPTION_TEAM));
    table->set_value("next_last_year_player_option", number(option_kind[0] == OPTION_PLAYER));
    table->set_value("next_last_year_vesting_option", number(option_kind[0] == OPTION_VESTING));
    table->set_value("next_last_year_option_buyout", money(option_buyout[0]));
    table->set_value("last_year_option_buyout", money(option_buyout[1]));
    table->set_value("season_year", number(season_year));
    for (int32_t i = 0; i < 10; ++i) {
        char column[16];
        std::snprintf(column, sizeof column, "salary%d", i);
        table->set_value(column, money(salary[i]));
    }
    table->set_value("years", number(years));
    table->set_value("current_year", number(current_year));
    table->set_value("minimum_pa", number(minimum_pa));
    table->set_value("minimum_pa_bonus", money(minimum_pa_bonus));
    table->set_value("minimum_ip", number(minimum_ip));
    table->set_value("minimum_ip_bonus", money(minimum_ip_bonus));
    table->set_value("mvp_bonus", money(mvp_bonus));
    table->set_value("cyyoung_bonus", money(cyyoung_bonus));
    table->set_value("allstar_bonus", money(allstar_bonus));
    return true;
}
