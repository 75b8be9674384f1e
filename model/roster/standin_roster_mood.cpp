#include "standin_roster_mood.h"

void apply_roster_mood_event(TEAM&, int32_t) {}
