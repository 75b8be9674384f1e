// Attendance, game revenue and the crowd's starting level.
#include "game_attendance.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "geo_places.h"
#include "geography.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "ptrarray.h"
#include "random.h"
#include "scheduled_game.h"
#include "team.h"
#include "team_revenue.h"
#include "world.h"

namespace {

// A star level of 7 or more stands for none.
constexpr int32_t NO_STAR_LEVEL = 7;

// A one-in-ten chance on the program's 15-bit generator.
bool one_in_ten() {
    return int32_t(double(qelm_rand()) / QELM_RAND_MAX * 10) == 0;
}

// Wins minus other results over the home club's latest `count` played regular-season games of
// its league, counted twice over: the last ten and the last twenty.
int32_t recent_form(const WORLD& world, const TEAM& home) {
    std::vector<const SCHEDULED_GAME*> games;
    for (int32_t i = 0; i < world.schedule.get_length(); ++i) {
        const SCHEDULED_GAME* game = world.schedule.get_as<SCHEDULED_GAME>(i);
        if (!game || !game->played || game->deleted || game->game_type != GT_REGULAR ||
            game->league_id != home.league_id)
            continue;
        if (game->home_team == home.team_id || game->away_team == home.team_id) games.push_back(game);
    }
    auto key = [](const SCHEDULED_GAME* g) { return std::make_tuple(g->year, g->month, g->day, g->time); };
    std::stable_sort(games.begin(), games.end(),
                     [&](const SCHEDULED_GAME* a, const SCHEDULED_GAME* b) { return key(a) > key(b); });
    int32_t form = 0;
    for (size_t i = 0; i < games.size() && i < 20; ++i) {
        const int32_t side = games[i]->home_team == home.team_id ? 1 : 0;
        const int32_t result = games[i]->runs[side] > games[i]->runs[1 - side] ? 1 : -1;
        form += i < 10 ? 2 * result : result;
    }
    return form;
}

// Steps 1 to 3 of the percentage: the home club's race for a regular-season game.
double standings_terms(const TEAM& home, const LEAGUE& league) {
    const int32_t n = league.rules_schedule_games_per_team;
    const int32_t r = n - home.record.g;
    const int32_t t = n / 3;
    const double w = home.record.gb;
    double p = home.record.w == 0 && home.record.l == 0 ? 200 : 100;
    if (r <= 0)
        p += 60;
    else if (r < n / 15 && w > 0 && w <= 4 && r > w)
        p += 35 + random_1_to_n(5);
    else if (r < n / 15 && w <= 3)
        p += 15 + random_1_to_n(5);
    else if (r < t / 2 && w == 0)
        p += 15 + random_1_to_n(3);
    else if (r < t / 4 && w <= 5)
        p += 10 + random_1_to_n(3);
    else if (r < t / 2 && w > 0 && home.record.pct > league.get_wild_card_cutoff(home.sub_league_id))
        p += 10 + random_1_to_n(3);
    else if (r < t && w <= 5)
        p += 10 - w;
    else if (w <= 3)
        p += 5 + random_1_to_n(5);
    else if (r < w)
        p -= 20 + random_1_to_n(5);
    else if (w > 5)
        p -= std::min(w, 25.0) - 5;
    if (r <= 2) p += 15;
    if (w == 0) p += 3;
    p += (home.record.w - home.record.l) / 2;
    p += (r > 2 * t || r < t / 2) ? -10 : 10;
    return p;
}

// Steps 4 to 10: recent form, distance, the opponent and the starting pitchers.
double matchup_terms(const GAME_ATTENDANCE_INPUT& in) {
    const TEAM& home = *in.home;
    const TEAM& visitors = *in.visitors;
    double p = 0;
    if (in.world) {
        p += recent_form(*in.world, home);
        const GEOGRAPHY* geography = in.world->geography;
        const CITY* a = geography ? geography->find_city(home.city_id) : nullptr;
        const CITY* b = geography ? geography->find_city(visitors.city_id) : nullptr;
        if (a && b) {
            const int32_t miles = a->distance_to(b);
            p += miles < 50 ? 25 : miles < 150 ? 10 : 0;
        }
    }
    p += 2 * visitors.finances.market - 12;
    if (home.sub_league_id == visitors.sub_league_id) {
        const bool same_division = in.league->find_team_division(home.team_id, home.sub_league_id) ==
                                   in.league->find_team_division(visitors.team_id, visitors.sub_league_id);
        p += same_division ? 5 : -5;
    } else {
        p -= 5;
    }
    if (in.home_starter) {
        const int32_t now = in.home_starter->get_ability_level(),
                      later = in.home_starter->get_potential_level();
        if (now < NO_STAR_LEVEL && later < NO_STAR_LEVEL) p += now + later;
    }
    if (in.visitors_starter) p += in.visitors_starter->get_potential_level();
    return p - 10;
}

double day_terms(const GAME_ATTENDANCE_INPUT& in) {
    double p = 0;
    switch (in.today.day_of_week()) {
    case 7: // Saturday
        p += 10 + random_1_to_n(10);
        break;
    case 1: // Sunday
    case 6: // Friday
        p += 5 + random_1_to_n(10);
        break;
    default:
        p -= 20 - random_1_to_n(10);
        break;
    }
    p += random_1_to_n(11) - 6;
    if (one_in_ten())
        p += 10;
    else if (one_in_ten())
        p -= 10;
    if (in.weather == 4) p -= 10 + random_1_to_n(10);
    return p;
}

GAME_ATTENDANCE playoff_attendance(const GAME_ATTENDANCE_INPUT& in, int32_t expected) {
    const int32_t c = in.capacity;
    const int32_t b = int32_t((int64_t(c) + 2 * int64_t(expected)) / 2);
    double p = double(b) / c * 100;
    in.league->adjust_interest_for_ticket_price(p, *in.home);
    const int32_t f = p >= 100 ? c : truncate_to_int(p * c / 100);
    const int32_t rounds = in.league->max_round, round = in.league->round;
    const int32_t k = round < rounds - 1 ? f / 100 * (rounds - round) : f / 100;
    return {f - random_1_to_n(k), 4};
}

} // namespace

