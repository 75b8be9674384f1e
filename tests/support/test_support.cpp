#include "test_support.h"

#include "folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zb_test {

namespace {
std::string g_root;
std::atomic<int> g_counter{0};
} // namespace

const std::string& root_folder() {
    return g_root;
}

WITHOUT_INSTALLED_DATA::WITHOUT_INSTALLED_DATA() {
    const char* data = std::getenv("ZANTHE_DATA");
    previous = data ? data : "";
    // The folder roots follow the environment, so the next folder looked up sees the change.
    setenv("ZANTHE_DATA", make_temp_folder("install").c_str(), 1);
}

WITHOUT_INSTALLED_DATA::~WITHOUT_INSTALLED_DATA() {
    setenv("ZANTHE_DATA", previous.c_str(), 1);
}

std::string make_temp_folder(const char* label) {
    std::string path = g_root + "/" + label + std::to_string(g_counter++);
    std::filesystem::create_directories(path);
    return path;
}

std::string source_path(const char* relative) {
    return std::string(ZB_SOURCE_DIR) + "/" + relative;
}

std::string build_path(const char* relative) {
    return std::string(ZB_BINARY_DIR) + "/" + relative;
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

namespace {

// Building the default skin from its text files takes seconds under the sanitizers, and most test
// processes need it. Each process starts from a compiled copy kept in the build folder, made by
// the first process that built it; the copy is named after this test program and the skin's
// files, so a change to either makes a new one. Tests that must build from text remove the
// cache themselves.
const char* const cached_skin = "zant default";

std::string skin_fingerprint() {
    namespace fs = std::filesystem;
    std::error_code error;
    std::ostringstream key;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    key << self.string() << ' ' << fs::file_size(self, error) << ' '
        << fs::last_write_time(self, error).time_since_epoch().count();
    fs::path skin = fs::path(ZB_SOURCE_DIR) / "data" / "skins" / cached_skin;
    std::vector<std::string> entries;
    for (fs::recursive_directory_iterator it(skin, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        std::ostringstream entry;
        entry << fs::relative(it->path(), skin, error).string() << ' ' << it->file_size(error) << ' '
              << it->last_write_time(error).time_since_epoch().count();
        entries.push_back(entry.str());
    }
    if (error) return {};
    std::sort(entries.begin(), entries.end());
    for (const std::string& entry : entries)
        key << '\n' << entry;
    return std::to_string(std::hash<std::string>{}(key.str()));
}

std::string shared_skin_copy() {
    std::string fingerprint = skin_fingerprint();
    if (fingerprint.empty()) return {};
    return std::string(ZB_BINARY_DIR) + "/test-skin-cache/" + fingerprint + ".bin";
}

std::string private_skin_file() {
    FOLDER cache;
    if (!cache.set("$MYCUSTDATA", true) || !cache.enter("skin_cache", true) ||
        !cache.enter(cached_skin, true))
        return {};
    return cache.file_path("skin.bin");
}

void seed_skin_cache(const std::string& shared) {
    std::error_code ignored;
    std::string mine = private_skin_file();
    if (shared.empty() || mine.empty() || !std::filesystem::exists(shared, ignored)) return;
    std::filesystem::copy_file(shared, mine, std::filesystem::copy_options::overwrite_existing, ignored);
}

void keep_skin_cache(const std::string& shared) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    std::string mine = private_skin_file();
    if (shared.empty() || mine.empty() || fs::exists(shared, ignored) || !fs::exists(mine, ignored)) return;
    // Written beside and renamed, so a process starting at the same time never reads half a file.
    fs::create_directories(fs::path(shared).parent_path(), ignored);
    std::string partial = shared + "." + std::to_string(getpid());
    if (fs::copy_file(mine, partial, fs::copy_options::overwrite_existing, ignored))
        fs::rename(partial, shared, ignored);
    fs::remove(partial, ignored);
}

} // namespace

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
    const std::string shared_skin = shared_skin_copy();
    seed_skin_cache(shared_skin);
    int result = RUN_ALL_TESTS();
    if (result == 0) keep_skin_cache(shared_skin);
    std::error_code ignored;
    if (!std::getenv("ZANTHE_KEEP_TEST_ROOT")) std::filesystem::remove_all(pattern, ignored);
    return result;
}

zb_test::TOOL_RUN zb_test::run_zbtool(const std::string& arguments, bool with_errors) {
    TOOL_RUN result;
    std::string command =
        "'" + build_path("zbtool") + "' " + arguments + (with_errors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, n);
    int status = pclose(pipe);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
