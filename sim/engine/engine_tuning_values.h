#pragma once
// The engine's one way to read a tuning percentage of "engine.cfg", so that the source of the
// values can change in one place.
#include <cstdint>

#include "engine_tuning.h"

// The percentage of that tuning value (100 leaves an event as the formulas make it).
int32_t tuning_percent(ENGINE_TUNING which);