GAME_ATTENDANCE compute_game_attendance(const GAME_ATTENDANCE_INPUT& in) {
    if (!in.home || !in.visitors || !in.league || in.capacity <= 0) return {};
    const int32_t c = in.capacity;
    if (in.game_type == GT_ALLSTAR) return {c, 4};
    const int32_t expected = in.league->get_attendance_for_interest(in.home->get_effective_fan_interest());
    if (in.game_type == GT_PLAYOFF) return playoff_attendance(in, expected);

    double p = 100;
    if (in.game_type == GT_REGULAR) p = standings_terms(*in.home, *in.league) + matchup_terms(in);
    p += day_terms(in);

    const int32_t s = in.home->finances.season_tickets;
    const int32_t x = truncate_to_int(double(int64_t(expected) - s) * p / 100 + s);
    double q = double(x) / c * 100;
    in.league->adjust_interest_for_ticket_price(q, *in.home);

    GAME_ATTENDANCE out;
    if (q >= 100) {
        out.attendance_class = 4;
        q = 99;
    } else if (q < 1) {
        q = 1;
        out.attendance_class = 0;
    } else {
        out.attendance_class = q >= 95 ? 4 : q >= 70 ? 3 : q >= 50 ? 2 : q >= 30 ? 1 : 0;
    }
    int32_t a = round_to_int(c * q / 100) + random_1_to_n(c / 100) - random_1_to_n(50);
    a = std::max(a, 10);
    if (s > 0 && a < s + 100) a = s + random_1_to_n(100);
    out.attendance = std::min(a, c);
    return out;
}

int32_t spread_per_game(int32_t g, double x) {
    const int32_t i = truncate_to_int(x);
    const int32_t k = truncate_to_int((x - i) * 128);
    if (k <= 0) return i;
    return int64_t(k) * g % 128 < k ? i + 1 : i;
}

