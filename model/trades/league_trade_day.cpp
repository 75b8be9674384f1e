// A league's trading day: the computer's rounds of proposals, more as the deadline nears, and
// the answers of computer-run clubs to the proposals waiting for them.
#include "league_trade_day.h"

#include "coach.h"
#include "database.h"
#include "database_records.h"
#include "league.h"
#include "ptrarray.h"
#include "random.h"
#include "standin_team_ai_days.h"
#include "team.h"
#include "trade.h"
#include "world.h"

int32_t ai_trade_rounds(int32_t days_to_deadline, bool deadline_passed, bool winter_meetings, bool offseason,
                        int32_t frequency) {
    const int32_t d = days_to_deadline;
    int32_t n = 0;
    if (d == 1)
        n = 25;
    else if (d == 2)
        n = 15;
    else if (d >= 3 && d <= 5)
        n = 10;
    else if (d == 6)
        n = 5;
    else if (d == 7)
        n = 3;
    else if (d >= 8 && d <= 29)
        n = 2;
    else if (d >= 30 && d <= 59)
        n = random_1_to_n(3) == 1 ? 1 : 0;
    else if (frequency == -2)
        n = random_1_to_n(4) == 1 ? 1 : 0;
    else
        n = random_coin_flip() ? 1 : 0;
    if (winter_meetings) n += 7;
    if (frequency == -1 && n > 1) n /= 2;
    if (deadline_passed && !offseason && random_1_to_n(3) != 1) n = 0;
    return n;
}

namespace {

// The receiving club of a waiting proposal answers it, or the proposal lapses.
void answer_proposal(TRADE& trade, int32_t days_to_deadline) {
    const TEAM* receiver = database_find_team(trade.team_ids[1]);
    if (!receiver || !receiver->is_task_computer_controlled(4, false)) return;
    if (!trade.is_still_valid()) {
        trade.completed = 1;
        return;
    }
    ++trade.days_waiting;
    const bool due =
        (days_to_deadline >= 0 && days_to_deadline < 15) || trade.days_waiting >= trade.count_items() / 2;
    if (!due) return;
    trade.answered = 1;
    trade.accepted = trade.evaluate(1, nullptr) >= 0;
    const TEAM* proposer = database_find_team(trade.team_ids[0]);
    // A human proposer reads the answer in his mail and acts on it there.
    if (proposer && proposer->human_team) return;
    if (!trade.accepted)
        trade.completed = 1;
    else if (!trade.execute())
        trade.completed = 1;
}

} // namespace

void LEAGUE::run_ai_trade_day() {
    DATABASE* db = game_database();
    if (!rules_trading || !db || !db->world) return;
    const CALENDAR_DATE today = db->world->current_date;
    days_until_deadline = -1;
    if (!trading_deadline && trade_deadline_date.is_valid() && !today.is_after(trade_deadline_date))
        days_until_deadline = trade_deadline_date.days_since(today);
    const int32_t d = days_until_deadline;
    if (league_state != LEAGUE_STATE_PLAYOFFS && (!trading_deadline || rules_waiver_period_length != 0)) {
        const int32_t rounds = ai_trade_rounds(d, trading_deadline != 0, winter_meetings != 0,
                                               league_state == LEAGUE_STATE_OFFSEASON, ai_trading_frequency);
        if (d != 0 && rounds > 0) league_make_ai_trade_offers(*this, rounds);
    }
    for (int32_t i = 0; i < db->trades.get_length(); ++i) {
        TRADE* trade = db->trades.get_as<TRADE>(i);
        if (!trade || !trade->proposed || trade->completed) continue;
        const TEAM* clubs[2] = {database_find_team(trade->team_ids[0]),
                                database_find_team(trade->team_ids[1])};
        const bool ours =
            (clubs[0] && clubs[0]->league_id == league_id) || (clubs[1] && clubs[1]->league_id == league_id);
        if (!ours) continue;
        if (!trade->answered) answer_proposal(*trade, d);
        if (trade->completed || trade->answered) continue;
        // A proposal nobody answered within two weeks, or one the deadline stopped, lapses.
        if (today.days_since(trade->date) > 14 || trade->is_blocked_by_deadline()) trade->completed = 1;
    }
}

void LEAGUE::get_free_agent_coaches(PTRARRAY& list) const {
    list.clear();
    const DATABASE* db = game_database();
    if (!db) return;
    for (int32_t i = 0; i < db->coaches.get_length(); ++i) {
        auto* coach = db->coaches.get_as<COACH>(i);
        if (coach && coach->free_agent && !coach->retired && !coach->deleted) list.add(coach);
    }
}
