#include "standin_storyline_triggers.h"

void trigger_storyline_event(int32_t, int32_t, int32_t) {}
