#include "standin_recent_acquisition.h"

int32_t recent_acquisition_counter(const PLAYER&) {
    return 0;
}
