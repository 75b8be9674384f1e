// The built zbtool's gen-coaches end to end: scouts for a scouting director's request, owners
// with every trait in range, tendencies mostly within -3..3.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

TEST(ZbtoolGenCoaches, prints_the_staff_figures_of_each_request) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    struct ROW {
        std::string arguments;
        std::string line;
    };
    const ROW rows[] = {
        {"--occupation 6 --count 40", "  Scout                    40  100.000%"},
        {"--occupation 9 --count 60", "owners: 60, 60 with every trait in range"},
        {"--occupation 1 --count 60 --junior", "  Manager                  60  100.000%"},
    };
    for (const ROW& row : rows) {
        const auto run = zb_test::run_zbtool("gen-coaches --seed 8 " + row.arguments);
        ASSERT_EQ(run.exit_code, 0) << row.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(row.line), std::string::npos) << row.arguments << "\n" << run.output;
    }
    EXPECT_EQ(zb_test::run_zbtool("gen-coaches --occupation 10 --count 1 --seed 1", true).exit_code, 2);
}
