#include "standin_trade_judgements.h"

#include "player.h"

int32_t player_projected_role(const PLAYER& player, int32_t) {
    if (player.position == 1) return player.role >= 11 && player.role <= 13 ? player.role : 11;
    return player.position;
}
