#pragma once
// Stand-in for the contract mails until the mail composers exist: the star-contract rumour of a
// team's early major-league offer is asked for here, and nothing is sent.
#include <cstdint>

class PLAYER;
class CONTRACT_OFFER;

void send_star_contract_rumour_mail(const PLAYER& player, int32_t team_id, int32_t league_id,
                                    const CONTRACT_OFFER& offer);
