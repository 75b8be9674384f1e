#include "standin_location_codes.h"

const char* location_code_text(int32_t) {
    return nullptr;
}
