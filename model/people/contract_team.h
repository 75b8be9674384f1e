#pragma once
// The club a player's contract question is put to when the caller names none.
#include <cstdint>

class TEAM;

// The team of that id, else the first team of the main league; null when neither exists.
const TEAM* team_or_main_league_first(int32_t team_id);
