// A player's morale: the parts that game results, roster moves, trades and awards push up and
// down, the events he remembers, the number computed from them, and the unrest a low morale
// raises (a trade request, a complaint about the manager).
#include <algorithm>
#include <cmath>

#include "coach.h"
#include "database.h"
#include "league.h"
#include "number_text.h"
#include "player.h"
#include "player_mood_context.h"
#include "player_records.h"
#include "random.h"
#include "standin_player_mood_mail.h"
#include "standin_storylines.h"
#include "team.h"
#include "world.h"

using namespace mood_context;

namespace {

constexpr int32_t PART_LIMIT = 500, ROLE_PART_LIMIT = 5000;
constexpr int32_t RECENT_DAYS = 60;
constexpr int32_t EVENT_TRADE_REQUEST = 2, EVENT_COMPLAINT = 38;
constexpr int32_t STORYLINE_TRADE_REQUEST = 16;
constexpr int32_t TASK_TRADES = 3;
constexpr int32_t EVENT_TYPE_TRADE_DEADLINE = 5;

// Parts are stored in 16 bits: a sum beyond that range stops at its edge, and the morale
// computation cuts it to its own limits later.
void add_to(int16_t& part, int32_t delta) {
    part = int16_t(std::clamp(int32_t(part) + delta, -32768, 32767));
}

void clamp_part(int16_t& part, int32_t limit) {
    part = int16_t(std::clamp(int32_t(part), -limit, limit));
}

// The general manager whose character counts as well ("GM too").
const COACH* general_manager_of(const PLAYER& p) {
    if (!coaching_on()) return nullptr;
    const TEAM* t = team(p.team_id);
    return t ? coach(t->general_manager) : nullptr;
}

// A day without a league event of types 1, 28 or 7 and with the player available.
bool is_quiet_day(const PLAYER& p) {
    if (p.suspension_days != 0) return false;
    const WORLD* w = world();
    if (!w) return true;
    for (int32_t type : {1, 28, 7})
        if (w->is_event_today(type, p.league_id, true)) return false;
    return true;
}

} // namespace

int32_t PLAYER::compute_morale() {
    clamp_part(morale_team_transactions, PART_LIMIT);
    clamp_part(morale_team_performance, PART_LIMIT);
    clamp_part(morale_player_performance, PART_LIMIT);
    clamp_part(morale_clubhouse, PART_LIMIT);
    clamp_part(morale_player_role, ROLE_PART_LIMIT);
    int32_t sum = 500;
    for (int32_t i = 0; i < events.get_length(); ++i) {
        const auto* event = events.get_as<const PLAYER_EVENT>(i);
        if (event) sum += event->value;
    }
    sum += morale + morale_team_transactions + morale_team_performance + morale_player_performance +
           morale_player_role / 10 + morale_clubhouse;
    return std::clamp(sum / 10, 1, 100);
}

bool PLAYER::had_recent_event(int32_t kind) const {
    const WORLD* w = world();
    if (!w) return false;
    for (int32_t i = 0; i < events.get_length(); ++i) {
        const auto* event = events.get_as<const PLAYER_EVENT>(i);
        if (event && event->kind == kind && w->current_date.days_since(event->date) < RECENT_DAYS)
            return true;
    }
    return false;
}