namespace {

void add_money(int32_t& account, double amount) {
    account = truncate_to_int(double(account) + amount);
}

// The host's merchandise sales of one game.
int32_t merchandising_of_game(const TEAM& host, const LEAGUE& league) {
    const TEAM_FINANCES& f = host.finances;
    const double interest = host.get_effective_fan_interest();
    double m = round_to_int((2.5 * (f.fan_loyalty / 10.0) * (1 + (f.market - 5) / 50.0) + 4) *
                            (0.07 * interest / 100 + 0.03) * 2.5 * league.merchandising_revenue_baseline);
    const int32_t n = league.rules_schedule_games_per_team;
    if (n > 0) m = round_to_int(m * 2 / n);
    return int32_t(m);
}

} // namespace

void credit_game_revenue(const GAME_REVENUE_INPUT& in) {
    if (!in.host || !in.guest || !in.league) return;
    TEAM& host = *in.host;
    TEAM& guest = *in.guest;
    const LEAGUE& league = *in.league;
    if (in.game_type == GT_REGULAR) add_money(host.finances.attendance, in.attendance);
    if (!league.rules_financials || league.parent_league_id || in.game_type == GT_SPRING) return;

    const double price = host.finances.ticket_price;
    // Season-ticket holders paid before the season; a crowd smaller than them pays no gate.
    const double gate = std::max(0.0, double(int64_t(in.attendance) - host.finances.season_tickets) * price);
    const int32_t share = league.visitor_gate_share_percent;
    if (in.game_type == GT_REGULAR || in.game_type == GT_ALLSTAR) {
        if (share > 0) {
            add_money(guest.finances.gate_revenue, round_to_int(share * gate / 100));
            add_money(host.finances.gate_revenue, round_to_int((100 - share) * gate / 100));
        } else if (in.game_type == GT_REGULAR) {
            add_money(host.finances.gate_revenue, truncate_to_int(gate));
        } else {
            add_money(host.finances.gate_revenue, truncate_to_int(in.attendance * price));
        }
    }
    if (in.game_type == GT_PLAYOFF) {
        const int32_t playoff = truncate_to_int(in.attendance * price);
        add_money(host.finances.playoff_revenue, playoff);
        add_money(guest.finances.playoff_revenue, playoff);
    }
    if (in.game_type != GT_REGULAR) return;

    const int32_t n = league.rules_schedule_games_per_team;
    // Side order: the guest (the visitors' side unless the game moved), then the host.
    for (TEAM* team : {&guest, &host}) {
        if (team == &host)
            add_money(host.finances.merchandising_revenue, merchandising_of_game(host, league));
        const int32_t g = team->record.g;
        if (n <= 0 || g >= n) continue;
        if (in.staff_costs[0] || in.staff_costs[1])
            add_money(team->finances.staff_expenses,
                      spread_per_game(g, double(team->get_staff_salary_total(0)) / n));
        add_money(team->finances.player_expenses,
                  spread_per_game(g, double(team->get_payroll(false, false)) / n));
    }
}

int32_t compute_crowd_level(const TEAM& home, const LEAGUE& league, int32_t game_type, int32_t attendance,
                            int32_t home_importance) {
    int32_t base = 30;
    if (game_type == GT_SPRING) {
        base = 10;
    } else if (game_type == GT_ALLSTAR) {
        base = 40;
    } else if (game_type == GT_PLAYOFF) {
        base = 50;
    } else {
        if (home.record.g > league.rules_schedule_games_per_team / 3) {
            if (home.record.pct > 0.6)
                base = 35;
            else if (home.record.pct < 0.4)
                base = 20;
            else if (home.record.pct < 0.45)
                base = 25;
        }
        if (home.record.w == 0 && home.record.l == 0) base += 5;
    }
    const int32_t level = (attendance - 4000) / 1000 + 5 * home_importance + base + 10;
    return std::clamp(level, 35, 95);
}
