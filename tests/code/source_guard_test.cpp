#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "test_support.h"

// Game formulas assume a 15-bit generator, which the C library's does not give: every draw
// must go through qelm_rand. This guard fails when source calls the library generator.
TEST(SourceGuard, no_source_calls_the_c_library_generator) {
    const std::regex call("(^|[^A-Za-z0-9_])s?rand\\s*\\(");
    std::vector<std::string> offenders;
    for (const char* folder : {"code", "app", "model", "sim", "ui", "bench", "tools", "tests"}) {
        std::filesystem::path root = zb_test::source_path(folder);
        std::error_code error;
        if (!std::filesystem::is_directory(root, error)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, error)) {
            std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h" && ext != ".c" && ext != ".cc" && ext != ".hpp") continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number) {
                size_t comment = line.find("//");
                if (comment != std::string::npos) line.resize(comment);
                if (std::regex_search(line, call))
                    offenders.push_back(entry.path().string() + ":" + std::to_string(number));
            }
        }
    }
    EXPECT_TRUE(offenders.empty()) << "calls of the C library generator:\n"
                                   << testing::PrintToString(offenders);
}
