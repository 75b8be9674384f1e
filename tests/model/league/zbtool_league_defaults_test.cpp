// The built zbtool's league-defaults command end to end, against the installation's geography:
// every nation the standard origin tables name must resolve there (a name the geography lacks
// would leave the table with a nation that draws nobody), and the worked figures of the rules
// come out of one command line each.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

TEST(ZbtoolLeagueDefaults, prints_the_worked_figures_of_each_rule) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    struct ROW {
        std::string arguments;
        std::vector<std::string> lines;
    };
    const std::string roster = " --rotation 5 --relievers-tendency 2";
    const ROW rows[] = {
        {"--level 1 --nation 'The United States' --roster 25 --historical-year 2015" + roster,
         {"roster targets: relievers_non_dh 7 relievers_dh 7 position_players_non_dh 13 position_players_dh "
          "13\n",
          "totals: ab 165000 h 43000 d 9300 t 900 hr 5900 bb 17800 hp 1500 k 29000 pa 184300 babip .290\n",
          "rates: AVG .261 OBP .338 SLG .435 K% 15.7 BB% 9.7 HR% 3.2 BABIP .285\n",
          "financials: games 162 attendance 30000 minimum salary 507500 ", " ticket 25.0 ",
          "origin default: 1.0% from random origin\n  The United States 64.771\n  Dominican Republic "
          "15.944\n",
          "origin international: 2.0% from random origin\n  Dominican Republic 54.162\n",
          "origin draft: 1.0% from random origin\n  The United States 93.030\n"}},
        {"--level 1 --historical-year 2005" + roster,
         {"relievers_dh 6 position_players_non_dh 13 position_players_dh 14\n"}},
        {"--level 1 --roster 20" + roster,
         {"relievers_non_dh 4 relievers_dh 4 position_players_non_dh 11 position_players_dh 11\n"}},
        {"--level 1 --roster 16" + roster, {"relievers_non_dh 0 relievers_dh 0 "}},
        {"--level 9 --quality 1",
         {"financials: games 60 attendance 300 minimum salary 5000 ", " ticket 5.0 ",
          "equivalencies: avg 0.400 hr 0.200 eb 0.400 bb 0.400 k 0.400 hp 0.400\n"}},
        {"--level 3 --parent-hr 0.9", {"equivalencies: avg 0.800 hr 0.675 "}},
    };
    for (const ROW& row : rows) {
        const auto run = zb_test::run_zbtool("league-defaults " + row.arguments);
        ASSERT_EQ(run.exit_code, 0) << row.arguments << "\n" << run.output;
        for (const std::string& line : row.lines)
            EXPECT_NE(run.output.find(line), std::string::npos) << row.arguments << ": " << line << "\n"
                                                                << run.output;
        EXPECT_EQ(run.output.find("(not in the world)"), std::string::npos) << run.output;
    }
}

TEST(ZbtoolLeagueDefaults, refuses_unknown_nations_and_levels) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    EXPECT_EQ(zb_test::run_zbtool("league-defaults --level 1 --nation Atlantis", true).exit_code, 1);
    EXPECT_EQ(zb_test::run_zbtool("league-defaults --level 12", true).exit_code, 2);
    EXPECT_EQ(zb_test::run_zbtool("league-defaults --nation Japan", true).exit_code, 2);
}
