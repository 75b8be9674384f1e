// A club's money through the league's year: the attendance, season-ticket and ticket-price
// models, the day-by-day season-ticket sale, the media contracts and the budget the owner sets
// when the finance year closes.
#include "team_revenue.h"

#include <cmath>

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "human_manager.h"
#include "league.h"
#include "league_event.h"
#include "number_text.h"
#include "park.h"
#include "random.h"
#include "team.h"
#include "world.h"

int32_t truncate_to_int(double value) {
    if (!(value == value)) return 0;
    if (value >= double(INT32_MAX)) return INT32_MAX;
    if (value <= double(INT32_MIN)) return INT32_MIN;
    return int32_t(value);
}

namespace {

const PARK* park_of(const TEAM& team) {
    const DATABASE* game = game_database();
    return game && team.park_id != 0 ? game->get_park(team.park_id) : nullptr;
}

const COACH* owner_of(const TEAM& team) {
    const DATABASE* game = game_database();
    return game && team.owner != 0 ? game->get_coach(team.owner) : nullptr;
}

int32_t history_seasons(const TEAM& team) {
    return int32_t(team.history.size());
}

// Home games earn the season-ticket price once each: half the schedule.
int32_t season_ticket_money(int32_t tickets, double price, int32_t games) {
    return truncate_to_int(tickets * price * games * 0.5);
}

int32_t media_years(const LEAGUE& league) {
    return league.historical_league ? 1 : random_1_to_n(3);
}

} // namespace

double ticket_price_on_grid(double u) {
    if (u < 1) return round_to_int(u * 100) / 100.0;
    if (u < 5) return round_to_int(u * 20) / 20.0;
    if (u < 15) return round_to_int(u * 10) / 10.0;
    if (u < 40) return round_to_int(u * 4) * 0.25;
    return round_to_int(u);
}

int32_t season_ticket_day_sale(int32_t estimate, int32_t window_days, int32_t days_left, int32_t sold) {
    const int32_t n = window_days < 1 ? 1 : window_days;
    const int32_t daily = round_to_int(0.7 * estimate / n);
    const int32_t first = sold == 0 ? truncate_to_int(estimate * (double(n - days_left) / n * 0.7 + 0.3)) : 0;
    return daily + first;
}

int32_t opening_day_extra_tickets(int32_t estimate, int32_t sold) {
    if (sold == 0) return estimate;
    if (1.25 * sold >= estimate) return 0;
    const int32_t extra = truncate_to_int(0.8 * estimate - sold);
    return extra < 0 ? 0 : extra;
}

int32_t national_media_contract_for(int32_t average, bool fixed, int32_t market) {
    int64_t c = average;
    if (!fixed) {
        const int64_t d = round_to_int((c - c / 4) / 5.0);
        c += market <= 12 ? d * (market - 6) : 6 * d;
    }
    return int32_t(c < INT32_MIN ? INT32_MIN : c > INT32_MAX ? INT32_MAX : c);
}

int32_t local_media_contract_for(int32_t base, int32_t market, int32_t fan_value) {
    const int64_t f = round_to_int((base - base / 4) / 5.0);
    int64_t l = base + f * (market - 6);
    if (market > 10) l += f * (market - 10) / 2;
    l += round_to_int((fan_value - 70) * 0.5 / 100 * double(l));
    const int32_t clamped = int32_t(l < 0 ? 0 : l > INT32_MAX ? INT32_MAX : l);
    return round_up_to_amount_step(clamped, false);
}

int32_t TEAM::get_capacity(const LEAGUE& league) const {
    const PARK* park = park_of(*this);
    const int64_t capacity = park ? park->capacity : 2 * int64_t(league.rules_average_attendance);
    // A club without a park in a league without an average attendance still has a seat, so the
    // fill below never divides by nothing.
    return capacity < 1 ? 1 : int32_t(capacity > INT32_MAX ? INT32_MAX : capacity);
}

int32_t TEAM::estimate_attendance(const LEAGUE& league) const {
    const int32_t b = league.get_attendance_for_interest(get_effective_fan_interest());
    const int32_t c = get_capacity(league);
    double fill = 100.0 * b / c;
    league.adjust_interest_for_ticket_price(fill, *this);
    return fill > 100 ? c : truncate_to_int(fill * c / 100);
}

int32_t TEAM::estimate_season_tickets(const LEAGUE& league) const {
    return round_to_int((finances.fan_loyalty / 10.0 * 0.3 + 0.3) * estimate_attendance(league));
}

