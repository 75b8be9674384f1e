// The leader lists against real seasons: zbtool databank-world builds the American and National
// leagues of the databank's seasons, and zbtool leaders must give the leaders, places and ties
// that tools/stats/databank_reference.py counts from the files on its own, and agree with its
// own brute-force count (--check). Skipped where the databank files are not at hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

std::string databank_folder() {
    if (const char* given = std::getenv("ZB_DATABANK")) return given;
    for (const char* relative : {"../shared/data/baseballdatabank", "../../shared/data/baseballdatabank"}) {
        const std::string path = zb_test::source_path(relative);
        if (std::filesystem::exists(path + "/Pitching.csv")) return path;
    }
    return "";
}

std::vector<std::string> lines_of(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The fields of a printed entry: place, id, databank id, name, club, (season,) value.
std::vector<std::string> fields_of(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');)
        fields.push_back(field);
    return fields;
}

// A check world of the seasons, made once per test program.
std::string world_of(const char* years) {
    static std::string folder;
    if (folder.empty()) folder = zb_test::make_temp_folder("databank");
    const std::string game = folder + "/w" + years + ".lg";
    if (!std::filesystem::exists(game)) {
        const auto run = zb_test::run_zbtool("databank-world " + game + " --years " + years + " --databank " +
                                             databank_folder());
        EXPECT_EQ(run.exit_code, 0) << run.output;
    }
    return game;
}

bool ready() {
    return std::filesystem::exists(zb_test::build_path("zbtool")) && !databank_folder().empty();
}

} // namespace

TEST(ZbtoolLeaders, the_2018_leaders_places_and_club_rankings_are_the_real_ones) {
    if (!ready()) GTEST_SKIP() << "zbtool or the databank files are not at hand";
    const std::string game = world_of("2018-2018");
    struct ROW {
        const char* arguments;
        const char* qualified;                                    // "" when not compared
        std::vector<std::pair<std::string, std::string>> leaders; // (databank id or club, value)
    };
    const ROW rows[] = {
        // A whole inning per game of his club: 27 and 29 qualify.
        {"--code 634 --sub-league 0", "qualified 27", {{"snellbl01", "1.89"}}},
        {"--code 634 --sub-league 1", "qualified 29", {{"degroja01", "1.70"}}},
        {"--code 625 --sub-league 0", "", {{"verlaju01", "290"}}},
        {"--code 625 --sub-league 1", "", {{"scherma01", "300"}}},
        {"--code 607 --sub-league 0", "", {{"diazed04", "57"}}},
        {"--code 607 --sub-league 1", "", {{"daviswa01", "43"}}},
        // Equal wins by last name A to Z.
        {"--code 603 --sub-league 1", "", {{"lestejo01", "18"}, {"mikolmi01", "18"}, {"scherma01", "18"}}},
        {"--code 634 --teams", "qualified 30", {{"HOU", "3.11"}, {"LAN", "3.38"}}},
        {"--code 512 --teams", "qualified 30", {{"NYA", "267"}, {"LAN", "235"}, {"OAK", "227"}}},
    };
    for (const ROW& row : rows) {
        const auto run = zb_test::run_zbtool("leaders " + game + " " + row.arguments + " --top 12 --check");
        ASSERT_EQ(run.exit_code, 0) << row.arguments << "\n" << run.output;
        const std::vector<std::string> lines = lines_of(run.output);
        ASSERT_GE(lines.size(), row.leaders.size() + 2) << run.output;
        if (row.qualified[0]) {
            EXPECT_EQ(lines[0], row.qualified) << row.arguments;
        }
        for (size_t i = 0; i < row.leaders.size(); ++i) {
            const std::vector<std::string> fields = fields_of(lines[i + 1]);
            ASSERT_GE(fields.size(), 5u) << lines[i + 1];
            EXPECT_EQ(fields[2], row.leaders[i].first) << row.arguments; // databank id or club
            EXPECT_EQ(fields.back(), row.leaders[i].second) << row.arguments;
        }
        EXPECT_EQ(lines.back(), "check ok") << row.arguments << "\n" << run.output;
    }

    const auto wins = zb_test::run_zbtool("leaders " + game + " --code 603 --sub-league 1 --top 12");
    std::string places;
    for (const std::string& line : lines_of(wins.output))
        if (line.find('\t') != std::string::npos) places += (places.empty() ? "" : ", ") + fields_of(line)[0];
    EXPECT_EQ(places, "t-1, t-1, t-1, t-4, t-4, t-6, t-6, t-6, t-9, t-9, t-9, t-9");

    // Every pitching statistic in both sub-leagues, against the brute force.
    for (const char* sub_league : {"0", "1"}) {
        const auto all =
            zb_test::run_zbtool("leaders " + game + " --code 601-674 --check --sub-league " + sub_league);
        ASSERT_EQ(all.exit_code, 0);
        const std::vector<std::string> lines = lines_of(all.output);
        EXPECT_EQ(lines.size(), 74u);
        for (const std::string& line : lines)
            EXPECT_NE(line.find("check ok"), std::string::npos) << line;
    }
}

