// The extras the computer adds to its proposals so that the other club says yes: cash that
// evens out the salaries changing hands, and a draft pick.
#include <algorithm>

#include "database.h"
#include "database_records.h"
#include "draft.h"
#include "league.h"
#include "player.h"
#include "random.h"
#include "team.h"
#include "trade.h"
#include "trade_ai.h"

namespace {

// This season's major-league salaries of the players a side lists.
int64_t listed_salaries(const DATABASE& db, const TRADE& trade, int32_t side) {
    int64_t total = 0;
    for (int32_t id : trade.player_ids[side]) {
        const PLAYER* player = id ? db.get_player(id) : nullptr;
        if (player && player->contract.is_major) total += player->current_salary();
    }
    return total;
}

bool keeps_finances(const TEAM* club) {
    const LEAGUE* league = club ? database_find_league(club->league_id) : nullptr;
    return league && league->rules_financials;
}

} // namespace

void TRADE_AI::add_cash_balance(TRADE& trade) const {
    DATABASE* db = game_database();
    if (!db || !random_coin_flip()) return;
    TEAM* clubs[2] = {db->get_team(trade.team_ids[0]), db->get_team(trade.team_ids[1])};
    if (!keeps_finances(clubs[0]) || !keeps_finances(clubs[1])) return;
    const int64_t listed[2] = {listed_salaries(*db, trade, 0), listed_salaries(*db, trade, 1)};
    for (int32_t payer = 0; payer < 2; ++payer) {
        const int64_t gap = listed[payer] - listed[1 - payer];
        if (gap <= 500000) continue;
        const bool willing = random_coin_flip() || clubs[1 - payer]->finances.market <= 5;
        const int64_t amount = std::min<int64_t>(gap, 3000000);
        if (willing && clubs[payer]->finances.cash > amount) trade.cash[payer] = int32_t(amount);
        return;
    }
}

void TRADE_AI::add_draft_pick_sweetener(TRADE& trade, int32_t side) const {
    if (side < 0 || side > 1 || !league) return;
    const TEAM* club = database_find_team(trade.team_ids[side]);
    const TEAM* other = database_find_team(trade.team_ids[1 - side]);
    if (!club || !other || club->finances.market <= 5 || !random_coin_flip()) return;
    if (club->league_id != other->league_id || !league->rules_draft_pick_trading ||
        !league->rules_amateur_draft)
        return;
    const DRAFT* draft = league->amateur_draft.get();
    const int32_t held_rounds = draft ? draft->rounds : 0;
    const int32_t rounds = std::max<int32_t>(league->rules_amateur_draft_rounds, held_rounds);
    int32_t round = random_1_to_n(std::min(rounds, 5));
    if (round <= 0) return;
    if (round == 1 && !(random_1_to_n(10) == 1 && club->finances.market < 8)) round = 2;
    // Before this season's draft is laid out every club holds each of its rounds.
    const bool held =
        round > held_rounds || draft->count_team_picks_after_transfers(club->team_id, round) > 0;
    if (held && round <= rounds) trade.draft_rounds[side][0] = round;
}
