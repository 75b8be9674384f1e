#pragma once
// Stand-in for the face kit's program-wide beard style list (id and frequency per style), which
// the beard frequency file tunes and the face draws read, and the number of its hair styles.
#include <cstdint>
#include <vector>

struct BEARD_STYLE {
    int32_t id = 0;
    int16_t frequency = 0;
};

std::vector<BEARD_STYLE>& beard_style_list();

// The face kit's hair styles are numbered 1..count.
int32_t hair_style_count();
