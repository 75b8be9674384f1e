#include "standin_transaction_news.h"

#include "team.h"

namespace {

int32_t sent = 0;

} // namespace

void send_player_transaction_news(TEAM& team) {
    team.players_received_text.assign("");
    team.players_lost_text.assign("");
    ++sent;
}

int32_t player_transaction_news_count() {
    return sent;
}
