// zbtool roster-days over a small fixture through spring camp and Opening Day: the lists keep
// every invariant, a seed gives the same run, and a run saved part way and continued from the
// saved game goes on exactly as the unbroken run.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

const char* const FIXTURE = "roster-days --fixture --clubs 2 --levels 2,3 --seed 3 --injuries 0.01";

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(ZbtoolRosterDays, a_seed_gives_the_same_run_and_the_lists_keep_their_invariants) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string args = std::string(FIXTURE) + " --from 2015-02-20 --days 30 --audit";
    const zb_test::TOOL_RUN first = zb_test::run_zbtool(args);
    const zb_test::TOOL_RUN second = zb_test::run_zbtool(args);
    ASSERT_EQ(first.exit_code, 0) << first.output;
    EXPECT_EQ(first.output, second.output);
    EXPECT_NE(first.output.find("check failures 0, invariant failures 0"), std::string::npos) << first.output;
    // Spring camp opened inside the run: the block of the state change was printed.
    EXPECT_NE(first.output.find("== state change 02/22/2015"), std::string::npos) << first.output;
}

TEST(ZbtoolRosterDays, a_run_saved_part_way_goes_on_as_the_unbroken_run) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("roster_days");
    const std::string whole = folder + "/whole.csv", head = folder + "/head.csv", tail = folder + "/tail.csv";
    const std::string game = folder + "/halfway.lg";
    ASSERT_EQ(zb_test::run_zbtool(std::string(FIXTURE) + " --from 2015-02-20 --days 40 --csv '" + whole + "'")
                  .exit_code,
              0);
    ASSERT_EQ(zb_test::run_zbtool(std::string(FIXTURE) + " --from 2015-02-20 --days 20 --csv '" + head +
                                  "' --save '" + game + "'")
                  .exit_code,
              0);
    const zb_test::TOOL_RUN rest = zb_test::run_zbtool(
        "roster-days --world '" + game + "' --seed 3 --injuries 0.01 --days 20 --csv '" + tail + "'", true);
    ASSERT_EQ(rest.exit_code, 0) << rest.output;
    const std::vector<std::string> unbroken = lines_of(zb_test::read_file_bytes(whole));
    const std::vector<std::string> first = lines_of(zb_test::read_file_bytes(head));
    const std::vector<std::string> second = lines_of(zb_test::read_file_bytes(tail));
    ASSERT_GT(first.size(), 1u);
    ASSERT_EQ(unbroken.size(), first.size() + second.size() - 1); // one header each
    for (size_t i = 1; i < second.size(); ++i)
        EXPECT_EQ(second[i], unbroken[first.size() - 1 + i]) << "line " << i;
}