double TEAM::compute_ticket_price(const LEAGUE& league, bool use_defaults, TICKET_PRICE_STEPS* steps) const {
    TICKET_PRICE_STEPS local;
    TICKET_PRICE_STEPS& t = steps ? *steps : local;
    const double a = league.rules_average_ticket_price;
    t.average = a;
    if (league.fixed_ticket_prices) return t.result = a;
    const int32_t m = use_defaults ? 6 : finances.market;
    const int32_t f = use_defaults ? 70 : get_effective_fan_interest();
    const double e = a + a * (m - 6) / 5 / 5;
    t.market = e;
    double p = e + e * (f - 70) / 50 / 5;
    t.fans = p;
    const int32_t g = league.get_attendance_for_interest(f);
    t.attendance_for_fans = g;
    const int32_t average_attendance = int32_t(league.rules_average_attendance);
    p *= g < average_attendance ? 0.95 : 1.05;
    t.attendance = p;
    if (const PARK* park = park_of(*this)) {
        const int32_t cap = truncate_to_int(1.67 * average_attendance);
        const int32_t k = park->capacity < cap ? park->capacity : cap;
        if (g < k / 2)
            p *= 0.8;
        else if (g > k)
            p *= 1.2;
        else if (g > 0.9 * k)
            p *= 1.1;
    }
    t.park = p;
    if (mode == TEAM_MODE_REBUILD)
        p *= 0.8;
    else if (mode == TEAM_MODE_WIN_NOW)
        p *= 1.2;
    t.focus = p;
    if (get_playoff_status() == 2) p *= 1.1;
    t.champion = p;
    const double r = finances_other.ticket_price;
    const int32_t games = league.rules_schedule_games_per_team;
    double u = (p + a) / 2;
    if (r > 0 && !use_defaults && games != 0) {
        const int32_t home_games = games / 2 < 1 ? 1 : games / 2;
        if (r > a && finances_other.attendance / home_games < average_attendance) p *= 0.9;
        u = p > a ? (a + r + p) / 3 : (r + p) / 2;
    }
    if (is_young_expansion_club()) u = 0.6 + 0.15 * history_seasons(*this);
    t.blended = u;
    if (u < a / 2) return t.result = a / 2;
    if (u > 2 * a) return t.result = 2 * a;
    return t.result = ticket_price_on_grid(u);
}

void TEAM::update_ticket_price() {
    const LEAGUE* league = database_find_league(league_id);
    const WORLD* world = game_world();
    if (!league || !world || !league->rules_financials || !is_task_computer_controlled(13, false)) return;
    if (league->fixed_ticket_prices) {
        finances.ticket_price = league->rules_average_ticket_price;
        return;
    }
    if (world->is_event_today(EVENT_WINTER_MEETINGS_END, league_id, true) ||
        (league->league_state == LEAGUE_STATE_OFFSEASON &&
         world->has_event_ahead(EVENT_WINTER_MEETINGS_END, league_id, 0)))
        finances.ticket_price = compute_ticket_price(*league, false);
}

bool TEAM::may_change_ticket_price(const LEAGUE& league) const {
    if (league.fixed_ticket_prices) return false;
    const DATABASE* game = game_database();
    const HUMAN_MANAGER* human = game ? game->current_human_manager : nullptr;
    if (!human) return false;
    if (human->is_commissioner()) return true;
    if (!human->can_control_team(team_id, false) || !human->has_manager_duties()) return false;
    return finances.season_tickets == 0 || league.is_before_ticket_sales();
}

void TEAM::sell_season_tickets() {
    const LEAGUE* league = database_find_league(league_id);
    const WORLD* world = game_world();
    if (!league || !world || league->league_state == LEAGUE_STATE_REGULAR_SEASON ||
        league->league_state == LEAGUE_STATE_PLAYOFFS || parent_team_id != 0 ||
        league->is_before_ticket_sales())
        return;
    const int32_t sold = finances.season_tickets;
    const int32_t first_year =
        league->first_history_year != 0 ? league->first_history_year : league->season_year;
    if (sold == 0 && first_year == league->season_year) {
        // A new league sells nothing until a month after its inaugural draft.
        const LEAGUE_EVENT* draft = world->find_last_event(EVENT_INAUGURAL_DRAFT, league_id, false);
        if (draft && days_between(draft->start_date, world->current_date) < 30) return;
    }
    const int32_t n = league->get_ticket_sales_days();
    const int32_t estimate = estimate_season_tickets(*league);
    const LEAGUE_EVENT* opening = world->find_last_event(EVENT_OPENING_DAY, league_id, true);
    const int32_t days_left =
        opening ? LEAGUE::fold_days_into_year(days_between(world->current_date, opening->start_date)) : n;
    int32_t v = season_ticket_day_sale(estimate, n, days_left, sold);
    if (sold > estimate) v /= 10;
    const int32_t average = int32_t(league->rules_average_attendance);
    v += random_1_to_n(average / 1000 + 1) - average / 2000;
    const int32_t s = v < 0 ? 0 : v;
    if (0.7 * get_capacity(*league) <= sold) return;
    finances.season_tickets += s;
    finances.season_ticket_revenue =
        truncate_to_int(finances.season_ticket_revenue +
                        double(s) * finances.ticket_price * league->rules_schedule_games_per_team * 0.5);
}