TEST(ZbtoolLeaders, postseason_seasons_and_careers_agree_with_the_brute_force) {
    if (!ready()) GTEST_SKIP() << "zbtool or the databank files are not at hand";
    // Eight postseason home runs: equal seasons keep the order the players joined the game.
    const auto post = zb_test::run_zbtool("leaders " + world_of("1995-2018") +
                                          " --code 512 --single-season --split 21 --top 4 --check");
    const std::vector<std::string> lines = lines_of(post.output);
    ASSERT_GE(lines.size(), 6u) << post.output;
    const char* expected[3][2] = {{"bondsba01", "2002"}, {"beltrca01", "2004"}, {"cruzne02", "2011"}};
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::string> fields = fields_of(lines[size_t(i) + 1]);
        EXPECT_EQ(fields[0], "t-1");
        EXPECT_EQ(fields[2], expected[i][0]);
        EXPECT_EQ(fields[5], expected[i][1]);
        EXPECT_EQ(fields[6], "8");
    }
    EXPECT_EQ(lines.back(), "check ok");

    const std::string careers = world_of("1901-2018");
    const struct {
        const char* code;
        const char* first;
        const char* best;
        const char* twenty_fifth;
    } rows[] = {{"603", "johnswa01", "417", "270"}, {"625", "ryanno01", "5714", "2607"}};
    for (const auto& row : rows) {
        const auto run =
            zb_test::run_zbtool("leaders " + careers + " --code " + row.code + " --career --top 25 --check");
        const std::vector<std::string> career = lines_of(run.output);
        ASSERT_GE(career.size(), 27u) << run.output;
        EXPECT_EQ(fields_of(career[1])[2], row.first);
        EXPECT_EQ(fields_of(career[1]).back(), row.best);
        EXPECT_EQ(fields_of(career[25]).back(), row.twenty_fifth);
        EXPECT_EQ(career.back(), "check ok") << row.code;
    }
}

TEST(ZbtoolLeaders, unknown_codes_and_scopes_are_refused) {
    if (!ready()) GTEST_SKIP() << "zbtool or the databank files are not at hand";
    const std::string game = world_of("2018-2018");
    for (const char* arguments : {"--code 999", "--code 547", "--code 634 --scope 75", "--code 601-674"}) {
        const auto run = zb_test::run_zbtool("leaders " + game + " " + arguments, true);
        EXPECT_EQ(run.exit_code, 2) << arguments;
    }
}

