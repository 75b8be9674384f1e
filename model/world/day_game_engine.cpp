// The engine's hooks as the day advance sees them; the engine library fills them at start-up.
#include "day_game_engine.h"

DAY_GAME_ENGINE day_game_engine = {};
