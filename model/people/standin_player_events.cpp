#include "standin_player_events.h"

#include "player.h"

void PLAYER::add_event(int32_t, int32_t) {}
