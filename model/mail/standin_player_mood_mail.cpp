#include "standin_player_mood_mail.h"

void compose_trade_request_mail(PLAYER&, TEAM&) {}
void compose_manager_complaint_mail(PLAYER&, TEAM&) {}
