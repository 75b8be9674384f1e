#pragma once
// Stand-in for the storyline engine's event triggers until it exists: a league event (a new
// champion, an expansion, a relocation, a new nickname) that may start a story. Does nothing yet.
#include <cstdint>

void trigger_storyline_event(int32_t trigger, int32_t league_id, int32_t team_id);
