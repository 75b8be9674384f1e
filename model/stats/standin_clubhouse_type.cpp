#include "standin_clubhouse_type.h"

int32_t get_clubhouse_type(const PLAYER&) {
    return 0;
}
