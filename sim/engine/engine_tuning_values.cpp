#include "engine_tuning_values.h"

#include "engine_tallies.h"

ENGINE_TALLIES engine_tallies;

int32_t tuning_percent(ENGINE_TUNING which) {
    // The tuning file's reader comes with the start-up code; until it fills the values every
    // event runs at its formula's own rate.
    (void)which;
    return 100;
}
