#pragma once
// The short names the generation steps write their draws with, so that each rule reads as its
// table does: r(n) uniform 1..n, one_in(n) a chance of one in n, coin a half chance, pct a
// percentage 0..100; and the band a percentile falls in.
#include <cstddef>
#include <cstdint>

#include "random.h"

namespace generation_draws {

inline int32_t r(int32_t n) {
    return random_1_to_n(n);
}

inline bool one_in(int32_t n) {
    return random_1_to_n(n) == 1;
}

inline bool coin() {
    return random_coin_flip();
}

inline int32_t pct() {
    return random_percent();
}

// The index of the last band whose start is not above p (band 0 starts at 1).
inline int32_t band_of(const int32_t* starts, size_t count, int32_t p) {
    int32_t band = 0;
    for (size_t i = 0; i < count; ++i)
        if (starts[i] <= p) band = int32_t(i) + 1;
    return band;
}

} // namespace generation_draws
