#pragma once
// The property every list comparator must have for the stable sort to give one order, checked
// over every pair and triple of a set of random records, and the draws that make them.
#include <gtest/gtest.h>

#include <vector>

#include "ptrarray.h"

// A fixed sequence of draws for the random records, so that a failure repeats.
struct DRAWS {
    uint32_t state = 12345;
    int32_t pick(int32_t count) {
        state = state * 1103515245u + 12345u;
        return int32_t((state >> 16) % uint32_t(count));
    }
};

// Irreflexive, antisymmetric, and both "before" and "equal" transitive: what a sort needs.
inline ::testing::AssertionResult is_strict_weak_order(SORT_COMPARATOR comparator,
                                                       const std::vector<void*>& items, int32_t reverse) {
    auto c = [&](size_t i, size_t j) { return int32_t(int16_t(comparator(items[i], items[j], reverse))); };
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
        if (c(i, i) != 0) return ::testing::AssertionFailure() << "record " << i << " not equal to itself";
        for (size_t j = 0; j < n; ++j) {
            const int32_t ij = c(i, j);
            if (ij < -1 || ij > 1) return ::testing::AssertionFailure() << "result " << ij;
            if (ij != -c(j, i))
                return ::testing::AssertionFailure() << "not antisymmetric at " << i << ", " << j;
            for (size_t k = 0; k < n; ++k) {
                const int32_t jk = c(j, k);
                if (ij < 0 && jk < 0 && c(i, k) >= 0)
                    return ::testing::AssertionFailure()
                           << "before is not transitive at " << i << ", " << j << ", " << k;
                if (ij == 0 && jk == 0 && c(i, k) != 0)
                    return ::testing::AssertionFailure()
                           << "equal is not transitive at " << i << ", " << j << ", " << k;
            }
        }
    }
    return ::testing::AssertionSuccess();
}
