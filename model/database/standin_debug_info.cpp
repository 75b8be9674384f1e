#include "standin_debug_info.h"

bool program_debug_information = false;
bool add_debug_info_to_in_game_commentary = false;
bool dump_in_game_commentary_to_file = false;
bool storyline_trace_mode = false;
