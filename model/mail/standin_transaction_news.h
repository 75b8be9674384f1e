#pragma once
// Stand-in for the "Player Transaction News" mail to a club's human general manager until the
// mail composers exist: the players-received and players-lost texts are emptied and the mail
// is counted, nothing is sent.
#include <cstdint>

class TEAM;

void send_player_transaction_news(TEAM& team);
// The mails sent so far by this program run.
int32_t player_transaction_news_count();
