#pragma once
// The report engine's game pages (box score and log page), built with the report pages; until
// then they make nothing.
#include <cstdint>

class GAME;

void write_boxscores(const char* file_name, const GAME& game);
void create_game_log_page(int32_t game_id);
