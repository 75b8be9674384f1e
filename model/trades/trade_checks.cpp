// Whether a trade may be offered, accepted and carried out: a sound record, players who may
// move, cash and payroll each club can carry, no player who vetoes the move, no draftee traded
// too soon, and the trading deadline.
#include <algorithm>

#include "database.h"
#include "database_records.h"
#include "draft.h"
#include "league.h"
#include "league_event.h"
#include "player.h"
#include "team.h"
#include "trade.h"
#include "world.h"

namespace {

// The league whose rules govern a club's trades: its parent league when it has one.
const LEAGUE* rules_league_of(const TEAM& club) {
    const LEAGUE* league = database_find_league(club.league_id);
    if (league && league->parent_league_id > 0)
        if (const LEAGUE* parent = database_find_league(league->parent_league_id)) return parent;
    return league;
}

int32_t draft_round_limit(const TEAM& club) {
    const LEAGUE* league = rules_league_of(club);
    if (!league) return 0;
    const int32_t drafted = league->amateur_draft ? league->amateur_draft->rounds : 0;
    return std::max<int32_t>(league->rules_amateur_draft_rounds, drafted);
}

// His salary `ahead` seasons after this one, his extension following the contract; 0 past the
// end, and 0 from an option season on when `stop_at_option` (nobody counts on an option).
int32_t salary_ahead(const PLAYER& player, int32_t ahead, bool stop_at_option) {
    const PLAYER_CONTRACT& c = player.contract;
    const int32_t year = c.current_year + ahead;
    if (year < c.years && year < 10) {
        const int32_t option_index = year - (c.years - 2);
        if (stop_at_option && option_index >= 0 && option_index <= 1 &&
            (c.option_marks[option_index] || c.option_kind[option_index] == OPTION_TEAM))
            return 0;
        return c.salary[year];
    }
    const PLAYER_CONTRACT& next = player.contract_extension();
    const int32_t into = year - c.years;
    return into >= 0 && into < next.years && into < 10 ? next.salary[into] : 0;
}

int32_t season_salary(const PLAYER& player) {
    return player.contract.is_major ? player.current_salary() : 0;
}

// Another open trade already holds the player.
bool held_by_other_trade(const DATABASE& db, const TRADE& trade, int32_t player_id) {
    for (int32_t i = 0; i < db.trades.get_length(); ++i) {
        const auto* other = db.trades.get_as<TRADE>(i);
        if (other && other != &trade && other->is_active() && other->holds_player(player_id)) return true;
    }
    return false;
}

} // namespace

const char* TRADE::find_malformation() const {
    DATABASE* db = game_database();
    if (!db) return "no game";
    for (int32_t side = 0; side < 2; ++side) {
        if (team_ids[side] != 0 && !db->get_team(team_ids[side])) return "a club that does not exist";
        if (cash[side] < 0) return "a negative cash amount";
    }
    for (int32_t side = 0; side < 2; ++side) {
        const TEAM* club = db->get_team(team_ids[side]);
        const int32_t limit = club ? draft_round_limit(*club) : 0;
        for (int32_t round : draft_rounds[side])
            if (round != 0 && (round < 1 || round > limit)) return "a draft round outside the draft";
        for (int32_t slot = 0; slot < TRADE_PLAYER_SLOTS; ++slot) {
            const int32_t id = player_ids[side][slot];
            if (id == 0) continue;
            for (int32_t s = 0; s < 2; ++s)
                for (int32_t other = 0; other < TRADE_PLAYER_SLOTS; ++other)
                    if (player_ids[s][other] == id && (s != side || other != slot))
                        return "a player listed twice";
            const PLAYER* player = db->get_player(id);
            if (!player || player->deleted) return "a player who does not exist";
            if (player->organization_id != team_ids[0] && player->organization_id != team_ids[1])
                return "a player of neither club";
        }
    }
    return nullptr;
}

bool TRADE::can_pay_cash(int32_t side) const {
    if (side < 0 || side > 1) return false;
    if (cash[side] == 0) return true;
    const TEAM* club = database_find_team(team_ids[side]);
    if (!club) return false;
    const LEAGUE* league = database_find_league(club->league_id);
    return !(league && league->rules_financials && cash[side] > club->finances.cash);
}

bool TRADE::check_payroll(int32_t side, int32_t* code) const {
    DATABASE* db = game_database();
    const TEAM* club = db && side >= 0 && side <= 1 ? db->get_team(team_ids[side]) : nullptr;
    if (!club) return false;
    const LEAGUE* league = database_find_league(club->league_id);
    if (!league || (league->parent_league_id == 0 && !league->rules_financials)) return true;
    int32_t change[10] = {};
    for (int32_t id : player_ids[side]) {
        const PLAYER* player = id ? db->get_player(id) : nullptr;
        if (!player) continue;
        change[0] -= season_salary(*player);
        for (int32_t j = 1; j < 10; ++j) {
            const int32_t salary = salary_ahead(*player, j, false);
            if (salary < 1) break;
            change[j] -= salary;
        }
    }
    for (int32_t id : player_ids[1 - side]) {
        const PLAYER* player = id ? db->get_player(id) : nullptr;
        if (!player) continue;
        if (league->parent_league_id != 0 && player->get_negotiation_stance(club->team_id) != 2) return false;
        change[0] += season_salary(*player);
        for (int32_t j = 1; j < 10; ++j) {
            const int32_t salary = salary_ahead(*player, j, true);
            if (salary < 1) break;
            change[j] += salary;
        }
    }
    const WORLD* world = db->world;
    if (league->league_state == LEAGUE_STATE_OFFSEASON && world &&
        world->has_event_ahead(EVENT_FREE_AGENCY_FILINGS, league->league_id, 0)) {
        std::copy(change + 1, change + 10, change);
        change[9] = 0;
    }
    const int32_t result = club->check_trade_finances(change, cash[1 - side] - cash[side]);
    if (code) *code = result;
    return result == 0;
}

