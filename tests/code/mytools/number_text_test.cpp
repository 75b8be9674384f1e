#include <gtest/gtest.h>

#include "number_text.h"

TEST(NumberText, smoke) {
    EXPECT_STREQ(int_to_text(5), "5");
}
