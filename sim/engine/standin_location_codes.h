#pragma once
// The batted-ball location codes (0 to 86) come with the batted-ball model; until then no index
// has a code.
#include <cstdint>

// The code text of a location index; null for an index the table does not hold.
const char* location_code_text(int32_t index);