int32_t TRADE::find_vetoing_player() const {
    DATABASE* db = game_database();
    if (!db) return 0;
    for (int32_t side = 0; side < 2; ++side)
        for (int32_t id : player_ids[side]) {
            PLAYER* player = id ? db->get_player(id) : nullptr;
            if (!player || !player->contract.is_major) continue;
            if (!player->contract.no_trade && !player->has_veteran_no_trade_right()) continue;
            const int32_t morale = player->compute_morale();
            if (morale <= 30) continue;
            if (morale > 80 || player->get_team_appeal(team_ids[1 - side], false) <
                                   player->get_team_appeal(team_ids[side], false))
                return id;
        }
    return 0;
}

int32_t TRADE::find_recent_draftee() const {
    DATABASE* db = game_database();
    if (!db || !db->world) return 0;
    for (const auto& side : player_ids)
        for (int32_t id : side) {
            const PLAYER* player = id ? db->get_player(id) : nullptr;
            if (!player || player->experience > 1 || player->pro_service_years >= 2 ||
                player->draft_year == 0)
                continue;
            const LEAGUE* league = database_find_league(player->league_id);
            if (league && league->parent_league_id > 0)
                if (const LEAGUE* parent = database_find_league(league->parent_league_id)) league = parent;
            if (!league || !league->rules_amateur_draft || league->season_year <= 1985 ||
                league->trade_recent_draftees)
                continue;
            CALENDAR_DATE drafted = league->draft_date;
            drafted.set_year(player->draft_year);
            if (db->world->current_date.days_since(drafted) < 365) return id;
        }
    return 0;
}

bool TRADE::side_has_secondary_roster_player(int32_t side) const {
    if (side < 0 || side > 1) return false;
    for (int32_t slot = 0; slot < TRADE_ITEM_PLAYER_SLOTS; ++slot) {
        const PLAYER* player =
            player_ids[side][slot] ? database_find_player(player_ids[side][slot]) : nullptr;
        if (player && player->is_on_secondary) return true;
    }
    return false;
}

bool TRADE::needs_waivers() const {
    const TEAM* clubs[2] = {database_find_team(team_ids[0]), database_find_team(team_ids[1])};
    if (!clubs[0] || !clubs[1]) return false;
    for (int32_t side = 0; side < 2; ++side) {
        if (count_players(side) == 0) continue;
        const LEAGUE* league = database_find_league(clubs[side]->league_id);
        if (league && league->trading_deadline && league->rules_waiver_period_length != 0 &&
            side_has_secondary_roster_player(side))
            return true;
    }
    return false;
}

bool TRADE::is_blocked_by_deadline() const {
    if (waiver_trade) return false;
    const TEAM* clubs[2] = {database_find_team(team_ids[0]), database_find_team(team_ids[1])};
    if (!clubs[0] || !clubs[1]) return false;
    for (int32_t side = 0; side < 2; ++side) {
        if (count_players(side) == 0) continue;
        const LEAGUE* league = database_find_league(clubs[side]->league_id);
        if (league && league->trading_deadline && league->rules_waiver_period_length == 0) return true;
    }
    return false;
}

bool TRADE::is_valid(bool check_players, const char** failure) const {
    const char* why = find_malformation();
    DATABASE* db = game_database();
    for (int32_t side = 0; side < 2 && !why && db; ++side) {
        if (team_ids[side] == 0) {
            why = "a side without a club";
            break;
        }
        bool gives = cash[side] != 0;
        for (int32_t id : player_ids[side])
            gives = gives || id != 0;
        for (int32_t round : draft_rounds[side])
            gives = gives || round != 0;
        if (!gives) {
            why = "a side that gives nothing";
            break;
        }
        for (int32_t id : player_ids[side]) {
            const PLAYER* player = id ? db->get_player(id) : nullptr;
            if (!player) continue;
            if (player->injury_is_injured && !player->injury_dtd_injury) why = "an injured player";
            if (!why && check_players) {
                // This trade's own players stand in it: only another open trade or the league's
                // rules keep them out.
                if (held_by_other_trade(*db, *this, id) || (!is_active() && !db->can_player_be_traded(id)))
                    why = "a player who may not be traded now";
                else if (player->is_trade_restricted())
                    why = "a player whose contract bars a trade";
                else if (player->injury_left > 30 || player->injury_career_ending)
                    why = "a player injured for more than 30 days";
            }
            if (why) break;
        }
        if (why) break;
        if (cash[side] != 0 && !can_pay_cash(side))
            why = "cash the club does not have";
        else if (!check_payroll(side, nullptr))
            why = "a payroll the club cannot carry";
    }
    if (!db && !why) why = "no game";
    if (!why && find_vetoing_player() != 0) why = "a player who vetoes the trade";
    if (!why && find_recent_draftee() != 0) why = "a player drafted less than a year ago";
    if (failure) *failure = why;
    return why == nullptr;
}

bool TRADE::is_still_valid() const {
    if (find_malformation()) return false;
    for (int32_t side = 0; side < 2; ++side) {
        for (int32_t id : player_ids[side]) {
            if (id == 0) continue;
            const PLAYER* player = database_find_player(id);
            if (!player || player->organization_id != team_ids[side]) return false;
        }
        if (!can_pay_cash(side) || !check_payroll(side, nullptr)) return false;
    }
    return true;
}