TEST(ZbtoolDatabankWorld, a_missing_column_or_a_broken_row_names_file_and_line_and_makes_no_game) {
    if (!std::filesystem::exists(zb_test::build_path("zbtool"))) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("bank");
    const std::string teams_header = "yearID,lgID,teamID,divID,G,W,L,R,AB,H,2B,3B,HR,BB,SO,SB,CS,HBP,SF,RA,"
                                     "ER,CG,SHO,SV,IPouts,HA,HRA,BBA,SOA,E,"
                                     "DP,name,attendance\n";
    const std::string team_row = "2018,AL,AAA,E,2,1,1,5,60,15,3,0,2,4,10,1,0,1,0,4,4,0,0,1,54,12,1,3,11,0,1,"
                                 "\"Alpha, City\",100\n";
    const std::string people = "playerID,birthYear,birthMonth,birthDay,nameFirst,nameLast,bats,throws\n"
                               "abc01,1990,5,6,Al,Baker,R,R\n";
    const std::string pitching_header =
        "playerID,yearID,stint,teamID,lgID,W,L,G,GS,CG,SHO,SV,IPouts,H,ER,HR,BB,SO,"
        "IBB,WP,HBP,BK,BFP,GF,R,SH,SF,GIDP\n";
    const std::string post_batting =
        "yearID,round,playerID,teamID,lgID,G,AB,R,H,2B,3B,HR,RBI,SB,CS,BB,SO,IBB,HBP,SH,"
        "SF,GIDP\n";
    const std::string post_pitching =
        "playerID,yearID,round,teamID,lgID,W,L,G,GS,CG,SHO,SV,IPouts,H,ER,HR,BB,SO,"
        "IBB,WP,HBP,BK,BFP,GF,R,SH,SF,GIDP\n";
    const std::string post_fielding =
        "playerID,yearID,teamID,lgID,round,POS,G,GS,InnOuts,PO,A,E,DP,TP,PB,SB,CS\n";
    auto write_bank = [&](const std::string& teams, const std::string& pitching) {
        zb_test::write_file_bytes(folder + "/Teams.csv", teams);
        zb_test::write_file_bytes(folder + "/People.csv", people);
        zb_test::write_file_bytes(folder + "/Pitching.csv", pitching);
        zb_test::write_file_bytes(folder + "/BattingPost.csv", post_batting);
        zb_test::write_file_bytes(folder + "/PitchingPost.csv", post_pitching);
        zb_test::write_file_bytes(folder + "/FieldingPost.csv", post_fielding);
    };
    const struct {
        std::string teams, pitching;
        const char* error;
    } rows[] = {
        {"yearID,lgID\n", pitching_header, "Teams.csv line 1: no column teamID"},
        {teams_header + team_row, pitching_header + "abc01,2018,1,AAA,AL,1\n",
         "Pitching.csv line 2: expected 28"},
        {teams_header + team_row,
         pitching_header + "abc01,2018,1,AAA,AL,1,0,2,1,0,0,0,x27,5,2,0,1,6,0,0,0,0,30,0,2,0,0,0\n",
         "Pitching.csv line 2: IPouts is not a count"},
    };
    for (const auto& row : rows) {
        write_bank(row.teams, row.pitching);
        const std::string game = folder + "/bad.lg";
        const auto run =
            zb_test::run_zbtool("databank-world " + game + " --years 2018-2018 --databank " + folder, true);
        EXPECT_EQ(run.exit_code, 2) << row.error;
        EXPECT_NE(run.output.find(row.error), std::string::npos) << run.output;
        EXPECT_FALSE(std::filesystem::exists(game)) << row.error;
    }
    std::filesystem::remove(folder + "/People.csv");
    const auto missing = zb_test::run_zbtool(
        "databank-world " + folder + "/none.lg --years 2018-2018 --databank " + folder, true);
    EXPECT_EQ(missing.exit_code, 2);
    EXPECT_NE(missing.output.find("People.csv line 0: the file cannot be read"), std::string::npos)
        << missing.output;

    // A sound small bank makes its game, quoted names with commas and all.
    write_bank(teams_header + team_row,
               pitching_header + "abc01,2018,1,AAA,AL,1,0,2,1,0,0,0,27,5,2,0,1,6,0,0,0,0,30,0,2,0,0,0\n");
    zb_test::write_file_bytes(folder + "/People.csv", people);
    const auto made =
        zb_test::run_zbtool("databank-world " + folder + "/good.lg --years 2018-2018 --databank " + folder);
    EXPECT_EQ(made.exit_code, 0) << made.output;
    EXPECT_NE(made.output.find("1 clubs, 1 players"), std::string::npos) << made.output;
}
