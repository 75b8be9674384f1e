#include "engine_tuning_values.h"

#include "engine_tallies.h"

ENGINE_TALLIES engine_tallies;

int32_t tuning_percent(ENGINE_TUNING which) {
    // Before start-up has read "engine.cfg" every value is 0; a file cannot sensibly set all
    // 28 to 0, so that state stands for "not read", and each event runs at its default.
    for (int32_t value : engine_tuning.values)
        if (value != 0) return engine_tuning.get(which);
    return engine_tuning_keys[which].default_value;
}