namespace {

void remember(PLAYER& p, int32_t kind, int32_t value) {
    auto* event = new PLAYER_EVENT;
    if (const WORLD* w = world()) event->date = w->current_date;
    event->value = int16_t(std::clamp(value, -32768, 32767));
    event->kind = uint8_t(kind);
    p.events.add(event);
}

// A term of the clubhouse part taken from the player's character and, with the complete
// coaching system, once more from his general manager's.
template <typename TERM>
void clubhouse_term(PLAYER& p, TERM term) {
    add_to(p.morale_clubhouse, term(p));
    if (const COACH* gm = general_manager_of(p)) add_to(p.morale_clubhouse, term(*gm));
}

int32_t h3(const PERSON& who) {
    return hidden_trait(who, 3);
}
int32_t h4(const PERSON& who) {
    return hidden_trait(who, 4);
}

// Kind 24: a move down costs less the fewer games he has played this season.
int32_t demotion_cost(PLAYER& p, int32_t a) {
    const LEAGUE* l = league(p.league_id);
    const int32_t S = l ? l->rules_schedule_games_per_team : 0;
    const bool pitcher = p.position == 1;
    const int32_t share = pitcher ? S / 15 : S / 5;
    if (!l || share <= 0) return 400 + a;
    const int32_t year = l->league_state < LEAGUE_STATE_REGULAR_SEASON ? l->season_year - 1 : l->season_year;
    int32_t games = 0;
    if (pitcher) {
        p.collect_pitching_stats(year, p.league_id, 0, 1, -1, 0);
        games = p.work_pitching().g;
    } else {
        p.collect_batting_stats(year, p.league_id, 0, 1, -1, 0);
        games = p.work_batting().g;
    }
    if (games > share) return 400 + a;
    return (a + 400) / share * games;
}

} // namespace

void PLAYER::add_event(int32_t kind) {
    const int32_t W = personality_play_for_winner, L = personality_loyalty;
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 38:
        remember(*this, kind, 0);
        return;
    case 7:
        add_to(morale_team_performance, -(W / 2));
        clubhouse_term(*this, [](const PERSON& who) { return -((200 - h3(who)) / 4); });
        check_unrest(kind);
        return;
    case 8:
        add_to(morale_team_performance, W / 2 + 100);
        clubhouse_term(*this, [](const PERSON& who) { return h4(who) / 4; });
        return;
    case 9:
        add_to(morale_team_performance, W / 2 + 50);
        clubhouse_term(*this, [](const PERSON& who) { return h4(who) / 4; });
        return;
    case 10:
        add_to(morale_team_performance, -(100 + W / 2));
        return;
    case 11:
        add_to(morale_team_performance, W / 2 + 200);
        clubhouse_term(*this, [](const PERSON& who) { return h4(who) / 4; });
        return;
    case 12:
        add_to(morale_team_performance, W / 10 + 5);
        clubhouse_term(*this, [](const PERSON& who) { return round_to_int(h4(who) / 100.0); });
        return;
    case 13:
        add_to(morale_team_performance, -(5 + W / 10));
        if (morale_team_performance > 300) add_to(morale_team_performance, -(5 + W / 10));
        clubhouse_term(*this, [](const PERSON& who) { return -round_to_int((200 - h3(who)) / 100.0); });
        check_unrest(kind);
        return;
    case 14:
        add_to(morale_team_performance, W / 10 + 10);
        return;
    case 15:
        add_to(morale_team_performance, -(30 + W / 10));
        return;
    case 16:
        add_to(morale_team_transactions, W / 5 + 20);
        return;
    case 17:
        add_to(morale_team_transactions, -(20 + W / 5));
        return;
    case 18:
        add_to(morale_team_transactions, -(100 + W));
        morale_clubhouse = -50;
        return;
    case 19:
        add_to(morale_team_transactions, W + 100);
        morale_clubhouse = 50;
        return;
    case 20:
        add_to(morale_team_transactions, -(25 + (200 - L) / 5));
        return;
    case 21:
        add_to(morale_team_transactions, 500);
        return;
    case 22:
        if (is_quiet_day(*this)) {
            const double f = std::clamp((int32_t(age) - 23) * 0.3, 0.0, 1.5);
            add_to(morale_team_transactions, -round_to_int(f * (100 + (200 - L) / 2)));
        }
        return;
    case 23:
        if (is_quiet_day(*this)) {
            add_to(morale_team_transactions, (200 - L) / 2 + 100);
            const LEAGUE* l = league(league_id);
            if (l && !has_season_record_at_level(l->league_level, l->season_year))
                morale_clubhouse = int16_t(morale_clubhouse / 2);
        }
        return;
    case 24:
        if (is_quiet_day(*this)) add_to(morale_team_transactions, -demotion_cost(*this, (200 - L) / 2));
        return;
    case 25:
        if (is_quiet_day(*this)) add_to(morale_team_transactions, (200 - L) / 2 + 400);
        return;
    case 26:
        if (is_quiet_day(*this)) add_to(morale_team_transactions, -(100 + (200 - L) / 2));
        return;
    case 27:
        if (compute_morale() > 20)
            add_to(morale_team_transactions, -(30 + get_team_appeal(organization_id, false) / 10));
        return;
    case 28:
        if (compute_morale() > 20)
            add_to(morale_team_transactions, -(100 + get_team_appeal(organization_id, false)));
        return;
    case 29:
        add_to(morale_player_performance, 20);
        return;
    case 30:
        add_to(morale_player_performance, 70);
        return;
    case 31:
        add_to(morale_player_performance, 150);
        return;
    case 32:
        add_to(morale_player_performance, 50);
        return;
    case 33:
        add_to(morale_clubhouse, get_team_appeal(organization_id, false) + 50);
        return;
    case 34:
        add_to(morale_clubhouse, get_team_appeal(organization_id, false) - 100);
        return;
    case 35:
        remember(*this, kind, (get_team_loyalty(organization_id) - 100) * 5);
        return;
    case 36:
        add_to(morale_team_transactions, -(20 + W / 5));
        add_to(morale_clubhouse, -50);
        return;
    case 37:
        add_to(morale_team_transactions, W / 5 + 20);
        add_to(morale_clubhouse, 50);
        return;
    case 39:
        if (morale_clubhouse < 0) morale_clubhouse = int16_t(morale_clubhouse / 2);
        return;
    case 40:
        add_to(morale_clubhouse, -50);
        return;
    default:
        return;
    }
}

