#include "test_support.h"

#include "folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zb_test {

namespace {
std::string g_root;
std::atomic<int> g_counter{0};
} // namespace

const std::string& root_folder() {
    return g_root;
}

std::string make_temp_folder(const char* label) {
    std::string path = g_root + "/" + label + std::to_string(g_counter++);
    std::filesystem::create_directories(path);
    return path;
}

std::string source_path(const char* relative) {
    return std::string(ZB_SOURCE_DIR) + "/" + relative;
}

std::string read_file_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool write_file_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace zb_test

int main(int argc, char** argv) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zanthe-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        return 1;
    }
    zb_test::g_root = pattern;
    setenv("ZANTHE_ROOT", pattern.c_str(), 1);
    setenv("ZANTHE_DATA", (std::string(ZB_SOURCE_DIR) + "/data").c_str(), 1);
    // Globals built before main may have looked at the folder roots already.
    reset_folder_macros();
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (!std::getenv("ZANTHE_KEEP_TEST_ROOT")) std::filesystem::remove_all(pattern, ignored);
    return result;
}
