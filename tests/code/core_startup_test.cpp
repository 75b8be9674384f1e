#include <gtest/gtest.h>

#include "core_startup.h"
#include "ptrarray.h"
#include "qelm_string.h"

TEST(CoreStartup, sets_the_running_bounds_and_string_values) {
    qelm_string_min_allocation = 1;
    qelm_string_c_case_mapping = true;
    platform_core_startup();
    EXPECT_EQ(qelm_string_min_allocation, 50);
    EXPECT_FALSE(qelm_string_c_case_mapping);
    EXPECT_EQ(ptrarray_min_grow_step, 10);
    EXPECT_EQ(ptrarray_max_capacity, 32767);
    EXPECT_EQ(ptrarray_default_capacity, 10);
    QELM_STRING text;
    EXPECT_EQ(text.min_allocation, 50);
}