void TEAM::complete_season_ticket_sales() {
    const LEAGUE* league = database_find_league(league_id);
    if (!league) return;
    const int32_t games = league->rules_schedule_games_per_team;
    const int32_t extra =
        opening_day_extra_tickets(estimate_season_tickets(*league), finances.season_tickets);
    if (finances.season_tickets == 0) {
        finances.season_tickets = extra;
        finances.season_ticket_revenue = season_ticket_money(extra, finances.ticket_price, games);
        return;
    }
    finances.season_tickets += extra;
    finances.season_ticket_revenue =
        truncate_to_int(finances.season_ticket_revenue + double(extra) * finances.ticket_price * games * 0.5);
}

void TEAM::renew_media_contracts(const LEAGUE& league, TEAM_FINANCES& record, bool use_defaults) const {
    record.national_media_contract_expires -= 1;
    if (record.national_media_contract_expires <= 0) {
        record.national_media_contract =
            national_media_contract_for(int32_t(league.rules_average_national_media_contract),
                                        league.rules_national_media_contract_fixed != 0, record.market);
        record.national_media_contract_expires = media_years(league);
    }
    record.local_media_contract_expires -= 1;
    if (record.local_media_contract_expires <= 0) {
        int32_t fans = 70;
        if (!use_defaults) {
            const int32_t value = finances.fan_interest + finances.fan_modifier;
            fans = value < 1 ? 1 : value > 100 ? 100 : value;
        }
        record.local_media_contract =
            local_media_contract_for(int32_t(league.local_media_contract_baseline), record.market, fans);
        record.local_media_contract_expires = media_years(league);
    }
    const int64_t media = int64_t(record.local_media_contract) + record.national_media_contract;
    record.media_revenue = int32_t(media > INT32_MAX ? INT32_MAX : media);
}

int32_t TEAM::compute_next_budget(const TEAM_FINANCES& record, int32_t revenue) const {
    const LEAGUE* league = database_find_league(league_id);
    const COACH* owner = owner_of(*this);
    const int32_t s = owner ? owner->owner_fiscal : 5;
    const int32_t k = owner ? owner->compute_owner_mood() : 50;
    const double cur = record.budget;
    double f = revenue;
    if (projected_budget >= 1) {
        f = projected_budget;
    } else if (league && league->rules_owner_decides_budget) {
        const double a = league->compute_financial_averages(0);
        double m = std::trunc(std::trunc(((s - 5) / 50.0 + 1) * revenue) * ((k - 50) / 500.0 + 1));
        if (mode == TEAM_MODE_WIN_NOW || mode == TEAM_MODE_DYNASTY)
            m = std::trunc(m * 1.05);
        else if (mode == TEAM_MODE_REBUILD)
            m = std::trunc(m * 0.95);
        const double v = cur + 2 * m;
        double w = (cur + m) * 0.5;
        if (1.5 * a < m)
            w = (1.5 * a + v) * 0.25;
        else if (m > 0.66 * a)
            w = v / 3;
        const double c = std::trunc(w);
        f = round_to_int(m * ((s - 4) * 0.015 + 1));
        if (f >= c) {
            f = round_to_int(cur * (s * 0.015 + 0.85));
            if (c >= f) {
                if (c < a && round_to_int(1.2 * cur) < c) {
                    f = round_to_int((s * 0.02 + 1.1) * cur);
                } else {
                    const double g2 = round_to_int((s * 0.005 + 1.05) * cur);
                    f = g2 < c ? round_to_int((s * 0.01 + 1.05) * cur) : c;
                }
            }
        }
        const double h = double(int32_t(a) / 2);
        if (f < h) f = f < cur ? std::trunc((h + cur + f) / 3) : std::trunc((f + h) / 2);
    }
    int32_t budget = round_up_to_amount_step(truncate_to_int(f), true);
    const int32_t floor = league ? int32_t(league->rules_average_national_media_contract) : 0;
    return budget < floor ? floor : budget;
}

void TEAM::close_finance_season() {
    const LEAGUE* league = database_find_league(league_id);
    const WORLD* world = game_world();
    if (!league) return;
    TEAM_FINANCES estimate;
    get_season_estimate(estimate);
    const int64_t revenue = estimate.total_revenue();
    finances.budget = compute_next_budget(finances, int32_t(revenue > INT32_MAX ? INT32_MAX : revenue));
    for (int32_t* field :
         {&finances.attendance, &finances.season_tickets, &finances.playoff_revenue, &finances.gate_revenue,
          &finances.merchandising_revenue, &finances.season_ticket_revenue, &finances.player_expenses,
          &finances.staff_expenses, &finances.stadium_expenses, &finances.draft_expenses})
        *field = 0;
    if (!(world && world->settings.use_coaches && league->scouting_budget_baseline != 0))
        finances.scouting_budget = 0;
    for (int32_t i = 0; i < 9; ++i)
        finances.released_salaries[i] = finances.released_salaries[i + 1];
    finances.released_salaries[9] = 0;
    finances.draft_budget =
        league->rules_amateur_draft && league->draft_with_fixed_budget ? compute_draft_budget(*league) : 0;
}
