// A club's money read ahead: the season estimate from today's commitments, the running season
// projected to its end, a later season with its released salaries moved on, payroll by kind,
// the draft budget and the money check of a trade. Each works on a copy of the finance record.
#include <cmath>

#include "database.h"
#include "database_records.h"
#include "database_stores.h"
#include "league.h"
#include "league_event.h"
#include "number_text.h"
#include "park.h"
#include "player.h"
#include "player_contract.h"
#include "ptrarray.h"
#include "scheduled_game.h"
#include "team.h"
#include "team_revenue.h"
#include "world.h"

namespace {

int32_t clamp_to_int(int64_t amount) {
    return int32_t(amount > INT32_MAX ? INT32_MAX : amount < INT32_MIN ? INT32_MIN : amount);
}

bool pays_staff(const WORLD* world) {
    return world && (world->settings.use_coaches || world->use_scouts);
}

bool drafts_on_fixed_budget(const LEAGUE& league) {
    return league.draft_with_fixed_budget && league.rules_amateur_draft;
}

// Last season's gate, with the season tickets taken out when last season had none of its own.
int32_t last_season_gate(const TEAM& team, const TEAM_FINANCES& out) {
    const TEAM_FINANCES& last = team.finances_other;
    return last.season_ticket_revenue == 0 ? last.gate_revenue - out.season_ticket_revenue
                                           : last.gate_revenue;
}

// A player's pay in the season `ahead` years on: the rest of his contract, then his extension.
int32_t salary_ahead(const PLAYER& player, int32_t ahead) {
    const PLAYER_CONTRACT& c = player.contract;
    const int32_t year = c.current_year + ahead;
    if (year >= 0 && year < c.years && year < 10) return c.salary[year];
    const PLAYER_CONTRACT& e = player.contract_extension();
    const int32_t later = year - c.years;
    if (later >= 0 && later < e.years && later < 10) return e.salary[later];
    return 0;
}

} // namespace

int32_t projected_season_tickets(int32_t sold, int32_t estimate, int32_t days_left, int32_t window_days) {
    const int32_t n = window_days < 1 ? 1 : window_days;
    const int32_t tickets = truncate_to_int(sold + 0.7 * estimate * days_left / n);
    return tickets / 100 * 100;
}

double season_share_left(int32_t games, int32_t played) {
    return games <= 0 ? 1.0 : double(games - played) / games;
}

void TEAM::get_season_estimate(TEAM_FINANCES& out) const {
    out = finances;
    const LEAGUE* league = database_find_league(league_id);
    const WORLD* world = game_world();
    out.player_expenses = get_payroll(false, true);
    out.staff_expenses = pays_staff(world) ? get_staff_salary_total(0) : 0;
    if (league && league->player_development_budget_baseline == 0) out.development_budget = 0;
    out.draft_expenses = league && drafts_on_fixed_budget(*league) ? compute_draft_budget(*league) : 0;
    if (out.season_tickets == 0 || (league && league->league_state == LEAGUE_STATE_OFFSEASON)) {
        out.season_tickets = finances_other.season_tickets;
        out.season_ticket_revenue = finances_other.season_ticket_revenue;
    }
    out.gate_revenue = last_season_gate(*this, out);
    out.merchandising_revenue = finances_other.merchandising_revenue;
    out.playoff_revenue = 0;
}

