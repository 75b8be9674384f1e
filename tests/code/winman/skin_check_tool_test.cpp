// Runs "zbtool skin-check" on the default skin when the tool is built beside this test program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

TEST(SkinCheckTool, reports_no_missing_names_for_the_default_skin) {
    std::filesystem::path tool = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "zbtool";
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "zbtool is not built";
    std::string command = "\"" + tool.string() + "\" skin-check 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    int status = pclose(pipe);
    EXPECT_EQ(status, 0) << output;
    // A sentence for the reader, then the count last, alone on its line.
    ASSERT_FALSE(output.empty());
    EXPECT_EQ(output.substr(output.rfind('\n', output.size() - 2) + 1), "0\n") << output;
    EXPECT_NE(output.find("zant default: no skin names missing\n0\n"), std::string::npos) << output;
}

} // namespace
