// The built zbtool's schedule commands end to end: a generated schedule's per-club lines, the
// same seed giving the same file, an import refusal with the format's own text, and an exported
// file that imports with the same counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "test_support.h"

namespace {

const std::string options =
    " --games 162 --series 3 --start 2015-04-06 --seed 7 --balanced 1 --schedules /nonexistent";

// The numbers of every "club" line: games, home, away.
std::vector<std::array<int, 3>> club_lines(const std::string& output) {
    std::vector<std::array<int, 3>> clubs;
    const std::regex line(R"(club \d+ [^:]*: games (\d+) home (\d+) away (\d+))");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator();
         ++it)
        clubs.push_back({std::stoi((*it)[1]), std::stoi((*it)[2]), std::stoi((*it)[3])});
    return clubs;
}

} // namespace

TEST(ZbtoolSchedule, generates_exports_and_imports_a_schedule) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("zbtool_schedule");
    const auto generated = zb_test::run_zbtool("schedule generate --structure 2x3x5" + options + " --out '" +
                                               folder + "/a.lsdl'");
    ASSERT_EQ(generated.exit_code, 0) << generated.output;
    EXPECT_EQ(generated.output.rfind("generated\ntype ILN_BGY_G162_SL1D3T5T5T5SL2D3T5T5T5 | ", 0), 0u)
        << generated.output;
    const auto clubs = club_lines(generated.output);
    ASSERT_EQ(clubs.size(), 30u);
    for (const auto& club : clubs) {
        EXPECT_EQ(club[0], 162);
        EXPECT_NEAR(club[1], 81, 1);
    }
    EXPECT_EQ(generated.output.find("TWICE"), std::string::npos);
    EXPECT_NE(generated.output.find("longest run 12 "), std::string::npos);

    const auto again =
        zb_test::run_zbtool("schedule export --structure 2x3x5" + options + " --out '" + folder + "/b.lsdl'");
    ASSERT_EQ(again.exit_code, 0);
    EXPECT_EQ(zb_test::read_file_bytes(folder + "/a.lsdl"), zb_test::read_file_bytes(folder + "/b.lsdl"));

    const auto imported =
        zb_test::run_zbtool("schedule import '" + folder + "/a.lsdl' --structure 2x3x5" + options);
    ASSERT_EQ(imported.exit_code, 0) << imported.output;
    EXPECT_EQ(club_lines(imported.output), clubs);
    EXPECT_NE(imported.output.find("opponents:"), std::string::npos);

    const auto refused =
        zb_test::run_zbtool("schedule import '" + folder + "/a.lsdl' --structure 2x3x5 --games 160" +
                            options.substr(options.find(" --series")));
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.output,
              "The number of 'Games Per Team' is 162. This does not match the number in your league "
              "settings, which is 160.\n");
    EXPECT_EQ(zb_test::run_zbtool("schedule generate --structure 2x3").exit_code, 2);
}

TEST(ZbtoolSchedule, a_league_with_a_fitting_default_file_loads_it_instead_of_generating) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const auto loaded = zb_test::run_zbtool(
        "schedule generate --structure 2x3x5 --games 162 --series 3 --start 2015-04-06 --seed 1 "
        "--balanced 0 --interleague 1 --schedules '" +
        zb_test::source_path("data/schedules") + "'");
    ASSERT_EQ(loaded.exit_code, 0) << loaded.output;
    EXPECT_EQ(loaded.output.rfind("ily_bgn_g162_sl1d3t5t5t5sl2d3t5t5t5_c_2013.lsdl\n", 0), 0u)
        << loaded.output;
    for (const auto& club : club_lines(loaded.output))
        EXPECT_EQ(club, (std::array<int, 3>{162, 81, 81}));
    // Unbalanced without a file: refused, nothing made.
    EXPECT_EQ(
        zb_test::run_zbtool("schedule generate --structure 2x3x5 --games 162 --series 3 --start 2015-04-06 "
                            "--balanced 0 --schedules /nonexistent")
            .exit_code,
        1);
}