void TEAM::get_finance_projection(TEAM_FINANCES& out, int32_t extra_salary, int32_t fixed_extra) const {
    out = finances;
    const LEAGUE* league = database_find_league(league_id);
    const WORLD* world = game_world();
    if (!league) return;
    const int32_t state = league->league_state;
    const int32_t games = league->rules_schedule_games_per_team;
    bool projecting = true;
    if (state == LEAGUE_STATE_PRESEASON || state == LEAGUE_STATE_SPRING_TRAINING ||
        state == LEAGUE_STATE_OFFSEASON) {
        const int32_t estimate = estimate_season_tickets(*league);
        if (out.season_tickets == 0) {
            out.season_tickets = finances_other.season_tickets;
            out.season_ticket_revenue = finances_other.season_ticket_revenue;
            projecting = false;
        } else {
            const LEAGUE_EVENT* opening =
                world ? world->find_last_event(EVENT_OPENING_DAY, league_id, true) : nullptr;
            if (opening) {
                const int32_t days =
                    LEAGUE::fold_days_into_year(days_between(world->current_date, opening->start_date));
                out.season_tickets = projected_season_tickets(out.season_tickets, estimate, days,
                                                              league->get_ticket_sales_days());
            } else {
                out.season_tickets = estimate;
            }
            const int32_t revenue =
                truncate_to_int(double(out.season_tickets) * out.ticket_price * games * 0.5);
            out.season_ticket_revenue =
                revenue < finances.season_ticket_revenue ? finances.season_ticket_revenue : revenue;
        }
    }
    double r = 1, h = 1;
    if (state != LEAGUE_STATE_OFFSEASON) {
        TEAM_SPLIT_RECORD home;
        compute_split_record(home, GT_REGULAR, 1, 0, nullptr);
        r = season_share_left(games, record.g);
        h = season_share_left(games / 2, home.games);
    }
    if (state == LEAGUE_STATE_OFFSEASON || r > 0) {
        out.player_expenses = truncate_to_int(out.player_expenses + r * get_payroll(false, true));
        if (extra_salary != 0) out.player_expenses = truncate_to_int(out.player_expenses + r * extra_salary);
        out.player_expenses = clamp_to_int(int64_t(out.player_expenses) + fixed_extra);
        if (pays_staff(world))
            out.staff_expenses = truncate_to_int(out.staff_expenses + r * get_staff_salary_total(0));
        if (!projecting) {
            out.gate_revenue = last_season_gate(*this, out);
            // A price of nothing sells no tickets to count by: the attendance stays as it is.
            if (out.ticket_price > 0)
                out.attendance = truncate_to_int((double(out.season_ticket_revenue) + out.gate_revenue) /
                                                 out.ticket_price);
        } else {
            int32_t attendance = estimate_attendance(*league);
            if (const PARK* park =
                    park_id != 0 && game_database() ? game_database()->get_park(park_id) : nullptr)
                if (attendance > park->capacity) attendance = park->capacity;
            double x = h * double((int64_t(attendance) - out.season_tickets) * games / 2);
            if (x < 0) x = 0;
            out.attendance =
                truncate_to_int(out.attendance + x + h * double(int64_t(games) * out.season_tickets / 2));
            out.gate_revenue = truncate_to_int(out.gate_revenue + x * out.ticket_price);
        }
        if (out.gate_revenue < 0) out.gate_revenue = 0;
        if (out.merchandising_revenue > 0 && h > 0.1 && h < 0.9)
            out.merchandising_revenue = truncate_to_int(out.merchandising_revenue / (1 - h));
        else
            out.merchandising_revenue =
                truncate_to_int(out.merchandising_revenue + h * finances_other.merchandising_revenue);
    }
    if (drafts_on_fixed_budget(*league)) {
        if (state == LEAGUE_STATE_OFFSEASON)
            out.draft_expenses = compute_draft_budget(*league);
        else
            out.draft_expenses = clamp_to_int(int64_t(out.draft_expenses) + out.draft_budget);
    }
    if (state <= LEAGUE_STATE_REGULAR_SEASON) out.playoff_revenue = 0;
}

void TEAM::get_finance_projection_for(TEAM_FINANCES& out, int32_t season, bool guaranteed_only,
                                      bool with_budget) const {
    if (season == 0) {
        get_finance_projection(out, get_open_offer_salary(),
                               clamp_to_int(int64_t(get_open_offer_total()) + get_extra_salary_total()));
        return;
    }
    get_finance_projection(out, 0, 0);
    const LEAGUE* league = database_find_league(league_id);
    const WORLD* world = game_world();
    if (!league) return;
    const bool offseason = league->league_state == LEAGUE_STATE_OFFSEASON;
    const bool filings_ahead = world && world->has_event_ahead(EVENT_FREE_AGENCY_FILINGS, league_id, 0);
    const int32_t contract_year = league->season_year + (offseason && !filings_ahead ? 1 : 0);
    int32_t ahead = season - league->season_year - (offseason ? 1 : 0);
    if (ahead < 0) ahead = 0;
    int32_t guaranteed = 0, options = 0, arbitration = 0, offered = 0;
    const int32_t total =
        get_future_payroll(season - contract_year, guaranteed, options, arbitration, offered);
    out.player_expenses = guaranteed_only ? guaranteed : total;
    out.draft_expenses = drafts_on_fixed_budget(*league) ? compute_draft_budget(*league) : 0;
    out.playoff_revenue = 0;
    out.staff_expenses = get_staff_salary_total(ahead);
    out.previous_balance = out.revenue_sharing = out.cash_owner = out.cash = out.cash_trades = 0;
    for (int32_t i = 0; i < ahead; ++i) {
        renew_media_contracts(*league, out, false);
        if (with_budget) out.budget = compute_next_budget(out, clamp_to_int(out.total_revenue()));
    }
    for (int32_t i = 0; i < 10; ++i)
        out.released_salaries[i] = i + ahead < 10 ? out.released_salaries[i + ahead] : 0;
    if (!league->rules_owner_decides_budget) out.cash = finances.cash;
}

