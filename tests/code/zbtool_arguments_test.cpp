// The built zbtool's manners: help on standard output, every command's arguments refused the
// same way, and no file's raw bytes on the terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "program_runner.h"
#include "test_support.h"

using namespace program_runner;

namespace {

struct TOOL_RUN {
    int code = -1;
    std::string out;
    std::string err;
};

TOOL_RUN tool(const std::vector<std::string>& arguments) {
    static const std::string folder = zb_test::make_temp_folder("zbtool");
    std::vector<std::string> command = {zb_test::build_path("zbtool")};
    command.insert(command.end(), arguments.begin(), arguments.end());
    CHILD child;
    TOOL_RUN result;
    result.code = run(folder, command, "zbtool", &child);
    result.out = child.out();
    result.err = child.err();
    return result;
}

bool tool_built() {
    return std::filesystem::exists(zb_test::build_path("zbtool"));
}

// Text a terminal shows as it is: UTF-8, no control characters but line feeds.
bool terminal_safe(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') continue;
        if (c < 0x20 || c == 0x7F) return false;
        if (c < 0x80) continue;
        int follow = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC2 ? 1 : -1;
        if (follow < 0 || i + size_t(follow) >= text.size()) return false;
        for (int k = 1; k <= follow; ++k)
            if ((static_cast<unsigned char>(text[i + size_t(k)]) & 0xC0) != 0x80) return false;
        i += size_t(follow);
    }
    return true;
}

} // namespace

TEST(ZbtoolArguments, help_goes_to_standard_output_in_short_lines) {
    if (!tool_built()) GTEST_SKIP() << "zbtool is not built";
    TOOL_RUN help = tool({"help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_NE(help.out.find("usage: zbtool COMMAND [ARGS]\n"), std::string::npos) << help.out;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);)
        EXPECT_LE(line.size(), 79u) << line;
    EXPECT_EQ(tool({"-h"}).out, help.out);
    EXPECT_EQ(tool({"--help"}).out, help.out);

    // One command's help, asked either way.
    TOOL_RUN dump = tool({"help", "dump"});
    EXPECT_EQ(dump.code, 0);
    EXPECT_EQ(dump.out.rfind("  dump FILE [--game GAME.lg]\n", 0), 0u) << dump.out;
    EXPECT_EQ(tool({"dump", "--help"}).out, dump.out);
    TOOL_RUN unknown = tool({"help", "nosuch"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_NE(unknown.err.find("unknown command 'nosuch'"), std::string::npos);
}

TEST(ZbtoolArguments, every_command_refuses_stray_words_and_missing_values_alike) {
    if (!tool_built()) GTEST_SKIP() << "zbtool is not built";
    struct CASE {
        std::vector<std::string> arguments;
        const char* fault;
    };
    const CASE cases[] = {
        {{"rand", "--count"}, "--count needs a value"},
        {{"rand", "--count", "--seed", "4"}, "--count needs a value"},
        {{"rand", "stray"}, "unexpected word 'stray'"},
        {{"rand", "--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"rates", "--from", "5", "extra"}, "unexpected word 'extra'"},
        {{"rates", "--form", "5"}, "unknown option '--form'"},
        {{"dump"}, "missing arguments"},
        {{"dump", "a.dat", "b.dat"}, "unexpected word 'b.dat'"},
        {{"dump", "a.dat", "--game"}, "--game needs a value"},
        {{"resave", "a.lg"}, "missing arguments"},
        {{"resave", "a.lg", "b.lg", "c.lg"}, "unexpected word 'c.lg'"},
        {{"make-game", "x.lg", "--players"}, "--players needs a value"},
        {{"make-game", "x.lg", "--bogus", "1"}, "unknown option '--bogus'"},
        {{"geo-stats", "--file"}, "--file needs a value"},
        {{"geo-stats", "world.xml"}, "unexpected word 'world.xml'"},
        {{"skin-check", "--skin"}, "--skin needs a value"},
        {{"skin-check", "extra"}, "unexpected word 'extra'"},
        {{"skin-sample"}, "missing arguments"},
        {{"testcard", "card.png", "--window"}, "--window needs a value"},
        {{"schedule", "generate", "--games"}, "--games needs a value"},
        {{"schedule", "import", "a.lsdl", "b.lsdl"}, "unexpected word 'b.lsdl'"},
    };
    for (const CASE& c : cases) {
        TOOL_RUN result = tool(c.arguments);
        const std::string& command = c.arguments[0];
        EXPECT_EQ(result.code, 2) << command << ": " << result.err;
        EXPECT_EQ(result.err.rfind("zbtool " + command + ": " + c.fault + "\nusage: zbtool " + command, 0),
                  0u)
            << result.err;
        EXPECT_EQ(result.out, "") << command;
    }
}

TEST(ZbtoolArguments, damaged_or_foreign_files_are_named_not_printed) {
    if (!tool_built()) GTEST_SKIP() << "zbtool is not built";
    std::string folder = zb_test::make_temp_folder("foreign");
    // Not XML at all: control characters and bytes that are not UTF-8.
    std::string garbage = "<world>\x01\x02\xFF\xFE\x1B[31m\x80 <nation";
    ASSERT_TRUE(zb_test::write_file_bytes(folder + "/garbage.xml", garbage));
    TOOL_RUN geo = tool({"geo-stats", "--file", folder + "/garbage.xml"});
    EXPECT_EQ(geo.code, 1);
    EXPECT_TRUE(terminal_safe(geo.out)) << geo.out;
    EXPECT_TRUE(terminal_safe(geo.err)) << geo.err;
    EXPECT_NE(geo.err.find("garbage.xml does not parse: "), std::string::npos) << geo.err;

    // A file that is no record file stops at its start.
    ASSERT_TRUE(zb_test::write_file_bytes(folder + "/notes.dat", "hello world, this is not a record file\n"));
    TOOL_RUN dump = tool({"dump", folder + "/notes.dat"});
    EXPECT_EQ(dump.code, 1);
    EXPECT_NE(dump.err.find("zbtool dump: not a record file: starts with \"hello\", expected ZANT\n"),
              std::string::npos)
        << dump.err;
    EXPECT_EQ(dump.out.find("magic:"), std::string::npos) << dump.out;
    EXPECT_EQ(dump.out.find("program version"), std::string::npos) << dump.out;
}

TEST(ZbtoolArguments, skin_commands_name_the_skin) {
    if (!tool_built()) GTEST_SKIP() << "zbtool is not built";
    TOOL_RUN sample =
        tool({"skin-sample", zb_test::make_temp_folder("sample") + "/out.png", "--skin", "no such skin"});
    EXPECT_EQ(sample.code, 2);
    EXPECT_NE(sample.err.find("cannot load the skin \"no such skin\""), std::string::npos) << sample.err;
}
