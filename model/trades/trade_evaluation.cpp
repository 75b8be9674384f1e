// A club's verdict on a trade: its strength now, in a few years and as prospects before and after
// the trade, weighed by its focus, with the roster spots, draft picks and money the trade moves,
// and the hard refusals (an untouchable, an overpaid player for money, a late rental, a player
// the league bars).
#include "trade_evaluation.h"

#include <cmath>
#include <string>

#include "database.h"
#include "database_records.h"
#include "league.h"
#include "league_event.h"
#include "number_text.h"
#include "player.h"
#include "ptrarray.h"
#include "standin_trade_judgements.h"
#include "team.h"
#include "trade.h"
#include "world.h"

TRADE_WEIGHTS trade_weights(int32_t team_mode, int32_t preference) {
    struct BASE {
        double current, prospects, future;
    };
    static constexpr BASE bases[3] = {{2.5, 2.0, 1.0}, {5.5, 2.0, 1.0}, {2.8, 3.0, 1.3}};
    const BASE& base = bases[team_mode >= 0 && team_mode <= 2 ? team_mode : 0];
    const double s = preference + 0.5;
    return {base.current - s / 2, base.prospects + s / 2, base.future - s / 4};
}

double trade_partner_factor(bool human_partner, int32_t difficulty) {
    return human_partner ? 0.995 - 0.007 * difficulty : 1.0;
}

double trade_money_points(int64_t money, int32_t third_base_average, int32_t salary_step_4) {
    if (salary_step_4 == 0) return 0;
    return double(money * int64_t(third_base_average) / int64_t(salary_step_4));
}

int32_t trade_score_for_ratio(double ratio) {
    if (ratio > 1.02) return 5;
    if (ratio > 1.01) return 4;
    if (ratio > 1.007) return 3;
    if (ratio > 1.003) return 2;
    if (ratio > 1.001) return 1;
    if (ratio < 0.985) return -5;
    if (ratio < 0.992) return -4;
    if (ratio < 0.995) return -3;
    if (ratio < 0.998) return -2;
    if (ratio <= 1.0) return -1;
    return 0;
}

QELM_STRING format_trade_ratio(double ratio) {
    return format_decimal_string(ratio, 4);
}

namespace {

std::string number(int64_t value) {
    return std::to_string(value);
}

// A player the club may lose for nothing: past 23 and below the league's regulars, both in
// talent and now.
bool is_filler(const PLAYER& player, const LEAGUE& league) {
    const int32_t role = player_projected_role(player, league.league_id);
    const int32_t r = role >= 0 && role < LEAGUE::position_value_slots ? role : 0;
    return player.age > 23 && player.values.talent_value <= round_to_int(0.8 * league.group_avg_ratings[r]) &&
           player.values.overall_value <= round_to_int(0.85 * league.group_avg_overall[r]);
}

// In the last year of his contract with free agency ahead, joining after 90 % of the schedule.
bool is_late_rental(const PLAYER& player, const TEAM& club, const LEAGUE& league) {
    if (!league.rules_financials || league.rules_fa_minimum_years == 0) return false;
    if (player.mlb_service_years < league.rules_fa_minimum_years) return false;
    if (player.contract.years - player.contract.current_year != 1 || player.contract_extension().years != 0)
        return false;
    if (club.record.g <= round_to_int(0.9 * league.rules_schedule_games_per_team)) return false;
    if (league.league_state == LEAGUE_STATE_REGULAR_SEASON || league.league_state == LEAGUE_STATE_PLAYOFFS)
        return true;
    const WORLD* world = game_world();
    return league.league_state == LEAGUE_STATE_OFFSEASON && world &&
           world->has_event_ahead(EVENT_FREE_AGENCY_FILINGS, league.league_id, 0);
}

void report_player(QELM_STRING& report, const PLAYER& player) {
    report.append((std::string(player.get_name()) + ": CURRENT " + number(player.values.overall_value) +
                   "| POTENTIAL " + number(player.values.talent_value) + "| CAREER " +
                   number(player.values.career_value) + "\n")
                      .c_str());
}

} // namespace

