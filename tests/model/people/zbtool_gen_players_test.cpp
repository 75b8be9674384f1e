// The built zbtool's gen-players end to end, against the installation's geography and names:
// the shares of a seeded run lie within four standard errors of the generation's tables and its
// birth nations pass the test against the origin tables; the kind, quality and placeholder
// arguments show in the figures; the same seed writes the same players.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "test_support.h"

namespace {

bool built() {
    return std::filesystem::exists(zb_test::build_path("zbtool"));
}

std::string file_text(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The largest |z| of the share lines that name a table.
double largest_z(const std::string& output) {
    double largest = 0;
    for (size_t at = output.find(" z "); at != std::string::npos; at = output.find(" z ", at + 1))
        largest = std::max(largest, std::fabs(std::atof(output.c_str() + at + 3)));
    return largest;
}

double birth_nation_p(const std::string& output) {
    const size_t at = output.find(", p ");
    return at == std::string::npos ? -1 : std::atof(output.c_str() + at + 4);
}

} // namespace

TEST(ZbtoolGenPlayers, shares_lie_near_the_tables_and_nations_pass_the_test) {
    if (!built()) GTEST_SKIP() << "zbtool is not built";
    const auto run = zb_test::run_zbtool("gen-players --level 1 --count 3000 --seed 21");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("  C "), std::string::npos);
    EXPECT_NE(run.output.find("table   9.545%"), std::string::npos) << "catchers 105 in 1100";
    EXPECT_LT(largest_z(run.output), 4.0) << run.output;
    EXPECT_GT(birth_nation_p(run.output), 0.001) << run.output;
}

TEST(ZbtoolGenPlayers, the_arguments_show_in_the_figures) {
    if (!built()) GTEST_SKIP() << "zbtool is not built";
    struct ROW {
        std::string arguments;
        std::string line;
    };
    const ROW rows[] = {
        {"--kind 1 --count 400", "table  11.364%"}, // amateur catchers 125 in 1100
        {"--quality 7 --position 2 --count 50", "type 4 C/1B          50  100.000%"},
        {"--position 6 --quality 7 --count 50", "top prospects 50,"},
    };
    for (const ROW& row : rows) {
        const auto run = zb_test::run_zbtool("gen-players --level 1 --seed 3 " + row.arguments);
        ASSERT_EQ(run.exit_code, 0) << row.arguments << "\n" << run.output;
        EXPECT_NE(run.output.find(row.line), std::string::npos) << row.arguments << "\n" << run.output;
    }
}

TEST(ZbtoolGenPlayers, placeholders_are_anonymous_and_a_seed_repeats_its_players) {
    if (!built()) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("gen_players");
    const std::string first = folder + "/first.csv", second = folder + "/second.csv",
                      filler = folder + "/filler.csv";
    ASSERT_EQ(
        zb_test::run_zbtool("gen-players --level 2 --count 60 --seed 9 --csv '" + first + "'").exit_code, 0);
    ASSERT_EQ(
        zb_test::run_zbtool("gen-players --level 2 --count 60 --seed 9 --csv '" + second + "'").exit_code, 0);
    EXPECT_TRUE(file_text(first) == file_text(second));
    ASSERT_EQ(
        zb_test::run_zbtool("gen-players --level 1 --placeholder --count 30 --seed 9 --csv '" + filler + "'")
            .exit_code,
        0);
    std::istringstream rows(file_text(filler));
    std::string row;
    std::getline(rows, row);
    int32_t count = 0;
    while (std::getline(rows, row)) {
        ++count;
        EXPECT_NE(row.find(",Jim,Unknown,"), std::string::npos) << row;
    }
    EXPECT_EQ(count, 30);
    EXPECT_EQ(zb_test::run_zbtool("gen-players --level 12 --count 1 --seed 1", true).exit_code, 2);
    EXPECT_EQ(zb_test::run_zbtool("gen-players --level 1 --seed 1", true).exit_code, 2);
}

// A last name whose letter lies outside Latin-1 is stored with an escape that once reached the file
// raw and split the row (seed 1 makes "Mija Gazdić" 71st with the installed names).
TEST(ZbtoolGenPlayers, names_leave_as_utf8_fields_and_every_row_keeps_its_columns) {
    if (!built()) GTEST_SKIP() << "zbtool is not built";
    const std::string folder = zb_test::make_temp_folder("gen_players_names");
    const std::string csv = folder + "/players.csv";
    ASSERT_EQ(zb_test::run_zbtool("gen-players --level 1 --count 80 --seed 1 --csv '" + csv + "'").exit_code,
              0);
    const std::string text = file_text(csv);
    // Which names come up depends on the names installed beside the tool, so the check is on every
    // row: letters above ASCII leave as whole UTF-8 sequences, and no row loses a column.
    for (size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : 0;
        ASSERT_NE(length, 0u) << "a byte that starts no UTF-8 sequence at " << i;
        for (size_t k = 1; k < length; ++k)
            ASSERT_EQ(static_cast<unsigned char>(text[i + k]) & 0xC0, 0x80)
                << "a cut UTF-8 sequence at " << i;
        i += length;
    }
    auto fields = [](const std::string& row) {
        int32_t count = 1;
        bool quoted = false;
        for (char c : row) {
            if (c == '"') quoted = !quoted;
            if (c == ',' && !quoted) ++count;
        }
        return count;
    };
    std::istringstream rows(text);
    std::string header, row;
    std::getline(rows, header);
    while (std::getline(rows, row)) {
        EXPECT_EQ(fields(row), fields(header)) << row;
        EXPECT_EQ(row.find('\x01'), std::string::npos) << row;
    }
}
