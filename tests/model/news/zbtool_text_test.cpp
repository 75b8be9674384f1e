// The text commands of zbtool: the checker on the shipped and on damaged catalogues, a game's
// own catalogue and its fallbacks, and the balance of "zbtool text" on a fixture category.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"

namespace fs = std::filesystem;

namespace {

std::string write_catalogue(const std::string& folder, const std::string& body) {
    fs::create_directories(folder);
    const std::string path = folder + "/english.xml";
    EXPECT_TRUE(zb_test::write_file_bytes(path, body));
    return path;
}

TEST(ZbtoolTextCheck, the_shipped_catalogue_is_clean) {
    const zb_test::TOOL_RUN run = zb_test::run_zbtool("text-check");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_EQ(
        run.output.substr(0, run.output.find('\n')),
        "categories 69 texts 327 registered 69 missing 0 below-minimum 0 bad-tokens 0 bad-conditions 0");
    EXPECT_NE(run.output.find("area statistics lines categories 8 texts 144\n"), std::string::npos);
    EXPECT_NE(run.output.find("area owner goals categories 24 texts 72\n"), std::string::npos);
    EXPECT_NE(run.output.find("area personality categories 37 texts 111\n"), std::string::npos);
}

TEST(ZbtoolTextCheck, names_each_damage_with_its_category_and_text) {
    const std::string folder = zb_test::make_temp_folder("check");
    const struct {
        const char* body;
        const char* named;
    } cases[] = {
        {"<TEXT_FILE>\n<CAT id=\"92\"><OBJ id=\"3\" text=\"a\"><COND id=\"7\"",
         "load category 92 text 3 line 2: XML parsing error"},
        {"<TEXT_FILE>\n<CAT id=\"92\"><OBJ id=\"1\" text=\"[%playerpostion]\"/></CAT></TEXT_FILE>",
         "bad-token category 92 text 1: [%playerpostion]: unknown field"},
        {"<TEXT_FILE>\n<CAT id=\"92\"><OBJ id=\"1\" colour=\"red\"/></CAT></TEXT_FILE>",
         "load category 92 text 1 line 2: TEXT_PARSER::start_tag() - unknown argument in OBJ"},
        {"<TEXT_FILE>\n<CAT id=\"92\"><OBJ id=\"1\"><MUTEX2 dont_use_id=\"2\"/></OBJ><OBJ "
         "id=\"2\"/></CAT></TEXT_FILE>",
         "load category 92 text 1 line 2: TEXT_PARSER::start_tag() - unknown dont_use_id in MUTEX2"},
        {"<TEXT_FILE>\n<CAT id=\"92\"><OBJ id=\"1\"><TXT>caf\xe9</TXT></OBJ></CAT></TEXT_FILE>",
         "load category 92 text 1 line 2: XML parsing error: not well-formed (invalid token) at line 2:"},
        {"<TEXT_FILE>\n<CAT id=\"92\"><OBJ id=\"1\" text=\"x\"><COND id=\"19\" "
         "value=\"1\"/></OBJ></CAT></TEXT_FILE>",
         "bad-condition category 92 text 1: condition code 19 has no test"},
    };
    for (const auto& c : cases) {
        const std::string path = write_catalogue(folder, c.body);
        const zb_test::TOOL_RUN run = zb_test::run_zbtool("text-check --catalogue '" + path + "'");
        EXPECT_EQ(run.exit_code, 1) << c.body;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    }
    const std::string path =
        write_catalogue(folder, "<TEXT_FILE><CAT id=\"9000\"><OBJ id=\"1\" text=\"x\"/></CAT></TEXT_FILE>");
    const zb_test::TOOL_RUN unregistered = zb_test::run_zbtool("text-check --catalogue '" + path + "'");
    EXPECT_NE(unregistered.output.find("unregistered category 9000"), std::string::npos);
    EXPECT_NE(unregistered.output.find("missing category 92"), std::string::npos);
}

class ZbtoolText : public ::testing::Test {
protected:
    std::string game;
    void SetUp() override {
        game = zb_test::make_temp_folder("text") + "/texts.lg";
        ASSERT_EQ(zb_test::run_zbtool("make-game '" + game + "' --players 30 --teams 1 --seed 4").exit_code,
                  0);
    }
    // The game's files with their sizes, to see that a command changed nothing.
    std::string listing() const {
        std::string out;
        for (const auto& entry : fs::recursive_directory_iterator(game))
            if (entry.is_regular_file())
                out += entry.path().string() + " " + std::to_string(entry.file_size()) + "\n";
        return out;
    }
};

TEST_F(ZbtoolText, a_plain_category_is_balanced_and_conditions_hold) {
    write_catalogue(
        game + "/text",
        "<TEXT_FILE><CAT id=\"9000\"><OBJ id=\"1\" text=\"one\"/><OBJ id=\"2\" text=\"two\"/>"
        "<OBJ id=\"3\" text=\"three\"/><OBJ id=\"4\" text=\"never\"><COND id=\"5\" value=\"1\"/></OBJ>"
        "</CAT><CAT id=\"396\"><OBJ id=\"7\" text=\"seven\"/></CAT>"
        "<CAT id=\"440\"><OBJ id=\"4\" text=\"d\"/><OBJ id=\"5\" text=\"e\"/><OBJ id=\"6\" "
        "text=\"f\"/></CAT></TEXT_FILE>");
    const std::string before = listing();
    const zb_test::TOOL_RUN run =
        zb_test::run_zbtool("text '" + game + "' --category 9000 --times 1000 --seed 9");
    ASSERT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("category 9000 asked 1000 texts 3\n"), std::string::npos) << run.output;
    for (const char* text : {"one", "two", "three"}) {
        const bool balanced = run.output.find("333\t" + std::string(text) + "\n") != std::string::npos ||
                              run.output.find("334\t" + std::string(text) + "\n") != std::string::npos;
        EXPECT_TRUE(balanced) << text << "\n" << run.output;
    }
    EXPECT_EQ(run.output.find("never"), std::string::npos);
    EXPECT_NE(run.output.find("relaxations 0 failures 0\n"), std::string::npos);
    EXPECT_NE(run.output.find("counters unknown-fields 0"), std::string::npos);
    const zb_test::TOOL_RUN ids =
        zb_test::run_zbtool("text '" + game + "' --category 396 --times 2 --debug-ids");
    EXPECT_NE(ids.output.find("2\t[-1-7] seven\n"), std::string::npos) << ids.output;
    const zb_test::TOOL_RUN graded =
        zb_test::run_zbtool("text '" + game + "' --category 440 --times 1 --index 4");
    EXPECT_NE(graded.output.find("1\te\n"), std::string::npos) << "order 6, 5, 4; 4 mod 3 = 1\n"
                                                               << graded.output;
    EXPECT_EQ(listing(), before) << "reading texts changes nothing in the game";
}