int32_t TRADE::evaluate(int32_t side, QELM_STRING* report) const {
    DATABASE* db = game_database();
    TEAM* club = db && side >= 0 && side <= 1 ? db->get_team(team_ids[side]) : nullptr;
    const LEAGUE* league = club ? database_find_league(club->league_id) : nullptr;
    if (!club || !league) return -3;
    const TEAM* partner = db->get_team(team_ids[1 - side]);
    const int32_t other = 1 - side;

    PTRARRAY before;
    club->build_organization_player_list(before, false);
    const int32_t current0 = club->get_trade_value(before, 0);
    const int32_t future0 = club->get_trade_value(before, 1);
    const int32_t prospects0 = club->get_trade_value(before, 2);

    PTRARRAY after;
    for (int32_t i = 0; i < before.get_length(); ++i)
        if (auto* player = before.get_as<PLAYER>(i); player && !contains_player(player->id))
            after.add(player);
    for (int32_t id : player_ids[other]) {
        PLAYER* player = id ? db->get_player(id) : nullptr;
        if (!player) continue;
        if (!league->player_meets_origin_rules(id, club->team_id, false, false)) return -9;
        after.add(player);
    }
    int32_t current1 = club->get_trade_value(after, 0);
    const int32_t future1 = club->get_trade_value(after, 1);
    int32_t prospects1 = club->get_trade_value(after, 2);

    // The players themselves: regulars gained or lost change the roster's depth, fillers only
    // when they go.
    int32_t regulars = 0, fillers = 0;
    int64_t burden_in = 0, burden_out = 0;
    for (const int32_t from : {other, side}) {
        const int32_t sign = from == other ? 1 : -1;
        for (int32_t id : player_ids[from]) {
            const PLAYER* player = id ? db->get_player(id) : nullptr;
            if (!player) continue;
            if (report) report_player(*report, *player);
            if (league->rules_financials)
                (from == other ? burden_in : burden_out) += player->get_salary_burden(player->team_id);
            (is_filler(*player, *league) ? fillers : regulars) += sign;
        }
        if (report && from == other) report->append("\n");
    }
    int32_t effective = current1;
    if (regulars > 0) effective += 20 + 30 * (regulars - 1);
    if (regulars < 0) effective -= 50 + 75 * (-regulars - 1);
    if (fillers < 0) effective -= 20 + 40 * (-fillers - 1);

    const int32_t pick = round_to_int(1.75 * league->group_avg_overall[0]) - league->group_avg_overall[5];
    if (pick > 0) {
        for (int32_t round : draft_rounds[side])
            if (round > 0) prospects1 -= round_to_int(double(pick) / round);
        for (int32_t round : draft_rounds[other])
            if (round > 0) prospects1 += round_to_int(0.95 * pick / round);
    }

    const WORLD* world = game_world();
    const int32_t preference = world ? world->settings.trading_preference : 0;
    const int32_t difficulty = world ? world->settings.trading_difficulty : 0;
    const double partner_factor = trade_partner_factor(partner && partner->human_team, difficulty);
    const TRADE_WEIGHTS w = trade_weights(club->mode, preference);

    const int64_t money = int64_t(cash[other]) - cash[side] + burden_out - burden_in;
    const int64_t threshold = league->rules_player_salary[0];
    const bool money_counts = league->rules_financials && (money > threshold || -money > threshold);
    if (money_counts) {
        if (money > 0 && effective >= current0 && future1 >= future0 && prospects1 >= prospects0) return 1;
        const double points =
            trade_money_points(money, league->group_avg_overall[5], league->rules_player_salary[4]);
        const int64_t balance = club->get_projected_balance(true, false);
        const int32_t divisor = balance > league->rules_player_salary[7]   ? 10
                                : balance > league->rules_player_salary[6] ? 7
                                : balance > 0                              ? 3
                                                                           : 1;
        const int32_t m = club->mode == TEAM_MODE_REBUILD ? 20 : club->mode == TEAM_MODE_WIN_NOW ? 100 : 40;
        effective += round_to_int(points / m / divisor);
    }
    const double denominator = w.future * future0 + w.current * current0 + w.prospects * prospects0;
    const double numerator = w.future * future1 + w.current * effective + w.prospects * prospects1;
    // A club with no value at all either way judges the trade even.
    const double ratio = partner_factor * (denominator != 0 ? numerator / denominator : 1.0);

    if (report) {
        const std::string name = club->name.c_str();
        std::string text = "\n" + name + " values BEFORE trade: \n";
        text += "Team total current value = " + number(current0) + "\n";
        text += "Team prospects value = " + number(prospects0) + "\n";
        text += "Team future current value = " + number(future0) + "\n";
        text += "\n" + name + " values AFTER trade: \n";
        text += "Team total current value (incl. effect of $$)= " + number(effective) + " (" +
                number(effective - current0) + ")\n";
        text +=
            "Team prospects value = " + number(prospects1) + " (" + number(prospects1 - prospects0) + ")\n";
        text += "Team future current value = " + number(future1) + " (" + number(future1 - future0) + ")\n";
        text += std::string("Monetary value = ") + db->format_money(money, false).c_str() + "\n";
        text += "Value weights:\n";
        text += std::string("Current ") + format_decimal_string(w.current, 2).c_str() + " - Prospects " +
                format_decimal_string(w.prospects, 2).c_str() + " - Future " +
                format_decimal_string(w.future, 2).c_str() + "\n";
        text += "Result ( if > 1.0 then trade accepted):\n";
        text += std::string(format_trade_ratio(ratio).c_str()) + "\n";
        report->append(text.c_str());
    }

    for (int32_t id : player_ids[side]) {
        const PLAYER* player = id ? db->get_player(id) : nullptr;
        if (player && player->trade_status == 1 && ratio < 1.015) return -7;
    }
    if (ratio < 1.005 && league->rules_financials && money < 0)
        for (int32_t id : player_ids[other]) {
            const PLAYER* player = id ? db->get_player(id) : nullptr;
            if (player && player_is_overpaid(*player)) return -6;
        }
    for (int32_t id : player_ids[other]) {
        const PLAYER* player = id ? db->get_player(id) : nullptr;
        if (player && is_late_rental(*player, *club, *league)) return -8;
    }
    bool goods = false;
    for (int32_t s = 0; s < 2; ++s) {
        goods = goods || count_players(s) > 0;
        for (int32_t round : draft_rounds[s])
            goods = goods || round != 0;
    }
    if (!goods && money < 0) return -5;
    if (!goods && money > 0) return 5;
    return trade_score_for_ratio(ratio);
}
