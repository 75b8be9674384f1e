#pragma once
// Stand-in for the mails a player's unrest sends his club's human manager (a trade request, a
// complaint about the manager) until the mail composers land: they send nothing.
class PLAYER;
class TEAM;

void compose_trade_request_mail(PLAYER& player, TEAM& team);
void compose_manager_complaint_mail(PLAYER& player, TEAM& team);