void PLAYER::check_unrest(int32_t kind) {
    TEAM* t = team(team_id);
    const int32_t W = personality_play_for_winner;
    const bool outspoken = get_clubhouse_type() == 7;
    const int32_t m = compute_morale();
    const LEAGUE* l = t ? league(t->league_id) : nullptr;
    const WORLD* w = world();
    const int32_t years_left = int32_t(contract.years) - int32_t(contract.current_year);
    const bool may_request = m < 30 && t && t->parent_team_id == 0 && t->human_id != 0 &&
                             (W > 100 || outspoken) && t->record.g > 40 && t->record.pct < 0.450 &&
                             get_team_loyalty(team_id) < 60 && mlb_service_years > 5 &&
                             (years_left > 1 || contract.role != 0) && l && w &&
                             w->has_event_ahead(EVENT_TYPE_TRADE_DEADLINE, l->league_id, 0);
    if (may_request) {
        const int32_t draw = random_1_to_n(kind == 7 || outspoken ? 300 : 3000);
        if (draw < W && !had_recent_event(EVENT_TRADE_REQUEST)) {
            if (!t->is_task_computer_controlled(TASK_TRADES, false)) {
                compose_trade_request_mail(*this, *t);
                add_event(EVENT_TRADE_REQUEST);
            } else if (random_coin_flip()) {
                trade_status = 2;
            }
            if (current_database)
                trigger_storyline_event(*current_database, STORYLINE_TRADE_REQUEST, league(league_id), t, id);
        }
        return;
    }
    if (!t || m >= 35 || morale_clubhouse >= -150 || t->human_id == 0 || t->chemistry >= -100) return;
    if (count_seasons_with_team(team_id) < 3) return;
    int32_t chance = (-100 - morale_clubhouse) * 2;
    if (outspoken) chance *= 2;
    if (random_1_to_n(10000) < chance && !had_recent_event(EVENT_COMPLAINT)) {
        if (t->parent_team_id == 0) compose_manager_complaint_mail(*this, *t);
        add_event(EVENT_COMPLAINT);
    }
}
