#include "standin_game_reports.h"

void write_boxscores(const char*, const GAME&) {}
void create_game_log_page(int32_t) {}
