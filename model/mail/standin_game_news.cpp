#include "standin_game_news.h"

void compose_game_feat_news(int32_t, PLAYER&, TEAM&, TEAM&, const SCHEDULED_GAME&) {}
void compose_milestone_news(int32_t, PLAYER&, TEAM&, TEAM&, const SCHEDULED_GAME&, int32_t) {}
void compose_record_news(PLAYER&, const SCHEDULED_GAME&, int32_t, int32_t) {}