TEST_F(ZbtoolText, a_damaged_game_catalogue_falls_back_and_a_damaged_default_ends_the_command) {
    write_catalogue(game + "/text", "<TEXT_FILE><CAT id=\"92\"><OBJ");
    const std::string before = listing();
    const zb_test::TOOL_RUN fallback =
        zb_test::run_zbtool("text '" + game + "' --category 92 --times 3", true);
    EXPECT_EQ(fallback.exit_code, 0) << fallback.output;
    EXPECT_NE(fallback.output.find("XML parsing error"), std::string::npos) << fallback.output;
    EXPECT_NE(fallback.output.find("category 92 asked 3"), std::string::npos)
        << "the installation's catalogue";
    EXPECT_EQ(listing(), before);

    fs::remove_all(game + "/text");
    const std::string without_text = listing();
    const std::string root = zb_test::make_temp_folder("root");
    write_catalogue(root + "/data/text", "<TEXT_FILE><CAT");
    const char* previous = std::getenv("ZANTHE_ROOT");
    const std::string kept = previous ? previous : "";
    setenv("ZANTHE_ROOT", root.c_str(), 1);
    const zb_test::TOOL_RUN broken = zb_test::run_zbtool("text '" + game + "' --category 92 --times 3", true);
    setenv("ZANTHE_ROOT", kept.c_str(), 1);
    EXPECT_EQ(broken.exit_code, 2) << broken.output;
    EXPECT_NE(broken.output.find("load_database - Error, could not load default text file"),
              std::string::npos)
        << broken.output;
    EXPECT_EQ(listing(), without_text) << "nothing written";
}

TEST_F(ZbtoolText, messages_lists_the_store) {
    const zb_test::TOOL_RUN run = zb_test::run_zbtool("messages '" + game + "' --text");
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("messages "), std::string::npos) << run.output;
    EXPECT_EQ(zb_test::run_zbtool("messages '" + game + "' --since 2015-13-01").exit_code, 2);
}

} // namespace