int32_t TEAM::get_future_payroll(int32_t seasons_ahead, int32_t& guaranteed, int32_t& options,
                                 int32_t& arbitration, int32_t& offered) const {
    guaranteed = options = arbitration = offered = 0;
    int64_t signed_total = 0, offer_total = 0;
    PTRARRAY list;
    build_organization_player_list(list, false);
    for (int32_t i = 0; i < list.get_length(); ++i) {
        const PLAYER& player = *list.get_as<PLAYER>(i);
        if (!is_on_active_roster(player.id) && !is_on_secondary_roster(player.id) &&
            !is_on_dl60_list(player.id, true))
            continue;
        signed_total += salary_ahead(player, seasons_ahead);
    }
    DATABASE* game = game_database();
    for (int32_t i = 0;
         game && seasons_ahead >= 0 && seasons_ahead < 10 && i < game->contract_offers.get_length(); ++i) {
        CONTRACT_OFFER* offer = game->contract_offers.get_as<CONTRACT_OFFER>(i);
        if (!offer || offer_deleted(*offer) || !offer_visible(*offer) || offer->contract_team_id != team_id)
            continue;
        int64_t amount = seasons_ahead < offer->years ? offer->salary[seasons_ahead] : 0;
        if (offer->extension_offer) {
            const PLAYER* player = game->get_player(offer->player_id);
            amount -= player ? salary_ahead(*player, seasons_ahead) : 0;
            if (amount < 0) amount = 0;
        }
        offer_total += amount;
    }
    guaranteed = clamp_to_int(signed_total);
    offered = clamp_to_int(offer_total);
    return clamp_to_int(signed_total + offer_total);
}

int32_t TEAM::compute_draft_budget(const LEAGUE& league) const {
    const int64_t budget = 5 * int64_t(league.team_draft_budget_figure);
    if (mode == TEAM_MODE_WIN_NOW) return round_to_int(budget * 0.75);
    if (mode == TEAM_MODE_REBUILD) return round_to_int(budget * 1.25);
    return clamp_to_int(budget);
}

int32_t TEAM::check_trade_finances(const int32_t salaries[10], int32_t cash_paid) const {
    if (cash_paid < 0 && int64_t(cash_paid) + finances.cash < 0) return 1;
    const LEAGUE* league = database_find_league(league_id);
    const int64_t cap = league ? int64_t(league->rules_salary_cap) : 0;
    if (salaries[0] > 0) {
        const int32_t before = get_available_budget(true, 0, 0);
        const int32_t after = get_available_budget(true, salaries[0], -cash_paid);
        if (after < 0 && after < before) return 12;
        if (cap != 0 && cap < int64_t(get_payroll(true, false)) + salaries[0]) return 2;
    }
    if (!league) return 0;
    const int32_t year = league->get_contract_year();
    for (int32_t i = 1; i < 10; ++i) {
        if (salaries[i] <= 0) continue;
        TEAM_FINANCES p;
        get_finance_projection_for(p, year + i, true, true);
        const int64_t left = int64_t(p.budget) + p.cash +
                             (league->rules_owner_decides_budget ? 0 : cash_paid) - p.released_salaries[0] -
                             p.development_budget - p.scouting_budget - p.draft_expenses - p.staff_expenses -
                             p.stadium_expenses - p.player_expenses - salaries[i];
        if (left < 0) return i + 12;
        if (cap != 0 && cap < int64_t(p.player_expenses) + salaries[i]) return i + 2;
    }
    return 0;
}
